#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/runtime/SteppedList.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

struct AnimatorRegistry {
    SteppedList<Animator> active;
    int hookId = -1;
};
AnimatorRegistry& Registry() {
    static AnimatorRegistry registry;
    return registry;
}

void EnsureAnimatorHook() {
    auto& r = Registry();
    if (r.hookId >= 0 && FrameHooks::Has(r.hookId)) return;
    r.hookId = FrameHooks::Add(FramePhase::Animators, [] { Animator::StepAll(); });
}

Vector3 Vec(const AnimationTrack& t, float time) {
    return {t.channels[0].Evaluate(time), t.channels[1].Evaluate(time), t.channels[2].Evaluate(time)};
}

}  // namespace

Animator::Animator(std::string_view controllerName) { SetController(controllerName); }

Animator::Animator(const Animator& other)
    : Component(other), speed(other.speed), updateMode(other.updateMode), controller_(other.controller_),
      machine_(other.controller_) {}

Animator::~Animator() { Unregister(); }

void Animator::SetController(std::string_view controllerName) { SetController(AnimatorController::Load(controllerName)); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    updateMode = controller_ && controller_->unscaledTime ? AnimatorUpdateMode::UnscaledTime : AnimatorUpdateMode::Normal;
    machine_.SetController(controller_);
    bindings_.clear();
    trackBinding_.clear();
    bound_ = false;
    appliedSerial_ = -1;
    if (isActiveAndEnabled()) {
        Bind();
        ApplyPose();
    }
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer > 0) {
        Log::Warning("[Animator] Layer " + std::to_string(layer) + " does not exist", name());
        return;
    }
    machine_.Play(stateName, std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (layer > 0) {
        Log::Warning("[Animator] Layer " + std::to_string(layer) + " does not exist", name());
        return;
    }
    machine_.Play(stateHash, std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
}

bool Animator::HasState(int layer, int stateHash) const {
    return (layer == 0 || layer == -1) && machine_.HasState(stateHash);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer != 0) return info;
    if (const AnimatorState* s = machine_.CurrentState()) {
        info.name = s->name;
        info.shortNameHash = s->nameHash;
        info.normalizedTime = machine_.normalizedTime();
        if (const AnimationClip* c = machine_.CurrentClip()) {
            info.length = c->length;
            info.loop = c->loop;
        }
    }
    return info;
}

std::vector<AnimatorClipInfo> Animator::clips() const {
    std::vector<AnimatorClipInfo> out;
    if (controller_)
        for (const auto& c : controller_->clips) out.push_back({c.name, c.length});
    return out;
}

// ---- frame stepping ---------------------------------------------------------------------

void Animator::Register() {
    if (registered_) return;
    registered_ = true;
    Registry().active.Add(this);
    EnsureAnimatorHook();
}

void Animator::Unregister() {
    if (!registered_) return;
    registered_ = false;
    Registry().active.Remove(this);
}

void Animator::StepAll() {
    // Stepping never runs game code, but an animator leaving meanwhile is skipped.
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    Registry().active.ForEach([&](Animator* a) {
        const float dt = a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled;
        if (!(dt > 0.0f)) return;  // frozen at time scale 0
        a->Step(dt);
    });
}

int Animator::ActiveCount() { return static_cast<int>(Registry().active.size()); }

void Animator::OnEnable() {
    if (!bound_) Bind();
    machine_.Reset();
    appliedSerial_ = -1;
    ApplyPose();
    Register();
}

void Animator::OnDisable() { Unregister(); }

void Animator::Step(float dt) {
    if (!controller_) return;
    machine_.Step(std::isfinite(dt) ? dt * speed : 0.0f);
    ApplyPose();
}

// ---- binding and applying ---------------------------------------------------------------

void Animator::Bind() {
    bound_ = true;
    bindings_.clear();
    trackBinding_.clear();
    if (!controller_ || !gameObject()) return;
    for (const auto& clip : controller_->clips) {
        std::vector<int> indices;
        for (const auto& track : clip.tracks) {
            auto it = std::find_if(bindings_.begin(), bindings_.end(), [&](const Binding& b) {
                return b.path == track.path && b.property == track.property;
            });
            if (it != bindings_.end()) {
                indices.push_back(static_cast<int>(it - bindings_.begin()));
                continue;
            }
            Binding b;
            b.path = track.path;
            b.property = track.property;
            Resolve(b);
            indices.push_back(static_cast<int>(bindings_.size()));
            bindings_.push_back(std::move(b));
        }
        trackBinding_.push_back(std::move(indices));
    }
}

bool Animator::Resolve(Binding& b) {
    if (b.resolved) return true;
    GameObject* owner = gameObject();
    GameObject* target = !owner ? nullptr : (b.path.empty() ? owner : owner->FindChild(b.path));
    if (!target) {
        if (!b.warned) {
            b.warned = true;
            Log::Warning("[Animator] No object at path \"" + b.path + "\" for controller \"" +
                             (controller_ ? controller_->name : std::string()) + "\"",
                         name());
        }
        return false;
    }
    b.object = Handle<GameObject>(target);
    Transform* tr = target->transform();
    switch (b.property) {
        case AnimatedProperty::Scale: b.baseVector = tr->localScale(); b.resolved = true; break;
        case AnimatedProperty::Position: b.baseVector = tr->localPosition(); b.resolved = true; break;
        case AnimatedProperty::Rotation: b.baseFloat = tr->localEulerAngles().z; b.resolved = true; break;
        case AnimatedProperty::Alpha:
        case AnimatedProperty::Color:
            if (b.property == AnimatedProperty::Alpha)
                if (auto* g = target->GetComponent<CanvasGroup>()) {
                    b.group = Handle<CanvasGroup>(g);
                    b.baseFloat = g->alpha();
                    b.resolved = true;
                    break;
                }
            if (auto* g = target->GetComponent<Graphic>()) {
                b.graphic = Handle<Graphic>(g);
                b.baseColor = g->color();
                b.resolved = true;
            } else if (auto* s = target->GetComponent<SpriteRenderer>()) {
                b.sprite = Handle<SpriteRenderer>(s);
                b.baseColor = s->color();
                b.resolved = true;
            } else {
                b.children.clear();
                for (auto* s : target->GetComponentsInChildren<SpriteRenderer>(true))
                    b.children.emplace_back(Handle<SpriteRenderer>(s), s->color());
                b.resolved = !b.children.empty();
            }
            b.baseFloat = b.baseColor.a;
            break;
        case AnimatedProperty::Sprite:
            if (auto* s = target->GetComponent<SpriteRenderer>()) {
                b.sprite = Handle<SpriteRenderer>(s);
                if (s->sprite()) b.baseSprite = s->sprite()->name;
                b.resolved = true;
            } else if (auto* img = target->GetComponent<Image>()) {
                b.graphic = Handle<Graphic>(img);
                if (img->sprite()) b.baseSprite = img->sprite()->name;
                b.resolved = true;
            }
            b.lastSprite = b.baseSprite;
            break;
    }
    return b.resolved;
}

void Animator::ApplyPose() {
    if (!controller_) return;
    const AnimatorState* state = machine_.CurrentState();
    if (!state) return;
    const int clipIndex = state->clip;
    const bool entered = machine_.stateSerial() != appliedSerial_;
    appliedSerial_ = machine_.stateSerial();
    if (entered) {
        // Write defaults: what this state does not animate returns to its base value.
        std::vector<bool> animated(bindings_.size(), false);
        if (clipIndex >= 0 && clipIndex < static_cast<int>(trackBinding_.size()))
            for (int i : trackBinding_[clipIndex])
                if (i >= 0) animated[i] = true;
        for (size_t i = 0; i < bindings_.size(); ++i)
            if (!animated[i]) Restore(bindings_[i]);
    }
    if (clipIndex < 0 || clipIndex >= static_cast<int>(trackBinding_.size())) return;
    const AnimationClip& clip = controller_->clips[clipIndex];
    const float t = machine_.ClipTime();
    for (size_t k = 0; k < clip.tracks.size(); ++k) {
        const int i = trackBinding_[clipIndex][k];
        if (i >= 0) ApplyTrack(clip.tracks[k], bindings_[i], t);
    }
}

void Animator::ApplyTrack(const AnimationTrack& track, Binding& b, float t) {
    if (!Resolve(b)) return;
    GameObject* target = b.object.get();
    if (!target) return;
    Transform* tr = target->transform();
    switch (track.property) {
        case AnimatedProperty::Scale: {
            const Vector3 v = Vec(track, t);
            tr->SetLocalScale(track.relative ? Vector3::Scale(b.baseVector, v) : v);
            break;
        }
        case AnimatedProperty::Position: {
            const Vector3 v = Vec(track, t);
            tr->SetLocalPosition(track.relative ? b.baseVector + v : v);
            break;
        }
        case AnimatedProperty::Rotation: {
            const float v = track.channels[0].Evaluate(t);
            tr->SetLocalEulerZ(track.relative ? b.baseFloat + v : v);
            break;
        }
        case AnimatedProperty::Alpha: SetAlpha(b, track.channels[0].Evaluate(t), track.relative); break;
        case AnimatedProperty::Color: {
            const Color c{track.channels[0].Evaluate(t), track.channels[1].Evaluate(t), track.channels[2].Evaluate(t),
                          track.channels[3].Evaluate(t)};
            SetColor(b, c, track.relative);
            break;
        }
        case AnimatedProperty::Sprite:
            if (const std::string* name = track.SpriteAt(t)) SetSpriteName(b, *name);
            break;
    }
}

void Animator::Restore(Binding& b) {
    if (!b.resolved) return;
    GameObject* target = b.object.get();
    if (!target) return;
    Transform* tr = target->transform();
    switch (b.property) {
        case AnimatedProperty::Scale: tr->SetLocalScale(b.baseVector); break;
        case AnimatedProperty::Position: tr->SetLocalPosition(b.baseVector); break;
        case AnimatedProperty::Rotation: tr->SetLocalEulerZ(b.baseFloat); break;
        case AnimatedProperty::Alpha: SetAlpha(b, 1.0f, true); break;
        case AnimatedProperty::Color: SetColor(b, Color::White(), true); break;
        case AnimatedProperty::Sprite:
            if (!b.baseSprite.empty()) SetSpriteName(b, b.baseSprite);
            break;
    }
}

void Animator::SetAlpha(Binding& b, float alpha, bool relative) {
    if (auto* g = b.group.get()) {
        g->SetAlpha(relative ? b.baseFloat * alpha : alpha);
    } else if (auto* gr = b.graphic.get()) {
        gr->SetAlpha(relative ? b.baseColor.a * alpha : alpha);
    } else if (auto* s = b.sprite.get()) {
        s->SetColor(s->color().WithAlpha(relative ? b.baseColor.a * alpha : alpha));
    } else {
        for (auto& [h, base] : b.children)
            if (auto* s = h.get()) s->SetColor(s->color().WithAlpha(relative ? base.a * alpha : alpha));
    }
}

void Animator::SetColor(Binding& b, const Color& c, bool relative) {
    if (auto* gr = b.graphic.get()) {
        gr->SetColor(relative ? b.baseColor * c : c);
    } else if (auto* s = b.sprite.get()) {
        s->SetColor(relative ? b.baseColor * c : c);
    } else {
        for (auto& [h, base] : b.children)
            if (auto* s = h.get()) s->SetColor(relative ? base * c : c);
    }
}

void Animator::SetSpriteName(Binding& b, const std::string& spriteName) {
    if (spriteName == b.lastSprite) return;
    b.lastSprite = spriteName;
    if (auto* s = b.sprite.get()) {
        s->SetSprite(spriteName);
    } else if (auto* img = dynamic_cast<Image*>(b.graphic.get())) {
        img->SetSprite(spriteName);
    }
}

}  // namespace engine
