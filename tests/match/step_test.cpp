// The match step: an idle match from its set-up to the final whistle, periods,
// added time, extra time and the shoot-out, the clock, the replay, the medics
// and the control style's shot key.
#include <gtest/gtest.h>

#include "match/match_internal.h"
#include "tests/match/match_support.h"

namespace {

struct MatchStep : ::testing::Test {
    MatchWorld world;
    int home = world.addClub("Alpha Football Club", "Alpha", 18);
    int away = world.addClub("Beta Sporting", "Beta", 18);
};

}  // namespace

TEST_F(MatchStep, IdleMatchRunsToTheFinalWhistle) {
    Match m;
    ASSERT_TRUE(initSeeded(m, setupFor(home, away), 7));
    const MatchTranscript t = runMatch(m);
    EXPECT_TRUE(m.over);
    EXPECT_EQ(m.phase, Match::Finished);
    const std::vector<std::string> titles = bannerTitles(t.text);
    const std::vector<std::string> expected = {"Alpha Football Club - Beta Sporting", "MI-TEMPS",
                                               "RETOUR DES VESTIAIRES", "FIN DU MATCH", "FIN DU MATCH"};
    EXPECT_EQ(titles, expected) << t.text;
}
