/*
 * Stores a car's tag and its earlier coordinate in a node used purely as a counted record.
 */
#include "Game/Sprite/UndoNode.h"

#include <new>

UndoNode* UndoNode::create(int stickTag, float lastPosition)
{
    // The new object starts with a reference count of one, which passes to the caller, who must
    // release it. If allocation fails, `record` is null and the `delete` below does nothing.
    auto* record = new (std::nothrow) UndoNode();
    if (record && record->init(stickTag, lastPosition)) return record;
    delete record;
    return nullptr;
}

int UndoNode::getStickTag() const
{
    return stickTag;
}

void UndoNode::setStickTag(int newStickTag)
{
    stickTag = newStickTag;
}

float UndoNode::getLastPosition() const
{
    return lastPosition;
}

void UndoNode::setLastPosition(float newLastPosition)
{
    lastPosition = newLastPosition;
}

bool UndoNode::init(int newStickTag, float newLastPosition)
{
    if (!Node::init()) return false;
    stickTag = newStickTag;
    lastPosition = newLastPosition;
    return true;
}
