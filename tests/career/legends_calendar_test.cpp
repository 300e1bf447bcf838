// The legends calendar: each edition up to 2022 on its own days, 2026 on the
// engine's, and the day texts of the legends dates.
#include <gtest/gtest.h>

#include <string>

#include "career/modes/legends.h"
#include "competition/competition.h"
#include "tests/career/legend_editions.h"

namespace {

// A competition of kind 50 with one group stage of three matchdays and one
// knock-out round of two ties, all dated at week 40, and planned stage dates.
Competition legendsComp(int kind, int edition) {
    Competition c;
    c.kind = kind;
    c.contextId = edition;
    Stage groups;
    groups.type = STAGE_LEAGUE;
    for (int j = 0; j < 3; ++j) groups.rounds.push_back(Round{40.0, "Phase de groupes", {}, false});
    Stage semis;
    semis.type = STAGE_KNOCKOUT;
    semis.name = "Demi-finales";
    semis.ties.resize(2);
    semis.rounds.push_back(Round{40.0, "Demi-finales", {}, false});
    c.stages = {groups, semis};
    c.stageDates = {41.0, 42.0};
    return c;
}

}  // namespace

TEST(LegendsCalendar, EditionsFromTheirOpeningDayToTheirFinal) {
    EXPECT_DOUBLE_EQ(legendCalendarTime(E1930, 0.0), -22.0 / 7.0);
    EXPECT_EQ(legendDateText(-22.0 / 7.0, 1930), "13 juillet 1930");
    EXPECT_DOUBLE_EQ(legendCalendarTime(E2022, 1.0), 139.0 / 7.0);
    EXPECT_EQ(legendDateText(139.0 / 7.0, 2022), "18 décembre 2022");
    // Every edition's text reads its own first and last days back.
    const char* spans[][2] = {{"13 juillet 1930", "30 juillet 1930"}, {"27 mai 1934", "10 juin 1934"},
                              {"4 juin 1938", "19 juin 1938"},     {"24 juin 1950", "16 juillet 1950"}};
    const int years[] = {1930, 1934, 1938, 1950};
    for (int e = 0; e < 4; ++e) {
        EXPECT_EQ(legendDateText(legendCalendarTime(e, 0.0), years[e]), spans[e][0]);
        EXPECT_EQ(legendDateText(legendCalendarTime(e, 1.0), years[e]), spans[e][1]);
    }
}

TEST(LegendsCalendar, KnockOutRoundsAndGroupMatchdays) {
    struct Case {
        const char* what;
        double date;
        int year;
        const char* day;
    };
    const Case cases[] = {
        {"1930 semi-finals", legendRoundTime(E1930, 4, "Demi-finales"), 1930, "28 juillet 1930"},
        {"1930 final", legendRoundTime(E1930, 2, "Finale"), 1930, "30 juillet 1930"},
        {"1930 third place", legendRoundTime(E1930, 2, THIRD_PLACE_MATCH), 1930, "29 juillet 1930"},
        {"1930 matchday 1", legendGroupTime(E1930, 0, 0, 3), 1930, "13 juillet 1930"},
        {"1930 matchday 2", legendGroupTime(E1930, 0, 1, 3), 1930, "18 juillet 1930"},
        {"1930 matchday 3", legendGroupTime(E1930, 0, 2, 3), 1930, "23 juillet 1930"},
        {"1934 round of 16", legendRoundTime(E1934, 16, "8es de finale"), 1934, "27 mai 1934"},
        {"1934 quarter-finals", legendRoundTime(E1934, 8, "Quarts de finale"), 1934, "2 juin 1934"},
        {"1934 semi-finals", legendRoundTime(E1934, 4, "Demi-finales"), 1934, "6 juin 1934"},
        {"1950 final pool 1", legendGroupTime(E1950, 1, 0, 3), 1950, "8 juillet 1950"},
        {"1950 final pool 2", legendGroupTime(E1950, 1, 1, 3), 1950, "12 juillet 1950"},
        {"1950 final pool 3", legendGroupTime(E1950, 1, 2, 3), 1950, "16 juillet 1950"},
    };
    for (const Case& c : cases) EXPECT_EQ(legendDateText(c.date, c.year), c.day) << c.what;

    // One or two matchdays fall on the window's ends: 1998's is 0 to 0.45.
    EXPECT_DOUBLE_EQ(legendGroupTime(E1998, 0, 0, 2), legendCalendarTime(E1998, 0.0));
    EXPECT_DOUBLE_EQ(legendGroupTime(E1998, 0, 1, 2), legendCalendarTime(E1998, 0.45));
    EXPECT_DOUBLE_EQ(legendGroupTime(E1998, 0, 0, 1), legendCalendarTime(E1998, 0.0));
}

TEST(LegendsCalendar, TwentyTwentySixKeepsTheEnginesDates) {
    EXPECT_EQ(legendRoundTime(E2026, 4, "Demi-finales"), 0.0);
    EXPECT_EQ(legendRoundTime(E2026, 2, THIRD_PLACE_MATCH), 0.0);
    EXPECT_EQ(legendCalendarTime(E2026, 0.37), 0.37);
    EXPECT_EQ(legendCalendarTime(-1, 0.5), 0.5);
    EXPECT_EQ(legendCalendarTime(23, 1.0), 1.0);
}

TEST(LegendsCalendar, DayTextsStayInTheirYear) {
    // Three weeks past 18 December 2022.
    EXPECT_EQ(legendDateText(139.0 / 7.0 + 3.0, 2022), "39 décembre 2022");
    // 1 August 1930 is a Friday, three days before week 0: 212 days back from
    // it is 1 January, one more is day 0.
    EXPECT_EQ(legendDateText(-(212.0 + 3.0) * DAY, 1930), "1 janvier 1930");
    EXPECT_EQ(legendDateText(-(213.0 + 3.0) * DAY, 1930), "0 janvier 1930");
    EXPECT_EQ(legendDateText(-(220.0 + 3.0) * DAY, 1930), "-7 janvier 1930");
    // Leap years: 29 February 2024 exists.
    EXPECT_EQ(legendDateText(-(154.0 + 4.0) * DAY, 2024), "29 février 2024");
}

TEST(LegendsCalendar, RepairRedatesALegendsCompetitionOnly) {
    Competition c = legendsComp(KIND_LEGENDS, E1930);
    legendRepairCalendar(c);
    EXPECT_DOUBLE_EQ(c.stages[0].rounds[0].date, legendGroupTime(E1930, 0, 0, 3));
    EXPECT_DOUBLE_EQ(c.stages[0].rounds[2].date, legendGroupTime(E1930, 0, 2, 3));
    EXPECT_DOUBLE_EQ(c.stages[1].rounds[0].date, legendRoundTime(E1930, 4, "Demi-finales"));
    EXPECT_TRUE(c.stageDates.empty());

    // A later group stage takes the later window: 1950's final pool.
    Competition pool = legendsComp(KIND_LEGENDS, E1950);
    std::swap(pool.stages[0], pool.stages[1]);
    legendRepairCalendar(pool);
    EXPECT_EQ(legendDateText(pool.stages[1].rounds[0].date, 1950), "8 juillet 1950");

    for (const Competition& untouched : {legendsComp(0, E1930), legendsComp(KIND_LEGENDS, E2026),
                                         legendsComp(KIND_LEGENDS, -1)}) {
        Competition c2 = untouched;
        legendRepairCalendar(c2);
        for (size_t s = 0; s < c2.stages.size(); ++s)
            for (const Round& r : c2.stages[s].rounds) EXPECT_EQ(r.date, 40.0);
        EXPECT_EQ(c2.stageDates, untouched.stageDates);
    }
}
