// The player card's positions and personality pages through the shell's frame
// on hand-made careers: the learning target and preferred role steps, who may
// set them, the tab bar, the own player's traits and mentor, the history view,
// and the scout report on another club's player.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "career/career.h"
#include "tests/app/player_card_fixture.h"
#include "world/positions.h"
#include "world/roles.h"
#include "world/world.h"

namespace {

using namespace card_test;

class PlayerPages : public PlayerCardTest {
protected:
    // The card of squad slot k of a club on a page.
    void openPage(int page, int k, int club = 0) {
        g_rolePlayerTab = page;
        openCard(k, club);
    }
};

TEST_F(PlayerPages, LearningTargetAndPreferredRoleStepThroughNone) {
    makeCareer();
    Player& keeper = player(0);   // a goalkeeper: natural position GB, three roles
    initPositions(keeper);
    ASSERT_EQ(keeper.naturalPos, 0);
    ASSERT_EQ(tacticalRoleCount(0), 3);
    struct Case {
        int y;                 // the button
        uint8_t before, after;
        bool role;
    } cases[] = {
        {117, 14, 255, false}, {117, 255, 0, false}, {117, 3, 4, false}, {117, 200, 255, false},
        {143, 2, 255, true},   {143, 255, 0, true},  {143, 0, 1, true},  {143, 9, 255, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.role ? "role " : "target ") << (int)c.before);
        (c.role ? keeper.preferredRole : keeper.learningPos) = c.before;
        openPage(1, 0);
        clickAt(537, (float)c.y);
        EXPECT_EQ(c.role ? keeper.preferredRole : keeper.learningPos, c.after);
        EXPECT_EQ(g_screen, SCR_PLAYER);
        EXPECT_EQ(g_rolePlayerTab, 1);
    }
    keeper.learningPos = 0;
    recordTexts();
    frame();
    EXPECT_TRUE(drawn("Apprendre"));   // "Apprendre : GB", drawn piece by piece
    EXPECT_TRUE(drawn("GB"));
    save("player_positions");
}

TEST_F(PlayerPages, OnlyTheUsersClubOrTheCoachedTeamMaySetTheLearning) {
    struct Case {
        int club;
        bool coach, sporting;
        bool controls;
    } cases[] = {{0, false, false, true}, {1, false, false, false}, {0, false, true, false}};
    for (const Case& c : cases) {
        makeCareer();
        g_career.sporting.active = c.sporting;
        recordTexts();
        openPage(1, 3, c.club);
        EXPECT_EQ(drawn("Apprentissage"), c.controls) << c.club << " " << c.sporting;
        EXPECT_TRUE(drawn("postes et apprentissage"));
        g_career.sporting.active = 0;
    }
}

TEST_F(PlayerPages, TabCyclesThePagesAndBackLeavesFromAnyPage) {
    makeCareer();
    fakePersonality(true);
    openPage(0, 2);
    for (int expected : {1, 2, 0, 1}) {
        tap(KEY_TAB);
        EXPECT_EQ(g_rolePlayerTab, expected);
    }
    clickAt(12 + 206 * 2 + 100, 41);   // the personality tab
    EXPECT_EQ(g_rolePlayerTab, 2);
    g_psychArchive = true;
    clickAt(112, 41);                   // the card's tab clears the archive view
    EXPECT_EQ(g_rolePlayerTab, 0);
    EXPECT_FALSE(g_psychArchive);
    for (int page : {1, 2}) {
        openPage(page, 2);
        tap(KEY_ESCAPE);
        EXPECT_EQ(g_screen, SCR_SQUAD) << page;
        EXPECT_EQ(g_rolePlayerTab, 0) << page;
    }
}

TEST_F(PlayerPages, PersonalityOfOwnYouthAndOtherPlayers) {
    makeCareer();
    fakePersonality(true);
    const int u19 = world.addTeam("FRA");
    Team& youth = g_world.teams[u19];
    youth.parent = clubs[0];
    youth.category = 1;
    youth.squad = {player(4)};
    youth.squad[0].id = 990001;
    youth.squad[0].age = 17;
    player(4).age = 19;
    g_fake.bond.wantsMove = 1;
    struct Case {
        int team, index;
        bool traits, mentor, report;
    } cases[] = {
        {clubs[0], 4, true, true, false},
        {u19, 0, true, false, false},
        {clubs[1], 4, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.team);
        recordTexts();
        g_rolePlayerTab = 2;
        openPlayer(c.team, c.index, SCR_SQUAD);
        frame();
        EXPECT_EQ(drawn("Sang-froid psychologique"), c.traits);
        EXPECT_EQ(drawn("Leader loyal"), c.traits);
        EXPECT_EQ(drawn("Souhaite un projet plus ambitieux."), c.traits);
        EXPECT_EQ(drawn("aucun >"), c.mentor);   // "Mentor : aucun >"
        EXPECT_EQ(drawn("Historique de personnalité"), c.traits);
        EXPECT_EQ(drawn("Rapport du recruteur"), c.report);
        save(c.report ? "player_personality_scout" : c.mentor ? "player_personality_own" : "player_personality_u19");
    }
}

TEST_F(PlayerPages, MentorButtonWalksTheCandidates) {
    makeCareer();
    fakePersonality(true);
    Player& young = player(3);
    young.age = 23;
    for (int k = 0; k < 11; ++k)
        if (k != 3) player(k).age = 30;
    struct Case {
        int traitLevel;         // professionalism and leadership of every player
        int mentor;             // the current mentor
        int asked;
    } cases[] = {
        {59, 0, 0},                        // nobody qualifies: the list is only "none"
        {59, 12345, 0},                    // a mentor who is not a candidate: index 1 modulo 1
        {60, 0, player(0).id},             // the first candidate after none
        {60, player(0).id, player(1).id},
        {60, player(10).id, 0},            // wraps to none
        {60, 12345, player(0).id},         // not in the list: the candidate at index 1
    };
    for (const Case& c : cases) {
        g_fake.traits.professionalism = g_fake.traits.leadership = c.traitLevel;
        g_fake.bond.mentorId = c.mentor;
        g_fake.mentorCalls.clear();
        openPage(2, 3);
        clickAt(162, 328);
        ASSERT_EQ(g_fake.mentorCalls.size(), 1u) << c.traitLevel << " " << c.mentor;
        EXPECT_EQ(g_fake.mentorCalls[0], c.asked) << c.traitLevel << " " << c.mentor;
    }
}

TEST_F(PlayerPages, TheHistoryViewListsEventsNewestFirstAndBackStaysOnTheCard) {
    makeCareer();
    fakePersonality(true);
    for (int i = 0; i < 2; ++i) {
        PersonalityEvent e;
        e.season = 2028 + i;
        std::snprintf(e.text, sizeof e.text, "%s %s", player(2).name.c_str(), i ? "porte le brassard." : "arrive.");
        g_fake.history.push_back(e);
    }
    openPage(2, 2);
    clickAt(477, 328);   // "Historique de personnalité"
    EXPECT_TRUE(g_psychArchive);
    recordTexts();
    frame();
    // The row "2029 | <name> porte le brassard." reaches the catalogue in pieces
    // split around its numbers; the player's generated name holds digits too.
    bool row = false;
    for (const std::string& piece : g_drawn) row |= piece.find(" porte le brassard.") != std::string::npos;
    EXPECT_TRUE(row);
    EXPECT_TRUE(g_psychHistory.sel == 0);
    save("player_personality_history");
    tap(KEY_ESCAPE);
    EXPECT_FALSE(g_psychArchive);
    EXPECT_EQ(g_screen, SCR_PLAYER);
    EXPECT_EQ(g_rolePlayerTab, 2);
    g_psychArchive = true;
    clickAt(162, 328);   // "Retour aux traits et relations"
    EXPECT_FALSE(g_psychArchive);
    EXPECT_EQ(g_screen, SCR_PLAYER);
}

}  // namespace
