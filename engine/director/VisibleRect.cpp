/*
 * Builds one rectangle from the director's visible origin and size and reads every edge, centre
 * and corner from it.
 */
#include "engine/director/VisibleRect.h"

#include "engine/director/Director.h"

namespace engine {

Rect VisibleRect::getVisibleRect()
{
    // Makes a director if there is none. Without a view its origin and size are zero, so every
    // point is (0, 0).
    Director* director = Director::getInstance();
    return Rect(director->getVisibleOrigin(), director->getVisibleSize());
}

Vec2 VisibleRect::left()
{
    Rect r = getVisibleRect();
    return {r.getMinX(), r.getMidY()};
}

Vec2 VisibleRect::right()
{
    Rect r = getVisibleRect();
    return {r.getMaxX(), r.getMidY()};
}

// The top is the largest y: for origin (0, 0) and size 320 x 568 this gives (160, 568), and
// bottom() gives (160, 0).
Vec2 VisibleRect::top()
{
    Rect r = getVisibleRect();
    return {r.getMidX(), r.getMaxY()};
}

Vec2 VisibleRect::bottom()
{
    Rect r = getVisibleRect();
    return {r.getMidX(), r.getMinY()};
}

Vec2 VisibleRect::center()
{
    Rect r = getVisibleRect();
    return {r.getMidX(), r.getMidY()};
}

Vec2 VisibleRect::leftTop()
{
    Rect r = getVisibleRect();
    return {r.getMinX(), r.getMaxY()};
}

Vec2 VisibleRect::rightTop()
{
    Rect r = getVisibleRect();
    return {r.getMaxX(), r.getMaxY()};
}

Vec2 VisibleRect::leftBottom()
{
    Rect r = getVisibleRect();
    return {r.getMinX(), r.getMinY()};
}

Vec2 VisibleRect::rightBottom()
{
    Rect r = getVisibleRect();
    return {r.getMaxX(), r.getMinY()};
}

} // namespace engine
