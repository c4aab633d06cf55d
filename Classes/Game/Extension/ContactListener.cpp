/*
 * Mirrors Box2D's begin and end callbacks in a plain list; a contact keeps its fixture order for
 * life, so the pair stored at the start matches at the end.
 */
#include "Game/Extension/ContactListener.h"

#include <algorithm>

void ContactListener::BeginContact(b2Contact* contact)
{
    contacts.push_back({contact->GetFixtureA(), contact->GetFixtureB()});
}

void ContactListener::EndContact(b2Contact* contact)
{
    const Contact ended{contact->GetFixtureA(), contact->GetFixtureB()};
    auto found = std::find(contacts.begin(), contacts.end(), ended);
    if (found != contacts.end()) contacts.erase(found);
}

void ContactListener::PreSolve(b2Contact*, const b2Manifold*) {}

void ContactListener::PostSolve(b2Contact*, const b2ContactImpulse*) {}
