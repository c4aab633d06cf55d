/*
 * Checks the list of fixture pairs that the listener keeps from Box2D's begin and end callbacks.
 * The first test feeds it hand-made contacts, so that repeats and swapped pairs come in a chosen
 * order; the second lets a real world raise the callbacks.
 */
#include "Game/Extension/ContactListener.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

/// A contact of two given fixtures, to feed the listener pairs in any order.
class PairContact : public b2Contact {
public:
    PairContact(b2Fixture* a, b2Fixture* b)
    {
        // Box2D's default contact constructor leaves both fixtures null, so they are set here.
        m_fixtureA = a;
        m_fixtureB = b;
    }
    // Pure virtual in b2Contact; without a body here the class could not be instantiated.
    void Evaluate(b2Manifold*, const b2Transform&, const b2Transform&) override {}
};

// Distinct addresses that are compared but never dereferenced, for n from 0 to 3.
b2Fixture* fakeFixture(int n)
{
    static char places[4];
    return reinterpret_cast<b2Fixture*>(&places[n]);
}

TEST(ContactListenerTest, KeepsPairsInOrderAndEndsOnlyTheSameOrder)
{
    b2Fixture* a = fakeFixture(0);
    b2Fixture* b = fakeFixture(1);
    b2Fixture* c = fakeFixture(2);
    b2Fixture* d = fakeFixture(3);
    ContactListener listener;
    PairContact ab(a, b), cd(c, d), ba(b, a);
    listener.BeginContact(&ab);
    listener.BeginContact(&cd);
    listener.BeginContact(&ab);
    EXPECT_EQ(listener.contacts, (std::vector<Contact>{{a, b}, {c, d}, {a, b}}));
    listener.EndContact(&ba);
    EXPECT_EQ(listener.contacts, (std::vector<Contact>{{a, b}, {c, d}, {a, b}}));
    // With ab, cd, ab listed, one end removes the first ab alone.
    listener.EndContact(&ab);
    EXPECT_EQ(listener.contacts, (std::vector<Contact>{{c, d}, {a, b}}));
    listener.EndContact(&ab);
    // The third end finds no ab left and changes nothing.
    listener.EndContact(&ab);
    EXPECT_EQ(listener.contacts, (std::vector<Contact>{{c, d}}));
}

TEST(ContactListenerTest, InAWorldDestroyingABodyEndsItsPairs)
{
    b2World world(b2Vec2(0, 0));
    ContactListener listener;
    world.SetContactListener(&listener);
    b2PolygonShape box;
    box.SetAsBox(1, 1);
    std::vector<b2Body*> bodies;
    // Boxes 2 wide at 0 and 1.5 overlap by 0.5, which gives one pair.
    for (float x : {0.0f, 1.5f}) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position.Set(x, 0);
        bodies.push_back(world.CreateBody(&definition));
        bodies.back()->CreateFixture(&box, 1);
    }
    world.Step(1.0f / 60, 10, 10);
    ASSERT_EQ(listener.contacts.size(), 1u);
    world.DestroyBody(bodies[0]);
    EXPECT_TRUE(listener.contacts.empty());
}

} // namespace
