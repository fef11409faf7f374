/*
 * Reads a story resource, groups its rows into chapters and fills the level list screen with one
 * entry per chapter. SelectLevelManager::Setup drives it all: it loads the story, opens the
 * screen, clears old entries and copies the item template for each chapter. Pressing an entry's
 * play button passes that chapter's levels to the host's action, while the screen itself handles
 * only closing.
 */
#include "shell/StoryLevels.h"

#include "engine/formats/Text.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "shell/AppManager.h"
#include "shell/AudioManager.h"
#include "shell/ScreenHelpers.h"

namespace Quillet {

std::optional<QuestStoryContainer> QuestStoryContainer::Load(const std::string& name) {
    const std::string path = "Quillet/" + name;
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error("[Quillet.SelectLevel] no story resource " + path);
        return std::nullopt;
    }
    // The resource is a bare array, but the record reader fills named fields, so the text is
    // wrapped first: [...] becomes {"questStoryDatas":[...]}.
    engine::Result<QuestStoryContainer> read =
        engine::RecordFromJson<QuestStoryContainer>("{\"questStoryDatas\":" + *text + "}");
    if (!read) {
        engine::Log::Error("[Quillet.SelectLevel] the story does not read: " + read.error());
        return std::nullopt;
    }
    return std::move(read).value();
}

std::vector<StoryChapter> GroupStoryChapters(const std::vector<QuestStoryData>& rows) {
    std::vector<StoryChapter> chapters;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Skips unnamed rows ahead of the first chapter, and also those the inner loop has already
        // added to one. Rows (A, 1), ("", 2), (B, 3) give A with 1 and 2, and B with 3.
        if (rows[i].name.empty()) continue;
        StoryChapter chapter{rows[i].name, {rows[i].level}};
        for (size_t j = i + 1; j < rows.size() && rows[j].name.empty(); ++j) chapter.Levels.push_back(rows[j].level);
        chapters.push_back(std::move(chapter));
    }
    return chapters;
}

// ---- screen ----

void SelectLevelUI::OnEnable() { wiring_.Add(_closeButton, this, &SelectLevelUI::Close); }
void SelectLevelUI::OnDisable() { wiring_.Clear(); }

std::vector<SelectLevelItem*> SelectLevelUI::Entries() const {
    std::vector<SelectLevelItem*> entries;
    if (const engine::RectTransform* content = Content.get())
        for (int i = 0; i < content->childCount(); ++i) {
            engine::GameObject* child = content->GetChild(i)->gameObject();
            // A destroyed entry can still be among the children, and callers must not get it. The
            // result holds plain pointers, so use it at once and do not store it.
            if (child->IsDestroyed()) continue;
            if (auto* item = child->GetComponent<SelectLevelItem>()) entries.push_back(item);
        }
    return entries;
}

void SelectLevelUI::Close() {
    AudioManager::TapButton();
    AppManager::CloseUI(this);
}

void SelectLevelUI::OnBack() {
    // Back takes the same path as the close button, but only while this screen is the one to take
    // the key.
    if (TakesBackKey(this)) Close();
}

// ---- manager ----

SelectLevelUI* SelectLevelManager::Setup(const std::string& nameTemplateUI, const std::string& storyData,
                                          PlayChapter action) {
    // Loading comes before opening, so a story that fails to load opens no screen and leaves
    // _storyLevelUI unchanged.
    std::optional<QuestStoryContainer> story = QuestStoryContainer::Load(storyData);
    if (!story) return nullptr;
    auto* screen = AppManager::ShowSafeTopUI<SelectLevelUI>(nameTemplateUI);
    _storyLevelUI = screen;
    engine::RectTransform* content = screen ? screen->Content.get() : nullptr;
    const engine::GameObject* itemTemplate = screen ? screen->ItemTemplate.get() : nullptr;
    // The result can thus be null, or a screen that was opened but not filled.
    if (!content || !itemTemplate) return screen;
    // A screen reused from the cache drops its earlier entries first.
    for (SelectLevelItem* old : screen->Entries()) engine::Object::Destroy(old->gameObject());
    for (const StoryChapter& chapter : GroupStoryChapters(story->questStoryDatas)) {
        engine::GameObject* entry = engine::Object::Instantiate(itemTemplate, content->gameObject());
        engine::Button* button = entry ? entry->GetComponent<engine::Button>() : nullptr;
        auto* item = button ? button->gameObject()->GetComponent<SelectLevelItem>() : nullptr;
        if (!item) continue;
        // The template is kept inactive, so its copy has to be switched on.
        entry->SetActive(true);
        if (engine::Text* name = item->TextName.get()) name->SetText(chapter.Name);
        if (engine::Button* play = item->ButtonPlay.get()) {
            // The listener outlives this loop and its chapter, so it needs its own copy of the
            // levels.
            const std::vector<int> levels = chapter.Levels;
            play->onClick.AddListener([action, levels] {
                AudioManager::TapButton();
                if (action) action(levels);
            });
        }
    }
    return screen;
}

// Unreadable text and "0" both give 0; a caller that must tell them apart cannot use this.
int SelectLevelManager::ParseInt(const std::string& text) { return engine::ParseInt32(text).value_or(0); }

std::string SelectLevelManager::ChangeStringNumber(const std::string& text, int number) {
    const std::optional<int32_t> value = engine::ParseInt32(text);
    // The sum is taken in 64 bits, so "2147483647" plus 1 gives "2147483648" instead of
    // overflowing. Text that is not a number comes back unchanged.
    return value ? std::to_string(static_cast<int64_t>(*value) + number) : text;
}

}  // namespace Quillet
