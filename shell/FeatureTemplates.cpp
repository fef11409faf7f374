/*
 * Registers the shell's feature templates by calling its three group functions.
 */
#include "shell/FeatureTemplates.h"

namespace Quillet {

void FeatureTemplates::Register() {
    RegisterPiggyBank();
    RegisterDaily();
    RegisterMenus();
}

}  // namespace Quillet
