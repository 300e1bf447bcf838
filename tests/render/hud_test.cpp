// The head-up display: the clock, the goal flash, the scoreboard's red-card
// marks, the player box's gauges, the crowd label's place and words, and the
// radar of a replay.
#include "overlay_fixture.h"
#include "render/surroundings.h"

namespace {

using HudTest = OverlayTest;

// A started minute counts as a whole one: 44.9 gives 45', and 47.0 against an end of 45 already
// opens the third added minute, 45+3'. Exactly on the end is not yet added time, 0.0 stays 0', and
// a shoot-out shows TAB and counts as added time.
TEST_F(HudTest, ClockText) {
    struct Case {
        int period;
        float clock, end;
        bool shootout;
        const char* text;
        bool added;
    };
    const Case CASES[] = {
        {0, 44.9f, 45, false, "45'", false},  {0, 45.0f, 45, false, "45'", false},
        {0, 45.3f, 45, false, "45+1'", true}, {0, 47.0f, 45, false, "45+3'", true},
        {0, 0.0f, 45, false, "0'", false},    {0, 0.4f, 45, false, "1'", false},
        {1, 60.2f, 90, false, "61'", false},  {3, 121.5f, 120, true, "TAB", true},
    };
    for (const Case& c : CASES) {
        m.period = c.period;
        m.clock = c.clock;
        m.periodEnd = c.end;
        m.shootout = c.shootout;
        EXPECT_EQ(clockText(m), c.text) << c.clock;
        EXPECT_EQ(clockInAddedTime(m), c.added) << c.clock;
    }
}

TEST_F(HudTest, AddedTimeIsOrangeAndTheBadgeHidesInAShootout) {
    m.addedAnnounced = true;
    m.addedShown = 3;
    m.period = 0;
    m.periodEnd = 45;
    m.clock = 45.3f;
    hud([&] { drawScoreboard(view()); });
    EXPECT_GT(hudCount(3, 3, 40, 16, Color{255, 200, 90, 255}), 0) << "the clock in orange";
    // Row 3 alone is enough to find where the scoreboard ends: x1 of this box is the right edge of
    // what was drawn, the badge included here.
    const Box withBadge = hudBox(0, 3, 320, 4);
    m.shootout = true;
    hud([&] { drawScoreboard(view()); });
    const Box noBadge = hudBox(0, 3, 320, 4);
    EXPECT_LT(noBadge.x1 + 6, withBadge.x1) << "no badge in a shoot-out";
    m.shootout = false;
    m.clock = 43.9f;   // "44'"
    hud([&] { drawScoreboard(view()); });
    const int before = hudBox(0, 3, 320, 4).x1;
    m.clock = 44.0f;   // "45'", a clock as wide
    hud([&] { drawScoreboard(view()); });
    // Both clock texts are equally wide, so the whole shift comes from the badge: a gap of 3, the
    // text and 6 more. A text 12 units wide would move the edge by 21.
    EXPECT_EQ(hudBox(0, 3, 320, 4).x1, before + 3 + textWidth("+3", 10) + 6) << "the badge from the last minute";
}

TEST_F(HudTest, GoalFlash) {
    ScoreFlash f;
    // A fresh state has no earlier total to compare with, so the 2 is stored and no goal is
    // announced.
    updateScoreFlash(f, 2, 1.0f / 60);
    EXPECT_FALSE(scoreFlashLit(f)) << "the first frame never flashes";
    EXPECT_EQ(f.flash, 0);
    updateScoreFlash(f, 3, 1.0f / 60);
    EXPECT_FLOAT_EQ(f.flash, 2.5f);
    int lit = 0, frames = 0;
    while (f.flash > 0 && frames < 1000) {
        lit += scoreFlashLit(f);
        updateScoreFlash(f, 3, 1.0f / 60);
        ++frames;
    }
    EXPECT_NEAR(frames, 150, 1) << "2.5 s of blinking";
    // int(flash x 6) falls from 15 to 0, about ten frames a step, and the even steps are lit:
    // eight of them, some 80 frames against a half of 75, inside the margin of 12.
    EXPECT_NEAR(lit, frames / 2, 12) << "lit half of the time";
    EXPECT_FALSE(scoreFlashLit(f));
    updateScoreFlash(f, 4, 1.0f / 60);
    EXPECT_TRUE(f.flash > 0);
    // A total below the last one, as when a new match starts, cancels the flash and is stored as
    // the new base.
    updateScoreFlash(f, 0, 1.0f / 60);
    EXPECT_EQ(f.flash, 0) << "a lower total stops it";
    EXPECT_EQ(f.lastSum, 0);
}

// Only the flash time changes between the two draws, so the colour cannot come from anything else
// on the scoreboard.
TEST_F(HudTest, ScoreBoxInItsFlashColours) {
    m.score[0] = 1;
    g_scoreFlash.flash = 2.5f;   // int(2.5 x 6) = 15, odd: off
    hud([&] { drawScoreboard(view()); });
    EXPECT_EQ(hudNear(0, 3, 320, 6, Color{255, 236, 120, 255}), 0);
    g_scoreFlash.flash = 2.4f;   // 14: lit
    hud([&] { drawScoreboard(view()); });
    EXPECT_GT(hudNear(0, 3, 320, 6, Color{255, 236, 120, 255}), 10);
}

TEST_F(HudTest, RedCardsMoveTheAwayBoxButNotTheUnderline) {
    const std::string clock = clockText(m);
    const int wC = textWidth(clock, 10);
    // Both name boxes take the width of the longer name, so the away strip's place needs just one
    // width, counted twice below.
    const int nameW = std::max(textWidth(teamShortName(m.setup.home), 10), textWidth(teamShortName(m.setup.away), 10)) + 8;
    const int wS = textWidth("0 - 0", 10);
    const int awayStrip = wC + 15 + 2 * nameW + wS + 10;   // the away strip's first unit, without cards
    hud([&] { drawScoreboard(view()); });
    EXPECT_COLOR(unit(awayStrip + 3, 8), hexc(AWAY_SHIRT));
    EXPECT_COLOR(unit(awayStrip, 8), hexc(AWAY_SECOND)) << "the secondary half touches the name box";
    const Box underline = hudBox(0, 16, 320, 17);

    m.players[3].sentOff = true;
    m.players[7].sentOff = true;
    hud([&] { drawScoreboard(view()); });
    // The marks start right after the home name box, 4 units apart, so two of them push the away
    // strip along by 8 units.
    const int marks = wC + 15 + nameW;
    EXPECT_COLOR(unit(marks + 1, 8), (Color{230, 30, 30, 255}));
    EXPECT_COLOR(unit(marks + 5, 8), (Color{230, 30, 30, 255}));
    EXPECT_COLOR(unit(awayStrip + 8 + 3, 8), hexc(AWAY_SHIRT)) << "the away box moved 8 units";
    const Box underline2 = hudBox(0, 16, 320, 17);
    EXPECT_EQ(underline2.x1, underline.x1) << "the underline keeps its width";
}

TEST_F(HudTest, AggregateLineOfASecondLeg) {
    m.setup.secondLeg = true;
    m.setup.firstLegHome = 2;
    m.setup.firstLegAway = 1;
    // Aggregate 2 + 0 against 1 + 1, the 2-2 whose width is measured below.
    m.score[0] = 0;
    m.score[1] = 1;
    hud([&] { drawAggregateLine(view()); });
    // drawnBox works in canvas pixels, two to a HUD unit, so 6 and 32 are unit (3, 16) and the
    // width below is doubled.
    const Box b = drawnBox(0, 0, 640, 360);   // the translucent box counts
    EXPECT_EQ(b.x0, 6);
    EXPECT_EQ(b.y0, 32);
    EXPECT_EQ(b.w(), 2 * (textWidth("Cumul 2-2", 10) + 6));
    m.setup.secondLeg = false;
    hud([&] { drawAggregateLine(view()); });
    EXPECT_TRUE(hudBox(0, 0, 320, 180).empty());
}

TEST_F(HudTest, StaminaBarBlinksRedBelowSixTenthsAndIsSteadyYellowAbove) {
    m.ballOwner = 4;
    MPlayer& p = m.players[4];
    p.yellowCards = 0;
    p.sprintReserve = 0.5f;
    const Player* sp = m.squadPlayer(4);
    ASSERT_NE(sp, nullptr);
    const int w = textWidth(std::to_string(sp->number) + " " + sp->name, 10);
    const int x = w + 11;
    const Color red{240, 70, 60, 255}, yellow{240, 200, 60, 255};
    p.energy = 0.5f;
    hud([&] { drawPlayerBox(view(0.25)); });   // int(0.25 x 4) = 1: shown
    EXPECT_COLOR(unit(x + 1, 171), red);
    hud([&] { drawPlayerBox(view(0.5)); });    // 2: hidden
    EXPECT_FALSE(sameColor(unit(x + 1, 171), red));
    EXPECT_COLOR(unit(x + 1, 174), (Color{110, 190, 255, 255})) << "the sprint gauge is always drawn";
    p.energy = 0.7f;
    // Both halves of the blink are drawn, since a single time could not tell a steady bar from a
    // blinking one caught while shown.
    for (double t : {0.25, 0.5}) {
        hud([&] { drawPlayerBox(view(t)); });
        EXPECT_COLOR(unit(x + 1, 171), yellow) << t;
    }
    p.yellowCards = 1;
    hud([&] { drawPlayerBox(view(0.5)); });
    EXPECT_COLOR(unit(x + 2, 170), (Color{255, 220, 0, 255})) << "the yellow card";
    EXPECT_COLOR(unit(x + 9, 171), yellow) << "the bar after the card";
}

TEST_F(HudTest, ThePlayerBoxFollowsTheBallElseTheFirstDevice) {
    EXPECT_EQ(shownPlayer(m), -1);
    m.setup.control[3] = 1;
    m.controlled[3] = 15;
    // A side of -1 means nobody, so player 6 is passed over although device 1 comes before device
    // 3.
    m.setup.control[1] = -1;
    m.controlled[1] = 6;   // a device playing for nobody
    EXPECT_EQ(shownPlayer(m), 15);
    m.setup.control[0] = 0;
    // Device 0 is taken before device 3, and the ball's owner below beats both.
    m.controlled[0] = 9;
    EXPECT_EQ(shownPlayer(m), 9);
    m.ballOwner = 2;
    EXPECT_EQ(shownPlayer(m), 2);
}

TEST_F(HudTest, AtmosphereLabel) {
    EXPECT_EQ(atmosphereText(30, 6), "HOSTILE / CONTESTATION");
    EXPECT_COLOR(atmosphereColour(6), (Color{255, 130, 80, 255}));
    EXPECT_COLOR(atmosphereColour(4), (Color{255, 130, 80, 255}));
    EXPECT_EQ(atmosphereText(85, 1), "BOUILLANTE / CHANTS FORTS");
    EXPECT_COLOR(atmosphereColour(0), (Color{255, 220, 100, 255}));
    EXPECT_EQ(atmosphereText(10, 0), "CALME / CHANTS");

    m.setup.crowdMood[2] = -1;
    hud([&] { drawCrowdLabels(view()); });
    EXPECT_EQ(hudBox(200, 0, 320, 40).y0, 3);
    m.setup.televised = true;
    m.setup.channel = "ZTV";
    hud([&] { drawCrowdLabels(view()); });
    EXPECT_EQ(hudBox(200, 0, 320, 40).y0, 17) << "under the broadcaster tag";
}

TEST_F(HudTest, TifoLabelEarlyOrDuringTheCeremony) {
    m.setup.crowdMood[2] = 0;
    m.clock = 5;
    hud([&] { drawCrowdLabels(view()); });
    EXPECT_FALSE(hudBox(0, 18, 150, 30).empty());
    m.clock = 9;
    hud([&] { drawCrowdLabels(view()); });
    EXPECT_TRUE(hudBox(0, 18, 150, 30).empty());
    // The clock is still at 9, too late on its own, so the ceremony alone brings the label back.
    m.ceremony = true;
    hud([&] { drawCrowdLabels(view()); });
    EXPECT_FALSE(hudBox(0, 18, 150, 30).empty());
}

// A replay: the radar shows the recorded positions, and neither the player
// box nor the crowd label is drawn.
TEST_F(HudTest, ReplayRadarAndNoPlayerBox) {
    m.ballOwner = 4;
    m.players[4].energy = 0.9f;
    const Color stamina{90, 220, 90, 255};
    const Color label{255, 220, 100, 255};
    clear();
    // The live frame is drawn first to prove that both colours can be found; zeros in the replay
    // would mean little otherwise.
    renderMatch(m, true);
    EXPECT_GT(count(0, 320, 200, 360, stamina), 0) << "live: the player box";
    EXPECT_GT(count(400, 0, 640, 30, label), 0) << "live: the crowd label";

    // One recorded frame: player 12 at (10, 20), everybody else off.
    for (Snap& s : m.snaps) s.pose = 7;
    m.replayCursor = 40;
    // snaps is one flat array, NUM_SLOTS entries per recorded frame, so frame 40 starts at 40 x
    // NUM_SLOTS and frame[12] is slot 12 in it.
    Snap* frame = &m.snaps[(size_t)40 * NUM_SLOTS];
    frame[12].pos = V2{10, 20};
    frame[12].pose = 0;
    m.ballSnaps[40] = BallSnap{V2{60, 100}, 0};
    // The live place differs from the recorded (10, 20), so the radar's dot tells which of the two
    // was read.
    m.players[12].pos = V2{50, 80};
    m.phase = Match::Replay;
    clear();
    renderMatch(m, true);
    EXPECT_EQ(count(0, 320, 200, 360, stamina), 0) << "no player box in a replay";
    EXPECT_EQ(count(400, 0, 640, 30, label), 0) << "no crowd label in a replay";
    int x = 0, y = 0;
    radarPoint(V2{10, 20}, x, y);
    EXPECT_COLOR(unit(x, y), hexc(AWAY_SHIRT)) << "the recorded position";
    radarPoint(V2{50, 80}, x, y);
    EXPECT_FALSE(sameColor(unit(x, y), hexc(AWAY_SHIRT))) << "not the live one";
    radarPoint(V2{60, 100}, x, y);
    EXPECT_COLOR(unit(x, y), WHITE) << "the recorded ball";
}

TEST_F(HudTest, RadarOnlyWhenAsked) {
    m.players[11].pos = V2{34, 52.5f};
    int x = 0, y = 0;
    radarPoint(V2{34, 52.5f}, x, y);
    EXPECT_EQ(x, 303);
    EXPECT_EQ(y, 156);
    hud([&] { drawRadar(view()); });
    // Slot 11 is the away side's keeper, so his dot must show the keeper colour and not the team's
    // shirt.
    radarPoint(m.players[11].pos, x, y);
    EXPECT_COLOR(unit(x, y), hexc(0xE0E020)) << "a keeper in his keeper colour";
}

}  // namespace
