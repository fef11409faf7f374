#include "engine/scene/OwnedWork.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {
MainThread::StillWanted WhileAlive(const Object* owner) {
    if (!owner) return {};
    // The object's control block itself: a handle copied while a tree is
    // cloned would point into the clone.
    return [control = detail::ControlOf(owner)] { return control && control->object && !control->pending; };
}
}  // namespace

void DelayReal(const Object* owner, int ms, std::function<void()> fn) {
    MainThread::DelayReal(ms, std::move(fn), WhileAlive(owner));
}

void RunInBackground(std::function<void()> work, std::function<void()> continuation, const Object* owner) {
    MainThread::RunInBackground(std::move(work), std::move(continuation), WhileAlive(owner));
}

}  // namespace engine
