// The player-life career on hand-made clubs: the form through the shell, the
// side a new player joins, his ratings, contract and shirt number, and the
// promotion into the first team at the hub's advance.
// Picture: build/test-output/life_new.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/matchday/picker.h"
#include "app/mode_screens/life_new.h"
#include "app/openers.h"
#include "club/life.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/hub_fixture.h"
#include "world/rng.h"
#include "world/team.h"
#include "world/world_tables.h"

namespace {

// Fixture for the new-player form and the rules behind it, on clubs built by hand. The form keeps
// its state in globals (g_lifeNew, g_lifeLW, g_lifeNat, g_lifePick, g_lifeTyping), so a test puts
// the cursor back to a known row itself and TearDown clears the flags the form may leave set.
class LifeNewTest : public HubTest {
protected:
    // Runs after tests that never started the text capture too. HubTest::TearDown comes last
    // because the lines before it still use the fixture's scratch files.
    void TearDown() override {
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
        g_lifePick = false;
        g_lifeTyping = g_textMode = false;
        g_lifeLW = ListW{};
        HubTest::TearDown();
    }
    // A side of `club` of that category, with a squad of `players` numbered from 1.
    int addSide(int club, int category, int players = 0) {
        // The team is added before the reference to it is taken: adding one can move the teams in
        // memory and leave an older reference dangling.
        const int t = world.addTeam("FRA");
        Team& side = g_world.teams[t];
        side.parent = club;
        side.category = category;
        side.name = g_world.teams[club].name + " cat " + std::to_string(category);
        for (int i = 0; i < players; ++i) {
            Player p;
            // Ids stay distinct between sides as long as a squad has at most 100 players; the
            // largest built here has 98.
            p.id = 900000 + t * 100 + i;
            p.number = (uint8_t)(i + 1);
            side.squad.push_back(p);
        }
        return t;
    }
    // Moves the form's cursor one tap at a time towards `row`, as a player would, and fails if 12
    // taps do not get there.
    void selectRow(int row) {
        for (int i = 0; i < 12 && g_lifeLW.sel != row; ++i) tap(g_lifeLW.sel < row ? KEY_DOWN : KEY_UP);
        ASSERT_EQ(g_lifeLW.sel, row);
    }
};

TEST_F(LifeNewTest, TheFormStopsWrapsAndKeepsATypedName) {
    openLifeNew();
    g_lifeLW = ListW{};
    frame();
    ASSERT_EQ(g_screen, SCR_LIFE_NEW);
    EXPECT_EQ(g_lifeNew.name, "Nouveau joueur");
    EXPECT_EQ(g_lifeNew.age, 17);
    struct Case {
        int row, key, taps;
        int want;   // the field after the taps
    };
    // The nation is the one value tested here that lives outside g_lifeNew, hence the default
    // branch.
    auto field = [](int row) -> int {
        switch (row) {
            case LIFE_ROW_POS: return g_lifeNew.pos;
            case LIFE_ROW_AGE: return g_lifeNew.age;
            case LIFE_ROW_SKIN: return g_lifeNew.skin;
            case LIFE_ROW_HAIR: return g_lifeNew.hair;
            default: return g_lifeNat;
        }
    };
    // From the last nation, one tap right must wrap to 0 and the next tap left must come back to
    // the last.
    g_lifeNat = NUM_NATIONS - 1;
    // The cases share one form and depend on their order. Age stops at its ends: 17 less 10 taps
    // halts at 13, then 30 taps right halt at 32 and not 43. The other fields wrap: position goes
    // from 3 to 0 and back to 3, skin from 0 to 5 and back to 0.
    for (const Case& tc : {Case{LIFE_ROW_AGE, KEY_LEFT, 10, 13}, Case{LIFE_ROW_AGE, KEY_RIGHT, 30, 32},
                           Case{LIFE_ROW_POS, KEY_RIGHT, 1, 0}, Case{LIFE_ROW_POS, KEY_LEFT, 1, 3},
                           Case{LIFE_ROW_SKIN, KEY_LEFT, 1, 5}, Case{LIFE_ROW_SKIN, KEY_RIGHT, 1, 0},
                           Case{LIFE_ROW_HAIR, KEY_LEFT, 1, 6}, Case{LIFE_ROW_NATION, KEY_RIGHT, 1, 0},
                           Case{LIFE_ROW_NATION, KEY_LEFT, 1, NUM_NATIONS - 1}}) {
        selectRow(tc.row);
        for (int i = 0; i < tc.taps; ++i) tap(tc.key);
        EXPECT_EQ(field(tc.row), tc.want) << "row " << tc.row << " key " << tc.key;
    }

    // Enter and Right both switch the sex, and the default name follows it while nothing has been
    // typed.
    selectRow(LIFE_ROW_SEX);
    tap(KEY_ENTER);
    EXPECT_TRUE(g_lifeNew.female);
    EXPECT_EQ(g_lifeNew.name, "Nouvelle joueuse");
    tap(KEY_RIGHT);
    EXPECT_EQ(g_lifeNew.name, "Nouveau joueur");

    // Typing: the Enter that opened it types nothing, Escape ends it.
    selectRow(LIFE_ROW_NAME);
    // Queued before the Enter that opens the typing, so this letter must be dropped and not land
    // in the name.
    headlessTypeChar('z');
    tap(KEY_ENTER);
    ASSERT_TRUE(g_lifeTyping);
    EXPECT_EQ(g_lifeNew.name, "Nouveau joueur");
    // "Nouveau joueur" has 14 characters, so these taps empty it exactly.
    for (int i = 0; i < 14; ++i) tap(KEY_BACKSPACE);
    headlessTypeChar('L');
    headlessTypeChar('o');
    // Gives the form a frame to take both letters before Escape closes the typing.
    frame();
    tap(KEY_ESCAPE);
    EXPECT_FALSE(g_lifeTyping);
    EXPECT_EQ(g_screen, SCR_LIFE_NEW) << "Escape ends the typing only";
    EXPECT_EQ(g_lifeNew.name, "Lo");
    selectRow(LIFE_ROW_SEX);
    tap(KEY_ENTER);
    EXPECT_TRUE(g_lifeNew.female);
    EXPECT_EQ(g_lifeNew.name, "Lo") << "a typed name stays";
    for (int i = 0; i < 20; ++i) frame();
    save("life_new");

    // An empty name is refused with a toast.
    selectRow(LIFE_ROW_NAME);
    tap(KEY_ENTER);
    // The name is "Lo": the third Backspace falls on an already empty name and must do no harm.
    for (int i = 0; i < 3; ++i) tap(KEY_BACKSPACE);
    tap(KEY_ENTER);
    EXPECT_FALSE(g_lifeTyping);
    selectRow(LIFE_ROW_CLUB);
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Donnez un nom à votre joueur");
    EXPECT_EQ(g_screen, SCR_LIFE_NEW);
    EXPECT_FALSE(g_lifePick);
}

TEST_F(LifeNewTest, TheStartLineFollowsTheAgeAndCancelOrBackLeaveForTheMainMenu) {
    // Ages on both sides of each change: 14 and 15, 16 and 17, 19 and 20. Only the start of the
    // line is compared.
    const std::pair<int, const char*> lines[] = {
        {13, "Débute en U15"}, {14, "Débute en U15"}, {15, "Débute en U17"}, {16, "Débute en U17"},
        {17, "Débute en réserve"}, {19, "Débute en réserve"}, {20, "Débute directement"}, {32, "Débute directement"},
    };
    for (const auto& [age, start] : lines) EXPECT_EQ(std::string(lifeStartLine(age)).rfind(start, 0), 0u) << age;

    for (int way = 0; way < 2; ++way) {
        openLifeNew();
        g_lifeLW = ListW{};
        g_lifeNew.female = way == 0;
        drawn_texts::start(scratch.file("cat"), scratch.file("lang.ini"));
        frame();
        EXPECT_EQ(drawn_texts::drawn("Joueuse"), way == 0);
        // Set by hand, to prove that leaving the form clears it by either way out.
        g_lifePick = true;
        if (way == 0) {
            selectRow(LIFE_ROW_CANCEL);
            tap(KEY_ENTER);
        } else {
            tap(KEY_ESCAPE);
        }
        EXPECT_EQ(g_screen, SCR_MAIN) << way;
        EXPECT_FALSE(g_lifePick) << way;
    }
}

TEST_F(LifeNewTest, TheLandingSideByAgeAndCategory) {
    clubs = addClubs(world, 5);
    const int full = clubs[0], u19AndReserve = clubs[1], u15AndU19 = clubs[2], noReserve = clubs[3], alone = clubs[4];
    const int fullU15 = addSide(full, CAT_U15), fullU17 = addSide(full, CAT_U17);
    const int fullU19 = addSide(full, CAT_U19), fullReserve = addSide(full, CAT_SENIOR);
    // A decoy: no age may land a player in the women's side.
    addSide(full, CAT_WOMEN);
    const int reserve1 = addSide(u19AndReserve, CAT_SENIOR), u19of1 = addSide(u19AndReserve, CAT_U19);
    const int u15of2 = addSide(u15AndU19, CAT_U15), u19of2 = addSide(u15AndU19, CAT_U19);
    const int u19of3 = addSide(noReserve, CAT_U19);
    (void)reserve1;
    (void)u19of2;
    struct Case {
        int club, age, side;
    };
    // With all sides present, 13, 15, 17, 19 and 20 give U15, U17, U19, reserve and first team.
    // When the category is missing, a younger side is preferred: at 16 without U17 the U15 wins
    // over the U19. With none younger, the nearest older one is taken, so 13 goes to the U19
    // before the reserve. A club without other sides takes him itself.
    for (const Case& tc : {Case{full, 13, fullU15}, Case{full, 15, fullU17}, Case{full, 17, fullU19},
                           Case{full, 19, fullReserve}, Case{full, 20, full}, Case{u19AndReserve, 13, u19of1},
                           Case{u15AndU19, 16, u15of2}, Case{noReserve, 19, u19of3}, Case{noReserve, 25, noReserve},
                           Case{alone, 13, alone}})
        EXPECT_EQ(lifeLandingSide(tc.club, tc.age), tc.side) << tc.club << " at " << tc.age;
}

// The side a new player starts with, as the notice names it: the youth
// category with its club, the reserve of its club, each club with its article.
TEST_F(LifeNewTest, TheLandingSideInASentence) {
    clubs = addClubs(world, 2);
    g_world.teams[clubs[0]].name = "FC Nantes";
    g_world.teams[clubs[1]].name = "Olympique de Marseille";
    struct Case {
        int club, category;
        const char* text;
    } cases[] = {
        {clubs[0], CAT_U19, "les U19 du FC Nantes"},
        {clubs[0], CAT_U17, "les U17 du FC Nantes"},
        {clubs[1], CAT_U15, "les U15 de l'Olympique de Marseille"},
        {clubs[1], CAT_SENIOR, "la réserve de l'Olympique de Marseille"},
    };
    // addSide names the side "FC Nantes cat N", so a match shows that the sentence is built from
    // the category and the club's name, not from the side's own name.
    for (const Case& c : cases) EXPECT_EQ(lifeSideInSentence(addSide(c.club, c.category), c.club), c.text);
}

TEST_F(LifeNewTest, RatingsContractAndShirtNumbers) {
    struct Case {
        int pos, age, status;
        int shooting, pace, passing, tackling, goalkeeping, stamina, potential;
    };
    // Exact values for a fixed seed, with a new generator for each case: adding, removing or
    // reordering random draws in lifeRatedPlayer can change them even if the rules stay the same.
    for (const Case& tc : {Case{3, 17, 0, 56, 55, 42, 33, 12, 53, 85}, Case{0, 22, 1, 32, 49, 50, 41, 65, 60, 73}}) {
        Player form;
        form.name = "Loïs Vernadet";
        form.pos = (uint8_t)tc.pos;
        form.age = (uint8_t)tc.age;
        Rng rng(0xC0FFEE);
        const Player p = lifeRatedPlayer(form, tc.status, rng);
        EXPECT_EQ(p.shooting, tc.shooting) << tc.pos;
        EXPECT_EQ(p.pace, tc.pace) << tc.pos;
        EXPECT_EQ(p.passing, tc.passing) << tc.pos;
        EXPECT_EQ(p.tackling, tc.tackling) << tc.pos;
        EXPECT_EQ(p.goalkeeping, tc.goalkeeping) << tc.pos;
        EXPECT_EQ(p.stamina, tc.stamina) << tc.pos;
        EXPECT_EQ(p.potential, tc.potential) << tc.pos;
        EXPECT_EQ(p.name, "Loïs Vernadet");
        EXPECT_EQ(p.contractYears, 3);
        EXPECT_EQ(p.wage, 0);
        EXPECT_EQ(p.morale, 70);
        EXPECT_EQ(p.condition, 100);
    }
    // Each row is age, status, expected contract kind. Age counts only for status 0, where 17
    // gives kind 1 and 18 gives 0; statuses 1 and 2 give kinds 1 and 2 at the ages tried.
    const int kinds[][3] = {{17, 0, 1}, {18, 0, 0}, {25, 0, 0}, {25, 1, 1}, {17, 1, 1}, {25, 2, 2}, {16, 2, 2}};
    for (const auto& k : kinds) {
        Player form;
        form.age = (uint8_t)k[0];
        Rng rng(1);
        EXPECT_EQ(lifeRatedPlayer(form, k[1], rng).contractKind, k[2]) << k[0] << " status " << k[1];
    }

    clubs = addClubs(world, 1);
    const int fifteen = addSide(clubs[0], CAT_U19, 15), full = addSide(clubs[0], CAT_U17, 98);
    // The second argument is the number where the search starts. With 1 to 15 taken, starting at 9
    // climbs to 16; with 1 to 98 taken, it climbs to 99.
    EXPECT_EQ(lifeFreeNumber(fifteen, 16), 16) << "a goalkeeper starts at 16";
    EXPECT_EQ(lifeFreeNumber(fifteen, 9), 16);
    EXPECT_EQ(lifeFreeNumber(full, 9), 99);
    // Frees shirt 41, held by the player at index 40, so a search from 4 must stop in that gap.
    g_world.teams[full].squad[40].number = 0;
    EXPECT_EQ(lifeFreeNumber(full, 4), 41);
}

TEST_F(LifeNewTest, PromotionAtTheAdvanceByRatingOrAge) {
    struct Case {
        int firstTeam;   // players in the first team
        int age;
        int number;      // the life player's number
        bool promoted;
        int numberAfter;
    };
    // The player is rated 30 against team-mates at 80, so rating alone never earns him a place. A
    // first team of 12 still takes him at 18, one of 14 refuses him at 18 and takes him at 21. He
    // keeps his number if it is free, such as 99; 7 is worn, so he gets 13, the first one after 1
    // to 12.
    for (const Case& tc : {Case{12, 18, 7, true, 13}, Case{14, 18, 30, false, 30}, Case{14, 21, 30, true, 30},
                           Case{12, 18, 99, true, 99}, Case{12, 19, 13, true, 13}}) {
        makeCareer();
        Team& club = g_world.teams[clubs[0]];
        // Growing the squad copies its last player, so the loop below must give each one his own
        // id and number. `club` is not used after addSide, which may move the teams.
        club.squad.resize(tc.firstTeam, club.squad.back());
        for (int i = 0; i < tc.firstTeam; ++i) {
            club.squad[i].id = 500000 + i;
            club.squad[i].number = (uint8_t)(i + 1);
            club.squad[i].shooting = club.squad[i].pace = club.squad[i].passing = 80;
        }
        const int side = addSide(clubs[0], CAT_SENIOR, 5);
        Player me;
        me.name = "Loïs Vernadet";
        me.id = 777777;
        me.age = (uint8_t)tc.age;
        me.pos = 3;
        me.shooting = me.pace = me.passing = 30;
        me.number = (uint8_t)tc.number;
        g_world.teams[side].squad.push_back(me);
        // Names the life player by id, so he must already be in a squad, with an id no other
        // player has.
        g_career.lifeStart(true, me.id);
        // Cleared so that a toast or news line found afterwards can only come from this check.
        g_toast.clear();
        g_career.season.news.clear();
        lifeCheckPromotion();
        int team = -1;
        const Player* p = g_career.lifePlayer(&team);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(team, tc.promoted ? clubs[0] : side) << tc.firstTeam << " " << tc.age;
        EXPECT_EQ(p->number, tc.numberAfter) << tc.number;
        EXPECT_EQ(g_toast, tc.promoted ? "Promotion en équipe première !" : "");
        const std::vector<std::string>& news = g_career.season.news;
        EXPECT_EQ(!news.empty() && news.back() == "Loïs Vernadet est appelé(e) en équipe première !", tc.promoted);
        if (tc.promoted) {
            const size_t before = g_world.teams[clubs[0]].squad.size();
            lifeCheckPromotion();
            EXPECT_EQ(g_world.teams[clubs[0]].squad.size(), before) << "nothing once in the first team";
        }
        // Ends the life career and drops the teams from clubs[0] onwards, so the next case's
        // makeCareer does not build on this one's clubs and reserve.
        g_career.life = PlayerLife{};
        g_world.teams.resize(clubs[0]);
    }
}

}  // namespace
