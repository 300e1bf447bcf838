// The women's season of a club career on hand-made women's pyramids: the
// national cups and their rounds, the "Coupe LFFP", the continental cup from
// its places to its final, and the French play-offs that crown the champion
// the season change records.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/modes/women.h"
#include "tests/career/pyramid_fixture.h"
#include "world/rng.h"

namespace {

// Base of the tests below. The world and the career are globals, so the helpers are static and
// work on g_career directly, while `world` and `savedRng` only hold what has to be put back.
// savedRng is copied while the fixture is built, before SetUp reseeds the generator.
struct WomenSeason : ::testing::Test {
    WorldFixture world;
    Rng savedRng = g_rng;
    // The generator is shared by the whole test program; without this, later tests would draw from
    // wherever these left it.
    ~WomenSeason() override { g_rng = savedRng; }

    // The year goes into both the career and its season. The names and years expected below, such
    // as "Coupe LFFP 2026", "2026-27" and a startYear of 2026, rest on it.
    void SetUp() override {
        g_rng = Rng(0xC0FFEE);
        g_career.mode = MODE_CLUB;
        g_career.year = 2026;
        g_career.season.year = 2026;
    }

    // `count` women's clubs, the first rated `top`, each next one a point lower.
    std::vector<int32_t> clubs(int count, float top = 80) {
        // Ratings fall strictly within one call, so the order of the returned list is also the
        // order of strength: clubs(6, 79.5f) gives 79.5, 78.5 and so on to 74.5. Tests rely on
        // this when they expect "the strongest" to be the first entries.
        std::vector<int32_t> made;
        for (int i = 0; i < count; ++i) {
            const int t = world.addTeam("");
            g_world.teams[t].category = CAT_WOMEN;
            g_world.teams[t].strength = top - (float)i;
            g_world.teams[t].shortName = "F" + std::to_string(t);
            made.push_back(t);
        }
        return made;
    }
    // A women's pyramid of the career, one national pool per tier.
    int pyramid(const std::string& key, const std::vector<std::vector<int32_t>>& tiers) {
        // Tiers are added from the top down. The returned index is what the cups store as
        // contextId; it holds only until a test clears g_career.pyramids.
        Pyramid p = makePyramid(key.c_str(), (int)tiers.size());
        for (int t = 0; t < (int)tiers.size(); ++t) addPool(p, t, 0, {tiers[t]});
        g_career.pyramids.push_back(std::move(p));
        return (int)g_career.pyramids.size() - 1;
    }
    // at() throws on a wrong index instead of reading past the end. The reference points into the
    // season's vector, which can move when a competition is added, so tests keep the index and
    // call this again.
    static Competition& comp(int index) { return g_career.season.competitions.at(index); }
    // Indexes come back in the order the competitions were created. The kinds used as plain
    // numbers below are 40 for the French play-offs, 41 for the French cup with entries by round,
    // 42 for the "Coupe LFFP" and 44 for the other national cups.
    static std::vector<int> ofKind(int kind) {
        std::vector<int> found;
        for (int c = 0; c < (int)g_career.season.competitions.size(); ++c)
            if (comp(c).kind == kind) found.push_back(c);
        return found;
    }
    // Plays the current stage and lets the schedule close it: every single
    // match or first leg won 1-0 by its home side (its away side when
    // `homeWins` is false), every second leg 0-0.
    static void playStage(int index, bool homeWins = true) {
        // Results are written straight into the matches and nothing is simulated, so only the
        // schedule's handling of them is tested. All rounds of the stage are filled before the
        // single checkRound call, which therefore sees both legs of a tie, or a whole league
        // phase, complete.
        Competition& c = comp(index);
        for (const Round& round : c.stages[c.currentStage].rounds)
            for (int32_t m : round.matches) {
                // Leg 0 stands for a single match as well as a first leg. Over two legs the tie
                // thus ends 1-0 on aggregate for the side that won the first one, and no extra
                // time or penalties are needed.
                const bool first = c.matches[m].leg == 0;
                c.matches[m].homeGoals = first && homeWins ? 1 : 0;
                c.matches[m].awayGoals = first && !homeWins ? 1 : 0;
                c.matches[m].played = 1;
            }
        g_career.season.checkRound(index);
    }
    // The league of the top pool of the career's pyramid `p`, finished with
    // the order given.
    static int finishedTopLeague(int p, const std::vector<int32_t>& order) {
        // startLeagues creates the league, which is then marked as finished without a match
        // played. An empty order leaves the winner at -1. Nobody is told of the end here: the
        // caller passes the returned index to womenOnCompDone.
        g_career.startLeagues();
        const int league = g_career.pyramids[p].pools[0].leagueComps[0];
        comp(league).finalOrder = order;
        comp(league).finished = true;
        comp(league).winner = order.empty() ? -1 : order[0];
        return league;
    }
    // Flattens the ties in draw order, teamA before teamB, so one comparison checks the pairings,
    // their order and who is at home first.
    static std::vector<int32_t> teamsOf(const Stage& stage) {
        std::vector<int32_t> teams;
        for (const Tie& tie : stage.ties) teams.push_back(tie.teamA), teams.push_back(tie.teamB);
        return teams;
    }
};

}  // namespace

// Twelve Spanish clubs are enough for a national cup, so a season left empty can only come from
// the mode or from euroOnly.
TEST_F(WomenSeason, OnlyAPlainClubCareerHasThem) {
    pyramid("F:ESP", {clubs(12)});
    struct Case {
        const char* what;
        int mode;
        bool euroOnly;
        bool made;
    } cases[] = {
        {"club career", MODE_CLUB, false, true},
        {"European cups only", MODE_CLUB, true, false},
        {"national team", MODE_NATIONAL, false, false},
        {"custom competition", MODE_CUSTOM, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Both lists are emptied together, since the last check compares their sizes and leftovers
        // of the previous case would spoil it.
        g_career.season.competitions.clear();
        g_career.womenComps.clear();
        g_career.mode = k.mode;
        g_career.euroOnly = k.euroOnly;
        womenStartSeason(g_career);
        EXPECT_EQ(!g_career.season.competitions.empty(), k.made);
        EXPECT_EQ(g_career.womenComps.size(), g_career.season.competitions.size());
    }
}

// The first round cuts the field to the largest power of two below the number of clubs, and later
// rounds halve it. With 12 clubs, 4 ties and 4 byes leave 8, then 4, 2 and 1. The weeks are spread
// evenly from 8 to 38: four rounds are 10 apart, three are 15 apart, two are 30 apart. Three clubs
// get no cup.
TEST_F(WomenSeason, NationalCupsByTheirClubCounts) {
    struct Case {
        int clubs;
        std::vector<int32_t> survivors;
        std::vector<double> weeks;
    } cases[] = {
        {3, {}, {}},
        {4, {2, 1}, {8, 38}},
        {5, {4, 2, 1}, {8, 23, 38}},
        {12, {8, 4, 2, 1}, {8, 18, 28, 38}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.clubs);
        // Clubs of the earlier cases stay in g_world but no pyramid names them any more, so they
        // cannot enter this case's cup.
        g_career.pyramids.clear();
        g_career.season.competitions.clear();
        const int p = pyramid("F:ESP", {clubs(k.clubs)});
        womenStartSeason(g_career);
        const std::vector<int> cups = ofKind(44);
        if (k.survivors.empty()) {
            EXPECT_TRUE(cups.empty());
            continue;
        }
        ASSERT_EQ(cups.size(), 1u);
        const Competition& cup = comp(cups[0]);
        EXPECT_EQ(cup.name, "Copa de la Reina");
        EXPECT_EQ(cup.shortName, "Copa de la Reina");
        EXPECT_EQ(cup.format, FMT_CUP);
        EXPECT_EQ(cup.contextId, p);
        EXPECT_TRUE(cup.neutralFinal);
        EXPECT_EQ(cup.lowerTierHosts, 1);
        EXPECT_EQ(cup.roundSurvivors, k.survivors);
        EXPECT_EQ(cup.stageDates, k.weeks);
        EXPECT_TRUE(cup.stageNames.empty());
        EXPECT_EQ(cup.startYear, 2026);
        ASSERT_EQ(cup.stages.size(), 1u);   // the first round is drawn at once
        EXPECT_EQ(cup.stages[0].rounds[0].date, 8.0);
    }
}

// Without a fourth tier the French pyramid gets the general cup of kind 44 under the French name,
// and none of kind 41.
TEST_F(WomenSeason, AFrenchPyramidOfThreeTiersPlaysTheOtherCup) {
    const std::vector<int32_t> top = clubs(4), second = clubs(4, 60), third = clubs(4, 50);
    const int p = pyramid("F:FRA", {top, second, third});
    womenStartSeason(g_career);
    EXPECT_TRUE(ofKind(41).empty());
    const std::vector<int> cups = ofKind(44);
    ASSERT_EQ(cups.size(), 1u);
    const Competition& cup = comp(cups[0]);
    EXPECT_EQ(cup.name, "Coupe de France féminine");
    EXPECT_EQ(cup.contextId, p);
    std::vector<int32_t> all = top;
    all.insert(all.end(), second.begin(), second.end());
    all.insert(all.end(), third.begin(), third.end());
    // One inner list means that all 12 clubs enter in the first round. They stand in tier order,
    // the top division first.
    EXPECT_EQ(cup.entrants, (std::vector<std::vector<int32_t>>{all}));
}

// Checks the plan of the cup first, then plays it to see that the plan's numbers come out of the
// draws. The 48 clubs of the third tier and the 104 of the fourth start; the 12 of the second join
// in round 3 and the 12 of the top in round 5.
TEST_F(WomenSeason, TheFrenchCupBringsItsDivisionsInByRound) {
    const std::vector<int32_t> top = clubs(12), second = clubs(12, 60);
    const std::vector<int32_t> third = clubs(48, 50), regional = clubs(104, 40);
    const int p = pyramid("F:FRA", {top, second, third, regional});
    womenStartSeason(g_career);
    const std::vector<int> cups = ofKind(41);
    ASSERT_EQ(cups.size(), 1u);
    const int index = cups[0];
    {
        const Competition& cup = comp(index);
        EXPECT_EQ(cup.name, "Coupe de France féminine");
        EXPECT_EQ(cup.contextId, p);
        EXPECT_EQ(cup.roundSurvivors, (std::vector<int32_t>{76, 38, 25, 20, 16, 8, 4, 2, 1}));
        EXPECT_EQ(cup.stageDates, (std::vector<double>{5, 8, 11, 14, 17, 21, 26, 31, 39.2}));
        EXPECT_EQ(cup.stageNames, (std::vector<std::string>{"1er tour fédéral", "2e tour fédéral", "3e tour fédéral",
                                                            "4e tour fédéral", "16es de finale", "8es de finale",
                                                            "Quarts de finale", "Demi-finales", "Finale"}));
        // The list has a slot for each of the nine rounds, and the slot's index is the round its
        // clubs join in, counted from 0.
        ASSERT_EQ(cup.entrants.size(), 9u);
        std::vector<int32_t> lower = third;
        lower.insert(lower.end(), regional.begin(), regional.end());
        EXPECT_EQ(cup.entrants[0], lower);
        EXPECT_EQ(cup.entrants[2], second);
        EXPECT_EQ(cup.entrants[4], top);
    }
    // 152 clubs: 76 ties, then 38, 25 with the second division, 20 places
    // (5 ties and 15 byes), and the top division makes 16 ties of 32 clubs.
    const size_t ties[] = {76, 38, 25, 20, 16};
    // Five rounds are checked but only four played, so the round of 32 clubs is still open for the
    // checks after the loop.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        const Stage& stage = comp(index).stages.at(comp(index).currentStage);
        EXPECT_EQ(stage.ties.size(), ties[round]);
        if (round < 4) playStage(index);
    }
    const Stage& last32 = comp(index).stages.back();
    EXPECT_EQ(last32.name, "16es de finale");
    // A bye is a tie without a second team, teamB being negative. The 20 clubs left and the 12 of
    // the top division fill all 16 ties, so none may remain.
    for (const Tie& tie : last32.ties) EXPECT_GE(tie.teamB, 0);
}

// Three clubs are too few for this cup and twelve are enough. They meet once each, which takes 11
// rounds: from week 5 in steps of 2.8 the last falls in week 33, ahead of the final in week 35.
TEST_F(WomenSeason, LeagueCupOfTheFrenchTopDivision) {
    const int small = pyramid("F:FRA", {clubs(3)});
    womenStartSeason(g_career);
    EXPECT_TRUE(ofKind(42).empty());

    g_career.pyramids.clear();
    g_career.season.competitions.clear();
    const std::vector<int32_t> top = clubs(12);
    const int p = pyramid("F:FRA", {top});
    // The list was cleared, so the new pyramid takes the index of the small one again.
    ASSERT_EQ(p, small);
    womenStartSeason(g_career);
    const std::vector<int> cups = ofKind(42);
    ASSERT_EQ(cups.size(), 1u);
    const int index = cups[0];
    const Competition& cup = comp(index);
    EXPECT_EQ(cup.name, "Coupe LFFP 2026");
    EXPECT_EQ(cup.shortName, "Coupe LFFP");
    EXPECT_EQ(cup.format, FMT_TOURNAMENT);
    EXPECT_EQ(cup.meetings, 1);
    EXPECT_EQ(cup.contextId, p);
    ASSERT_EQ(cup.stages.size(), 1u);
    EXPECT_EQ(cup.stages[0].name, "Poule unique");
    EXPECT_EQ(cup.stages[0].groups, (std::vector<std::vector<int32_t>>{top}));
    ASSERT_EQ(cup.stages[0].rounds.size(), 11u);
    for (int r = 0; r < 11; ++r) EXPECT_NEAR(cup.stages[0].rounds[r].date, 5 + 2.8 * r, 1e-9) << r;
    // Only the matches of the single group exist at this point. The final is drawn later and,
    // unlike these, is on neutral ground.
    for (const MatchRes& m : cup.matches) {
        EXPECT_EQ(m.neutral, 0);
        EXPECT_EQ(m.decisive, 1);
        EXPECT_EQ(m.pensOnly, 1);
    }
    playStage(index);
    // Taken after playStage, because the final is appended to the stage list and that can move the
    // stages a reference points to.
    const Stage& final = comp(index).stages.back();
    EXPECT_EQ(final.ties.size(), 1u);
    ASSERT_EQ(final.rounds.size(), 1u);
    EXPECT_EQ(final.rounds[0].date, 35.0);
    EXPECT_EQ(comp(index).matches[final.ties[0].firstLeg].neutral, 1);
}

// Four places go to each of the three countries. Spain's champion and runner-up are its two
// weakest clubs, so they can only lead the list through the records; its two strongest follow.
// England has no records and sends its four strongest.
TEST_F(WomenSeason, ContinentalCupPlacesGoToChampionsRunnersUpThenTheStrongest) {
    const std::vector<int32_t> spain = clubs(6), england = clubs(6, 79.5f);
    // The tops of 79.5 and 79.2 keep the ratings of the three countries distinct. The relegated
    // club, at 90, outranks everybody, so it would show up at once if lower divisions were
    // considered.
    const std::vector<int32_t> france = clubs(6, 79.2f), relegated = clubs(1, 90);
    pyramid("F:ESP", {spain});
    pyramid("F:ENG", {england});
    pyramid("F:FRA", {france, relegated});
    g_career.champions["F:ESP"] = spain[5];
    g_career.runnersUp["F:ESP"] = spain[4];
    g_career.champions["F:FRA"] = relegated[0];   // relegated since: no place of its own
    g_career.runnersUp["F:FRA"] = france[3];
    womenStartSeason(g_career);
    const std::vector<int> cups = ofKind(KIND_WOMEN_CUP);
    ASSERT_EQ(cups.size(), 1u);
    const Competition& cup = comp(cups[0]);
    EXPECT_EQ(cup.name, "Ligue des champions féminine 2026-27");
    EXPECT_EQ(cup.shortName, "UWCL");
    EXPECT_EQ(cup.format, FMT_WOMEN_CUP);
    EXPECT_EQ(cup.contextId, -1);
    EXPECT_EQ(cup.stageDates, (std::vector<double>{23, 28, 33, 42.2}));
    ASSERT_EQ(cup.stages.size(), 1u);
    const std::vector<int32_t> expected = {spain[5],   spain[4],   spain[0],   spain[1],   england[0], england[1],
                                           england[2], england[3], france[3], france[0], france[1], france[2]};
    EXPECT_EQ(cup.stages[0].groups, (std::vector<std::vector<int32_t>>{expected}));
    ASSERT_EQ(cup.stages[0].rounds.size(), 6u);
    const double weeks[] = {8, 10, 12, 14, 17, 19};
    for (int d = 0; d < 6; ++d) {
        EXPECT_EQ(cup.stages[0].rounds[d].date, weeks[d]);
        // Twelve clubs make six matches, so nobody rests on a matchday.
        EXPECT_EQ(cup.stages[0].rounds[d].matches.size(), 6u);
    }
}

// Spain sends four of its six clubs and England all three it has, which makes 7. The next test
// shows that 9 are enough.
TEST_F(WomenSeason, SevenQualifiersGiveNoContinentalCup) {
    pyramid("F:ESP", {clubs(6)});
    pyramid("F:ENG", {clubs(3)});
    womenStartSeason(g_career);
    EXPECT_TRUE(ofKind(KIND_WOMEN_CUP).empty());
}

// Italy has only two places, so two of its four clubs stay out, while Spain's four and Germany's
// three all enter.
TEST_F(WomenSeason, ASmallContinentalCupEndsWithItsLeagueLeader) {
    pyramid("F:ESP", {clubs(4)});
    pyramid("F:ITA", {clubs(4, 70)});
    pyramid("F:GER", {clubs(3, 60)});
    womenStartSeason(g_career);
    const std::vector<int> cups = ofKind(KIND_WOMEN_CUP);
    ASSERT_EQ(cups.size(), 1u);   // 4 + 2 + 3: 9 clubs
    const int index = cups[0];
    EXPECT_EQ(comp(index).stages[0].groups[0].size(), 9u);
    // The bound turns a cup that never finishes into a failed assertion below instead of an
    // endless loop.
    for (int guard = 0; guard < 10 && !comp(index).finished; ++guard) playStage(index);
    ASSERT_TRUE(comp(index).finished);
    EXPECT_EQ(comp(index).stages.size(), 1u);
    // With no knock-out stage added, the leader of the league table is the winner and the final
    // order lists all nine clubs.
    EXPECT_EQ(comp(index).winner, comp(index).swissTable(0)[0].team);
    EXPECT_EQ(comp(index).finalOrder.size(), 9u);
}

// Four clubs each from Spain, England, France and Germany and two from Italy make 18. The first
// four of the league phase wait for the quarter-finals, places 5 to 12 meet in the play-offs and
// the last six are out.
TEST_F(WomenSeason, ContinentalKnockOutFromPlayOffsToTheFinal) {
    for (const char* key : {"F:ESP", "F:ENG", "F:FRA", "F:GER", "F:ITA"}) pyramid(key, {clubs(6)});
    womenStartSeason(g_career);
    const std::vector<int> cups = ofKind(KIND_WOMEN_CUP);
    ASSERT_EQ(cups.size(), 1u);
    const int index = cups[0];
    EXPECT_EQ(comp(index).stages[0].groups[0].size(), 18u);

    playStage(index);   // every matchday of the league phase
    // A copy, so that the places of the league phase can still be named after later stages change
    // the competition.
    const std::vector<int32_t> order = comp(index).finalOrder;
    ASSERT_EQ(order.size(), 18u);
    std::vector<int32_t> table;
    for (const Standing& row : comp(index).swissTable(0)) table.push_back(row.team);
    EXPECT_EQ(order, table);
    EXPECT_EQ(comp(index).extraTeams, std::vector<int32_t>(order.begin(), order.begin() + 4));
    const Stage& playoffs = comp(index).stages.back();
    EXPECT_EQ(playoffs.name, "Barrages");
    EXPECT_EQ(playoffs.rounds[0].date, 23.0);
    EXPECT_EQ(playoffs.rounds.size(), 2u);   // two legs
    // Indexes count from 0, so the ties are 12th against 5th, 11th against 6th, 10th against 7th
    // and 9th against 8th. The lower-placed club is teamA and hosts the first leg.
    EXPECT_EQ(teamsOf(playoffs), (std::vector<int32_t>{order[11], order[4], order[10], order[5], order[9], order[6],
                                                       order[8], order[7]}));

    playStage(index, false);   // the away side wins both legs: the higher-placed clubs go through
    const Stage& quarters = comp(index).stages.back();
    EXPECT_EQ(quarters.name, "Quarts de finale");
    EXPECT_EQ(quarters.rounds[0].date, 28.0);
    // The play-off winners come in reverse order of place: 8th meets 1st, 7th meets 2nd, 6th meets
    // 3rd and 5th meets 4th.
    EXPECT_EQ(teamsOf(quarters), (std::vector<int32_t>{order[7], order[0], order[6], order[1], order[5], order[2],
                                                       order[4], order[3]}));
    // Home wins this time, so the lower-placed teamA goes through in each quarter-final.
    playStage(index);
    const Stage& semis = comp(index).stages.back();
    EXPECT_EQ(semis.name, "Demi-finales");
    EXPECT_EQ(semis.rounds[0].date, 33.0);
    EXPECT_EQ(semis.rounds.size(), 2u);
    playStage(index);
    const Stage& final = comp(index).stages.back();
    EXPECT_EQ(final.name, "Finale");
    ASSERT_EQ(final.ties.size(), 1u);
    EXPECT_EQ(final.rounds[0].date, 42.2);
    EXPECT_EQ(comp(index).matches[final.ties[0].firstLeg].neutral, 1);
    playStage(index);
    EXPECT_TRUE(comp(index).finished);
    // The final is a single match won 1-0 by its home side, hence teamA. No stage follows it, so
    // the reference taken before playStage still holds.
    EXPECT_EQ(comp(index).winner, final.ties[0].teamA);
    EXPECT_EQ(g_career.season.news.back(),
              g_world.teams[final.ties[0].teamA].name + " remporte la Ligue des champions féminine !");
}

// Follows the title from the end of the league to the season's records. The league leader loses
// the play-off final, so every later check can tell the play-offs' champion from the regular
// season's.
TEST_F(WomenSeason, FrenchPlayOffsCrownTheChampion) {
    const std::vector<int32_t> top = clubs(6);
    const int p = pyramid("F:FRA", {top});
    g_career.season.date = 36.0;
    const int league = finishedTopLeague(p, top);
    womenOnCompDone(g_career, league);
    womenOnCompDone(g_career, league);   // the same league's end again: no second play-off
    const std::vector<int> found = ofKind(40);
    ASSERT_EQ(found.size(), 1u);
    const int index = found[0];
    {
        const Competition& playoffs = comp(index);
        EXPECT_EQ(playoffs.name, "Première Ligue - Play-offs");
        EXPECT_EQ(playoffs.shortName, "Play-offs");
        EXPECT_EQ(playoffs.format, FMT_LADDER);
        // Here contextId is the index of the league in the season, not that of a pyramid as for
        // the national cups.
        EXPECT_EQ(playoffs.contextId, league);
        EXPECT_EQ(playoffs.paramC, 1);
        EXPECT_FALSE(playoffs.neutralFinal);
        EXPECT_EQ(playoffs.stageDates, (std::vector<double>{37.0, 38.2}));
        ASSERT_EQ(playoffs.stages.size(), 1u);
        EXPECT_EQ(playoffs.stages[0].name, "Demi-finales");
        // First meets fourth and second meets third, with the better-placed club at home.
        EXPECT_EQ(teamsOf(playoffs.stages[0]), (std::vector<int32_t>{top[0], top[3], top[1], top[2]}));
        for (const MatchRes& m : playoffs.matches) EXPECT_EQ(m.decisive, 1);
        const auto name = [](int32_t t) { return g_world.teams[t].shortName; };
        EXPECT_EQ(g_career.season.news.back(), "Première Ligue : " + g_world.teams[top[0]].name +
                                                   " termine en tête de la saison régulière. Play-offs : " +
                                                   name(top[0]) + " - " + name(top[3]) + " et " + name(top[1]) +
                                                   " - " + name(top[2]) + ".");
    }
    playStage(index);   // 1st and 2nd win their semi-finals
    const Stage& final = comp(index).stages.back();
    EXPECT_EQ(teamsOf(final), (std::vector<int32_t>{top[0], top[1]}));
    EXPECT_EQ(final.rounds[0].date, 38.2);
    // The final is played at the ground of teamA, the club placed higher in the league.
    EXPECT_EQ(comp(index).matches[final.ties[0].firstLeg].neutral, 0);
    playStage(index, false);   // the 2nd wins the final away
    EXPECT_TRUE(comp(index).finished);
    EXPECT_EQ(comp(league).winner, top[1]);
    // The league's order is rewritten with the play-offs' winner first and the beaten finalist
    // second. The others keep their places, so 1 2 3 4 5 6 becomes 2 1 3 4 5 6.
    EXPECT_EQ(comp(league).finalOrder, (std::vector<int32_t>{top[1], top[0], top[2], top[3], top[4], top[5]}));
    EXPECT_EQ(g_career.season.news.back(), g_world.teams[top[1]].name + " est sacré champion de France (Première Ligue) !");

    // The season change records the play-offs' winner and finalist.
    g_career.recordSeasonSummaries("2026-27");
    EXPECT_EQ(g_career.champions.at("F:FRA"), top[1]);
    EXPECT_EQ(g_career.runnersUp.at("F:FRA"), top[0]);
    // No national cup was started in this test, so none may be recorded.
    EXPECT_EQ(g_career.cupWinners.count("F:FRA"), 0u);
}

// Play-offs need four clubs. A league that ends in week 36 waits for week 37; one that ends in
// week 38 is followed 0.4 later, at 38.4. The final comes 1.2 after the semi-finals in both cases.
TEST_F(WomenSeason, PlayOffsStartAtWeek37OrJustAfterTheLeague) {
    struct Case {
        int clubs;
        double date;
        std::vector<double> stageDates;   // empty: no play-offs
    } cases[] = {
        {3, 36.0, {}},
        {4, 36.0, {37.0, 38.2}},
        {6, 38.0, {38.4, 39.6}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.clubs);
        g_career.pyramids.clear();
        g_career.season.competitions.clear();
        const std::vector<int32_t> top = clubs(k.clubs);
        const int p = pyramid("F:FRA", {top});
        g_career.season.date = k.date;
        // The league is created and finished while the argument is evaluated, so it is complete,
        // and the season's date set, when womenOnCompDone runs.
        womenOnCompDone(g_career, finishedTopLeague(p, top));
        const std::vector<int> found = ofKind(40);
        if (k.stageDates.empty()) {
            EXPECT_TRUE(found.empty());
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        // The dates are sums such as 38 + 0.4, which doubles do not hold exactly.
        EXPECT_NEAR(comp(found[0]).stageDates[0], k.stageDates[0], 1e-9);
        EXPECT_NEAR(comp(found[0]).stageDates[1], k.stageDates[1], 1e-9);
        EXPECT_NEAR(comp(found[0]).stages[0].rounds[0].date, k.stageDates[0], 1e-9);
    }
}

// Each competition here is bare: a kind, a winner and the finished flag are enough for the news.
// Kind 44 stays silent.
TEST_F(WomenSeason, CupWinnersMakeTheNews) {
    const int32_t winner = clubs(1)[0];
    struct Case {
        int kind;
        const char* news;   // null: none
    } cases[] = {
        {41, " remporte la Coupe de France féminine !"},
        {42, " remporte la Coupe LFFP !"},
        {43, " remporte la Ligue des champions féminine !"},
        {44, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        Competition cup;
        cup.kind = k.kind;
        cup.finished = true;
        cup.winner = winner;
        const int index = addComp(g_career.season, std::move(cup));
        // The news pile up over the cases, so each case compares with the count just before its
        // own call.
        const size_t before = g_career.season.news.size();
        womenOnCompDone(g_career, index);
        if (!k.news) {
            EXPECT_EQ(g_career.season.news.size(), before);
            continue;
        }
        ASSERT_EQ(g_career.season.news.size(), before + 1);
        EXPECT_EQ(g_career.season.news.back(), g_world.teams[winner].name + k.news);
    }
}
