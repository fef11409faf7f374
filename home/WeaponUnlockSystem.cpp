/*
 * Weighs weapon rows against the battle progress and keeps the claims made on them. CheckRedPoint
 * joins each config row to its persisted flag by id and caches the outcome in hasRedPoint_, and
 * ClaimWeapon sets a flag and reruns that check so listeners hear of the change.
 */
#include "home/WeaponUnlockSystem.h"

#include "battle/InGameSystem.h"
#include "core/App.h"
#include "engine/log/Log.h"

bool WeaponData::IsUnlock() const {
    const InGameSystem& game = App::Instance().GetSystem<InGameSystem>();
    const float chapter = static_cast<float>(game.UnlockChapter.Value());
    const float level = static_cast<float>(game.UnlockLevel.Value());
    // A point of chapter 2, level 3 is still locked at progress 2/3, because 3 < 3 fails, and
    // opens at 2/4 or at any level of chapter 3.
    if (UnlockChapter.x < chapter) return true;
    if (UnlockChapter.x != chapter) return false;
    return UnlockChapter.y < level;
}

PersistenceData<bool>* WeaponModel::GetUnlockFlag(int weaponId) {
    switch (weaponId) {
        case 1: return &Weapon1Unlock;
        case 2: return &Weapon2Unlock;
        case 3: return &Weapon3Unlock;
        case 4: return &Weapon4Unlock;
        case 5: return &Weapon5Unlock;
        case 6: return &Weapon6Unlock;
        default: return nullptr;
    }
}

void WeaponUnlockSystem::CheckRedPoint() {
    hasRedPoint_ = false;
    for (const WeaponData& row : WeaponConfig::Instance().All()) {
        PersistenceData<bool>* flag = model_->GetUnlockFlag(row.id);
        if (flag && row.NeedClick && !flag->Value() && row.IsUnlock()) {
            hasRedPoint_ = true;
            break;
        }
    }
    // Fires even when the result is unchanged.
    onRedPointRefresh.Invoke();
}

bool WeaponUnlockSystem::ClaimWeapon(int weaponId) {
    PersistenceData<bool>* flag = model_->GetUnlockFlag(weaponId);
    if (!flag || !WeaponConfig::Instance().HasConfigByID(weaponId)) {
        engine::Log::Error("WeaponUnlockSystem: no weapon " + std::to_string(weaponId) + " to claim");
        return false;
    }
    flag->SetValue(true);
    CheckRedPoint();
    return true;
}
