// InGameManager: set-up of the board and the level, and the battle system's
// events turned into scene objects.
#include "battle/InGameManager.h"

#include "battle/EnemyConfig.h"
#include "battle/InGameGuideSystem.h"
#include "battle/InGameSceneHooks.h"
#include "battle/InGameStoreStandIn.h"
#include "battle/InGameSystem.h"
#include "battle/LaneWeaponItems.h"
#include "battle/LevelConfig.h"
#include "core/App.h"
#include "core/DialogManager.h"
#include "core/PoolManager.h"
#include "engine/log/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "home/MissionSystem.h"
#include "services/ADMudule.h"
#include "services/OrvaneApp.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr const char* kHitEffectPool = "Effect_RolePublic_hit";
constexpr float kHitEffectSeconds = 0.7f;

// What the battle rules ask of the scene, forwarded to the views that plug in.
class SceneRulesHooks final : public InGameHooks {
public:
    // Turns the battle's sound ids into the scene's sound names. There is no default case: a new
    // BattleSound value stays silent until it gets one here.
    void PlaySound(BattleSound sound) override {
        switch (sound) {
            case BattleSound::SoldierBorn: PlaySceneSound("SoldierBorn"); break;
            case BattleSound::GetCoin: PlaySceneSound("GetCoin"); break;
            case BattleSound::RoundWin: PlaySceneSound("RoundWin"); break;
            case BattleSound::GameWin: PlaySceneSound("GameWin"); break;
            case BattleSound::GameFail: PlaySceneSound("GameFail"); break;
        }
    }
    void ShowWinDialog(const LevelData* row) override {
        if (SceneHooks().showWinDialog) SceneHooks().showWinDialog(row);
    }
    void ShowFailDialog(const LevelData* row, std::function<void()> onRevive,
                        std::function<void()> onFailBackHome) override {
        if (SceneHooks().showFailDialog) SceneHooks().showFailDialog(row, std::move(onRevive), std::move(onFailBackHome));
    }
    // onComplete has to run even when no view is installed. It is either handed to the view or
    // called here, never both.
    void ShowBossInfo(const EnemyData* boss, std::function<void()> onComplete) override {
        if (SceneHooks().showBossInfo)
            SceneHooks().showBossInfo(boss, std::move(onComplete));
        else if (onComplete)
            onComplete();
    }
    void HideAllDialogs() override {
        if (auto* dialogs = Pellam::Dialog::DialogManager::IsInited() ? Pellam::Dialog::DialogManager::Instance()
                                                                        : nullptr)
            dialogs->HideAllDialog();
    }
    bool IsEndGame() const override { return InGameManager::IsInited() && InGameManager::Instance()->IsEndGame; }
};

void SetBannerPlacement(const std::string& placement) {
    if (OrvaneApp* hub = OrvaneApp::Instance())
        if (auto* ads = hub->AdManager()) ads->SetBannerPlacementId(placement);
}

// A physics layer picked uniformly from "Solider1" .. "Solider4" (-1: none known).
int RandomSoliderLayer() {
    static const char* const names[] = {"Solider1", "Solider2", "Solider3", "Solider4"};
    return engine::Layers::NameToLayer(names[engine::Random::Range(0, 4)]);
}

engine::Transform* ParentOr(const engine::Handle<engine::Transform>& root, const GameObject* templ) {
    if (engine::Transform* t = root.get()) return t;
    return templ && templ->parent() ? templ->parent()->transform() : nullptr;
}

}  // namespace

// One shared set of callbacks, built on first use. An empty callback means that no view serves
// that feature, so test it before calling.
InGameSceneHooks& SceneHooks() {
    static InGameSceneHooks hooks;
    return hooks;
}

void PlaySceneSound(std::string_view name) {
    if (SceneHooks().playSound) SceneHooks().playSound(name);
}

InGameSystem& InGameManager::Game() { return App::Instance().GetSystem<InGameSystem>(); }

// Row 0, column 0 lies at (-4.3, 6.504); the column adds to x and the row takes from y. Row 2,
// column 1 is at x = -4.3 + PlaceOffsetX, y = 6.504 - 2 * PlaceOffsetY. The slots and the guide's
// hand both use this, so they agree.
Vector3 InGameManager::SlotPosition(int row, int col) {
    return {-4.3f + GameConst::PlaceOffsetX * static_cast<float>(col),
            6.504f - GameConst::PlaceOffsetY * static_cast<float>(row), 0.0f};
}

// Builds the whole level in a fixed order: rules and hooks first, then templates off, slots,
// preset gears, background and enemy base, then the connection rates, and last the shop. The
// layout finds its slots by index, so the slots must exist before it.
void InGameManager::HandleAwake() {
    MonoSingleton::HandleAwake();
    engine::Log::Info("InGameManager HandleAwake...");
    InGameSystem& game = Game();
    App::Instance().GetSystem<InGameGuideSystem>();
    // Installed before HandleLevelBegin, so that a sound or dialog asked for from there on reaches
    // the scene.
    game.SetHooks(std::make_unique<SceneRulesHooks>());
    if (SceneHooks().checkGuideFinish) SceneHooks().checkGuideFinish();
    game.HandleLevelBegin();

    // The templates are scene objects themselves and would stand on the board as extra units. They
    // are switched off here, and clones are switched on as they are made.
    for (GameObject* templ :
         {placeItem.get() ? placeItem->gameObject() : nullptr, gearItem.get() ? gearItem->gameObject() : nullptr,
          soliderItem.get() ? soliderItem->gameObject() : nullptr, enemyItem.get() ? enemyItem->gameObject() : nullptr,
          gearWeaponItem.get(), gearWeaponWithRigidbodyItem.get(), bossWheelWeaponItem.get(), gameChestObj.get(),
          enemyBaseItem.get() ? enemyBaseItem->gameObject() : nullptr})
        if (templ) templ->SetActive(false);
    RefreshActorWeapon(false);

    CreateAllPlaceItems();
    LoadLayout();
    RefreshBG();
    CheckAndRefreshEnemyBase();
    // The preset gears have changed the board, so cached connections are dropped before the rates
    // are worked out; the other way round the refresh could use old ones.
    game.InvalidateConnectionCache();
    game.RefreshConnectPowerGearInfo();
    // The preset gears took their pictures on a half-built board: now that the first
    // rates are known, each shows the lit or idle picture of its production.
    for (const auto& handle : game.NowLevelModel().gearItems)
        if (GearItem* gear = handle.get()) gear->RefreshGearSprite();

    game.ChangeState(GameLevelState::ShowStore);
    // The state changes at once but the shop opens 0.2 s later. In between the state is ShowStore
    // with no shop open, a case that code reading the state must expect.
    Delay(0.2f, [this] { ShowStore(); });
    HideAllEffect();
}

void InGameManager::OnEnable() {
    if (!App::IsCreated()) return;
    InGameSystem& game = Game();
    // Old subscriptions go first, so that no event is handled twice: a doubled onGenerateEnemy
    // would build two enemies for one event.
    subs_.clear();
    subs_.push_back(game.onCreateGearFromStore.Add(
        [this](const GearData& data, Vector3 pos) { HandleCreateGearFromStore(data, pos); }));
    subs_.push_back(game.onGenerateSolider.Add([this](int id, Vector3 pos) { HandleGenerateSolider(id, pos); }));
    subs_.push_back(game.onGenerateEnemy.Add([this](int id) { HandleGenerateEnemy(id); }));
    subs_.push_back(
        game.onStateChange.Add([this](GameLevelState o, GameLevelState n) { HandleStateChange(o, n); }));
    subs_.push_back(game.onActorDie.Add([this](ActorBaseItem* actor) { HandleActorDieEffect(actor); }));
    subs_.push_back(game.onActorRangedWeaponAttack.Add(
        [this](const ActorBaseModel& m, Vector3 p, ActorBaseItem* t) { HandleActorWeaponAttack(m, p, t); }));
    subs_.push_back(game.onGenerateGearWeapon.Add(
        [this](int id, Vector3 pos, ActorBaseItem* enemy) { HandleGenerateGearWeapon(id, pos, enemy); }));
    subs_.push_back(game.onGenerateBossWheelWeapon.Add([this](float atk) { HandleGenerateBossWheelWeapon(atk); }));
    subs_.push_back(game.onShowGearWeaponAttackEffect.Add(
        [this](GearWeaponType type, Vector3 pos) { ShowGearWeaponAttackEffect(type, pos); }));
    subs_.push_back(game.onRevive.Add([this] { CheckAndRefreshEnemyBase(); }));
}

void InGameManager::OnDisable() { subs_.clear(); }

void InGameManager::OnDestroy() {
    // The scene is gone: a drag it held and the selection end with it.
    if (!App::IsCreated()) return;
    // The level model belongs to a system of the App, not to this scene, so without this the next
    // scene could find the old selection and pointer.
    InGameSystem& game = Game();
    game.NowLevelModel().selectedGear.Reset();
    game.gearDragEventPointerId = -1;
}

void InGameManager::Update() {
    if (!App::IsCreated()) return;
    Game().HandleFrame(engine::Time::deltaTime());
}

// ---- board ----

GearPlaceItem* InGameManager::CreatePlaceItem(int row, int col) {
    GearPlaceItem* templ = placeItem.get();
    if (!templ) return nullptr;
    engine::Transform* parent = ParentOr(placeItemRoot, templ->gameObject());
    GearPlaceItem* slot = engine::Object::Instantiate(templ, parent ? parent->gameObject() : nullptr);
    if (!slot) return nullptr;
    const Vector2Int rc{row, col};
    slot->Init(GearPlaceModel(rc, GameConst::DirTypeOf(rc)));
    slot->gameObject()->SetName("Place_" + std::to_string(row) + "_" + std::to_string(col));
    slot->gameObject()->SetActive(true);
    slot->transform()->SetPosition(SlotPosition(row, col));
    return slot;
}

// Fills placeItems row by row, so the index of a cell is row * mapCols + column, and the layout's
// pos is used as that index. On a board 5 columns wide, row 2, column 3 would be 13. Changing the
// loop order would move the preset gears.
void InGameManager::CreateAllPlaceItems() {
    auto& places = Game().NowLevelModel().placeItems;
    for (int r = 0; r < GameConst::mapRows; ++r)
        for (int c = 0; c < GameConst::mapCols; ++c)
            if (GearPlaceItem* slot = CreatePlaceItem(r, c)) places.emplace_back(slot);
}

// Puts a preset gear on a slot: cell, direction and position all come from the slot, and the gear
// joins gearItems at once, unlike a gear from the shop.
GearItem* InGameManager::CreateGearInLevel(GearPlaceItem& slot, int gearId) {
    GearItem* templ = gearItem.get();
    if (!templ) return nullptr;
    engine::Transform* parent = ParentOr(gearItemRoot, templ->gameObject());
    GearItem* gear = engine::Object::Instantiate(templ, parent ? parent->gameObject() : nullptr);
    if (!gear) return nullptr;
    gear->Init(GearModel(gearId, slot.Model().rowCol, slot.Model().gearPlaceDirType, slot.Position(),
                         GearState::InLevel, true));
    gear->gameObject()->SetName("Gear_" + std::to_string(gearId));
    gear->gameObject()->SetActive(true);
    Game().NowLevelModel().gearItems.emplace_back(gear);
    return gear;
}

void InGameManager::LoadLayout() {
    InGameSystem& game = Game();
    const LevelLayoutData* layout = game.GetNowLevelLayoutData();
    if (!layout) return;
    auto& places = game.NowLevelModel().placeItems;
    for (const LevelLayoutInfo& info : layout->layoutInfos) {
        // The range is tested before the index is used. With 20 slots, positions 0 to 19 pass; -1
        // or 20 is logged and skipped, and the remaining gears are still placed.
        if (info.pos < 0 || info.pos >= static_cast<int>(places.size()) || !places[info.pos].get()) {
            engine::Log::Error("LevelLayoutConfig row " + std::to_string(layout->id) + " names slot " +
                               std::to_string(info.pos) + " outside the board");
            continue;
        }
        CreateGearInLevel(*places[info.pos].get(), info.gearID);
    }
}

void InGameManager::RefreshBG() {
    const LevelData* row = Game().GetNowLevelData();
    if (InGameBGManager* bg = inGameBGManager.get()) bg->RefreshBG(row ? row->sceneBG : std::string("battle_bg"));
}

// An enemyBaseID of 0 or less means that the level has no base; its enemies then start at
// enemyBornPoint.
bool InGameManager::OwnEnemyBase() const {
    const LevelData* row = Game().GetNowLevelData();
    return row && row->enemyBaseID > 0;
}

void InGameManager::CheckAndRefreshEnemyBase() {
    const LevelData* row = Game().GetNowLevelData();
    if (row && row->enemyBaseID > 0) HandleGenerateEnemyBase(row->enemyBaseID);
}

EnemyBaseItem* InGameManager::HandleGenerateEnemyBase(int id) {
    EnemyBaseItem* templ = enemyBaseItem.get();
    if (!templ) return nullptr;
    GameObject* parent = templ->gameObject()->parent();
    EnemyBaseItem* base = engine::Object::Instantiate(templ, parent);
    if (!base) return nullptr;
    auto model = std::make_unique<EnemyModel>(id, ActorType::Enemy);
    // The row pointer is kept because Init takes the model, and the local model is null after the
    // move. Data of another type gives null, and the base then gets no position of its own here.
    const auto* row = dynamic_cast<const EnemyData*>(model->Data);
    base->Init(std::move(model));
    if (row) base->transform()->SetPosition(row->basePos);
    base->gameObject()->SetName("EnemyBase");
    base->gameObject()->SetActive(true);
    Game().NowLevelModel().enemyItems.emplace_back(base);
    return base;
}

// ---- events ----

void InGameManager::HandleCreateGearFromStore(const GearData& data, Vector3 position) {
    GearItem* templ = gearItem.get();
    if (!templ) return;
    engine::Transform* parent = ParentOr(gearItemRoot, templ->gameObject());
    GearItem* gear = engine::Object::Instantiate(templ, parent ? parent->gameObject() : nullptr);
    if (!gear) return;
    // A shop gear has no slot yet: it starts with cell (0, 0) and direction Tip at the position
    // from the event. The InStore state marks it, and the tutorial's shop step lets only such
    // gears be dragged.
    gear->Init(GearModel(data.id, {0, 0}, GearPlaceDirType::Tip, position, GearState::InStore, false));
    gear->gameObject()->SetName("StoreGear_" + std::to_string(data.id));
    gear->gameObject()->SetActive(true);
    Game().ChangeSelectedGear(gear);
}

SoliderItem* InGameManager::CreateSolider(int id, Vector3 pos) {
    SoliderItem* templ = soliderItem.get();
    if (!templ) return nullptr;
    engine::Transform* parent = ParentOr(soliderItemRoot, templ->gameObject());
    SoliderItem* unit = engine::Object::Instantiate(templ, parent ? parent->gameObject() : nullptr);
    if (!unit) return nullptr;
    unit->Init(std::make_unique<SoliderModel>(id, ActorType::Solider));
    unit->transform()->SetPosition(pos);
    unit->gameObject()->SetName("Solider_" + std::to_string(id));
    unit->gameObject()->SetActive(true);
    // A layer of -1 means that the name is unknown; the unit then keeps the layer it was cloned
    // with.
    if (const int layer = RandomSoliderLayer(); layer >= 0) unit->gameObject()->SetLayerRecursively(layer);
    Game().NowLevelModel().soliderItems.emplace_back(unit);
    return unit;
}

void InGameManager::HandleGenerateSolider(int id, Vector3 pos) {
    if (!CreateSolider(id, pos)) return;
    App::Instance().GetSystem<MissionSystem>().RecordDailyJob(MissionFinishType::CallSolider, 1, true);
}

EnemyItem* InGameManager::CreateEnemy(int id) {
    EnemyItem* templ = enemyItem.get();
    if (!templ) return nullptr;
    engine::Transform* parent = ParentOr(enemyItemRoot, templ->gameObject());
    EnemyItem* unit = engine::Object::Instantiate(templ, parent ? parent->gameObject() : nullptr);
    if (!unit) return nullptr;
    unit->Init(std::make_unique<EnemyModel>(id, ActorType::Enemy));
    // On a level with a base, enemies appear at enemyBornInBasePoint. If the chosen marker is not
    // set, the enemy stays where the clone was made.
    const engine::Transform* born = OwnEnemyBase() ? enemyBornInBasePoint.get() : enemyBornPoint.get();
    if (born) unit->transform()->SetPosition(born->position());
    unit->gameObject()->SetName("Enemy_" + std::to_string(id));
    unit->gameObject()->SetActive(true);
    if (const int layer = RandomSoliderLayer(); layer >= 0) unit->gameObject()->SetLayerRecursively(layer);
    Game().NowLevelModel().enemyItems.emplace_back(unit);
    return unit;
}

void InGameManager::HandleGenerateEnemy(int id) { CreateEnemy(id); }

void InGameManager::HandleActorDieEffect(ActorBaseItem* actor) {
    // The actor may be gone or the pool not started; the effect is only decoration, so it is
    // dropped then.
    if (!actor || actor->IsDestroyed() || !PoolManager::IsInited()) return;
    if (GameObject* fx = PoolManager::Instance()->CreateObject(kHitEffectPool, kHitEffectSeconds))
        fx->transform()->SetPosition(actor->transform()->position() + Vector3{0.0f, 0.5f, 0.0f});
}

void InGameManager::HandleActorWeaponAttack(const ActorBaseModel& attacker, Vector3 beginPos, ActorBaseItem* target) {
    GameObject* templ = actorWeaponItem.get();
    engine::Transform* root = ParentOr(actorWeaponRoot, templ);
    if (!templ || !SceneHooks().launchActorWeapon) {
        LaunchStandInProjectile(root ? root->gameObject() : nullptr, attacker, beginPos, target);
        return;
    }
    GameObject* clone = engine::Object::Instantiate(templ, root ? root->gameObject() : nullptr);
    if (!clone) return;
    clone->transform()->SetPosition(beginPos);
    clone->SetActive(true);
    SceneHooks().launchActorWeapon(*clone, attacker, target);
}

void InGameManager::HandleGenerateGearWeapon(int id, Vector3 pos, ActorBaseItem* enemy) {
    GameObject* templ = gearWeaponItem.get();
    // The throw sounds come before the view check, so they are asked for even when the weapon
    // cannot be shown.
    if (id == static_cast<int>(GearWeaponType::Axe)) PlaySceneSound(BattleSceneSound::AxeThrow);
    if (id == static_cast<int>(GearWeaponType::Spear)) PlaySceneSound(BattleSceneSound::SpearThrow);
    // Wheel and Fish use gearWeaponWithRigidbodyItem, every other id gearWeaponItem. The choice
    // comes before the null check, so a missing special template is not replaced by the plain one.
    if (id == static_cast<int>(GearWeaponType::Wheel) || id == static_cast<int>(GearWeaponType::Fish))
        templ = gearWeaponWithRigidbodyItem.get();
    if (!templ || !SceneHooks().initGearWeapon) {
        engine::Log::Warning("No gear weapon view for weapon " + std::to_string(id));
        return;
    }
    engine::Transform* root = ParentOr(gearWeaponRoot, templ);
    GameObject* clone = engine::Object::Instantiate(templ, root ? root->gameObject() : nullptr);
    if (!clone) return;
    clone->transform()->SetPosition(pos);
    clone->SetActive(true);
    SceneHooks().initGearWeapon(*clone, id, enemy);
    // The search also covers inactive children. A clone without a GearWeaponBaseItem stays in the
    // scene, but it is not listed in the level model.
    if (auto* weapon = clone->GetComponentInChildren<GearWeaponBaseItem>(true))
        Game().NowLevelModel().gearWeaponItems.emplace_back(weapon);
}

void InGameManager::HandleGenerateBossWheelWeapon(float atkPower) {
    GameObject* templ = bossWheelWeaponItem.get();
    if (!templ || !SceneHooks().initBossWheel) {
        engine::Log::Warning("No boss wheel view");
        return;
    }
    GameObject* clone = engine::Object::Instantiate(templ, templ->parent());
    if (!clone) return;
    clone->transform()->SetPosition(templ->transform()->position());
    clone->SetActive(true);
    if (auto* wheel = clone->GetComponentInChildren<BossWheelWeaponItem>(true)) {
        // The power is stored and the wheel listed before the hook runs, so the hook can already
        // rely on both.
        wheel->atkPower = atkPower;
        Game().NowLevelModel().bossWheelWeaponItems.emplace_back(wheel);
    }
    SceneHooks().initBossWheel(*clone, atkPower);
}

void InGameManager::ShowGearWeaponAttackEffect(GearWeaponType type, Vector3 pos) {
    GameObject* fx = nullptr;
    switch (type) {
        case GearWeaponType::Axe: fx = axeAttackEffectObj.get(); break;
        case GearWeaponType::Wheel: fx = wheelAttackEffectObj.get(); break;
        case GearWeaponType::LYBar: fx = lyBarAttackEffectObj.get(); break;
        case GearWeaponType::Spear: fx = spearAttackEffectObj.get(); break;
        // Types without an effect object of their own, Fish for one, show nothing.
        default: return;
    }
    if (!fx) return;
    // One object serves all hits of a type. Off and on again restarts an effect that is still
    // showing; a second hit therefore cuts the first short and moves it.
    fx->SetActive(false);
    fx->SetActive(true);
    fx->transform()->SetPosition(pos);
}

void InGameManager::HideAllEffect() {
    for (GameObject* fx : {axeAttackEffectObj.get(), wheelAttackEffectObj.get(), lyBarAttackEffectObj.get(),
                           spearAttackEffectObj.get()})
        if (fx) fx->SetActive(false);
}

void InGameManager::RefreshActorWeapon(bool show) {
    if (GameObject* templ = actorWeaponItem.get()) templ->SetActive(show);
}

// ---- the shop ----

void InGameManager::ShowStore() {
    SetBannerPlacement("Backpackphase");
    if (SceneHooks().showStore) {
        SceneHooks().showStore();
    } else {
        if (!storeStandIn_.get()) storeStandIn_ = InGameStoreStandIn::Create(gameObject());
        if (InGameStoreStandIn* standIn = storeStandIn_.get()) standIn->Open();
    }
    ADMudule::HideBanner();
    ADMudule::ShowBanner();
    // Opening the shop clears the end flag, which the battle rules read through IsEndGame of their
    // hooks.
    IsEndGame = false;
}
