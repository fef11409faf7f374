// Members leaving or joining a stepped list while it is walked.
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/SteppedList.h"

using namespace engine;

namespace {
struct Item {
    int id;
};
}  // namespace

TEST(SteppedList, AMemberThatLeavesDuringAWalkIsNotVisitedAndIsGoneAfterwards) {
    Item a{1}, b{2}, c{3};
    SteppedList<Item> list;
    // The list is given pointers to these locals, which are declared before it and so outlive it.
    for (Item* i : {&a, &b, &c}) list.Add(i);
    std::vector<int> seen;
    list.ForEach([&](Item* i) {
        seen.push_back(i->id);
        // Both directions in one walk: a takes out b before its turn, so 2 is never seen, and c
        // takes out a after its turn, so 1 stays in seen. Only c is left for the second walk.
        if (i == &a) list.Remove(&b);  // later in the walk
        if (i == &c) list.Remove(&a);  // already visited
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
    EXPECT_EQ(list.size(), 1u);
    seen.clear();
    list.ForEach([&](Item* i) { seen.push_back(i->id); });
    EXPECT_EQ(seen, (std::vector<int>{3}));
}

TEST(SteppedList, AMemberThatJoinsDuringAWalkIsSteppedFromTheNextOne) {
    Item a{1}, b{2};
    SteppedList<Item> list;
    list.Add(&a);
    std::vector<int> seen;
    list.ForEach([&](Item* i) {
        seen.push_back(i->id);
        // b counts as a member at once, so the size is 2 after the walk, but its first visit comes
        // in the next one.
        if (i == &a) list.Add(&b);
    });
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_EQ(list.size(), 2u);
    seen.clear();
    list.ForEach([&](Item* i) { seen.push_back(i->id); });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(SteppedList, RemovingOutsideAWalkOrAnUnknownMemberKeepsTheRest) {
    Item a{1}, b{2}, stranger{9};
    SteppedList<Item> list;
    list.Add(&a);
    list.Add(&b);
    // Unknown to the list, so nothing changes; the size drops to 1 only through a.
    list.Remove(&stranger);
    list.Remove(&a);
    EXPECT_EQ(list.size(), 1u);
    std::vector<int> seen;
    list.ForEach([&](Item* i) { seen.push_back(i->id); });
    EXPECT_EQ(seen, (std::vector<int>{2}));
}
