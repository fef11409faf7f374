/*
 * Assembles the persistent object from two fixed managers plus a named list of parts that other
 * code fills in. Parts are only stored when added and run later, in list order, each time the
 * template is built, so they must be added before Instantiate.
 */
#include "core/BasicComponentTemplate.h"

#include <utility>
#include <vector>

#include "core/JobManager.h"
#include "core/PoolManager.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"

namespace {

std::vector<std::pair<std::string, BasicComponentTemplate::Part>>& Parts() {
    // Local to the function, so the list exists at first use even when AddPart is called during
    // static initialisation.
    static std::vector<std::pair<std::string, BasicComponentTemplate::Part>> parts;
    return parts;
}

engine::GameObject* Build() {
    engine::GameObject* root = engine::GameObject::Create(BasicComponentTemplate::Path);
    root->AddComponent<JobManager>();
    PoolManager* pools = root->AddComponent<PoolManager>();
    pools->SetPoolInfos(PoolListConfig::Instance().ToPoolInfos());
    for (const auto& [name, part] : Parts())
        if (part) part(*root);
    return root;
}

}  // namespace

void BasicComponentTemplate::Register() { engine::Templates::Register(Path, Build); }

void BasicComponentTemplate::AddPart(const std::string& name, Part part) {
    for (auto& entry : Parts())
        if (entry.first == name) {
            // The replacement keeps the earlier entry's place in the build order.
            entry.second = std::move(part);
            return;
        }
    Parts().emplace_back(name, std::move(part));
}

void BasicComponentTemplate::ClearParts() { Parts().clear(); }

engine::GameObject* BasicComponentTemplate::Instantiate() {
    // Tested first so that a missing registration gets its own error message.
    if (!engine::Templates::Has(Path)) {
        engine::Log::Error(std::string("The template ") + Path + " is not registered.");
        return nullptr;
    }
    engine::GameObject* copy = engine::Templates::Instantiate(Path);
    if (copy == nullptr) return nullptr;
    copy->transform()->SetPosition(engine::Vector3{});
    engine::SceneManager::DontDestroyOnLoad(copy);
    return copy;
}
