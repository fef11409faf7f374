#pragma once
// The story level list: one entry per chapter of the JSON resource
// "Quillet/" + name, each with the chapter's name and a play button that hands
// the chapter's level numbers to the host. A named row opens a chapter; the
// unnamed rows after it add their levels to it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/SingletonMono.h"
#include "engine/formats/JsonRecord.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/ButtonWiring.h"
#include "shell/UIController.h"

namespace Quillet {

struct QuestStoryData {
    int id = 0;  // not used
    std::string name;
    int level = 0;
    GF_JSON_FIELDS(id, name, level)
};

struct QuestStoryContainer {
    std::vector<QuestStoryData> questStoryDatas;
    GF_JSON_FIELDS(questStoryDatas)

    // The bare array of "Quillet/" + name read as {"questStoryDatas": [...]};
    // missing or malformed is logged and gives none.
    static std::optional<QuestStoryContainer> Load(const std::string& name);
};

struct StoryChapter {
    std::string Name;
    std::vector<int> Levels;
};

// Chapters from rows: a named row starts one, the unnamed rows after it join it,
// unnamed rows before the first named row belong to none.
std::vector<StoryChapter> GroupStoryChapters(const std::vector<QuestStoryData>& rows);

class SelectLevelItem : public engine::Component {
    GF_COMPONENT(SelectLevelItem, "Quillet.SelectLevelItem")
public:
    engine::Handle<engine::Image> Icon;  // nothing sets it
    engine::Handle<engine::Text> TextName;
    engine::Handle<engine::Button> ButtonPlay;
};

class SelectLevelUI : public UIController {
    GF_COMPONENT(SelectLevelUI, "Quillet.SelectLevelUI")
public:
    SelectLevelUI() = default;
    SelectLevelUI(const SelectLevelUI& o)
        : UIController(o), Content(o.Content), ItemTemplate(o.ItemTemplate), _closeButton(o._closeButton) {}

    engine::Handle<engine::RectTransform> Content;
    engine::Handle<engine::GameObject> ItemTemplate;  // inactive, outside Content
    engine::Handle<engine::Button> _closeButton;

    // The entries now under Content, in order.
    std::vector<SelectLevelItem*> Entries() const;
    void Close();
    void OnBack() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ButtonWiring wiring_;
};

class SelectLevelManager : public CustomUtils::SingletonMono<SelectLevelManager> {
    GF_COMPONENT(SelectLevelManager, "Quillet.SelectLevelManager")
public:
    SelectLevelManager() = default;
    SelectLevelManager(const SelectLevelManager& o) : CustomUtils::SingletonMono<SelectLevelManager>(o) {}

    using PlayChapter = std::function<void(const std::vector<int>& levels)>;

    std::vector<engine::Handle<engine::GameObject>> inventoryButtons, equipButtons;  // nothing uses them

    // Opens the list screen `nameTemplateUI` and fills it from the story resource
    // `storyData`, replacing the entries of an earlier fill.
    SelectLevelUI* Setup(const std::string& nameTemplateUI, const std::string& storyData, PlayChapter action);
    SelectLevelUI* StoryLevelUI() const { return _storyLevelUI.get(); }

    static int ParseInt(const std::string& text);
    static std::string ChangeStringNumber(const std::string& text, int number);

private:
    engine::Handle<SelectLevelUI> _storyLevelUI;
};

}  // namespace Quillet
