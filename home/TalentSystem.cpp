#include "home/TalentSystem.h"

#include <algorithm>
#include <cstdint>

void TalentSystemModel::ClaimBuff(int type, int value) {
    PersistenceData<int>* total = nullptr;
    switch (static_cast<TalentNodeType>(type)) {
        case TalentNodeType::Damage: total = &DamageBuff; break;
        case TalentNodeType::Income: total = &IncomeBuff; break;
        case TalentNodeType::HP: total = &HealthBuff; break;
        case TalentNodeType::Defense: total = &DefenseBuff; break;
        case TalentNodeType::Dodge: total = &DodgeBuff; break;
        case TalentNodeType::Luck: total = &LuckBuff; break;
        default: return;
    }
    const int64_t sum = static_cast<int64_t>(total->Value()) + value;
    total->SetValue(static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
}
