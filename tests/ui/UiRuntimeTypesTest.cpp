/*
 * Checks that registering the UI module's types twice leaves one module entry, and that its
 * component types can then be found among the engine object types. The registry is static, so the
 * test resets it before registering and again at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/RuntimeReflectionUtility.h"
#include "core/TypeName.h"
#include "ui/LocalizedText.h"
#include "ui/SafeAreaFitters.h"
#include "ui/UiRuntimeTypes.h"

namespace {

bool Lists(const RuntimeReflectionUtility::TypeList& list, const std::string& name) {
    return std::any_of(list.begin(), list.end(), [&](const RuntimeTypeInfo* t) { return t->FullName == name; });
}

TEST(UiRuntimeTypes, TheUiModuleListsItsSceneTypesOnceHoweverOftenItRegisters) {
    RuntimeReflectionUtility::ResetForTests();
    RegisterUiRuntimeTypes();
    RegisterUiRuntimeTypes();
    const auto& modules = RuntimeReflectionUtility::LoadedAssemblies();
    // Counts matching modules instead of looking for one, since a second registration that added a
    // duplicate entry would still pass a plain search.
    EXPECT_EQ(std::count_if(modules.begin(), modules.end(),
                            [](const RuntimeAssembly& a) { return RuntimeReflectionUtility::GetName(a) == "Gearfront.UI"; }),
              1);
    const auto objects = RuntimeReflectionUtility::GetEngineObjectTypes();
    EXPECT_TRUE(Lists(objects, TypeFullName<SafeAreaFitSize>()));
    EXPECT_TRUE(Lists(objects, TypeFullName<LocalizedText>()));
    RuntimeReflectionUtility::ResetForTests();
}

}  // namespace
