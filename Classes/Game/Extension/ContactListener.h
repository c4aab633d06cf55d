#pragma once

#include <box2d/box2d.h>

#include <vector>

/// Two fixtures that touch; equal when both fixtures are, in the same order.
struct Contact {
    b2Fixture* fixtureA;
    b2Fixture* fixtureB;

    bool operator==(const Contact& other) const
    {
        return fixtureA == other.fixtureA && fixtureB == other.fixtureB;
    }
};

/// The fixture pairs of a world that touch right now, in the order they began to touch.
class ContactListener : public b2ContactListener {
public:
    ~ContactListener() override = default;
    void BeginContact(b2Contact* contact) override;
    /// Removes the first pair equal to the contact's (fixture A, fixture B), keeping the order of the rest.
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    std::vector<Contact> contacts;
};
