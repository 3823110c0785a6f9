#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Records which handlers ran, in order.
struct EventFixture : ::testing::Test {
    Event<int> ev;
    std::vector<std::string> calls;
    SubscriptionId Named(const std::string& name, const void* owner = nullptr) {
        return ev.Add([this, name](int v) { calls.push_back(name + std::to_string(v)); }, owner);
    }
};

}  // namespace

TEST_F(EventFixture, RaisesInOrderAndRemovesByIdOrOwner) {
    int ownerA = 0, ownerB = 0;
    SubscriptionId a = Named("a", &ownerA);
    SubscriptionId b = Named("b", &ownerB);
    Named("c", &ownerA);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(ev.Count(), 3u);
    ev.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1"}));

    EXPECT_TRUE(ev.Remove(b));
    EXPECT_FALSE(ev.Remove(b));  // already gone
    EXPECT_FALSE(ev.Remove(0));
    EXPECT_FALSE(ev.Remove(999));
    calls.clear();
    ev.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "c2"}));

    ev.RemoveOwner(&ownerA);
    ev.RemoveOwner(nullptr);  // removes nothing, in particular not owner-less handlers
    EXPECT_EQ(ev.Count(), 0u);
    calls.clear();
    ev.Raise(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ev.Add(nullptr), 0u);  // empty functions are refused
}

TEST_F(EventFixture, ChangesDuringRaise) {
    SubscriptionId second = 0, added = 0;
    // First handler removes the second and adds a new one.
    ev.Add([&](int v) {
        calls.push_back("first" + std::to_string(v));
        if (v == 1) {
            ev.Remove(second);
            added = Named("new");
        }
    });
    second = Named("second");
    Named("third");
    ev.Raise(1);
    // Removed one is not called after its removal; added one waits for the next raise.
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "third1"}));
    EXPECT_NE(added, 0u);
    calls.clear();
    ev.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first2", "third2", "new2"}));
}

TEST(Event, HandlerRemovesItselfAndClearsDuringRaise) {
    Event<> ev;
    int selfCalls = 0, otherCalls = 0;
    SubscriptionId self = 0;
    // The handler's captures must stay valid after it removes itself.
    std::string capture = "still here";
    self = ev.Add([&, capture] {
        ++selfCalls;
        ev.Remove(self);
        EXPECT_EQ(capture, "still here");
    });
    ev.Add([&] { ++otherCalls; });
    ev.Raise();
    ev.Raise();
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(otherCalls, 2);

    Event<> ev2;
    int after = 0;
    ev2.Add([&] { ev2.Clear(); });
    ev2.Add([&] { ++after; });
    ev2.Raise();
    EXPECT_EQ(after, 0);
    EXPECT_EQ(ev2.Count(), 0u);
}

TEST(Event, NestedRaiseAndAddingManyDuringRaise) {
    Event<int> ev;
    std::vector<int> seen;
    ev.Add([&](int depth) {
        seen.push_back(depth);
        if (depth < 3) ev.Raise(depth + 1);
        // Enough additions to reallocate any contiguous storage under the running handler.
        if (depth == 0)
            for (int i = 0; i < 100; ++i) ev.Add([](int) {});
    });
    ev.Raise(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(ev.Count(), 101u);
}

TEST(Event, TiedHandlersDieWithTheirOwner) {
    Event<> ev;
    int calls = 0;
    {
        Lifetime life;
        ev.Add([&] { ++calls; }, life.Token());
        ev.Raise();
        EXPECT_EQ(ev.Count(), 1u);
    }
    EXPECT_EQ(ev.Count(), 0u);
    ev.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(Event, ThrowingHandlerIsLoggedAndOthersStillRun) {
    LogCapture cap;
    Event<> ev;
    int after = 0;
    ev.Add([] { throw std::runtime_error("boom"); });
    ev.Add([&] { ++after; });
    ev.Raise();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(cap.Contains(LogLevel::Exception, "boom"));
    // The event is still usable: its raise depth was unwound correctly.
    SubscriptionId id = ev.Add([] {});
    EXPECT_TRUE(ev.Remove(id));
    EXPECT_EQ(ev.Count(), 2u);
}
