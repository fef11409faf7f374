/*
 * Raises events whose listeners come and go, also in the middle of a raise, and checks who is
 * called. Add returns a Subscription that ends the listening with its scope, while Listen returns
 * an id and lasts until Remove.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Event.h"

using engine::Event;
using engine::Subscription;

TEST(Event, ListenersAddedDuringARaiseAreHeardFromTheNextRaise) {
    Event<int> ev;
    std::vector<std::string> heard;
    Subscription late;
    Subscription first = ev.Add([&](int v) {
        heard.push_back("first" + std::to_string(v));
        // The Active check keeps the second raise from adding another listener. Raise 1 logs
        // first1 only; raise 2 logs first2, then late2.
        if (!late.Active()) late = ev.Add([&](int w) { heard.push_back("late" + std::to_string(w)); });
    });
    ev.Invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first1"}));
    ev.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first1", "first2", "late2"}));
}

TEST(Event, ListenerRemovedDuringARaiseIsNotCalledAgain) {
    Event<> ev;
    int a = 0, b = 0;
    // Declared ahead of the first listener, which captures it by reference, and filled only after
    // that listener is in place.
    Subscription sb;
    Subscription sa = ev.Add([&] {
        ++a;
        sb.Reset();  // e.g. its owner went away
    });
    sb = ev.Add([&] { ++b; });
    ev.Invoke();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(ev.Count(), 1);
}

TEST(Event, SubscriptionEndsWithItsScopeAndOutlivingTheEventIsSafe) {
    auto ev = std::make_unique<Event<int>>();
    int calls = 0;
    {
        Subscription s = ev->Add([&](int) { ++calls; });
        ev->Invoke(0);
    }
    ev->Invoke(0);
    EXPECT_EQ(calls, 1);
    Subscription s = ev->Add([&](int) { ++calls; });
    ev.reset();
    // The event is already gone, so the subscription must notice that and not reach into it.
    s.Reset();  // no-op, no crash
    EXPECT_FALSE(s.Active());
}

TEST(Event, PermanentListenersRemoveByIdAndAbsentIdIsANoOp) {
    Event<int, int> ev;
    int sum = 0;
    const int id = ev.Listen([&](int a, int b) { sum += a + b; });
    ev.Remove(12345);
    ev.Invoke(1, 2);
    ev.Remove(id);
    ev.Invoke(1, 2);
    EXPECT_EQ(sum, 3);
    Event<int, int> copy = ev;  // a copy starts empty
    EXPECT_EQ(copy.Count(), 0);
}
