// Two minutes of open play between two real teams, both played by the
// computer: the ball goes from one half to the other, both sides pass and
// shoot, every number stays a number, and the same seed plays the same match.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/match/match_support.h"
#include "tests/support/golden.h"

namespace {

constexpr int TWO_MINUTES = 120 * 60;   // steps of 1/60 s

bool allFinite(const Match& m) {
    if (!finite(m.ballPos) || !finite(m.ballVel) || !std::isfinite(m.ballZ) || !std::isfinite(m.ballVz)) return false;
    for (const MPlayer& p : m.players)
        if (!finite(p.pos) || !finite(p.vel) || !finite(p.facing) || !std::isfinite(p.z) || !std::isfinite(p.energy) ||
            !std::isfinite(p.sprintReserve) || !finite(p.target))
            return false;
    return true;
}

struct OpenPlay {
    std::string summary;    // every 10 s: score, possession, ball, passes and shots
    std::string transcript; // the driver's full transcript
    int halvesVisited[2] = {0, 0};
    int possessionChanges = 0;
    bool finiteThroughout = true;
};

OpenPlay play(int home, int away, uint64_t seed) {
    MatchSetup s = setupFor(home, away);
    s.control[0] = -1;   // nobody at the controls
    Match m;
    EXPECT_TRUE(initSeeded(m, s, seed));
    OpenPlay out;
    int lastPossession = -1;
    MatchScript script;
    script.maxSteps = TWO_MINUTES;
    script.everyStep = [&](Match& mm, int step) {
        out.finiteThroughout = out.finiteThroughout && allFinite(mm);
        if (mm.phase == Match::Play) out.halvesVisited[mm.ballPos.y < PITCH_LENGTH / 2 ? 0 : 1] += 1;
        if (mm.possessionTeam >= 0 && mm.possessionTeam != lastPossession) {
            if (lastPossession >= 0) ++out.possessionChanges;
            lastPossession = mm.possessionTeam;
        }
        if ((step + 1) % 600 == 0)
            out.summary += fmt("%3ds %d-%d possession %d ball (%.0f,%.0f) passes %d/%d shots %d/%d\n", (step + 1) / 60,
                               mm.score[0], mm.score[1], mm.possessionTeam, mm.ballPos.x, mm.ballPos.y, mm.passes[0],
                               mm.passes[1], mm.shots[0], mm.shots[1]);
    };
    const MatchTranscript t = runMatch(m, script);
    out.transcript = t.text;
    EXPECT_EQ(t.steps, TWO_MINUTES);
    for (int side = 0; side < 2; ++side) {
        EXPECT_GT(m.passes[side], 0) << "side " << side << "\n" << out.summary;
        EXPECT_GT(m.shots[side], 0) << "side " << side << "\n" << out.summary;
    }
    return out;
}

}  // namespace

TEST(OpenPlayWorld, TwoMinutesBetweenTwoRealTeams) {
    WorldFixture guard;
    g_world.build();
    const int home = g_world.firstClub, away = g_world.firstClub + 1;
    const OpenPlay first = play(home, away, 3);
    EXPECT_TRUE(first.finiteThroughout);
    EXPECT_GT(first.halvesVisited[0], 0);
    EXPECT_GT(first.halvesVisited[1], 0);
    EXPECT_GT(first.possessionChanges, 1);
    expectGolden("match/expected/open_play.txt", first.summary);

    const OpenPlay again = play(home, away, 3);
    EXPECT_EQ(again.transcript, first.transcript);
    EXPECT_EQ(again.summary, first.summary);
}
