// France against Argentina with everything around the players: the live
// stands, the figures beside the pitch, the trophy stage, incidents, a free
// kick's aid and the weather, written to build/test-output/surroundings_*.png
// for a reviewer. Each picture is also checked for what must be on it.
#include "match_view_fixture.h"
#include "render/surroundings.h"
#include "world/world.h"

namespace {

class SurroundingsPictures : public RenderCanvas {
protected:
    WorldFixture guard;
    FreshRenderer renderer;
    Match m;
    float savedWeatherTime = g_weatherTime;

    void SetUp() override {
        RenderCanvas::SetUp();
        g_world.build();
        SetRandomSeed(36);
    }
    void TearDown() override {
        g_weatherTime = savedWeatherTime;
        RenderCanvas::TearDown();
    }
    // A full, lively, televised home ground.
    MatchSetup franceArgentina() const {
        MatchSetup s = setupFor(World::nationIndex("FRA"), World::nationIndex("ARG"));
        s.control[0] = -1;
        s.media = true;
        s.crowdFill = 0.9f;
        s.attendance = 60000;
        s.crowdMood[0] = 75;
        s.crowdMood[3] = 9000;
        s.stageText = "Coupe du monde - Finale";
        return s;
    }
    // Starts the match and plays it on to open play.
    void start(const MatchSetup& s) {
        ASSERT_TRUE(initSeeded(m, s, 36));
        m.serial = 36;
        skipCeremony(m);
        for (int step = 0; step < 30 * 60 && m.phase != Match::Play; ++step) {
            m.update(1.0f / 60);
            m.cueCount = 0;
            m.rumbleCount = 0;
        }
    }
    void look(V2 camera, float zoom) {
        m.camera = camera;
        m.zoom = zoom;
    }
    static constexpr Color UNDRAWN{255, 0, 255, 255};
    void shoot(const char* name) {
        ClearBackground(UNDRAWN);
        renderMatch(m, false);
        save(name);
        EXPECT_EQ(count(0, 0, 640, 360, UNDRAWN), 0) << name;
    }
    int colourCount(uint32_t rgbValue) const { return count(0, 0, 640, 360, hexc(rgbValue)); }
};

// The home end and the left stand during a lap of honour at minute 12: the
// wave, the banner with its capo and drums, flags, flares, a mast, the ticker.
TEST_F(SurroundingsPictures, HomeEnd) {
    start(franceArgentina());
    m.clock = 12.8f;
    m.lap = true;
    m.lapSide = 0;
    ASSERT_GE(crowdWavePhase(m), 0.0f);
    look(V2{20, 0}, 1);
    shoot("surroundings_home_end");
    EXPECT_GT(colourCount(0x080A12) + colourCount(0xFFDC50), 100);   // the ticker
    EXPECT_GT(colourCount(0xC8C8C8), 5);                             // flag poles
}

// The away end celebrating an away goal: the away section in blue and white
// behind its rail, its banner, flags and flares.
TEST_F(SurroundingsPictures, AwayEnd) {
    start(franceArgentina());
    m.phase = Match::Celebration;
    m.phaseTime = 2;
    m.lastGoalSide = 1;
    m.score[1] = 1;
    look(V2{56, 120}, 1);
    shoot("surroundings_away_end");
    EXPECT_GT(colourCount(0x9A9AA8), 0);   // the segregation rail
    EXPECT_GT(colourCount((uint32_t)m.kits[1].shirt), 200);
}

TEST_F(SurroundingsPictures, NeutralVenue) {
    MatchSetup s = franceArgentina();
    s.neutral = true;
    start(s);
    m.phase = Match::Celebration;
    m.phaseTime = 2;
    m.lastGoalSide = 1;
    look(V2{56, 120}, 1);
    shoot("surroundings_neutral");
    EXPECT_EQ(colourCount(0x9A9AA8), 0);
}

// A floodlit evening: lit masts, phones in the stands, the blue tint and the glows.
TEST_F(SurroundingsPictures, FloodlitEvening) {
    MatchSetup s = franceArgentina();
    s.evening = true;
    start(s);
    look(V2{0, 0}, 1);
    shoot("surroundings_evening");
}

// The benches after a home goal, the tunnel, cameras and the rail camera.
TEST_F(SurroundingsPictures, BenchesAfterAHomeGoal) {
    start(franceArgentina());
    m.phase = Match::Celebration;
    m.phaseTime = 3;
    m.lastGoalSide = 0;
    m.score[0] = 1;
    look(V2{10, 52}, 1.6f);
    shoot("surroundings_benches");
    EXPECT_GT(colourCount(0xF07A20), 20);   // the home bibs
}

TEST_F(SurroundingsPictures, TrophyStyles) {
    start(franceArgentina());
    const char* names[5] = {"surroundings_trophy_0", "surroundings_trophy_1", "surroundings_trophy_2",
                            "surroundings_trophy_3", "surroundings_trophy_4"};
    for (int style = 0; style < 5; ++style) {
        m.trophy = true;
        m.trStyle = style;
        m.trWinner = 0;
        m.trPhase = 3;
        m.trTime = 2;
        m.trLifted = true;
        m.trOnStand = style < 2;
        m.trPodium = V2{8.4f, 52.5f};
        look(V2{14, 52.5f}, 1.4f);
        shoot(names[style]);
    }
}

TEST_F(SurroundingsPictures, Invasion) {
    start(franceArgentina());
    m.over = true;
    m.phase = Match::Finished;
    m.invasion = true;
    m.invSide = 0;
    m.invTime = 5;
    for (int i = 0; i < 24; ++i) {
        Match::Fan f;
        f.pos = V2{6.0f + 2.3f * i, 40.0f + (i * 7) % 20};
        f.target = i % 3 == 0 ? f.pos : f.pos + V2{3, -2};
        f.colour = i % 2 ? 0x1E3C96 : 0xF0F0F0;
        f.colour2 = 0xD01010;
        f.skin = (uint8_t)(i % 3);
        f.hair = (uint8_t)(i % 7);
        f.delay = (float)(i % 8);
        f.anim = 0.4f * i;
        f.flag = i % 4 == 1;
        m.fans.push_back(f);
    }
    look(V2{34, 50}, 1);
    shoot("surroundings_invasion");
}

TEST_F(SurroundingsPictures, Brawl) {
    start(franceArgentina());
    m.fighterA = 6;
    m.fighterB = 17;
    m.players[6].pos = V2{30, 50};
    m.players[17].pos = V2{32, 50};
    m.fightTimer = 3;
    m.fightKind = 2;
    look(V2{31, 49}, 2);
    shoot("surroundings_brawl");
    EXPECT_GT(count(0, 0, 640, 360, Color{255, 230, 60, 255}), 0);
}

TEST_F(SurroundingsPictures, Medics) {
    start(franceArgentina());
    m.medicPatient = 4;
    m.players[4].pos = V2{30, 50};
    m.players[4].action = 2;
    m.medicState = 1;
    m.medicPos[0] = V2{28.6f, 50};
    m.medicPos[1] = V2{31.4f, 50.2f};
    look(V2{30, 49}, 2);
    shoot("surroundings_medics");
    EXPECT_GT(count(0, 0, 640, 360, Color{220, 30, 30, 255}), 0);
}

// The walk-out: flame jets beside the tunnel, streamers in the top stand and the tifo.
TEST_F(SurroundingsPictures, WalkOut) {
    MatchSetup s = franceArgentina();
    s.crowdMood[2] = 1;
    ASSERT_TRUE(initSeeded(m, s, 36));
    m.serial = 36;
    m.ceremony = true;
    m.ceremonyState = -1;
    m.phase = Match::PreMatch;
    look(V2{4, 52.5f}, 1.5f);
    shoot("surroundings_walkout");
    look(V2{20, 0}, 1);
    shoot("surroundings_streamers");
}

TEST_F(SurroundingsPictures, FreeKickWithItsAid) {
    start(franceArgentina());
    m.phase = Match::SetPiece;
    m.spKind = Match::FreeKick;
    m.spTeam = 0;
    const V2 goal = m.goalCenter(0);
    m.spSpot = goal + V2{6, goal.y > 50 ? -24.0f : 24.0f};
    m.ballPos = m.spSpot;
    m.ballZ = 0;
    m.spTaker = 9;
    m.players[9].pos = m.spSpot + V2{-1, goal.y > 50 ? -1.0f : 1.0f};
    m.players[9].controller = 0;
    m.spDir = normalize(goal - m.spSpot + V2{3, 0});
    m.spCurl = -0.25f;
    m.spAimAid = true;
    look(m.spSpot + V2{0, goal.y > 50 ? 8.0f : -8.0f}, 1.4f);
    shoot("surroundings_free_kick");
}

TEST_F(SurroundingsPictures, Weather) {
    struct Case {
        const char* name;
        int weather;
    } cases[] = {
        {"surroundings_rain", 3}, {"surroundings_storm", 4}, {"surroundings_snow", 5}, {"surroundings_heat", 0}};
    for (const Case& c : cases) {
        MatchSetup s = franceArgentina();
        s.weather = c.weather;
        s.evening = c.weather == 4;
        start(s);
        g_weatherTime = 42;
        m.wind = V2{3, 0};
        m.flashTime = c.weather == 4 ? 0.1f : 0;
        look(m.ballPos, 1);
        shoot(c.name);
    }
}

}  // namespace
