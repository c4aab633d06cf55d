/*
 * Tests reference counting through a class that tracks how many of its objects are alive. Objects
 * start out owned by the autorelease pool, so draining it leaves only the references taken by the
 * test or by a container. The live count then shows whether an object was deleted at the expected
 * moment. The fixture drains the pool around every test, since both the pool and the count are
 * shared.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Map.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

/// Counts how many of its kind are alive, so tests see exactly when objects go.
class Counted : public engine::Ref {
public:
    static int alive;
    static Counted* create()
    {
        auto* c = new Counted();
        c->autorelease();
        return c;
    }
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};
int Counted::alive = 0;

class RefTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Drained before the count is reset, because deleting leftover objects afterwards would
        // push it below zero.
        engine::AutoreleasePool::getInstance().clear();
        Counted::alive = 0;
    }
    void TearDown() override { engine::AutoreleasePool::getInstance().clear(); }
};

TEST_F(RefTest, AutoreleasedObjectVanishesWhenThePoolDrains)
{
    Counted* c = Counted::create();
    EXPECT_EQ(c->getReferenceCount(), 1u);
    EXPECT_TRUE(engine::AutoreleasePool::getInstance().contains(c));
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(RefTest, RetainedObjectOutlivesThePool)
{
    Counted* c = Counted::create();
    c->retain();
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(Counted::alive, 1);
    c->release();
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(RefTest, VectorHoldsOneReferenceToEachElement)
{
    {
        engine::Vector<Counted*> items;
        Counted* a = Counted::create();
        Counted* b = Counted::create();
        items.pushBack(a);
        items.pushBack(b);
        items.pushBack(a);
        // From here on only the containers keep the objects alive: `a` has two references because
        // it is stored twice, and `b` has one.
        engine::AutoreleasePool::getInstance().clear();
        EXPECT_EQ(Counted::alive, 2);
        EXPECT_EQ(a->getReferenceCount(), 2u);

        // Copying retains every entry again, taking `a` from 2 to 4 and `b` from 1 to 2.
        engine::Vector<Counted*> copy = items;
        EXPECT_EQ(a->getReferenceCount(), 4u);
        // Only the first `a` goes, leaving b, a; that is why `a` is now at index 1.
        items.eraseObject(a);
        EXPECT_EQ(items.size(), 2u);
        EXPECT_EQ(items.getIndex(a), 1);
        items.erase(0);
        EXPECT_EQ(b->getReferenceCount(), 1u);
        // Takes the last reference to `b`, which is deleted, while `a` survives through its
        // remaining entry in `items`.
        copy.clear();
        EXPECT_EQ(Counted::alive, 1);
    }
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(RefTest, MapReleasesReplacedAndErasedValues)
{
    engine::Map<int, Counted*> map;
    map.insert(1, Counted::create());
    // Replacing releases the first object from the map, so the drain deletes it and one object
    // stays alive.
    map.insert(1, Counted::create());
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_NE(map.at(1), nullptr);
    EXPECT_EQ(map.at(2), nullptr);
    // Erasing a key that is not there has no effect.
    map.erase(2);
    map.erase(1);
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(RefTest, ContainersRefuseNullWithALogLine)
{
    engine::testing::LogCapture logs;
    Counted* held = Counted::create();
    engine::Vector<Counted*> items;
    items.pushBack(nullptr);
    items.insert(0, nullptr);
    items.pushBack(held);
    items.replace(0, nullptr);
    engine::Map<int, Counted*> map;
    map.insert(1, nullptr);
    map.insert(2, held);
    map.insert(2, nullptr);

    EXPECT_EQ(items.data(), std::vector<Counted*>{held});
    EXPECT_FALSE(map.contains(1));
    EXPECT_EQ(map.at(2), held);
    // One reference each for the pool, the vector and the map; the refused replacements left the
    // held entries untouched.
    EXPECT_EQ(held->getReferenceCount(), 3u);
    EXPECT_EQ(logs.lines(), (std::vector<std::string>{"Vector::pushBack: null object refused",
                                                      "Vector::insert: null object refused",
                                                      "Vector::replace: null object refused",
                                                      "Map::insert: null object refused",
                                                      "Map::insert: null object refused"}));
}

TEST_F(RefTest, ObjectsAutoreleasedWhileDrainingWaitForTheNextDrain)
{
    struct Chain : engine::Ref {
        // Adds a new object to the pool while the pool is being drained.
        ~Chain() override { Counted::create(); }
    };
    (new Chain())->autorelease();
    engine::AutoreleasePool::getInstance().clear();
    // The new object outlives the drain that created it and goes with the next one.
    EXPECT_EQ(Counted::alive, 1);
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(Counted::alive, 0);
}

} // namespace
