#pragma once

#include "engine/base/Vector.h"
#include "engine/ui/ScrollView.h"

#include <functional>

namespace engine {

/// A horizontal scroll view of pages, each one view wide, that always comes to rest on a page.
///
/// Page i lies at i view widths from the left of the inner container. A swipe that drags the pages further than
/// `ScrollDefaults::PAGE_TURN_FRACTION` of the view's width turns to the next or previous page; a shorter one
/// springs back. Every scroll to a page, from a swipe or from `scrollToPage`, takes
/// `ScrollDefaults::PAGE_SCROLL_SECONDS` and ends with a Turning event.
class PageView : public ScrollView {
public:
    enum class EventType { Turning };
    /// Called with the page view as sender.
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    static PageView* create();
    bool init() override;

    /// Appends a page; a null page is refused with a log line.
    void addPage(Layout* page);
    const Vector<Layout*>& getPages() const { return _pages; }

    /// Scrolls, animated, to page `index`, which becomes the current page at once; an index outside the pages
    /// is ignored (with a log line).
    void scrollToPage(long index);
    long getCurrentPageIndex() const { return _currentPageIndex; }

    void addEventListener(const EventCallback& callback) { _eventCallback = callback; }

    /// The view's size, which is also the width of every page's place.
    void setContentSize(const Size& size) override;

protected:
    void endDrag() override;

private:
    /// Places the pages side by side and sizes the container to hold them, keeping the current page shown.
    void layoutPages();
    Vec2 containerPositionOfPage(long index) const;
    void pageScrollFinished();

    Vector<Layout*> _pages;
    long _currentPageIndex = 0;
    EventCallback _eventCallback;
};

} // namespace engine
