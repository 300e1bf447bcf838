// Incidents and ceremonies on the pitch, and the weather over the view.
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "match_view_fixture.h"
#include "render/surroundings.h"

namespace {

// Sets up incidents and weather on a match by hand, draws them and counts pixels in the colours
// that belong to them. Blinking parts depend on the view's time, so tests pick times when they
// show or are hidden. The weather tests drive the global weather time instead and compare canvases
// by hash or by their commonest colour; the remainder test needs no canvas at all. For the
// incidents the pitch is emptied and both kits get colours of their own, so a shirt found in a
// picture tells whose it is.
class IncidentTest : public MatchViewTest {
protected:
    void SetUp() override {
        MatchViewTest::SetUp();
        emptyPitch();
        m.kits[0] = makeKit(0xD01010, 0xF0F0F0, 0x202020, 0x202020, 0);
        m.kits[1] = makeKit(0x1040D0, 0xF0E000, 0x303030, 0x303030, 0);
    }
};

TEST_F(IncidentTest, MedicsFaceTheirWayAndLeaveLeft) {
    m.medicPatient = 4;
    m.players[4].pos = V2{30, 50};
    m.medicPos[0] = V2{20, 50};
    m.medicPos[1] = V2{30, 60};
    m.medicState = 0;
    EXPECT_EQ(medicDirection(m, 0), 2);
    EXPECT_EQ(medicDirection(m, 1), 1);
    // 10 units across against 0.5 along: the longer distance decides, so he faces left (3).
    m.medicPos[0] = V2{40, 50.5f};
    EXPECT_EQ(medicDirection(m, 0), 3);
    m.medicState = 2;
    EXPECT_EQ(medicDirection(m, 0), 3);
    // Medic 1 would face 1 if still heading for the patient, so this shows that leaving ignores
    // where the patient is.
    EXPECT_EQ(medicDirection(m, 1), 3);
    // Drawn: the medical bag's red cross.
    MatchView v = viewCentredOn(pitchPx(30), pitchPx(60));
    drawMedic(v, 1);
    EXPECT_GT(count(300, 160, 340, 190, Color{220, 30, 30, 255}), 0);
}

TEST_F(IncidentTest, InvadersCoverPlayersAndWaitForTheirStart) {
    m.invasion = true;
    // Between the two delays: the fan with delay 1 has started, the one with 3 has not.
    m.invTime = 2;
    Match::Fan early, late;
    early.pos = early.target = V2{30, 50};
    early.colour = 0x11EE11;
    early.colour2 = 0x11EE11;
    early.delay = 1;
    late = early;
    late.pos = late.target = V2{36, 50};
    late.colour = late.colour2 = 0xEE11EE;
    late.delay = 3;
    // The waiting fan comes first, so drawing has to skip him and go on to the other.
    m.fans = {late, early};
    m.players[3].onPitch = true;
    m.players[3].pos = V2{30, 50.5f};   // in front of the invader
    m.zoom = 1;
    m.camera = V2{33, 50};
    renderMatch(m, false);
    EXPECT_GT(count(0, 0, 640, 360, rgb(0x11EE11)), 10);
    EXPECT_EQ(count(0, 0, 640, 360, rgb(0xEE11EE)), 0);
    // Without the invasion the same spot shows the player.
    m.invasion = false;
    clear();
    renderMatch(m, false);
    EXPECT_EQ(count(0, 0, 640, 360, rgb(0x11EE11)), 0);
    EXPECT_GT(runDirection(V2{-3, 1}), 2);
    // Equal distances on both axes count as along the pitch, hence 0 and not a sideways direction.
    EXPECT_EQ(runDirection(V2{1, 1}), 0);
}

TEST_F(IncidentTest, BrawlCloudAndItsShout) {
    m.fighterA = 2;
    m.fighterB = 14;
    m.players[2].pos = V2{30, 50};
    m.players[14].pos = V2{32, 50};
    m.fightTimer = 3;
    m.fightKind = 1;
    const Color shout{255, 220, 60, 255};
    // The fighters stand at x 30 and 32, so centring on 31 puts the cloud at the middle of the
    // canvas, around (320, 180).
    MatchView v = viewCentredOn(pitchPx(31), pitchPx(50), 0.3);   // trunc(1.5) odd: shown
    drawBrawl(v);
    EXPECT_GT(count(0, 0, 640, 360, shout), 0);
    clear();
    v.nowSec = 0.5;   // trunc(2.5) even: hidden
    drawBrawl(v);
    EXPECT_EQ(count(0, 0, 640, 360, shout), 0);
    EXPECT_TRUE(anyDrawn(300, 170, 340, 190));   // the dust
    clear();
    m.fightKind = 2;
    drawBrawl(v);
    EXPECT_GT(count(0, 0, 640, 360, Color{255, 230, 60, 255}), 0);   // stars
    clear();
    m.fighterB = -1;
    drawBrawl(v);
    EXPECT_FALSE(anyDrawn(0, 0, 640, 360));
}

TEST_F(IncidentTest, ASentOffWalkerShowsTheCardForSixSeconds) {
    Walker w;
    w.pos = V2{30, 50};
    w.target = V2{-2, 50};
    w.side = 1;
    w.sentOff = true;
    w.timer = 5;
    m.walkers = {w};
    const Color card{230, 30, 30, 255};
    MatchView v = viewCentredOn(pitchPx(30), pitchPx(50), 0.4);   // trunc(1.2) odd
    drawWalkers(v);
    EXPECT_GT(count(0, 0, 640, 360, card), 0);
    clear();
    // The view's time stays at 0.4, where the blink shows the card, so its absence is due to the
    // timer alone.
    m.walkers[0].timer = 6.5f;
    drawWalkers(v);
    EXPECT_EQ(count(0, 0, 640, 360, card), 0);
    EXPECT_GT(count(0, 0, 640, 360, rgb(0x1040D0)), 0);   // the away shirt
}

TEST_F(IncidentTest, OnlyHomeGoalsSmoke) {
    m.phase = Match::Celebration;
    m.phaseTime = 3;
    for (int side : {1, 0}) {
        m.lastGoalSide = side;
        clear();
        drawGoalSmoke(cornerView());
        EXPECT_EQ(anyDrawn(0, 0, 640, 360), side == 0) << side;
    }
    // The loop ended on side 0, a home goal, so the early time is the sole reason for no smoke.
    m.phaseTime = 0.5f;   // not yet
    clear();
    drawGoalSmoke(cornerView());
    EXPECT_FALSE(anyDrawn(0, 0, 640, 360));
}

TEST_F(IncidentTest, PhotoFlashesAreTheSameEveryRun) {
    m.ceremony = true;
    m.ceremonyState = 0;
    m.ceremonyTime = 3;
    std::map<int, uint64_t> first;
    for (int run = 0; run < 2; ++run)
        for (int k = 0; k < 10; ++k) {
            clear();
            drawOfficialPhoto(cornerView(k * 0.2));
            // The first run records a hash for each of ten times, 0 to 1.8 s; the second must
            // match them, which would fail if the flashes drew on a running random generator.
            if (run == 0) {
                first[k] = canvasHash();
            } else {
                EXPECT_EQ(canvasHash(), first[k]) << k;
            }
        }
}

// ---------------------------------------------------------------------------
// Weather
// ---------------------------------------------------------------------------
class WeatherTest : public MatchViewTest {
protected:
    void SetUp() override {
        MatchViewTest::SetUp();
        saved = g_weatherTime;
        m.setup.evening = false;
    }
    void TearDown() override {
        g_weatherTime = saved;
        MatchViewTest::TearDown();
    }
    uint64_t drawAt(float wt) {
        g_weatherTime = wt;
        clear();
        drawWeather(cornerView());
        return canvasHash();
    }
    // The most common colour of the view: what the tints leave where no particle is.
    Color commonColour() const {
        std::map<uint32_t, int> n;
        for (int y = 0; y < 180; y += 2)
            for (int x = 0; x < 320; x += 2) {
                const Color c = at(x, y);
                ++n[(uint32_t)c.r | (uint32_t)c.g << 8 | (uint32_t)c.b << 16];
            }
        uint32_t best = 0;
        int most = -1;
        // The map runs in key order and only a higher count replaces the best, so a tie goes to
        // the smaller key and the result is repeatable.
        for (auto [c, k] : n)
            if (k > most) best = c, most = k;
        return Color{(unsigned char)(best & 255), (unsigned char)(best >> 8 & 255), (unsigned char)(best >> 16), 255};
    }
    float saved = 0;
};

TEST_F(WeatherTest, SameTimeSameDrops) {
    m.setup.weather = 3;
    const uint64_t a = drawAt(12.5f), b = drawAt(12.5f), c = drawAt(12.6f);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(WeatherTest, CountsAndKinds) {
    MatchSetup s;
    s.weather = 4;
    EXPECT_EQ(rainDropCount(s), 260);
    s.weather = 3;
    EXPECT_EQ(rainDropCount(s), 140);
    s.weather = 2;
    EXPECT_EQ(rainDropCount(s), 0);
    // With weather -1 the pitch decides: 4 has snow, 3 has none. A set weather wins over the
    // pitch, so 5 snows on pitch 3 and 2 shows no snow on pitch 4.
    s.weather = -1;
    s.pitch = 4;
    EXPECT_TRUE(snowShown(s));
    s.pitch = 3;
    EXPECT_FALSE(snowShown(s));
    s.weather = 5;
    EXPECT_TRUE(snowShown(s));
    s.weather = 2;
    s.pitch = 4;
    EXPECT_FALSE(snowShown(s));
}

// Drops wrap round the view: after ten minutes of frames the rain is as
// dense as at the start.
TEST_F(WeatherTest, RainKeepsFalling) {
    m.setup.weather = 3;
    auto wet = [&](float wt) {
        drawAt(wt);
        int n = 0;
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 320; ++x) n += !sameColor(at(x, y), BG);
        return n;
    };
    const int start = wet(0.5f), later = wet(600.0f);
    EXPECT_GT(start, 400);
    EXPECT_GT(later, start * 3 / 4);
}

// The particles wrap round the view by a remainder worked without the
// library's call: it must be std::fmod's to the bit, for the values the rain
// and snow give (growing with the time, either sign) and right at and beside
// whole multiples of the view's sizes, where a division rounds.
TEST(WeatherRemainder, IsTheLibrarysRemainderToTheBit) {
    std::vector<double> values = {0.0, -0.0, 1e-300, -1e-20, 179.99999999999997, 180.0, 180.00000000000003, 359.99999999999994,
                                  360.0, -180.0, -179.99999999999997, 1e14, -1e14 + 0.5, 9.99e14, 1e15, 1e300,
                                  std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    // k goes 1, 2, 4, 7, 12 and on towards 2e12, so a few dozen steps span the range. The products
    // stay below 2^53 and are therefore exact multiples.
    for (double k = 1; k < 2e12; k = std::floor(k * 1.7) + 1)  // whole multiples of n, and the numbers beside them
        for (double n : {180.0, 320.0, 7.0})
            for (double step : {-1.0, 0.0, 1.0}) {
                // nextafter gives the adjacent double towards the second argument, and k x n
                // itself when step is 0.
                const double v = std::nextafter(k * n, k * n + step);
                values.push_back(v);
                values.push_back(-v);
            }
    uint64_t state = 3;
    for (int i = 0; i < 200000; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The top 53 bits scaled by 2^-53 give a number from 0 up to but not including 1; less
        // 0.3, about three in ten are negative.
        const double unit = (double)(state >> 11) * 0x1.0p-53;
        values.push_back((unit - 0.3) * std::pow(10.0, (double)(i % 12)));
    }
    int checked = 0;
    for (double n : {180.0, 320.0, 7.0, 1.0, 4096.0, 2.5, 5000.0})
        for (double a : values) {
            const double want = std::fmod(a, n), got = weatherRemainder(a, n);
            // NaN equals nothing, itself included, so it needs its own check; an infinite a yields
            // it too.
            if (std::isnan(want)) {
                EXPECT_TRUE(std::isnan(got)) << a << " % " << n;
                continue;
            }
            // 0.0 == -0.0 holds, so the sign is compared apart: fmod(-180, 180) is -0.0.
            ASSERT_EQ(std::signbit(got), std::signbit(want)) << a << " % " << n;
            ASSERT_EQ(got, want) << std::hexfloat << a << " % " << n;
            ++checked;
        }
    // Seven divisors on more than 200000 values make over 1.4 million comparisons less a few NaNs,
    // so passing a million shows that the loops really ran.
    EXPECT_GT(checked, 1000000);
}

TEST_F(WeatherTest, AnEveningStormHasBothTints) {
    m.setup.weather = 4;
    // The same weather time in all three draws keeps moving particles from accounting for a
    // difference between the tints.
    drawAt(1);
    const Color storm = commonColour();
    m.setup.weather = 2;
    m.setup.evening = true;
    drawAt(1);
    const Color lights = commonColour();
    m.setup.weather = 4;
    drawAt(1);
    const Color both = commonColour();
    EXPECT_FALSE(sameColor(storm, BG));
    EXPECT_FALSE(sameColor(lights, BG));
    EXPECT_FALSE(sameColor(both, storm));
    EXPECT_FALSE(sameColor(both, lights));
    // Lightning lights the whole view.
    m.flashTime = 0.5f;
    drawAt(1);
    EXPECT_GT(commonColour().r, 60);
}

}  // namespace
