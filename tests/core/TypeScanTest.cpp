/*
 * Checks how registered modules and their types are filtered and listed by
 * RuntimeReflectionUtility. The fixture fills the static registry with made-up modules, some of
 * them holding the same types, and each test turns a listing into names to compare. Registration
 * has to come before the first listing, because the module list is fixed from then on; the last
 * test depends on exactly that. The registry is reset before and after each test so that the
 * made-up modules do not pile up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ElementComponents.h"
#include "core/RuntimeReflectionUtility.h"
#include "core/SceneElement.h"
#include "core/TimeManager.h"

namespace scan_test {
// The family to be searched for: Tool is abstract, and Saw reaches it only through Hammer, so a
// listing has to follow indirect bases.
class Tool {
public:
    virtual ~Tool() = default;
    virtual void Run() = 0;
};
class Hammer : public Tool {
public:
    void Run() override {}
};
class Saw final : public Hammer {};
class Hidden final : public Tool {
public:
    void Run() override {}
};
struct Plain {};
}  // namespace scan_test

namespace {

using Kind = RuntimeTypeInfo::Kind;
using namespace scan_test;

// Turns type pointers into full names, keeping the order, so that a failed comparison prints
// something readable.
std::vector<std::string> Names(const RuntimeReflectionUtility::TypeList& list) {
    std::vector<std::string> out;
    for (const auto* t : list) out.push_back(t->FullName);
    return out;
}
// Uses GetName, which cuts a module's name at the comma: "A.B, Version=2" becomes "A.B".
std::vector<std::string> Names(const RuntimeReflectionUtility::AssemblyList& list) {
    std::vector<std::string> out;
    for (const auto* a : list) out.push_back(RuntimeReflectionUtility::GetName(*a));
    return out;
}
bool Has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

class TypeScan : public ::testing::Test {
protected:
    void SetUp() override {
        // Gearfront.Core is not added below, yet the first test expects to find it after this
        // reset.
        RuntimeReflectionUtility::ResetForTests();
        RuntimeAssembly tools{"Gearfront.Tools, Version=1.0.0, Culture=neutral", {}};
        // The order of these calls is the order the tests expect in the lists. Hidden is added
        // with false yet still appears among the types deriving from Tool; Plain has no base and
        // does not.
        tools.Add<Tool>().Add<Hammer>().Add<Saw>().Add<Hidden>(Kind::Class, false).Add<Plain>(Kind::Value);
        // An open generic is no complete C++ type that Add could take, so its entry is made from
        // the name alone.
        tools.Types.push_back(RuntimeTypeInfo::OpenGeneric("scan_test.Box`1"));
        RuntimeReflectionUtility::RegisterAssembly(tools);
        RuntimeAssembly editorTools{"Gearfront.Tools-Editor, Version=1.0.0", {}};
        // Hammer is now in two modules and, further down, Saw too; a listing that searched the
        // wrong modules would show them twice.
        editorTools.Add<Hammer>();
        RuntimeReflectionUtility::RegisterAssembly(editorTools);
        RuntimeReflectionUtility::RegisterAssembly({"Gearfront.Engine.Editor", {}});
        RuntimeAssembly platform{"libstdc++", {}};
        platform.Add<Saw>();
        RuntimeReflectionUtility::RegisterAssembly(platform);
    }
    void TearDown() override { RuntimeReflectionUtility::ResetForTests(); }
};

TEST_F(TypeScan, ModuleListsLeaveOutSkippedEditorAndEditorOnlyModules) {
    RuntimeAssembly named{"A.B, Version=2", {}};
    EXPECT_EQ(RuntimeReflectionUtility::GetName(named), "A.B");
    const auto runtime = Names(RuntimeReflectionUtility::GetRuntimeAssemblies());
    const auto user = Names(RuntimeReflectionUtility::GetUserDefinedEditorAssemblies());
    const auto all = Names(RuntimeReflectionUtility::GetAllEditorAssemblies());
    struct Case {
        const char* module;
        bool inRuntime, inUser, inAll;
    };
    // Each row narrows further: the "-Editor" module drops out of the runtime list,
    // "Gearfront.Engine.Editor" out of the user-defined list as well, and the platform library is
    // in none of the three.
    for (const Case& c : {Case{"Gearfront.Core", true, true, true}, Case{"Gearfront.Tools", true, true, true},
                          Case{"Gearfront.Tools-Editor", false, true, true},
                          Case{"Gearfront.Engine.Editor", false, false, true}, Case{"libstdc++", false, false, false}}) {
        EXPECT_EQ(Has(runtime, c.module), c.inRuntime) << c.module;
        EXPECT_EQ(Has(user, c.module), c.inUser) << c.module;
        EXPECT_EQ(Has(all, c.module), c.inAll) << c.module;
    }
}

TEST_F(TypeScan, DerivedTypeListingsIncludeTheBaseAndDropAbstractFromCreatables) {
    const auto all = Names(RuntimeReflectionUtility::AllSimpleTypesDerivingFrom<Tool>());
    EXPECT_EQ(all, (std::vector<std::string>{"scan_test.Tool", "scan_test.Hammer", "scan_test.Saw", "scan_test.Hidden"}));
    const auto creatable = Names(RuntimeReflectionUtility::AllSimpleCreatableTypesDerivingFrom<Tool>());
    // Tool is gone because its pure virtual Run() makes it impossible to create.
    EXPECT_EQ(creatable, (std::vector<std::string>{"scan_test.Hammer", "scan_test.Saw", "scan_test.Hidden"}));
    // The editor-only and platform modules' copies are not listed.
    EXPECT_EQ(Names(RuntimeReflectionUtility::AllSimpleTypesDerivingFrom<Saw>()),
              (std::vector<std::string>{"scan_test.Saw"}));
}

TEST_F(TypeScan, AnInterfaceListsItsImplementingClassesOnly) {
    const auto parts = Names(RuntimeReflectionUtility::AllSimpleTypesDerivingFrom<Zorvik::IElementComponent>());
    EXPECT_TRUE(Has(parts, "Zorvik.ElementModel"));
    // Unlike the class Tool, which heads its own listing, an interface is left out of the list of
    // its implementers.
    EXPECT_FALSE(Has(parts, "Zorvik.IElementComponent"));
}

TEST_F(TypeScan, EngineObjectTypesAreTheVisibleSceneTypesOfTheGame) {
    const auto objects = Names(RuntimeReflectionUtility::GetEngineObjectTypes());
    EXPECT_TRUE(Has(objects, TypeFullName<Pellam::Time::TimeManager>()));
    EXPECT_TRUE(Has(objects, "Zorvik.SceneElement"));
    EXPECT_FALSE(Has(objects, "scan_test.Hammer"));
    // The open generic is left out, and so is Hammer above, which is no engine object.
    EXPECT_FALSE(Has(objects, "Zorvik.ElementBehavior`1"));
}

TEST_F(TypeScan, AModuleAddedAfterTheFirstListingIsNeverListed) {
    // This call is what fixes the module list. Moving it below RegisterAssembly would let the late
    // module in and defeat the test.
    const size_t before = RuntimeReflectionUtility::GetRuntimeAssemblies().size();
    RuntimeAssembly late{"Gearfront.Late", {}};
    late.Add<Hammer>();
    RuntimeReflectionUtility::RegisterAssembly(late);
    EXPECT_EQ(RuntimeReflectionUtility::GetRuntimeAssemblies().size(), before);
    EXPECT_FALSE(Has(Names(RuntimeReflectionUtility::GetRuntimeAssemblies()), "Gearfront.Late"));
    // Hammer is listed once although three modules now hold it.
    EXPECT_EQ(Names(RuntimeReflectionUtility::AllSimpleTypesDerivingFrom<Hammer>()),
              (std::vector<std::string>{"scan_test.Hammer", "scan_test.Saw"}));
}

}  // namespace
