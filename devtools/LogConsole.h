#pragma once
// The log console: every engine log line kept in memory (a bounded ring), shown
// page by page in a draggable window with a text filter, exported to a text file
// in the data folder and mailed. Model, control and view around the LogConsole
// holder; OpenChanker shows or hides it with a pointer gesture or a key chord.
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ScriptableSingleton.h"
#include "engine/gui/GuiKit.h"
#include "engine/log/Log.h"
#include "engine/math/Vector.h"
#include "engine/scene/Event.h"

struct LogInfo {
    std::string Id;
    std::string Content;
    std::string StackTrace;
    engine::LogType Type = engine::LogType::Log;
    bool operator==(const LogInfo& other) const { return Id == other.Id; }
    bool Empty() const { return Id.empty(); }
};

// The console's settings ("LogSetting" asset). The SMTP password is never in the
// asset: it comes from the secure store or the developer's environment.
class LogSetting final : public ScriptableSingleton<LogSetting> {
public:
    static constexpr const char* kPasswordSecureKey = "LogSetting.MailSenderPassword";
    static constexpr const char* kPasswordEnvironment = "GEARFRONT_LOG_MAIL_PASSWORD";

    int PageLength = 100;
    float ClickInterval = 0.5f;
    int OpenEntryClickCount = 5;
    float OpenEntryHoldPointerTime = 3;
    std::string ExportFileSavePath = "log.txt";
    int FrontSize = 15;
    std::string MailSMTPClient;
    int MailSMTPPort = 465;
    std::string MailSenderAccount;
    std::string MailSenderPassword;  // filled at load, never read from the asset
    std::vector<std::string> MailToAccountList;
    std::string MailNote;
    std::vector<std::string> All;
    std::string MailLogFileName = "DefaultLogName.txt";

    std::filesystem::path FullExportFileSavePath() const;
    std::filesystem::path ExportFileSaveDirectory() const { return FullExportFileSavePath().parent_path(); }
    int MaxDisplayHeight() const { return FrontSize * PageLength - 350; }
    // Mends what the asset got wrong (logged) and reads the password.
    void HandleOnEnable() override;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LogSetting, PageLength, ClickInterval, OpenEntryClickCount,
                                                OpenEntryHoldPointerTime, ExportFileSavePath, FrontSize,
                                                MailSMTPClient, MailSMTPPort, MailSenderAccount,
                                                MailToAccountList, MailNote, All)
};

class LogConsoleModel {
public:
    // Lines kept; the oldest goes when a new one comes beyond it.
    static constexpr size_t kDefaultCapacity = 5000;

    explicit LogConsoleModel(int pageLength = 100, size_t capacity = kDefaultCapacity);

    std::deque<LogInfo> LogInfoList;
    std::vector<LogInfo> DisplayLogInfoList;
    int CurrentDisplayPageIndex = 0;
    bool IsOpenConsole = false;
    LogInfo SelectedLogInfo;

    const std::string& FilterString() const { return filterString_; }
    void SetFilterString(const std::string& value);
    engine::GuiVec2 Scroll() const { return scroll_; }
    void SetScroll(engine::GuiVec2 value);

    engine::Event<> OnAddNewLog;
    engine::Event<const std::string&> OnFilterStringChanged;

    void AddLogInfo(LogInfo info);
    void RefreshDesplayList();
    int GetLastPageIndex() const;
    bool IsDesplayLastPage() const;
    bool IsLastPageDisplayFull() const;
    static bool BeFiltered(const std::string& filterString, const std::string& content);
    void ClearAllLog();
    int PageLength() const { return pageLength_; }
    size_t Capacity() const { return capacity_; }

private:
    int PassingCount() const;

    int pageLength_;
    size_t capacity_;
    std::string filterString_;
    engine::GuiVec2 scroll_;
};

// The scene-side holder: the skin, the drag speed and whether it runs.
struct LogConsole {
    engine::GuiSkin Skin;
    float ScrollSpeed = 5;
    bool enabled = false;
};

class LogConsoleControl {
public:
    explicit LogConsoleControl(const LogSetting& setting) : setting_(setting) {}

    void InjectDependence(LogConsoleModel* model, LogConsole* console);
    // The engine log's listener: may be called from any thread; lines logged off
    // the main thread join the model at the next ApplyUpdate.
    void LogMessageReceived(const std::string& condition, const std::string& stackTrace, engine::LogType type);

    void SelectedOneLog(const LogInfo& info) { selected_ = info; }
    void EnterFilterString(const std::string& text) { filter_ = text; }
    void ConsoleScroll(engine::GuiVec2 position) { scroll_ = position; }
    // Once a frame: the frame's inputs into the model, then the drag scroll.
    void ApplyUpdate();
    // ApplyUpdate's pointer part, with the primary pointer given (screen pixels).
    void ApplyPointer(bool downThisFrame, bool held, engine::Vector2 position);

    void SwitchConsole();
    void SetToLastPage();
    void NextPage();
    void PrePage();
    void FilterLogWithString(const std::string& text);
    void ClearAllLog();
    // Writes every kept line (redacted) to the export file; its path, or empty
    // (logged) when it cannot be written.
    std::filesystem::path ExportLog();

    const LogSetting& Setting() const { return setting_; }

private:
    void DrainPending();

    const LogSetting& setting_;
    LogConsoleModel* model_ = nullptr;
    LogConsole* console_ = nullptr;
    LogInfo selected_;
    std::string filter_;
    engine::GuiVec2 scroll_;
    engine::Vector2 pressPosition_;
    std::mutex pendingMutex_;
    std::vector<LogInfo> pending_;
};

class LogConsoleView {
public:
    static constexpr int NEW_REF_MILLISECONDS = 5000;

    LogConsoleView();
    void InjectDependence(LogConsoleModel* model, LogConsoleControl* control);
    void DrawLogConsole();
    void WindowFunction(int id);
    void DrawScrollViewContent();
    void DrawLog();
    void DrawStackTrace();
    static std::string FilterStackTraceLine(const std::string& content, int lineCount);
    void MoveScrollToBottom() {}
    static engine::GuiColor GetColorByLogType(engine::LogType type);

    const float WIDTH;
    const float HEIGHT;

private:
    LogConsoleModel* model_ = nullptr;
    LogConsoleControl* control_ = nullptr;
    engine::GuiRect _windowRect;
    engine::GuiRect _titleRect;
    float _ratio = 0;
    engine::GuiVec2 scroll_;
    std::string filterText_;
};

// Shows or hides the console: OpenEntryClickCount presses, each within
// ClickInterval of the last, the last held past OpenEntryHoldPointerTime; or
// left Alt + Down Arrow.
class OpenChanker {
public:
    OpenChanker(LogConsole* console, const LogSetting& setting);
    bool IsOpen() const { return console_->enabled; }
    void SetIsOpen(bool open) { console_->enabled = open; }
    // Each frame with real time and the primary pointer's state.
    void Tick(double now, bool pointerDown, bool pointerHeld, bool leftAltHeld, bool downArrowDown);
    int PressCount() const { return pressCount_; }
    float HoldTimer() const { return holdTimer_; }
    void Draw();

private:
    LogConsole* console_;
    const LogSetting& setting_;
    float holdTimer_ = 0;
    double lastFrameTime_ = -1;
    float realFrameTime_ = 0;
    float intervalTimer_ = 0;
    int pressCount_ = 0;
};
