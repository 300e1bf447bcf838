// The draw ceremony: the reproducible reveal order of a knock-out round, its
// headline ties, timing and pause on the user's tie; venues and byes; the
// pots of a league phase; the slots of a group draw; the footer and the way
// from one queued draw to the next and back to the hub, through the shell's
// frame. Pictures: build/test-output/draw_knockout.png, draw_groups.png,
// draw_leaguephase.png.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/media/draw_ceremony.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/hub_fixture.h"

namespace {

class DrawCeremony : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        makeCareer(0, 1.0, 48);
        g_career.year = 2026;
        g_drawT = 0;
        g_drawAck = false;
        g_drawLW = ListW{};
    }
    void TearDown() override {
        g_drawT = 0;
        g_drawAck = false;
        g_drawLW = ListW{};
        HubTest::TearDown();
    }
    // A cup whose only stage pairs clubs[first + 2i] with clubs[first + 2i + 1]
    // for `ties` ties (a bye when `byeLast`); its index in the season.
    int addCup(int ties, int first, int legs = 1, bool byeLast = false) {
        Competition cup;
        cup.name = "Coupe test";
        cup.kind = 2;
        cup.format = 1;
        std::vector<Pairing> pairs;
        for (int i = 0; i < ties; ++i)
            pairs.push_back({clubs[first + 2 * i], byeLast && i == ties - 1 ? -1 : clubs[first + 2 * i + 1]});
        cup.addKOStage(pairs, legs, 5.0, "1er tour", false);
        g_career.season.competitions.push_back(cup);
        return (int)g_career.season.competitions.size() - 1;
    }
    const Stage& stageOf(int cup) { return g_career.season.competitions[cup].stages[0]; }
    // Frames of `dt` seconds until the ceremony's clock reaches t (or stops).
    void runTo(float t, float dt = 0.1f) {
        for (int i = 0; i < 400 && g_drawT < t - 1e-4f && g_screen == SCR_DRAW; ++i) frame(dt);
    }
};

TEST_F(DrawCeremony, AKnockOutRoundRevealsItsTiesInAFixedOrder) {
    const int small = addCup(8, 1);
    const KnockoutReveal r = knockoutReveal(stageOf(small), 5, 2, 2026);
    EXPECT_EQ(r.order, (std::vector<int>{6, 0, 7, 1, 3, 2, 4, 5}));
    EXPECT_EQ(knockoutReveal(stageOf(small), 5, 2, 2026).order, r.order) << "the same draw, the same order";
    EXPECT_NE(knockoutReveal(stageOf(small), 5, 2, 2027).order, r.order) << "another year, another order";
    EXPECT_EQ(r.animated, 8);
    EXPECT_EQ(std::count(r.headline.begin(), r.headline.end(), 1), 0);
    EXPECT_FLOAT_EQ(r.endT, 14.0f);
    EXPECT_FALSE(knockoutFinished(r, 13.95f));
    EXPECT_TRUE(knockoutFinished(r, 14.0f));
    EXPECT_EQ(tiesDrawn(r, 0.3f), 0);
    EXPECT_EQ(tiesDrawn(r, 0.4f + 1.0f), 0) << "the first tie is drawn once its away ball opened";
    EXPECT_EQ(tiesDrawn(r, 0.4f + 1.2f), 1);

    // Twenty ties: the six strongest pairings first.
    const int big = addCup(20, 2);
    for (int i = 0; i < 6; ++i) g_world.teams[clubs[2 + 2 * i]].strength = 90;
    const KnockoutReveal b = knockoutReveal(stageOf(big), big, 0, 2026);
    EXPECT_EQ(b.animated, 6);
    EXPECT_FLOAT_EQ(b.endT, 10.6f);
    for (int v = 0; v < 6; ++v) {
        EXPECT_LT(b.order[v], 6) << "headline ties lead the order";
        EXPECT_TRUE(b.headline[b.order[v]]);
    }
    std::vector<int> sorted = b.order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[i], i) << "every tie once";
    EXPECT_EQ(tiesDrawn(b, 10.6f), 7);
    EXPECT_LT(tiesDrawn(b, 11.2f), 20);
    EXPECT_EQ(tiesDrawn(b, 11.3f), 20);
    EXPECT_TRUE(knockoutFinished(b, 11.3f));
    EXPECT_LT(b.holdT, 0) << "the user's club is not in these ties";
}

TEST_F(DrawCeremony, ThePauseOnTheUsersTie) {
    // The user's club (clubs[0]) in a headline tie: the ceremony waits.
    g_world.teams[clubs[0]].strength = 95;
    const int cup = addCup(12, 0);
    const KnockoutReveal r = knockoutReveal(stageOf(cup), cup, 0, 2026);
    int j = -1;
    for (int v = 0; v < r.animated; ++v)
        if (r.order[v] == 0) j = v;
    ASSERT_GE(j, 0) << "the strongest pairing is a headline tie";
    EXPECT_FLOAT_EQ(r.holdT, 0.4f + 1.7f * j + 1.25f);

    g_drawQueue = {{cup, 0}};
    g_screen = SCR_DRAW;
    runTo(r.holdT + 1.0f);
    EXPECT_FLOAT_EQ(g_drawT, r.holdT) << "frozen on the user's tie";
    save("draw_knockout");
    tap(KEY_ENTER);
    EXPECT_TRUE(g_drawAck);
    runTo(r.endT + 1.0f);
    EXPECT_GT(g_drawT, r.endT) << "the acknowledged tie lets the draw go on";

    // Skipping: to the user's tie first, then to the end.
    g_drawT = 0;
    g_drawAck = false;
    frame();
    tap(KEY_ENTER);
    EXPECT_FLOAT_EQ(g_drawT, r.holdT);
    tap(KEY_ENTER);  // acknowledged
    tap(KEY_ENTER);  // skipped to the end
    EXPECT_GE(g_drawT, 900.0f);
    EXPECT_EQ(g_screen, SCR_DRAW);
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_TRUE(g_drawQueue.empty());
    EXPECT_EQ(g_drawT, 0.0f);

    // Not a headline tie: no pause, shown as "Votre match" afterwards.
    g_world.teams[clubs[0]].strength = 1;
    g_world.teams[clubs[1]].strength = 1;
    for (int i = 2; i < 24; ++i) g_world.teams[clubs[i]].strength = 80;
    const KnockoutReveal quiet = knockoutReveal(stageOf(cup), cup, 0, 2026);
    EXPECT_LT(quiet.holdT, 0);
    drawn_texts::start(scratch.path + "/zz", scratch.path + "/zz.ini");
    g_drawQueue = {{cup, 0}};
    g_screen = SCR_DRAW;
    runTo(quiet.endT + 0.05f);
    drawn_texts::again();
    frame();
    EXPECT_TRUE(drawn_texts::g_drawn.count("Votre match"));
    EXPECT_FALSE(g_drawAck);
    drawn_texts::stop(scratch.path + "/none", scratch.path + "/none.ini");
}

TEST_F(DrawCeremony, VenuesAndByes) {
    const int single = addCup(3, 0, 1, true);
    const int legs = addCup(2, 10, 2);
    Competition& c = g_career.season.competitions[single];
    Stage& s = c.stages[0];
    g_world.teams[clubs[0]].stadium = "Stade du Port";
    g_world.teams[clubs[2]].stadium.clear();
    EXPECT_EQ(tieVenue(s, s.ties[0], c), "Match au Stade du Port");
    EXPECT_EQ(tieVenue(s, s.ties[1], c), "Match à Club 2") << "no stadium name";
    c.matches[s.ties[1].firstLeg].neutral = 1;
    EXPECT_EQ(tieVenue(s, s.ties[1], c), "Terrain neutre");
    const Competition& two = g_career.season.competitions[legs];
    EXPECT_EQ(tieVenue(two.stages[0], two.stages[0].ties[0], two), "Match aller à Club 10, retour à Club 11");

    // The bye of the third tie, with the user in the first: shown in the
    // "Votre match" box and in the table.
    ASSERT_LT(s.ties[2].teamB, 0);
    drawn_texts::start(scratch.path + "/zz", scratch.path + "/zz.ini");
    g_drawQueue = {{single, 0}};
    g_screen = SCR_DRAW;
    frame();
    tap(KEY_ENTER);
    tap(KEY_ENTER);
    tap(KEY_ENTER);
    drawn_texts::again();
    frame();
    // Texts reach the catalogue in pieces split at their separators.
    EXPECT_TRUE(drawn_texts::g_drawn.count("(exempté)")) << "the bye in the table";
    EXPECT_TRUE(drawn_texts::g_drawn.count("continuer")) << "the last draw";
    g_drawQueue = {{single, 0}, {legs, 0}};
    drawn_texts::again();
    frame();
    EXPECT_TRUE(drawn_texts::g_drawn.count("tirage suivant"));
    drawn_texts::stop(scratch.path + "/none", scratch.path + "/none.ini");
}

TEST_F(DrawCeremony, LeaguePhasePots) {
    struct Case {
        int position, count, pots, pot;
    };
    for (const Case c : {Case{0, 36, 4, 0}, Case{8, 36, 4, 0}, Case{9, 36, 4, 1}, Case{35, 36, 4, 3},
                         Case{36, 37, 4, 3}, Case{5, 10, 0, 0}, Case{-1, 36, 4, 0}}) {
        EXPECT_EQ(leaguePhasePot(c.position, c.count, c.pots), c.pot) << c.position << " of " << c.count;
    }

    // A league phase of 36 clubs in 4 pots, the user's club at position 9.
    Competition lp;
    lp.name = "Ligue des champions";
    lp.kind = 3;
    lp.format = 10;
    lp.paramC = 4;
    std::vector<int32_t> teams;
    for (int i = 1; i <= 36; ++i) teams.push_back(clubs[i]);
    teams[9] = clubs[0];
    lp.setupSwiss(teams, 8, {10.0, 11.0, 12.0, 13.0, 14.0, 15.0, 16.0, 17.0});
    ASSERT_FALSE(lp.stages.empty());
    Stage& stage = lp.stages.back();
    stage.type = STAGE_LEAGUE_PHASE;
    if (stage.groups.empty()) stage.groups = {teams};
    stage.groups[0] = teams;
    g_career.season.competitions.push_back(lp);
    const int index = (int)g_career.season.competitions.size() - 1;
    int user = -1;
    const std::vector<PhaseOpponent> opps =
        leaguePhaseOpponents(g_career.season.competitions[index], g_career.season.competitions[index].stages.back(), &user);
    EXPECT_EQ(user, clubs[0]);
    ASSERT_EQ(opps.size(), 8u);
    for (size_t i = 1; i < opps.size(); ++i) {
        EXPECT_LE(opps[i - 1].pot, opps[i].pot);
        if (opps[i - 1].pot == opps[i].pot) { EXPECT_TRUE(opps[i - 1].home || !opps[i].home) << "home games first"; }
    }
    drawn_texts::start(scratch.path + "/zz", scratch.path + "/zz.ini");
    g_drawQueue = {{index, (int)g_career.season.competitions[index].stages.size() - 1}};
    g_screen = SCR_DRAW;
    runTo(0.7f * 8 + 0.1f);
    drawn_texts::again();
    frame();
    EXPECT_TRUE(drawn_texts::g_drawn.count("(chapeau 2)")) << "position 9 of 36 in 4 pots";
    EXPECT_TRUE(drawn_texts::g_drawn.count("continuer")) << "every opponent shown";
    drawn_texts::stop(scratch.path + "/none", scratch.path + "/none.ini");
    save("draw_leaguephase");
}

TEST_F(DrawCeremony, GroupSlotsFillPotByPot) {
    struct Case {
        std::vector<int> sizes;
        int slots;
    };
    for (const Case& c : {Case{{4, 4, 4, 4, 4, 4, 4, 4}, 32}, Case{{4, 3, 4}, 12}, Case{{2}, 2}}) {
        Stage stage;
        int next = 0;
        for (int size : c.sizes) {
            std::vector<int32_t> group;
            for (int k = 0; k < size; ++k) group.push_back(clubs[next++]);
            stage.groups.push_back(group);
        }
        EXPECT_EQ(groupDrawSlots(stage), c.slots);
    }
    // Eight groups of four end after 32 slots of 0.35 s.
    Competition cup;
    cup.name = "Coupe test";
    cup.kind = 3;
    cup.format = 1;
    std::vector<std::vector<int32_t>> groups(8);
    for (int i = 0; i < 32; ++i) groups[i % 8].push_back(clubs[i]);
    cup.addGroupStage(groups, 2, {10.0}, "Phase de groupes");
    g_career.season.competitions.push_back(cup);
    g_drawQueue = {{(int)g_career.season.competitions.size() - 1, 0}};
    g_screen = SCR_DRAW;
    drawn_texts::start(scratch.path + "/zz", scratch.path + "/zz.ini");
    runTo(11.1f);
    frame(0.05f);
    EXPECT_TRUE(drawn_texts::g_drawn.count("passer l'animation"));
    save("draw_groups");
    runTo(11.25f, 0.05f);
    drawn_texts::again();
    frame(0.01f);
    EXPECT_TRUE(drawn_texts::g_drawn.count("continuer")) << "finished at 11.2 s";
    drawn_texts::stop(scratch.path + "/none", scratch.path + "/none.ini");
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_HUB);
}

TEST_F(DrawCeremony, AnEmptyQueueReturnsToTheHub) {
    g_drawQueue = {{99, 0}};  // a competition the season no longer holds
    g_screen = SCR_DRAW;
    frame();
    EXPECT_TRUE(g_drawQueue.empty());
    EXPECT_EQ(g_screen, SCR_DRAW);
    frame();
    EXPECT_EQ(g_screen, SCR_HUB);
}

}  // namespace
