/*
 * Gives the home tests a shared fixture with private tables and short readers for the log and the
 * preference store. Set-up switches to private resources, empties the table caches and writes a
 * small goods table; a test then adds its own tables before it fetches a system. Reports can be
 * counted only after StartTracking, as they are read from the log lines it causes.
 */
#pragma once
// The home systems' tests: private tables, a tracking façade whose reports are read
// back from the log, and the stored keys as the preference store holds them.
#include <string>

#include "battle/LevelConfig.h"
#include "battle/SoliderConfig.h"
#include "core/App.h"
#include "core/GameTestSupport.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "home/GoodsConfig.h"
#include "home/MissionConfig.h"
#include "home/ShopSystem.h"
#include "home/TalentConfig.h"
#include "home/WeaponUnlockSystem.h"
#include "services/TrackingManager.h"

namespace home_test {

class HomeTest : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        UsePrivateResources();
        ClearHomeTables();
        WriteTable("GoodsConfig", R"([{"intID":1},{"intID":2},{"intID":3},{"intID":4}])");
    }
    void TearDown() override {
        GameTest::TearDown();
        ClearHomeTables();
    }
    // A table that a home test writes must be listed here, or its cached rows carry over into the
    // next test.
    static void ClearHomeTables() {
        MissionConfig::ClearCache();
        WeaponConfig::ClearCache();
        ShopDataConfig::ClearCache();
        TalentConfig::ClearCache();
        SoliderConfig::ClearCache();
        GoodsConfig::ClearCache();
        LevelConfig::ClearCache();
    }
    // The façade the sink and source reports go through (it logs each one).
    static void StartTracking() { engine::GameObject::Create("_tracking")->AddComponent<TrackingManager>(); }
    // The whole text must match, the empty levelID included, so a report that names a level is not
    // counted.
    int SinkReports(const std::string& to, const std::string& currency, int value, int balance) const {
        return CountContaining("TrackSinkResourceEvent :  to : " + to + " - currency : " + currency +
                               " - value : " + std::to_string(value) + " - levelID :  - balance : " +
                               std::to_string(balance));
    }
    int SourceReports(const std::string& from) const {
        // The closing space ends the name: "Shop" does not also count a source whose name merely
        // starts with it.
        return CountContaining("TrackSourceResourceEvent :  from : " + from + " ");
    }

    static AppCurrencyModel& Money() { return App::Instance().CurrencyModel(); }
    // The fallback of -1 tells a missing key from a stored 0.
    static int StoredInt(const std::string& key, int fallback = -1) {
        return engine::Prefs::GetInt("PersistenceData_System.Int32_" + key, fallback);
    }
    // A missing key also reads as false; HasBool tells the two apart.
    static bool StoredBool(const std::string& key) {
        return engine::Prefs::GetInt("PersistenceData_System.Boolean_" + key, 0) != 0;
    }
    static bool HasBool(const std::string& key) {
        return engine::Prefs::HasKey("PersistenceData_System.Boolean_" + key);
    }
};

}  // namespace home_test
