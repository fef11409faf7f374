/*
 * Keeps one process-wide registry of modules and answers filtered queries over it. S() fills it
 * with the built-in modules on first use, RegisterAssembly appends to it, and the three list
 * getters share Cached, which filters the registry on the first request and keeps the result. A
 * module registered after a list was built therefore does not appear in that list.
 */
#include "core/RuntimeReflectionUtility.h"

#include <algorithm>
#include <deque>
#include <memory>

namespace {

struct State {
    // deque: pointers to registered modules stay valid as more are added.
    std::deque<RuntimeAssembly> modules;
    std::vector<RuntimeAssembly> snapshot;  // LoadedAssemblies() view
    // Modules below this index are built in; ResetForTests trims back to it.
    size_t builtInCount = 0;
    std::unique_ptr<RuntimeReflectionUtility::AssemblyList> runtime, userEditor, allEditor;
};

State& S() {
    static State state = [] {
        State s;
        for (auto& a : BuiltInRuntimeAssemblies()) s.modules.push_back(std::move(a));
        s.builtInCount = s.modules.size();
        return s;
    }();
    return state;
}

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    // Compares whole names, case included, so "libz" in a list does not match "libz-extra".
    return std::find(list.begin(), list.end(), name) != list.end();
}

template <class Pred>
const RuntimeReflectionUtility::AssemblyList& Cached(std::unique_ptr<RuntimeReflectionUtility::AssemblyList>& slot,
                                                     Pred keep) {
    // A null slot means not built yet; an empty list counts as built. Entries point into the
    // registry, not at copies.
    if (!slot) {
        slot = std::make_unique<RuntimeReflectionUtility::AssemblyList>();
        for (const RuntimeAssembly& a : S().modules)
            if (keep(a)) slot->push_back(&a);
    }
    return *slot;
}

}  // namespace

std::string RuntimeReflectionUtility::GetName(const RuntimeAssembly& assembly) {
    // "Game.Core, Version=1" gives "Game.Core"; without a comma the whole string is the name.
    const auto comma = assembly.FullName.find(',');
    return comma == std::string::npos ? assembly.FullName : assembly.FullName.substr(0, comma);
}

const std::vector<std::string>& RuntimeReflectionUtility::EngineEditorAssemblyNames() {
    // Our engine layer has no editor; these names stay reserved for it.
    static const std::vector<std::string> names{"Gearfront.Engine.Editor", "Gearfront.Engine.Editor.UI"};
    return names;
}

const std::vector<std::string>& RuntimeReflectionUtility::BannedAssemblyNames() {
    // The platform under the game: C and C++ runtime, system and media
    // libraries, format and storage libraries, test and benchmark frameworks.
    static const std::vector<std::string> names{
        "ld-linux-x86-64", "libc", "libm", "libdl", "libpthread", "librt", "libgcc_s", "libstdc++",
        "libSDL2", "libSDL2_image", "libSDL2_ttf", "libSDL2_mixer", "libfreetype", "libpng16", "libz",
        "libbox2d", "libpugixml", "libzip", "libsqlite3", "libcurl", "libssl", "libcrypto", "libinih",
        "libimgui", "libstb", "nlohmann_json", "CLI11",
        "libgtest", "libgtest_main", "libgmock", "libbenchmark"};
    return names;
}

bool RuntimeReflectionUtility::IsBannedAssembly(const RuntimeAssembly& assembly) {
    return Contains(BannedAssemblyNames(), GetName(assembly));
}

bool RuntimeReflectionUtility::IsEngineEditorAssembly(const RuntimeAssembly& assembly) {
    return Contains(EngineEditorAssemblyNames(), GetName(assembly));
}

const RuntimeReflectionUtility::AssemblyList& RuntimeReflectionUtility::GetRuntimeAssemblies() {
    return Cached(S().runtime, [](const RuntimeAssembly& a) {
        // The "-Editor" test catches names such as "Tools-Editor"; the reserved engine names
        // contain ".Editor" instead and need the list check.
        return !IsBannedAssembly(a) && !IsEngineEditorAssembly(a) && GetName(a).find("-Editor") == std::string::npos;
    });
}

const RuntimeReflectionUtility::AssemblyList& RuntimeReflectionUtility::GetUserDefinedEditorAssemblies() {
    // Differs from the runtime list by keeping names with "-Editor", so plain runtime modules are
    // in here too.
    return Cached(S().userEditor,
                  [](const RuntimeAssembly& a) { return !IsBannedAssembly(a) && !IsEngineEditorAssembly(a); });
}

const RuntimeReflectionUtility::AssemblyList& RuntimeReflectionUtility::GetAllEditorAssemblies() {
    return Cached(S().allEditor, [](const RuntimeAssembly& a) { return !IsBannedAssembly(a); });
}

RuntimeReflectionUtility::TypeList RuntimeReflectionUtility::GetEngineObjectTypes() {
    // Built anew on each call, but the pointers refer to type records inside the registry.
    TypeList out;
    for (const RuntimeAssembly* a : GetRuntimeAssemblies())
        for (const RuntimeTypeInfo& t : a->Types)
            if (t.IsVisible && !t.IsGenericTypeDefinition && t.IsAssignableTo<engine::Object>()) out.push_back(&t);
    return out;
}

void RuntimeReflectionUtility::RegisterAssembly(RuntimeAssembly assembly) {
    std::deque<RuntimeAssembly>& modules = S().modules;
    // Compares the full name, so two modules that differ only after the comma both register; for a
    // repeated full name the first one stays and the new one is dropped without notice.
    const bool known = std::any_of(modules.begin(), modules.end(),
                                   [&](const RuntimeAssembly& a) { return a.FullName == assembly.FullName; });
    if (!known) modules.push_back(std::move(assembly));
}

const std::vector<RuntimeAssembly>& RuntimeReflectionUtility::LoadedAssemblies() {
    State& s = S();
    // Refills one shared vector, so a reference from an earlier call shows the new contents and
    // pointers to its elements may dangle. These are copies, with other addresses than the entries
    // of the cached lists.
    s.snapshot.assign(s.modules.begin(), s.modules.end());
    return s.snapshot;
}

void RuntimeReflectionUtility::ResetForTests() {
    State& s = S();
    // The lists must go along with the modules, because they can point to entries the loop below
    // destroys. References to these lists that a caller still holds dangle afterwards.
    s.runtime.reset();
    s.userEditor.reset();
    s.allEditor.reset();
    while (s.modules.size() > s.builtInCount) s.modules.pop_back();
}
