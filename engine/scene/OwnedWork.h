#pragma once
// Main-thread work tied to a scene object: dropped when the object is destroyed
// before its time comes (a null owner keeps it unconditionally).
#include <functional>

#include "engine/runtime/MainThread.h"

namespace engine {

class Object;

// MainThread::DelayReal for work of `owner`.
void DelayReal(const Object* owner, int ms, std::function<void()> fn);
// MainThread::RunInBackground whose continuation belongs to `owner`.
void RunInBackground(std::function<void()> work, std::function<void()> continuation, const Object* owner);

}  // namespace engine
