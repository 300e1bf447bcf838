// The Marne departmental cups on a hand-made French pyramid: their creation
// and calendar, the draw's targets, exemptions, byes, balancing matches and
// empty rounds, who plays at home, the main cup's reinstated losers, and a
// whole season of the three cups.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/modes/departmental_cups.h"
#include "competition/comp_internal.h"
#include "tests/career/france_fixture.h"
#include "world/geography.h"
#include "world/rng.h"

namespace {

// Builds the three Marne cups on a French pyramid and checks their calendar, draws, home sides and
// progress to a winner. create() copies the pyramid into the career and has createMarneCups
// register the cups in the season, their indexes kept in districtCupComps. Tests then either let
// the schedule run or set a cup's state by hand and call marneDraw for one round; playStage fills
// in the scores and lets checkRound close the stage. Draws use the global g_rng, which gets a
// fixed seed before a test and its old state back afterwards.
struct MarneCups : ::testing::Test {
    WorldFixture world;
    Pyramid france = makeFrance();
    const int marne = districtIndex("Marne");
    // Copied while the fixture is built, before SetUp puts in the fixed seed, so the destructor
    // can give later tests the generator they would have had.
    Rng savedRng = g_rng;
    ~MarneCups() override { g_rng = savedRng; }

    void SetUp() override {
        ASSERT_GE(marne, 0);
        g_rng = Rng(0xC0FFEE);
        g_career.mode = MODE_CLUB;
        g_career.year = 2026;
        g_career.season.year = 2026;
    }
    // `count` Marne clubs in a pool of that tier.
    std::vector<int32_t> clubsOf(int tier, int count) {
        const std::vector<int32_t> clubs = frenchClubs(world, count, 5, 50, marne);
        // The pool goes into the fixture's own pyramid, which create() copies. Clubs made after
        // create() exist in the world but are in no pool of the career's pyramid; some tests use
        // such clubs to fill a draw by hand.
        addPool(france, tier, tier >= FR_D1 ? marne : 5, {clubs});
        return clubs;
    }
    // The three cups made from the clubs, the pyramid in the career first.
    void create(const std::vector<int32_t>& clubs) {
        g_career.pyramids = {france};
        createMarneCups(g_career, clubs);
    }
    static Competition& comp(int index) { return g_career.season.competitions.at(index); }
    static int cup(int part) {
        // Looks a cup up by its part, 0 for the main cup, 1 for D1/D2 and 2 for D3/D4, since other
        // competitions may come before it in the season. If none matches, the -1 makes comp()
        // throw.
        for (int32_t index : g_career.districtCupComps)
            if (marneCupPart(comp(index)) == part) return index;
        return -1;
    }
    // Plays the current stage, the winner of each match chosen by `homeWins`,
    // and lets the schedule close it.
    static void playStage(int index, const std::function<bool(int32_t, int32_t)>& homeWins) {
        Competition& c = comp(index);
        for (const Round& round : c.stages[c.currentStage].rounds)
            for (int32_t m : round.matches) {
                // Scores are 1-0 or 0-1, so no match is level and no shoot-out is needed. Ties
                // with a bye have no match and are not touched.
                const bool home = homeWins(c.matches[m].home, c.matches[m].away);
                c.matches[m].homeGoals = home ? 1 : 0;
                c.matches[m].awayGoals = home ? 0 : 1;
                c.matches[m].played = 1;
            }
        // Closing a stage can draw the next one and so lengthen the list of stages; fetch a stage
        // again after this call instead of keeping an earlier reference.
        g_career.season.checkRound(index);
    }
    // A debut in the current season takes away the club's right to a bye. Entered before create(),
    // it also makes a regional club start in Tour 1.
    static void firstSeason(int32_t club) { g_career.clubDebuts.push_back({club, g_career.year}); }
    // A bye is found too, as a tie whose teamB is -1. The result is null when the stage has no tie
    // for the team.
    static const Tie* tieOf(const Stage& stage, int32_t team) {
        for (const Tie& tie : stage.ties)
            if (tie.teamA == team || tie.teamB == team) return &tie;
        return nullptr;
    }
};

template <typename T>
std::vector<T> concat(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST_F(MarneCups, ThreeCupsWithTheirNamesCalendarAndFinalVenue) {
    const std::vector<int32_t> regional = clubsOf(FR_R1, 3);
    const std::vector<int32_t> d1 = clubsOf(FR_D1, 4), d4 = clubsOf(FR_D4, 2);
    const int32_t newcomer = clubsOf(FR_R2, 1)[0];
    // Must come before create(), which sorts the clubs into their entry rounds: this Régional 2
    // club is expected in Tour 1.
    firstSeason(newcomer);
    create(concat(concat(concat(regional, d1), d4), {newcomer}));
    ASSERT_EQ(g_career.districtCupComps.size(), 3u);

    const int main = g_career.districtCupComps[0];
    EXPECT_EQ(cup(0), main);
    EXPECT_EQ(cup(1), g_career.districtCupComps[1]);
    EXPECT_EQ(cup(2), g_career.districtCupComps[2]);
    const char* titles[] = {"Coupe de la Marne Vignes - Challenge des Coteaux", "Coupe de la Marne D1/D2",
                            "Coupe de la Marne D3/D4"};
    for (int part = 0; part < 3; ++part) {
        SCOPED_TRACE(part);
        const Competition& c = comp(cup(part));
        EXPECT_EQ(c.name, titles[part]);
        EXPECT_EQ(c.kind, 5);
        EXPECT_EQ(c.format, FMT_CUP);
        EXPECT_EQ(c.contextId, marne);
        EXPECT_EQ(c.startYear, 2026);
        EXPECT_TRUE(c.neutralFinal);
        // One leg per round. The main cup has nine rounds and the others eight.
        EXPECT_EQ(c.stageLegs, std::vector<int32_t>(part == 0 ? 9 : 8, 1));
        EXPECT_EQ(g_career.finalVenues.at(cup(part)), "Stade municipal, Reims (site choisi dans la simulation)");
    }
    // 30/8, 13/9, 11/10, 29/11, 14/2, 7/3, 29/3, 25/4 and 16/5 of the 2026-27 season.
    std::vector<double> weeks;
    // Stage dates are counted in weeks, so day 27 is 27 / 7, about 3.86. The lists are compared
    // exactly.
    for (int days : {27, 41, 69, 118, 195, 216, 238, 265, 286}) weeks.push_back(days / 7.0);
    EXPECT_EQ(comp(main).stageDates, weeks);
    // The consolation cups start on the main cup's second date, when there are first losers to
    // take in.
    EXPECT_EQ(comp(cup(1)).stageDates, std::vector<double>(weeks.begin() + 1, weeks.end()));
    EXPECT_EQ(comp(main).stageNames,
              (std::vector<std::string>{"Tour 1", "Tour 2", "Tour 3", "Tour 4", "16es de finale", "8es de finale",
                                        "Quarts de finale", "Demi-finales", "Finale"}));
    EXPECT_EQ(comp(cup(2)).stageNames, (std::vector<std::string>{"Tour 1", "Tour 2", "Tour 3", "Tour 4", "Tour 5",
                                                                "Quarts de finale", "Demi-finales", "Finale"}));

    // Departmental and first-season clubs start in Tour 1, regional ones in
    // Tour 4; 7 and 3 clubs give places max(6, 29), max(4, 29) and 29.
    EXPECT_EQ(comp(main).entrants[0], concat(concat(d1, d4), {newcomer}));
    EXPECT_EQ(comp(main).entrants[3], regional);
    // With the three regional clubs that enter in Tour 4, 29 makes 32. The next test keeps 8
    // places for 24 regional clubs, again 32.
    EXPECT_EQ(comp(main).roundSurvivors, (std::vector<int32_t>{29, 29, 29}));
    // A bit per round: 1 means only Tour 1 may be drawn. Later tests set 0x1FF to open all nine
    // rounds of the main cup.
    EXPECT_EQ(comp(main).readyStages, 1);
    ASSERT_EQ(comp(main).stages.size(), 1u);
    EXPECT_EQ(comp(main).stages[0].rounds[0].date, 27 / 7.0);
    EXPECT_TRUE(comp(cup(1)).stages.empty());   // drawn once the main cup's first round is over
}

TEST_F(MarneCups, ThreeClubsGiveNoCup) {
    // The limit lies between three and four: other tests get their cups from four clubs. Below it
    // nothing is registered at all, not even the main cup.
    create(clubsOf(FR_D1, 3));
    EXPECT_TRUE(g_career.districtCupComps.empty());
    EXPECT_TRUE(g_career.season.competitions.empty());
}

TEST_F(MarneCups, APoolAtItsTargetPlaysNoTie) {
    // 8 departmental clubs and 24 regional ones: Tour 1 keeps max(6, 8) = 8 clubs.
    const std::vector<int32_t> d1 = clubsOf(FR_D1, 8), regional = clubsOf(FR_R1, 24);
    create(concat(d1, regional));
    const Competition& main = comp(cup(0));
    EXPECT_EQ(main.roundSurvivors[0], 8);
    const Stage& first = main.stages.at(0);
    EXPECT_EQ(first.name, "Tour 1");
    // A bye is still stored as a tie, so eight clubs without an opponent give eight ties and no
    // match.
    EXPECT_EQ(first.ties.size(), 8u);
    for (const Tie& tie : first.ties) EXPECT_EQ(tie.teamB, -1);
    EXPECT_TRUE(first.rounds[0].matches.empty());
}

TEST_F(MarneCups, FirstSeasonClubsMustPlay) {
    const std::vector<int32_t> d1 = clubsOf(FR_D1, 8), regional = clubsOf(FR_R1, 24);
    // The same field as in the test above, where nobody had to play; only the three debuts differ.
    firstSeason(d1[2]);
    firstSeason(d1[5]);
    firstSeason(d1[6]);
    create(concat(d1, regional));
    const Stage& first = comp(cup(0)).stages.at(0);
    int matches = 0;
    for (const Tie& tie : first.ties) matches += tie.teamB >= 0;
    // Two matches have four places for three newcomers, so one established club is drawn in too.
    // Six clubs are then left, fewer than the target of 8.
    EXPECT_EQ(matches, 2);   // ceil(3 / 2)
    for (int32_t club : {d1[2], d1[5], d1[6]}) EXPECT_GE(tieOf(first, club)->teamB, 0);
}

TEST_F(MarneCups, AllExemptedOddConsolationFieldPlaysABalancingMatchFirst) {
    create(clubsOf(FR_D1, 4));
    const int index = cup(1);
    Competition& d1d2 = comp(index);
    const std::vector<int32_t> seven = clubsOf(FR_D1, 7);
    d1d2.extraTeams = seven;   // every one of them had a bye already
    d1d2.heldTeams = seven;
    d1d2.readyStages = 1;
    // The state is set by hand as if Tour 1 were over: round 1 is "Tour 2". The empty list passed
    // to the draw means that no winners come in, so the field is the seven waiting clubs.
    d1d2.nextRound = 1;
    marneDraw(d1d2, 1, {});
    ASSERT_EQ(d1d2.stages.size(), 1u);
    const Stage& balancing = d1d2.stages[0];
    EXPECT_EQ(balancing.name, BALANCING_MATCH);
    ASSERT_EQ(balancing.ties.size(), 1u);
    // One day before Tour 2, as dates are in weeks.
    EXPECT_NEAR(balancing.rounds[0].date, d1d2.stageDates[1] - 1 / 7.0, 1e-9);
    // A balancing match is played at the home side's ground, unlike a final.
    EXPECT_EQ(d1d2.matches[balancing.ties[0].firstLeg].neutral, 0);
    // Two of the seven play, the other five keep waiting.
    EXPECT_EQ(d1d2.heldTeams.size(), 5u);
    EXPECT_EQ(d1d2.nextRound, 1);   // Tour 2 is drawn again after it

    playStage(index, [](int32_t, int32_t) { return true; });
    // Tour 2 with the 6 left: at most 8 places, so nobody plays and all wait.
    const Competition& after = comp(index);
    ASSERT_EQ(after.stages.size(), 2u);
    EXPECT_EQ(after.stages[1].name, "Tour 2");
    EXPECT_TRUE(after.stages[1].ties.empty());
    // The five plus the winner of the balancing match. In a consolation cup, clubs with no match
    // in a round are kept in heldTeams, where the main cup gives them ties without an opponent.
    EXPECT_EQ(after.heldTeams.size(), 6u);
    EXPECT_EQ(after.nextRound, 2);
}

TEST_F(MarneCups, AConsolationRoundWithFewerClubsThanPlacesIsEmpty) {
    create(clubsOf(FR_D1, 4));
    const int index = cup(2);
    const std::vector<int32_t> five = clubsOf(FR_D3, 5);
    comp(index).entrants[0] = five;
    marneDraw(comp(index), 0, {});
    const Stage& empty = comp(index).stages.at(0);
    EXPECT_EQ(empty.name, "Tour 1");
    EXPECT_TRUE(empty.ties.empty());
    // The empty stage still has one round with a date. That date is what lets the schedule close
    // it and go on.
    ASSERT_EQ(empty.rounds.size(), 1u);
    EXPECT_TRUE(empty.rounds[0].matches.empty());
    EXPECT_EQ(empty.rounds[0].date, comp(index).stageDates[0]);
    // Sorted copies are compared because the order in which the clubs wait is not part of the
    // check.
    std::vector<int32_t> waiting = comp(index).heldTeams;
    std::sort(waiting.begin(), waiting.end());
    EXPECT_EQ(waiting, five);

    // Not before its date; then it closes without a match and the next round
    // is drawn from the waiting clubs (and waits for its own date).
    g_career.season.checkRound(index);
    EXPECT_FALSE(comp(index).stages[0].finished);
    g_career.season.date = comp(index).stageDates[0];
    g_career.season.checkRound(index);
    EXPECT_TRUE(comp(index).stages[0].finished);
    EXPECT_FALSE(comp(index).stages[1].finished);
    EXPECT_EQ(comp(index).stages.size(), 2u);
    EXPECT_EQ(comp(index).heldTeams.size(), 5u);
}

TEST_F(MarneCups, ClubsStillInAnotherCupSkipTheEarlyRounds) {
    const std::vector<int32_t> regional = clubsOf(FR_R1, 2), d1 = clubsOf(FR_D1, 30);
    // The French cup's regional round of Grand Est still counts the first regional club.
    Competition cdf;
    cdf.name = "Coupe de France - Grand Est";
    cdf.format = FMT_CUP;
    cdf.entrants = {{regional[0]}};
    // Registered before the Marne cups, it takes the first place in the season, so the cups'
    // indexes no longer start at 0. It has no result yet, so its entrant counts as still in.
    g_career.cdfRegionalComps.push_back(addComp(g_career.season, std::move(cdf)));
    create(concat(regional, d1));
    Competition& main = comp(cup(0));

    // The "16es de finale": it goes through on a bye; in the "8es" it must play.
    const std::vector<int32_t> last32 = concat(regional, d1);
    main.nextRound = 4;
    // The four lowest bits: Tours 1 to 4 are marked ready, and round 4, the "16es", is drawn
    // directly with a field of 32.
    main.readyStages = 0xF;
    marneDraw(main, 4, last32);
    const Stage& roundOf32 = main.stages.back();
    EXPECT_EQ(roundOf32.name, "16es de finale");
    EXPECT_EQ(tieOf(roundOf32, regional[0])->teamB, -1);
    int byes = 0;
    for (const Tie& tie : roundOf32.ties) byes += tie.teamB < 0;
    EXPECT_EQ(byes, 2);   // the exempted club, and the odd one left of 31 for 15 ties

    // The first 16 include regional[0], which leads the list. Sixteen clubs make eight ties with
    // no bye, so the exemption must have ended.
    const std::vector<int32_t> last16(last32.begin(), last32.begin() + 16);
    marneDraw(main, 5, last16);
    const Stage& roundOf16 = main.stages.back();
    EXPECT_EQ(roundOf16.name, "8es de finale");
    EXPECT_EQ(roundOf16.ties.size(), 8u);
    EXPECT_GE(tieOf(roundOf16, regional[0])->teamB, 0);
}

TEST_F(MarneCups, OnlyDepartmentalLosersOfTheFirstFourRoundsAreReinstated) {
    const int32_t r1 = clubsOf(FR_R1, 1)[0];
    const std::vector<int32_t> d1 = clubsOf(FR_D1, 2), d3 = clubsOf(FR_D3, 2);
    create(concat(concat({r1}, d1), d3));
    const int index = cup(0);
    // Done after create(), so the entry rounds still follow the clubs' tiers and only the draws
    // see the debuts.
    for (int32_t club : {r1, d1[0], d1[1]}) firstSeason(club);   // so that they must play
    struct Case {
        const char* what;
        int round;
        int32_t a, b;   // the two clubs drawn
        int32_t loser;
        bool reinstated;
    } cases[] = {
        {"Tour 4, the D1 club loses", 3, r1, d1[0], d1[0], true},
        {"Tour 4, the Régional 1 club loses", 3, r1, d1[0], r1, false},
        {"16es de finale", 4, d1[0], d1[1], d1[1], false},
    };
    // Counts the entrants of all rounds in both consolation cups, so a club taken in at the wrong
    // cup or round is noticed too.
    auto entered = [&] {
        size_t n = 0;
        for (int part : {1, 2})
            for (const auto& round : comp(cup(part)).entrants) n += round.size();
        return n;
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Competition& main = comp(index);
        main.readyStages = 0x1FF;
        marneDraw(main, k.round, {k.a, k.b});
        ASSERT_EQ(main.stages.back().ties.size(), 1u);
        const size_t before = entered();
        // The home side is drawn, so the result follows the chosen loser: at home it loses 0-1,
        // away it loses 1-0.
        playStage(index, [&](int32_t home, int32_t) { return home != k.loser; });
        if (!k.reinstated) {
            EXPECT_EQ(entered(), before);
            continue;
        }
        ASSERT_EQ(entered(), before + 1);
        // The loser enters the round with the same number. The consolation calendar runs one date
        // behind, so a club beaten in Tour 4 on day 118 plays next on day 195.
        EXPECT_EQ(comp(cup(1)).entrants[k.round].back(), k.loser);
        EXPECT_NE(std::find(g_career.season.news.begin(), g_career.season.news.end(),
                            g_world.teams[k.loser].name + " est repêchée en Coupe de la Marne D1/D2."),
                  g_career.season.news.end());
    }
}

TEST_F(MarneCups, WhoPlaysAtHome) {
    const int32_t r1 = clubsOf(FR_R1, 1)[0], r2 = clubsOf(FR_R2, 1)[0], r3 = clubsOf(FR_R3, 1)[0];
    const int32_t d1 = clubsOf(FR_D1, 1)[0];
    create({r1, r2, r3, d1});
    for (int32_t club : {r1, r2, r3, d1}) firstSeason(club);
    Competition& main = comp(cup(0));
    int r2Home = 0, r3Home = 0;
    for (int run = 0; run < 20; ++run) {
        // A new seed for each run, so the 20 runs show a rule and not one lucky draw.
        g_rng = Rng(1000 + run);
        main.readyStages = 0x1FF;
        marneDraw(main, 4, {r1, d1});
        // The lower club hosts here, whatever the draw. Régional 2 against Régional 3 below is too
        // close for that, and the order of the draw decides.
        EXPECT_EQ(main.stages.back().ties[0].teamA, d1) << "Régional 1 against Départemental 1";
        marneDraw(main, 4, {r2, r3});
        const int32_t home = main.stages.back().ties[0].teamA;
        r2Home += home == r2;
        r3Home += home == r3;
    }
    EXPECT_GT(r2Home, 0);   // the first drawn hosts: either may
    EXPECT_GT(r3Home, 0);
    // Each run has one of the two at home, so the counts must add up to the number of runs.
    EXPECT_EQ(r2Home + r3Home, 20);
}

TEST_F(MarneCups, TheConsolationHostOfTwoHomeMatchesPlaysAway) {
    create(clubsOf(FR_D1, 4));
    Competition& d1d2 = comp(cup(1));
    const std::vector<int32_t> clubs = clubsOf(FR_D1, 3);
    const int32_t host = clubs[0], other = clubs[1], rested = clubs[2];
    // Two stages at home for `host`, one bye for `rested`, an away match for `other`.
    d1d2.addKOStage({{host, other}}, 1, 1.0, "Tour 1", false);
    // `other` has now had one match, away, and then a bye, so the two clubs enter the draw with
    // clearly different home records.
    d1d2.addKOStage({{host, rested}, {other, -1}}, 1, 2.0, "Tour 2", false);
    d1d2.readyStages = 0xFF;
    for (int run = 0; run < 10; ++run) {
        g_rng = Rng(50 + run);
        // Ten seeds in a row: a host picked at random would pass them all about once in 1024
        // times.
        marneDraw(d1d2, 7, {host, other});
        EXPECT_EQ(d1d2.stages.back().ties[0].teamA, other);
        // The drawn stage is removed so that the next run starts from the same two earlier stages.
        d1d2.stages.pop_back();
    }
}

TEST_F(MarneCups, AFinalLeavingTwoClubsIsPlayedAgainAWeekLater) {
    const std::vector<int32_t> three = clubsOf(FR_D1, 3);
    // The Départemental 2 club only brings the number up to the four needed for the cups; it takes
    // no part in the draws here.
    create(concat(three, clubsOf(FR_D2, 1)));
    for (int32_t club : three) firstSeason(club);
    const int index = cup(0);
    comp(index).readyStages = 0x1FF;
    marneDraw(comp(index), 8, three);   // three clubs in the final: one tie and a bye
    const double finalDate = comp(index).stageDates[8];
    // The pair and the club with the bye. Whoever wins the match, two clubs are left, so the cup
    // cannot end yet.
    ASSERT_EQ(comp(index).stages.back().ties.size(), 2u);
    playStage(index, [](int32_t, int32_t) { return true; });
    EXPECT_FALSE(comp(index).finished);
    const Stage& again = comp(index).stages.back();
    EXPECT_EQ(again.name, "Finale");
    ASSERT_EQ(again.ties.size(), 1u);
    EXPECT_GE(again.ties[0].teamB, 0);
    // Dates are in weeks, so 1.0 is seven days.
    EXPECT_NEAR(again.rounds[0].date, finalDate + 1.0, 1e-9);
    EXPECT_EQ(comp(index).matches[again.ties[0].firstLeg].neutral, 1);
    // The away side wins this time, so the winner checked below is teamB and not simply the first
    // club of the tie.
    playStage(index, [](int32_t, int32_t) { return false; });
    EXPECT_TRUE(comp(index).finished);
    EXPECT_EQ(comp(index).winner, again.ties[0].teamB);
}

TEST_F(MarneCups, AWholeSeasonOfTheThreeCups) {
    // 8 regional and 40 departmental clubs, 48 in all, enough to run all three cups from their
    // first round to a winner.
    const std::vector<int32_t> clubs = concat(concat(concat(clubsOf(FR_R1, 4), clubsOf(FR_R2, 4)), clubsOf(FR_D1, 10)),
                                              concat(concat(clubsOf(FR_D2, 10), clubsOf(FR_D3, 10)), clubsOf(FR_D4, 10)));
    create(clubs);
    // With no controlled team, a single call to advance is expected to play the season to its end.
    g_career.season.controlledTeams.clear();
    ASSERT_EQ(g_career.season.advance(true), ADVANCE_FINISHED);
    for (int part = 0; part < 3; ++part) {
        SCOPED_TRACE(part);
        const Competition& c = comp(cup(part));
        EXPECT_TRUE(c.finished);
        EXPECT_GE(c.winner, 0);
        const Stage& final = c.stages.back();
        EXPECT_EQ(final.name, "Finale");
        ASSERT_EQ(final.ties.size(), 1u);
        // A final may also be a bye, which has no match to look up, so the neutral ground is
        // checked only for a real opponent.
        if (final.ties[0].teamB >= 0) {
            EXPECT_EQ(c.matches[final.ties[0].firstLeg].neutral, 1);
        }
        for (const MatchRes& m : c.matches) {
            // Level matches go straight to penalties without extra time, so a draw in the result
            // must come with a recorded shoot-out.
            EXPECT_EQ(m.pensOnly, 1);
            EXPECT_EQ(m.extraTime, 0);
            if (m.homeGoals == m.awayGoals) {
                EXPECT_GE(m.homePens, 0);
            }
        }
    }
}
