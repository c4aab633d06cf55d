#pragma once

namespace engine {

/// Intrusive reference count. An object starts with one reference held by its creator; `create()` factories
/// hand that reference to the autorelease pool, which gives it up at the end of the frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    /// Gives up one reference; the object is deleted when none is left.
    void release();
    /// Hands one reference to the autorelease pool, which releases it when it is next drained.
    Ref* autorelease();
    unsigned getReferenceCount() const { return _referenceCount; }

protected:
    Ref() = default;

private:
    unsigned _referenceCount = 1;
};

/// Retains `value` (may be null) and releases what `slot` held before.
template <class T>
void assignRetained(T*& slot, T* value)
{
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

} // namespace engine
