#pragma once
// The fighting values shared by the soldier and enemy tables, and the unit enums.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/BattleTypes.h"
#include "core/IConfig.h"
#include "home/SoliderLevelSystem.h"

enum class ActorPlaceStateType { Born = 0, Ground = 1 };
enum class ActorActionStateType { Idle = 0, Move = 1, Attack = 2, Win = 3, Die = 4 };
enum class ActorSkillType { Null = 0, Back = 1, GroupAttack = 2, RemoteGroupAttack = 3 };
enum class ActorRemoteWeaponType { Null = 0, Arrow = 1, Bullet = 2 };

const char* ActorTypeName(ActorType type);

class ActorData : public IConfig {
public:
    int id = 0;
    SoliderType soliderType = SoliderType::Melee;
    ActorRemoteWeaponType remoteWeaponType = ActorRemoteWeaponType::Null;
    std::string nameTag;
    float HP = 0.0f;
    float moveSpeed = 0.0f;
    float ATKSpeed = 0.0f;  // seconds between two attacks
    float ATKPower = 0.0f;
    float ATKDis = 0.0f;
    float ATKAnimTime = 0.0f;
    std::vector<ActorSkillType> skillTypes;
    std::string icon;      // sprite name
    std::string template_; // template path of the unit's visual ("template" in the table)

    int ID() const override { return id; }
    // The name in the current language.
    std::string GetName() const;
    bool HasSkill(ActorSkillType skill) const;

    // Reads the shared fields of a table row; missing fields keep their defaults.
    static void ReadFields(const nlohmann::json& j, ActorData& row);
};
