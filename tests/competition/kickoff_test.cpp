#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "career/modes/legends.h"
#include "competition/comp_internal.h"
#include "competition/kickoff.h"
#include "tests/competition/comp_test_util.h"

namespace {

class Kickoff : public CompTest {
protected:

    // A competition with one stage of the given type: rounds at the given
    // dates, each with `perRound` matches between fresh teams (group k for
    // the k-th match of a round), added to the career's season.
    int addComp(int kind, int format, int stageType, const std::vector<double>& dates, int perRound,
                const std::string& stageName = "Championnat") {
        Competition c;
        c.kind = kind;
        c.format = format;
        Stage s;
        s.type = stageType;
        s.name = stageName;
        for (double d : dates) {
            Round r;
            r.date = d;
            for (int k = 0; k < perRound; ++k) {
                MatchRes m = newFixture(addTeam("H"), addTeam("A"), (int16_t)k, -1);
                r.matches.push_back(appendFixture(c, m));
            }
            s.rounds.push_back(r);
        }
        c.stages.push_back(s);
        g_career.season.competitions.push_back(c);
        return (int)g_career.season.competitions.size() - 1;
    }

    // Puts a competition in a pool of the given tier of a career pyramid.
    void inPool(int comp, int tier, const char* key = "FRA", int region = -1) {
        Pyramid p;
        p.key = key;
        p.region = region;
        p.tiers.resize(tier + 1);
        Pool pool;
        pool.tier = tier;
        pool.leagueComps = {comp};
        p.pools.push_back(pool);
        g_career.pyramids.push_back(p);
    }

    const Competition& comp(int c) { return g_career.season.competitions[c]; }
    int rankOf(int c, int m) { return roundIdx(comp(c), roundPosOf(comp(c), m), m); }
};

}  // namespace

TEST_F(Kickoff, RanksSpreadARoundsMatches) {
    int c = addComp(1, FMT_LEAGUE, STAGE_LEAGUE, {1, 2}, 6);
    std::set<int> ranks;
    for (int32_t m : comp(c).stages[0].rounds[0].matches) ranks.insert(rankOf(c, m));
    EXPECT_EQ(ranks, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(roundIdx(comp(c), RoundPos{}, 0), 0);
}

TEST_F(Kickoff, SecondTierLeagueSlots) {
    int c = addComp(1, FMT_LEAGUE, STAGE_LEAGUE, {1, 2}, 5);
    inPool(c, 1);
    for (int32_t m : comp(c).stages[0].rounds[0].matches) {
        int r = rankOf(c, m);
        int expected = r == 0 ? 8100 : r == 1 ? 11325 : 6960;   // Sat 15:00, next Monday 20:45, Fri 20:00
        EXPECT_EQ(kickoffMinutes(c, m), expected) << r;
        if (r == 1) { EXPECT_EQ(kickoffText(c, m, false), "lun. 20h45"); }
        if (r == 0) { EXPECT_EQ(kickoffText(c, m, false), "sam. 15h00"); }
    }
    for (int32_t m : comp(c).stages[0].rounds[1].matches) EXPECT_EQ(kickoffMinutes(c, m), 6960);   // last matchday
}

TEST_F(Kickoff, LeagueSlotsByLevel) {
    struct Case { int tier; int slots[3]; int last; };
    const Case cases[] = {
        {2, {8280, 6930, 6930}, 6930},
        {3, {8220, 9540, 8280}, 8280},
        {4, {8220, 9540, 8280}, 8280},
        {6, {8400, 8280, 9540}, 8280},
    };
    for (const Case& k : cases) {
        g_career = Career();
        resetTierCache();
        int c = addComp(1, FMT_LEAGUE, STAGE_LEAGUE, {1, 2}, 4);
        inPool(c, k.tier);
        for (int32_t m : comp(c).stages[0].rounds[0].matches)
            EXPECT_EQ(kickoffMinutes(c, m), k.slots[std::min(rankOf(c, m), 2)]) << k.tier;
        EXPECT_EQ(kickoffMinutes(c, comp(c).stages[0].rounds[1].matches[0]), k.last);
    }
}

TEST_F(Kickoff, TopTierIncludingOverseasFirstDivisions) {
    const int SL_TOP[] = {7020, 8220, 8460, 9540, 9675, 9675, 9885, 8340, 9675};
    int c = addComp(1, FMT_LEAGUE, STAGE_LEAGUE, {1, 2}, 10);
    inPool(c, 0, "FRA", 13);   // an overseas pyramid's first division
    for (int32_t m : comp(c).stages[0].rounds[0].matches) {
        int r = rankOf(c, m);
        EXPECT_EQ(kickoffMinutes(c, m), r <= 8 ? SL_TOP[r] : 8340) << r;
    }
    EXPECT_EQ(kickoffMinutes(c, comp(c).stages[0].rounds[1].matches[0]), 9900);   // Sun 21:00

    // Outside any pool, the home team's level decides.
    int free = addComp(1, FMT_LEAGUE, STAGE_LEAGUE, {1, 2}, 1);
    EXPECT_EQ(compTier(free), -1);
    EXPECT_EQ(kickoffMinutes(free, comp(free).stages[0].rounds[0].matches[0]), 8400);   // level 99
}

TEST_F(Kickoff, DatesInTheText) {
    // 1 August 2026 is a Saturday: week 0 starts on Monday 3 August.
    int c = addComp(1, FMT_LEAGUE, STAGE_LEAGUE, {0.7, 22.0}, 1);
    inPool(c, 1);
    EXPECT_EQ(kickoffText(c, 0, true), "sam. 8 août 15h00");
    EXPECT_EQ(kickoffHour(c, 0), "15h00");
    // Week 22 is in January of the next year; the last matchday is a Friday 20:00.
    EXPECT_EQ(kickoffText(c, 1, true), "ven. 8 janv. 20h00");

    g_career.season.year = 2027;   // 1 August 2027 is a Sunday: week 0 starts on 2 August
    EXPECT_EQ(kickoffText(c, 0, true), "sam. 7 août 15h00");

    // The summer's qualifying rounds, weeks before week 0, fall in July and June.
    g_career.season.year = 2026;
    const int summer = addComp(6, FMT_CUP, STAGE_KNOCKOUT, {-1.0, -5.0, -9.0}, 1);   // Saturday 20:45
    EXPECT_EQ(kickoffText(summer, 0, true), "sam. 1 août 20h45");
    EXPECT_EQ(kickoffText(summer, 1, true), "sam. 4 juil. 20h45");
    EXPECT_EQ(kickoffText(summer, 2, true), "sam. 6 juin 20h45");
}

// The text of each round's kick-off across the season's months, with and
// without the date; a fixture index listed in a round but not among the
// fixtures takes the fallback slot on that round's day, and a fixture listed
// twice the day of its first round.
TEST_F(Kickoff, TextsAcrossTheSeason) {
    int c = addComp(1, FMT_LEAGUE, STAGE_LEAGUE, {0.0, 17.0, 26.0, 40.0}, 1);
    inPool(c, 1);
    Competition& edit = g_career.season.competitions[c];
    edit.stages[0].rounds[1].matches.push_back(99);
    edit.stages[0].rounds[2].matches.push_back(0);
    struct Case {
        int match;
        const char* text;
        const char* withDate;
    };
    const Case cases[] = {
        {0, "sam. 15h00", "sam. 8 août 15h00"},
        {1, "sam. 15h00", "sam. 5 déc. 15h00"},
        {2, "lun. 20h45", "lun. 8 févr. 20h45"},   // second of its round: the next week's Monday
        {3, "ven. 20h00", "ven. 14 mai 20h00"},   // the last matchday
        {99, "sam. 15h00", "sam. 5 déc. 15h00"},
        {-1, "sam. 15h00", "sam. 8 août 15h00"},   // in no round: week 0
    };
    for (const Case& k : cases) {
        EXPECT_EQ(kickoffText(c, k.match, false), k.text) << k.match;
        EXPECT_EQ(kickoffText(c, k.match, true), k.withDate) << k.match;
    }
}

TEST_F(Kickoff, OutOfRange) {
    int c = addComp(1, FMT_LEAGUE, STAGE_LEAGUE, {1}, 1);
    EXPECT_EQ(kickoffMinutes(-1, 0), 8100);
    EXPECT_EQ(kickoffMinutes(c + 1, 0), 8100);
    EXPECT_EQ(kickoffMinutes(c, 99), 8100);
    EXPECT_EQ(kickoffText(c, 99, false), "sam. 15h00");
    EXPECT_EQ(kickoffText(c + 1, 0, false), "");
}

TEST_F(Kickoff, ContinentalGroupEveningsAlternate) {
    int c = addComp(3, FMT_TOURNAMENT, STAGE_LEAGUE, {1, 2, 3}, 8);
    for (int round = 0; round < 3; ++round) {
        for (int32_t m : comp(c).stages[0].rounds[round].matches) {
            int g = comp(c).matches[m].group;
            bool wednesday = (round % 2 == 1) == (g < 4);
            EXPECT_EQ(kickoffMinutes(c, m), wednesday ? 4125 : 2685) << round << "/" << g;
        }
    }
}

TEST_F(Kickoff, FixedKindsAndFinals) {
    int six = addComp(6, FMT_CUP, STAGE_KNOCKOUT, {1}, 1);
    int seven = addComp(7, FMT_CUP, STAGE_KNOCKOUT, {1}, 3);
    int eight = addComp(8, FMT_CUP, STAGE_KNOCKOUT, {1}, 1);   // a final
    int twelve = addComp(12, FMT_CUP, STAGE_KNOCKOUT, {1}, 2);
    int cup = addComp(2, FMT_CUP, STAGE_KNOCKOUT, {1}, 1);     // national cup final
    int other = addComp(30, FMT_CUP, STAGE_KNOCKOUT, {1}, 1);
    EXPECT_EQ(kickoffMinutes(six, 0), 8445);
    EXPECT_EQ(kickoffMinutes(seven, 2), 7005);
    EXPECT_EQ(kickoffMinutes(eight, 0), 4125);
    EXPECT_EQ(kickoffMinutes(twelve, 1), 8220);
    EXPECT_EQ(kickoffMinutes(cup, 0), 8460);
    EXPECT_EQ(kickoffMinutes(other, 0), 9540);

    // The league cup's final keeps the midweek evenings of its other rounds.
    int leagueCup = addComp(KIND_LEAGUE_CUP, FMT_CUP, STAGE_KNOCKOUT, {35.2}, 1);
    const int kickoff = kickoffMinutes(leagueCup, 0);
    EXPECT_GE(kickoff, 3990);   // Wednesday 18:30
    EXPECT_LE(kickoff, 5590);   // Thursday 21:10
}

// The national cup's rounds of top clubs and the league cup's rounds share
// weeks: the national cup, dated first in the week, plays on Tuesday, the
// league cup on Wednesday or Thursday, never on the same day.
TEST_F(Kickoff, NationalCupAndLeagueCupNeverShareADay) {
    int national = addComp(KIND_NATIONAL_CUP, FMT_CUP, STAGE_KNOCKOUT, {30.0}, 8);
    int leagueCup = addComp(KIND_LEAGUE_CUP, FMT_CUP, STAGE_KNOCKOUT, {30.2}, 8);
    g_levelCache.assign(g_world.teams.size(), 0);
    for (int m = 0; m < 8; ++m) {
        const int tuesday = kickoffMinutes(national, m);
        EXPECT_GE(tuesday, 2520);
        EXPECT_LE(tuesday, 2700);
        const int later = kickoffMinutes(leagueCup, m);
        EXPECT_GE(later, 3990);
        EXPECT_LE(later, 5590);
    }
}

// The classic European cups' nights go first: the C1's Tuesday and
// Wednesday (its third matchday in week 12, a round of 16 in week 29), the
// UEFA Cup's Thursday (a round in weeks 29 and 35).
TEST_F(Kickoff, DomesticCupsLeaveTheEuropeanNights) {
    const int national = addComp(KIND_NATIONAL_CUP, FMT_CUP, STAGE_KNOCKOUT, {12.6, 35.0}, 8);
    const int leagueCup = addComp(KIND_LEAGUE_CUP, FMT_CUP, STAGE_KNOCKOUT, {29.2, 35.2}, 8);
    g_levelCache.assign(g_world.teams.size(), 0);
    auto days = [&](int c, int round) {
        std::set<int> shown;
        for (int32_t m : comp(c).stages[0].rounds[round].matches) shown.insert(kickoffMinutes(c, m) / 1440);
        return shown;
    };
    EXPECT_EQ(days(national, 0), std::set<int>{1}) << "no European cup this season: Tuesday";
    g_career.uclComp = national;   // any index of the season stands for the cups
    g_career.uelComp = leagueCup;
    EXPECT_EQ(days(national, 0), std::set<int>{0}) << "the C1's week: Monday";
    EXPECT_EQ(days(national, 1), std::set<int>{1}) << "the UEFA Cup's week only: Tuesday";
    EXPECT_EQ(days(leagueCup, 0), std::set<int>{0}) << "both cups' week: Monday";
    EXPECT_EQ(days(leagueCup, 1), std::set<int>{2}) << "the UEFA Cup's week: Wednesday";
}

TEST_F(Kickoff, TournamentKnockoutWeekend) {
    int c = addComp(0, FMT_TOURNAMENT, STAGE_KNOCKOUT, {5}, 4);
    // A later stage holds the final, so the first is not the last stage.
    Competition& k = g_career.season.competitions[c];
    Stage final;
    final.type = STAGE_KNOCKOUT;
    final.name = "Finale";
    final.rounds.resize(1);
    final.rounds[0].date = 6;
    final.rounds[0].matches.push_back(appendFixture(k, newFixture(addTeam("X"), addTeam("Y"), -1, 0)));
    k.stages.push_back(final);
    const int byRank[] = {8220, 8460, 9660, 9900};   // Sat 17:00, Sat 21:00, Sun 17:00, Sun 21:00
    for (int32_t m : comp(c).stages[0].rounds[0].matches) EXPECT_EQ(kickoffMinutes(c, m), byRank[rankOf(c, m)]);
    EXPECT_EQ(kickoffMinutes(c, 4), 9840);   // the final, Sunday 20:00
}

TEST_F(Kickoff, TournamentGroupDays) {
    int c = addComp(0, FMT_GROUPS_ONLY, STAGE_LEAGUE, {1, 2}, 4);
    const int HR[] = {15, 18, 21};
    for (int32_t m : comp(c).stages[0].rounds[0].matches) {
        int g = comp(c).matches[m].group;
        EXPECT_EQ(kickoffMinutes(c, m), (g % 4) * 1440 + HR[(rankOf(c, m) + g) % 3] * 60);
    }
    for (int32_t m : comp(c).stages[0].rounds[1].matches) {   // last matchday: a group's matches together
        int g = comp(c).matches[m].group;
        EXPECT_EQ(kickoffMinutes(c, m), (g % 4) * 1440 + (g % 2 == 0 ? 18 : 21) * 60);
    }
}

TEST_F(Kickoff, LegendsEditionsUseTheRoundsDay) {
    int c = addComp(KIND_LEGENDS, FMT_TOURNAMENT, STAGE_LEAGUE, {2 + 3.0 / 7}, 1);
    g_career.season.competitions[c].contextId = 3;
    EXPECT_EQ(kickoffMinutes(c, 0), 3 * 1440 + 900);   // Thursday 15:00
    int f = addComp(KIND_LEGENDS, FMT_TOURNAMENT, STAGE_KNOCKOUT, {4 + 6.0 / 7}, 1, "Finale");
    g_career.season.competitions[f].contextId = 3;
    EXPECT_EQ(kickoffMinutes(f, 0), 6 * 1440 + 1140);   // Sunday 19:00
}

TEST_F(Kickoff, LegendsMatchesAreDatedOnTheirEditionsDays) {
    // The 1970 edition (index 8) opened on 31 May and ended on 21 June, dates
    // before the season's weeks from August begin: the day's programme, the
    // pre-match screen and the television give the edition's own day.
    g_career.season.year = 1970;
    int opening = addComp(KIND_LEGENDS, FMT_TOURNAMENT, STAGE_LEAGUE, {legendCalendarTime(8, 0.0)}, 1);
    g_career.season.competitions[opening].contextId = 8;
    EXPECT_EQ(kickoffText(opening, 0, true), "31 mai 1970 " + kickoffHour(opening, 0));
    int final = addComp(KIND_LEGENDS, FMT_TOURNAMENT, STAGE_KNOCKOUT, {legendCalendarTime(8, 1.0)}, 1, "Finale");
    g_career.season.competitions[final].contextId = 8;
    EXPECT_EQ(kickoffText(final, 0, true), "21 juin 1970 " + kickoffHour(final, 0));
    // The 2026 edition (index 22) keeps the season's dates.
    g_career.season.year = 2026;
    int modern = addComp(KIND_LEGENDS, FMT_TOURNAMENT, STAGE_LEAGUE, {1.0}, 1);
    g_career.season.competitions[modern].contextId = 22;
    EXPECT_EQ(kickoffText(modern, 0, true).find("2026"), std::string::npos);
}

TEST_F(Kickoff, StableWithinASeasonAndChangingAcrossSeasons) {
    int c = addComp(0, FMT_CUP, STAGE_KNOCKOUT, {1, 2}, 6);
    std::set<int> seen;
    for (int year = 2026; year < 2036; ++year) {
        g_career.season.year = year;
        int t = kickoffMinutes(c, 3);
        EXPECT_EQ(kickoffMinutes(c, 3), t);
        seen.insert(t);
    }
    EXPECT_GT(seen.size(), 1u);
}

// A stage that plays more than one round in a week (a league of more matchdays
// than weeks, two legs in one week): its earlier rounds of the week play
// midweek, Tuesday then Wednesday, at 20:45 or 19:00 by rank, when the week's
// last round starts from Friday on; otherwise every round keeps its slots.
TEST_F(Kickoff, EarlierRoundsOfAWeekPlayMidweek) {
    struct Case {
        int kind, tier;
        std::vector<double> dates;
        std::vector<int> midweekDays;   // per round, -1 for its own slots
    };
    const Case cases[] = {
        {1, 1, {1.1, 1.8, 2.5}, {1, -1, -1}},
        {1, 0, {1.0, 1.4, 1.8, 3.0}, {1, 2, -1, -1}},
        {1, 4, {1.0, 2.0}, {-1, -1}},
        {12, -1, {4.0, 4.5}, {1, -1}},   // two legs in one week, the second on Saturday
        {3, -1, {4.0, 4.5}, {-1, -1}},   // the second on Tuesday or Wednesday: nothing to move
    };
    for (const Case& k : cases) {
        g_career = Career();
        resetTierCache();
        const int stageType = k.kind == 1 ? STAGE_LEAGUE : STAGE_KNOCKOUT;
        int c = addComp(k.kind, k.kind == 1 ? FMT_LEAGUE : FMT_CUP, stageType, k.dates, 4);
        if (k.tier >= 0) inPool(c, k.tier);
        Competition& edit = g_career.season.competitions[c];
        if (k.kind != 1) {   // not the competition's last stage: no final slot
            edit.stages.push_back(edit.stages[0]);
            edit.stages[1].rounds.resize(1);
            edit.stages[1].rounds[0].date = 30;
        }
        for (size_t r = 0; r < k.dates.size(); ++r) {
            std::vector<int> round;
            roundKickoffs(g_career.season, c, 0, (int)r, round);
            const std::vector<int32_t>& matches = comp(c).stages[0].rounds[r].matches;
            ASSERT_EQ(round.size(), matches.size());
            for (size_t i = 0; i < matches.size(); ++i) {
                const int m = matches[i], t = kickoffMinutes(c, m);
                EXPECT_EQ(round[i], t) << k.kind << " round " << r;
                if (k.midweekDays[r] >= 0) {
                    EXPECT_EQ(t, k.midweekDays[r] * 1440 + (rankOf(c, m) % 2 == 0 ? 1245 : 1140))
                        << k.kind << " round " << r;
                } else {
                    EXPECT_GE(t, k.kind == 3 ? 1440 : 4 * 1440) << k.kind << " round " << r;
                }
            }
        }
    }
}

// A round's kick-offs worked out at once rank its matches as each fixture's
// own kick-off does, for small and large rounds, with fixtures of one home team
// (equal keys, ordered by fixture) and with fixture indices out of order.
TEST_F(Kickoff, RoundKickoffsRankAsEachFixture) {
    for (int perRound : {1, 6, 16, 17, 30}) {
        for (bool sharedHomes : {false, true}) {
            g_career = Career();
            resetTierCache();
            const int c = addComp(1, FMT_LEAGUE, STAGE_LEAGUE, {1, 2, 2.5}, perRound);
            inPool(c, 0);
            Competition& edit = g_career.season.competitions[c];
            for (Round& r : edit.stages[0].rounds) std::reverse(r.matches.begin(), r.matches.end());
            if (sharedHomes)
                for (size_t m = 1; m < edit.matches.size(); m += 2) edit.matches[m].home = edit.matches[m - 1].home;
            for (int r = 0; r < 3; ++r) {
                std::vector<int> round;
                roundKickoffs(g_career.season, c, 0, r, round);
                const std::vector<int32_t>& matches = comp(c).stages[0].rounds[r].matches;
                ASSERT_EQ(round.size(), matches.size());
                std::set<int> ranks;
                for (size_t i = 0; i < matches.size(); ++i) {
                    EXPECT_EQ(round[i], kickoffMinutes(c, matches[i])) << perRound << " round " << r;
                    ranks.insert(rankOf(c, matches[i]));
                }
                EXPECT_EQ(ranks.size(), matches.size()) << perRound << " round " << r;
            }
        }
    }
}

// The earliest kick-off of a round, worked out without ranking the round where
// the rules need no rank, is the earliest of the round's kick-offs, for each
// kind of rules: league slots by tier or by the teams' level, tournaments,
// the fixed and rank-only kinds, the cups' hashed slots, the rounds' own days,
// midweek rounds, a lone final, and a round listing a fixture that does not
// exist.
TEST_F(Kickoff, FirstKickoffOfARoundIsTheEarliestOfItsMatches) {
    struct Case {
        int kind, format, stageType, tier, perRound;
        std::vector<double> dates;
    };
    const Case cases[] = {
        {1, FMT_LEAGUE, STAGE_LEAGUE, 0, 10, {1, 2, 3}},
        {1, FMT_LEAGUE, STAGE_LEAGUE, 1, 3, {1, 2}},
        {1, FMT_LEAGUE, STAGE_LEAGUE, 2, 1, {1, 2}},
        {1, FMT_LEAGUE, STAGE_LEAGUE, 5, 4, {1, 2}},
        {1, FMT_LEAGUE, STAGE_LEAGUE, -1, 10, {1, 2, 3, 4}},   // in no pool: by the teams' level
        {1, FMT_LEAGUE, STAGE_LEAGUE, 1, 4, {1.1, 1.8, 2.5}},  // midweek rounds
        {1, FMT_LEAGUE, STAGE_LEAGUE, 0, 1, {1.0, 1.5, 3.0}},  // a lone midweek match
        {1, FMT_TOURNAMENT, STAGE_LEAGUE, -1, 6, {1, 2}},
        {3, FMT_TOURNAMENT, STAGE_LEAGUE, -1, 8, {1, 2}},
        {3, FMT_CUP, STAGE_KNOCKOUT, -1, 3, {1, 2}},
        {6, FMT_CUP, STAGE_KNOCKOUT, -1, 2, {1}},
        {7, FMT_CUP, STAGE_KNOCKOUT, -1, 3, {1}},
        {8, FMT_CUP, STAGE_KNOCKOUT, -1, 3, {1}},
        {8, FMT_CUP, STAGE_KNOCKOUT, -1, 1, {1}},               // a final
        {12, FMT_CUP, STAGE_KNOCKOUT, -1, 2, {4.0, 4.5}},
        {20, FMT_CUP, STAGE_KNOCKOUT, -1, 5, {1}},
        {21, FMT_CUP, STAGE_KNOCKOUT, -1, 1, {1}},
        {KIND_NATIONAL_CUP, FMT_CUP, STAGE_KNOCKOUT, -1, 6, {1, 2}},
        {KIND_LEAGUE_CUP, FMT_CUP, STAGE_KNOCKOUT, -1, 6, {1}},
        {30, FMT_CUP, STAGE_KNOCKOUT, -1, 7, {1, 2}},
        {30, FMT_GROUPS_ONLY, STAGE_LEAGUE, -1, 6, {1, 2}},
        {KIND_LEGENDS, FMT_TOURNAMENT, STAGE_LEAGUE, -1, 3, {2 + 3.0 / 7}},
    };
    for (const Case& k : cases) {
        for (bool missingFixture : {false, true}) {
            g_career = Career();
            resetTierCache();
            const int c = addComp(k.kind, k.format, k.stageType, k.dates, k.perRound);
            if (k.tier >= 0) inPool(c, k.tier);
            Competition& edit = g_career.season.competitions[c];
            if (k.kind == KIND_LEGENDS) edit.contextId = 3;
            if (missingFixture) edit.stages[0].rounds[0].matches.push_back((int32_t)edit.matches.size() + 5);
            g_levelCache.assign(g_world.teams.size(), 4);
            for (size_t t = 0; t < g_levelCache.size(); t += 5) g_levelCache[t] = 0;
            for (size_t r = 0; r < k.dates.size(); ++r) {
                std::vector<int> round;
                roundKickoffs(g_career.season, c, 0, (int)r, round);
                ASSERT_FALSE(round.empty());
                EXPECT_EQ(roundFirstKickoff(g_career.season, c, 0, (int)r), *std::min_element(round.begin(), round.end()))
                    << "kind " << k.kind << " format " << k.format << " round " << r << " missing " << missingFixture;
            }
        }
    }
    EXPECT_EQ(roundFirstKickoff(g_career.season, -1, 0, 0), KICKOFF_FALLBACK);
    EXPECT_EQ(roundFirstKickoff(g_career.season, 0, 0, 99), KICKOFF_FALLBACK);
}

namespace {

// Clubs that play a league of the career's pools and cups in the same weeks.
class KickoffWay : public CompTest {
protected:
    using Pairs = std::vector<Pairing>;

    // A league of the pools' tier `tier`, its one round on `date` holding
    // `pairs`: a single round is its last matchday (tier 0 Sunday 21:00,
    // tier 5 Saturday 18:00).
    int addLeague(int tier, double date, const Pairs& pairs) {
        Competition c;
        c.kind = 1;
        Stage s;
        s.type = STAGE_LEAGUE;
        Round r;
        r.date = date;
        std::vector<int32_t> teams;
        for (const Pairing& p : pairs) {
            r.matches.push_back(appendFixture(c, newFixture(p.first, p.second, 0, -1)));
            teams.insert(teams.end(), {p.first, p.second});
        }
        s.rounds.push_back(r);
        s.groups = {teams};
        c.stages.push_back(s);
        g_career.season.competitions.push_back(c);
        const int index = (int)g_career.season.competitions.size() - 1;
        Pyramid p;
        p.key = "FRA";
        p.tiers.resize(tier + 1);
        Pool pool;
        pool.tier = tier;
        pool.groups = {teams};
        pool.leagueComps = {index};
        p.pools.push_back(pool);
        g_career.pyramids.push_back(p);
        return index;
    }
    // A cup of `kind` with one knock-out stage per date, drawn as the season
    // draws: kind 6 plays on Saturday 20:45, kind 12 on Saturday 17:00.
    int addCup(int kind) {
        Competition c;
        c.kind = kind;
        c.format = FMT_CUP;
        g_career.season.competitions.push_back(c);
        return (int)g_career.season.competitions.size() - 1;
    }
    void draw(int cup, double date, const Pairs& pairs) {
        g_career.season.competitions[cup].addKOStage(pairs, 1, date, "Tour", false);
    }
    // The day (from week 0's Monday) of every fixture of a club.
    std::vector<int> daysOf(int team) {
        std::vector<int> days;
        const Season& season = g_career.season;
        std::vector<int> kickoffs;
        for (int c = 0; c < (int)season.competitions.size(); ++c) {
            const Competition& comp = season.competitions[c];
            for (int s = 0; s < (int)comp.stages.size(); ++s)
                for (int r = 0; r < (int)comp.stages[s].rounds.size(); ++r) {
                    const Round& round = comp.stages[s].rounds[r];
                    roundKickoffs(season, c, s, r, kickoffs);
                    for (size_t k = 0; k < round.matches.size(); ++k) {
                        const MatchRes& m = comp.matches[round.matches[k]];
                        if (m.home != team && m.away != team) continue;
                        EXPECT_EQ(kickoffs[k], kickoffMinutes(c, round.matches[k])) << comp.kind;
                        days.push_back((int)std::floor(round.date) * 7 + kickoffs[k] / 1440);
                    }
                }
        }
        return days;
    }
    void expectOneMatchADay(const std::vector<int32_t>& teams) {
        for (int32_t t : teams) {
            std::vector<int> days = daysOf(t);
            std::sort(days.begin(), days.end());
            EXPECT_EQ(std::adjacent_find(days.begin(), days.end()), days.end()) << "club " << t << " twice on a day";
        }
    }
    int kickoff(int cup, int stage) { return kickoffMinutes(cup, comp(cup).stages[stage].rounds[0].matches[0]); }
    const Competition& comp(int c) { return g_career.season.competitions[c]; }
};

}  // namespace

// A cup tie whose slot falls on a day one of its clubs plays its league
// match takes the other day of the weekend at the same time, or a midweek
// evening when the weekend is full; the league keeps its slots, and a tie
// whose day is free keeps its own.
TEST_F(KickoffWay, CupTiesMakeWayForTheirClubsLeagueMatches) {
    struct Case {
        int homeTier, awayTier;   // the last matchday of a league of that tier in the tie's week, -1 none
        int firstDay, lastDay;    // where the Saturday 20:45 tie goes
        int exact;                // its kick-off when one is expected, else -1
    };
    const Case cases[] = {
        {-1, -1, 5, 5, 8445},
        {0, -1, 5, 5, 8445},    // his league plays on Sunday
        {5, -1, 6, 6, 9885},    // on Saturday: Sunday 20:45
        {-1, 5, 6, 6, 9885},
        {5, 0, 1, 3, -1},       // Saturday and Sunday: a midweek evening
    };
    for (const Case& k : cases) {
        g_career = Career();
        resetTierCache();
        const int home = addTeam("Domicile"), away = addTeam("Extérieur");
        const int rivals[2] = {addTeam("Adversaire 1"), addTeam("Adversaire 2")};
        const int tiers[2] = {k.homeTier, k.awayTier};
        for (int side = 0; side < 2; ++side)
            if (tiers[side] >= 0) addLeague(tiers[side], 4.3, {{side == 0 ? home : away, rivals[side]}});
        std::vector<int> leagueKickoffs;
        for (int c = 0; c < (int)g_career.season.competitions.size(); ++c) leagueKickoffs.push_back(kickoffMinutes(c, 0));
        const int cup = addCup(6);
        draw(cup, 4.6, {{home, away}});
        const int t = kickoff(cup, 0);
        EXPECT_GE(t / 1440, k.firstDay) << k.homeTier << "/" << k.awayTier;
        EXPECT_LE(t / 1440, k.lastDay) << k.homeTier << "/" << k.awayTier;
        if (k.exact >= 0) {
            EXPECT_EQ(t, k.exact) << k.homeTier << "/" << k.awayTier;
        }
        for (int c = 0; c < (int)leagueKickoffs.size(); ++c) EXPECT_EQ(kickoffMinutes(c, 0), leagueKickoffs[c]);
        EXPECT_EQ(roundFirstKickoff(g_career.season, cup, 0, 0), t);
        expectOneMatchADay({home, away});
    }
}

// Two cups in one week: the one earlier in the season's list keeps its day,
// the other moves, and it moves again when the earlier cup draws a tie for
// one of its clubs after its own was drawn (its round's first kick-off with
// it). A cup of the pools' leagues' own clubs in another season keeps its
// slot.
TEST_F(KickoffWay, LaterCupsMakeWayForEarlierOnes) {
    const std::vector<int32_t> clubs = addTeams(4);
    const int first = addCup(6), second = addCup(6);
    draw(second, 7.5, {{clubs[0], clubs[1]}});
    EXPECT_EQ(kickoff(second, 0), 8445);
    EXPECT_EQ(roundFirstKickoff(g_career.season, second, 0, 0), 8445);
    draw(first, 7.2, {{clubs[1], clubs[2]}});
    EXPECT_EQ(kickoff(first, 0), 8445);
    EXPECT_EQ(kickoff(second, 0), 9885);
    EXPECT_EQ(roundFirstKickoff(g_career.season, second, 0, 0), 9885);
    expectOneMatchADay(clubs);

    Season other = g_career.season;
    EXPECT_EQ(kickoffMinutesIn(other, second, 0), 8445);
}

// A competition that plays two of its stages in one week (a ladder of
// play-offs): the later stage's tie comes after the earlier one's, on a day
// of its own, or on a free day when the week has none left after it.
TEST_F(KickoffWay, ALaterStageOfTheWeekFollowsTheEarlierOne) {
    const std::vector<int32_t> clubs = addTeams(4);
    const int playoffs = addCup(6);
    draw(playoffs, 41.16, {{clubs[0], clubs[1]}});
    draw(playoffs, 41.56, {{clubs[2], clubs[0]}});
    EXPECT_EQ(kickoff(playoffs, 0), 8445);
    EXPECT_EQ(kickoff(playoffs, 1), 9885);

    const int late = addCup(6);
    addLeague(0, 42.0, {{clubs[2], clubs[3]}});   // Sunday 21:00
    draw(late, 42.2, {{clubs[2], clubs[3]}});
    draw(late, 42.7, {{clubs[3], clubs[1]}});
    EXPECT_EQ(kickoff(late, 0), 8445);
    EXPECT_LT(kickoff(late, 1) / 1440, 5);
    expectOneMatchADay(clubs);
}

// The youth centres' cup plays a match day a day, each round on its own
// date's day.
TEST_F(Kickoff, YouthCentresCupPlaysEachRoundOnItsDay) {
    const int c = addComp(KIND_YOUTH_CENTRE, FMT_CUP, STAGE_KNOCKOUT, {42.0, 42 + 3.0 / 7, 42 + 5.0 / 7}, 2);
    const int days[] = {0, 3, 5};
    for (int r = 0; r < 3; ++r)
        for (int32_t m : comp(c).stages[0].rounds[r].matches) EXPECT_EQ(kickoffMinutes(c, m), days[r] * 1440 + 900);
}
