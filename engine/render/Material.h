#pragma once
// Materials: the default one and "grey" (draws its texture in luminance). A
// renderer or image swaps the shared instance; per-instance floats such as
// "_FillAmount" live on the renderer, not here.
#include <memory>
#include <string>

namespace engine {

struct Material {
    std::string name;
    bool grey = false;

    static std::shared_ptr<const Material> Default();
    static std::shared_ptr<const Material> Grey();
};

using MaterialPtr = std::shared_ptr<const Material>;

inline std::shared_ptr<const Material> Material::Default() {
    static const auto m = std::make_shared<const Material>(Material{"Default", false});
    return m;
}
inline std::shared_ptr<const Material> Material::Grey() {
    static const auto m = std::make_shared<const Material>(Material{"Grey", true});
    return m;
}

}  // namespace engine
