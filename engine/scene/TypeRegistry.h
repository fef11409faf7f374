#pragma once
// Names of engine and game types: a full name "Namespace.Type" and a short name
// "Type". Used for find-by-type, pool ids, template paths and stored type names.
// The registry lists every type that declared itself (no module scan).
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TypeInfo {
    std::string fullName;   // "Gearfront.WinDialog"
    std::string shortName;  // "WinDialog"
};

class TypeRegistry {
public:
    // Registers (or returns the already registered) info for a full name.
    static const TypeInfo& Register(std::string_view fullName);
    static const TypeInfo* FindByShortName(std::string_view shortName);
    static std::vector<const TypeInfo*> All();
};

// Plain (non-component) types name themselves with GF_TYPE_NAME at namespace scope:
//   GF_TYPE_NAME(int, "System.Int32")
template <class T>
struct TypeName;

template <class T>
concept HasStaticType = requires { T::StaticType(); };

template <class T>
const TypeInfo& TypeOf() {
    if constexpr (HasStaticType<T>)
        return T::StaticType();
    else
        return TypeName<T>::Info();
}

}  // namespace engine

#define GF_TYPE_NAME(Type, FullName)                                                        \
    template <>                                                                             \
    struct engine::TypeName<Type> {                                                         \
        static const ::engine::TypeInfo& Info() {                                           \
            static const ::engine::TypeInfo& info = ::engine::TypeRegistry::Register(FullName); \
            return info;                                                                    \
        }                                                                                   \
    };

// Declares a component type inside its class body (leaves access public):
//   class WinDialog : public engine::Component { GF_COMPONENT(WinDialog, "Gearfront.WinDialog") ... };
// Gives the type its name and a clone hook (copy-construction; a type that cannot
// be copied clones as a default-constructed instance with a warning), and tells
// the frame loop which of Update, FixedUpdate and LateUpdate the type (or a base
// below Component) declares, so that it visits only those.
#define GF_COMPONENT(Type, FullName)                                                              \
public:                                                                                           \
    static const ::engine::TypeInfo& StaticType() {                                               \
        static const ::engine::TypeInfo& info = ::engine::TypeRegistry::Register(FullName);       \
        return info;                                                                              \
    }                                                                                             \
    const ::engine::TypeInfo& GetTypeInfo() const override { return StaticType(); }              \
    std::unique_ptr<::engine::Component> CloneComponent() const override {                       \
        return ::engine::detail::CloneAs<Type>(*this);                                            \
    }                                                                                             \
    unsigned FrameCallbacks() const override {                                                    \
        if (typeid(*this) != typeid(Type)) return ::engine::Component::kAllFrameCallbacks;        \
        using Hook = void (::engine::Component::*)();                                             \
        return (std::is_same_v<decltype(&Type::Update), Hook> ? 0u : ::engine::Component::kUpdate) | \
               (std::is_same_v<decltype(&Type::FixedUpdate), Hook> ? 0u : ::engine::Component::kFixedUpdate) | \
               (std::is_same_v<decltype(&Type::LateUpdate), Hook> ? 0u : ::engine::Component::kLateUpdate); \
    }

// Stored-value type names (preference keys record these).
GF_TYPE_NAME(int, "System.Int32")
GF_TYPE_NAME(bool, "System.Boolean")
GF_TYPE_NAME(float, "System.Single")
GF_TYPE_NAME(std::string, "System.String")
