#pragma once
// Lists the game's code modules and the types in them that derive from a given
// base. C++ cannot scan loaded binaries for types, so the modules form a static
// registry: core's module (RuntimeTypeCatalog.cpp) is listed first, every other
// subsystem adds its own with RegisterAssembly when the game starts, and tools
// may add theirs the same way, all before the first listing. The
// module lists are built on first request and never refreshed, so a module
// registered later is not seen.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/TypeName.h"
#include "engine/scene/Object.h"

// One type of a module.
struct RuntimeTypeInfo {
    enum class Kind { Class, Interface, Value };

    std::string FullName;
    Kind kind = Kind::Class;
    bool IsVisible = true;              // public all the way out
    bool IsAbstract = false;
    bool IsGeneric = false;             // an instance of a template
    bool IsGenericTypeDefinition = false;  // the template itself (open)
    // Throws a null pointer of the type, so that a catch by base pointer tells
    // whether the type derives from that base. Empty for open definitions.
    std::function<void()> ThrowPointer;

    bool IsClass() const { return kind == Kind::Class; }
    template <class Base>
    bool IsAssignableTo() const {
        if (!ThrowPointer) return false;
        try {
            ThrowPointer();
        } catch (Base*) {
            return true;
        } catch (...) {
            return false;
        }
        return false;
    }

    template <class T>
    static RuntimeTypeInfo Of(Kind kind = Kind::Class, bool visible = true, bool generic = false) {
        RuntimeTypeInfo info;
        info.FullName = TypeFullName<T>();
        info.kind = kind;
        info.IsVisible = visible;
        info.IsAbstract = std::is_abstract_v<T>;
        info.IsGeneric = generic;
        info.ThrowPointer = [] { throw static_cast<T*>(nullptr); };
        return info;
    }
    // A template itself ("Zorvik.ElementBehavior`1").
    static RuntimeTypeInfo OpenGeneric(std::string fullName) {
        RuntimeTypeInfo info;
        info.FullName = std::move(fullName);
        info.IsGeneric = true;
        info.IsGenericTypeDefinition = true;
        return info;
    }
};

// A code module: its full name ("Gearfront.Core, Version=1.0.0") and its types.
struct RuntimeAssembly {
    std::string FullName;
    std::vector<RuntimeTypeInfo> Types;

    template <class T>
    RuntimeAssembly& Add(RuntimeTypeInfo::Kind kind = RuntimeTypeInfo::Kind::Class, bool visible = true,
                         bool generic = false) {
        Types.push_back(RuntimeTypeInfo::Of<T>(kind, visible, generic));
        return *this;
    }
};

class RuntimeReflectionUtility {
public:
    using TypeList = std::vector<const RuntimeTypeInfo*>;
    using AssemblyList = std::vector<const RuntimeAssembly*>;

    // The simple name: the full name up to the first comma.
    static std::string GetName(const RuntimeAssembly& assembly);
    static bool IsBannedAssembly(const RuntimeAssembly& assembly);
    static bool IsEngineEditorAssembly(const RuntimeAssembly& assembly);

    // Not skipped, not engine-editor, simple name without "-Editor"; cached.
    static const AssemblyList& GetRuntimeAssemblies();
    // Not skipped and not engine-editor; cached.
    static const AssemblyList& GetUserDefinedEditorAssemblies();
    // Not skipped; cached.
    static const AssemblyList& GetAllEditorAssemblies();

    // Visible, non-open types of the runtime modules that are engine objects.
    static TypeList GetEngineObjectTypes();
    // Classes of the runtime modules assignable to Base (Base itself included),
    // open definitions left out.
    template <class Base>
    static TypeList AllSimpleTypesDerivingFrom() {
        TypeList out;
        for (const RuntimeAssembly* a : GetRuntimeAssemblies())
            for (const RuntimeTypeInfo& t : a->Types)
                if (t.IsClass() && !t.IsGenericTypeDefinition && t.IsAssignableTo<Base>()) out.push_back(&t);
        return out;
    }
    // The same, without abstract and generic types.
    template <class Base>
    static TypeList AllSimpleCreatableTypesDerivingFrom() {
        TypeList out;
        for (const RuntimeTypeInfo* t : AllSimpleTypesDerivingFrom<Base>())
            if (!t->IsAbstract && !t->IsGeneric) out.push_back(t);
        return out;
    }

    // Adds a module to the process's list (seen only by lists built afterwards);
    // a module already listed under the same full name is not added again.
    static void RegisterAssembly(RuntimeAssembly assembly);
    // Every module known now, in registration order (the game's own first).
    static const std::vector<RuntimeAssembly>& LoadedAssemblies();
    // The fixed name lists.
    static const std::vector<std::string>& EngineEditorAssemblyNames();
    static const std::vector<std::string>& BannedAssemblyNames();

    // Tests only: forgets the caches and every module registered after the built-in ones.
    static void ResetForTests();
};

// Core's module, registered on first use of the utility.
std::vector<RuntimeAssembly> BuiltInRuntimeAssemblies();
