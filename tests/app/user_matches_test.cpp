// The user's fixtures and the quick simulation of the pending one, on the
// real world with hand-made competitions in the career's season.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/career_screens/user_matches.h"
#include "app/french_names.h"
#include "app/matchday/post_screen.h"
#include "app/media/article.h"
#include "app/media/article_page.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "club/gate.h"
#include "competition/simulation.h"
#include "render/text.h"
#include "tests/app/post_match_fixture.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

using Fixtures = std::vector<std::pair<int, int>>;

// Drives the list of the user's fixtures and the simulation of the pending one through the
// career's global state. Each test adds its own competitions to g_career.season; the simulation
// tests then point g_pending at a competition and match index and call simulateUserMatch. The
// outcome is read back from the match record, g_post, the article and the screen. Where a test
// needs a given kind of result, it searches for a seed on copies of the match and rewinds g_rng
// before the real call. Set-up and tear-down both reset the pending fixture and the advance flag,
// so neither leaks from one test to the next.
class UserMatches : public PostMatchTest {
protected:
    int user = 0, other = 0;
    void SetUp() override {
        // The base set-up comes first, because the club indices below are read from g_world; the
        // year is overwritten after startCareer so that it stays 2030.
        PostMatchTest::SetUp();
        user = g_world.firstClub;
        other = g_world.firstClub + 1;
        startCareer(user);
        g_career.year = g_career.season.year = 2030;
        g_pending = {-1, -1};
        g_needAdvance = false;
        ++g_lvlStampCounter;
    }
    void TearDown() override {
        g_pending = {-1, -1};
        g_needAdvance = false;
        g_careerActive = false;
        PostMatchTest::TearDown();
    }
    // A two-legged tie between a and b (a hosts the first leg), the first leg
    // played with that score; the competition's index.
    static int addTwoLegs(int a, int b, int firstHome, int firstAway, bool awayGoalsRule) {
        Competition c;
        c.name = "Coupe test";
        c.format = FMT_QUALIFYING;
        c.kind = 2;
        c.awayGoalsRule = awayGoalsRule;
        c.addKOStage({{a, b}}, 2, 10.0, "Tour test", false);
        // This reference points into c.matches, so the score is written before c is moved into the
        // season.
        MatchRes& first = c.matches[c.stages[0].ties[0].firstLeg];
        first.homeGoals = (int16_t)firstHome;
        first.awayGoals = (int16_t)firstAway;
        first.played = 1;
        // With the first round closed and round 1 open, the second leg is the next fixture due.
        c.stages[0].rounds[0].closed = true;
        c.stages[0].openRound = 1;
        return addSeasonComp(std::move(c));
    }
    // Seeds g_rng so that the simulation of the fixture ends with these goals
    // (after extra time); false when none of the first seeds does.
    static bool seedFor(int c, int m, int home, int away) {
        // Every seed is tried on a copy, so the recorded match stays unplayed. On a hit g_rng is
        // rewound to the same seed, and the real simulation repeats the score provided that
        // nothing draws from g_rng before it. Only goals are compared: a shoot-out may go either
        // way, and callers must read the winner afterwards.
        for (uint64_t seed = 1; seed < 50000; ++seed) {
            g_rng = Rng(seed);
            const Competition& comp = g_career.season.competitions[c];
            MatchRes r = comp.matches[m];
            simulateMatch(r, &comp);
            if (r.homeGoals == home && r.awayGoals == away) {
                g_rng = Rng(seed);
                return true;
            }
        }
        return false;
    }
    static std::string nameOf(int team) { return g_world.teams[team].name; }
};

TEST_F(UserMatches, TheUsersFixturesByDateOnceEach) {
    const int second = g_world.firstClub + 2, x = g_world.firstClub + 3, y = g_world.firstClub + 4;
    // Two controlled teams, so that user-second, which involves both, would show up twice if the
    // list were built team by team.
    g_career.season.controlledTeams = {user, second};
    const int league = addLeagueRound({{user, x}, {x, y}}, 5.0);
    Competition& l = g_career.season.competitions[league];
    Round later{8.0, "Journée 8", {}, false};
    Round earlier{2.0, "Journée 2", {}, false};
    // The new matches take indices 2 and 3, and each goes into the round its tuple points to. The
    // rounds are local copies until they are pushed below, so their match lists must be filled
    // first.
    for (auto [home, away, round] : {std::tuple{x, user, &earlier}, std::tuple{user, second, &later}}) {
        MatchRes m;
        m.home = home;
        m.away = away;
        m.group = 0;
        round->matches.push_back((int)l.matches.size());
        l.matches.push_back(m);
    }
    // The day 8 round goes in before the day 2 round, so reading the stage in stored order would
    // not give the order by date.
    l.stages[0].rounds.push_back(later);
    l.stages[0].rounds.push_back(earlier);
    // Adding a competition can move the others in memory, so l is not used from here on and the
    // league is reached through its index.
    const int cup = addLeagueRound({{y, second}, {second, x}}, 3.0);

    // League: 0 user-x (5), 1 x-y, 2 x-user (2), 3 user-second (8); cup: 0 y-second (3), 1 second-x (3).
    EXPECT_EQ(userMatches(false), (Fixtures{{league, 2}, {cup, 0}, {cup, 1}, {league, 0}, {league, 3}}));
    EXPECT_TRUE(userMatches(true).empty());
    g_career.season.competitions[league].matches[0].played = 1;
    g_career.season.competitions[cup].matches[1].played = 1;
    // Played fixtures keep the date order: the cup's on day 3, then the league's on day 5.
    EXPECT_EQ(userMatches(true), (Fixtures{{cup, 1}, {league, 0}}));

    // A fixture added later, and one of equal date in a later competition.
    Competition& c = g_career.season.competitions[cup];
    MatchRes added;
    added.home = user;
    added.away = y;
    c.matches.push_back(added);
    // Match 2 is the one just pushed. It shares day 5 with league match 0, and the lower
    // competition index comes first.
    c.stages[0].rounds.push_back(Round{5.0, "Rejouée", {2}, false});
    EXPECT_EQ(userMatches(false), (Fixtures{{league, 2}, {cup, 0}, {cup, 1}, {league, 0}, {cup, 2}, {league, 3}}));
    // Only a played flag changes here, with no fixture added; the played list must still pick it
    // up.
    g_career.season.competitions[league].matches[3].played = 1;
    EXPECT_EQ(userMatches(true), (Fixtures{{cup, 1}, {league, 0}, {league, 3}}));

    // A cup drawn again, its fixtures in place: the one no longer the user's goes.
    g_career.season.competitions[cup].matches[2].home = x;
    EXPECT_EQ(userMatches(false), (Fixtures{{league, 2}, {cup, 0}, {cup, 1}, {league, 0}, {league, 3}}));
    g_career.season.competitions[cup].matches[2].home = user;
    // After an explicit forget, the list built from scratch must equal the one obtained before the
    // redraw.
    forgetUserMatches();
    EXPECT_EQ(userMatches(true), (Fixtures{{cup, 1}, {league, 0}, {league, 3}}));

    // Other controlled teams, another season: made again.
    g_career.season.controlledTeams = {y};
    EXPECT_EQ(userMatches(false), (Fixtures{{cup, 0}, {league, 1}, {cup, 2}}));
    // Removing the league shifts the cup from index 1 to 0, so the same two cup fixtures must come
    // back under the new index.
    g_career.season.competitions.erase(g_career.season.competitions.begin());
    EXPECT_EQ(userMatches(false), (Fixtures{{0, 0}, {0, 2}}));
    g_career.season.competitions.clear();
    EXPECT_TRUE(userMatches(false).empty());
}

TEST_F(UserMatches, ASimulatedLeagueMatchIsRecordedAndOpensThePostMatchPages) {
    const int x = g_world.firstClub + 2, y = g_world.firstClub + 3;
    const int league = addLeagueRound({{user, other}, {x, y}}, 5.0);
    g_pending = {league, 0};
    g_screen = SCR_HUB;
    simulateUserMatch();

    const Competition& c = g_career.season.competitions[league];
    const MatchRes& r = c.matches[0];
    ASSERT_TRUE(r.played);
    EXPECT_TRUE(c.matches[1].played) << "the round's other match is played too";
    EXPECT_EQ(g_post.home, user);
    EXPECT_EQ(g_post.away, other);
    EXPECT_EQ(g_post.homeScore, r.homeGoals);
    EXPECT_EQ(g_post.awayScore, r.awayGoals);
    // -1 stands for no shoot-out, which keeps it distinct from a shoot-out score of 0.
    EXPECT_EQ(g_post.homePens, -1);
    EXPECT_EQ(g_post.title, "Championnat test - Journée 5 (simulé)");
    EXPECT_LT(g_post.possession, 0);
    EXPECT_FALSE(g_post.hasStats);
    EXPECT_TRUE(g_post.aggregate.empty());
    EXPECT_EQ(g_post.comp, league);
    EXPECT_EQ(g_post.match, 0);
    // Own goals count as well, since they are part of the score; the events must add up to the
    // recorded result.
    int goals = 0;
    for (const EvLine& e : g_post.events) goals += e.kind == MEvKind::Goal || e.kind == MEvKind::OwnGoal;
    EXPECT_EQ(goals, r.homeGoals + r.awayGoals);

    // The fixture is used up: g_pending is cleared and the advance is requested, while the
    // post-match context keeps the hub as the screen to return to.
    EXPECT_EQ(g_pending, (std::pair<int, int>{-1, -1}));
    EXPECT_TRUE(g_needAdvance);
    EXPECT_EQ(g_screen, SCR_POST);
    EXPECT_TRUE(g_mctx.career);
    EXPECT_EQ(g_mctx.comp, -1);
    EXPECT_EQ(g_mctx.match, -1);
    EXPECT_EQ(g_mctx.returnScreen, SCR_HUB);
    EXPECT_FALSE(g_articleTitle.empty());
    ASSERT_FALSE(g_career.season.news.empty());
    EXPECT_EQ(g_career.season.news.back(), "Presse : " + g_articleTitle) << "the report's headline joins the news";
}

// A simulated home match of the user's club books its gate; the record keeps
// that figure and the result page, the newspaper and its side panel read it.
TEST_F(UserMatches, ASimulatedHomeMatchRecordsItsGateForEveryPage) {
    const int league = addLeagueRound({{user, other}}, 5.0);
    g_pending = {league, 0};
    // Cleared first, so that the figures read below cannot be left over from an earlier match.
    g_lastGate = LastGate{};
    g_articleNoMatch = false;
    simulateUserMatch();
    ASSERT_GE(g_lastGate.spectators, 0) << "a home match of the user's club books a gate";
    EXPECT_EQ(g_post.attendance, g_lastGate.spectators);
    EXPECT_EQ(g_post.receipts, g_lastGate.gross);
    EXPECT_EQ(postAttendanceLine(g_post), groupedCount(g_post.attendance) + " spectateurs");
    const std::string crowd = "Spectateurs : " + groupedCount(g_post.attendance) + " ";
    EXPECT_TRUE(std::any_of(g_article.begin(), g_article.end(),
                            [&](const std::string& line) { return line.rfind(crowd, 0) == 0; }))
        << "the newspaper prints the gate";
    // The side panel prints the plain number, whereas the article and the result page group its
    // digits.
    EXPECT_EQ(articlePage().crowd, fmt("Spectateurs : %d", g_post.attendance));
    g_lastGate = LastGate{};
}

// A simulated match is recorded, and reported, at the ground its set-up
// gives it: a final at a neutral site at that site (the European super cup
// in Monaco, a French cup final at the national stadium or at the venue the
// career chose), never at the ground of the side drawn first; any other match
// at the home side's ground.
TEST_F(UserMatches, ASimulatedMatchIsReportedAtTheGroundItWasPlayedAt) {
    const std::string home = g_world.teams[user].stadium;
    // An empty name would be found in any text, and the check that a neutral match does not
    // mention the home ground would then fail for no reason.
    ASSERT_FALSE(home.empty());
    g_articleNoMatch = false;   // a season preview read before would have no match
    struct Case {
        int kind;
        bool neutral;
        const char* chosenVenue;  // the career's venue for the competition's final, if any
        std::string stadium;      // the record's ground
        std::string ground;       // the paper's: "au <ground>.", or on a neutral ground
    } cases[] = {
        {7, true, nullptr, "Stade de Fontvieille (Monaco)", "Stade de Fontvieille (Monaco)"},
        {2, true, nullptr, "Stade de France", "Stade de France"},
        {2, true, "Stade de la finale test", "Stade de la finale test", "Stade de la finale test"},
        {26, true, nullptr, "Terrain neutre", ""},
        {2, false, nullptr, home, home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stadium);
        Competition cup;
        cup.name = "Coupe test";
        cup.format = FMT_CUP;
        cup.kind = c.kind;
        cup.addKOStage({{user, other}}, 1, 30.0, "Finale", c.neutral);
        const int comp = addSeasonComp(std::move(cup));
        ASSERT_EQ(g_career.season.competitions[comp].matches[0].neutral != 0, c.neutral);
        // The chosen venue is stored under the competition's index, so it can only be set once the
        // competition has joined the season.
        if (c.chosenVenue) g_career.finalVenues[comp] = c.chosenVenue;
        g_pending = {comp, 0};
        simulateUserMatch();
        EXPECT_EQ(g_post.stadium, c.stadium);
        EXPECT_EQ(g_post.neutral, c.neutral);
        std::string paper;
        // Lines are joined with a newline, so the phrase searched for has to stand whole within
        // one line of the article.
        for (const std::string& line : g_article) paper += line + "\n";
        const std::string at =
            c.ground.empty() ? "sur terrain neutre." : groundInSentence(c.ground, NameRole::TO) + ".";
        EXPECT_NE(paper.find(at), std::string::npos) << paper;
        if (c.neutral) {
            EXPECT_EQ(paper.find(home), std::string::npos) << paper;
        }
        // The expected caption goes through the same fitText call, so a long ground name is
        // shortened alike on both sides.
        EXPECT_EQ(articlePage().caption, fitText("Photo : duel " + at, 414, 10));
        g_career.finalVenues.clear();
    }
}

TEST_F(UserMatches, NothingHappensWithoutAnUnplayedPendingFixture) {
    const int league = addLeagueRound({{user, other}}, 5.0);
    // In turn: nothing pending, a match past the league's only one, a competition past the last,
    // and a negative match in a real competition.
    const std::pair<int, int> pendings[] = {{-1, -1}, {league, 1}, {league + 1, 0}, {league, -1}};
    for (const auto& pending : pendings) {
        g_pending = pending;
        g_screen = SCR_HUB;
        simulateUserMatch();
        EXPECT_FALSE(g_career.season.competitions[league].matches[0].played);
        EXPECT_EQ(g_screen, SCR_HUB);
        EXPECT_FALSE(g_needAdvance);
        EXPECT_EQ(g_pending, pending);
    }
    // A fixture already played is refused too: the screen stays on the hub.
    g_career.season.competitions[league].matches[0].played = 1;
    g_pending = {league, 0};
    simulateUserMatch();
    EXPECT_EQ(g_screen, SCR_HUB);
    // Made unplayed and still pending, so the inactive career is the only thing left to stop the
    // simulation.
    g_career.season.competitions[league].matches[0].played = 0;
    g_careerActive = false;
    simulateUserMatch();
    EXPECT_FALSE(g_career.season.competitions[league].matches[0].played);
}

TEST_F(UserMatches, ALevelCupTieIsSettledByExtraTimeOrPenalties) {
    Competition cup;
    cup.name = "Coupe test";
    cup.format = FMT_CUP;
    cup.kind = 2;
    cup.addKOStage({{user, other}}, 1, 30.0, "Finale", false);
    const int c = addSeasonComp(std::move(cup));
    bool extraTime = false;
    // Looks for a seed that takes the final to extra time, playing a copy each time, then rewinds
    // g_rng so that the real simulation follows the same course.
    for (uint64_t seed = 1; seed < 5000 && !extraTime; ++seed) {
        g_rng = Rng(seed);
        MatchRes r = g_career.season.competitions[c].matches[0];
        simulateMatch(r, &g_career.season.competitions[c]);
        if (r.extraTime) {
            extraTime = true;
            g_rng = Rng(seed);
        }
    }
    ASSERT_TRUE(extraTime);
    g_pending = {c, 0};
    simulateUserMatch();
    const MatchRes& r = g_career.season.competitions[c].matches[0];
    EXPECT_TRUE(r.extraTime);
    EXPECT_TRUE(g_post.extraTime);
    // Penalties count only when homePens is not negative, that is when a shoot-out took place;
    // level goals without one would leave the tie undecided.
    const bool decided = r.homeGoals != r.awayGoals || (r.homePens >= 0 && r.homePens != r.awayPens);
    EXPECT_TRUE(decided) << r.homeGoals << "-" << r.awayGoals << " pens " << r.homePens << "-" << r.awayPens;
    EXPECT_EQ(g_post.homePens, r.homePens);
    EXPECT_EQ(g_post.title, "Coupe test - Finale (simulé)");
    EXPECT_EQ(g_career.season.competitions[c].winner,
              r.homeGoals != r.awayGoals ? (r.homeGoals > r.awayGoals ? user : other)
                                         : (r.homePens > r.awayPens ? user : other));
}

TEST_F(UserMatches, ASimulatedSecondLegNamesTheSideThatGoesThrough) {
    // `other` hosts the first leg; the user hosts the second.
    struct Case {
        const char* what;
        int first[2];    // first leg: other - user
        int second[2];   // second leg: user - other
        bool rule;
        int totals[2];   // the user's, the other's
        const char* suffix;
    };
    // The user's total is first[1] + second[0], the other's first[0] + second[1]. For "away goals"
    // that is 2 + 0 against 1 + 1; the user scored 2 away and the other side 1, so the rule sends
    // the user through. The same scores without the rule, or 1-1 twice, need a shoot-out.
    const Case cases[] = {
        {"lost 0-1 at home after 2-0 away", {0, 2}, {0, 1}, true, {2, 1}, ""},
        {"won on totals", {1, 0}, {3, 1}, true, {3, 2}, ""},
        {"away goals", {1, 2}, {0, 1}, true, {2, 2}, " (buts à l'extérieur)"},
        {"level without the away-goals rule: shoot-out", {1, 2}, {0, 1}, false, {2, 2}, ""},
        {"away goals level: shoot-out", {1, 1}, {1, 1}, true, {2, 2}, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const int c = addTwoLegs(other, user, k.first[0], k.first[1], k.rule);
        const int second = g_career.season.competitions[c].stages[0].ties[0].secondLeg;
        ASSERT_TRUE(seedFor(c, second, k.second[0], k.second[1]));
        g_pending = {c, second};
        simulateUserMatch();
        const Competition& comp = g_career.season.competitions[c];
        // Asked after the simulation, because seedFor fixes the goals but not who wins a
        // shoot-out.
        const int through = comp.tieWinner(comp.stages[0].ties[0]);
        EXPECT_EQ(g_post.aggregate, fmt("Cumul : %d - %d  -  %s qualifié%s", k.totals[0], k.totals[1],
                                        nameOf(through).c_str(), k.suffix));
        EXPECT_EQ(comp.winner, through);
        // Level totals with no away-goals mention mean that only penalties can have settled the
        // tie, so the second leg must carry a shoot-out score.
        if (k.totals[0] == k.totals[1] && !*k.suffix) {
            EXPECT_GE(comp.matches[second].homePens, 0);
        }
        EXPECT_EQ(g_post.title, "Coupe test - Tour test (retour) (simulé)");
    }
}

}  // namespace
