/*
 * Keeps log lines in a bounded list and shows, filters, exports and mails them. A line enters
 * through the control, which queues it when it comes from another thread, and ends in the model,
 * which maintains the full list and a copy of the current page. While drawing, the view hands
 * selection, filter and scroll to the control, and ApplyPointer copies them into the model on its
 * next run. Paging and clearing act on the model at once. The model has no lock of its own and
 * belongs to the main thread.
 */
#include "devtools/LogConsole.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>

#include "core/LDebug.h"
#include "devtools/LogMail.h"
#include "engine/device/Paths.h"
#include "engine/device/SecureStore.h"
#include "engine/formats/Crypto.h"
#include "engine/gui/Gui.h"
#include "engine/log/RichText.h"
#include "engine/runtime/MainThread.h"
#include "engine/ui/Input.h"

using engine::GuiKit;

namespace {

// tolower is undefined for negative values, hence the unsigned char parameter. It works byte by
// byte, so multi-byte UTF-8 letters are not case-folded.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The tolerance grows with the values but has a floor near zero. Around 1000 it is about 0.001, so
// 1000 and 1000.0005 count as equal.
bool FloatsDiffer(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8);
    return std::fabs(a - b) > tolerance;
}

}  // namespace

// ---- settings ----

std::filesystem::path LogSetting::FullExportFileSavePath() const {
    // Joined as strings because the path operator / would drop the data folder if the right side
    // were absolute.
    return std::filesystem::path(engine::Paths::DataDir().string() + "/" + ExportFileSavePath);
}

void LogSetting::HandleOnEnable() {
    MailLogFileName = "DefaultLogName.txt";
    if (PageLength < 1) {
        engine::Log::Error("LogSetting: PageLength " + std::to_string(PageLength) + " is below 1, using 100");
        PageLength = 100;
    }
    // Any ".." part is refused, even one that would end up inside the folder: "logs/../a.txt" also
    // falls back to log.txt.
    const std::filesystem::path exportPath(ExportFileSavePath);
    if (ExportFileSavePath.empty() || exportPath.is_absolute() ||
        std::any_of(exportPath.begin(), exportPath.end(), [](const auto& part) { return part == ".."; })) {
        engine::Log::Error("LogSetting: export path \"" + ExportFileSavePath +
                           "\" must stay inside the data folder, using log.txt");
        ExportFileSavePath = "log.txt";
    }
    // The secure store wins over the environment variable. With neither present the password keeps
    // the value it had.
    if (auto stored = engine::SecureStore::Get(kPasswordSecureKey)) {
        MailSenderPassword = *stored;
    } else if (const char* env = std::getenv(kPasswordEnvironment)) {
        MailSenderPassword = env;
    }
}

// ---- model ----

LogConsoleModel::LogConsoleModel(int pageLength, size_t capacity)
    : pageLength_(std::max(1, pageLength)), capacity_(std::max<size_t>(1, capacity)) {}

// ApplyPointer calls this every frame, so the early return matters: the event's handler goes back
// to page 0, and firing it without a change would make paging impossible. The new text is stored
// before the event because the handler rebuilds the page from it.
void LogConsoleModel::SetFilterString(const std::string& value) {
    if (value == filterString_) return;
    filterString_ = value;
    OnFilterStringChanged.Invoke(filterString_);
}

// Moves shorter than about 0.00001 are ignored; the limit is compared with the squared distance.
void LogConsoleModel::SetScroll(engine::GuiVec2 value) {
    const float dx = value.x - scroll_.x, dy = value.y - scroll_.y;
    if (dx * dx + dy * dy >= 1e-10f) scroll_ = value;
}

// True means the line passes and is shown, not that it is filtered out. The match is a
// case-insensitive substring search, so "err" finds "Error"; an empty filter passes everything.
bool LogConsoleModel::BeFiltered(const std::string& filterString, const std::string& content) {
    if (filterString.empty()) return true;
    return Lower(content).find(Lower(filterString)) != std::string::npos;
}

// With a filter set this scans the whole list on each call, and the page tests below rely on it.
int LogConsoleModel::PassingCount() const {
    if (filterString_.empty()) return static_cast<int>(LogInfoList.size());
    return static_cast<int>(std::count_if(LogInfoList.begin(), LogInfoList.end(),
                                          [this](const LogInfo& i) { return BeFiltered(filterString_, i.Content); }));
}

// Pages count only lines that pass the filter. With 100 lines a page, page 2 skips the first 200
// passing lines and copies the next 100.
void LogConsoleModel::RefreshDesplayList() {
    DisplayLogInfoList.clear();
    const long first = static_cast<long>(CurrentDisplayPageIndex) * pageLength_;
    long passing = 0;
    for (const LogInfo& info : LogInfoList) {
        if (!BeFiltered(filterString_, info.Content)) continue;
        if (passing++ < first) continue;
        DisplayLogInfoList.push_back(info);
        if (static_cast<int>(DisplayLogInfoList.size()) >= pageLength_) break;
    }
}

// Subtracting one keeps an exactly full page from producing an empty one after it: with 100 lines
// a page, 100 lines give index 0 and 101 give index 1.
int LogConsoleModel::GetLastPageIndex() const {
    const int n = PassingCount();
    return n == 0 ? 0 : (n - 1) / pageLength_;
}

// True when the page has room left or no passing line lies beyond it.
bool LogConsoleModel::IsDesplayLastPage() const {
    return static_cast<int>(DisplayLogInfoList.size()) < pageLength_ ||
           PassingCount() <= (CurrentDisplayPageIndex + 1) * pageLength_;
}

bool LogConsoleModel::IsLastPageDisplayFull() const {
    return static_cast<int>(DisplayLogInfoList.size()) == pageLength_ &&
           PassingCount() == (CurrentDisplayPageIndex + 1) * pageLength_;
}

void LogConsoleModel::AddLogInfo(LogInfo info) {
    if (BeFiltered(filterString_, info.Content)) {
        if (IsLastPageDisplayFull()) {
            ++CurrentDisplayPageIndex;
            DisplayLogInfoList.clear();
        }
        if (IsDesplayLastPage()) DisplayLogInfoList.push_back(info);
    }
    // The display took a copy above, so the original can be moved only now.
    LogInfoList.push_back(std::move(info));
    if (LogInfoList.size() > capacity_) {
        // The oldest line leaves the ring: every page moves up by one line.
        if (SelectedLogInfo == LogInfoList.front()) SelectedLogInfo = {};
        LogInfoList.pop_front();
        // Losing a line can remove the last page. With 5000 unfiltered lines and full page 49 on
        // screen, a new line first opens page 50; dropping the oldest brings the count back to
        // 5000, so the index returns to 49 and the page is rebuilt.
        CurrentDisplayPageIndex = std::min(CurrentDisplayPageIndex, GetLastPageIndex());
        RefreshDesplayList();
    }
    OnAddNewLog.Invoke();
}

// The filter and the scroll position survive a clear.
void LogConsoleModel::ClearAllLog() {
    LogInfoList.clear();
    DisplayLogInfoList.clear();
    CurrentDisplayPageIndex = 0;
    SelectedLogInfo = {};
}

// ---- control ----

void LogConsoleControl::InjectDependence(LogConsoleModel* model, LogConsole* console) {
    model_ = model;
    console_ = console;
}

void LogConsoleControl::LogMessageReceived(const std::string& condition, const std::string& stackTrace,
                                           engine::LogType type) {
    LogInfo info{engine::Crypto::NewUuid(), condition, stackTrace, type};
    if (engine::MainThread::IsMainThread() && model_) {
        // Queued lines go in first, so those logged earlier on other threads keep their place
        // ahead of this one.
        DrainPending();
        model_->AddLogInfo(std::move(info));
        return;
    }
    std::lock_guard lock(pendingMutex_);
    // The queue is bounded too: once it holds kDefaultCapacity lines, further ones are dropped
    // until it is drained.
    if (pending_.size() < LogConsoleModel::kDefaultCapacity) pending_.push_back(std::move(info));
}

// The queue is swapped out under the lock and added after its release. AddLogInfo raises an event,
// and a handler that logs would come back here and block on the mutex if it were still held.
void LogConsoleControl::DrainPending() {
    std::vector<LogInfo> lines;
    {
        std::lock_guard lock(pendingMutex_);
        lines.swap(pending_);
    }
    for (LogInfo& info : lines) model_->AddLogInfo(std::move(info));
}

void LogConsoleControl::ApplyUpdate() {
    ApplyPointer(engine::Input::GetMouseButtonDown(0), engine::Input::GetMouseButton(0),
                 engine::Input::mousePosition());
}

// What the view stored since the last run goes into the model first, then the drag is added on
// top. A changed filter moves the model to page 0 here.
void LogConsoleControl::ApplyPointer(bool downThisFrame, bool held, engine::Vector2 position) {
    if (!model_) return;
    DrainPending();
    model_->SelectedLogInfo = selected_;
    model_->SetFilterString(filter_);
    model_->SetScroll(scroll_);
    // On the press frame the start equals the current position, so the first step is zero and the
    // scroll does not jump.
    if (downThisFrame) pressPosition_ = position;
    if (held) {
        engine::GuiVec2 scroll = model_->Scroll();
        // With a speed of 5, a pointer going from y 300 to 310 adds 50 to the scroll.
        scroll.y -= (pressPosition_.y - position.y) * (console_ ? console_->ScrollSpeed : 5.0f);
        model_->SetScroll(scroll);
        // Read back, or the next run would overwrite the drag with the old scroll_. Moving
        // pressPosition_ along makes each step relative to the previous frame.
        scroll_ = model_->Scroll();
        pressPosition_ = position;
    }
}

// This opens the log window only. Whether the "Log" button is drawn at all depends on
// LogConsole::enabled, which OpenChanker switches.
void LogConsoleControl::SwitchConsole() {
    model_->IsOpenConsole = !model_->IsOpenConsole;
    if (model_->IsOpenConsole) SetToLastPage();
}

void LogConsoleControl::SetToLastPage() {
    model_->CurrentDisplayPageIndex = model_->GetLastPageIndex();
    model_->RefreshDesplayList();
}

void LogConsoleControl::NextPage() {
    if (model_->IsDesplayLastPage()) return;
    ++model_->CurrentDisplayPageIndex;
    model_->RefreshDesplayList();
}

void LogConsoleControl::PrePage() {
    if (model_->CurrentDisplayPageIndex == 0) return;
    --model_->CurrentDisplayPageIndex;
    model_->RefreshDesplayList();
}

// The argument is not needed: the model already holds the new filter when its event fires.
void LogConsoleControl::FilterLogWithString(const std::string&) {
    model_->CurrentDisplayPageIndex = 0;
    model_->RefreshDesplayList();
}

void LogConsoleControl::ClearAllLog() {
    model_->ClearAllLog();
    // The control's own copy must go too, since ApplyPointer writes it into the model again.
    selected_ = {};
}

// Writes the text of all kept lines whatever the filter, without stack traces, replacing the
// previous export. A failure to create the folder shows up as a failure to open the file.
std::filesystem::path LogConsoleControl::ExportLog() {
    const std::filesystem::path path = setting_.FullExportFileSavePath();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    LDebug::Log("export to :" + path.string());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        engine::Log::Error("Log console: cannot write the export " + path.string());
        return {};
    }
    // Markup is stripped before redaction, so the patterns see the plain text.
    for (const LogInfo& info : model_->LogInfoList) out << LogRedaction::Redact(engine::rich_text::Strip(info.Content)) << '\n';
    // Buffered output may fail only when flushed, so the stream is closed before its state is
    // tested.
    out.close();
    if (!out) {
        engine::Log::Error("Log console: the export " + path.string() + " was not written whole");
        return {};
    }
    return path;
}

// ---- view ----

LogConsoleView::LogConsoleView()
    : WIDTH(static_cast<float>(static_cast<int>(engine::Gui::DisplayWidth()) / 2)),
      HEIGHT(static_cast<float>(static_cast<int>(engine::Gui::DisplayHeight()) / 2)) {
    // Starts at 60 to leave room for the "Log" button, which takes the top 50.
    _windowRect = {0, 60, WIDTH, HEIGHT - 60};
    _titleRect = {0, 0, _windowRect.width, GuiKit::kDragStripHeight};
}

void LogConsoleView::InjectDependence(LogConsoleModel* model, LogConsoleControl* control) {
    model_ = model;
    control_ = control;
}

void LogConsoleView::DrawLogConsole() {
    const float ratio = GuiKit::ScaleRatio(WIDTH, HEIGHT);
    if (ratio != _ratio) _ratio = ratio;
    GuiKit::SetScale(_ratio);
    if (GuiKit::ButtonAt({150, 0, 100, 50}, "Log")) control_->SwitchConsole();
    // The returned rectangle is kept, so a window that was moved is drawn at its new place next
    // time.
    if (model_->IsOpenConsole)
        _windowRect = GuiKit::Window(12201, _windowRect, "Log Console", [this] { WindowFunction(0); });
}

void LogConsoleView::WindowFunction(int) {
    GuiKit::BeginHorizontal();
    if (GuiKit::Button("Clear", 100, 40)) control_->ClearAllLog();
    if (GuiKit::Button("Export", 100, 40)) control_->ExportLog();
    if (GuiKit::Button("Mail Export", 100, 40)) {
        // SendEmail attaches the file it finds at the export path, so the export has to be written
        // first.
        control_->ExportLog();
        LogEmailSender::SendEmail(control_->Setting());
    }
    if (GuiKit::Button("Cancel Mail", 100, 40)) LogEmailSender::CancelSend();
    // Loaded from the model on every draw; an edit goes to the control and reaches the model at
    // the next ApplyPointer.
    filterText_ = model_->FilterString();
    GuiKit::TextField("##log_filter", filterText_);
    control_->EnterFilterString(filterText_);
    GuiKit::EndHorizontal();
    GuiKit::Space(5);
    GuiKit::BeginHorizontal();
    DrawScrollViewContent();
    GuiKit::FlexibleSpace(50);
    GuiKit::BeginScrollArea("log_pages", scroll_, 50, 420);
    if (GuiKit::Button("\xE4\xB8\x84", 50, 200)) control_->PrePage();   // 丄
    if (GuiKit::Button("\xE4\xB8\x85", 50, 200)) control_->NextPage();  // 丅
    GuiKit::EndScrollArea();
    GuiKit::EndHorizontal();
    DrawStackTrace();
}

void LogConsoleView::DrawScrollViewContent() {
    engine::GuiVec2 scroll = model_->Scroll();
    const float before = scroll.y;
    GuiKit::BeginScrollArea("log_lines", scroll, _windowRect.width - 80, _windowRect.height * 0.6f);
    DrawLog();
    GuiKit::EndScrollArea();
    // Only a real change is passed on, so rounding in the scroll area does not replace the scroll
    // the control holds.
    if (FloatsDiffer(before, scroll.y)) control_->ConsoleScroll(scroll);
}

void LogConsoleView::DrawLog() {
    engine::GuiLabelStyle style;
    style.fontSize = static_cast<float>(control_->Setting().FrontSize);
    for (const LogInfo& info : model_->DisplayLogInfoList) {
        GuiKit::PushContentColor(GetColorByLogType(info.Type));
        const std::string shown = engine::rich_text::Strip(info.Content);
        std::string label = shown.substr(0, shown.find('\n'));
        // Lengths are in bytes: a 91-byte line becomes 87 bytes plus three dots, 90 in all.
        if (label.size() > 90) label = label.substr(0, 87) + "...";
        const bool selected = info == model_->SelectedLogInfo;
        // The Id suffix keeps labels distinct when two lines have the same text. Clicking the
        // selected line again stores an empty LogInfo, which clears the selection.
        if (GuiKit::Button((selected ? "> " : "") + label + "##" + info.Id, _windowRect.width - 110, 0))
            control_->SelectedOneLog(selected ? LogInfo{} : info);
        GuiKit::PopContentColor();
    }
}

void LogConsoleView::DrawStackTrace() {
    const LogInfo& selected = model_->SelectedLogInfo;
    if (selected.Empty()) return;
    engine::GuiLabelStyle style;
    style.wrap = true;
    style.hasColor = true;
    style.color = GetColorByLogType(selected.Type);
    style.fontSize = static_cast<float>(control_->Setting().FrontSize);
    GuiKit::Label(engine::rich_text::Strip(selected.Content), style);
    // The logger's own frames (the log call and its wrappers) come first.
    GuiKit::Label(FilterStackTraceLine(selected.StackTrace, 2), style);
}

// Drops the first lineCount lines: "a\nb\nc" with 2 gives "c". A trace with no more lines than
// that gives an empty string.
std::string LogConsoleView::FilterStackTraceLine(const std::string& content, int lineCount) {
    std::string rest = content;
    for (int i = 0; i < lineCount && !rest.empty(); ++i) {
        const size_t at = rest.find('\n');
        rest = at == std::string::npos ? std::string() : rest.substr(at + 1);
    }
    return rest;
}

engine::GuiColor LogConsoleView::GetColorByLogType(engine::LogType type) {
    switch (type) {
        case engine::LogType::Error:
        case engine::LogType::Exception: return {1, 0, 0, 1};
        case engine::LogType::Warning: return {1, 0.92156863f, 0.015686275f, 1};
        case engine::LogType::Assert:
        case engine::LogType::Log: break;
    }
    return {1, 1, 1, 1};
}

// ---- open gesture ----

OpenChanker::OpenChanker(LogConsole* console, const LogSetting& setting) : console_(console), setting_(setting) {
    // Writes through to the LogConsole holder, so the console starts hidden and the pointer must
    // not be null.
    SetIsOpen(false);
    pressCount_ = 0;
}

// With the defaults, five presses, each within 0.5 s of the previous press, and a hold of more
// than 3 s on the last toggle the console. The first call has no earlier time and counts as a step
// of 0.
void OpenChanker::Tick(double now, bool pointerDown, bool pointerHeld, bool leftAltHeld, bool downArrowDown) {
    realFrameTime_ = lastFrameTime_ < 0 ? 0 : static_cast<float>(now - lastFrameTime_);
    intervalTimer_ += realFrameTime_;
    // The pause is measured from press to press. It is ignored while the pointer is held,
    // otherwise the final 3 s hold would wipe the count it depends on.
    if (intervalTimer_ > setting_.ClickInterval && !pointerHeld) pressCount_ = 0;
    if (pointerDown) {
        intervalTimer_ = 0;
        ++pressCount_;
    }
    holdTimer_ = pointerHeld ? holdTimer_ + realFrameTime_ : 0;
    if (pressCount_ >= setting_.OpenEntryClickCount && holdTimer_ > setting_.OpenEntryHoldPointerTime) {
        SetIsOpen(!IsOpen());
        // Holding on does not toggle again, because the count has to be built up anew.
        pressCount_ = 0;
    }
    lastFrameTime_ = now;
    if (leftAltHeld && downArrowDown) SetIsOpen(!IsOpen());
}

void OpenChanker::Draw() {
    GuiKit::Label("hold " + std::to_string(holdTimer_));
    GuiKit::Label("presses " + std::to_string(pressCount_));
}
