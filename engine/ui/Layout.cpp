/*
 * Lays out UI rects by rebuilding all registered groups and fitters in one pass. Components add
 * themselves to file-wide lists when enabled; RebuildAll merges those lists into one set of
 * objects, sorts it deepest first, and runs each object's fitter before its group. Fitters and
 * groups ask for preferred sizes, which can recurse down through nested groups, and write the
 * results into RectTransform. The order matters because a parent may read the rect that a child's
 * own fitter has just set.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <map>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// A function-local static is built on first use, so it exists however early a component registers.
// The pointers are not owned: OnDisable or the destructor must take an entry out before the
// component goes away.
std::vector<LayoutGroup*>& Groups() {
    static std::vector<LayoutGroup*> g;
    return g;
}
std::vector<ContentSizeFitter*>& Fitters() {
    static std::vector<ContentSizeFitter*> f;
    return f;
}
// Keeps the order of the remaining entries and does nothing when p is not in the list.
template <class T>
void Remove(std::vector<T*>& v, T* p) {
    v.erase(std::remove(v.begin(), v.end(), p), v.end());
}
// Counts the object itself, so a root has depth 1, its child 2, and null 0.
int Depth(const GameObject* o) {
    int d = 0;
    for (; o; o = o->parent()) ++d;
    return d;
}
}  // namespace

// Covers a group destroyed while still registered, which would otherwise leave a dangling pointer
// for the next rebuild.
LayoutGroup::~LayoutGroup() {
    if (registered_) Remove(Groups(), this);
}
void LayoutGroup::OnEnable() {
    // The flag keeps a second OnEnable from listing the group twice.
    if (!registered_) Groups().push_back(this);
    registered_ = true;
}
void LayoutGroup::OnDisable() {
    if (registered_) Remove(Groups(), this);
    registered_ = false;
}

ContentSizeFitter::~ContentSizeFitter() {
    if (registered_) Remove(Fitters(), this);
}
void ContentSizeFitter::OnEnable() {
    if (!registered_) Fitters().push_back(this);
    registered_ = true;
}
void ContentSizeFitter::OnDisable() {
    if (registered_) Remove(Fitters(), this);
    registered_ = false;
}

// PreferredSize and Arrange both take their children from here, so the measured set and the placed
// set follow the same filter. Without a game object the list is empty.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    if (!gameObject()) return out;
    for (const auto& c : gameObject()->children()) {
        if (!c->activeSelf() || c->IsDestroyed()) continue;
        auto* rt = dynamic_cast<RectTransform*>(c->transform());
        if (!rt) continue;
        // ignoreLayout counts only while its LayoutElement is enabled; disabling the element puts
        // the child back into the layout.
        if (LayoutElement* le = c->GetComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout) continue;
        out.push_back(rt);
    }
    if (reverseArrangement) std::reverse(out.begin(), out.end());
    return out;
}

// Picks a size in order of priority: an enabled group, else the first enabled graphic that reports
// one, else the current rect. A LayoutElement is then applied on top, axis by axis. A group that
// controls its children calls back into this method for each of them, so the measurement descends
// through nested groups.
Vector2 LayoutRebuilder::PreferredSizeOf(const RectTransform* rt) {
    if (!rt || !rt->gameObject()) return {};
    const GameObject* o = rt->gameObject();
    Vector2 size = rt->rect().size();
    bool fromContent = false;
    if (LayoutGroup* g = o->GetComponent<LayoutGroup>(); g && g->enabled()) {
        size = g->PreferredSize();
        fromContent = true;
    } else {
        for (Graphic* gr : o->GetComponents<Graphic>()) {
            if (!gr->enabled()) continue;
            const Vector2 p = gr->PreferredSize();
            // A negative value on either axis means this graphic has no preference, and the next
            // one is tried.
            if (p.x >= 0 && p.y >= 0) {
                size = p;
                fromContent = true;
                break;
            }
        }
    }
    (void)fromContent;
    // Negative fields are unset. The minimum comes after the preferred value and wins over it:
    // preferredWidth 80 with minWidth 120 gives 120.
    if (LayoutElement* le = o->GetComponent<LayoutElement>(); le && le->enabled()) {
        if (le->preferredWidth >= 0) size.x = le->preferredWidth;
        if (le->preferredHeight >= 0) size.y = le->preferredHeight;
        if (le->minWidth >= 0) size.x = std::max(size.x, le->minWidth);
        if (le->minHeight >= 0) size.y = std::max(size.y, le->minHeight);
    }
    return size;
}

namespace {
// Size a child takes along an axis inside a group.
float ChildSize(const RectTransform* rt, bool vertical, bool control) {
    // An axis the group does not control keeps the child's current rect size, including what the
    // child's own fitter gave it.
    if (!control) return vertical ? rt->rect().height : rt->rect().width;
    const Vector2 p = LayoutRebuilder::PreferredSizeOf(rt);
    return vertical ? p.y : p.x;
}
// The unset value of -1 is clamped to 0, so it cannot lower the sum of weights in Arrange.
float Flexible(const RectTransform* rt, bool vertical) {
    if (LayoutElement* le = rt->gameObject()->GetComponent<LayoutElement>(); le && le->enabled())
        return vertical ? std::max(0.0f, le->flexibleHeight) : std::max(0.0f, le->flexibleWidth);
    return 0;
}
}  // namespace

// Sizes add up along the group's direction, while across it the largest child counts. Heights 30
// and 50 with spacing 10 and vertical padding of 5 + 5 give a vertical group a height of 100.
Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const bool v = IsVertical();
    const auto children = LayoutChildren();
    float along = 0, across = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        along += ChildSize(children[i], v, v ? childControlHeight : childControlWidth);
        across = std::max(across, ChildSize(children[i], !v, v ? childControlWidth : childControlHeight));
    }
    // The test also keeps the unsigned size() - 1 from wrapping around for an empty group.
    if (children.size() > 1) along += spacing * (children.size() - 1);
    const float padAlong = v ? padding.top + padding.bottom : padding.left + padding.right;
    const float padAcross = v ? padding.left + padding.right : padding.top + padding.bottom;
    return v ? Vector2{across + padAcross, along + padAlong} : Vector2{along + padAlong, across + padAcross};
}

// Works in "along" and "across" terms so that one routine serves both directions; v chooses which
// padding, flags and edges these stand for. Sizes along the group are settled for all children
// first, since sharing the spare room needs the total.
void HorizontalOrVerticalLayoutGroup::Arrange() {
    auto* self = dynamic_cast<RectTransform*>(transform());
    if (!self) return;
    const bool v = IsVertical();
    const auto children = LayoutChildren();
    const Rect r = self->rect();
    const float innerAlong = (v ? r.height - padding.top - padding.bottom : r.width - padding.left - padding.right);
    const float innerAcross = (v ? r.width - padding.left - padding.right : r.height - padding.top - padding.bottom);
    const bool controlAlong = v ? childControlHeight : childControlWidth;
    const bool controlAcross = v ? childControlWidth : childControlHeight;
    const bool expandAlong = v ? childForceExpandHeight : childForceExpandWidth;
    const bool expandAcross = v ? childForceExpandWidth : childForceExpandHeight;

    std::vector<float> sizes;
    float total = 0, flexTotal = 0;
    for (auto* c : children) {
        sizes.push_back(ChildSize(c, v, controlAlong));
        total += sizes.back();
        flexTotal += Flexible(c, v) + (expandAlong ? 1.0f : 0.0f);
    }
    if (children.size() > 1) total += spacing * (children.size() - 1);
    // Spare room goes to flexible (or force-expanded) children when sizes are controlled.
    float spare = innerAlong - total;
    // Room is shared by weight, and force-expand adds 1 to each weight. With 300 inside, children
    // of 50 and 100, spacing 10 and weights 1 and 3, the spare 140 splits into 35 and 105, giving
    // 85 and 205. Nothing is left for alignment afterwards.
    if (controlAlong && spare > 0 && flexTotal > 0) {
        for (size_t i = 0; i < children.size(); ++i)
            sizes[i] += spare * (Flexible(children[i], v) + (expandAlong ? 1.0f : 0.0f)) / flexTotal;
        spare = 0;
    }
    // The alignment value is read as a 3 by 3 grid, row by row: value 5 is column 2, row 1, so the
    // factors are 1 across the width and 0.5 down the height.
    const int col = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    const float alignAlong = v ? row * 0.5f : col * 0.5f;
    const float alignAcross = v ? col * 0.5f : row * 0.5f;
    // Negative spare room counts as zero, so children that do not fit start at the padding and run
    // past the far end.
    float pos = (v ? padding.top : padding.left) + std::max(0.0f, spare) * alignAlong;
    if (!expandAlong || !controlAlong) {
        // Not expanded: the free space distributes by alignment (done above).
    }
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* c = children[i];
        float acrossSize = ChildSize(c, !v, controlAcross);
        if (controlAcross && expandAcross) acrossSize = innerAcross;
        else if (controlAcross) acrossSize = std::min(acrossSize, innerAcross);
        // Unlike the start position, this may be negative: an uncontrolled child of 140 centred in
        // 100 begins 20 before the padding edge.
        const float acrossPos = (v ? padding.left : padding.top) + (innerAcross - acrossSize) * alignAcross;
        if (v) {
            c->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, pos, sizes[i]);
            c->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, acrossPos, acrossSize);
        } else {
            c->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, pos, sizes[i]);
            c->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, acrossPos, acrossSize);
        }
        pos += sizes[i] + spacing;
    }
}

static ContentSizeFitter* FitterOf(const GameObject* o) {
    if (ContentSizeFitter* f = o->GetComponent<ContentSizeFitter>(); f && f->enabled()) return f;
    return nullptr;
}

// Sizes the rect to the group's content, or else to the first enabled graphic with a preferred
// size. The width is written before the height is decided, and an Unconstrained axis is not
// written.
void ContentSizeFitter::Apply() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    const GameObject* o = gameObject();
    Vector2 pref{};
    if (LayoutGroup* g = o->GetComponent<LayoutGroup>(); g && g->enabled()) {
        pref = g->PreferredSize();
    } else {
        pref = rt->rect().size();
        for (Graphic* gr : o->GetComponents<Graphic>()) {
            if (!gr->enabled()) continue;
            const Vector2 p = gr->PreferredSize();
            if (p.x >= 0 && p.y >= 0) { pref = p; break; }
        }
    }
    if (horizontalFit != FitMode::Unconstrained) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, pref.x);
    // Text wraps at its width: its preferred height is measured after the width is set.
    if (verticalFit != FitMode::Unconstrained) {
        if (!o->GetComponent<LayoutGroup>())
            for (Graphic* gr : o->GetComponents<Graphic>())
                if (gr->enabled()) {
                    const Vector2 p = gr->PreferredSize();
                    if (p.y >= 0) { pref.y = p.y; break; }
                }
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, pref.y);
    }
}

void LayoutRebuilder::RebuildAll() {
    // Objects holding a group or fitter, deepest first.
    std::map<const GameObject*, int> objects;
    for (LayoutGroup* g : Groups())
        if (g->gameObject() && g->gameObject()->activeInHierarchy()) objects[g->gameObject()] = Depth(g->gameObject());
    for (ContentSizeFitter* f : Fitters())
        if (f->gameObject() && f->gameObject()->activeInHierarchy()) objects[f->gameObject()] = Depth(f->gameObject());
    std::vector<std::pair<int, const GameObject*>> order;
    for (auto& [o, d] : objects) order.push_back({d, o});
    // The map is ordered by address, which differs between runs; breaking ties by instance id
    // makes the order repeatable.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        return a.second->instanceId() < b.second->instanceId();
    });
    for (auto& [d, o] : order) {
        // The fitter goes first because Arrange places children inside the rect that the fitter
        // sets.
        if (ContentSizeFitter* f = FitterOf(o)) f->Apply();
        if (LayoutGroup* g = o->GetComponent<LayoutGroup>(); g && g->enabled()) g->Arrange();
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform*) { RebuildAll(); }

}  // namespace engine
