/*
 * Pins down the contract of Node: the order of children, the enter, exit and cleanup callbacks,
 * scheduling, transforms, cascading colour, and how long nodes live. Lifecycle tests let recording
 * nodes write each event into a shared journal and compare it with an exact sequence. Tests that
 * need callbacks or scheduled ticks run a scene on the harness, while the others work on nodes
 * that were never on stage.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/testing/RecordingNode.h"

#include <gtest/gtest.h>

#include <functional>

using engine::Node;
using engine::Scene;
using engine::Vec2;
using engine::testing::RecordingNode;
using engine::testing::RecordingScene;

namespace {

class NodeTest : public ::testing::Test {
protected:
    std::vector<std::string> journal; // outlives the harness, whose teardown still writes into it
    engine::testing::Harness harness;

    /// Tags of the node's children in drawing order.
    static std::vector<int> tags(const Node* node)
    {
        std::vector<int> result;
        for (Node* child : node->getChildren()) result.push_back(child->getTag());
        return result;
    }
};

// Z values 5, -1, 5, 0 for tags 1 to 4 sort to 2, 4, 1, 3, where the tie between 1 and 3 falls to
// the one added first. Any change of z, even to the same value, puts the node behind its equals.
TEST_F(NodeTest, ChildrenAreKeptInDrawingOrderByZThenInsertion)
{
    Node* parent = Node::create();
    parent->addChild(Node::create(), 5, 1);
    parent->addChild(Node::create(), -1, 2);
    parent->addChild(Node::create(), 5, 3);
    parent->addChild(Node::create(), 0, 4);
    EXPECT_EQ(tags(parent), (std::vector<int>{2, 4, 1, 3}));

    parent->reorderChild(parent->getChildByTag(1), 5); // same z again: goes after its equals
    EXPECT_EQ(tags(parent), (std::vector<int>{2, 4, 3, 1}));
    parent->getChildByTag(2)->setLocalZOrder(7);
    EXPECT_EQ(tags(parent), (std::vector<int>{4, 3, 1, 2}));
}

TEST_F(NodeTest, LookupByTagGivesTheFirstChildInDrawingOrder)
{
    Node* parent = Node::create();
    Node* first = Node::create();
    Node* second = Node::create();
    parent->addChild(first, 3, 3);
    parent->addChild(second, 3, 3);
    EXPECT_EQ(parent->getChildByTag(3), first);
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    // Removes just the first match, so the second child with the same tag becomes the one found.
    parent->removeChildByTag(3);
    EXPECT_EQ(parent->getChildByTag(3), second);
}

// Children with negative z are drawn before their parent, and those at zero or above after it. A
// hidden node takes its whole subtree out of the drawing, so neither "hidden" nor "under hidden"
// appears in the list.
TEST_F(NodeTest, NegativeZDrawsBehindTheParent)
{
    struct Drawn : Node {
        std::vector<std::string>* order;
        std::string label;
        void draw(engine::Renderer*, const engine::AffineTransform&, std::uint32_t) override
        {
            order->push_back(label);
        }
    };
    std::vector<std::string> order;
    auto make = [&order](const char* label) {
        auto* n = new Drawn();
        n->order = &order;
        n->label = label;
        n->autorelease();
        return n;
    };
    Drawn* parent = make("parent");
    parent->addChild(make("front"), 1);
    parent->addChild(make("back"), -1);
    parent->addChild(make("same"), 0);
    Drawn* hidden = make("hidden");
    hidden->addChild(make("under hidden"));
    hidden->setVisible(false);
    parent->addChild(hidden, 2);
    // The walk is started by hand, without a scene. A null renderer will do because Drawn::draw
    // ignores its arguments and only notes its label.
    parent->visit(nullptr, engine::AffineTransform::IDENTITY, 0);
    EXPECT_EQ(order, (std::vector<std::string>{"back", "parent", "same", "front"}));
}

// Entering goes through the whole tree, parents first, before the first "finish" is recorded. On
// removal the same holds for each stage: the subtree exits, then is cleaned up, then is deleted,
// with the parent ahead of its child each time.
TEST_F(NodeTest, EnterAndExitReachTheWholeSubtreeInOrder)
{
    Scene* scene = RecordingScene::create("scene", journal);
    Node* a = RecordingNode::create("a", journal);
    a->addChild(RecordingNode::create("a1", journal));
    scene->addChild(a);
    harness.runScene(scene);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter scene", "enter a", "enter a1", "finish scene", "finish a",
                                                 "finish a1"}));

    journal.clear();
    scene->addChild(RecordingNode::create("late", journal)); // joins a running scene: enters at once
    a->removeFromParent();
    harness.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter late", "finish late", "exit a", "exit a1", "cleanup a",
                                                 "cleanup a1", "delete a", "delete a1"}));
}

TEST_F(NodeTest, RemoveWithoutCleanupKeepsTheNodeReusable)
{
    Scene* scene = Scene::create();
    harness.runScene(scene);
    Node* node = Node::create();
    // The test keeps its own reference, because the node has no parent to hold it while it is off
    // stage. The release at the end balances this.
    node->retain();
    scene->addChild(node);
    int calls = 0;
    // An interval of 0 ticks once a frame, so the calls count the frames the node spent on stage:
    // one before the removal, none in the three steps without a parent, one after the return.
    node->schedule([&calls](float) { ++calls; }, 0, "tick");
    harness.step();
    scene->removeChild(node, false);
    harness.step(3);
    EXPECT_EQ(calls, 1) << "a node off stage is paused";
    scene->addChild(node);
    harness.step();
    EXPECT_EQ(calls, 2) << "and resumes when it comes back";
    // Removal with the default cleanup, unlike the earlier removeChild(node, false), drops the
    // schedule for good.
    node->removeFromParent();
    EXPECT_FALSE(node->isScheduled("tick"));
    node->release();
}

// Removing a node calls onExit on its child while the parent is still in the middle of the
// removal, and that callback changes the same list of children. Each case must leave just the
// children that nobody removed, and the removed node must end up detached and stopped, even if the
// callback removed it first.
TEST_F(NodeTest, ExitCallbackOfTheRemovedNodesChildMayRemoveOtherNodes)
{
    // A child that tidies up in onExit, as overlays do when their parent goes.
    struct TidyOnExit : Node {
        std::function<void()> tidy;
        void onExit() override
        {
            Node::onExit();
            // The callback is moved out and cleared before it runs, so it runs once even if it
            // leads back into onExit. The explicit null is needed because a moved-from
            // std::function may still hold something.
            std::function<void()> once = std::move(tidy);
            tidy = nullptr;
            if (once) once();
        }
    };
    struct Case {
        const char* name;
        std::function<void(Node* parent, Node* before, Node* removed, Node* after)> tidy;
        std::vector<int> left; // tags of the parent's children afterwards
    };
    const std::vector<Case> cases = {
        {"the sibling before it", [](Node*, Node* before, Node*, Node*) { before->removeFromParent(); }, {3}},
        {"the sibling after it", [](Node*, Node*, Node*, Node* after) { after->removeFromParent(); }, {1}},
        {"the removed node again", [](Node*, Node*, Node* removed, Node*) { removed->removeFromParent(); }, {1, 3}},
        {"every child of the parent", [](Node* parent, Node*, Node*, Node*) { parent->removeAllChildren(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene* scene = Scene::create();
        // The scene has to be running, since a subtree that is off stage gets no onExit when it is
        // removed.
        harness.runScene(scene);
        Node* before = Node::create();
        Node* removed = Node::create();
        Node* after = Node::create();
        scene->addChild(before, 0, 1);
        scene->addChild(removed, 0, 2);
        scene->addChild(after, 0, 3);
        auto* kid = new TidyOnExit();
        kid->autorelease();
        kid->tidy = [=] { c.tidy(scene, before, removed, after); };
        removed->addChild(kid);

        scene->removeChild(removed);
        EXPECT_EQ(tags(scene), c.left);
        EXPECT_EQ(removed->getParent(), nullptr);
        EXPECT_FALSE(removed->isRunning());
    }
}

// With the anchor at the top left, the position (100, 200) is the top-left corner: the bottom is
// at 200 - 80 = 120, and at scale 2 it is at 200 - 160 = 40. With the anchor in the middle, the
// top middle lies 40 above the position, and a clockwise quarter turn takes it 40 to the right, to
// (140, 200).
TEST_F(NodeTest, TransformFollowsAnchorScaleAndRotation)
{
    Node* node = Node::create();
    node->setContentSize(engine::Size(40, 80));
    node->setAnchorPoint(Vec2(0, 1));
    node->setPosition(100, 200);
    EXPECT_EQ(node->getBoundingBox(), engine::Rect(100, 120, 40, 80));

    node->setScale(2);
    EXPECT_EQ(node->getBoundingBox(), engine::Rect(100, 40, 80, 160));

    node->setScale(1);
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setRotation(90); // clockwise: the tall box lies down
    engine::Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.size.width, 80, 1e-3);
    EXPECT_NEAR(box.size.height, 40, 1e-3);
    Vec2 top = node->convertToWorldSpace(Vec2(20, 80)); // the top middle turns to the right
    EXPECT_NEAR(top.x, 140, 1e-3);
    EXPECT_NEAR(top.y, 200, 1e-3);
}

// If the anchor counted, the corner would land at (160 - 160, 240 - 240) = (0, 0), so the values
// tell the two behaviours apart.
TEST_F(NodeTest, IgnoringTheAnchorPutsTheBottomLeftCornerAtThePosition)
{
    Node* parent = Node::create();
    Node* menuLike = Node::create();
    menuLike->setIgnoreAnchorPointForPosition(true);
    menuLike->setAnchorPoint(Vec2(0.5f, 0.5f));
    menuLike->setContentSize(engine::Size(320, 480));
    menuLike->setPosition(160, 240);
    parent->addChild(menuLike);
    EXPECT_EQ(menuLike->convertToWorldSpace(Vec2(0, 0)), Vec2(160, 240));
    EXPECT_EQ(menuLike->convertToNodeSpace(Vec2(170, 250)), Vec2(10, 10));
}

TEST_F(NodeTest, ColourAndOpacityCascadeOnlyWhereTheParentSaysSo)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setColor(engine::Color3B::GRAY);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B::WHITE);

    // Colour and opacity were set before cascading was switched on, so switching it on must itself
    // bring the child up to date.
    parent->setCascadeColorEnabled(true);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B::GRAY);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    child->setColor(engine::Color3B(255, 0, 100));
    // Each channel is the child's value times the parent's over 255: with 166 from the parent, 255
    // gives 166 and 100 gives 65. The child's own colour stays as it was set.
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B(166, 0, 65));
    EXPECT_EQ(child->getColor(), engine::Color3B(255, 0, 100));
}

// Four of these calls must leave a message; for the others it is enough that they return. A child
// that already has a parent stays with it.
TEST_F(NodeTest, BadCallsAreHarmlessAndLogged)
{
    engine::testing::LogCapture log;
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(nullptr);
    parent->addChild(child);
    Node::create()->addChild(child); // already has a parent
    EXPECT_EQ(child->getParent(), parent);
    parent->removeChildByTag(1234);
    Node::create()->removeFromParent();
    parent->removeChild(Node::create());
    parent->stopActionByTag(7);
    parent->runAction(nullptr);
    EXPECT_TRUE(log.contains("null child"));
    EXPECT_TRUE(log.contains("already has a parent"));
    EXPECT_TRUE(log.contains("no child with tag 1234"));
    EXPECT_TRUE(log.contains("null action"));
}

TEST_F(NodeTest, ParentKeepsItsChildrenAliveUntilRemoved)
{
    Node* parent = RecordingNode::create("parent", journal);
    parent->addChild(RecordingNode::create("child", journal));
    parent->retain();
    // Drops the references that creation left in the pool. The parent then lives by the retain
    // above and the child by its parent alone, so removing the child deletes it at once. It was
    // never on stage, hence no "exit" in the journal.
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_TRUE(journal.empty());
    parent->removeAllChildren();
    EXPECT_EQ(journal, (std::vector<std::string>{"cleanup child", "delete child"}));
    parent->release();
}

TEST_F(NodeTest, GetSceneFindsTheRoot)
{
    Scene* scene = Scene::create();
    Node* leaf = Node::create();
    Node* middle = Node::create();
    middle->addChild(leaf);
    // A chain of parents that does not end in a scene gives null, even though the leaf has a
    // parent.
    EXPECT_EQ(leaf->getScene(), nullptr);
    scene->addChild(middle);
    EXPECT_EQ(leaf->getScene(), scene);
}

} // namespace
