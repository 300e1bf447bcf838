#include <gtest/gtest.h>

#include <string>

#include "club/extensions/personality.h"
#include "tests/support/world_fixture.h"
#include "world/player.h"
#include "world/positions.h"

namespace {

// A player of that general position whose drawn natural position is `natural`:
// the first identifier from `from` that draws it.
Player withNatural(int pos, int natural, int from = 1) {
    Player p;
    p.pos = static_cast<uint8_t>(pos);
    for (int id = from;; ++id) {
        p.id = id;
        if (naturalPosition(p) == natural) return p;
    }
}

}  // namespace

TEST(Positions, SlotPositionsOfEveryFormation) {
    struct Row { const char* name; int pos[11]; int lines[10]; };
    const Row rows[NUM_FORMATIONS] = {
        {"4-4-2", {POS_GB, POS_DG, POS_DC, POS_DC, POS_DD, POS_MG, POS_MC, POS_MC, POS_MD, POS_BU, POS_BU},
         {1, 1, 1, 1, 2, 2, 2, 2, 3, 3}},
        {"4-3-3", {POS_GB, POS_DG, POS_DC, POS_DC, POS_DD, POS_MC, POS_MDC, POS_MC, POS_AG, POS_BU, POS_AD},
         {1, 1, 1, 1, 2, 2, 2, 3, 3, 3}},
        {"4-5-1", {POS_GB, POS_DG, POS_DC, POS_DC, POS_DD, POS_MG, POS_MC, POS_MDC, POS_MC, POS_MD, POS_BU},
         {1, 1, 1, 1, 2, 2, 2, 2, 2, 3}},
        {"5-3-2", {POS_GB, POS_PISG, POS_DC, POS_DC, POS_DC, POS_PISD, POS_MC, POS_MDC, POS_MC, POS_BU, POS_BU},
         {1, 1, 1, 1, 1, 2, 2, 2, 3, 3}},
        {"3-5-2", {POS_GB, POS_DC, POS_DC, POS_DC, POS_PISG, POS_MC, POS_MDC, POS_MC, POS_PISD, POS_BU, POS_BU},
         {1, 1, 1, 2, 2, 2, 2, 2, 3, 3}},
        {"4-2-3-1", {POS_GB, POS_DG, POS_DC, POS_DC, POS_DD, POS_MDC, POS_MDC, POS_AG, POS_MOC, POS_AD, POS_BU},
         {1, 1, 1, 1, 2, 2, 2, 2, 3, 3}},
        {"3-4-3", {POS_GB, POS_DC, POS_DC, POS_DC, POS_PISG, POS_MC, POS_MC, POS_PISD, POS_AG, POS_BU, POS_AD},
         {1, 1, 1, 2, 2, 2, 2, 3, 3, 3}},
    };
    for (int f = 0; f < NUM_FORMATIONS; ++f) {
        EXPECT_STREQ(FORMATIONS[f].name, rows[f].name);
        for (int s = 0; s <= 10; ++s)
            EXPECT_EQ(slotPosition(f, s), rows[f].pos[s]) << rows[f].name << " slot " << s;
        for (int s = 1; s <= 10; ++s) {
            const FormationSlot& fs = FORMATIONS[f].slots[s - 1];
            EXPECT_EQ(fs.line, rows[f].lines[s - 1]) << rows[f].name << " slot " << s;
            // Every spot stays on the pitch and in the player's own part of it.
            EXPECT_TRUE(fs.x > 0 && fs.x < 1 && fs.y > 0 && fs.y < 0.72f) << rows[f].name << " slot " << s;
        }
    }
}

TEST(Positions, WrittenFormationsPutEachSlotInItsLinesFamily) {
    // Plain rules look for a player of the slot's line, career rules for one of
    // the family of its detailed position: in the rows written here they agree,
    // except for the wing backs of a back three, defenders who play in midfield.
    for (int f : {1, 2, 3, 4, 6}) {
        for (int s = 1; s <= 10; ++s) {
            int p = slotPosition(f, s);
            int line = FORMATIONS[f].slots[s - 1].line;
            if (p == POS_PISD || p == POS_PISG)
                EXPECT_EQ(line, std::string(FORMATIONS[f].name)[0] == '3' ? 2 : 1) << FORMATIONS[f].name << " slot " << s;
            else
                EXPECT_EQ(positionFamily(p), line) << FORMATIONS[f].name << " slot " << s;
        }
    }
}

TEST(Positions, SlotPositionClampsFormationAndSlot) {
    EXPECT_EQ(slotPosition(-4, 0), POS_GB);
    EXPECT_EQ(slotPosition(-4, 1), slotPosition(0, 1));
    EXPECT_EQ(slotPosition(42, 11), slotPosition(6, 10));
    EXPECT_EQ(slotPosition(0, -2), slotPosition(0, 1));
}

TEST(Positions, NamesFamiliesAndClamping) {
    EXPECT_STREQ(detailedPositionName(4), "PIS D");
    EXPECT_STREQ(detailedPositionName(-1), "GB");
    EXPECT_STREQ(detailedPositionName(15), "BU");
    const int families[NUM_DETAILED_POS] = {0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3};
    for (int p = 0; p < NUM_DETAILED_POS; ++p) EXPECT_EQ(positionFamily(p), families[p]) << p;
    EXPECT_TRUE(isWidePosition(POS_PISG));
    EXPECT_FALSE(isWidePosition(POS_SA));
}

TEST(Positions, TeamSlotPositionTakesAnOverrideOfTheSameFamilyOnly) {
    WorldFixture w;
    int t = w.addTeam("FRA");
    Team& team = g_world.teams[t];
    team.slotTactics[1].posOverride = POS_PISG;   // a defender for slot 1 (DG)
    team.slotTactics[9].posOverride = POS_MOC;    // a midfielder for slot 9 (BU): refused
    team.slotTactics[10].posOverride = 200;       // no position: ignored
    EXPECT_EQ(teamSlotPosition(t, 0, 1), POS_DG);  // tactics not set: overrides unused
    team.tacticsSet = true;
    EXPECT_EQ(teamSlotPosition(t, 0, 1), POS_PISG);
    EXPECT_EQ(teamSlotPosition(t, 0, 9), POS_BU);
    EXPECT_EQ(teamSlotPosition(t, 0, 10), POS_BU);
    EXPECT_EQ(teamSlotPosition(-1, 0, 1), POS_DG);
}

TEST(Positions, InitialFamiliarityOfANaturalCentreBack) {
    Player dc = withNatural(1, POS_DC);
    initPositions(dc);
    EXPECT_TRUE(dc.positionsSet);
    EXPECT_EQ(dc.naturalPos, POS_DC);
    struct Case { int position, familiarity; };
    const Case cases[] = {
        {POS_DC, 95}, {POS_DD, 55}, {POS_MDC, 52}, {POS_BU, 17}, {POS_GB, 0},
        {POS_SA, 26},    // closeness 0.45: exactly 26, no point lost to rounding
        {POS_PISD, 46},  // 1 - 0.11 - 0.18 = 0.71
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dc.familiarity[c.position], c.familiarity) << detailedPositionName(c.position);
        EXPECT_EQ(positionFamiliarity(dc, c.position), c.familiarity);
    }
    for (int p = 0; p < NUM_DETAILED_POS; ++p) EXPECT_EQ(dc.learnPoints[p], 0);
}

TEST(Positions, InitialFamiliarityOfOtherProfiles) {
    Player lb = withNatural(1, POS_DG);
    initPositions(lb);
    EXPECT_EQ(lb.familiarity[POS_DD], 55);    // same depth, wide on the other side: 0.82
    EXPECT_EQ(lb.familiarity[POS_MG], 43);    // 1.5 deeper, same side: 0.67
    EXPECT_EQ(lb.familiarity[POS_MD], 29);    // 1.5 deeper, other side: 0.49
    EXPECT_EQ(lb.familiarity[POS_GB], 0);

    Player rw = withNatural(3, POS_AD);
    initPositions(rw);
    EXPECT_EQ(rw.familiarity[POS_BU], 46);    // 0.89 - 0.18
    EXPECT_EQ(rw.familiarity[POS_DD], 26);    // 0.45 exactly
    EXPECT_EQ(rw.familiarity[POS_DG], 11);    // 0.45 - 0.18

    Player gk = withNatural(0, POS_GB);
    initPositions(gk);
    EXPECT_EQ(gk.familiarity[POS_GB], 95);
    for (int p = 1; p < NUM_DETAILED_POS; ++p) EXPECT_EQ(gk.familiarity[p], 0) << p;
}

TEST(Positions, NaturalPositionAndFootComeFromTheIdentifier) {
    // h = id x 0x9E3779B1 (32 bits); foot 2 when h mod 7 = 0, else 1 when
    // h mod 3 = 0, else 0; the natural position is entry h mod 6 (h mod 5 for
    // forwards) of the family's list.
    const int defenders[6] = {POS_DC, POS_DC, POS_DD, POS_DG, POS_PISD, POS_PISG};
    const int midfielders[6] = {POS_MC, POS_MC, POS_MDC, POS_MD, POS_MG, POS_MOC};
    const int forwards[5] = {POS_BU, POS_BU, POS_AD, POS_AG, POS_SA};
    for (int id = 1; id <= 60; ++id) {
        uint32_t h = static_cast<uint32_t>(id) * 0x9E3779B1u;
        for (int pos = 0; pos < 4; ++pos) {
            Player p;
            p.id = id;
            p.pos = static_cast<uint8_t>(pos);
            initPositions(p);
            int natural = pos == 0 ? POS_GB : pos == 1 ? defenders[h % 6] : pos == 2 ? midfielders[h % 6] : forwards[h % 5];
            EXPECT_EQ(p.naturalPos, natural) << id << "/" << pos;
            EXPECT_EQ(p.foot, h % 7 == 0 ? 2 : h % 3 == 0 ? 1 : 0) << id;
            EXPECT_EQ(p.learningPos, 255);
            EXPECT_EQ(p.preferredRole, 255);
        }
    }
}

TEST(Positions, InitPositionsKeepsCurrentKnowledgeAndResetsStaleOne) {
    Player p = withNatural(1, POS_DC);
    initPositions(p);
    p.familiarity[POS_DD] = 80;
    p.learnPoints[POS_DD] = 123;
    p.preferredRole = 2;
    initPositions(p);                       // current: nothing changes
    EXPECT_EQ(p.familiarity[POS_DD], 80);
    EXPECT_EQ(p.learnPoints[POS_DD], 123);
    EXPECT_EQ(p.preferredRole, 2);

    p.pos = 3;                              // retrained as a forward: the knowledge is stale
    EXPECT_EQ(positionFamiliarity(p, POS_DD), positionFamiliarity(withNatural(3, naturalPosition(p), p.id), POS_DD));
    EXPECT_EQ(p.familiarity[POS_DD], 80);   // asking does not change the player
    initPositions(p);
    EXPECT_EQ(positionFamily(p.naturalPos), 3);
    EXPECT_EQ(p.learnPoints[POS_DD], 0);
    EXPECT_EQ(p.preferredRole, 255);
    EXPECT_EQ(positionFamiliarity(p, 99), p.familiarity[POS_BU]);   // position clamped
}

TEST(Positions, LearningPointsTurnIntoFamiliarityAt360) {
    Player p = withNatural(1, POS_DC);
    p.age = 25;
    initPositions(p);
    ASSERT_EQ(p.familiarity[POS_DD], 55);
    p.learnPoints[POS_DD] = 358;
    learnPosition(p, POS_DD, 1, 0);         // the smallest gain is 1
    EXPECT_EQ(p.learnPoints[POS_DD], 359);
    EXPECT_EQ(p.familiarity[POS_DD], 55);
    learnPosition(p, POS_DD, 1, 0);
    EXPECT_EQ(p.learnPoints[POS_DD], 0);
    EXPECT_EQ(p.familiarity[POS_DD], 56);
}

TEST(Positions, LearningGainByAgeBonusAndCloseness) {
    // The world's own rule, without the personalities' share in it.
    struct LayerOff {
        LayerOff() { g_personalityOff = true; }
        ~LayerOff() { g_personalityOff = false; }
    } off;
    // gain = minutes x (1 + 0.08 x bonus) x closeness x age factor x (posi/100 + 0.5)
    struct Case { int age, minutes, bonus, familiarity, points; };
    const Case cases[] = {
        {20, 300, 5, 56, 156},    // 300 x 1.4 x 0.82 x 1.5 = 516.6
        {20, 300, 15, 56, 304},   // bonus capped at 10: 664.2
        {20, 300, -3, 56, 9},     // negative bonus counts as 0: exactly 369
        {31, 300, 5, 55, 189},    // age factor 0.55: 189.42
        {26, 300, 5, 55, 344},    // age factor 1: 344.4
    };
    for (const Case& c : cases) {
        Player p = withNatural(1, POS_DC);
        p.age = static_cast<uint8_t>(c.age);
        p.posiOverride = 50;      // posi / 100 + 0.5 = 1
        learnPosition(p, POS_DD, c.minutes, c.bonus);
        EXPECT_EQ(p.familiarity[POS_DD], c.familiarity) << c.age << "/" << c.bonus;
        EXPECT_EQ(p.learnPoints[POS_DD], c.points) << c.age << "/" << c.bonus;
    }
}

TEST(Positions, LearningStopsAtTheGoalkeeperLineAndAtFullFamiliarity) {
    Player gk = withNatural(0, POS_GB);
    learnPosition(gk, POS_DC, 5000, 10);
    EXPECT_EQ(gk.familiarity[POS_DC], 0);
    EXPECT_EQ(gk.learnPoints[POS_DC], 0);

    Player dc = withNatural(1, POS_DC);
    learnPosition(dc, POS_GB, 5000, 10);
    EXPECT_EQ(dc.familiarity[POS_GB], 0);
    EXPECT_EQ(dc.learnPoints[POS_GB], 0);

    // Nothing for no minutes or an unknown position.
    learnPosition(dc, POS_DD, 0, 0);
    learnPosition(dc, -1, 90, 0);
    learnPosition(dc, NUM_DETAILED_POS, 90, 0);
    for (int p = 0; p < NUM_DETAILED_POS; ++p) EXPECT_EQ(dc.learnPoints[p], 0) << p;

    // Reaching 100 keeps the rest of the points, up to 50000.
    dc.familiarity[POS_DD] = 99;
    dc.learnPoints[POS_DD] = 49900;
    learnPosition(dc, POS_DD, 1000, 0);
    EXPECT_EQ(dc.familiarity[POS_DD], 100);
    EXPECT_EQ(dc.learnPoints[POS_DD], 50000 - 360);
    learnPosition(dc, POS_DD, 1000, 0);       // already at 100: nothing
    EXPECT_EQ(dc.learnPoints[POS_DD], 50000 - 360);
}

TEST(Positions, FamiliarityNames) {
    struct Case { int value; const char* name; };
    const Case cases[] = {
        {100, "Naturel"}, {90, "Naturel"}, {89, "Très bon"}, {75, "Très bon"}, {74, "Correct"},
        {55, "Correct"}, {54, "Dépannage"}, {30, "Dépannage"}, {29, "Inadapté"}, {0, "Inadapté"},
    };
    for (const Case& c : cases) EXPECT_STREQ(familiarityName(c.value), c.name) << c.value;
}

TEST(Positions, CareerRulesByCareerKind) {
    WorldFixture w;
    struct Case { bool active; int mode; bool coach, euroOnly, off; RuleProfile rules; };
    const Case cases[] = {
        {true, MODE_CLUB, false, false, false, CareerRules},
        {true, MODE_CLUB, false, true, false, PlainRules},       // European cups only
        {true, MODE_CLUB, false, false, true, PlainRules},       // switched off
        {true, MODE_NATIONAL, false, false, false, PlainRules},
        {true, MODE_NATIONAL, true, false, false, CareerRules},  // coach career
        {true, MODE_CUSTOM, false, false, false, PlainRules},
        {true, MODE_CUSTOM, true, true, true, CareerRules},      // the coach flag wins
        {false, MODE_CLUB, false, false, false, PlainRules},     // no career: a friendly from the menu
        {false, MODE_NATIONAL, true, false, false, PlainRules},
    };
    for (const Case& c : cases) {
        g_careerActive = c.active;
        g_career.mode = c.mode;
        g_career.coachMode = c.coach;
        g_career.euroOnly = c.euroOnly;
        g_career.careerRulesOff = c.off;
        EXPECT_EQ(careerRules(), c.rules) << c.active << c.mode << c.coach << c.euroOnly << c.off;
    }
}
