/*
 * Loads emitters from property lists that the fixture writes, steps the clock and checks the
 * number of living particles, the active flag and the pixels. The second test feeds in files that
 * cannot give an emitter.
 */
#include "DrawingFixture.h"

#include "engine/scene/ParticleSystem.h"

#include <string>

namespace scenetests {
namespace {

using engine::ParticleSystem;

const std::string kYellow = "<array><real>1</real><real>1</real><real>0</real><real>1</real></array>";

std::string plist(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>\n";
}

class ParticleSystemTest : public DrawingTest {
protected:
    ParticleSystemTest()
    {
        // Half a second of emission at 40 a second; each particle lives a quarter of a second and stays put.
        writeFile("burst.plist", plist("<dict>"
                                       "<key>maxParticles</key><integer>50</integer>"
                                       "<key>duration</key><real>0.5</real>"
                                       "<key>emissionRate</key><real>40</real>"
                                       "<key>life</key><real>0.25</real>"
                                       "<key>speed</key><real>0</real>"
                                       "<key>startSize</key><real>10</real>"
                                       "<key>startColor</key>" + kYellow + "<key>endColor</key>" + kYellow +
                                       "</dict>"));
        // Well-formed XML whose root is an array instead of a dictionary, so loading fails on the
        // structure and not on the parsing.
        writeFile("array.plist", plist("<array><string>not an emitter</string></array>"));
    }
};

// At 40 a second and a life of 0.25 seconds, about 10 particles are alive at once, and the limit
// of 11 leaves one for rounding. The steps pass 0.6 seconds, beyond the duration of 0.5, and then
// 0.3 more, longer than the last particle can live.
TEST_F(ParticleSystemTest, EmitsWhileItsDurationLastsAndTheParticlesLiveOutTheirLife)
{
    ParticleSystem* particles = ParticleSystem::create("burst.plist");
    ASSERT_NE(particles, nullptr);
    particles->setPosition(100, 100);
    scene->addChild(particles, 0, 19);
    draw();
    harness.stepSeconds(0.2f);
    EXPECT_TRUE(particles->isActive());
    EXPECT_GT(particles->getParticleCount(), 5u);
    EXPECT_LE(particles->getParticleCount(), 11u); // a quarter-second's worth at most
    EXPECT_TRUE(pixelIs({100, 100}, engine::Color4B(255, 255, 0, 255)));
    // A particle of size 10 reaches 5 units from its centre, so 10 units away stays black.
    EXPECT_TRUE(pixelIs({110, 100}, BLACK));

    harness.stepSeconds(0.4f);
    EXPECT_FALSE(particles->isActive());
    harness.stepSeconds(0.3f);
    EXPECT_EQ(particles->getParticleCount(), 0u);
    EXPECT_TRUE(pixelIs({100, 100}, BLACK));
}

TEST_F(ParticleSystemTest, AMissingOrWrongFileGivesNullWithALogLine)
{
    for (const char* name : {"missing.plist", "array.plist"}) {
        engine::testing::LogCapture logs;
        EXPECT_EQ(ParticleSystem::create(name), nullptr) << name;
        EXPECT_TRUE(logs.contains(name)) << name;
    }
}

} // namespace
} // namespace scenetests
