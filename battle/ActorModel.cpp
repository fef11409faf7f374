/*
 * Turns a unit's table row into its hit points, damage, defence and dodge chance. The concrete
 * constructors run LoadData, which fetches the row through their GetData override, keeps it in
 * Data and fills HP; Data must be set first because GetHP reads it. The getters work their values
 * out again at each call, so a changed talent buff shows at once, while HP keeps the stored
 * amount.
 */
#include "battle/ActorModel.h"

#include "battle/EnemyConfig.h"
#include "battle/InGameSystem.h"
#include "battle/SoliderConfig.h"
#include "core/App.h"
#include "engine/formats/StringFormat.h"
#include "engine/log/Log.h"
#include "engine/runtime/Random.h"
#include "home/TalentSystem.h"

namespace {
TalentSystemModel& Talents() { return App::Instance().GetSystem<TalentSystem>().Model(); }
}  // namespace

ActorBaseModel::ActorBaseModel(int id_, ActorType actorType_) : id(id_), actorType(actorType_) {}

void ActorBaseModel::LoadData() {
    Data = GetData();
    if (Data) {
        HP = GetHP();
    } else {
        engine::Log::Error(
            engine::StringFormat("ActorBaseModel Data is null, id:{0}, actorType:{1}", id, ActorTypeName(actorType)));
        HP = 0.0f;
    }
}

float ActorBaseModel::GetHP() const {
    if (!Data) return 0.0f;
    if (actorType == ActorType::Enemy) return App::Instance().GetSystem<InGameSystem>().GetEnemyHP(*Data);
    return Data->HP;
}

float ActorBaseModel::GetATKPower() const {
    if (!Data) return 0.0f;
    if (actorType == ActorType::Enemy) return Data->ATKPower;
    // A row power of 10 with a buff of 3 gives 13, or 26 after a fish; enemies have returned
    // above, so neither applies to them.
    const float power = Data->ATKPower + static_cast<float>(Talents().DamageBuff.Value());
    return isEatFish ? power * 2.0f : power;
}

float ActorBaseModel::GetDefense() const {
    if (actorType == ActorType::Enemy) return 0.0f;
    return static_cast<float>(Talents().DefenseBuff.Value());
}

bool ActorBaseModel::CanDodge() const {
    if (actorType == ActorType::Enemy) return false;
    const int dodge = Talents().DodgeBuff.Value();
    // Without this return, a roll of 0 would pass the comparison below even with a buff of 0.
    if (dodge < 1) return false;
    return engine::Random::Range(0, 100) <= dodge;
}

bool ActorBaseModel::OwnShortGroupSkill() const {
    return Data && (Data->HasSkill(ActorSkillType::Back) || Data->HasSkill(ActorSkillType::GroupAttack));
}

float ActorBaseModel::GetHPProgress() const { return HP / GetHP(); }

void ActorModel::ResetAttackData() {
    canAttackActors.clear();
    hasFirstAttack = false;
    attackTimeOffset = 0.0f;
}

SoliderModel::SoliderModel(int id_, ActorType actorType_) : ActorModel(id_, actorType_) {
    // Must run here: inside a base constructor the virtual GetData would still resolve to the base
    // version, which returns nullptr.
    LoadData();
    moveDirection = {1.0f, 0.0f};
}

const ActorData* SoliderModel::GetData() const { return SoliderConfig::Instance().GetConfigByID(id); }

EnemyModel::EnemyModel(int id_, ActorType actorType_) : ActorModel(id_, actorType_) {
    LoadData();
    moveDirection = {-1.0f, 0.0f};
}

const ActorData* EnemyModel::GetData() const { return EnemyConfig::Instance().GetConfigByID(id); }
