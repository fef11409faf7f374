// The home guide's state: the stored step, the weak marker registry, steps that count
// only once on screen, and chains that resume after a restart.
#include <functional>
#include <vector>

#include "HomeTestSupport.h"
#include "engine/ui/Button.h"
#include "home/GuideUIItem.h"

using namespace home_test;

namespace {

class GuideState : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        InstallOverlay();
    }
    static GuideUISystem& Guide() { return App::Instance().GetSystem<GuideUISystem>(); }

    // A stand-in overlay: records the steps shown and keeps the pending tap.
    void InstallOverlay() {
        Guide().ShowGuideUI = [this](GuideUIItem& item, bool forced, std::function<void()> onClose) {
            EXPECT_TRUE(forced);
            if (refuse_) return false;
            shown_.push_back(static_cast<int>(item.guideType));
            tap_ = std::move(onClose);
            return true;
        };
    }
    void Tap() {
        auto tap = std::move(tap_);
        tap_ = nullptr;
        ASSERT_TRUE(tap);
        tap();
    }
    // A marker on its own object, woken with its step set.
    static GuideUIItem* Marker(int step, bool active = true, bool autoTrigger = false) {
        engine::GameObject* go = engine::GameObject::Create("Target" + std::to_string(step));
        go->SetActive(false);
        GuideUIItem* item = go->AddComponent<GuideUIItem>();
        item->guideType = static_cast<GuideUIType>(step);
        item->autoTrigger = autoTrigger;
        item->delayTime = 0.5f;
        go->SetActive(true);  // wakes: registers unless finished
        if (!active) go->SetActive(false);
        return item;
    }
    static std::vector<GuideChainStep> FirstChain(std::vector<std::string>* trace) {
        auto note = [trace](std::string what) { return [trace, what] { trace->push_back(what); }; };
        return {{1, nullptr, nullptr},
                {2, note("lock scroll"), note("unlock scroll")},
                {3, nullptr, nullptr},
                {4, nullptr, nullptr}};
    }

    std::vector<int> shown_;
    std::function<void()> tap_;
    bool refuse_ = false;
};

TEST_F(GuideState, AStepCountsOnlyOnceItsOverlayShows) {
    GuideUISystem& guide = Guide();
    EXPECT_EQ(guide.GuideID().Value(), 1);
    GuideUIItem* step1 = Marker(1);
    refuse_ = true;  // the overlay could not show (still closing, say)
    EXPECT_FALSE(guide.CheckAndShowGuide(nullptr));
    EXPECT_EQ(guide.GuideID().Value(), 1);
    refuse_ = false;
    guide.ShowGuideUI = nullptr;  // no overlay at all
    EXPECT_FALSE(guide.CheckAndShowGuide(nullptr));
    EXPECT_EQ(guide.GuideID().Value(), 1);
    InstallOverlay();
    EXPECT_TRUE(guide.CheckAndShowGuide(step1, nullptr));
    EXPECT_EQ(StoredInt("GuideUISystem_GuideID"), 2);
    EXPECT_FALSE(guide.CheckAndShowGuide(step1, nullptr));  // not the current step any more
    EXPECT_EQ(shown_, std::vector<int>{1});
    EXPECT_TRUE(guide.HasFinishGuide(1));
    EXPECT_FALSE(guide.HasFinishGuide(2));
}

TEST_F(GuideState, TheRegistryHoldsMarkersWeakly) {
    GuideUISystem& guide = Guide();
    GuideUIItem* hidden = Marker(1, false);
    EXPECT_EQ(guide.GetGuideItem(1), hidden);
    EXPECT_FALSE(guide.CheckAndShowGuide(nullptr));
    EXPECT_EQ(CountLines(engine::LogType::Error, "item null 2"), 1);

    engine::Object::Destroy(hidden->gameObject());  // gone with its scene
    EXPECT_EQ(guide.GetGuideItem(1), nullptr);
    EXPECT_FALSE(guide.CheckAndShowGuide(guide.GetGuideItem(1), nullptr));
    EXPECT_EQ(CountLines(engine::LogType::Error, "item null"), 1);
    EXPECT_EQ(guide.GuideID().Value(), 1);

    // A newer marker of the same step replaces the old one; finished steps do not register.
    GuideUIItem* again = Marker(1);
    EXPECT_EQ(guide.GetGuideItem(1), again);
    guide.FinishNowGuide();
    guide.FinishNowGuide();
    Marker(2);
    EXPECT_EQ(guide.GetGuideItem(2), nullptr);

    // A dynamic marker goes on a target with its button, unless its step is finished.
    engine::GameObject* cell = engine::GameObject::Create("TalentCell");
    cell->AddComponent<engine::Button>();
    guide.RegisterDynamicGuideItem(GuideUIType::ClickBattlePanel, cell);
    GuideUIItem* dynamic = guide.GetGuideItem(3);
    ASSERT_NE(dynamic, nullptr);
    EXPECT_EQ(dynamic->gameObject(), cell);
    EXPECT_EQ(dynamic->btnGuide.get(), cell->GetComponent<engine::Button>());
    EXPECT_EQ(dynamic->rootObj.get(), cell);
    guide.RegisterDynamicGuideItem(GuideUIType::ClickStrengthenPanel, cell);  // step 1 is done
    EXPECT_EQ(guide.GetGuideItem(1), again);
}

TEST_F(GuideState, AChainInterruptedByQuittingResumesAtTheNextCheck) {
    std::vector<std::string> trace;
    for (int step = 1; step <= 4; ++step) Marker(step);
    bool finished = false;
    EXPECT_TRUE(Guide().RunGuideChain(FirstChain(&trace), [&](bool done) { finished = done; }));
    Tap();  // step 1 tapped: step 2 shows
    EXPECT_EQ(shown_, (std::vector<int>{1, 2}));
    EXPECT_EQ(trace, std::vector<std::string>{"lock scroll"});

    // Quit while step 2 is on screen.
    tap_ = nullptr;
    engine::SceneManager::UnloadAll();
    DisposeApp();
    EXPECT_EQ(StoredInt("GuideUISystem_GuideID"), 3);

    // The next start: a new home scene registers its markers, the check resumes.
    InstallOverlay();
    for (int step = 1; step <= 4; ++step) Marker(step);
    EXPECT_EQ(Guide().GetGuideItem(2), nullptr);  // done before the quit
    EXPECT_EQ(GuideUISystem::GetGuideChainEntry(Guide().GuideID().Value()), 1);
    EXPECT_TRUE(Guide().RunGuideChain(FirstChain(&trace), [&](bool done) { finished = done; }));
    EXPECT_EQ(shown_, (std::vector<int>{1, 2, 3}));
    Tap();
    EXPECT_EQ(shown_, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(finished);
    Tap();
    EXPECT_TRUE(finished);
    EXPECT_EQ(StoredInt("GuideUISystem_GuideID"), 5);
    // Outside the chain nothing runs.
    EXPECT_FALSE(Guide().RunGuideChain(FirstChain(&trace)));
}

TEST_F(GuideState, AChainStopsAtAHiddenTargetAndItsMarkerShowsItselfLater) {
    std::vector<std::string> trace;
    Marker(1);
    GuideUIItem* upgrade = Marker(2, false, true);
    int stops = 0;
    bool finished = true;
    Guide().RunGuideChain(FirstChain(&trace), [&](bool done) {
        ++stops;
        finished = done;
    });
    Tap();
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(finished);
    EXPECT_EQ(Guide().GuideID().Value(), 2);  // step 2 still to do
    // Opening its panel enables the marker, which shows its own step after its delay.
    upgrade->gameObject()->SetActive(true);
    Run(0.3);
    EXPECT_EQ(shown_, std::vector<int>{1});
    Run(0.3);
    EXPECT_EQ(shown_, (std::vector<int>{1, 2}));
    EXPECT_EQ(Guide().GuideID().Value(), 3);
    // GuideID 3 belongs to the first chain: the next check goes on from there.
    EXPECT_EQ(GuideUISystem::GetGuideChainEntry(3), 1);
    struct Case {
        int id, entry;
    };
    for (const Case& c : {Case{0, 0}, Case{4, 1}, Case{6, 5}, Case{8, 7}, Case{10, 9}, Case{14, 11}, Case{15, 0}})
        EXPECT_EQ(GuideUISystem::GetGuideChainEntry(c.id), c.entry) << c.id;
}

}  // namespace
