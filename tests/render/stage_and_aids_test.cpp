// The trophy stage and its lift effects, the set-piece marks and aiming aids.
#include "match_view_fixture.h"
#include "render/surroundings.h"

namespace {

// Starts each test on an emptied pitch with side 0 as the winner and the trophy on its stand.
// Tests then vary only trStyle and trLifted.
class StageTest : public MatchViewTest {
protected:
    void SetUp() override {
        MatchViewTest::SetUp();
        emptyPitch();
        m.trophy = true;
        m.trWinner = 0;
        m.trPodium = V2{8.4f, 40};
        m.trOnStand = true;
        // The shirt red is also the colour by which the pennant is found, so it must not occur
        // elsewhere in the picture.
        m.kits[0] = makeKit(0xD01010, 0xF0F0F0, 0x202020, 0x202020, 0);
    }
    // Draws stage and lift effects together and reduces the canvas to one number. Time and camera
    // are the same for each call that leaves t at its default, so two hashes differ only through
    // style and lift.
    uint64_t stageHash(int style, bool lifted, double t = 0.3) {
        m.trStyle = style;
        m.trLifted = lifted;
        clear();
        MatchView v = cornerView(t);
        v.camY = 120;
        drawTrophyStage(v);
        drawTrophyLift(v);
        return canvasHash();
    }
};

TEST_F(StageTest, Geometry) {
    EXPECT_EQ(stageTop(40, 0), 218);
    EXPECT_EQ(stageBottom(40, 0), 302);
    EXPECT_EQ(confettiCount(0), 36);
    EXPECT_EQ(confettiCount(1), 80);
    EXPECT_EQ(confettiCount(3), 170);
    EXPECT_EQ(confettiCount(4), 230);
    // Styles outside 0 to 4 take the count of the nearest end.
    EXPECT_EQ(confettiCount(-2), 36);
    EXPECT_EQ(confettiCount(9), 230);
    // The stream is SplitMix64's mix without its last step, top 24 bits.
    EXPECT_GE(liftStream(4242, 1), 0.0f);
    // A float holds 24 bits exactly, so a fraction built from them cannot round up to 1.
    EXPECT_LT(liftStream(4242, 1), 1.0f);
    EXPECT_NE(liftStream(4242, 1), liftStream(4242, 2));
}

TEST_F(StageTest, StylesOutOfRangeDrawAsTheirNeighbours) {
    EXPECT_EQ(stageHash(7, true), stageHash(4, true));
    EXPECT_EQ(stageHash(-3, false), stageHash(0, false));
    // Styles 3 and 4 must differ, or the equalities above would say nothing about which style was
    // chosen.
    EXPECT_NE(stageHash(4, true), stageHash(3, true));
}

TEST_F(StageTest, TheTableAndTheNight) {
    m.trStyle = 0;
    // The view is made once while trStyle changes later, so the test relies on the drawing reading
    // the style from the match at draw time.
    MatchView v = cornerView();
    drawTrophyStage(v);
    // The pixel lies high above the stage, so only an effect over the whole view can change it.
    EXPECT_TRUE(sameColor(at(300, 5), BG));                      // no night look
    EXPECT_GT(count(0, 0, 320, 360, Color{214, 214, 206, 255}), 50);   // the cloth
    EXPECT_GT(count(0, 0, 320, 360, rgb(0x1E5AA8)), 0);           // the official
    EXPECT_GT(count(0, 0, 320, 360, rgb(0x2A8A3A)), 0);           // the dignitary
    EXPECT_GT(count(0, 0, 320, 360, rgb(0xD01010)), 0);           // the pennant
    EXPECT_EQ(count(0, 0, 320, 360, rgb(0x252A40)), 0);           // no presenter

    clear();
    m.trStyle = 4;
    drawTrophyStage(v);
    const Color night = at(300, 5);
    EXPECT_FALSE(sameColor(night, BG));
    clear();
    m.trStyle = 3;
    drawTrophyStage(v);
    // The stronger layer pulls the pixel further towards its blue, so style 3 must end with less
    // blue than style 4.
    EXPECT_LT(at(300, 5).b, night.b);   // alpha 58 under alpha 92
}

TEST_F(StageTest, PlainStageAndGrandStage) {
    const Color gold{240, 200, 70, 255};
    m.trStyle = 1;
    MatchView v = cornerView();
    drawTrophyStage(v);
    EXPECT_EQ(count(0, 0, 320, 360, gold), 0);                    // no rails
    EXPECT_GT(count(0, 0, 320, 360, Color{110, 70, 38, 255}), 0); // planks
    EXPECT_GT(count(0, 0, 320, 360, rgb(0x252A40)), 0);           // one presenter
    clear();
    m.trStyle = 2;
    drawTrophyStage(v);
    EXPECT_GT(count(0, 0, 320, 360, gold), 20);
    // Sparklers burn only once the trophy is lifted.
    clear();
    m.trStyle = 4;
    drawTrophyStage(v);
    // Both hashes use the same view and therefore the same time, so the difference comes from
    // trLifted alone.
    const uint64_t before = canvasHash();
    clear();
    m.trLifted = true;
    drawTrophyStage(v);
    EXPECT_NE(canvasHash(), before);
}

// ---------------------------------------------------------------------------
// Set-piece marks and aids
// ---------------------------------------------------------------------------
class AidTest : public MatchViewTest {
protected:
    // Builds the state in which an aid is shown: a set piece for side 0, a taker with controller 0
    // and spAimAid on. The tests take away one condition at a time.
    void SetUp() override {
        MatchViewTest::SetUp();
        emptyPitch();
        m.phase = Match::SetPiece;
        m.spTeam = 0;
        m.spTaker = 7;
        m.players[7].onPitch = true;
        m.players[7].controller = 0;
        m.spAimAid = true;
    }
};

TEST_F(AidTest, SprayMarksNearGoalOnly) {
    const V2 G = m.goalCenter(0);
    // The sign that leads from the goal line into the pitch, so that the distances work at
    // whichever end goal 0 lies.
    const float toward = G.y > 50 ? -1.0f : 1.0f;
    // The limit is below 38 m: 37.9 is marked and 38.0 is not. Penalty and corner are nearer still
    // but get no marks, so the kind counts as well.
    struct Case {
        int kind;
        float metres;
        bool marked;
    } cases[] = {
        {Match::FreeKick, 37.9f, true},         {Match::FreeKick, 38.0f, false},
        {Match::OffsideFreeKick, 20.0f, true},  {Match::Penalty, 11.0f, false},
        {Match::Corner, 5.0f, false},
    };
    for (const Case& c : cases) {
        m.spKind = c.kind;
        m.spSpot = G + V2{0, toward * c.metres};
        EXPECT_EQ(sprayMarksShown(m), c.marked) << c.kind << " at " << c.metres;
    }
    m.spKind = Match::FreeKick;
    m.spSpot = G + V2{0, toward * 20};
    // Centring on the spot puts it at (320, 180), the middle of the window searched below.
    MatchView v = viewCentredOn(pitchPx(m.spSpot.x), pitchPx(m.spSpot.y));
    drawSprayMarks(v);
    EXPECT_GE(count(300, 120, 340, 240, Color{250, 250, 250, 200}) + count(300, 120, 340, 240, rgb(0xFAFAFA)) +
                  (int)!drawnBox(300, 120, 340, 240).empty(),
              1);
    const Box marks = drawnBox(0, 0, 640, 360);
    EXPECT_LE(marks.h(), 56);   // ring and wall within the 9.15 m + a little
}

// Aid 0 is none and 2 is the curved one. A corner moves from 1 to 2 somewhere between a curl of
// 0.01 and 0.03, a free kick has 2 even without curl, and a penalty keeps 1 even with it. The
// label gives the curl in signed hundredths and stays empty at 0.01.
TEST_F(AidTest, WhichAidAndItsLabel) {
    struct Case {
        int kind;
        float curl;
        int aid;
        const char* label;
    } cases[] = {
        {Match::ThrowIn, 0, 1, ""},        {Match::Corner, 0.01f, 1, ""},   {Match::Corner, 0.03f, 2, "EFFET +3"},
        {Match::Corner, -0.03f, 2, "EFFET -3"}, {Match::FreeKick, 0, 2, ""}, {Match::Penalty, 0.5f, 1, "EFFET +50"},
        {Match::KickOff, 0, 0, ""},
    };
    for (const Case& c : cases) {
        m.spKind = c.kind;
        m.spCurl = c.curl;
        EXPECT_EQ(aimAidKind(m), c.aid) << c.kind << " " << c.curl;
        EXPECT_EQ(spinText(c.curl), c.label);
    }
    m.spKind = Match::Corner;
    m.players[7].controller = -1;   // a computer taker
    EXPECT_EQ(aimAidKind(m), 0);
    // The human taker is restored first, so the last check depends on spAimAid alone.
    m.players[7].controller = 0;
    m.spAimAid = false;
    EXPECT_EQ(aimAidKind(m), 0);
}

// A free kick without spin: the curved aid runs straight, twenty dots, no label.
TEST_F(AidTest, ACurlLessFreeKickDrawsADottedLine) {
    m.spKind = Match::FreeKick;
    m.spCurl = 0;
    m.ballPos = V2{34, 40};
    // Straight up the view, so every dot lies in the ball's column, x 320.
    m.spDir = V2{0, -1};
    MatchView v = viewCentredOn(pitchPx(34), pitchPx(40));
    drawAimAid(v);
    // Dots every 1.56 m up the view from 0.52 m before the ball (26 m/s, 0.06 s a dot).
    int dots = 0;
    for (int k = 0; k < 20; ++k) {
        // Both positions go through pitchPx before subtracting, so the rounding to pixels is
        // included. Dot 0 is at 39.48 m and dot 19 at 9.84 m.
        const int y = 180 + pitchPx(40 - 0.52f - 1.56f * k) - pitchPx(40);
        // Probing a second pixel diagonally below allows for a dot that lands one pixel off.
        dots += !sameColor(at(320, y), BG) || !sameColor(at(321, y + 1), BG);
    }
    EXPECT_EQ(dots, 20);
    EXPECT_FALSE(anyDrawn(324, 183, 380, 200));   // no label box beside the ball
    clear();
    // The same kick with curl must draw in the area that was empty before, which shows that the
    // check above looked in the right place.
    m.spCurl = 0.3f;
    drawAimAid(v);
    EXPECT_TRUE(anyDrawn(324, 183, 370, 195));    // "EFFET +30"
}

}  // namespace
