/*
 * Checks the sprites that carry a Box2D body, from building the body and its shape to moving the
 * node back onto it. Positions turn into metres at 32 points to one, so the expected numbers are
 * point values divided or multiplied by 32. Tests that give a sprite its body load the shape file
 * into the shared cache, then call init, setWorld and createBody in that order. The cache outlives
 * a test, which is why the fixture empties it on both sides.
 */
#include "Game/Extension/GB2ShapeCache-x.h"
#include "Game/Sprite/EnemyBodySprite.h"
#include "Game/Sprite/PlayerBodySprite.h"

#include "Game/Layer/tests/PlayWorld.h"

#include "engine/actions/Animation.h"
#include "engine/scene/Sprite.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using engine::Vec2;
using engine::testing::LogCapture;

class BodySpriteTest : public ::testing::Test {
protected:
    // Member initialisers run before this body, so the cache pointer is already set when reset is
    // called.
    BodySpriteTest() { cache->reset(); }
    ~BodySpriteTest() override { cache->reset(); }

    play::PlayWorld world;
    GB2ShapeCache* cache = GB2ShapeCache::sharedGB2ShapeCache();
    // No gravity, and no test steps this world: bodies stay where they are put, so positions can
    // be compared exactly.
    b2World physics{b2Vec2(0, 0)};
};

TEST_F(BodySpriteTest, BodyTypeZeroIsStaticTwoKinematicAnyOtherDynamic)
{
    cache->addShapesWithFile("main_enemy_5_body.plist", 1, 1);
    // These codes are not Box2D's enum values, where 1 is kinematic and 2 dynamic, so a plain cast
    // would swap the two. The 7 stands for numbers outside 0 to 2.
    const std::pair<int, b2BodyType> cases[] = {
        {0, b2_staticBody}, {1, b2_dynamicBody}, {2, b2_kinematicBody}, {7, b2_dynamicBody}};
    for (const auto& [type, expected] : cases) {
        EnemyBodySprite block;
        ASSERT_TRUE(block.init(Vec2(100, 200), 5, false, 1, 1));
        block.setWorld(&physics);
        block.createBody(type);
        EXPECT_EQ(block.getBody()->GetType(), expected) << type;
        block.destroyBody();
        EXPECT_EQ(block.getBody(), nullptr);
    }
}

TEST_F(BodySpriteTest, OriginIsTheCoordinateAcrossTheAxisInMetres)
{
    // Only init is called, so neither a shape nor a physics world is needed. The player and the
    // enemy made with true report x, 100 / 32 = 3.125; the enemy made with false reports y, 200 /
    // 32 = 6.25.
    PlayerBodySprite player;
    ASSERT_TRUE(player.init(Vec2(100, 200), 1, 1));
    EnemyBodySprite alongX;
    ASSERT_TRUE(alongX.init(Vec2(100, 200), 3, false, 1, 1));
    EnemyBodySprite alongY;
    ASSERT_TRUE(alongY.init(Vec2(100, 200), 1, true, 1, 1));
    EXPECT_FLOAT_EQ(player.getOriginPosition(), 3.125f);
    EXPECT_FLOAT_EQ(alongX.getOriginPosition(), 6.25f);
    EXPECT_FLOAT_EQ(alongY.getOriginPosition(), 3.125f);
    EXPECT_EQ(player.getBodyName(), "main_player.png");
    EXPECT_EQ(alongX.getName(), "main_enemy_3");
    EXPECT_EQ(player.getNode()->getPosition(), Vec2(100, 200));
}

TEST_F(BodySpriteTest, CreateBodyAndSelectShareTheTail)
{
    cache->addShapesWithFile("main_enemy_3_body.plist", 1, 1);
    cache->addShapesWithFile("main_enemy_3_body_L.plist", 1.5f, 1);
    EnemyBodySprite car;
    ASSERT_TRUE(car.init(Vec2(96, 64), 3, false, 1, 1));
    car.setWorld(&physics);
    car.createBody(0);
    b2Body* body = car.getBody();
    // 96 / 32 = 3 and 64 / 32 = 2.
    EXPECT_EQ(body->GetPosition(), b2Vec2(3, 2));
    EXPECT_FLOAT_EQ(body->GetAngle(), 0);
    EXPECT_TRUE(body->IsFixedRotation());
    EXPECT_TRUE(body->IsBullet());
    EXPECT_EQ(body->GetUserData().pointer, reinterpret_cast<std::uintptr_t>(car.getNode()));
    EXPECT_EQ(car.getNode()->getAnchorPoint(), Vec2(0.5f, 0.5f));
    car.destroyBody();

    // The lengthened shape: main_enemy_3 followed by L, half as long again along x.
    LogCapture log;
    car.select();
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(car.getBody()->GetType(), b2_dynamicBody);
    // The fixture's box includes Box2D's polygon radius on both sides, hence the added 2 *
    // b2_polygonRadius. The shape itself is 1.5 * 81.5 = 122.25 points long, about 3.82 m.
    const b2AABB box = car.getBody()->GetFixtureList()->GetAABB(0);
    EXPECT_NEAR(box.upperBound.x - box.lowerBound.x, 1.5f * 81.5f / 32 + 2 * b2_polygonRadius, 1e-4f);
}

TEST_F(BodySpriteTest, UpdatePutsTheNodeOnTheBody)
{
    cache->addShapesWithFile("main_player_body.plist", 1, 1);
    PlayerBodySprite player;
    ASSERT_TRUE(player.init(Vec2(0, 0), 1, 1));
    player.setWorld(&physics);
    player.createBody(0);
    // Metres (2, 3) become points (64, 96). Box2D turns counterclockwise in radians while the node
    // turns clockwise in degrees, so 0.5 rad reads as about -28.65.
    player.getBody()->SetTransform(b2Vec2(2, 3), 0.5f);
    player.update();
    EXPECT_EQ(player.getNode()->getPosition(), Vec2(64, 96));
    EXPECT_FLOAT_EQ(player.getNode()->getRotation(), -0.5f * 57.29578f);
}

TEST_F(BodySpriteTest, AnimationsLeaveOutMissingFrames)
{
    PlayerBodySprite player;
    EXPECT_TRUE(player.createAnimation("x", 3, 2, 0.1f)->getFrames().empty());
    // Capturing starts after the first call, so the single line counted below comes from the
    // "absent" animation.
    LogCapture log;
    EXPECT_TRUE(player.createAnimation("absent", 1, 2, 0.1f)->getFrames().empty());
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(BodySpriteTest, EachShippedShapeCoversItsPictureAndHasMass)
{
    // The lengthened shapes are named differently: the player's ends in _L, the enemies' in a bare
    // L.
    const struct {
        const char* file;
        const char* body;
        const char* frame;
    } shapes[] = {
        {"main_player_body.plist", "main_player", "main_player.png"},
        {"main_player_body_L.plist", "main_player_L", "main_player.png"},
        {"main_enemy_1_body.plist", "main_enemy_1", "main_enemy_1.png"},
        {"main_enemy_1_body_L.plist", "main_enemy_1L", "main_enemy_1.png"},
        {"main_enemy_2_body.plist", "main_enemy_2", "main_enemy_2.png"},
        {"main_enemy_2_body_L.plist", "main_enemy_2L", "main_enemy_2.png"},
        {"main_enemy_3_body.plist", "main_enemy_3", "main_enemy_3.png"},
        {"main_enemy_3_body_L.plist", "main_enemy_3L", "main_enemy_3.png"},
        {"main_enemy_4_body.plist", "main_enemy_4", "main_enemy_4.png"},
        {"main_enemy_4_body_L.plist", "main_enemy_4L", "main_enemy_4.png"},
        {"main_enemy_5_body.plist", "main_enemy_5", "main_enemy_5.png"},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.file);
        cache->addShapesWithFile(shape.file, 1, 1);
        EXPECT_EQ(cache->anchorPointForShape(shape.body), Vec2(0.5f, 0.5f));
        b2BodyDef definition;
        // Box2D gives static bodies a mass of zero, so the mass check needs a dynamic one.
        definition.type = b2_dynamicBody;
        b2Body* body = physics.CreateBody(&definition);
        cache->addFixturesToBody(body, shape.body);
        // Asserted rather than expected, because the lines below dereference the fixture.
        ASSERT_NE(body->GetFixtureList(), nullptr);
        EXPECT_GT(body->GetMass(), 0);
        // Only the first fixture in the list is measured, so it has to span the whole picture by
        // itself.
        const b2AABB box = body->GetFixtureList()->GetAABB(0);
        const engine::Size picture = engine::Sprite::createWithSpriteFrameName(shape.frame)->getContentSize();
        EXPECT_NEAR((box.upperBound.x - box.lowerBound.x - 2 * b2_polygonRadius) * 32, picture.width, 1e-3f);
        EXPECT_NEAR((box.upperBound.y - box.lowerBound.y - 2 * b2_polygonRadius) * 32, picture.height, 1e-3f);
    }
}

} // namespace
