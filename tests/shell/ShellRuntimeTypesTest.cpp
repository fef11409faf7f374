/*
 * Registers the shell's types and checks that the list of engine object types then holds
 * UIManager, matched by full name; the registry is static, so it is reset before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/RuntimeReflectionUtility.h"
#include "core/TypeName.h"
#include "shell/ShellRuntimeTypes.h"
#include "shell/UIManager.h"

namespace {

TEST(ShellRuntimeTypes, TheShellModuleListsTheScreenManager) {
    RuntimeReflectionUtility::ResetForTests();
    RegisterShellRuntimeTypes();
    const auto objects = RuntimeReflectionUtility::GetEngineObjectTypes();
    EXPECT_TRUE(std::any_of(objects.begin(), objects.end(),
                            [](const RuntimeTypeInfo* t) { return t->FullName == TypeFullName<Quillet::UIManager>(); }));
    RuntimeReflectionUtility::ResetForTests();
}

}  // namespace
