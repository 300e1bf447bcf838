// The legends world cup on the real world: the career and competition each
// edition starts, its historic stages played to a winner on the edition's own
// days, and the venues, match sheets and golden goal of its fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/modes/legends.h"
#include "career/modes/legends_internal.h"
#include "career/modes/women.h"
#include "competition/season.h"
#include "tests/career/legend_editions.h"
#include "tests/support/world_fixture.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Drives the world cup editions through the global career and checks the resulting competition
// against each edition's teams, calendar and rules. A test calls start, which builds the career
// and returns its only competition, then usually playToEnd, then reads the stages again through
// cup. The expected pairings and second-round groups are worked out from the tables of the stage
// before, read with W, so they hold whatever the match results were. Everything lives in g_career
// and g_world, so a new start has to come before anything is read about another edition.
struct LegendsCup : BuiltWorldTest {
    RngGuard rng;

    // Starts the edition with its first team controlled.
    static Competition& start(int edition) {
        // The at(0) throws when the edition has no teams, so a wrong edition number stops the test
        // here rather than starting an empty cup.
        const std::vector<int32_t> teams = legendTeams(edition);
        legendStart(g_career, edition, {teams.at(0)});
        return cup();
    }
    static Competition& cup() { return g_career.season.competitions.at(0); }
    // Plays the season to its end, the controlled matches too.
    static FixtureRef playToEnd() {
        // ADVANCE_AWARD is only a pause on the way, so advancing goes on until another result
        // comes back. Callers compare that result with ADVANCE_FINISHED, because any other value
        // means the season stopped before its end.
        FixtureRef r = g_career.season.advance(true);
        while (r == ADVANCE_AWARD) r = g_career.season.advance(true);
        return r;
    }
    static std::vector<std::string> stageNames(const Competition& c) {
        std::vector<std::string> names;
        for (const Stage& s : c.stages) names.push_back(s.name);
        return names;
    }
    static int stageNamed(const Competition& c, const std::string& name) {
        for (size_t s = 0; s < c.stages.size(); ++s)
            if (c.stages[s].name == name) return (int)s;
        return -1;
    }
    // Team at position p of group g's table of a stage.
    static int32_t W(const Competition& c, int stage, int g, int p) {
        // The table is computed anew on each call, so W is only meaningful once the stage has been
        // played. A position past the end gives -1 instead of reading outside the table; a
        // negative p is not caught.
        const std::vector<Standing> table = c.table(stage, g);
        return p < (int)table.size() ? table[p].team : -1;
    }
    static std::vector<Pairing> pairsOf(const Stage& s) {
        std::vector<Pairing> pairs;
        for (const Tie& t : s.ties) pairs.push_back({t.teamA, t.teamB});
        return pairs;
    }
    // The pairs without their order of sides: the host is moved to the home side.
    static std::vector<Pairing> sides(std::vector<Pairing> pairs) {
        // Only the order inside a pair is made uniform, lower index first: {9, 4} becomes {4, 9},
        // and a bye such as {9, -1} stays as it is. The pairs keep their places in the list, so a
        // comparison still checks the order of the ties.
        for (Pairing& p : pairs)
            if (p.second >= 0 && p.second < p.first) std::swap(p.first, p.second);
        return pairs;
    }
};

}  // namespace

TEST_F(LegendsCup, EveryEditionPlaysToAWinnerOnItsOwnDays) {
    for (int e = 0; e < NUM_LEGENDS; ++e) {
        SCOPED_TRACE(LEGENDS[e].year);
        const std::vector<int32_t> teams = legendTeams(e);
        start(e);
        ASSERT_EQ(playToEnd(), ADVANCE_FINISHED);
        const Competition& c = cup();
        ASSERT_TRUE(c.finished);
        EXPECT_NE(std::find(teams.begin(), teams.end(), c.winner), teams.end());
        for (const MatchRes& m : c.matches) EXPECT_TRUE(m.played);
        for (const Stage& s : c.stages) {
            EXPECT_TRUE(s.finished) << s.name;
            if (s.type != STAGE_KNOCKOUT) continue;
            // This covers byes too: a tie whose second side is -1 must still name a winner, or the
            // next round would lack a team.
            for (const Tie& t : s.ties) EXPECT_GE(t.winner, 0) << s.name;
        }
        // The calendar checks stop at E2022, because 2026 keeps the dates of the custom start
        // instead of the edition's own calendar.
        if (e > E2022) continue;
        // The second argument is a position in the edition's calendar, 0.0 for its first day and
        // 1.0 for its last.
        const double first = legendCalendarTime(e, 0.0), last = legendCalendarTime(e, 1.0);
        for (const Stage& s : c.stages)
            for (const Round& r : s.rounds) {
                // The small margin absorbs floating-point rounding in dates that fall exactly on
                // the first or last day.
                EXPECT_GE(r.date, first - 1e-9) << s.name;
                EXPECT_LE(r.date, last + 1e-9) << s.name;
            }
        // The final (or 1950's last matchday) on the last day.
        EXPECT_DOUBLE_EQ(c.stages.back().rounds.back().date, last);
    }
}

TEST_F(LegendsCup, StartMakesTheCareerAndItsCompetition) {
    const std::vector<int32_t> teams = legendTeams(E1998);
    // Two teams are controlled here, from different groups, to show that the list is passed on
    // whole and in order.
    legendStart(g_career, E1998, {teams[3], teams[8]});
    EXPECT_EQ(g_career.mode, MODE_CUSTOM);
    // The custom format number carries the edition as an offset of 10, so the edition can be found
    // again from the definition alone.
    EXPECT_EQ(g_career.customDef.format, 10 + E1998);
    EXPECT_EQ(g_career.customDef.name, "Coupe du monde 1998 (France)");
    EXPECT_EQ(g_career.season.controlledTeams, (std::vector<int32_t>{teams[3], teams[8]}));
    EXPECT_EQ(g_career.year, 1998);
    EXPECT_EQ(g_career.season.year, 1998);
    // The career opens one day before the first match day, so no match is due yet when it starts.
    EXPECT_DOUBLE_EQ(g_career.season.date, legendCalendarTime(E1998, 0.0) - DAY);
    ASSERT_EQ(g_career.season.competitions.size(), 1u);
    ASSERT_FALSE(g_career.season.news.empty());
    EXPECT_EQ(g_career.season.news.back(),
              "Coupe du monde 1998 en France : 32 équipes, 8 groupes, 8es de finale. Victoire à 3 points ; "
              "3 remplacements autorisés.");

    const Competition& c = cup();
    EXPECT_EQ(c.name, "Coupe du monde 1998");
    EXPECT_EQ(c.shortName, "Coupe du monde");
    EXPECT_EQ(c.kind, KIND_LEGENDS);
    EXPECT_EQ(c.contextId, E1998);
    EXPECT_EQ(c.format, FMT_TOURNAMENT);
    EXPECT_EQ(c.pointsWin, 3);
    EXPECT_EQ(c.pointsDraw, 1);
    EXPECT_EQ(c.groupQualifiers, 2);
    EXPECT_EQ(c.bestThirds, 0);
    EXPECT_TRUE(c.thirdPlaceMatch);
    EXPECT_TRUE(c.neutralFinal);
    EXPECT_EQ(c.currentStage, 0);
    ASSERT_EQ(c.stages.size(), 1u);
    EXPECT_EQ(c.stages[0].name, "Phase de groupes");
    ASSERT_EQ(c.stages[0].groups.size(), 8u);
    // The flat team list is cut into fours in order: group 2 begins at index 2 * 4 = 8 and takes
    // teams 8 to 11.
    EXPECT_EQ(c.stages[0].groups[2], (std::vector<int32_t>{teams[8], teams[9], teams[10], teams[11]}));

    // France hosts: every one of its matches at home, every other neutral.
    ASSERT_EQ(g_world.teams[c.hostTeam].shortName, "FRA");
    EXPECT_EQ(c.hostTeam, teams[8]);
    int hostMatches = 0;
    for (const MatchRes& m : c.matches) {
        EXPECT_NE(m.away, c.hostTeam);
        // The neutral flag and the home side must agree in both directions: a match is neutral
        // exactly when the host is not its home team.
        EXPECT_EQ(m.neutral != 0, m.home != c.hostTeam);
        hostMatches += m.home == c.hostTeam;
    }
    // A group of four gives each team three matches. The count also proves that the checks in the
    // loop met the host at all.
    EXPECT_EQ(hostMatches, 3);
    EXPECT_EQ(legendTeams(E1998), teams);  // the start added no team
}

TEST_F(LegendsCup, EachFormatStartsWithItsFirstStage) {
    struct Case {
        int edition;
        int format;
        int qualifiers, bestThirds;
        bool thirdPlace;
        const char* firstStage;
        // Holds the number of groups, or for the ladder the number of ties in its first round.
        size_t groupsOrTies;
        const char* news;   // the end of the news line
    };
    const Case cases[] = {
        {E1930, FMT_TOURNAMENT, 1, 0, false, "Phase de groupes", 4, "Victoire à 2 points ; aucun remplacement autorisé."},
        {E1934, FMT_LADDER, 2, 0, false, "8es de finale", 8, "aucun remplacement autorisé."},
        {E1950, FMT_TOURNAMENT, 1, 0, false, "Phase de groupes", 4, "(sans finale). Victoire à 2 points ; aucun remplacement autorisé."},
        {E1974, FMT_TOURNAMENT, 2, 0, false, "Premier tour", 4, "2 tours de groupes, finale. Victoire à 2 points ; 2 remplacements autorisés."},
        {E1982, FMT_TOURNAMENT, 2, 0, true, "Premier tour", 6, "2 remplacements autorisés."},
        {E1986, FMT_TOURNAMENT, 2, 4, true, "Phase de groupes", 6, "Victoire à 2 points ; 2 remplacements autorisés."},
        {E2022, FMT_TOURNAMENT, 2, 0, true, "Phase de groupes", 8, "5 remplacements autorisés."},
        {E2026, FMT_TOURNAMENT, 2, 8, true, "Phase de groupes", 12, "48 équipes, 12 groupes, 16es de finale. Victoire à 3 points ; 5 remplacements autorisés."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(LEGENDS[k.edition].year);
        const Competition& c = start(k.edition);
        EXPECT_EQ(c.format, k.format);
        // A ladder has no groups to qualify from, so the qualifiers value in the 1934 row is not
        // compared.
        if (k.format != FMT_LADDER) {
            EXPECT_EQ(c.groupQualifiers, k.qualifiers);
        }
        EXPECT_EQ(c.bestThirds, k.bestThirds);
        EXPECT_EQ(c.thirdPlaceMatch, k.thirdPlace);
        EXPECT_EQ(c.pointsWin, LEGENDS[k.edition].winPoints);
        ASSERT_EQ(c.stages.size(), 1u);
        EXPECT_EQ(c.stages[0].name, k.firstStage);
        // In a ladder the first stage is made of ties, and 8 of them take the 16 teams of 1934; in
        // the other formats the groups are counted.
        EXPECT_EQ(k.format == FMT_LADDER ? c.stages[0].ties.size() : c.stages[0].groups.size(), k.groupsOrTies);
        const std::string& news = g_career.season.news.back();
        // Only the end of the line is compared, so each row can give just the part that differs:
        // points, substitutions and, for some, the format.
        EXPECT_TRUE(news.ends_with(k.news)) << news;
        EXPECT_EQ(g_career.year, LEGENDS[k.edition].year);
        if (k.edition == E2026) {
            // 2026 keeps the dates of the custom start; its groups are the table's.
            EXPECT_DOUBLE_EQ(g_career.season.date, Season().date);
            const std::vector<int32_t> teams = legendTeams(E2026);
            // Group g takes teams 4g to 4g + 3, so the last one, g = 11, takes 44 to 47 and uses
            // up the 48 teams.
            for (size_t g = 0; g < 12; ++g)
                EXPECT_EQ(c.stages[0].groups[g], (std::vector<int32_t>(teams.begin() + 4 * g, teams.begin() + 4 * g + 4)));
        } else {
            EXPECT_DOUBLE_EQ(c.stages[0].rounds[0].date, legendCalendarTime(k.edition, 0.0));
        }
    }
}

TEST_F(LegendsCup, NineteenThirtyPairsGroupOneWithFourAndThreeWithTwo) {
    start(E1930);
    ASSERT_EQ(playToEnd(), ADVANCE_FINISHED);
    const Competition& c = cup();
    EXPECT_EQ(stageNames(c), (std::vector<std::string>{"Phase de groupes", "Demi-finales", "Finale"}));
    // Only the four group winners go on. The winner of group 0 meets that of group 3, and the
    // winner of group 2 meets that of group 1; the ties must stand in this order, but either team
    // may be at home.
    EXPECT_EQ(sides(pairsOf(c.stages[1])),
              sides({{W(c, 0, 0, 0), W(c, 0, 3, 0)}, {W(c, 0, 2, 0), W(c, 0, 1, 0)}}));
    EXPECT_EQ(legendDateText(c.stages[1].rounds[0].date, 1930), "28 juillet 1930");
    EXPECT_EQ(legendDateText(c.stages[2].rounds[0].date, 1930), "30 juillet 1930");
    EXPECT_TRUE(c.winner == c.stages[1].ties[0].winner || c.winner == c.stages[1].ties[1].winner);
}

TEST_F(LegendsCup, NineteenThirtyEightGivesLoneSwedenABye) {
    const std::vector<int32_t> teams = legendTeams(E1938);
    const Competition& c = start(E1938);
    ASSERT_EQ(c.stages[0].ties.size(), 8u);
    // Fifteen teams fill seven ties with indices 0 to 13, which leaves index 14 alone in the
    // eighth. A teamB of -1 marks the bye.
    EXPECT_EQ(c.stages[0].ties[7].teamA, teams.back());
    EXPECT_EQ(c.stages[0].ties[7].teamB, -1);
    EXPECT_EQ(g_world.teams[teams.back()].nation, World::nationIndex("SWE"));
    for (int t = 0; t < 7; ++t) EXPECT_EQ(pairsOf(c.stages[0])[t], (Pairing{teams[2 * t], teams[2 * t + 1]}));
    // Playing to the end shows that the bye resolves itself: the empty side does not block the
    // round, and the quarter-finals still get their teams.
    ASSERT_EQ(playToEnd(), ADVANCE_FINISHED);
    EXPECT_EQ(stageNames(cup()),
              (std::vector<std::string>{"8es de finale", "Quarts de finale", "Demi-finales", "Finale"}));
    EXPECT_EQ(legendDateText(cup().stages[1].rounds[0].date, 1938), "10 juin 1938");
}

TEST_F(LegendsCup, NineteenFiftyEndsWithItsFinalPool) {
    start(E1950);
    ASSERT_EQ(playToEnd(), ADVANCE_FINISHED);
    const Competition& c = cup();
    EXPECT_EQ(stageNames(c), (std::vector<std::string>{"Phase de groupes", "Poule finale"}));
    ASSERT_EQ(c.stages[1].groups.size(), 1u);
    std::vector<int32_t> winners;
    // The pool lists the group winners in group order, so the vector is compared as it stands,
    // without sorting.
    for (int g = 0; g < 4; ++g) winners.push_back(W(c, 0, g, 0));
    EXPECT_EQ(c.stages[1].groups[0], winners);
    std::vector<int32_t> order;
    for (const Standing& s : c.table(1, 0)) order.push_back(s.team);
    // With no final to decide it, the pool's table is the final ranking and its first team is the
    // champion.
    EXPECT_EQ(c.finalOrder, order);
    EXPECT_EQ(c.winner, order.at(0));
    // Four teams in one pool play three rounds, one date for each.
    const char* days[] = {"8 juillet 1950", "12 juillet 1950", "16 juillet 1950"};
    for (int j = 0; j < 3; ++j) EXPECT_EQ(legendDateText(c.stages[1].rounds[j].date, 1950), days[j]);
    // Brazil hosts the pool when it is in it.
    for (const MatchRes& m : c.matches) EXPECT_NE(m.away, c.hostTeam);
}

TEST_F(LegendsCup, TheEnginesRoundsWithAThirdPlaceMatch) {
    struct Case {
        int edition;
        size_t firstRoundTies;
    };
    // The expected ties are half the teams that leave the groups. In 1986, 6 groups send 2 each
    // plus 4 best thirds, 16 teams for 8 ties; in 2026, 12 groups send 2 each plus 8 thirds, 32
    // teams for 16 ties.
    for (const Case k : {Case{E1954, 4}, Case{E1986, 8}, Case{E1998, 8}, Case{E2026, 16}}) {
        SCOPED_TRACE(LEGENDS[k.edition].year);
        start(k.edition);
        ASSERT_EQ(playToEnd(), ADVANCE_FINISHED);
        const Competition& c = cup();
        ASSERT_GE(c.stages.size(), 4u);
        EXPECT_EQ(c.stages[1].ties.size(), k.firstRoundTies);
        EXPECT_EQ(c.stages.back().name, "Finale");
        // The match is looked up by name because its index depends on how many knockout rounds the
        // edition has.
        const int third = stageNamed(c, THIRD_PLACE_MATCH);
        ASSERT_GE(third, 0);
        EXPECT_GE(c.stages[third].ties.at(0).winner, 0);
        if (k.edition != E2026) {
            EXPECT_DOUBLE_EQ(c.stages[third].rounds[0].date, legendCalendarTime(k.edition, 1.0) - DAY);
        }
    }
}

TEST_F(LegendsCup, NineteenSeventyFourPlaysTwoGroupRoundsThenItsFinal) {
    const std::vector<int32_t> teams = legendTeams(E1974);
    const Competition& started = start(E1974);
    EXPECT_EQ(started.hostTeam, teams[1]);
    EXPECT_EQ(g_world.teams[started.hostTeam].shortName, "RFA");
    ASSERT_EQ(playToEnd(), ADVANCE_FINISHED);
    const Competition& c = cup();
    EXPECT_EQ(stageNames(c),
              (std::vector<std::string>{"Premier tour", "Deuxième tour", THIRD_PLACE_MATCH, "Finale"}));
    // Each second-round group mixes two group winners with two runners-up, and the two teams of
    // one first-round group are always split between them. They can therefore meet again only in
    // the final or the third place match.
    const std::vector<std::vector<int32_t>> second = {
        {W(c, 0, 0, 0), W(c, 0, 1, 1), W(c, 0, 2, 0), W(c, 0, 3, 1)},
        {W(c, 0, 1, 0), W(c, 0, 0, 1), W(c, 0, 3, 0), W(c, 0, 2, 1)}};
    EXPECT_EQ(c.stages[1].groups, second);
    // The runners-up of the two second-round groups play for third place and the group winners
    // play the final, so there are no semi-finals.
    EXPECT_EQ(sides(pairsOf(c.stages[2])), sides({{W(c, 1, 0, 1), W(c, 1, 1, 1)}}));
    EXPECT_EQ(sides(pairsOf(c.stages[3])), sides({{W(c, 1, 0, 0), W(c, 1, 1, 0)}}));
    const Tie& third = c.stages[2].ties[0];
    EXPECT_TRUE(third.winner == third.teamA || third.winner == third.teamB);
    EXPECT_EQ(c.winner, c.stages[3].ties[0].winner);
    EXPECT_EQ(legendDateText(c.stages[2].rounds[0].date, 1974), "6 juillet 1974");
    EXPECT_EQ(legendDateText(c.stages[3].rounds[0].date, 1974), "7 juillet 1974");
}

TEST_F(LegendsCup, NineteenEightyTwoPlaysGroupsOfThreeThenSemiFinals) {
    start(E1982);
    ASSERT_EQ(playToEnd(), ADVANCE_FINISHED);
    const Competition& c = cup();
    EXPECT_EQ(stageNames(c), (std::vector<std::string>{"Premier tour", "Deuxième tour", "Demi-finales",
                                                       THIRD_PLACE_MATCH, "Finale"}));
    // Twelve teams from six groups form four groups of three. Two teams from the same first-round
    // group land either in second-round groups 0 and 2 or in 1 and 3.
    const std::vector<std::vector<int32_t>> second = {{W(c, 0, 0, 0), W(c, 0, 5, 1), W(c, 0, 2, 0)},
                                                      {W(c, 0, 1, 0), W(c, 0, 3, 0), W(c, 0, 4, 1)},
                                                      {W(c, 0, 0, 1), W(c, 0, 5, 0), W(c, 0, 2, 1)},
                                                      {W(c, 0, 4, 0), W(c, 0, 1, 1), W(c, 0, 3, 1)}};
    EXPECT_EQ(c.stages[1].groups, second);
    // Group 0 meets group 2 and group 1 meets group 3, so teams that shared a first-round group
    // can meet again in a semi-final but not in the final.
    EXPECT_EQ(sides(pairsOf(c.stages[2])), sides({{W(c, 1, 0, 0), W(c, 1, 2, 0)}, {W(c, 1, 1, 0), W(c, 1, 3, 0)}}));
}

TEST_F(LegendsCup, SheetsGoldenGoalAndFormatTexts) {
    struct Case {
        int edition;
        int sheet, substitutions;
    };
    for (const Case k : {Case{E1930, 16, 0}, Case{E1974, 16, 2}, Case{E1998, 18, 3}, Case{E2022, 20, 5}}) {
        // The substitutions start at -1 so that the 0 expected for 1930 proves the function wrote
        // it.
        int sheet = 0, subs = -1;
        legendSheet(k.edition, sheet, subs);
        EXPECT_EQ(sheet, k.sheet) << k.edition;
        EXPECT_EQ(subs, k.substitutions) << k.edition;
    }
    // The range runs one past each end, so edition numbers that do not exist must answer false as
    // well.
    for (int e = -1; e <= NUM_LEGENDS; ++e)
        EXPECT_EQ(legendGoldenGoal(e), e == E1998 || e == E2002) << e;
    EXPECT_EQ(legendFormatName(E1934), "élimination directe dès les 8es de finale");
    EXPECT_EQ(legendFormatName(E1954), "4 groupes de 4, quarts, demies, finale");
    // An edition number out of range falls back to the text of the 2026 format.
    EXPECT_EQ(legendFormatName(-1), "48 équipes, 12 groupes, 16es de finale");
}

TEST_F(LegendsCup, EveryFixtureHasAGroundOfItsEdition) {
    start(E2002);
    Competition& c = cup();
    const std::vector<std::string> venues = splitW(LEGENDS[E2002].venues, ';');
    ASSERT_EQ(venues.size(), 20u);
    for (size_t m = 0; m < c.matches.size(); ++m) {
        const std::string v = legendVenue(0, (int)m);
        EXPECT_NE(std::find(venues.begin(), venues.end(), v), venues.end()) << v;
        // The index is computed in 32-bit unsigned arithmetic that wraps, and stage 0 adds
        // nothing. Match 1 gives 2654435761 % 20 = 1; match 2 wraps to 1013904226, which gives
        // ground 6. A wider type would choose other grounds.
        EXPECT_EQ(v, venues[(97u * 0u + 2654435761u * (uint32_t)m) % venues.size()]);
    }
    // A match in no stage: the stage counts as -1.
    const int loose = (int)c.matches.size();
    // The match is added straight to the list and no round refers to it, which is what leaves it
    // without a stage.
    c.matches.push_back(MatchRes{});
    EXPECT_EQ(legendVenue(0, loose), venues[(uint32_t)(97u * (uint32_t)-1 + 2654435761u * (uint32_t)loose) % venues.size()]);
    // The final is played at the edition's final ground.
    c.addKOStage({{legendTeams(E2002)[0], legendTeams(E2002)[1]}}, 1, 5.0, "Finale", true);
    // The index is read from the new stage's round, since the added stage appends its match behind
    // the loose one.
    const int final = c.stages.back().rounds[0].matches.at(0);
    EXPECT_EQ(legendVenue(0, final), LEGENDS[E2002].finalVenue);
    // The final's ground is also the first of the venue list, so the order of that list matters.
    EXPECT_EQ(legendVenue(0, final), venues[0]);
    // Another competition, or none, has no legends ground.
    c.kind = 0;
    EXPECT_EQ(legendVenue(0, 0), "");
    // The career has a single competition, so index 5 is out of range and must give an empty text.
    EXPECT_EQ(legendVenue(5, 0), "");
}
