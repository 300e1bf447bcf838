// The match sheet and the matchday round-up on competitions of the career's
// season made by hand.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/matchday/match_sheet.h"
#include "app/matchday/matchday_roundup.h"
#include "app/shell.h"
#include "render/layout_record.h"
#include "tests/app/post_match_fixture.h"

namespace {

class Sheet : public PostMatchTest {
protected:
    // A player of the team with his id, after the squad exists.
    static const Player& playerOf(int team, int i) {
        g_world.ensureSquad(team);
        return g_world.teams[team].squad[i];
    }
    static MEv ev(int match, int player, int assist, MEvKind kind, int minute, int side, bool pen = false) {
        MEv e;
        e.match = match;
        e.playerId = player;
        e.assistId = assist;
        e.kind = kind;
        e.minute = (uint8_t)minute;
        e.side = (uint8_t)side;
        e.penalty = pen ? 1 : 0;
        return e;
    }
    // A two-legged tie: the first leg (fixture 0) at `a`, the second (1) at `b`.
    static int addTwoLegs(int a, int b) {
        Competition c;
        c.name = "Coupe aller-retour";
        c.format = FMT_CUP_2003;
        c.addKOStage({{a, b}}, 2, 20.0, "Huitièmes de finale", false);
        return addSeasonComp(std::move(c));
    }
};

}  // namespace

TEST_F(Sheet, EventLinesNameThePlayersAndKeepTheOrderOfAMinute) {
    const int home = g_world.firstClub, away = g_world.firstClub + 1;
    const Player& scorer = playerOf(home, 9);
    const Player& passer = playerOf(home, 7);
    const Player& booked = playerOf(away, 4);
    Competition c;
    c.matches.resize(2);
    c.events = {
        ev(0, booked.id, 0, MEvKind::Yellow, 30, 1),
        ev(0, scorer.id, passer.id, MEvKind::Goal, 12, 0, true),
        ev(1, scorer.id, 0, MEvKind::Goal, 3, 0),            // another fixture
        ev(0, scorer.id, 987654321, MEvKind::Goal, 30, 0),   // a passer no squad holds
        ev(0, 0, 0, MEvKind::OwnGoal, 30, 1),                // an own goal without a player
        ev(0, booked.id, 0, MEvKind::Injury, 55, 1),
        ev(0, 987654321, 0, MEvKind::Red, 60, 0),            // a player no squad holds
    };
    const std::vector<EvLine> lines = eventsFromComp(c, 0);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].text, scorer.name + " (pen.) (passe : " + passer.name + ")");
    EXPECT_EQ(lines[0].minute, 12);
    // Minute 30, in the stored order.
    EXPECT_EQ(lines[1].text, booked.name);
    EXPECT_EQ(lines[1].kind, MEvKind::Yellow);
    EXPECT_EQ(lines[2].text, scorer.name + " (passe : ?)");
    EXPECT_EQ(lines[3].text, " (csc)");
    EXPECT_EQ(lines[3].side, 1);
    EXPECT_EQ(lines[4].text, booked.name + " (blessé)");
    EXPECT_EQ(lines[5].text, "?");
}

TEST_F(Sheet, RoundDatesReadAsMonthsOfTheSeason) {
    EXPECT_EQ(sheetDateText(21.8, 2026), "Janvier 2027");
    EXPECT_EQ(sheetDateText(-5, 2026), "juin 2026");
    EXPECT_EQ(sheetDateText(-2, 2026), "juillet 2026");
    EXPECT_EQ(sheetDateText(0, 2026), "Août 2026");
    EXPECT_EQ(sheetDateText(19.5, 2026), "Décembre 2026");
    EXPECT_EQ(sheetDateText(52.2, 2026), "Août 2027");
}

TEST_F(Sheet, ASecondLegShowsItsFirstLegAndTheAggregate) {
    const int x = g_world.firstClub, y = g_world.firstClub + 1;
    startCareer(x);
    const int comp = addTwoLegs(x, y);
    Competition& c = g_career.season.competitions[comp];
    ASSERT_EQ(c.matches.size(), 2u);
    ASSERT_EQ(c.matches[1].leg, 1);
    EXPECT_TRUE(sheetLegLines(c, 1).firstLeg.empty()) << "the first leg is not played yet";
    // X wins 2-1 at home, then loses 1-0 away.
    c.matches[0].homeGoals = 2;
    c.matches[0].awayGoals = 1;
    c.matches[0].played = 1;
    const std::string xs = g_world.teams[x].shortName, ys = g_world.teams[y].shortName;
    LegLines lines = sheetLegLines(c, 1);
    EXPECT_EQ(lines.firstLeg, "Match aller : " + xs + " 2 - 1 " + ys);
    EXPECT_TRUE(lines.aggregate.empty()) << "an unplayed second leg has no aggregate";
    c.matches[1].homeGoals = 1;
    c.matches[1].awayGoals = 0;
    c.matches[1].played = 1;
    lines = sheetLegLines(c, 1);
    EXPECT_EQ(lines.aggregate, "Cumul : 2 - 2");
    EXPECT_TRUE(sheetLegLines(c, 0).firstLeg.empty()) << "a first leg has none";

    openMatchInfo(comp, 1, SCR_HUB);
    EXPECT_EQ(g_screen, SCR_MATCH_INFO);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(g_screen, SCR_MATCH_INFO);
    save("matchinfo_second_leg");

    // A tie index from a damaged save names no tie: no line, no crash.
    c.matches[1].tie = 40;
    EXPECT_TRUE(sheetLegLines(c, 1).firstLeg.empty());
    frame();
    c.matches[1].tie = 0;
    c.stages[0].ties[0].firstLeg = 77;
    EXPECT_TRUE(sheetLegLines(c, 1).firstLeg.empty());
    frame();
    EXPECT_EQ(g_screen, SCR_MATCH_INFO);
}

TEST_F(Sheet, InvalidIndicesGoBack) {
    const int x = g_world.firstClub, y = g_world.firstClub + 1;
    startCareer(x);
    const int comp = addTwoLegs(x, y);
    g_screen = SCR_MATCHDAY;
    openMatchInfo(comp + 5, 0, SCR_HUB);
    EXPECT_EQ(g_screen, SCR_HUB);
    openMatchInfo(comp, 9, SCR_MATCHDAY);
    EXPECT_EQ(g_screen, SCR_MATCHDAY);
    openMatchInfo(-1, 0, SCR_HUB);
    EXPECT_EQ(g_screen, SCR_HUB);

    // A sheet left open while its fixture or team goes away returns too.
    openMatchInfo(comp, 0, SCR_MATCHDAY);
    ASSERT_EQ(g_screen, SCR_MATCH_INFO);
    g_career.season.competitions[comp].matches[0].home = 999999;
    frame();
    EXPECT_EQ(g_screen, SCR_MATCHDAY);
    g_career.season.competitions[comp].matches[0].home = x;
    openMatchInfo(comp, 0, SCR_HUB);
    g_miMatch = 12;
    frame();
    EXPECT_EQ(g_screen, SCR_HUB);
}

TEST_F(Sheet, ARoundOfOneFixtureIsNotShownAndAKnockOutRoundShowsTheListAlone) {
    const int x = g_world.firstClub, y = g_world.firstClub + 1;
    startCareer(x);
    Competition final;
    final.name = "Finale test";
    final.addKOStage({{x, y}}, 1, 30.0, "Finale", true);
    const int one = addSeasonComp(std::move(final));
    g_screen = SCR_POST;
    EXPECT_FALSE(openMatchday(one, 0, true));
    EXPECT_EQ(g_screen, SCR_POST) << "no screen change";
    EXPECT_FALSE(openMatchday(one, 5, true));
    EXPECT_FALSE(openMatchday(-1, 0, true));
    EXPECT_FALSE(openMatchday(one + 1, 0, true));

    Competition cup;
    cup.name = "Coupe test";
    std::vector<Pairing> pairs;
    for (int i = 0; i < 8; i += 2) pairs.push_back({g_world.firstClub + i, g_world.firstClub + i + 1});
    cup.addKOStage(pairs, 1, 12.0, "Quarts de finale", false);
    const int ko = addSeasonComp(std::move(cup));
    ASSERT_TRUE(openMatchday(ko, 0, false));
    EXPECT_EQ(g_screen, SCR_MATCHDAY);
    EXPECT_EQ(g_mdRows.size(), 4u);
    EXPECT_FALSE(matchdayShowsTable());
    EXPECT_TRUE(g_mdPrevRank.empty());
    for (int i = 0; i < 3; ++i) frame();
    save("matchday_knockout");

    // A round entry outside the fixtures is skipped.
    g_career.season.competitions[ko].stages[0].rounds[0].matches.push_back(4000);
    ASSERT_TRUE(openMatchday(ko, 0, false));
    EXPECT_EQ(g_mdRows.size(), 4u);
    frame();
}

TEST_F(Sheet, TheTableFollowsTheUserAndArrowsShowTheRoundsMoves) {
    EXPECT_EQ(tableFirstRow(24, 19), 1) << "20th of 24: positions 2 to 24";
    EXPECT_EQ(tableFirstRow(24, 0), 0);
    EXPECT_EQ(tableFirstRow(24, -1), 0);
    EXPECT_EQ(tableFirstRow(40, 30), 17);
    EXPECT_EQ(tableFirstRow(20, 19), 0) << "every row fits";

    // Four clubs A, B, U (the user) and D over three rounds: U is 3rd before
    // the last round and 1st after it.
    const int A = g_world.firstClub, B = A + 1, U = A + 2, D = A + 3;
    startCareer(U);
    Competition league;
    league.name = "Ligue test";
    league.kind = 1;
    Stage stage;
    stage.groups = {{A, B, U, D}};
    const int results[3][2][4] = {
        {{A, B, 2, 0}, {U, D, 0, 1}},
        {{A, D, 0, 0}, {B, U, 1, 1}},
        {{U, A, 9, 0}, {B, D, 3, 0}},
    };
    for (int r = 0; r < 3; ++r) {
        Round round;
        round.date = 10.0 + r;
        round.name = "Journée " + std::to_string(r + 1);
        for (const auto& f : results[r]) {
            MatchRes m;
            m.home = f[0];
            m.away = f[1];
            m.homeGoals = (int16_t)f[2];
            m.awayGoals = (int16_t)f[3];
            m.played = 1;
            m.group = 0;
            round.matches.push_back((int)league.matches.size());
            league.matches.push_back(m);
        }
        stage.rounds.push_back(round);
    }
    league.stages.push_back(stage);
    const int comp = addSeasonComp(std::move(league));
    const Competition& c = g_career.season.competitions[comp];
    const int ref = 4;   // U - A
    ASSERT_TRUE(openMatchday(comp, ref, true));
    EXPECT_TRUE(matchdayShowsTable());
    ASSERT_EQ(g_mdPrevRank.count(U), 1u);
    const int before = g_mdPrevRank[U];
    const std::vector<Standing> now = c.table(0, 0);
    ASSERT_EQ(now[0].team, U) << "the big win puts the user first";
    EXPECT_EQ(before, 2) << "3rd before the round";
    for (int i = 0; i < 3; ++i) frame();
    save("matchday_table");
    // The green arrow beside the first row of the table (drawn at y = 73).
    const Color green{110, 230, 120, 255};
    EXPECT_GT(count(368, 73, 377, 84, green), 5) << "an up arrow beside the user";
}

// A long club name is drawn whole, smaller, and ends before its kit icon, in
// the list beside the table and in the list alone.
TEST_F(Sheet, ALongClubNameStopsBeforeItsKitIcon) {
    const int A = g_world.firstClub, B = A + 1, U = A + 2, D = A + 3;
    startCareer(U);
    const std::string longName = "Olympique de Marseille", longer = "Rodez Aveyron Football";
    g_world.teams[A].name = longName;
    g_world.teams[D].name = longer;
    Competition league;
    league.name = "Ligue test";
    league.kind = 1;
    Stage stage;
    stage.groups = {{A, B, U, D}};
    Round round;
    round.date = 10.0;
    round.name = "Journée 1";
    for (const auto& [home, away] : {std::pair{A, B}, std::pair{U, D}}) {
        MatchRes m;
        m.home = home;
        m.away = away;
        m.group = 0;
        round.matches.push_back((int)league.matches.size());
        league.matches.push_back(m);
    }
    stage.rounds.push_back(round);
    league.stages.push_back(stage);
    const int comp = addSeasonComp(std::move(league));
    Competition cup;
    cup.name = "Coupe test";
    cup.addKOStage({{A, B}, {U, D}}, 1, 12.0, "Quarts de finale", false);
    const int ko = addSeasonComp(std::move(cup));

    for (const auto& [c, table] : {std::pair{comp, true}, std::pair{ko, false}}) {
        ASSERT_TRUE(openMatchday(c, 0, table));
        ASSERT_EQ(matchdayShowsTable(), table);
        frame();
        layoutStart();
        frame();
        const LayoutFrame drawn = layoutFrame();
        layoutStop();
        int names = 0;
        for (const LayoutText& t : drawn.texts) {
            if (t.y > 100 || t.x > 340 + 240 * !table) continue;  // the fixtures, not the table
            names += t.text == longName || t.text == longer;
            for (const LayoutBox& b : drawn.boxes) {
                if (b.kind != LayoutShape::Kit) continue;
                const bool meet = t.x < b.x + b.w && b.x < t.x + t.w && t.y < b.y + b.h && b.y < t.y + t.h;
                EXPECT_FALSE(meet) << t.text << " over the kit icon at " << b.x << "," << b.y
                                   << (table ? " beside the table" : " alone");
            }
        }
        EXPECT_EQ(names, 2) << (table ? "beside the table" : "alone");
    }
}
