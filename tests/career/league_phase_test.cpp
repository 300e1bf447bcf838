// The league-phase European cups on hand-made clubs: the stage sequence with
// its two paths, byes, waiting stages and losers; the qualifying-path draw;
// the league phase's field, pots, opponents and matchdays; the knock-out
// stages after it; the three cups of a season and the routes between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/international/league_phase.h"
#include "tests/support/world_fixture.h"
#include "world/rng.h"

namespace {

// Tests build clubs with chosen seeds and a bare cup, open a stage with newEuroStart, leaguePhase
// or playedTable, then decide its ties by hand. No match has to be simulated, so each expected
// pairing can be worked out from list positions.
struct LeaguePhaseCups : ::testing::Test {
    WorldFixture world;
    RngGuard rng;

    // A club of that nation whose seed is `seed` (its coefficient points).
    int32_t club(const char* nation, float seed) {
        const int t = world.addTeam(nation);
        // The seed is the one rating that varies: strength is the same for every club made here,
        // so it cannot influence an expected order.
        g_world.teams[t].coeffPoints[4] = seed;
        g_world.teams[t].strength = 50;
        return t;
    }
    // `count` clubs of one nation, seeds falling from `top`.
    std::vector<int32_t> clubs(int count, const char* nation = "FRA", float top = 100) {
        // Seeds drop by one per club, so clubs(4) gives 100, 99, 98 and 97 and a club's index is
        // also its seed rank within the list.
        std::vector<int32_t> teams;
        for (int i = 0; i < count; ++i) teams.push_back(club(nation, top - (float)i));
        return teams;
    }
    // A cup of the format with league-phase stage L, N matches and P pots.
    static Competition cup(int L, int N = 8, int P = 4) {
        // Stages 0 to L - 1 are qualifying rounds and stage L is the league phase, so L = 0 starts
        // with the league phase itself. No stageDates are set, which leaves the default dates in
        // force.
        Competition c;
        c.format = FMT_LEAGUE_PHASE;
        c.paramA = L;
        c.paramB = N;
        c.paramC = P;
        for (int s = 0; s < L; ++s) c.stageNames.push_back("Tour " + std::to_string(s + 1));
        return c;
    }
    // Decides every tie of the current stage for its first team, then ends the stage.
    static void firstTeamsWin(Competition& c) {
        // Sets the winner without any score. A bye has its club as teamA and -1 as teamB, so this
        // choice is valid for byes too.
        for (Tie& tie : c.stages[c.currentStage].ties) tie.winner = tie.teamA;
        // The next stage is created inside this call, so tests look it up in c.stages afterwards.
        c.onStageFinished();
    }
};

// 36 clubs shaped like a real Champions League field: sixteen nations, the
// strongest leagues with four or five clubs; seeds fall in list order.
std::vector<int32_t> championsField(LeaguePhaseCups& t) {
    const std::pair<const char*, int> nations[] = {
        {"ENG", 4}, {"ESP", 4}, {"GER", 5}, {"ITA", 5}, {"FRA", 4}, {"NED", 2}, {"POR", 2}, {"BEL", 1},
        {"SCO", 1}, {"AUT", 2}, {"SUI", 1}, {"CZE", 1}, {"CRO", 1}, {"SRB", 1}, {"UKR", 1}, {"SVK", 1}};
    std::vector<int32_t> teams;
    float seed = 200;
    // Takes one club per nation in each pass, so a strong league's clubs are spread over the seed
    // list: 16, 8, 5, 5 and 2 clubs make 36. The seed is lowered before use, running from 197 down
    // to 92.
    for (int round = 0; round < 5; ++round)
        for (const auto& [code, count] : nations)
            if (round < count) teams.push_back(t.club(code, seed -= 3));
    return teams;
}

// 36 clubs shaped like a Conference League field: more nations, fewer each.
std::vector<int32_t> conferenceField(LeaguePhaseCups& t) {
    const char* nations[] = {"ENG", "ESP", "GER", "ITA", "FRA", "NED", "POR", "BEL", "TUR", "CZE", "GRE", "NOR",
                             "DEN", "POL", "SUI", "AUT", "SCO", "CRO", "SRB", "ISR", "CYP", "SWE", "HUN", "SVN"};
    std::vector<int32_t> teams;
    float seed = 200;
    // The first 24 clubs come from different nations. The last 12 go to every second nation: k =
    // 24 gives ENG, 25 gives GER and 35 gives HUN, so no nation has more than two.
    for (int k = 0; k < 36; ++k) teams.push_back(t.club(nations[k < 24 ? k : (k - 24) * 2], seed -= 2));
    return teams;
}

// A single-table stage over the teams in which each beat every team listed
// after it, so that the table follows the list.
void playedTable(Competition& c, const std::vector<int32_t>& teams) {
    Stage stage;
    stage.type = STAGE_LEAGUE_PHASE;
    stage.name = "Phase de ligue";
    stage.groups = {teams};
    Round round;
    // The team at index i wins against all n - 1 - i teams after it. With 36 teams that is 35 wins
    // for the first, none for the last and 630 matches, with no ties on wins.
    for (size_t i = 0; i < teams.size(); ++i)
        for (size_t j = i + 1; j < teams.size(); ++j) {
            MatchRes m;
            m.home = teams[i];
            m.away = teams[j];
            m.homeGoals = 1;
            m.awayGoals = 0;
            m.played = 1;
            m.group = 0;
            c.matches.push_back(m);
            // Rounds refer to matches by their index in c.matches, so the match must be appended
            // before its index is taken.
            round.matches.push_back((int32_t)c.matches.size() - 1);
        }
    // All matches sit in one closed round, and currentStage points at this stage, so it can be
    // handed to newEuroStageFinished as the stage just played.
    round.closed = true;
    stage.rounds.push_back(round);
    c.stages.push_back(stage);
    c.currentStage = (int)c.stages.size() - 1;
}

// at() turns a tie without a valid second-leg index into an exception instead of an out-of-range
// read.
const MatchRes& secondLeg(const Competition& c, const Tie& tie) { return c.matches.at(tie.secondLeg); }

}  // namespace

// Stage sequence --------------------------------------------------------------------

TEST_F(LeaguePhaseCups, ARoundWithoutEntrantsIsPassedAndListedCompleted) {
    Competition c = cup(2);
    const std::vector<int32_t> teams = clubs(4);
    c.entrants = {{}, teams};
    newEuroStart(c, 0, {});
    // The passed round leaves a survivor count of 0 but no entry in c.stages. Stage number 1
    // therefore sits at index 0, which is what currentStage holds, while newEuroRoundDone is asked
    // by stage number.
    EXPECT_EQ(c.roundSurvivors, std::vector<int32_t>{0});
    ASSERT_EQ(c.stages.size(), 1u);
    EXPECT_EQ(c.stages[0].name, "Tour 2");
    EXPECT_EQ(c.stages[0].ties.size(), 2u);
    EXPECT_EQ(c.currentStage, 0);
    EXPECT_TRUE(newEuroRoundDone(c, 0));
    EXPECT_FALSE(newEuroRoundDone(c, 1));
}

TEST_F(LeaguePhaseCups, TheTwoPathsAreDrawnApartTheChampionsFirst) {
    Competition c = cup(2);
    const int32_t champion = club("LUX", 5);
    std::vector<int32_t> others = clubs(6);
    c.championsPath = {champion};
    std::vector<int32_t> entrants = others;
    // The champion has the lowest seed and is put in the middle of the list, so coming first in
    // the draw can only be due to championsPath. Alone on its path, it gets a bye; the six others
    // make three ties.
    entrants.insert(entrants.begin() + 3, champion);
    c.entrants = {entrants};
    newEuroStart(c, 0, {});
    ASSERT_EQ(c.stages.size(), 1u);
    const std::vector<Tie>& ties = c.stages[0].ties;
    ASSERT_EQ(ties.size(), 4u);
    EXPECT_EQ(ties[0].teamA, champion);
    EXPECT_EQ(ties[0].teamB, -1);
    EXPECT_EQ(twoPathStages(c), 2);
    // Seeded against unseeded, the unseeded club at home first.
    for (int k = 1; k < 4; ++k) {
        // The others are listed by falling seed, so indices 0 to 2 are the seeded half and 3 to 5
        // the unseeded. teamB hosts the second leg.
        const auto seeded = std::find(others.begin(), others.end(), ties[k].teamB) - others.begin();
        const auto unseeded = std::find(others.begin(), others.end(), ties[k].teamA) - others.begin();
        EXPECT_LT(seeded, 3);
        EXPECT_GE(unseeded, 3);
        EXPECT_EQ(secondLeg(c, ties[k]).home, ties[k].teamB);
    }
}

TEST_F(LeaguePhaseCups, AnOddPathGivesTheBestSeedAByeAndKeepsNationsApart) {
    // Five clubs: the best has a bye, the second and third are seeded.
    const std::vector<int32_t> five = {club("FRA", 10), club("ESP", 50), club("FRA", 30), club("ESP", 20),
                                       club("ITA", 40)};
    // Two unseeded clubs allow only two arrangements, so a single draw could satisfy the nation
    // rule by luck; twenty generator seeds make that very unlikely.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        g_rng = Rng(seed);
        std::vector<Pairing> ties;
        euroSeededPairs(five, ties);
        ASSERT_EQ(ties.size(), 3u);
        // A Pairing holds the unseeded club first and the seeded one second; a bye has -1 in
        // second place.
        EXPECT_EQ(ties[0], Pairing(five[1], -1));
        std::set<int32_t> seeded = {ties[1].second, ties[2].second};
        EXPECT_EQ(seeded, (std::set<int32_t>{five[4], five[2]}));
        // The arrangement that keeps nations apart (ESP 20 v FRA 30, FRA 10 v
        // ITA 40) is always found.
        for (int k = 1; k <= 2; ++k)
            EXPECT_NE(g_world.teams[ties[k].first].nation, g_world.teams[ties[k].second].nation);
    }
}

TEST_F(LeaguePhaseCups, ClubsOfOneNationMeetOnlyAfterSixtyShuffles) {
    // Two seeded French clubs and one French unseeded club: every arrangement
    // pairs two French clubs, so all 60 shuffles are spent and the last stands.
    const std::vector<int32_t> four = {club("FRA", 40), club("FRA", 30), club("FRA", 20), club("ESP", 10)};
    g_rng = Rng(9);
    // Replays the draw on a copy of the generator. The unseeded clubs must start in falling seed
    // order, and each shuffle works on the result of the one before, or the final order would
    // differ.
    Rng expected = g_rng;
    std::vector<int32_t> unseeded = {four[2], four[3]};
    for (int k = 0; k < 60; ++k) expected.shuffle(unseeded);
    std::vector<Pairing> ties;
    euroSeededPairs(four, ties);
    // Equal generator states show that the draw used the same random numbers as exactly 60
    // shuffles, not fewer or more.
    EXPECT_EQ(g_rng.state, expected.state);
    ASSERT_EQ(ties.size(), 2u);
    EXPECT_EQ(ties[0], Pairing(unseeded[0], four[0]));
    EXPECT_EQ(ties[1], Pairing(unseeded[1], four[1]));
}

TEST_F(LeaguePhaseCups, APausedStageDrawsItsWaitingClubsTheArrivalsAndItsOwnEntrantsTogether) {
    Competition c = cup(3);
    // Bit s of waitingStages makes stage s wait. Starting stage 1 then only stores its number in
    // deferredStage and the clubs in heldTeams, without drawing a tie.
    c.waitingStages = 1 << 1;
    const std::vector<int32_t> waiting = clubs(2, "FRA", 100), own = clubs(2, "ESP", 90),
                               arrivals = clubs(2, "ITA", 80);
    c.entrants = {{}, own};
    newEuroStart(c, 1, waiting);
    EXPECT_EQ(c.deferredStage, 1);
    EXPECT_EQ(c.heldTeams, waiting);
    EXPECT_TRUE(c.stages.empty());

    c.entrants[1].insert(c.entrants[1].end(), arrivals.begin(), arrivals.end());
    // The bit in readyStages is what releases the stage, so the arrivals are put among the
    // entrants before it is set. The draw then covers all 2 + 2 + 2 clubs.
    c.readyStages |= 1 << 1;
    c.resume();
    EXPECT_EQ(c.deferredStage, -1);
    EXPECT_TRUE(c.heldTeams.empty());
    ASSERT_EQ(c.stages.size(), 1u);
    std::set<int32_t> drawn;
    for (const Tie& tie : c.stages[0].ties) drawn.insert({tie.teamA, tie.teamB});
    std::set<int32_t> all(waiting.begin(), waiting.end());
    all.insert(own.begin(), own.end());
    all.insert(arrivals.begin(), arrivals.end());
    EXPECT_EQ(drawn, all);
}

TEST_F(LeaguePhaseCups, LosersComeOnlyFromDecidedTies) {
    Competition c = cup(2);
    const std::vector<int32_t> t = clubs(5);
    // The third tie is a bye: its missing opponent, -1, must never be listed as a loser.
    c.addKOStage({{t[0], t[1]}, {t[2], t[3]}, {t[4], -1}}, 2, 1.0, "Tour 1", false);
    c.stages[0].ties[0].winner = t[1];
    EXPECT_EQ(newEuroLosers(c, 0), std::vector<int32_t>{t[0]});
    c.stages[0].ties[1].winner = t[2];
    EXPECT_EQ(newEuroLosers(c, 0), (std::vector<int32_t>{t[0], t[3]}));
    // A stage that has not started and a number beyond the cup's stages both give an empty list.
    EXPECT_TRUE(newEuroLosers(c, 1).empty());
    EXPECT_TRUE(newEuroLosers(c, 5).empty());
}

TEST_F(LeaguePhaseCups, AStageNumberOutsideTheSetsStopsTheCup) {
    Competition c = cup(40);
    // Every stage gets entrants, so stage 32 cannot end up empty merely for lack of clubs. Stage
    // numbers select bits in the waiting and ready sets, and 32 and -1 are refused.
    c.entrants.assign(40, clubs(2));
    newEuroStart(c, 32, {});
    newEuroStart(c, -1, {});
    EXPECT_TRUE(c.stages.empty());
    EXPECT_EQ(c.deferredStage, -1);
}

// League phase ----------------------------------------------------------------------

TEST_F(LeaguePhaseCups, TheFieldHolderFirstCutOrFilledFromTheReserve) {
    struct Case {
        int arriving, reserve;
        size_t field;
        bool drawn;   // false: the Swiss pairing
    };
    // In turn: an exact field, a cut from 40 to 36, 33 clubs topped up with three of five
    // reserves, and 30 clubs with no reserve, which stay 30 and get the Swiss pairing.
    for (const Case& k : {Case{36, 0, 36, true}, Case{40, 0, 36, true}, Case{33, 5, 36, true},
                          Case{30, 0, 30, false}}) {
        SCOPED_TRACE(k.arriving);
        g_rng = Rng(5);
        Competition c = cup(0);
        std::vector<int32_t> arriving = clubs(k.arriving, "FRA", 100);
        const int32_t holder = club("ESP", 1);   // the lowest seed of all
        c.hostTeam = holder;
        // The holder replaces the last club and has seed 1, so a cut by seed alone would drop it
        // and an order by seed alone would put it last.
        arriving.back() = holder;
        // A repeat and a -1 are dropped.
        std::vector<int32_t> given = arriving;
        given.push_back(-1);
        given.push_back(arriving[3]);
        // Reserve seeds start at 200, above every arriving club, so the chosen reserves come
        // directly after the holder in the field.
        const std::vector<int32_t> reserve = clubs(k.reserve, "ITA", 200);
        std::vector<int32_t> reserveList = reserve;
        // The list becomes reserve 0, arriving 0, reserve 1 and so on. The repeated club must not
        // use up one of the three free places, so reserves 0, 1 and 2 enter and reserve 3 does
        // not.
        if (k.reserve) reserveList.insert(reserveList.begin() + 1, arriving[0]);   // already in the field
        c.entrants = {{}, reserveList};
        leaguePhase(c, given);

        EXPECT_EQ(c.roundSurvivors, std::vector<int32_t>{0});
        ASSERT_EQ(c.stages.size(), 1u);
        const Stage& stage = c.stages[0];
        EXPECT_EQ(stage.type, STAGE_LEAGUE_PHASE);
        EXPECT_EQ((int)stage.rounds.size(), 8);
        const std::vector<int32_t>& field = stage.groups.at(0);
        EXPECT_EQ(field.size(), k.field);
        EXPECT_EQ(field[0], holder);
        if (k.arriving == 40) {
            for (int i = 35; i < 39; ++i)   // the four lowest seeds but the holder
                EXPECT_EQ(std::count(field.begin(), field.end(), arriving[i]), 0);
        }
        if (k.reserve) {
            EXPECT_EQ(field[1], reserve[0]);   // the best reserve seeds come next
            EXPECT_EQ(field[2], reserve[1]);
            EXPECT_EQ(field[3], reserve[2]);
            EXPECT_EQ(std::count(field.begin(), field.end(), reserve[3]), 0);
        }
        std::set<int32_t> distinct(field.begin(), field.end());
        EXPECT_EQ(distinct.size(), field.size());
        EXPECT_EQ(distinct.count(-1), 0u);
        if (k.drawn) {
            // 36 clubs make 18 matches on a matchday.
            EXPECT_EQ(stage.rounds[0].matches.size(), 18u);
        }
        EXPECT_EQ(stage.rounds[0].name, "Journée 1");
        EXPECT_DOUBLE_EQ(stage.rounds[1].date, 12.0);   // no planned dates: 10 + 2d
    }
}

TEST_F(LeaguePhaseCups, TheReserveSkipsAClubOfAnotherLeaguePhaseCup) {
    Competition other = cup(0);
    const std::vector<int32_t> elsewhere = clubs(1, "ITA", 300);
    other.entrants = {elsewhere};
    g_career.season.competitions.push_back(other);
    // The tested cup is added last, so no later addition can move it while c refers to it.
    Competition& c = g_career.season.competitions.emplace_back(cup(0));
    const std::vector<int32_t> reserve = clubs(3, "ESP", 200);
    // The club of the other cup heads the list with the highest seed, so it would be the first
    // choice. The 34 clubs need two more: it is skipped, the next two enter and the last stays
    // out.
    c.entrants = {{}, {elsewhere[0], reserve[0], reserve[1], reserve[2]}};
    leaguePhase(c, clubs(34));
    const std::vector<int32_t>& field = c.stages.at(0).groups.at(0);
    EXPECT_EQ(field.size(), 36u);
    EXPECT_EQ(std::count(field.begin(), field.end(), elsewhere[0]), 0);
    EXPECT_EQ(std::count(field.begin(), field.end(), reserve[2]), 0);
}

TEST_F(LeaguePhaseCups, TheDrawOverTwentySeedsOfRealFields) {
    struct Shape {
        int matches, pots;
        std::vector<int32_t> field;
    };
    const std::vector<Shape> shapes = {{8, 4, championsField(*this)}, {6, 6, conferenceField(*this)}};
    for (const Shape& shape : shapes) {
        // 4 pots hold 9 clubs each and give 8 / 4 = 2 opponents per pot; 6 pots hold 6 clubs each
        // and give 6 / 6 = 1.
        const int perPot = 36 / shape.pots, each = shape.matches / shape.pots;
        std::map<int32_t, int> potOf;
        // Both fields are listed by falling seed, so the position alone gives the pot: with 9
        // clubs per pot, index 8 is in pot 0 and index 9 in pot 1.
        for (int k = 0; k < 36; ++k) potOf[shape.field[k]] = k / perPot;
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << shape.pots << " pots, seed " << seed);
            g_rng = Rng(seed);
            Competition c = cup(0, shape.matches, shape.pots);
            // Receives the number of the attempt that succeeded. The nation checks below depend on
            // it, because they are required only of the earlier attempts.
            int attempt = -1;
            ASSERT_TRUE(buildLeaguePhase(c, shape.field, 0, shape.matches, shape.pots, &attempt));
            const Stage& stage = c.stages.at(0);
            ASSERT_EQ((int)stage.rounds.size(), shape.matches);
            std::map<int32_t, std::map<int, int>> homeByPot, awayByPot;
            std::map<int32_t, std::map<int, int>> byNation;
            std::set<std::pair<int32_t, int32_t>> met;
            for (const Round& round : stage.rounds) {
                EXPECT_EQ(round.matches.size(), 18u);
                std::set<int32_t> playing;
                for (int32_t m : round.matches) {
                    const MatchRes& match = c.matches[m];
                    // insert reports false for a club already seen this matchday; with the size
                    // check after the loop, every club plays exactly once.
                    EXPECT_TRUE(playing.insert(match.home).second);
                    EXPECT_TRUE(playing.insert(match.away).second);
                    // The smaller id goes first, so A v B and B v A count as the same meeting and
                    // a return match fails.
                    EXPECT_TRUE(met.insert({std::min(match.home, match.away), std::max(match.home, match.away)}).second);
                    ++homeByPot[match.home][potOf.at(match.away)];
                    ++awayByPot[match.away][potOf.at(match.home)];
                    const int hn = g_world.teams[match.home].nation, an = g_world.teams[match.away].nation;
                    ++byNation[match.home][an];
                    ++byNation[match.away][hn];
                    // Up to attempt 20 no two clubs of one nation may meet; a later draw may
                    // contain such matches.
                    if (attempt <= 20) {
                        EXPECT_NE(hn, an);
                    }
                }
                EXPECT_EQ(playing.size(), 36u);
            }
            for (int32_t team : shape.field) {
                int home = 0;
                for (int p = 0; p < shape.pots; ++p) {
                    const int h = homeByPot[team][p], a = awayByPot[team][p];
                    EXPECT_EQ(h + a, each);
                    // Two opponents in a pot mean one at home and one away. With a single opponent
                    // per pot, only the total can be balanced: 3 home matches out of 6.
                    if (each == 2) {
                        EXPECT_EQ(h, 1);
                    }
                    home += h;
                }
                EXPECT_EQ(home, shape.matches / 2);
                // Through attempt 200 a club may face at most two opponents from any one nation.
                if (attempt < 201) {
                    for (const auto& [nation, count] : byNation[team]) EXPECT_LE(count, 2);
                }
            }
        }
    }
}

TEST_F(LeaguePhaseCups, ShapesWithoutACalendarFallBackToTheSwissPairing) {
    // Nine matches cannot be shared equally among four pots, yet the cup still gets its nine
    // matchdays from the fallback.
    Competition c = cup(0, 9, 4);
    leaguePhase(c, clubs(36));
    ASSERT_EQ(c.stages.size(), 1u);
    EXPECT_EQ(c.stages[0].rounds.size(), 9u);
    // Five pots divide neither 36 clubs nor 8 matches, and 35 clubs cannot fill four equal pots. A
    // refused call must add no stage, which the last check confirms.
    EXPECT_FALSE(buildLeaguePhase(c, clubs(36), 0, 8, 5));
    EXPECT_FALSE(buildLeaguePhase(c, clubs(35), 0, 8, 4));
    EXPECT_EQ(c.stages.size(), 1u);
}

// Knock-out stages ------------------------------------------------------------------

TEST_F(LeaguePhaseCups, FromTheTableToTheFinal) {
    for (bool neutral : {true, false}) {
        SCOPED_TRACE(neutral);
        Competition c = cup(1);
        c.neutralFinal = neutral;
        c.stageNames = {"Tour 1"};
        const std::vector<int32_t> t = clubs(36);   // placed in this order
        playedTable(c, t);
        newEuroStageFinished(c, {});
        EXPECT_EQ(c.finalOrder, t);
        // The top eight skip the play-offs and are kept in extraTeams until the round of 16.
        EXPECT_EQ(c.extraTeams, std::vector<int32_t>(t.begin(), t.begin() + 8));
        ASSERT_EQ(c.stages.size(), 2u);
        EXPECT_EQ(c.currentStage, 1);
        const Stage& playOff = c.stages[1];
        EXPECT_EQ(playOff.name, "Barrages");
        ASSERT_EQ(playOff.ties.size(), 8u);
        // Tie k pairs index 23 - k with index 8 + k: 24th v 9th first, 17th v 16th last. The
        // better-placed club is teamB and hosts the second leg.
        EXPECT_EQ(playOff.ties[0].teamA, t[23]);
        EXPECT_EQ(secondLeg(c, playOff.ties[0]).home, t[8]);   // the 9th hosts the 24th second
        EXPECT_EQ(playOff.ties[7].teamA, t[16]);
        EXPECT_EQ(playOff.ties[7].teamB, t[15]);
        // Without planned dates the play-offs start at 30, the quarter-finals at 36, the
        // semi-finals at 39 and the final at 42.
        EXPECT_DOUBLE_EQ(playOff.rounds[0].date, 30.0);

        firstTeamsWin(c);   // the lower-placed clubs go through: W1 = 24th ... W8 = 17th
        const Stage& last16 = c.stages.at(2);
        EXPECT_EQ(last16.name, "8es de finale");
        ASSERT_EQ(last16.ties.size(), 8u);
        // The play-off winners are W1 to W8 in tie order. The leader meets W8, here the 17th, and
        // the eighth meets W1, here the 24th.
        EXPECT_EQ(last16.ties[0].teamA, t[16]);   // the winner of 17th v 16th
        EXPECT_EQ(secondLeg(c, last16.ties[0]).home, t[0]);
        EXPECT_EQ(last16.ties[1].teamA, t[23]);
        EXPECT_EQ(last16.ties[1].teamB, t[7]);

        // The top eight are teamB in these ties, so firstTeamsWin would knock them out.
        for (Tie& tie : c.stages[2].ties) tie.winner = tie.teamB;   // the top eight go through
        c.onStageFinished();
        const Stage& quarters = c.stages.at(3);
        EXPECT_EQ(quarters.name, "Quarts de finale");
        ASSERT_EQ(quarters.ties.size(), 4u);
        // The bracket is fixed, not drawn again: the winners of the first two ties, 1st and 8th,
        // meet here, and 4th meets 5th in the next quarter-final.
        EXPECT_EQ(quarters.ties[0].teamA, t[0]);
        EXPECT_EQ(quarters.ties[0].teamB, t[7]);
        EXPECT_EQ(quarters.ties[1].teamA, t[3]);
        EXPECT_EQ(quarters.ties[1].teamB, t[4]);
        EXPECT_DOUBLE_EQ(quarters.rounds[0].date, 36.0);

        firstTeamsWin(c);
        EXPECT_EQ(c.stages.at(4).name, "Demi-finales");
        EXPECT_DOUBLE_EQ(c.stages[4].rounds[0].date, 39.0);
        firstTeamsWin(c);
        const Stage& final = c.stages.at(5);
        EXPECT_EQ(final.name, "Finale");
        // The final is a single match, held as the tie's first leg. The option only changes its
        // neutral flag; the first team is listed as home either way.
        ASSERT_EQ(final.rounds.size(), 1u);
        const MatchRes& match = c.matches.at(final.ties.at(0).firstLeg);
        EXPECT_EQ(match.neutral, neutral ? 1 : 0);
        EXPECT_EQ(match.home, t[0]);
        EXPECT_DOUBLE_EQ(final.rounds[0].date, 42.0);

        firstTeamsWin(c);
        EXPECT_TRUE(c.finished);
        EXPECT_EQ(c.winner, t[0]);
        // Until the final the order held all 36 clubs of the table; now it holds the winner alone.
        EXPECT_EQ(c.finalOrder, std::vector<int32_t>{t[0]});
    }
}

TEST_F(LeaguePhaseCups, ASmallLeaguePhaseEndsTheCupWithItsLeader) {
    Competition c = cup(0);
    // Twenty clubs cannot fill places 9 to 24 of the play-offs, so no knock-out stage follows and
    // the table leader wins the cup.
    const std::vector<int32_t> t = clubs(20);
    playedTable(c, t);
    newEuroStageFinished(c, {});
    EXPECT_TRUE(c.finished);
    EXPECT_EQ(c.winner, t[0]);
    EXPECT_EQ(c.stages.size(), 1u);
}

TEST_F(LeaguePhaseCups, AQualifyingRoundIsCompletedBeforeTheNextStageStarts) {
    Competition c = cup(2);
    // Making stage 1 wait halts the cup between two stages. The four clubs play two ties, so two
    // winners are held.
    c.waitingStages = 1 << 1;
    c.entrants = {clubs(4)};
    newEuroStart(c, 0, {});
    firstTeamsWin(c);
    EXPECT_TRUE(newEuroRoundDone(c, 0));
    EXPECT_EQ(c.deferredStage, 1);
    EXPECT_EQ(c.heldTeams.size(), 2u);
}

// The season's three cups and their routes ------------------------------------------

TEST_F(LeaguePhaseCups, TheThreeCupsAndTheRoutesBetweenThem) {
    // The options, lists, holder and user's club are all set before addNewEuroCups, which builds
    // the three cups from them.
    g_career.opts[OPT_LEAGUE_PHASE] = 1;
    g_career.opts[OPT_AWAY_GOALS] = 0;
    NewEuroSpots& spots = g_career.newEuroSpots;
    spots.lists[0] = clubs(4, "LUX", 10);
    spots.lists[5] = spots.lists[0];
    spots.lists[1] = clubs(4, "AUT", 20);
    spots.lists[4] = clubs(36, "ENG", 100);
    spots.lists[7] = clubs(2, "GER", 30);
    spots.lists[11] = clubs(4, "MLT", 5);
    spots.lists[12] = clubs(2, "ISL", 6);
    g_career.uclHolder = spots.lists[4][5];
    // As a seeded club the user is teamB in its tie, so firstTeamsWin knocks it out and the news
    // check below has a case to find.
    g_career.userTeam = spots.lists[0][0];   // the best seed, at home second
    g_career.addNewEuroCups();

    Season& season = g_career.season;
    ASSERT_EQ(season.competitions.size(), 3u);
    const Competition& c1 = season.competitions[g_career.uclComp];
    const Competition& c3 = season.competitions[g_career.uelComp];
    const Competition& c4 = season.competitions[g_career.ueclComp];
    EXPECT_EQ(c1.name, "Ligue des champions");
    EXPECT_EQ(c3.name, "Ligue Europa");
    EXPECT_EQ(c4.name, "Ligue Conférence");
    EXPECT_EQ(std::vector<int>({c1.kind, c3.kind, c4.kind}), std::vector<int>({3, 8, 9}));
    // The C1 has four qualifying stages, so its league phase is stage 4; the C3 has two, so its
    // league phase is stage 2.
    EXPECT_EQ(std::vector<int>({c1.paramA, c1.paramB, c1.paramC, c3.paramA, c4.paramB, c4.paramC}),
              std::vector<int>({4, 8, 4, 2, 6, 6}));
    EXPECT_EQ(c1.hostTeam, g_career.uclHolder);
    EXPECT_EQ(c1.championsPath, spots.lists[0]);
    EXPECT_FALSE(c3.awayGoalsRule);
    // Read from the right, the bits make stages 0, 1 and 2 of the C3 wait, the last being its
    // league phase, and stages 1, 3 and 4 of the C4.
    EXPECT_EQ(c3.waitingStages, 0b111);
    EXPECT_EQ(c4.waitingStages, 0b11010);
    EXPECT_EQ(c1.stageDates.size(), 17u);
    // The C3 waits at its first stage from the start; the C1 and C4 play their first round.
    EXPECT_EQ(c3.deferredStage, 0);
    EXPECT_TRUE(c3.stages.empty());
    ASSERT_EQ(c1.stages.size(), 1u);
    EXPECT_EQ(c1.stages[0].name, "1er tour de qualification");
    EXPECT_EQ(c1.stages[0].ties.size(), 2u);
    EXPECT_DOUBLE_EQ(c1.stages[0].rounds[0].date, -2.6);
    EXPECT_EQ(c4.stages.size(), 1u);

    // The C1's first round: the listed first teams win.
    firstTeamsWin(season.competitions[g_career.uclComp]);
    EXPECT_TRUE(newEuroRoundDone(c1, 0));
    std::vector<int32_t> losers = newEuroLosers(c1, 0);
    ASSERT_EQ(losers.size(), 2u);
    // No season loop runs in this test, so the calls that follow a finished stage are made by
    // hand.
    g_career.onStageDone(g_career.uclComp, 0);
    g_career.routeNewEuro(g_career.uclComp, 0);
    ASSERT_GE(c4.entrants.size(), 2u);
    for (int32_t loser : losers) EXPECT_EQ(std::count(c4.entrants[1].begin(), c4.entrants[1].end(), loser), 1);
    // The two losers join the two clubs of list 12 already entered for that stage.
    EXPECT_EQ(c4.entrants[1].size(), 2u + spots.lists[12].size());
    // The stage is marked ready although the C4's own first round is still undecided.
    EXPECT_TRUE(c4.readyStages & (1 << 1));

    // The news names the cup each knocked-out club went to.
    const int32_t user = g_career.userTeam;
    // Makes sure the user's club really lost, otherwise a missing news line would prove nothing.
    ASSERT_EQ(std::count(losers.begin(), losers.end(), user), 1);
    bool told = false;
    for (const std::string& line : season.news)
        told = told || (line.rfind("[Votre club] Ligue des champions", 0) == 0 &&
                        line.find("reversé en Ligue Conférence.") != std::string::npos);
    EXPECT_TRUE(told);

    // The C1's second round: its losers go to the waiting C3, which draws them with its own entrants.
    ASSERT_EQ(c1.stages.size(), 2u);
    EXPECT_EQ(c1.stages[1].name, "2e tour de qualification");
    firstTeamsWin(season.competitions[g_career.uclComp]);
    losers = newEuroLosers(c1, 1);
    // No finished stage is named here, yet the C1's second-round losers still have to reach the C3
    // and release its first stage.
    g_career.routeNewEuro(-1, -1);
    EXPECT_EQ(c3.deferredStage, -1);
    ASSERT_EQ(c3.stages.size(), 1u);
    EXPECT_EQ(c3.stages[0].name, "3e tour de qualification");
    std::set<int32_t> drawn;
    for (const Tie& tie : c3.stages[0].ties) drawn.insert({tie.teamA, tie.teamB});
    std::set<int32_t> expected(losers.begin(), losers.end());
    expected.insert(spots.lists[7].begin(), spots.lists[7].end());
    // A bye would leave -1 among the drawn clubs, so it is removed before the sets are compared.
    drawn.erase(-1);
    EXPECT_EQ(drawn, expected);
}

TEST_F(LeaguePhaseCups, RoutingNeedsTheThreeLeaguePhaseCups) {
    g_career.opts[OPT_LEAGUE_PHASE] = 1;
    Competition c1 = cup(1);
    c1.format = FMT_CHAMPIONS_2003;
    // A survivor count without a stage marks round 0 as passed, so the C1's format is what must
    // stop the routing.
    c1.roundSurvivors = {0};
    g_career.season.competitions = {c1, cup(1), cup(1)};
    g_career.uclComp = 0;
    g_career.uelComp = 1;
    g_career.ueclComp = 2;
    g_career.routeNewEuro(0, 0);
    EXPECT_EQ(g_career.season.competitions[2].readyStages, 0);
    // The second half turns the conditions round: all three formats are now right, but there is no
    // third cup, and the C3 must receive nothing either.
    g_career.ueclComp = -1;
    g_career.season.competitions[0].format = FMT_LEAGUE_PHASE;
    g_career.routeNewEuro(0, 0);
    EXPECT_EQ(g_career.season.competitions[1].readyStages, 0);
}
