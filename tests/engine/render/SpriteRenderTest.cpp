// Sprite drawing: sorting, fills, tints, grey material, cameras, placeholders.
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "RenderTestSupport.h"
#include "engine/device/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {
// Opaque pure colours: an untinted sprite of one of them comes back from the rasteriser byte for
// byte, so the tests compare pixels with EXPECT_EQ instead of a tolerance.
const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// Hands back the renderer, not the object; tests that need to remove the sprite go through
// gameObject(). Passing a parent places the sprite in that object's subtree, which is how the
// sorting group cases get a sprite inside a group.
SpriteRenderer* Put(const char* name, SpritePtr sprite, Vector3 pos, const char* layer = "Default", int order = 0,
                    GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform()->SetPosition(pos);
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->SetSprite(std::move(sprite));
    sr->SetSortingLayerName(layer);
    sr->SetSortingOrder(order);
    return sr;
}

// The black background gives a known {0, 0, 0, 255} wherever nothing is drawn; the fill,
// half-alpha and render-target checks rely on it. The camera test fetches this same camera again
// through Camera::main().
GameObject* MainCamera() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    Camera* c = cam->AddComponent<Camera>();
    c->backgroundColor = Color::Black();
    return cam;
}
}  // namespace

// Adds a fixed, short layer list to the headless engine of RenderTest, so that the sorting cases
// do not depend on the shipped layer names.
class SpriteRender : public render_test::RenderTest {
protected:
    // The order of the names is the drawing order, back to front: the case where Units at order 0
    // beats Default at order 50 holds only because Units comes later in this list.
    void SetUp() override {
        RenderTest::SetUp();
        SortingLayers::SetNames({"Default", "Units", "DialogFront"});
    }
    // The layer list is static and would outlive the test, so the defaults go back in before the
    // base class closes the display and resets the engine.
    void TearDown() override {
        SortingLayers::ResetDefaults();
        RenderTest::TearDown();
    }
};

// Both sprites of a case cover the same pixels, so the colour at the screen centre tells which was
// drawn last. Keys are compared layer first, then order, then creation.
TEST_F(SpriteRender, LayerThenOrderThenSortingGroupDecideWhatIsOnTop) {
    MainCamera();
    // Screen centre is world (0, 0): pixel (540, 960).
    struct Case { const char* what; const char* layerA; int orderA; const char* layerB; int orderB; Color32 top; };
    const Case cases[] = {
        {"higher order wins", "Default", 5, "Default", 1, kRed},
        {"later layer beats higher order", "Default", 50, "Units", 0, kGreen},
        {"same key: later created on top", "Units", 2, "Units", 2, kGreen},
    };
    // Each pair is destroyed at once, not at the end of a frame; otherwise sprites of an earlier
    // case would still lie over the centre and decide the next result.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* a = Put("A", Solid(kRed), {0, 0, 0}, c.layerA, c.orderA);
        auto* b = Put("B", Solid(kGreen), {0, 0, 0}, c.layerB, c.orderB);
        EXPECT_EQ(At(*Frame(), 540, 960), c.top);
        Object::DestroyImmediate(a->gameObject());
        Object::DestroyImmediate(b->gameObject());
    }
    // A sorting group lifts its whole subtree: a low-order child in a high group
    // draws over a high-order sprite outside it.
    GameObject* group = GameObject::Create("Group");
    // Outside the group only the group's own order counts: its 10 beats the 9 of the red sprite,
    // although the blue child has -100. The child's order matters only among members of the group.
    group->AddComponent<SortingGroup>()->sortingOrder = 10;
    Put("Inside", Solid(kBlue), {0, 0, 0}, "Default", -100, group);
    Put("Outside", Solid(kRed), {0, 0, 0}, "Default", 9);
    EXPECT_EQ(At(*Frame(), 540, 960), kBlue);
}

// A blue panel covers the screen centre and a red sprite is put at the same place, so blue means
// the sprite went under the overlay canvas and red means it went over it.
TEST_F(SpriteRender, LayersFromTheFirstAboveOverlaysDrawOverOverlayCanvasesTheOthersUnderThem) {
    MainCamera();
    SortingLayers::SetFirstAboveOverlays("DialogFront");
    // An overlay panel over the screen centre, as the HUD's sell zone lies over the board.
    Canvas* canvas = UiFactory::CreateCanvas("Hud", 10);
    UiFactory::CreateImage("Zone", canvas->gameObject(), "", {0, 0}, {300, 300}, Color::FromBytes(0, 0, 255));
    struct Case { const char* what; const char* layer; bool grouped; Color32 top; };
    const Case cases[] = {
        {"a sprite on Default stays under the overlay", "Default", false, kBlue},
        {"a sprite on Units stays under it too", "Units", false, kBlue},
        {"a sprite on DialogFront draws over it", "DialogFront", false, kRed},
        {"so does a sorting group on DialogFront (a dragged gear)", "DialogFront", true, kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* parent = nullptr;
        // For a grouped case the tested layer is set on the group alone and the sprite stays on
        // Default. Red on top can then come only from the group's layer lifting its child over the
        // canvas.
        if (c.grouped) {
            parent = GameObject::Create("Gear");
            parent->AddComponent<SortingGroup>()->SetSortingLayerName(c.layer);
        }
        auto* sprite = Put("Sprite", Solid(kRed), {0, 0, 0}, c.grouped ? "Default" : c.layer, 0, parent);
        EXPECT_EQ(At(*Frame(), 540, 960), c.top);
        // Destroying the parent takes the sprite with it; without a parent the sprite's own object
        // has to go.
        Object::DestroyImmediate(parent ? parent : sprite->gameObject());
    }
    // Without such a layer every sprite lies under the overlays.
    SortingLayers::SetFirstAboveOverlays("");
    auto* sprite = Put("Sprite", Solid(kRed), {0, 0, 0}, "DialogFront");
    EXPECT_EQ(At(*Frame(), 540, 960), kBlue);
    Object::DestroyImmediate(sprite->gameObject());
}

// Renders a hand-made DrawList directly, with no camera or scene, so only the rasteriser's
// blending of vertex colours is under test.
TEST_F(SpriteRender, TriangleColoursBlendBetweenTheirCorners) {
    // A horizontal gradient from black to white over a full-screen pair of triangles.
    DrawList list;
    list.SetClearColor(Color::Black());
    const Color32 black{0, 0, 0, 255}, white{255, 255, 255, 255};
    // Four corners and six indices make two triangles sharing the diagonal from corner 0 to corner
    // 2. The probe at (540, 960) lies exactly on that diagonal, so a gap or a jump at the seam
    // would show there as well.
    list.AddTriangles(nullptr, {{0, 0, 0, 0, black}, {1080, 0, 0, 0, white}, {1080, 1920, 0, 0, white}, {0, 1920, 0, 0, black}},
                      {0, 1, 2, 0, 2, 3});
    auto img = SoftwareRasterizer::Render(list, 1080, 1920);
    // Expected red is 255 * x / 1080: about 5 at x = 20, 127.5 at x = 540 and 250 at x = 1060. The
    // limits leave room for rounding and pixel centres.
    EXPECT_LT(At(*img, 20, 960).r, 20);
    EXPECT_NEAR(At(*img, 540, 960).r, 128, 4);
    EXPECT_GT(At(*img, 1060, 960).r, 235);
}

// One renderer is reused for the whole test, so each block has to undo the fill, tint or material
// of the one before it.
TEST_F(SpriteRender, FillAmountClipsFromTheLeftAndTintsAboveOneBrighten) {
    MainCamera();
    auto* sr = Put("Bar", Solid(kRed), {0, 0, 0});
    sr->transform()->SetLocalScale({4, 1, 1});  // 400 x 100 px: x 340..740
    sr->SetFloat("_FillAmount", 0.25f);
    auto img = Frame();
    EXPECT_EQ(At(*img, 360, 960), kRed);
    EXPECT_EQ(At(*img, 460, 960), (Color32{0, 0, 0, 255}));  // past the first quarter (340..440)
    // Back to a full bar: a quarter fill ends at x = 440, so the later probes at x = 540 would
    // read the black background instead of the sprite.
    sr->SetFloat("_FillAmount", 1);

    sr->SetSprite(Solid({100, 100, 100, 255}));
    // Only red is raised: 100 * 1.5 = 150, while green stays at 100 * 1. A tint clamped to 1 would
    // leave red at 100.
    sr->SetColor({1.5f, 1, 1, 1});
    const Color32 bright = At(*Frame(), 540, 960);
    EXPECT_NEAR(bright.r, 150, 2);
    EXPECT_NEAR(bright.g, 100, 2);

    sr->SetColor(Color::White());
    // Red and green start far apart, 200 against 50, so equal channels afterwards can only come
    // from the grey material.
    sr->SetSprite(Solid({200, 50, 50, 255}));
    sr->SetMaterial(Material::Grey());
    const Color32 grey = At(*Frame(), 540, 960);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);

    // The grey material has to go first, or the blue sprite below would be drawn without its
    // colour.
    sr->SetMaterial(Material::Default());
    // Blue 255 at alpha 0.5 over the black background gives 127.5, hence 128 with a tolerance of
    // 2.
    sr->SetColor({1, 1, 1, 0.5f});
    sr->SetSprite(Solid(kBlue));
    const Color32 half = At(*Frame(), 540, 960);
    EXPECT_NEAR(half.b, 128, 2);  // half over black
}

// A UI image brightens the same way: what the first pass clamps at white, a second,
// additive pass adds.
TEST_F(SpriteRender, UiImageTintsAboveOneBrightenAndWhiteLeavesThePicture) {
    MainCamera();
    Canvas* canvas = UiFactory::CreateCanvas("Hud", 10);
    Image* image = UiFactory::CreateImage("Icon", canvas->gameObject(), "", {0, 0}, {300, 300});
    image->SetSprite(Solid({100, 100, 100, 255}));
    const Color32 plain = At(*Frame(), 540, 960);
    EXPECT_NEAR(plain.r, 100, 2);
    // The tint's part up to 1 gives 100 in the first pass and the 0.5 above it adds 50 in the
    // second, together 150. The untinted reading above shows that the ordinary pass alone leaves
    // the picture at 100.
    image->SetColor({1.5f, 1.5f, 1.5f, 1.5f});
    const Color32 bright = At(*Frame(), 540, 960);
    EXPECT_NEAR(bright.r, 150, 2);
    EXPECT_NEAR(bright.b, 150, 2);
}

// Covers the camera's point conversions, then its two ways of rendering on request: into a new
// texture and into one supplied by the caller.
TEST_F(SpriteRender, CameraMapsWorldAndScreenBothWays) {
    GameObject* camObj = MainCamera();
    // Moved off the origin so that a conversion which ignores the camera's position cannot pass by
    // accident.
    camObj->transform()->SetPosition({3, -2, -10});
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    const Vector3 s = cam->WorldToScreenPoint({3, -2, 0});
    EXPECT_NEAR(s.x, 540, 1e-3f);
    EXPECT_NEAR(s.y, 960, 1e-3f);
    // At 100 px per world unit the 1080 x 1920 screen is 10.8 x 19.2 units, so half of it, 5.4 and
    // 9.6, reaches the corner. Screen y grows upwards here: the larger world y maps to 1920,
    // whereas GetPixel counts rows from the top.
    const Vector3 edge = cam->WorldToScreenPoint({3 + 5.4f, -2 + 9.6f, 0});
    EXPECT_NEAR(edge.x, 1080, 1e-2f);
    EXPECT_NEAR(edge.y, 1920, 1e-2f);
    // A round trip, screen to world and back, checks that the two conversions are inverses without
    // spelling out the world point between them.
    const Vector3 back = cam->ScreenToWorldPoint({100, 200, 0});
    const Vector3 again = cam->WorldToScreenPoint(back);
    EXPECT_NEAR(again.x, 100, 1e-2f);
    EXPECT_NEAR(again.y, 200, 1e-2f);
    const Vector3 vp = cam->WorldToViewportPoint({3, -2, 0});
    EXPECT_NEAR(vp.x, 0.5f, 1e-4f);
    EXPECT_NEAR(vp.y, 0.5f, 1e-4f);

    // Render-once capture: half size, the camera's picture.
    Put("Red", Solid(kRed), {3, -2, 0});
    // The scale applies to the screen size, 1080 x 1920 * 0.5 = 540 x 960. The sprite sits where
    // the camera looks, so it lands at the capture's centre, (270, 480).
    auto capture = cam->RenderOnce(0.5f);
    ASSERT_TRUE(capture);
    EXPECT_EQ(capture->Width(), 540);
    EXPECT_EQ(capture->Height(), 960);
    EXPECT_EQ(capture->GetPixel(270, 480), kRed);

    // Into a render texture: a clearing camera paints over the target, one that
    // does not clear leaves the target's pixels where it draws nothing.
    RenderTexture target(540, 960, 24, RenderTextureFormat::ARGB32, "capture");
    target.Fill(kBlue);
    // Read after the fill, so that the increase checked below comes from the camera's drawing and
    // not from Fill.
    const uint64_t version = target.Version();
    cam->RenderOnce(target);
    EXPECT_EQ(target.GetPixel(270, 480), kRed);
    EXPECT_EQ(target.GetPixel(5, 5), (Color32{0, 0, 0, 255}));
    EXPECT_GT(target.Version(), version);
    // The previous render left the corner black; filling with blue again lets the corner pixel
    // tell whether this second render cleared the target.
    target.Fill(kBlue);
    cam->clearFlags = CameraClearFlags::Depth;
    cam->SetEnabled(false);  // a disabled camera still renders when asked
    cam->RenderOnce(target);
    EXPECT_EQ(target.GetPixel(270, 480), kRed);
    EXPECT_EQ(target.GetPixel(5, 5), kBlue);
}

// Names of many shapes, with folders, unknown words, path tricks and non-ASCII letters, must each
// give a kind and a drawn picture, never a null sprite.
TEST_F(SpriteRender, EveryNameResolvesToLegiblePlaceholderArt) {
    struct Case { const char* name; PlaceholderKind kind; };
    const Case cases[] = {
        {"gear_power", PlaceholderKind::Gear}, {"Sprites/Gears/gear_num_3", PlaceholderKind::Gear},
        {"solider_archer_2", PlaceholderKind::Soldier}, {"enemy_boss_1", PlaceholderKind::Enemy},
        {"enemy_base_2", PlaceholderKind::Base}, {"arrow", PlaceholderKind::Projectile},
        {"bullet_fire", PlaceholderKind::Projectile}, {"icon_coin", PlaceholderKind::Coin},
        {"diamond", PlaceholderKind::Gem}, {"panel_popup", PlaceholderKind::Panel},
        {"btn_green", PlaceholderKind::Button}, {"progress_fill", PlaceholderKind::Bar},
        {"chapter_bg_1", PlaceholderKind::Background}, {"zz-unheard-of", PlaceholderKind::Unknown},
        {"../../etc/passwd", PlaceholderKind::Unknown}, {"名前", PlaceholderKind::Unknown},
        // What a gear carries is drawn as itself, not as another gear.
        {"solider_melee_gear", PlaceholderKind::Soldier}, {"weapon_bar", PlaceholderKind::Projectile},
        {"weapon_axe", PlaceholderKind::Projectile}, {"weapon_coin", PlaceholderKind::Coin},
        {"guide_hand", PlaceholderKind::Hand}, {"slider_handle", PlaceholderKind::Bar}, {"knob_handle", PlaceholderKind::Circle},
        {"icon_gear", PlaceholderKind::Gear},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaceholderArt::Classify(c.name), c.kind);
        SpritePtr s = Sprites::Get(c.name);
        ASSERT_TRUE(s && s->texture);
        EXPECT_TRUE(s->placeholder);
        // Drawn, not blank: several distinct opaque colours.
        std::set<uint32_t> colours;
        // Samples every third pixel in both directions, which is enough to find two colours.
        // Pixels with alpha of 200 or less are skipped, so that soft edges do not count as colours
        // of their own.
        for (int y = 0; y < s->texture->Height(); y += 3)
            for (int x = 0; x < s->texture->Width(); x += 3) {
                const Color32 p = s->texture->GetPixel(x, y);
                if (p.a > 200) colours.insert((p.r << 16) | (p.g << 8) | p.b);
            }
        EXPECT_GE(colours.size(), 2u);
    }
    // Compares the pointers: the second call must return the very same sprite, not an equal one
    // painted again.
    EXPECT_EQ(Sprites::Get("gear_power"), Sprites::Get("gear_power"));  // cached
    // A trailing number on a rate gear becomes a multiplier, so "gear_rate_3" reads "x3", while
    // the power gear gets a fixed short word.
    EXPECT_EQ(PlaceholderArt::Label("gear_rate_3", PlaceholderKind::Gear), "x3");
    EXPECT_EQ(PlaceholderArt::Label("gear_power", PlaceholderKind::Gear), "PWR");
    EXPECT_FALSE(Sprites::IsSafeName("../secret"));
    EXPECT_TRUE(Sprites::Get("panel_popup")->border.Any());
}

TEST_F(SpriteRender, TheThreeTroopsPicturesAreToldApartByTheirTroopsName) {
    // The troop tables name them "solider_melee", "solider_arrow_card" and so on.
    auto body = [](const std::string& name) {
        SpritePtr s = Sprites::Get(name);
        // One pixel of the figure's body stands for the whole picture. A missing sprite or texture
        // gives the same default colour for each troop, so the set below would shrink and the test
        // fail.
        const Color32 p = s && s->texture ? s->texture->GetPixel(50, 75) : Color32{};
        return (uint32_t(p.r) << 16) | (uint32_t(p.g) << 8) | p.b;
    };
    std::set<uint32_t> cards;
    for (const char* troop : {"melee", "arrow", "spear"}) {
        const std::string name = std::string("solider_") + troop;
        SCOPED_TRACE(name);
        EXPECT_EQ(body(name + "_card"), body(name));  // the strip's card looks like the figure in the battle
        cards.insert(body(name + "_card"));
    }
    // A set drops duplicates, so three entries mean that the three body colours differ pairwise.
    EXPECT_EQ(cards.size(), 3u) << "two troops look alike";
}

TEST_F(SpriteRender, GearPicturesLeaveTheirMiddleToTheGameExceptPowerGears) {
    // The game writes the number, the multiplier or the spawn icon on these.
    for (const char* name : {"gear_num", "gear_num_idle", "gear_rate", "gear_solider", "gear_weapon_idle"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(PlaceholderArt::GearCarriesLabel(name));
        // The middle disc is one plain colour.
        SpritePtr s = Sprites::Get(name);
        std::set<uint32_t> colours;
        // Ten by ten samples from 62 to 98, a square centred on (80, 80). A painted label would
        // bring a second colour into the set.
        for (int y = 62; y <= 98; y += 4)
            for (int x = 62; x <= 98; x += 4) {
                const Color32 p = s->texture->GetPixel(x, y);
                colours.insert((p.r << 16) | (p.g << 8) | p.b);
            }
        EXPECT_EQ(colours.size(), 1u);
    }
    EXPECT_TRUE(PlaceholderArt::GearCarriesLabel("gear_power"));
    // A gear name the art does not know keeps its label.
    EXPECT_TRUE(PlaceholderArt::GearCarriesLabel("gear_mystery"));
}

TEST_F(SpriteRender, SpriteFilesWinOverPlaceholdersAndUnsafeNamesNeverReadFiles) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("gf-sprites-" + std::to_string(::getpid()));
    fs::create_directories(root / "sprites");
    Texture file(8, 6, "file");
    file.Fill({10, 20, 30, 255});
    ASSERT_TRUE(file.SavePng(root / "sprites" / "gear_from_file.png"));
    ASSERT_TRUE(file.SavePng(root / "outside.png"));
    Paths::SetResourcesDir(root / "sprites" / "nested");  // resources root one level down
    fs::create_directories(root / "sprites" / "nested" / "sprites");
    fs::copy_file(root / "sprites" / "gear_from_file.png", root / "sprites" / "nested" / "sprites" / "gear_from_file.png");
    // Sprites resolved earlier stay cached by name, so a change of the resources folder counts
    // only for names looked up after the cache is emptied.
    Sprites::ClearCache();

    SpritePtr s = Sprites::Get("gear_from_file");
    EXPECT_FALSE(s->placeholder);
    // The size comes from the file's 8 x 6 pixels, unlike the larger size a placeholder gear has.
    EXPECT_EQ(s->size(), (Vector2{8, 6}));
    EXPECT_EQ(s->texture->GetPixel(3, 3), (Color32{10, 20, 30, 255}));
    // ".." never leaves the resources folder: a placeholder instead of ../../outside.png.
    EXPECT_TRUE(Sprites::Get("../../outside")->placeholder);

    // The folder setting and the cache are static. Both are undone here, or later tests would
    // still get the sprite loaded from the files deleted below.
    Paths::SetResourcesDir({});
    Sprites::ClearCache();
    fs::remove_all(root);
}

// A plain TEST rather than the fixture, because the fixture replaces the layer list and this test
// is about the default one.
TEST(SortingLayerContent, TheShippedListPutsDialogFrontInFrontOfDefault) {
    SortingLayers::ResetDefaults();
    EXPECT_TRUE(SortingLayers::Exists("DialogFront"));
    EXPECT_LT(SortingLayers::IndexOf("Default"), SortingLayers::IndexOf("DialogFront"));
    // Dragged gears on DialogFront pass over the HUD and the dialogs.
    EXPECT_EQ(SortingLayers::FirstAboveOverlays(), SortingLayers::IndexOf("DialogFront"));
    EXPECT_GT(SortingLayers::FirstAboveOverlays(), SortingLayers::IndexOf("Default"));
}
