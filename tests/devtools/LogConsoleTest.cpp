// The log console: pages and their following of new lines, the filter, the
// ring's bound, the stack trace from the engine log, the open gesture, the
// export with its redaction, and the mail landing in the outbox.
#include <fstream>
#include <sstream>
#include <thread>

#include "core/GameTestSupport.h"
#include "devtools/LogConsole.h"
#include "devtools/LogMail.h"
#include "engine/device/SecureStore.h"
#include "engine/runtime/MainThread.h"

namespace {

class LogConsoleTest : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        setting_.PageLength = 100;
        model_ = std::make_unique<LogConsoleModel>(setting_.PageLength);
        control_ = std::make_unique<LogConsoleControl>(setting_);
        control_->InjectDependence(model_.get(), &console_);
        filter_ = model_->OnFilterStringChanged.Add([this](const std::string& t) { control_->FilterLogWithString(t); });
    }
    void TearDown() override {
        LogEmailSender::Reset();
        GameTest::TearDown();
    }
    void Add(int count, const std::string& prefix = "line ") {
        for (int i = 0; i < count; ++i)
            control_->LogMessageReceived(prefix + std::to_string(next_++), "", engine::LogType::Log);
    }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    LogSetting setting_;
    LogConsole console_;
    std::unique_ptr<LogConsoleModel> model_;
    std::unique_ptr<LogConsoleControl> control_;
    engine::Subscription filter_;
    int next_ = 0;
};

TEST_F(LogConsoleTest, OpeningShowsTheLastPageAndPagingReachesEveryPage) {
    Add(201);
    control_->SwitchConsole();
    EXPECT_TRUE(model_->IsOpenConsole);
    EXPECT_EQ(model_->CurrentDisplayPageIndex, 2);
    ASSERT_EQ(model_->DisplayLogInfoList.size(), 1u);
    EXPECT_EQ(model_->DisplayLogInfoList[0].Content, "line 200");
    control_->PrePage();
    control_->PrePage();
    control_->PrePage();  // stays on page 0
    EXPECT_EQ(model_->CurrentDisplayPageIndex, 0);
    EXPECT_EQ(model_->DisplayLogInfoList.front().Content, "line 0");
    control_->NextPage();
    control_->NextPage();
    control_->NextPage();  // stays on the last page
    EXPECT_EQ(model_->CurrentDisplayPageIndex, 2);
}

TEST_F(LogConsoleTest, TheLastPageFollowsNewLinesAndAnEarlierPageStaysPut) {
    Add(100);
    control_->SetToLastPage();
    ASSERT_EQ(model_->DisplayLogInfoList.size(), 100u);
    Add(1);
    EXPECT_EQ(model_->CurrentDisplayPageIndex, 1);
    ASSERT_EQ(model_->DisplayLogInfoList.size(), 1u);
    EXPECT_EQ(model_->DisplayLogInfoList[0].Content, "line 100");
    control_->PrePage();
    Add(5);
    EXPECT_EQ(model_->CurrentDisplayPageIndex, 0);
    EXPECT_EQ(model_->DisplayLogInfoList.back().Content, "line 99");
}

TEST_F(LogConsoleTest, TheFilterIgnoresCaseAndRebuildsFromPageZero) {
    Add(150, "tick ");
    control_->LogMessageReceived("Gear MERGED", "", engine::LogType::Warning);
    control_->LogMessageReceived("gear sold", "", engine::LogType::Log);
    control_->SetToLastPage();
    control_->EnterFilterString("gEaR");
    control_->ApplyPointer(false, false, {});
    EXPECT_EQ(model_->FilterString(), "gEaR");
    EXPECT_EQ(model_->CurrentDisplayPageIndex, 0);
    ASSERT_EQ(model_->DisplayLogInfoList.size(), 2u);
    EXPECT_EQ(model_->DisplayLogInfoList[0].Type, engine::LogType::Warning);
    control_->LogMessageReceived("a GEAR bought", "", engine::LogType::Log);  // passes: joins the page
    control_->LogMessageReceived("tick again", "", engine::LogType::Log);     // filtered out
    EXPECT_EQ(model_->DisplayLogInfoList.size(), 3u);
    EXPECT_EQ(model_->LogInfoList.size(), 154u);
    EXPECT_TRUE(LogConsoleModel::BeFiltered("", "anything"));
}

TEST_F(LogConsoleTest, SelectingTheSelectedLineAgainClearsTheSelection) {
    Add(3);
    const LogInfo second = model_->LogInfoList[1];
    control_->SelectedOneLog(second);
    control_->ApplyPointer(false, false, {});
    EXPECT_EQ(model_->SelectedLogInfo, second);
    control_->SelectedOneLog({});
    control_->ApplyPointer(false, false, {});
    EXPECT_TRUE(model_->SelectedLogInfo.Empty());
}

TEST_F(LogConsoleTest, TheRingKeepsItsBoundAndTheNewestLines) {
    LogConsoleModel model(10, 25);
    LogConsoleControl control(setting_);
    control.InjectDependence(&model, &console_);
    control.SetToLastPage();
    for (int i = 0; i < 60; ++i) control.LogMessageReceived("m" + std::to_string(i), "", engine::LogType::Log);
    EXPECT_EQ(model.LogInfoList.size(), 25u);
    EXPECT_EQ(model.LogInfoList.front().Content, "m35");
    EXPECT_EQ(model.DisplayLogInfoList.back().Content, "m59");
    EXPECT_LE(model.CurrentDisplayPageIndex, model.GetLastPageIndex());
    EXPECT_EQ(LogConsoleModel(100).Capacity(), LogConsoleModel::kDefaultCapacity);
}

TEST_F(LogConsoleTest, EngineLinesArriveWithTheirTypeAndStackTrace) {
    const int id = engine::Log::AddListener([this](const std::string& m, const std::string& t, engine::LogType ty) {
        control_->LogMessageReceived(m, t, ty);
    });
    engine::Log::Error("a broken table");
    engine::Log::RemoveListener(id);
    ASSERT_EQ(model_->LogInfoList.size(), 1u);
    const LogInfo& info = model_->LogInfoList[0];
    EXPECT_EQ(info.Content, "a broken table");
    EXPECT_EQ(info.Type, engine::LogType::Error);
    EXPECT_FALSE(info.StackTrace.empty());
    EXPECT_FALSE(info.Id.empty());
    EXPECT_EQ(LogConsoleView::FilterStackTraceLine("a\nb\nc", 2), "c");
    EXPECT_EQ(LogConsoleView::FilterStackTraceLine("", 6), "");
}

TEST_F(LogConsoleTest, LinesLoggedOffTheMainThreadJoinAtTheNextUpdate) {
    std::thread worker([this] { control_->LogMessageReceived("from a worker", "", engine::LogType::Log); });
    worker.join();
    EXPECT_TRUE(model_->LogInfoList.empty());
    control_->ApplyPointer(false, false, {});
    ASSERT_EQ(model_->LogInfoList.size(), 1u);
    EXPECT_EQ(model_->LogInfoList[0].Content, "from a worker");
}

TEST_F(LogConsoleTest, DraggingScrollsFiveUnitsPerPixel) {
    control_->ApplyPointer(true, true, {10, 100});
    control_->ApplyPointer(false, true, {10, 120});
    EXPECT_FLOAT_EQ(model_->Scroll().y, 100);
}

TEST_F(LogConsoleTest, FivePressesWithTheLastHeldFlipTheConsole) {
    OpenChanker opener(&console_, setting_);
    EXPECT_FALSE(opener.IsOpen());
    double t = 0;
    auto frame = [&](double dt, bool down, bool held) {
        t += dt;
        opener.Tick(t, down, held, false, false);
    };
    frame(0, false, false);
    for (int i = 0; i < 5; ++i) {
        frame(0.2, true, true);
        if (i < 4) frame(0.1, false, false);
    }
    for (int i = 0; i < 31; ++i) frame(0.1, false, true);  // 3.1 s held
    EXPECT_TRUE(opener.IsOpen());
    EXPECT_EQ(opener.PressCount(), 0);

    frame(0.1, false, false);
    for (int i = 0; i < 4; ++i) {
        frame(0.2, true, true);
        frame(0.1, false, false);
    }
    frame(0.6, false, false);  // a pause: the count starts again
    EXPECT_EQ(opener.PressCount(), 0);
    opener.Tick(t + 0.1, false, false, true, true);  // left Alt + Down Arrow
    EXPECT_FALSE(opener.IsOpen());
}

TEST_F(LogConsoleTest, ExportWritesEveryLineRedactedAndAnEmptyFileWithoutLines) {
    std::filesystem::path path = control_->ExportLog();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path, setting_.FullExportFileSavePath());
    EXPECT_EQ(path.filename(), "log.txt");
    // The export's own "export to" line arrives before the file is written.
    model_->ClearAllLog();
    path = control_->ExportLog();
    EXPECT_EQ(ReadFile(path), "");

    control_->LogMessageReceived("signed in as player@example.com", "", engine::LogType::Log);
    control_->LogMessageReceived("token=abc.def-123 user_id: 77812", "", engine::LogType::Log);
    control_->LogMessageReceived("device 3f2504e0-4f89-11d3-9a0c-0305e82c3301 ready", "", engine::LogType::Log);
    control_->LogMessageReceived("Authorization: Bearer eyJhbGciOiJIUzI1NiJ9.e30.sig", "", engine::LogType::Log);
    control_->LogMessageReceived("round 3 won with 12 gears", "", engine::LogType::Log);
    EXPECT_EQ(ReadFile(control_->ExportLog()),
              "signed in as <email>\n"
              "token=<redacted> user_id: <redacted>\n"
              "device <id> ready\n"
              "Authorization: Bearer <token>\n"
              "round 3 won with 12 gears\n");
}

TEST_F(LogConsoleTest, AnExportPathOutsideTheDataFolderFallsBackToTheDefault) {
    for (const char* bad : {"../escape.txt", "/etc/log.txt", ""}) {
        LogSetting s;
        s.ExportFileSavePath = bad;
        s.PageLength = 0;
        s.HandleOnEnable();
        EXPECT_EQ(s.ExportFileSavePath, "log.txt") << bad;
        EXPECT_EQ(s.PageLength, 100);
    }
}

TEST_F(LogConsoleTest, TheMailLandsInTheOutboxWithTheRedactedExportAndTheStoredPassword) {
    ASSERT_TRUE(engine::SecureStore::Set(LogSetting::kPasswordSecureKey, "s3cret-pass"));
    setting_.MailSMTPClient = "file:";
    setting_.MailSenderAccount = "devlog@gearfront.test";
    setting_.MailToAccountList = {"team@gearfront.test", "qa@gearfront.test"};
    setting_.MailNote = "from the test";
    setting_.HandleOnEnable();
    EXPECT_EQ(setting_.MailSenderPassword, "s3cret-pass");

    control_->LogMessageReceived("mail me at someone@example.org", "", engine::LogType::Log);
    control_->ExportLog();
    LogEmailSender::SendEmail(setting_);
    EXPECT_FALSE(LogEmailSender::MailSent());
    for (int i = 0; i < 500 && !LogEmailSender::MailSent(); ++i) {
        engine::MainThread::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(LogEmailSender::MailSent());
    EXPECT_EQ(CountLines(engine::LogType::Log, "Log Send To devlog@gearfront.testteam@gearfront.test  compoleted userState:Log message"), 1);

    const auto outbox = engine::Paths::DataDir() / "outbox";
    ASSERT_TRUE(std::filesystem::is_directory(outbox));
    std::vector<std::filesystem::path> mails;
    for (const auto& e : std::filesystem::directory_iterator(outbox)) mails.push_back(e.path());
    ASSERT_EQ(mails.size(), 1u);
    const std::string eml = ReadFile(mails[0]);
    EXPECT_NE(eml.find("Subject: QTR Log Mail"), std::string::npos);
    EXPECT_NE(eml.find("team@gearfront.test"), std::string::npos);
    EXPECT_NE(eml.find("qa@gearfront.test"), std::string::npos);
    EXPECT_NE(eml.find("DefaultLogName.txt"), std::string::npos);
    EXPECT_EQ(eml.find("someone@example.org"), std::string::npos);
    EXPECT_EQ(eml.find("s3cret-pass"), std::string::npos);
}

TEST_F(LogConsoleTest, ABrokenMailAddressIsLoggedAsAnError) {
    setting_.MailSMTPClient = "file:";
    setting_.MailSenderAccount = "not an address";
    setting_.MailToAccountList = {"team@gearfront.test"};
    LogEmailSender::SendEmail(setting_);
    for (int i = 0; i < 500 && !LogEmailSender::MailSent(); ++i) {
        engine::MainThread::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(LogEmailSender::MailSent());
    EXPECT_GE(engine::Log::ErrorCount(), 1);
    EXPECT_EQ(CountContaining("[Log message] "), 1);
}

}  // namespace
