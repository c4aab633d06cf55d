/*
 * Exercises the dispatcher through a harness with a running scene, checking who is called and in
 * what order. The fixture's helpers build small node trees whose listeners append to a shared
 * journal, and most touch tests compare that journal with the expected call sequence. Touch tests
 * send input through the harness, while custom event tests call the dispatcher directly.
 */
#include "engine/base/Touch.h"
#include "engine/director/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerTouchAllAtOnce.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using engine::Event;
using engine::EventCustom;
using engine::EventDispatcher;
using engine::EventListenerTouchOneByOne;
using engine::Node;
using engine::Scene;
using engine::Touch;
using engine::Vec2;

namespace {

class EventDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The scene must be running, because listeners on nodes that are not running are skipped.
        scene = Scene::create();
        harness.runScene(scene);
    }

    /// A listener on `node` that writes "<label> <phase>" into the journal and claims when `claims`.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& label, bool claims, bool swallows)
    {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallows);
        // The label is captured by value, since the handler outlives this call.
        l->onTouchBegan = [this, label, claims](Touch*, Event*) {
            journal.push_back(label + " began");
            return claims;
        };
        l->onTouchMoved = [this, label](Touch*, Event*) { journal.push_back(label + " moved"); };
        l->onTouchEnded = [this, label](Touch*, Event*) { journal.push_back(label + " ended"); };
        l->onTouchCancelled = [this, label](Touch*, Event*) { journal.push_back(label + " cancelled"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    Node* child(Node* parent, int z)
    {
        Node* n = Node::create();
        parent->addChild(n, z);
        return n;
    }
    EventDispatcher* dispatcher() { return harness.director()->getEventDispatcher(); }

    std::vector<std::string> journal; // outlives the harness, whose teardown cancels touches still down
    engine::testing::Harness harness;
    Scene* scene = nullptr;
};

TEST_F(EventDispatcherTest, FrontmostListenerIsAskedFirst)
{
    Node* board = child(scene, 1);
    Node* overlay = child(scene, 200);
    Node* overlayMenu = child(overlay, 1);
    Node* behindBoard = child(board, -1);
    listen(board, "board", false, false);
    listen(overlay, "overlay", false, false);
    listen(overlayMenu, "menu", false, false);
    listen(behindBoard, "behind", false, false);
    listen(scene, "scene", false, false);
    harness.touchDown({1, 1});
    // Drawing numbers are scene 0, behind 1, board 2, overlay 3 and menu 4, and listeners are
    // asked from the highest down. The behind node has z -1, so it is drawn before its parent
    // board yet after the scene.
    EXPECT_EQ(journal, (std::vector<std::string>{"menu began", "overlay began", "board began", "behind began",
                                                 "scene began"}));
}

TEST_F(EventDispatcherTest, SwallowingClaimHidesTheTouchFromListenersBehind)
{
    Node* menuLike = child(scene, 1);
    Node* overlay = child(scene, 303);
    listen(menuLike, "menu", true, true);
    listen(overlay, "overlay", true, true);
    harness.drag({5, 5}, {6, 6}, 1);
    // The overlay claims and swallows at z 303, so the menu hears none of the three phases, not
    // even began.
    EXPECT_EQ(journal, (std::vector<std::string>{"overlay began", "overlay moved", "overlay ended"}));
}

TEST_F(EventDispatcherTest, OnlyTheClaimersHearTheRestOfATouch)
{
    Node* front = child(scene, 2);
    Node* back = child(scene, 1);
    listen(front, "front", false, false);
    listen(back, "back", true, false);
    harness.touchDown({1, 1});
    // The front listener returned false from began, so it has no claim, and moved and cancelled
    // pass it by.
    harness.touchMove({2, 2});
    harness.touchCancel();
    EXPECT_EQ(journal, (std::vector<std::string>{"front began", "back began", "back moved", "back cancelled"}));
}

TEST_F(EventDispatcherTest, HiddenAncestorsAndNodesOffStageTakeNoTouch)
{
    Node* hiddenParent = child(scene, 5);
    Node* nested = child(hiddenParent, 0);
    listen(nested, "nested", true, true);
    hiddenParent->setVisible(false);

    Node* transparent = child(scene, 4);
    // The dispatcher asks for visibility, not opacity, so this listener still hears touches.
    transparent->setOpacity(0);
    listen(transparent, "transparent", false, false);

    Node* offStage = Node::create();
    listen(offStage, "off stage", true, true);

    harness.tap({1, 1});
    EXPECT_EQ(journal, (std::vector<std::string>{"transparent began"}));

    journal.clear();
    hiddenParent->setVisible(true);
    harness.tap({1, 1});
    // Nested sits under z 5, in front of the transparent node at z 4, and swallows the touch, so
    // transparent is not asked this time.
    EXPECT_EQ(journal, (std::vector<std::string>{"nested began", "nested ended"}));
}

TEST_F(EventDispatcherTest, AllAtOnceListenersGetWhatWasNotSwallowed)
{
    std::vector<int> seen;
    auto* all = engine::EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [&seen](const std::vector<Touch*>& touches, Event*) {
        for (Touch* t : touches) seen.push_back(t->getID());
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(all, child(scene, 0));
    auto* picky = listen(child(scene, 1), "picky", false, true);
    // Replaces the handler made by listen. Touch 1 is claimed and swallowed, while touch 0 is
    // refused and passes on to the all-at-once listener.
    picky->onTouchBegan = [](Touch* t, Event*) { return t->getID() == 1; };
    harness.touchDown({1, 1}, 0);
    harness.touchDown({1, 1}, 1);
    EXPECT_EQ(seen, (std::vector<int>{0}));
}

TEST_F(EventDispatcherTest, FixedPrioritiesSurroundTheSceneGraph)
{
    listen(child(scene, 1), "graph", false, false);
    auto fixed = [this](const std::string& label, int priority) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this, label](Touch*, Event*) {
            journal.push_back(label);
            return false;
        };
        dispatcher()->addEventListenerWithFixedPriority(l, priority);
    };
    // Registered out of order so that the result shows the sorting, not the order of adding.
    fixed("plus 2", 2);
    fixed("minus 1", -1);
    fixed("plus 1", 1);
    harness.touchDown({1, 1});
    EXPECT_EQ(journal, (std::vector<std::string>{"minus 1", "graph began", "plus 1", "plus 2"}));
}

TEST_F(EventDispatcherTest, RemovingTheListenersOwnNodeDuringItsHandlerIsSafe)
{
    Node* overlay = child(scene, 10);
    Node* button = child(overlay, 0);
    auto* l = listen(button, "button", true, true);
    l->onTouchEnded = [this, overlay](Touch*, Event*) {
        journal.push_back("button ended");
        // The dispatcher is still inside the button's handler here; NodeGuard holds the button
        // until the handler returns.
        overlay->removeFromParent(); // the button's ancestor goes, and the button with it
    };
    Node* behind = child(scene, 1);
    listen(behind, "behind", true, true);
    // The first tap is swallowed by the button and removes the overlay; the second finds only the
    // listener behind.
    harness.tap({1, 1});
    harness.tap({1, 1});
    EXPECT_EQ(journal, (std::vector<std::string>{"button began", "button ended", "behind began", "behind ended"}));
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(EventDispatcherTest, ListenersAddedOrRemovedDuringADispatch)
{
    Node* a = child(scene, 2);
    Node* b = child(scene, 1);
    EventListenerTouchOneByOne* bListener = listen(b, "b", false, false);
    auto* aListener = listen(a, "a", false, false);
    aListener->onTouchBegan = [this, bListener, a](Touch*, Event*) {
        journal.push_back("a began");
        dispatcher()->removeEventListener(bListener);
        // The running dispatch works on a snapshot taken before this call, so the new listener is
        // first asked for the next touch.
        listen(a, "new", false, false);
        return false;
    };
    harness.touchDown({1, 1});
    EXPECT_EQ(journal, (std::vector<std::string>{"a began"})) << "b was removed, the new one waits";
    journal.clear();
    harness.touchUp({1, 1});
    harness.touchDown({1, 1});
    // The listener of a comes before the new one because listeners of one node keep the order they
    // were added; the one added in this dispatch waits again.
    EXPECT_EQ(journal, (std::vector<std::string>{"a began", "new began"}));
}

TEST_F(EventDispatcherTest, RemoveByTargetTakesThatNodeOnly)
{
    Node* parent = child(scene, 1);
    Node* kid = child(parent, 1);
    listen(parent, "parent", false, false);
    listen(kid, "kid", false, false);
    // The recursive argument defaults to false, so the child's listener stays.
    dispatcher()->removeEventListenersForTarget(parent);
    harness.touchDown({1, 1});
    EXPECT_EQ(journal, (std::vector<std::string>{"kid began"}));
}

TEST_F(EventDispatcherTest, CleanupRemovesTheNodesListeners)
{
    Node* overlay = child(scene, 1);
    listen(child(overlay, 0), "kid", true, true);
    std::size_t before = dispatcher()->getListenerCount();
    // The listener is on a child of the removed node, so cleanup has to reach descendants as well.
    overlay->removeFromParent();
    EXPECT_EQ(dispatcher()->getListenerCount(), before - 1);
}

TEST_F(EventDispatcherTest, CustomEventsCarryAnOptionalPayload)
{
    std::vector<std::string> heard;
    auto record = [&heard](EventCustom* e) {
        const engine::Value* v = e->getValue();
        heard.push_back(v ? v->asString() : "none");
    };
    auto* onNode = engine::EventListenerCustom::create("Video_Completed", record);
    dispatcher()->addEventListenerWithSceneGraphPriority(onNode, child(scene, 0));
    auto* global = dispatcher()->addCustomEventListener("Video_Completed", record);
    dispatcher()->addCustomEventListener("housead", record);

    engine::Value yes(true);
    dispatcher()->dispatchCustomEvent("Video_Completed", &yes);
    dispatcher()->dispatchCustomEvent("Video_Completed");
    dispatcher()->dispatchCustomEvent("housead");
    // The first event reaches the node's listener and then the priority 1 listener, both with the
    // payload; the second reaches the same two without one, and housead adds the last entry.
    EXPECT_EQ(heard, (std::vector<std::string>{"true", "true", "none", "none", "none"}));

    heard.clear();
    dispatcher()->removeEventListener(global);
    dispatcher()->removeCustomEventListeners("housead");
    dispatcher()->dispatchCustomEvent("Video_Completed", &yes);
    dispatcher()->dispatchCustomEvent("housead");
    // Only the node's listener is left for this name, so one entry remains.
    EXPECT_EQ(heard, (std::vector<std::string>{"true"}));
}

TEST_F(EventDispatcherTest, CustomListenerMayRemoveItselfAndNodesOffStageHearNothing)
{
    int calls = 0;
    engine::EventListenerCustom* self = nullptr;
    self = dispatcher()->addCustomEventListener("once", [&](EventCustom*) {
        ++calls;
        // The snapshot and the function copy made in invoke keep the running callback alive after
        // this removal.
        dispatcher()->removeEventListener(self);
    });
    // Adding 100 makes a wrong call plain: the expected total of 1 leaves room for a single call
    // of the first listener.
    auto* offStage = engine::EventListenerCustom::create("once", [&calls](EventCustom*) { calls += 100; });
    Node* lonely = Node::create();
    dispatcher()->addEventListenerWithSceneGraphPriority(offStage, lonely);
    dispatcher()->dispatchCustomEvent("once");
    dispatcher()->dispatchCustomEvent("once");
    EXPECT_EQ(calls, 1);
}

} // namespace
