// The half-time interview: who answers and what, and a televised friendly
// through the interview, the break and the studio.
#include <gtest/gtest.h>

#include <string>

#include "app/matchday/broadcast.h"
#include "app/matchday/match_screen.h"
#include "match/match.h"
#include "tests/match/match_support.h"

namespace {

struct InterviewClubs : MatchWorld {
    int home = addClub("Alpha", "ALP", 18);
    int away = addClub("Beta", "BET", 18);
};

}  // namespace

TEST(Interview, AnswersByGoalDifferenceAndScorer) {
    InterviewClubs w;
    Match m;
    ASSERT_TRUE(initSeeded(m, watchedSetup(w.home, w.away), 2));
    m.score[0] = 1;
    const std::string lead = interviewAnswer(m, 0, 0);
    const std::string trail = interviewAnswer(m, 1, 1);
    EXPECT_NE(lead, interviewAnswer(m, 1, 0));   // a leading and a trailing side read different tables
    EXPECT_EQ(lead, interviewAnswer(m, 0, 0));   // the same match gives the same phrase
    EXPECT_EQ(lead.find("Je suis content"), std::string::npos);
    // A goal by a player on the pitch opens his answer.
    MatchEvent goal;
    goal.kind = MatchEventKind::Goal;
    goal.team = 0;
    goal.player = m.playerName(9);
    m.events.push_back(goal);
    EXPECT_EQ(interviewAnswer(m, 0, 0).rfind("Je suis content pour le but", 0), 0u);
    // The same scorer substituted off: the best-rated player answers, without it.
    m.players[9].onPitch = false;
    EXPECT_EQ(interviewAnswer(m, 0, 0).find("Je suis content"), std::string::npos);
    // Nobody on the pitch: nobody is interviewed.
    for (int i = 11; i < 22; ++i) m.players[i].onPitch = false;
    EXPECT_EQ(interviewAnswer(m, 1, 1), "");
    (void)trail;
}

