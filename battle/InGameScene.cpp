// The battle scene "Game", built in code: camera and screen fit, background
// strip, ground, the board's roots, the inactive templates the controller clones
// (slot, gear, soldier, enemy, enemy base, chest, effects) and the controller.
//
// Portrait layout in world units (camera centred at y 0.5): the 4 x 6 board from
// y 7.4 down to 0.5, the belt at y -1 under it, the lane's ground line at y -3.9
// below that, enemies entering from the right edge, the player's base beyond the
// left edge.
#include "battle/ConveyerItem.h"
#include "battle/GearMoveHandler.h"
#include "battle/InGameManager.h"
#include "battle/InGameSceneHooks.h"
#include "core/BasicCheck.h"
#include "core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kCameraY = 0.5f;
constexpr float kGroundY = -3.9f;
// The belt runs from under the board's right edge to its open left end: what falls
// from the board rides it to the left and drops onto the lane there.
constexpr float kBeltY = -1.0f;
constexpr float kBeltLeft = -2.9f;
constexpr float kBeltRight = 6.0f;
constexpr float kBeltThickness = 0.3f;
// The middle disc of a gear picture (1.6 world units, 160 canvas units on its
// label canvas) is about 0.88 units across: the spawn icon and the number fit in it.
constexpr float kGearIconSize = 0.8f;
constexpr engine::Vector2 kGearLabelBox{84.0f, 70.0f};
constexpr const char* kHitEffectPoolTemplate = "Pools/Effect_RolePublic_hit";

engine::SpriteRenderer* AddSprite(GameObject* go, const std::string& sprite, int order, float worldWidth = 0.0f) {
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetSortingOrder(order);
    if (worldWidth > 0.0f && r->sprite()) {
        const float w = std::max(r->sprite()->worldSize().x, 0.01f);
        go->transform()->SetLocalScale({worldWidth / w, worldWidth / w, 1.0f});
    }
    return r;
}

GameObject* Child(const std::string& name, GameObject* parent, Vector3 local = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    return go;
}

// A plain coloured rectangle of `size` world units centred at `local`.
engine::SpriteRenderer* Rectangle(const std::string& name, GameObject* parent, Vector2 local, Vector2 size, Color color,
                                  int order) {
    GameObject* go = Child(name, parent, {local.x, local.y, 0});
    engine::SpriteRenderer* r = AddSprite(go, "", order);
    r->SetColor(color);
    if (!r->sprite()) return r;
    const Vector2 s = r->sprite()->worldSize();
    go->transform()->SetLocalScale({size.x / std::max(s.x, 0.01f), size.y / std::max(s.y, 0.01f), 1});
    return r;
}

// A world-space canvas of `size` canvas units, 100 of them per world unit.
GameObject* WorldCanvas(const std::string& name, GameObject* parent, Vector2 size, Vector3 local, int order) {
    GameObject* go = GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetSizeDelta(size);
    rt->SetLocalScale({0.01f, 0.01f, 1.0f});
    rt->SetLocalPosition(local);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->SetSortingOrder(order);
    return go;
}

engine::Text* Label(const std::string& name, GameObject* parent, const std::string& text, int size, Vector2 pos,
                    Vector2 box, Color color) {
    engine::Text* t = engine::UiFactory::CreateText(name, parent, text, size, pos, box,
                                                    engine::TextAnchor::MiddleCenter, color);
    t->raycastTarget = false;
    return t;
}

engine::ParticleEmitter* Effect(const std::string& name, GameObject* parent, Color color, int burst) {
    GameObject* go = Child(name, parent);
    auto* fx = go->AddComponent<engine::ParticleEmitter>();
    fx->UsePreset(engine::ParticlePreset::Hit);
    fx->SetStartColor(color);
    fx->burstCount = burst;
    fx->SetSortingOrder(600);
    return fx;
}

ActorBloodPanel* BloodPanel(GameObject* point, Color fill, bool withText) {
    GameObject* canvas = WorldCanvas("BloodPanel", point, {90, 40}, {}, 700);
    auto* panel = canvas->AddComponent<ActorBloodPanel>();
    engine::Image* back = engine::UiFactory::CreateImage("Back", canvas, "", {0, 0}, {90, 14}, {0.1f, 0.1f, 0.1f, 0.85f});
    back->raycastTarget = false;
    engine::Image* bar = engine::UiFactory::CreateImage("Fill", canvas, "", {0, 0}, {86, 10}, fill);
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    bar->raycastTarget = false;
    panel->imgBlood = bar;
    if (withText) panel->textHP = Label("HPText", canvas, "", 26, {0, 26}, {160, 36}, Color::White());
    return panel;
}

// The parts every walking unit template shares.
template <class T>
T* UnitTemplate(const std::string& name, GameObject* parent, Color barColor) {
    GameObject* go = Child(name, parent);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetFreezeRotation(true);
    body->SetDrag(2.0f);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize({0.6f, 1.0f});
    box->SetOffset({0.0f, 0.5f});
    box->SetFriction(0.0f);
    auto* group = go->AddComponent<engine::SortingGroup>();
    group->SetSortingOrder(100);  // falling units draw over the board
    T* unit = go->AddComponent<T>();
    GameObject* shadow = Child("Shadow", go, {0, 0.02f, 0});
    auto* shadowSprite = AddSprite(shadow, "", -1);
    shadowSprite->SetColor({0, 0, 0, 0.3f});
    shadow->transform()->SetLocalScale({0.18f, 0.035f, 1});
    unit->shadowObj = shadow;
    unit->actorRoot = Child("ActorRoot", go)->transform();
    GameObject* point = Child("BloodPoint", go, {0, 1.35f, 0});
    unit->bloodPanelPoint = point->transform();
    unit->bloodPanel = BloodPanel(point, barColor, false);
    unit->weaponArrowItem = Child("ArrowPoint", go, {0.3f, 0.7f, 0});
    unit->weaponBulletItem = Child("BulletPoint", go, {0.35f, 0.6f, 0});
    unit->actorSortingGroup = group;
    return unit;
}

GearItem* GearTemplate(GameObject* parent) {
    GameObject* go = Child("GearItemTemplate", parent);
    auto* group = go->AddComponent<engine::SortingGroup>();
    group->SetSortingOrder(10);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1.5f, 1.5f});
    // The board's colliders only catch the pointer: on the "UI" layer the falling
    // soldiers pass through them.
    if (const int ui = engine::Layers::NameToLayer("UI"); ui >= 0) go->SetLayer(ui);
    auto* move = go->AddComponent<GearMoveHandler>();
    auto* gear = go->AddComponent<GearItem>();
    GameObject* picture = Child("Picture", go);
    gear->gearRenderer = AddSprite(picture, "gear_num", 0);
    gear->rotateHandler = picture->AddComponent<GearRotateHandler>();
    GameObject* content = Child("Content", go);
    GameObject* iconBack = Child("IconBG", content, {0, 0.05f, 0});
    gear->spriteBG = AddSprite(iconBack, "solider_melee", 2);
    gear->spriteBG->SetColor({0.25f, 0.25f, 0.28f, 0.75f});
    iconBack->transform()->SetLocalScale({0.42f, 0.42f, 1});
    GameObject* iconFront = Child("IconFront", content, {0, 0.05f, 0});
    gear->spriteFront = AddSprite(iconFront, "solider_melee", 3);
    iconFront->transform()->SetLocalScale({0.42f, 0.42f, 1});
    gear->contentPanel = content;
    gear->contentIconSize = kGearIconSize;
    GameObject* labels = WorldCanvas("Labels", go, {160, 160}, {}, 5);
    gear->UICanvas = labels->GetComponent<engine::Canvas>();
    GameObject* numPanel = engine::UiFactory::CreateRect("NumPanel", labels, {0, 0}, {120, 80})->gameObject();
    gear->numPanel = numPanel;
    engine::Text* num = Label("NumText", numPanel, "", 56, {0, 0}, kGearLabelBox, Color::White());
    num->SetBold(true);
    num->SetResizeTextForBestFit(true);  // "x1.5" stays inside the gear's middle
    num->SetResizeTextMinSize(20);
    num->SetResizeTextMaxSize(56);
    gear->textNum = num;
    GameObject* speedPanel = engine::UiFactory::CreateRect("SpeedPanel", labels, {0, -54}, {150, 40})->gameObject();
    engine::Image* speedBack = engine::UiFactory::CreateImage("Back", speedPanel, "", {0, 0}, {110, 34},
                                                              {0.05f, 0.05f, 0.08f, 0.7f});
    speedBack->raycastTarget = false;
    gear->speedPanel = speedPanel;
    gear->textSpeed = Label("SpeedText", speedPanel, "", 26, {0, 0}, {150, 36}, {1.0f, 0.95f, 0.7f, 1.0f});
    gear->mergeEffectObj = Effect("MergeEffect", go, {1.0f, 0.9f, 0.3f, 1.0f}, 18)->gameObject();
    gear->createSoliderEffectObj = Effect("CreateSoliderEffect", go, {0.5f, 0.8f, 1.0f, 1.0f}, 8)->gameObject();
    gear->moveHandler = move;
    gear->sortingGroup = group;
    gear->placeBoxCollider2DRange = box;
    return gear;
}

}  // namespace

void BuildInGameScene() {
    // The persistent kit (jobs, pools, dialogs) when the game starts right here.
    GameObject::Create("BasicCheck")->AddComponent<BasicCheck>();

    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform()->SetPosition({0.0f, kCameraY, -10.0f});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographicSize = 9.6f;
    cam->backgroundColor = {0.45f, 0.68f, 0.9f, 1.0f};

    // Ground first: the physics layers are read with the first collider.
    GameObject* ground = GameObject::Create("Ground");
    ground->SetTag("Ground");
    ground->transform()->SetPosition({0.0f, kGroundY - 0.5f, 0.0f});
    ground->AddComponent<engine::BoxCollider2D>()->SetSize({80.0f, 1.0f});
    ground->AddComponent<GroundItem>();
    if (const int layer = engine::Layers::NameToLayer("Ground"); layer >= 0) ground->SetLayer(layer);

    // The belt: a solid box on the default layer, which every unit layer meets.
    GameObject* belt = GameObject::Create("Conveyer");
    belt->transform()->SetPosition({(kBeltLeft + kBeltRight) / 2.0f, kBeltY, 0.0f});
    belt->AddComponent<engine::BoxCollider2D>()->SetSize({kBeltRight - kBeltLeft, kBeltThickness});
    belt->AddComponent<ConveyerItem>();
    // Its picture: a dark band with lighter cleats across it.
    const float beltMid = (kBeltLeft + kBeltRight) / 2.0f;
    Rectangle("Picture", belt, {0, 0}, {kBeltRight - kBeltLeft, kBeltThickness}, {0.2f, 0.2f, 0.23f, 1.0f}, -30);
    for (float x = kBeltLeft + 0.3f; x < kBeltRight; x += 0.6f)
        Rectangle("Cleat", belt, {x - beltMid, 0}, {0.08f, kBeltThickness - 0.08f}, {0.45f, 0.45f, 0.5f, 1.0f}, -29);

    // Background strip: two tiles side by side.
    GameObject* bgObj = GameObject::Create("BG");
    auto* bg = bgObj->AddComponent<InGameBGManager>();
    GameObject* bgParent = Child("BGParent", bgObj, {0.0f, kCameraY, 5.0f});
    bg->bgParent = bgParent->transform();
    for (int i = 0; i < 2; ++i) {
        GameObject* tile = Child("Tile" + std::to_string(i), bgParent, {InGameBGManager::ScrollDistance * i, 0, 0});
        bg->bgSpriteRenderers.emplace_back(AddSprite(tile, "", -1000));
    }
    // Bands that carry the strip's top and bottom colours on where a tall screen
    // shows more than the strip (their colours come with the picture).
    constexpr float kBandHeight = 30.0f, kBandWidth = 200.0f;
    const float edge = InGameBGManager::ScrollDistance * 0.5f + kBandHeight * 0.5f;
    bg->skyFill = Rectangle("SkyFill", bgParent, {0.0f, edge}, {kBandWidth, kBandHeight}, Color::White(), -1001);
    bg->groundFill = Rectangle("GroundFill", bgParent, {0.0f, -edge}, {kBandWidth, kBandHeight}, Color::White(), -1001);
    GameObject* fitObj = GameObject::Create("GameScreenFit");
    auto* fit = fitObj->AddComponent<GameScreenFit>();
    fit->gameCamera = cam;
    fit->bGManager = bg;

    // Board backdrop and roots.
    GameObject* board = GameObject::Create("Board");
    GameObject* backdrop = Child("Backdrop", board, {0.0f, 3.924f, 0.0f});
    auto* backSprite = AddSprite(backdrop, "board_panel", -50);
    if (backSprite->sprite()) {
        const Vector2 s = backSprite->sprite()->worldSize();
        backdrop->transform()->SetLocalScale({10.6f / std::max(s.x, 0.01f), 7.2f / std::max(s.y, 0.01f), 1});
    }
    backSprite->SetColor({0.42f, 0.32f, 0.22f, 0.92f});
    GameObject* placeRoot = Child("PlaceItemRoot", board);
    GameObject* gearRoot = Child("GearItemRoot", board);
    GameObject* lane = GameObject::Create("Lane");
    GameObject* soliderRoot = Child("SoliderItemRoot", lane);
    GameObject* enemyRoot = Child("EnemyItemRoot", lane);
    GameObject* gearWeaponRoot = Child("GearWeaponRoot", lane);
    GameObject* actorWeaponRoot = Child("ActorWeaponRoot", lane);
    GameObject* bornPoint = Child("EnemyBornPoint", lane, {6.3f, kGroundY + 1.2f, 0});
    GameObject* bornInBase = Child("EnemyBornInBasePoint", lane, {3.5f, kGroundY + 1.2f, 0});
    // The player's base, at the lane's left screen edge (placed when it starts).
    Child("PlayerBase", lane, {0.0f, kGroundY, 0.0f})->AddComponent<PlayerBaseItem>()->gameCamera = cam;

    // Templates (the controller deactivates them before they wake).
    GameObject* templates = GameObject::Create("Templates");
    templates->SetActive(false);  // clones are made from it, it never wakes
    GameObject* slotObj = Child("PlaceItemTemplate", templates);
    auto* slot = slotObj->AddComponent<GearPlaceItem>();
    AddSprite(slotObj, "board_slot", -20, 1.6f)->SetColor({0.28f, 0.2f, 0.14f, 0.9f});
    auto* slotBox = slotObj->AddComponent<engine::BoxCollider2D>();
    if (const int ui = engine::Layers::NameToLayer("UI"); ui >= 0) slotObj->SetLayer(ui);
    if (slotObj->transform()->localScale().x > 0.0f)
        slotBox->SetSize({1.72f / slotObj->transform()->localScale().x, 1.72f / slotObj->transform()->localScale().y});
    GearItem* gear = GearTemplate(templates);
    SoliderItem* solider = UnitTemplate<SoliderItem>("SoliderItemTemplate", templates, {0.3f, 0.85f, 0.35f, 1.0f});
    EnemyItem* enemy = UnitTemplate<EnemyItem>("EnemyItemTemplate", templates, {0.9f, 0.2f, 0.15f, 1.0f});

    GameObject* baseObj = Child("EnemyBaseItemTemplate", lane, {4.2f, -3.0f, 0});
    baseObj->SetActive(false);
    baseObj->AddComponent<engine::SortingGroup>()->SetSortingOrder(250);
    auto* base = baseObj->AddComponent<EnemyBaseItem>();
    GameObject* baseBody = Child("Body", baseObj);
    base->baseSpriteRenderer = AddSprite(baseBody, "enemy_base", 0, 1.9f);
    GameObject* basePoint = Child("BloodPoint", baseObj, {0, 1.3f, 0});
    base->bloodPanelPoint = basePoint->transform();
    base->bloodPanel = BloodPanel(basePoint, {0.9f, 0.2f, 0.15f, 1.0f}, true);

    GameObject* chest = Child("GameChest", templates);
    AddSprite(chest, "chest", 800, 1.6f);

    // The controller comes last: the roots and the preset gears it makes are awake
    // when it sets the level up, so they hear its first state change.
    GameObject* controllerObj = GameObject::Create("InGameManager");
    auto* manager = controllerObj->AddComponent<InGameManager>();
    manager->inGameBGManager = bg;
    manager->enemyBaseItem = base;
    manager->placeItem = slot;
    manager->placeItemRoot = placeRoot->transform();
    manager->gearItem = gear;
    manager->gearItemRoot = gearRoot->transform();
    manager->soliderItem = solider;
    manager->soliderItemRoot = soliderRoot->transform();
    manager->enemyItem = enemy;
    manager->enemyItemRoot = enemyRoot->transform();
    manager->enemyBornPoint = bornPoint->transform();
    manager->enemyBornInBasePoint = bornInBase->transform();
    manager->gearWeaponRoot = gearWeaponRoot->transform();
    manager->actorWeaponRoot = actorWeaponRoot->transform();
    manager->gameChestObj = chest;
    // Lane weapons come from their registered templates when their views exist.
    auto fromTemplate = [templates](const char* path) -> GameObject* {
        return engine::Templates::Has(path) ? engine::Templates::Instantiate(path, templates) : nullptr;
    };
    manager->gearWeaponItem = fromTemplate("Battle/GearWeaponItem");
    manager->gearWeaponWithRigidbodyItem = fromTemplate("Battle/GearWeaponWithRigidbodyItem");
    // Boss wheels are cloned beside their template: it stands on the lane, inactive.
    if (engine::Templates::Has("Battle/BossWheelWeaponItem"))
        if (GameObject* wheel = engine::Templates::Instantiate("Battle/BossWheelWeaponItem", lane)) {
            wheel->SetActive(false);
            manager->bossWheelWeaponItem = wheel;
        }
    manager->actorWeaponItem = fromTemplate("Battle/ActorWeaponItem");
    GameObject* effects = GameObject::Create("Effects", controllerObj);
    manager->axeAttackEffectObj = Effect("AxeAttackEffect", effects, {1.0f, 0.6f, 0.2f, 1}, 16)->gameObject();
    manager->wheelAttackEffectObj = Effect("WheelAttackEffect", effects, {0.8f, 0.8f, 0.85f, 1}, 16)->gameObject();
    manager->lyBarAttackEffectObj = Effect("LYBarAttackEffect", effects, {0.6f, 0.9f, 1.0f, 1}, 16)->gameObject();
    manager->spearAttackEffectObj = Effect("SpearAttackEffect", effects, {1.0f, 0.95f, 0.6f, 1}, 16)->gameObject();
}

void RegisterInGameScene() {
    engine::Templates::RegisterIfMissing(kHitEffectPoolTemplate, [] {
        GameObject* go = GameObject::Create("Effect_RolePublic_hit");
        auto* fx = go->AddComponent<engine::ParticleEmitter>();
        fx->UsePreset(engine::ParticlePreset::Hit);
        fx->SetSortingOrder(600);
        return go;
    });
    if (!engine::SceneManager::HasScene(::SceneManager::GameStageScene))
        engine::SceneManager::Register(::SceneManager::GameStageScene, BuildInGameScene);
}
