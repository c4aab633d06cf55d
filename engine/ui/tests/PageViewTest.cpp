/*
 * Checks that a page view lays its pages side by side and comes to rest on one of them after
 * scrolls, swipes and taps. A scroll moves the inner container to minus the page index times the
 * window's width, so the tests read the resting place from the container's x and the turn events
 * from a journal. Frames are stepped by hand, and counting them shows that a turn is reported when
 * the scroll ends, not when it is asked for.
 */
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollDefaults.h"
#include "engine/ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using engine::Button;
using engine::Layout;
using engine::PageView;
using engine::Ref;
using engine::Scene;
using engine::ScrollDefaults;
using engine::Size;
using engine::Vec2;
using engine::Widget;

namespace {

using Journal = std::vector<std::string>;

// The length of a page scroll in frames, at 60 frames a second; rounding keeps a product just
// below a whole number from losing a frame.
const int SCROLL_FRAMES = static_cast<int>(std::lround(ScrollDefaults::PAGE_SCROLL_SECONDS * 60));

/// A window-sized page view of three pages, as stage select builds it: clipping off, centred in the window.
class PageViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::testing::addTestFrame("stage.png", Size(50, 50));
        scene = Scene::create();
        harness.runScene(scene);
        window = harness.director()->getWinSize();
        pages = makePageView();
    }

    // The view is returned without a parent, because one test needs it to wait off stage; tests
    // that scroll add it to the scene themselves.
    PageView* makePageView()
    {
        PageView* view = PageView::create();
        view->setClippingEnabled(false);
        view->setContentSize(window);
        view->setAnchorPoint(Vec2(0.5f, 0.5f));
        view->setPosition(window.width / 2, window.height / 2);
        // The index is read from the sender when the event comes, so an entry names the page that
        // the view then holds as current.
        view->addEventListener([this](Ref* sender, PageView::EventType) {
            journal.push_back("turn " + std::to_string(static_cast<PageView*>(sender)->getCurrentPageIndex()));
        });
        for (int i = 0; i < 3; ++i) {
            Layout* page = Layout::create();
            page->setContentSize(window);
            view->addPage(page);
        }
        return view;
    }
    float containerX() const { return pages->getInnerContainer()->getPositionX(); }

    Journal journal; // outlives the harness
    engine::testing::Harness harness;
    Scene* scene = nullptr;
    Size window;
    PageView* pages = nullptr;
};

TEST_F(PageViewTest, PagesLieSideBySide)
{
    EXPECT_EQ(pages->getInnerContainerSize(), Size(3 * window.width, window.height));
    EXPECT_EQ(pages->getPages().at(2)->getPosition(), Vec2(2 * window.width, 0));
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_EQ(containerX(), 0);
}

TEST_F(PageViewTest, ScrollToPageAnimatesAndReportsTheTurnAtTheEnd)
{
    scene->addChild(pages);
    pages->scrollToPage(1);
    // The index changes with the request, while the container needs all its frames to arrive and
    // the event waits for the last one.
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    harness.step(SCROLL_FRAMES - 1);
    EXPECT_TRUE(journal.empty());
    EXPECT_GT(containerX(), -window.width);
    harness.step();
    EXPECT_EQ(journal, (Journal{"turn 1"}));
    EXPECT_FLOAT_EQ(containerX(), -window.width);
}

TEST_F(PageViewTest, ScrollsAskedBeforeTheViewRunsEndOnceItRuns)
{
    pages->retain(); // kept off stage across frames
    pages->scrollToPage(0);
    // The later request replaces the first. Off stage no scroll time passes, so the first block of
    // frames brings no event and the second brings just one.
    pages->scrollToPage(2);
    harness.step(SCROLL_FRAMES);
    EXPECT_TRUE(journal.empty());
    scene->addChild(pages);
    pages->release();
    harness.step(SCROLL_FRAMES);
    EXPECT_EQ(journal, (Journal{"turn 2"}));
    EXPECT_FLOAT_EQ(containerX(), -2 * window.width);
}

TEST_F(PageViewTest, IndexOutsideThePagesIsIgnored)
{
    engine::testing::LogCapture log;
    scene->addChild(pages);
    // Three pages have the indices 0 to 2, so 3 and -1 lie just outside at either end.
    pages->scrollToPage(3);
    pages->scrollToPage(-1);
    harness.step(2 * SCROLL_FRAMES);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.contains("no page 3"));
}

TEST_F(PageViewTest, SwipeTurnsPastTheThresholdAndSpringsBackShortOfIt)
{
    scene->addChild(pages);
    const float threshold = ScrollDefaults::PAGE_TURN_FRACTION * window.width;
    struct Case {
        const char* name;
        float swipe; // finger movement along x; negative turns forward
        long page;   // the page shown afterwards
    };
    // All cases run on one view, so each begins where the last one ended: on pages 0, 1, 1, 0, 0,
    // 1 and 2. Changing their order changes the expected pages.
    const std::vector<Case> cases = {
        {"long swipe left", -(threshold + 10), 1},
        {"short swipe left", -(threshold - 10), 1},
        {"long swipe right", threshold + 10, 0},
        {"long swipe right on the first page", threshold + 10, 0},
        {"two long swipes left", -(threshold + 10), 1},
        {"", -(threshold + 10), 2},
        {"long swipe left on the last page", -(threshold + 10), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        harness.drag({200, 100}, {200 + c.swipe, 100}, 3);
        harness.step(SCROLL_FRAMES);
        // A swipe that springs back reports a turn too, with the index unchanged.
        EXPECT_EQ(journal, (Journal{"turn " + std::to_string(c.page)}));
        EXPECT_FLOAT_EQ(containerX(), -c.page * window.width);
    }
}

TEST_F(PageViewTest, TapOnAPageAtRestTurnsNothing)
{
    scene->addChild(pages);
    // A touch that does not move a resting view starts no scroll, so unlike a spring back it
    // reports no turn.
    harness.tap({200, 100});
    harness.step(SCROLL_FRAMES);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PageViewTest, SwipeThatBeginsOnAButtonCancelsItAndTurns)
{
    Button* stage = Button::create("stage.png");
    stage->setPosition(160, 100);
    stage->addTouchEventListener([this](Ref*, Widget::TouchEventType type) {
        if (type == Widget::TouchEventType::Cancelled) journal.push_back("cancelled");
        if (type == Widget::TouchEventType::Ended) journal.push_back("ended");
    });
    pages->getPages().at(0)->addChild(stage);
    scene->addChild(pages);
    // The touch begins at the button's position and moves 100 to the left. The view takes it over
    // on the way, so the button hears Cancelled and not Ended.
    harness.drag({160, 100}, {60, 100}, 5);
    harness.step(SCROLL_FRAMES);
    EXPECT_EQ(journal, (Journal{"cancelled", "turn 1"}));
}

TEST_F(PageViewTest, TouchDuringAScrollStillEndsOnAPage)
{
    scene->addChild(pages);
    pages->scrollToPage(1);
    // The tap lands with the scroll about half done and the container between two pages; the view
    // must still finish on page 1 and report it only once.
    harness.step(SCROLL_FRAMES / 2);
    harness.tap({200, 100});
    harness.step(SCROLL_FRAMES);
    EXPECT_EQ(journal, (Journal{"turn 1"}));
    EXPECT_FLOAT_EQ(containerX(), -window.width);
}

} // namespace
