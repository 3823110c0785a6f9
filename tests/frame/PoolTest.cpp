/*
 * Checks how an object pool constructs, hands out and takes back shared objects, and when it runs
 * its callbacks. The fixture supplies a constructor that numbers the objects from 1, and grab and
 * drop callbacks that write to one shared log, so a test can compare a whole sequence with a
 * single string. Idle objects wait on a stack, and a new one is constructed only when that stack
 * is empty and the capacity allows it. The remaining tests cover the edges: prefill beyond the
 * limit, null objects, double drops and object lifetime.
 */
#include "frame/Pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Nivra::Pool;

namespace {

struct Popup {
    int id = 0;
    bool shown = false;
};
using PopupRef = std::shared_ptr<Popup>;

// Records every constructor, grab and drop call in order, so a sequence reads as one string.
class PoolFixture : public ::testing::Test {
protected:
    // The returned lambdas capture the fixture and change its counter and log, so a pool must not
    // be used after the fixture is gone. The tests keep their pools as locals, which end first.
    Pool<PopupRef>::TConstructor MakeConstructor() {
        return [this] {
            auto p = std::make_shared<Popup>();
            p->id = ++made;
            log += "new" + std::to_string(p->id) + " ";
            return p;
        };
    }
    Pool<PopupRef>::PoolEvent OnGrab() {
        return [this](const PopupRef& p) {
            p->shown = true;
            log += "grab" + std::to_string(p->id) + " ";
        };
    }
    Pool<PopupRef>::PoolEvent OnDrop() {
        return [this](const PopupRef& p) {
            p->shown = false;
            log += "drop" + std::to_string(p->id) + " ";
        };
    }

    int made = 0;
    std::string log;
};

}  // namespace

TEST_F(PoolFixture, PrefillConstructsAndDropsBeforeReturning) {
    Pool<PopupRef> pool(MakeConstructor(), OnGrab(), OnDrop(), 3, "popups");
    // Each prefilled object goes through the drop callback and never through grab, so it starts in
    // the same idle state as a returned one.
    EXPECT_EQ(log, "new1 drop1 new2 drop2 new3 drop3 ");
    EXPECT_EQ(pool.ObjectCount(), 3);
    EXPECT_EQ(pool.Stack().size(), 3u);
    EXPECT_EQ(pool.Name(), "popups");
    EXPECT_EQ(pool.MaxCapacity, std::numeric_limits<int32_t>::max());

    PopupRef first = pool.Grab();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, 3);  // the last one made is on top
    EXPECT_TRUE(first->shown);
}

TEST_F(PoolFixture, MaxCapacityStopsConstructionUntilADrop) {
    // No prefill and a limit of 2, so the two grabs below use up the whole capacity.
    Pool<PopupRef> pool(MakeConstructor(), OnGrab(), OnDrop(), 0, "", 2);
    PopupRef a = pool.Grab();
    PopupRef b = pool.Grab();
    log.clear();
    EXPECT_EQ(pool.Grab(), nullptr);
    EXPECT_EQ(log, "");  // no callback for a refused grab
    EXPECT_EQ(pool.ObjectCount(), 2);

    // The count covers objects made, not objects idle, so it is still 2 here. The next grab works
    // because an idle object is waiting, and the log shows no "new".
    pool.Drop(a);
    PopupRef again = pool.Grab();
    EXPECT_EQ(again, a);
    EXPECT_EQ(log, "drop1 grab1 ");
}

TEST_F(PoolFixture, LastInFirstOutSequence) {
    Pool<PopupRef> pool(MakeConstructor(), OnGrab(), OnDrop(), 0);
    PopupRef a = pool.Grab(), b = pool.Grab(), c = pool.Grab();
    pool.Drop(a);
    pool.Drop(c);
    // The stack now holds a, c, b from bottom to top, so the grabs return b, c, a. The fourth grab
    // finds it empty and constructs number 4.
    pool.Drop(b);
    EXPECT_EQ(pool.Grab(), b);
    EXPECT_EQ(pool.Grab(), c);
    EXPECT_EQ(pool.Grab(), a);
    PopupRef d = pool.Grab();
    EXPECT_EQ(d->id, 4);
    EXPECT_EQ(log, "new1 grab1 new2 grab2 new3 grab3 drop1 drop3 drop2 grab2 grab3 grab1 new4 grab4 ");
}

TEST_F(PoolFixture, PrefillIgnoresMaxCapacity) {
    // Five objects are made despite the limit of 2, and all five can be grabbed. The sixth grab
    // would need a new object, and with 5 already counted against 2 it is refused.
    Pool<PopupRef> pool(MakeConstructor(), 5, "", 2);
    EXPECT_EQ(pool.ObjectCount(), 5);
    std::vector<PopupRef> out;
    for (int i = 0; i < 5; ++i) out.push_back(pool.Grab());
    for (const auto& p : out) EXPECT_NE(p, nullptr);
    EXPECT_EQ(pool.Grab(), nullptr);  // constructs nothing new once empty
    EXPECT_EQ(made, 5);
}

TEST_F(PoolFixture, NullFromConstructorCountsButRunsNoCallback) {
    Pool<PopupRef> pool([] { return PopupRef(); }, OnGrab(), OnDrop(), 0);
    EXPECT_EQ(pool.Grab(), nullptr);
    EXPECT_EQ(pool.ObjectCount(), 1);
    // Starts out non-null so that the check below proves a failed TryGrab overwrites the argument
    // with null.
    PopupRef out = std::make_shared<Popup>();
    EXPECT_FALSE(pool.TryGrab(out));
    EXPECT_EQ(out, nullptr);
    // Each attempt counts even though nothing usable came back: 1 after Grab, 2 after TryGrab.
    // With a finite capacity, null results would use it up too.
    EXPECT_EQ(pool.ObjectCount(), 2);
    EXPECT_EQ(log, "");
}

TEST_F(PoolFixture, DropNullChangesNothing) {
    Pool<PopupRef> pool(MakeConstructor(), OnGrab(), OnDrop(), 1);
    // Removes the "new1 drop1 " left by the prefill, so the log shows only what dropping null
    // does.
    log.clear();
    pool.Drop(nullptr);
    EXPECT_EQ(pool.Stack().size(), 1u);
    EXPECT_EQ(log, "");
}

TEST_F(PoolFixture, TryGrabAndDoubleDrop) {
    Pool<PopupRef> pool(MakeConstructor(), 0);
    PopupRef p;
    ASSERT_TRUE(pool.TryGrab(p));
    EXPECT_EQ(p->id, 1);
    // Not checked by the pool: a double drop hands the same object out twice.
    pool.Drop(p);
    pool.Drop(p);
    EXPECT_EQ(pool.Grab(), p);
    EXPECT_EQ(pool.Grab(), p);
}

TEST_F(PoolFixture, IdleObjectsStayAliveWhileTheCallerLetsGo) {
    Pool<PopupRef> pool(MakeConstructor(), 0);
    // A weak pointer observes the object without keeping it alive, so after the inner block only
    // the pool can be holding it.
    std::weak_ptr<Popup> watch;
    {
        PopupRef p = pool.Grab();
        watch = p;
        pool.Drop(p);
    }
    EXPECT_FALSE(watch.expired());  // the pool's copy keeps the dropped object alive
    EXPECT_EQ(pool.Grab().get(), watch.lock().get());
}
