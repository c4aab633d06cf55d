/*
 * Lays pages side by side in the scroll view's inner container and ends a drag with an animated
 * scroll to one of them. The current page index is the state the rest follows: a layout puts the
 * container back at that page, and a finished drag steps at most one page from it. A new page or
 * view size leads to a fresh layout.
 */
#include "engine/ui/PageView.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/ui/ScrollDefaults.h"

namespace engine {

PageView* PageView::create()
{
    return createAutoreleased<PageView>();
}

bool PageView::init()
{
    if (!ScrollView::init()) return false;
    setDirection(Direction::Horizontal);
    return true;
}

void PageView::addPage(Layout* page)
{
    if (!page) {
        log("PageView::addPage: null page");
        return;
    }
    _pages.pushBack(page);
    getInnerContainer()->addChild(page);
    layoutPages();
}

void PageView::setContentSize(const Size& size)
{
    ScrollView::setContentSize(size);
    layoutPages();
}

void PageView::layoutPages()
{
    if (!getInnerContainer()) return;
    float width = getContentSize().width;
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        Layout* page = _pages.at(i);
        // Adding the anchor offset puts the page's corner, not its anchor, at i view widths.
        page->setPosition(Vec2(static_cast<float>(i) * width, 0) + page->getAnchorPointInPoints());
    }
    // Widened to the view by the scroll view when there are no pages.
    setInnerContainerSize(Size(static_cast<float>(_pages.size()) * width, getContentSize().height));
    // Sizing the container has just jumped it to page 0 and stopped any running scroll, so the
    // current page is put back here. A scroll cut short this way reports no Turning.
    getInnerContainer()->setPosition(containerPositionOfPage(_currentPageIndex));
}

Vec2 PageView::containerPositionOfPage(long index) const
{
    return Vec2(-static_cast<float>(index) * getContentSize().width, 0);
}

void PageView::scrollToPage(long index)
{
    if (index < 0 || index >= static_cast<long>(_pages.size())) {
        log("PageView::scrollToPage: no page %ld (the view has %zu)", index, _pages.size());
        return;
    }
    // Set before the scroll runs, so a touch that stops it midway counts from the page aimed at.
    _currentPageIndex = index;
    scrollContainerTo(containerPositionOfPage(index), ScrollDefaults::PAGE_SCROLL_SECONDS,
                      [this] { pageScrollFinished(); });
}

void PageView::endDrag()
{
    if (_pages.empty()) return;
    long target = _currentPageIndex;
    if (isDragged()) {
        // Dragging left gives a negative swipe. With a view 400 wide the threshold is 60: -70
        // turns to the next page, -50 returns to the current one.
        float swipe = getInnerContainer()->getPositionX() - getDragStartPosition().x;
        float threshold = ScrollDefaults::PAGE_TURN_FRACTION * getContentSize().width;
        if (swipe < -threshold && target + 1 < static_cast<long>(_pages.size())) {
            ++target;
        } else if (swipe > threshold && target > 0) {
            --target;
        }
    } else if (getInnerContainer()->getPosition() == containerPositionOfPage(target)) {
        return; // a tap on a page at rest scrolls nothing
    }
    scrollToPage(target);
}

void PageView::pageScrollFinished()
{
    if (!_eventCallback) return;
    EventCallback callback = _eventCallback;
    callback(this, EventType::Turning);
}

} // namespace engine
