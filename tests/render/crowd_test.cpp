// The live stands: the crowd's excitement and wave, the away end, banners,
// flags and the ticker; and the figures beside the pitch (benches, ball boys,
// photographers).
#include <cmath>

#include "match_view_fixture.h"
#include "render/surroundings.h"

namespace {

// Gives the tests a red home side, a blue away side and a ground 70% full. SetUp replaces the
// global g_look, so what one test does to the fill does not reach the next. Tests change m
// directly and then call the crowd functions on it or on a view.
class CrowdTest : public MatchViewTest {
protected:
    void SetUp() override {
        MatchViewTest::SetUp();
        m.kits[0] = makeKit(0xD01010, 0xF0F0F0, 0xD01010, 0xD01010, 0);
        m.kits[1] = makeKit(0x1040D0, 0xF0E000, 0x1040D0, 0x1040D0, 0);
        m.setup.attendance = 20000;
        // Feeds the away end's factor 0.8 + 3000 / 10000 = 1.1, so away singing is expected at 0.2
        // x 1.1 = 0.22 against 0.2 at home.
        m.setup.crowdMood[3] = 3000;
        g_look = StadiumLook{};
        g_look.fill = 0.7f;
    }
    // The view at a camera position, drawn without a transform.
    MatchView viewAt(int camX, int camY, double nowSec = 0.25) {
        // The camera set below is in canvas pixels, 5 to the metre with a 12 m margin: pixel 240
        // is 240 / 5 - 12 = 36 m.
        MatchView v = makeMatchView(m, nowSec, 1.0f / 60, false);
        v.camX = camX;
        v.camY = camY;
        return v;
    }
};

TEST_F(CrowdTest, ExcitementBySituation) {
    // An away value of -1 means that the away end is not checked for that chant.
    struct Case {
        const char* what;
        int phase, chant;
        float home, away;
    } cases[] = {
        {"singing", Match::Play, 0, 40 * 0.002f + 0.12f, (40 * 0.002f + 0.12f) * (0.8f + 3000 / 10000.0f)},
        {"loud", Match::Play, 1, 0.4f, -1},
        {"encouragement", Match::Play, 2, 0.32f, -1},
        {"tense", Match::Play, 3, 0.05f, -1},
        {"celebration chant", Match::Play, 5, 0.6f, -1},
        {"whistles", Match::Play, 4, 0.02f, -1},
        {"protest", Match::Play, 6, 0.02f, -1},
    };
    for (const Case& c : cases) {
        m.phase = c.phase;
        EXPECT_NEAR(crowdExcite(m, 0, c.chant), c.home, 1e-5f) << c.what;
        if (c.away >= 0) {
            EXPECT_NEAR(crowdExcite(m, 1, c.chant), c.away, 1e-5f) << c.what;
        }
    }

    // After a goal the chant no longer counts: chant 3 gives the home end 0.05 in play, yet the
    // scoring side is at 1 and the other at exactly 0.
    m.phase = Match::Celebration;
    m.lastGoalSide = 0;
    EXPECT_EQ(crowdExcite(m, 0, 3), 1.0f);
    EXPECT_EQ(crowdExcite(m, 1, 3), 0.0f);
    m.phase = Match::Replay;
    EXPECT_EQ(crowdExcite(m, 0, 3), 1.0f);
    m.offsideReplay = true;   // an offside review is no goal to cheer
    EXPECT_NEAR(crowdExcite(m, 0, 3), 0.05f, 1e-6f);
    m.offsideReplay = false;

    m.phase = Match::Play;
    // The trophy goes by trWinner, here the away side. It is cleared again below so that the
    // full-time checks don't meet it.
    m.trophy = true;
    m.trWinner = 1;
    EXPECT_NEAR(crowdExcite(m, 1, 0), 0.9f, 1e-6f);
    EXPECT_NEAR(crowdExcite(m, 0, 0), 0.05f, 1e-6f);
    m.trophy = false;

    m.over = true;
    m.score[0] = 2;
    m.score[1] = 0;
    m.sceneTime = 0;
    EXPECT_NEAR(crowdExcite(m, 0, 0), 0.95f, 1e-6f);
    // Late in the closing scene both ends are scaled by 0.35: the winners fall from 0.95 to
    // 0.3325, while the losers stand at 0.35 x 0.35 = 0.1225.
    m.sceneTime = 26;
    EXPECT_NEAR(crowdExcite(m, 0, 0), 0.35f * 0.95f, 1e-6f);
    EXPECT_NEAR(crowdExcite(m, 1, 0), 0.35f * 0.35f, 1e-6f);
    m.over = false;

    // In possession deep in the opponents' half the home end wakes up, even in tense silence.
    m.phase = Match::Play;
    m.possessionTeam = 0;
    // Puts the ball 10 m in front of the goal the home side attacks, on the pitch side whichever
    // end that is. The assertion below guards the setup: progress must be past 0.78 for the
    // excitement check to mean anything.
    m.ballPos = m.goalCenter(0) + V2{0, m.goalCenter(0).y > 50 ? -10.0f : 10.0f};
    ASSERT_GT(m.progress(0, m.ballPos), 0.78f);
    EXPECT_NEAR(crowdExcite(m, 0, 3), 0.5f, 1e-6f);
    EXPECT_NEAR(crowdExcite(m, 1, 3), 40 * 0.002f * 1.1f + 0.12f * 1.1f, 1e-5f);

    // A drill silences both ends completely, even with chant 5, which gives the home end 0.6 in a
    // match.
    m.setup.drill = 2;
    EXPECT_EQ(crowdExcite(m, 0, 5), 0.0f);
    EXPECT_EQ(crowdExcite(m, 1, 5), 0.0f);
}

TEST_F(CrowdTest, TheWave) {
    // A wave needs enough mood and enough spectators: 60 with a fill of 0.7 allows one, while a
    // mood of 44 or a fill of 0.2 does not.
    m.setup.crowdMood[0] = 60;
    m.phase = Match::Play;
    m.clock = 12.0f;
    EXPECT_FLOAT_EQ(crowdWavePhase(m), 0.0f);
    // A wave lasts 2.2 minutes and its phase runs from 0 to 1, so 1.1 minutes after the start at
    // 12 gives 0.5. Outside a wave the phase is -1.
    m.clock = 13.1f;
    EXPECT_NEAR(crowdWavePhase(m), 0.5f, 1e-4f);
    m.clock = 14.25f;   // 2.2 minutes after it started
    EXPECT_EQ(crowdWavePhase(m), -1.0f);
    m.clock = 31.5f;
    EXPECT_GE(crowdWavePhase(m), 0.0f);
    m.clock = -6.0f;    // where the cycle would run, but before minute 10
    EXPECT_EQ(crowdWavePhase(m), -1.0f);

    // Back inside a wave, so that each -1 below comes from the one condition just changed, with
    // the others restored first.
    m.clock = 12.5f;
    m.setup.crowdMood[0] = 44;
    EXPECT_EQ(crowdWavePhase(m), -1.0f);
    m.setup.crowdMood[0] = 60;
    g_look.fill = 0.2f;
    EXPECT_EQ(crowdWavePhase(m), -1.0f);
    g_look.fill = 0.7f;
    m.phase = Match::Celebration;
    EXPECT_EQ(crowdWavePhase(m), -1.0f);
}

// The segregation rail, the away flags' poles and the home banner appear only
// at a home ground.
TEST_F(CrowdTest, ANeutralVenueHasNoAwayEndDisplays) {
    const Color rail = rgb(0x9A9AA8), pole = rgb(0xC8C8C8), homeShirt = rgb(0xD01010);
    for (bool neutral : {false, true}) {
        m.setup.neutral = neutral;
        MatchView bottom = viewAt(140, 465);
        // Excitement and wave are set by hand, since drawCrowd reads them from the view. Both ends
        // get 0.9 so that a display missing at the neutral venue can't be put down to a quiet
        // crowd.
        bottom.homeExcite = bottom.awayExcite = 0.9f;
        bottom.wavePhase = -1;
        clear();
        drawCrowd(bottom);
        const int rails = count(0, 0, 320, 180, rail), poles = count(0, 0, 320, 180, pole);
        MatchView top = viewAt(0, 0);
        top.homeExcite = top.awayExcite = 0.9f;
        top.wavePhase = -1;
        clear();
        drawCrowd(top);
        // The strip where the banner hangs is 160 by 6, about 960 pixels, so more than 300 in the
        // shirt's colour means a real banner and not stray pixels.
        const int banner = count(150, 24, 310, 30, homeShirt);
        if (neutral) {
            EXPECT_EQ(rails, 0);
            EXPECT_EQ(poles, 0);
            EXPECT_EQ(banner, 0);
        } else {
            EXPECT_GT(rails, 0);
            EXPECT_GT(poles, 0);
            EXPECT_GT(banner, 300);
        }
    }
    m.setup.neutral = true;
    // A neutral venue is split at 34, the x of the goals' centre. An empty home ground is the
    // other extreme and must still give a finite line, 67.768.
    EXPECT_EQ(awayLine(m.setup), 34.0f);
    m.setup.neutral = false;
    m.setup.attendance = 0;
    EXPECT_FLOAT_EQ(awayLine(m.setup), 67.768f);
}

// Whistles or protest: every occupied home seat shows a live supporter, one in
// three waving a handkerchief; calm supporters are left to the painted ground.
TEST_F(CrowdTest, AProtestingCrowdStandsUp) {
    MatchView v = viewAt(0, 60);   // the left stand down to y = 36 m
    v.homeExcite = 0.0f;
    v.awayExcite = 0.0f;
    v.wavePhase = -1;
    v.crowdChant = 0;
    drawCrowd(v);
    EXPECT_FALSE(anyDrawn(0, 0, 29, 180));
    // 0.02 is what crowdExcite gives for chant 6, so the supporters stand up because of the chant
    // and not because of excitement.
    v.homeExcite = 0.02f;
    v.crowdChant = 6;
    int occupied = 0, shown = 0;
    // Counts the seats that should be filled, separately from drawCrowd, on the same grid of
    // 3-pixel cells: 60 rows of 9, so at most 540.
    for (int py = 60; py < 240; py += 3)
        for (int px = 0; px < 27; px += 3) {
            // The first part is the seat's distance behind x = -6.2 m: pixel 0 is x = -12, so 5.8
            // m back, and pixel 24 is 1 m back.
            if (-6.2f - (px / 5.0f - 12) > g_look.depth[0] - 2.2f) continue;   // under the roof
            const uint32_t h = spectatorHash(px / 3, py / 3);
            // A seat is taken when its hash modulo 1000 is below the fill in thousandths: with
            // 0.7, remainders 0 to 699. The hash depends only on the cell, so the same seats are
            // filled in every frame.
            occupied += (int)(h % 1000) < (int)(g_look.fill * 1000);
        }
    // The handkerchiefs move, so four moments are tried and one frame showing their white is
    // enough.
    for (double t : {0.0, 0.1, 0.2, 0.3}) {
        clear();
        v.nowSec = t;
        drawCrowd(v);
        if (count(0, 0, 29, 180, rgb(0xF0F0F0)) > 0) ++shown;
    }
    clear();
    drawCrowd(v);
    int drawn = 0;
    for (int py = 60; py < 240; py += 3)
        for (int px = 0; px < 27; px += 3) drawn += !sameColor(at(px, py - 60 + 1), BG);
    // Keeps the comparison below from passing on an almost empty stand.
    EXPECT_GT(occupied, 50);
    EXPECT_EQ(drawn, occupied);
    EXPECT_GT(shown, 0);
}

TEST_F(CrowdTest, TickerMessages) {
    m.score[0] = 1;
    m.score[1] = 0;
    m.phase = Match::Celebration;
    m.lastGoalSide = 0;
    EXPECT_EQ(tickerMessage(m, 0).text, "  BUT !  BUT !  BUT !  ROU  ");
    EXPECT_EQ(tickerMessage(m, 0).background, 0x0A0A28u);
    // The goal message flashes: the same text changes background between 0 and 0.2 s.
    EXPECT_EQ(tickerMessage(m, 0.2).background, 0x280A0Au);
    m.phase = Match::Replay;
    // rfind from position 0 tests only the start of the text, so whatever follows the first
    // advertisement is left open.
    EXPECT_EQ(tickerMessage(m, 0).text.rfind("  ROU 1 - 0 BLE   PIXEL COLA", 0), 0u);
    // The phase is still Replay here, so this also shows that the end of the match wins over the
    // replay's score line.
    m.over = true;
    EXPECT_EQ(tickerMessage(m, 0).text, "  MERCI À TOUS !  ROU 1 - 0 BLE   BON RETOUR   ");
    m.over = false;
    m.phase = Match::PreMatch;
    m.ceremony = true;
    m.setup.stageText = "Coupe - Finale";
    EXPECT_EQ(tickerMessage(m, 0).text, "  BIENVENUE  -  Rouges  -  Bleus  -  Coupe - Finale  ");
}

TEST_F(CrowdTest, BenchMoods) {
    m.phase = Match::Celebration;
    m.lastGoalSide = 0;
    // 1 is a happy bench, -1 a slumped one and 0 a neutral one.
    EXPECT_EQ(benchMood(m, 0), 1);
    EXPECT_EQ(benchMood(m, 1), -1);
    m.phase = Match::Play;
    EXPECT_EQ(benchMood(m, 0), 0);
    m.over = true;
    m.score[0] = m.score[1] = 1;
    EXPECT_EQ(benchMood(m, 0), 0);
    EXPECT_EQ(benchMood(m, 1), 0);
    m.score[1] = 3;
    EXPECT_EQ(benchMood(m, 0), -1);
    EXPECT_EQ(benchMood(m, 1), 1);
    m.over = false;
    m.trophy = true;
    // The score is still 1 - 3 against the home side, yet its bench is happy: the trophy's winner
    // decides, not the goals.
    m.trWinner = 0;
    EXPECT_EQ(benchMood(m, 0), 1);
}

// Seven substitutes at most sit on the bench; the last two shown also warm
// up during play; a slumped bench differs from a seated one.
TEST_F(CrowdTest, BenchesShowSevenAndTwoWarmUp) {
    const Color bib = rgb(0xF07A20);
    auto bibPixels = [&](int benchSize, int phase) {
        m.bench[0].assign(benchSize, 0);
        // Only the home bench is filled, so the bib pixels counted are all its own.
        m.bench[1].clear();
        m.phase = phase;
        clear();
        drawBenches(viewAt(0, 160));
        return count(0, 0, 120, 180, bib);
    };
    // In a break nobody warms up, which makes it the baseline. Nine substitutes must give the same
    // pixels as seven, and a bench of two sends nobody out.
    const int seven = bibPixels(7, Match::Break), nine = bibPixels(9, Match::Break);
    EXPECT_GT(seven, 0);
    EXPECT_EQ(seven, nine);
    EXPECT_GT(bibPixels(7, Match::SetPiece), seven);
    EXPECT_EQ(bibPixels(2, Match::SetPiece), bibPixels(2, Match::Break));

    m.bench[0].assign(7, 0);
    m.phase = Match::Break;
    clear();
    drawBenches(viewAt(0, 160));
    const uint64_t seated = canvasHash();
    m.phase = Match::Celebration;
    m.lastGoalSide = 1;
    clear();
    drawBenches(viewAt(0, 160));
    EXPECT_NE(canvasHash(), seated);
}

TEST_F(CrowdTest, BallBoysAndPhotographers) {
    struct Case {
        int phase;
        V2 ball;
        bool ready;
    } cases[] = {
        {Match::SetPiece, {17, -1}, true},  {Match::Stoppage, {17 + 11.9f, -2.6f}, true},
        {Match::Play, {17, -1}, false},     {Match::SetPiece, {17 + 12.5f, -2.6f}, false},
    };
    for (const Case& c : cases) {
        m.phase = c.phase;
        m.ballPos = c.ball;
        EXPECT_EQ(ballBoyReady(m, 0), c.ready) << c.phase << " " << c.ball.x;
    }
    // Samples 8 photographers 6 times a second over 10 seconds, 480 samples, because a single
    // instant may well hold no flash.
    auto flashes = [&](int end) {
        int n = 0;
        for (int k = 0; k < 60; ++k)
            for (int j = 0; j < 8; ++j) n += photographerFlashes(m, end, j, k / 6.0);
        return n;
    };
    // Photographers fire only with the ball within about 25 m of their own goal line: 24.9 does
    // and 25.1 doesn't, and 80.5 is 24.5 from the line at 105.
    m.ballPos = {34, 24.9f};
    EXPECT_GT(flashes(0), 0);
    EXPECT_EQ(flashes(1), 0);
    m.ballPos = {34, 25.1f};
    EXPECT_EQ(flashes(0), 0);
    m.ballPos = {34, 80.5f};
    EXPECT_GT(flashes(1), 0);
}

// A training drill shows only the goal shadows and the corner flags of all this.
TEST_F(CrowdTest, ADrillKeepsTheGroundBare) {
    m.setup.drill = 1;
    m.setup.media = true;
    m.zoom = 1;
    m.camera = V2{6, 6};
    renderMatch(m, false);
    const uint64_t withDrill = canvasHash();
    MatchView v = makeMatchView(m, GetTime(), 0, false);
    // Fills in the three values that other tests set by hand; a wave phase of -1 means no wave.
    computeCrowdValues(v);
    EXPECT_EQ(v.homeExcite, 0.0f);
    EXPECT_EQ(v.awayExcite, 0.0f);
    EXPECT_EQ(v.wavePhase, -1.0f);
    EXPECT_NE(withDrill, 0u);
}

}  // namespace
