#pragma once
// Weapon unlocks: availability follows the battle progress; six persisted claim flags.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/IConfig.h"
#include "core/PelSystem.h"
#include "core/PersistenceData.h"
#include "core/ScriptableConfigGroup.h"
#include "engine/scene/Event.h"

// An unlock point: x a chapter, y a level of that chapter.
struct WeaponUnlockPoint {
    float x = 0.0f;
    float y = 0.0f;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(WeaponUnlockPoint, x, y)
};

class WeaponData : public IConfig {
public:
    int id = 0;  // 1..6, equal to the weapon's GearWeaponType
    std::string TagName;
    std::string TagDes;
    WeaponUnlockPoint UnlockChapter;
    bool NeedClick = false;
    float ATKPower = 0.0f;
    float ATKAdd = 0.0f;
    float GearRate = 0.0f;
    std::string Icon;  // sprite name
    int RefID = 0;

    int ID() const override { return id; }
    // Available once level UnlockChapter.y of chapter UnlockChapter.x has been won.
    bool IsUnlock() const;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(WeaponData, id, TagName, TagDes, UnlockChapter, NeedClick, ATKPower,
                                                ATKAdd, GearRate, Icon, RefID)
};

class WeaponConfig final : public ScriptableConfigGroup<WeaponData, WeaponConfig> {};

class WeaponModel {
public:
    PersistenceData<bool> Weapon1Unlock{"WeaponModel_Weapon1Unlock", false};
    PersistenceData<bool> Weapon2Unlock{"WeaponModel_Weapon2Unlock", false};
    PersistenceData<bool> Weapon3Unlock{"WeaponModel_Weapon3Unlock", false};
    PersistenceData<bool> Weapon4Unlock{"WeaponModel_Weapon4Unlock", false};
    PersistenceData<bool> Weapon5Unlock{"WeaponModel_Weapon5Unlock", false};
    PersistenceData<bool> Weapon6Unlock{"WeaponModel_Weapon6Unlock", false};

    // The claim flag of weapon row n (1..6); nullptr for any other id.
    PersistenceData<bool>* GetUnlockFlag(int weaponId);
};

class WeaponUnlockSystem final : public PelSystem {
public:
    engine::Event<> onRedPointRefresh;

    void Init() override { model_ = std::make_unique<WeaponModel>(); }
    void Destroy() override {}

    WeaponModel& Model() const { return *model_; }
    bool HasRedPoint() const { return hasRedPoint_; }
    // Red point while some available NeedClick row is unclaimed.
    void CheckRedPoint();
    // The strengthen strip's claim tap: stores the row's claim flag, then CheckRedPoint.
    // A weapon id outside the table (or past the six flags) is refused with a logged error.
    bool ClaimWeapon(int weaponId);

private:
    std::unique_ptr<WeaponModel> model_;
    bool hasRedPoint_ = false;
};
