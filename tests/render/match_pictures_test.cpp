// France against Argentina, built from the world and played by the computer,
// drawn at the moments a player would look at: build/test-output/match_*.png.
// Each picture is also checked for what must be on it.
#include "match_view_fixture.h"
#include "world/world.h"

namespace {

class MatchPictures : public RenderCanvas {
protected:
    WorldFixture guard;
    FreshRenderer renderer;
    Match m;

    void SetUp() override {
        RenderCanvas::SetUp();
        g_world.build();
        SetRandomSeed(35);   // the board order
    }

    // France at home against Argentina, with everything else at its defaults.
    MatchSetup franceArgentina() const {
        MatchSetup s = setupFor(World::nationIndex("FRA"), World::nationIndex("ARG"));
        s.control[0] = -1;   // both sides played by the computer
        return s;
    }
    void start(const MatchSetup& s, uint32_t serial) {
        ASSERT_TRUE(initSeeded(m, s, 35));
        m.serial = serial;
        if (s.drill == 0) skipCeremony(m);   // these pictures are of the match itself
    }
    // Steps the match for a number of seconds, drawing one frame in six (a
    // frame of 0.1 s: the assistants follow the play at their own speed).
    void play(float seconds) {
        headlessSetFrameStep(0.1);
        for (int step = 0; step < (int)(seconds * 60); ++step) {
            m.update(1.0f / 60);
            m.cueCount = 0;
            m.rumbleCount = 0;
            if (step % 6 == 0) {
                EndDrawing();
                BeginDrawing();
                renderMatch(m, false);
            }
        }
        headlessSetFrameStep(1.0 / 60);
    }
    // Plays until the match is in open play (or the time runs out).
    void playUntilOpenPlay(float limit) {
        for (int step = 0; step < (int)(limit * 60) && m.phase != Match::Play; ++step) {
            m.update(1.0f / 60);
            m.cueCount = 0;
            m.rumbleCount = 0;
        }
    }
    static constexpr Color UNDRAWN{255, 0, 255, 255};
    // Draws the frame over a colour no picture uses and saves it; the ground
    // must cover the whole canvas.
    void shoot(const char* name) {
        ClearBackground(UNDRAWN);
        renderMatch(m, false);
        save(name);
        EXPECT_EQ(count(0, 0, 640, 360, UNDRAWN), 0) << name;
    }
    // Players drawn: figures' shirt colour pixels on the canvas.
    int shirtPixels(int side) const {
        return count(0, 0, 640, 360, hexc((uint32_t)m.kits[side].shirt));
    }
};

TEST_F(MatchPictures, KickOff) {
    start(franceArgentina(), 1);
    playUntilOpenPlay(30);
    ASSERT_EQ(m.phase, Match::Play);
    m.zoom = 1;
    m.camera = CENTRE_SPOT;
    shoot("match_kickoff");
    EXPECT_GT(shirtPixels(0), 30);
    EXPECT_GT(shirtPixels(1), 30);
}

TEST_F(MatchPictures, OpenPlayAtBothZooms) {
    start(franceArgentina(), 2);
    playUntilOpenPlay(30);
    play(20);
    m.zoom = 1;
    m.camera = m.ballPos;
    shoot("match_open_play_zoom1");
    EXPECT_GT(shirtPixels(0) + shirtPixels(1), 60);
    m.zoom = 2.5f;
    shoot("match_open_play_zoom25");
}

TEST_F(MatchPictures, SetPiece) {
    start(franceArgentina(), 3);
    playUntilOpenPlay(30);
    play(5);
    m.beginSetPiece(Match::ThrowIn, 0, V2{0, 82});
    play(1.0f);
    m.zoom = 1.6f;
    m.camera = V2{8, 82};
    shoot("match_set_piece");
    EXPECT_GT(shirtPixels(0) + shirtPixels(1), 10);
}

TEST_F(MatchPictures, Replay) {
    start(franceArgentina(), 4);
    playUntilOpenPlay(30);
    play(10);
    m.startReplay();
    play(3);
    ASSERT_EQ(m.phase, Match::Replay);
    shoot("match_replay");
    EXPECT_GT(shirtPixels(0) + shirtPixels(1), 30);
}

TEST_F(MatchPictures, TrainingDrill) {
    MatchSetup s = franceArgentina();
    s.drill = 1;
    start(s, 5);
    play(3);
    m.zoom = 1;
    m.camera = V2{6, 6};   // the corner of the training ground: low terraces and grass behind
    shoot("match_drill");
    // Empty terraces on a training pitch: no spectator clothes anywhere.
    int spectators = 0;
    for (uint32_t colour : CROWD) spectators += count(0, 0, 640, 360, hexc(colour));
    EXPECT_EQ(spectators, 0);
}

// The officials at work: the referee showing a card beside the halfway line,
// the left assistant's flag up and the fourth official holding up his board;
// then the top goal mouth with a goal-line official behind it and the ball
// shaking the net.
TEST_F(MatchPictures, OfficialsAndGoalMouth) {
    MatchSetup s = franceArgentina();
    s.goalLineOfficials = true;
    start(s, 6);
    playUntilOpenPlay(30);
    play(2);
    m.refPos = V2{7, 50};   // the referee does not follow the play yet: set beside the board
    m.refVel = {};
    m.refCardTime = 1.0f;
    m.refCardColour = 1;
    m.refCardSlot = 3;
    m.players[3].pos = V2{9, 51.5f};
    m.flagTime = 1;
    m.flagAssistant = 0;
    g_assist.y[0] = 55;
    // The television's substitution panel has all but slid out, and the
    // view keeps the board on the pitch clear of the card's cut-away.
    m.boardTime = 3.35f;
    m.zoom = 2;
    m.camera = V2{4, 52};
    shoot("match_officials");
    EXPECT_GT(count(0, 0, 640, 360, Color{255, 220, 0, 255}), 0);    // the yellow card
    EXPECT_GT(count(0, 0, 640, 360, Color{60, 220, 70, 255}), 0);    // the board's green panel

    m.refCardTime = 0;
    m.flagTime = 0;
    m.boardTime = 0;
    m.ballPos = V2{36, -0.8f};
    m.ballZ = 0.6f;
    m.ballVel = {};
    m.ballOwner = -1;
    m.ballInNet = true;
    m.zoom = 2;
    m.camera = V2{34, 4};
    shoot("match_goal_mouth");
    EXPECT_GT(count(0, 0, 640, 360, hexc(SH[0])), 0);   // the goal-line official in black
}

// The bottom right corner of the ground, the camera stopped at the texture's
// edge: boards, the stands with their roofs and crowd, and the canvas covered
// to its last row and column.
TEST_F(MatchPictures, CornerOfTheGround) {
    start(franceArgentina(), 7);
    playUntilOpenPlay(30);
    m.zoom = 1.3f;
    m.camera = V2{90, 130};
    shoot("match_corner");
    int spectators = 0;
    for (uint32_t colour : CROWD) spectators += count(0, 0, 640, 360, hexc(colour));
    EXPECT_GT(spectators, 1000);
}

TEST_F(MatchPictures, PitchStates) {
    struct Case {
        const char* name;
        int pitch, weather, turf;
    } cases[] = {
        {"match_muddy", 3, 3, 45},
        {"match_frozen", 4, 2, 100},
        {"match_snowy", 4, 5, 100},
    };
    uint32_t serial = 10;
    for (const Case& c : cases) {
        MatchSetup s = franceArgentina();
        s.pitch = c.pitch;
        s.weather = c.weather;
        s.turf = c.turf;
        start(s, serial++);
        playUntilOpenPlay(30);
        play(4);
        m.zoom = 1.3f;
        m.camera = m.ballPos;
        shoot(c.name);
    }
}

}  // namespace
