/*
 * Finds UI elements by shown text or by object name and reports where they are, in reference
 * coordinates with y running down from the top. Lookups that need positions first call
 * UiSystem::Refresh, then walk the active objects of the active and the kept scene, take a screen
 * rect and convert it. IsTextVisible goes through the list of live texts instead, with the same
 * filter on activity and scene. Describe turns one object into a record, VisibleTree collects
 * these and DumpTree writes them as JSON.
 */
#include "engine/ui/UiQuery.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Returns a view into the caller's characters, so it must not outlive them; a string of only
// whitespace gives an empty view.
std::string_view TrimView(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

// Roots of the active scene come before the kept ones. FindObject takes the first match and so
// prefers the active scene, while FindText breaks ties in favour of the later one.
std::vector<GameObject*> Roots() {
    std::vector<GameObject*> out;
    if (Scene* s = SceneManager::ActiveScene())
        for (GameObject* r : s->GetRootGameObjects()) out.push_back(r);
    if (Scene* k = SceneManager::DontDestroyOnLoadScene())
        for (GameObject* r : k->GetRootGameObjects()) out.push_back(r);
    return out;
}

// What a walk from the roots of the active and the kept scene reaches: the
// object and every parent live and active.
bool InLoadedTree(const GameObject* o, const Scene* active, const Scene* kept) {
    // Matches what Visit reaches, but climbs from the object instead of descending. The loop stops
    // with o at the root, whose scene is the one compared.
    if (!o) return false;
    for (;; o = o->parent()) {
        if (o->IsDestroyed() || !o->activeInHierarchy()) return false;
        if (!o->parent()) break;
    }
    const Scene* s = o->scene();
    return s && (s == active || s == kept);
}

// Parents are visited before their children, and an inactive or destroyed object hides its whole
// subtree. The visitor is passed by reference, so what it gathers lasts through the recursion.
template <class F>
void Visit(GameObject* o, F& f) {
    if (!o || o->IsDestroyed() || !o->activeInHierarchy()) return;
    f(o);
    for (const auto& c : o->children()) Visit(c.get(), f);
}

// Any overlap counts, but touching an edge does not: x -50 with width 50 ends at 0 and is off
// screen. Empty rects are off screen too.
bool OnScreen(const Rect& screen) {
    return screen.width > 0 && screen.height > 0 && screen.xMax() > 0 && screen.yMax() > 0 && screen.x < Screen::width() &&
           screen.y < Screen::height();
}

// Visible: on screen, not faded out, not clipped away by a mask above.
bool TextVisible(const Text* t) {
    if (!t->enabled() || t->displayedText().empty()) return false;
    if (t->color().a <= 0.01f || CanvasGroup::AlphaAt(t->gameObject()) <= 0.01f) return false;
    if (!t->canvas()) return false;
    const auto r = UiQuery::ScreenRectOf(t->gameObject());
    return r && OnScreen(*r);
}

// Nearest enabled Selectable on the object or above it, so a label leads to its button. A disabled
// one is passed over and the search goes on upward.
Selectable* SelectableFor(const GameObject* o) {
    for (; o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->enabled() && !s->IsDestroyed()) return s;
    return nullptr;
}

}  // namespace

// Screen y runs up and reference y runs down, hence the flip. At scale 0.5 and screen height 960,
// (100, 200) becomes (50, 860), and ScreenToReference takes it back.
Vector2 UiQuery::ReferenceToScreen(Vector2 p) {
    const float s = Pointers::ReferenceScale();
    return {p.x * s, Screen::height() - p.y * s};
}

Vector2 UiQuery::ScreenToReference(Vector2 p) {
    const float s = Pointers::ReferenceScale();
    return {p.x / s, (Screen::height() - p.y) / s};
}

// The upper edge on screen becomes the rect's y, so yMax is flipped and not y. At scale 0.5 and
// height 960, a rect at y 860 with height 40 gets y 120 and height 80.
Rect UiQuery::ScreenRectToReference(const Rect& r) {
    const float s = Pointers::ReferenceScale();
    return {r.x / s, (Screen::height() - r.yMax()) / s, r.width / s, r.height / s};
}

std::optional<Rect> UiQuery::ScreenRectOf(const GameObject* o) {
    if (!o) return std::nullopt;
    if (auto* rt = dynamic_cast<RectTransform*>(o->transform())) return RectTransformUtility::ScreenRect(rt);
    if (SpriteRenderer* sr = o->GetComponent<SpriteRenderer>()) {
        const Rect b = sr->bounds();
        const Camera* cam = Camera::main();
        if (!cam) cam = &Camera::Fallback();
        // Two opposite corners are projected, then ordered by min and max, because the camera may
        // swap which of them is left or lower.
        const Vector3 a = cam->WorldToScreenPoint({b.xMin(), b.yMin(), 0}), c = cam->WorldToScreenPoint({b.xMax(), b.yMax(), 0});
        return Rect::MinMax(std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y));
    }
    return std::nullopt;
}

// Returns the point to press for a text, or nullopt if none is visible. An empty target is
// contained in every string and so matches each visible text.
std::optional<Vector2> UiQuery::FindText(std::string_view wanted) {
    UiSystem::Refresh();
    const std::string target = Trim(wanted);
    struct Candidate {
        int rank;   // 3 interactable and on top, 2 on top, 1 visible
        int exact;
        int order;
        Vector2 centre;
    };
    std::vector<Candidate> found;
    int order = 0;
    auto visit = [&](GameObject* o) {
        for (Text* t : o->GetComponents<Text>()) {
            if (!TextVisible(t)) continue;
            const std::string shown = Trim(t->displayedText());
            const bool exact = shown == target;
            if (!exact && shown.find(target) == std::string::npos) continue;
            Selectable* sel = SelectableFor(o);
            // Position and raycast use the enclosing widget if there is one, so a match on a
            // button's label yields the button's centre.
            const GameObject* element = sel ? sel->gameObject() : o;
            const auto rect = ScreenRectOf(element);
            if (!rect || !OnScreen(*rect)) continue;
            const Vector2 centre = rect->center();
            GameObject* hit = Pointers::RaycastUI(centre);
            // The hit may be a part of the element or one of its parents; anything else at that
            // point means it is covered.
            const bool onTop = hit && (hit->IsChildOf(element) || element->IsChildOf(hit));
            const bool interactable = sel && sel->IsInteractable();
            found.push_back({onTop ? (interactable ? 3 : 2) : 1, exact ? 1 : 0, order++, ScreenToReference(centre)});
        }
    };
    for (GameObject* r : Roots()) Visit(r, visit);
    if (found.empty()) return std::nullopt;
    // Best rank, then exact matches, then the last drawn (topmost in hierarchy order).
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        if (a.rank != b.rank) return a.rank > b.rank;
        if (a.exact != b.exact) return a.exact > b.exact;
        return a.order > b.order;
    });
    return found.front().centre;
}

// Unlike FindText, this does not ask whether something else covers the text.
bool UiQuery::IsTextVisible(std::string_view wanted) {
    UiSystem::Refresh();
    const std::string target = Trim(wanted);
    // Asked every frame while a script waits: the live texts are checked
    // directly, the cheap tests first, instead of walking every object.
    const Scene* active = SceneManager::ActiveScene();
    const Scene* kept = SceneManager::DontDestroyOnLoadScene();
    const std::vector<Text*>& texts = Text::All();
    for (size_t i = 0; i < texts.size(); ++i) {
        const Text* t = texts[i];
        if (t->IsDestroyed() || !t->enabled() || !InLoadedTree(t->gameObject(), active, kept)) continue;
        // Only rich text needs a stripped copy; plain text is searched in place. The copy has a
        // name because the view below points into it.
        const std::string shown = t->supportRichText() ? t->displayedText() : std::string();
        if (TrimView(t->supportRichText() ? std::string_view(shown) : std::string_view(t->text())).find(target) ==
            std::string_view::npos)
            continue;
        // The rect and alpha checks cost more, so they run only for texts that already match.
        if (TextVisible(t)) return true;
    }
    return false;
}

GameObject* UiQuery::FindObject(std::string_view name) {
    GameObject* best = nullptr;
    // The leading slash makes a partial path match whole names only: "Panel/OK" finds
    // "Root/Panel/OK" but not "Root/SidePanel/OK".
    const std::string suffix = "/" + std::string(name);
    auto visit = [&](GameObject* o) {
        // The walk cannot be stopped, so later visits return at once. The first object that
        // matches in any of the three ways wins, even if a later one has the exact name.
        if (best) return;
        if (o->name() == name) { best = o; return; }
        const std::string p = o->path();
        if (p == name) { best = o; return; }
        if (p.size() >= suffix.size() && p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0) best = o;
    };
    for (GameObject* r : Roots()) Visit(r, visit);
    return best;
}

std::optional<Rect> UiQuery::FindNameRect(std::string_view name) {
    UiSystem::Refresh();
    GameObject* o = FindObject(name);
    if (!o) return std::nullopt;
    auto r = ScreenRectOf(o);
    if (!r) {
        // An object without a rect: the world position through the main camera.
        const Camera* cam = Camera::main();
        if (!cam) cam = &Camera::Fallback();
        const Vector3 s = cam->WorldToScreenPoint(o->transform()->position());
        // A rect of zero size, so its centre, which FindName returns, is the projected point
        // itself.
        r = Rect{s.x, s.y, 0, 0};
    }
    return ScreenRectToReference(*r);
}

std::optional<Vector2> UiQuery::FindName(std::string_view name) {
    auto r = FindNameRect(name);
    if (!r) return std::nullopt;
    return r->center();
}

UiElementInfo UiQuery::Describe(const GameObject* o) {
    UiElementInfo info;
    if (!o) return info;
    info.path = o->path();
    info.active = o->activeInHierarchy();
    // An input field reports its own content and takes precedence over a Text on the same object.
    if (InputField* f = o->GetComponent<InputField>()) info.text = f->text();
    else if (Text* t = o->GetComponent<Text>()) info.text = t->displayedText();
    if (auto r = ScreenRectOf(o)) {
        info.rect = ScreenRectToReference(*r);
        info.hasRect = true;
    }
    // Looks at this object alone, not its parents, and the first live Selectable decides, enabled
    // or not.
    for (const auto& c : o->components())
        if (auto* s = dynamic_cast<Selectable*>(c.get()); s && !s->IsDestroyed()) {
            info.hasSelectable = true;
            info.interactable = s->IsInteractable();
            break;
        }
    return info;
}

// Lists each active object reached from the roots, whether or not it is on screen.
std::vector<UiElementInfo> UiQuery::VisibleTree() {
    UiSystem::Refresh();
    std::vector<UiElementInfo> out;
    auto visit = [&](GameObject* o) { out.push_back(Describe(o)); };
    for (GameObject* r : Roots()) Visit(r, visit);
    return out;
}

// One entry per object in walk order; ordered_json keeps the keys in the order they are set here.
nlohmann::ordered_json UiQuery::DumpTree() {
    nlohmann::ordered_json arr = nlohmann::ordered_json::array();
    for (const UiElementInfo& e : VisibleTree()) {
        nlohmann::ordered_json j;
        j["path"] = e.path;
        j["active"] = e.active;
        j["text"] = e.text;
        if (e.hasRect) {
            // Keeps one decimal: 12.34 becomes 123.4, rounds to 123 and is written as 12.3.
            auto round1 = [](float v) { return std::round(v * 10.0f) / 10.0f; };
            j["rect"] = {round1(e.rect.x), round1(e.rect.y), round1(e.rect.width), round1(e.rect.height)};
        } else {
            // An explicit null keeps the key present, so an object without a rect differs from one
            // with an empty rect.
            j["rect"] = nullptr;
        }
        j["interactable"] = e.interactable;
        arr.push_back(std::move(j));
    }
    return arr;
}

}  // namespace engine
