// The player editor (screen 53) through the shell's frame on the real world:
// a save fixes the derived ratings and the birth in the squad and the edit
// file, steps stop at their ends (the nation wraps through "(celle du
// club)"), a shirt number worn by another player blocks the save, new players
// take their side's age and gender or are refused, an abandoned new player
// goes, an impossible birth day is brought into its month, and a file that
// cannot be written says so. Pictures: build/test-output/playeredit_*.png.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "app/screens.h"
#include "editor/edit_lines.h"
#include "tests/app/editors_fixture.h"
#include "tests/app/english_check.h"
#include "world/shared_text.h"
#include "world/text.h"
#include "world/team.h"
#include "world/world_tables.h"

namespace {

using namespace english_check;

class PlayerEditor : public EditorsTest {
protected:
    int club = -1;

    void SetUp() override {
        EditorsTest::SetUp();
        club = team("Stade Brestois 29");
        ASSERT_GE(club, 0);
        g_world.ensureSquad(club);
    }
    // The editor on squad place `slot` of `t`, on row `row`.
    void edit(int t, int slot, int row = 0) {
        g_plTeam = t;
        g_plIdx = slot;
        g_plBack = SCR_EDIT_DB;
        openPlayerEditorFwd();
        g_peRow = row;
        frame();
    }
    void saveRow() {
        g_peRow = PE_SAVE;
        tap(KEY_ENTER);
    }
    // The records of the edit file as a new run reads them.
    static std::vector<PlayerEditRec> onFile() {
        g_pedits.clear();
        g_pres.clear();
        g_peditsLoaded = false;
        loadPlayerEdits();
        return g_pedits;
    }
};

TEST_F(PlayerEditor, ASaveWithoutChangeFixesTheDerivedValuesInTheSquadAndTheFile) {
    Team& t = g_world.teams[club];
    const Player before = t.squad[3];
    ASSERT_EQ(before.dribOverride, 0);
    ASSERT_EQ(before.birthDay, 0);
    edit(club, 3);
    saveRow();
    EXPECT_EQ(g_screen, SCR_PLAYER);
    EXPECT_EQ(g_toast, before.name + " : modifications enregistrées");
    const Player& p = t.squad[3];
    EXPECT_EQ(p.dribOverride, before.drib());
    EXPECT_EQ(p.headOverride, before.head());
    EXPECT_EQ(p.posiOverride, before.posi());
    EXPECT_EQ(p.compOverride, before.comp());
    EXPECT_NE(p.birthDay, 0);
    EXPECT_NE(p.birthMonth, 0);
    EXPECT_FALSE(p.birthPlace.empty());

    // A new run reads the record back and lays it on the regenerated squad.
    const std::vector<PlayerEditRec> file = onFile();
    ASSERT_EQ(file.size(), 1u);
    EXPECT_EQ(file[0].club, t.name);
    EXPECT_EQ(file[0].slot, 3);
    t.squadReady = false;
    g_world.ensureSquad(club);
    const Player& again = t.squad[3];
    EXPECT_EQ(again.dribOverride, p.dribOverride);
    EXPECT_EQ(again.compOverride, p.compOverride);
    EXPECT_EQ(again.birthDay, p.birthDay);
    EXPECT_EQ(again.birthMonth, p.birthMonth);
    EXPECT_EQ(again.birthPlace, p.birthPlace);
}

TEST_F(PlayerEditor, StepsStopAtTheirEndsAndTheNationWrapsThroughTheClubs) {
    edit(club, 0, PE_SHOOTING);
    g_pe.shooting = 12;
    chord({KEY_LEFT_SHIFT}, KEY_LEFT);
    EXPECT_EQ(g_pe.shooting, 5) << "not 2";
    g_pe.shooting = 95;
    chord({KEY_RIGHT_SHIFT}, KEY_RIGHT);
    EXPECT_EQ(g_pe.shooting, 99);
    g_peRow = PE_AGE;
    g_pe.age = 13;
    tap(KEY_LEFT);
    EXPECT_EQ(g_pe.age, 13);

    struct Case {
        int from, key, to;
    } nations[] = {{-1, KEY_LEFT, NUM_NATIONS - 1}, {-1, KEY_RIGHT, 0}, {NUM_NATIONS - 1, KEY_RIGHT, -1},
                   {0, KEY_LEFT, -1}};
    g_peRow = PE_NATION;
    for (const Case& c : nations) {
        g_pe.nation = (int16_t)c.from;
        tap(c.key);
        EXPECT_EQ(g_pe.nation, c.to) << c.from;
    }
    g_pe.nation = -1;
    EXPECT_EQ(playerEditValue(PE_NATION), "< (celle du club) >");
    EXPECT_EQ(g_screen, SCR_PLAYER_EDIT);
}

TEST_F(PlayerEditor, OnlyTheEditedPlayersNumberIsComparedWithTheOthers) {
    Team& t = g_world.teams[club];
    for (size_t i = 0; i < t.squad.size(); ++i) t.squad[i].number = (uint8_t)(20 + i);
    t.squad[1].number = 7;
    t.squad[2].number = 9;
    t.squad[3].number = 9;   // two others sharing a number
    edit(club, 0, PE_NUMBER);
    g_pe.number = 7;
    saveRow();
    EXPECT_EQ(g_toast, "Le numéro 7 est déjà pris");
    EXPECT_EQ(g_screen, SCR_PLAYER_EDIT) << "the form stays";
    EXPECT_EQ(t.squad[0].number, 20);
    g_pe.number = 8;
    saveRow();
    EXPECT_EQ(g_screen, SCR_PLAYER);
    EXPECT_EQ(t.squad[0].number, 8);
}

TEST_F(PlayerEditor, ABirthDayPastItsMonthIsSavedAsTheMonthsLastDay) {
    struct Case {
        int day, month, saved;
    } cases[] = {{31, 2, 29}, {31, 4, 30}, {31, 12, 31}, {15, 2, 15}};
    for (const Case& c : cases) {
        edit(club, 2);
        g_pe.birthDay = (uint8_t)c.day;
        g_pe.birthMonth = (uint8_t)c.month;
        saveRow();
        EXPECT_EQ(g_world.teams[club].squad[2].birthDay, c.saved) << c.day << "/" << c.month;
    }
    EXPECT_EQ(onFile().size(), 1u) << "one record for the place";
}

TEST_F(PlayerEditor, NewPlayersTakeTheirSidesAgeAndGenderOrAreRefused) {
    int u17 = -1, women = -1;
    for (int t = g_world.firstClub; t < (int)g_world.teams.size() && (u17 < 0 || women < 0); ++t) {
        if (g_world.teams[t].kind != 1) continue;
        if (g_world.teams[t].category == CAT_U17 && u17 < 0) u17 = t;
        if (g_world.teams[t].category == CAT_WOMEN && women < 0) women = t;
    }
    ASSERT_GE(u17, 0);
    ASSERT_GE(women, 0);
    struct Case {
        int team, female;
        const char* refusal;   // null: made
        int age;
    } cases[] = {
        {club, 0, nullptr, 20},
        {u17, 0, nullptr, 16},
        {women, 1, nullptr, 20},
        {club, 1, "Une joueuse évolue dans une équipe féminine (sélection ou club féminin)", 0},
        {women, 0, "Équipe féminine : seules des joueuses peuvent y être créées", 0},
    };
    for (const Case& c : cases) {
        g_world.ensureSquad(c.team);
        const size_t size = g_world.teams[c.team].squad.size();
        g_toast.clear();
        g_screen = SCR_EDIT_DB;
        newPlayerFor(c.team, c.female);
        if (c.refusal) {
            EXPECT_EQ(g_toast, c.refusal);
            EXPECT_EQ(g_world.teams[c.team].squad.size(), size);
            EXPECT_EQ(g_screen, SCR_EDIT_DB);
            continue;
        }
        ASSERT_EQ(g_world.teams[c.team].squad.size(), size + 1);
        EXPECT_EQ(g_screen, SCR_PLAYER_EDIT);
        EXPECT_TRUE(g_peNew);
        EXPECT_EQ(g_peTyping, PE_NAME) << "the name is typed at once";
        EXPECT_EQ(g_pe.age, c.age);
        EXPECT_EQ(g_pe.female, c.female == 1);
        EXPECT_EQ(g_pe.name, c.female ? "Nouvelle joueuse" : "Nouveau joueur");
        // Typing ends, then abandoning removes the new player.
        tap(KEY_ENTER);
        tap(KEY_ESCAPE);
        EXPECT_EQ(g_world.teams[c.team].squad.size(), size);
        EXPECT_EQ(g_screen, SCR_EDIT_DB);
        EXPECT_FALSE(g_peNew);
    }

    // A squad the edit file cannot hold more of.
    Team& t = g_world.teams[club];
    while ((int)t.squad.size() < MAX_EDIT_SQUAD) t.squad.push_back(t.squad[0]);
    newPlayerFor(club, 0);
    EXPECT_EQ(g_toast, "Effectif complet (64 joueurs)");
    EXPECT_EQ((int)t.squad.size(), MAX_EDIT_SQUAD);
}

TEST_F(PlayerEditor, ANewPlayerSavedIsAnnouncedAndKept) {
    const size_t size = g_world.teams[club].squad.size();
    newPlayerFor(club, 0);
    for (int i = 0; i < 14; ++i) tap(KEY_BACKSPACE);
    type("Yann Kerbrat");
    tap(KEY_ENTER);
    g_pe.number = 98;
    saveRow();
    EXPECT_EQ(g_toast, "Yann Kerbrat : nouveau joueur créé");
    ASSERT_EQ(g_world.teams[club].squad.size(), size + 1);
    EXPECT_EQ(g_world.teams[club].squad.back().name, "Yann Kerbrat");
    EXPECT_EQ(g_screen, SCR_PLAYER);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_EDIT_DB) << "the card returns to the database";
    const std::vector<PlayerEditRec> file = onFile();
    ASSERT_EQ(file.size(), 1u);
    EXPECT_EQ(file[0].slot, (int)size);
}

// A name typed is kept in the shared text store once, when its field is
// left: not the text of every keystroke, which would stay there for good.
TEST_F(PlayerEditor, ANameTypedIsStoredOnceWhenItsFieldIsLeft) {
    newPlayerFor(club, 0);
    const size_t texts = sharedTextCount();
    for (int i = 0; i < 14; ++i) tap(KEY_BACKSPACE);
    type("Wqzkv Jxpbrm");
    EXPECT_EQ(sharedTextCount(), texts);
    tap(KEY_ENTER);
    EXPECT_EQ(g_pe.name, "Wqzkv Jxpbrm");
    EXPECT_EQ(sharedTextCount(), texts + 1);
}

TEST_F(PlayerEditor, InACareerOnlyTheSquadChangesAndAFileThatCannotBeWrittenSaysSo) {
    g_careerActive = true;
    edit(club, 1);
    g_pe.pace = 90;
    saveRow();
    EXPECT_EQ(g_world.teams[club].squad[1].pace, 90);
    EXPECT_EQ(fileText(PLAYERS_EDIT_FILE), "");
    EXPECT_NE(g_toast.find("modifications enregistrées"), std::string::npos);
    g_careerActive = false;

    ASSERT_EQ(mkdir(scratch.file("joueurs_perso.txt.tmp").c_str(), 0755), 0);
    edit(club, 1);
    g_pe.pace = 91;
    saveRow();
    EXPECT_EQ(g_toast, "Impossible d'enregistrer joueurs_perso.txt");
    EXPECT_EQ(g_world.teams[club].squad[1].pace, 91) << "the squad still changes";
    EXPECT_EQ(g_screen, SCR_PLAYER);
}

using PlayerEditorPictures = InBothLanguages<PlayerEditor>;

TEST_P(PlayerEditorPictures, TheFormBesideItsPortrait) {
    edit(club, 4, PE_PACE);
    frame();
    save(fmt("playeredit_%s", GetParam()).c_str());
    newPlayerFor(club, 0);
    frame();
    save(fmt("playeredit_new_%s", GetParam()).c_str());
    learnNames();
    const std::string list = frenchMisses();
    EXPECT_TRUE(list.empty()) << "left in French:" << list;
}

INSTANTIATE_TEST_SUITE_P(Languages, PlayerEditorPictures, ::testing::Values("fr", "en"));

}  // namespace
