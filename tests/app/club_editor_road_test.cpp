// The club editor played as a player would, through the shell's frame with
// keys, clicks and typed text: a club created from the main menu, found in
// the created clubs' list, its card opened and the club deleted; a club made
// from the picker for a new career. Then the screens' pictures in French and
// English, build/test-output/clubedit_*.png, deptpick_*.png and
// customlist_*.png.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/club_screens/club_card.h"
#include "app/matchday/main_menu.h"
#include "app/matchday/picker.h"
#include "app/mode_screens/career_opt.h"
#include "app/test_harness.h"
#include "editor/edit_lines.h"
#include "editor/geo_names.h"
#include "tests/app/club_editor_fixture.h"
#include "tests/app/english_check.h"
#include "tests/app/mode_screens_state.h"
#include "tests/app/picker_fixture.h"
#include "world/geography.h"
#include "world/text.h"

namespace {

using namespace english_check;

class ClubEditorRoad : public ClubEditorTest {
protected:
    int shot = 0;

    void SetUp() override {
        ClubEditorTest::SetUp();
        resetPickerState();
        g_mainSub = 0;
        g_mainLW = ListW{};
    }
    void TearDown() override {
        resetPickerState();
        g_mainSub = 0;
        g_mainLW = ListW{};
        ClubEditorTest::TearDown();
    }
    void picture(const char* prefix) {
        const ScreenEntry* e = screenEntry(g_screen);
        const std::string name = e && e->name[0] ? e->name : "screen" + std::to_string(g_screen);
        char num[16];
        std::snprintf(num, sizeof num, "%02d", ++shot);
        save((std::string(prefix) + "_" + num + "_" + name).c_str());
    }
    void rowTo(int row) {
        for (int i = 0; i < 20 && g_edRow != row; ++i) tap(KEY_DOWN);
        ASSERT_EQ(g_edRow, row);
    }
    // Picks the list row whose id is `id` on the open pick.
    void pickId(int id) {
        ASSERT_EQ(g_screen, SCR_DEPT_PICK);
        int row = -1;
        if (g_geoPickKind == 1) {
            const std::vector<GeoRegionDef> regions = geoRegions("FRA");
            for (int i = 0; i < (int)regions.size(); ++i)
                if (regions[i].id == id) row = i;
        } else {
            const std::vector<GeoDistrictDef> districts = geoDistricts("FRA", g_ed.region);
            for (int i = 0; i < (int)districts.size(); ++i)
                if (districts[i].id == id) row = i;
        }
        ASSERT_GE(row, 0);
        ASSERT_NO_FATAL_FAILURE(moveTo(g_deptLW, row));
        tap(KEY_ENTER);
        ASSERT_EQ(g_screen, SCR_CLUB_EDIT);
    }
    // Region then district of a French district, through the two picks.
    void placeThroughPicks(int district) {
        ASSERT_NO_FATAL_FAILURE(rowTo(CED_REGION));
        tap(KEY_ENTER);
        ASSERT_NO_FATAL_FAILURE(pickId(districtRegion(district)));
        ASSERT_NO_FATAL_FAILURE(rowTo(CED_DISTRICT));
        tap(KEY_ENTER);
        picture("clubedit_road");
        ASSERT_NO_FATAL_FAILURE(pickId(district));
    }
    void clickButton(int x, int w) { click((float)(x + w / 2), 334); }
};

TEST_F(ClubEditorRoad, FromTheMainMenuACreatedClubIsListedOpenedAndDeleted) {
    g_screen = SCR_MAIN;
    frame();
    ASSERT_NO_FATAL_FAILURE(moveTo(g_mainLW, 6));   // "Éditeur  >"
    tap(KEY_ENTER);
    ASSERT_EQ(g_mainSub, 4);
    tap(KEY_ENTER);   // "Éditeurs (clubs, joueurs, sponsors, managers)"
    ASSERT_EQ(g_screen, SCR_EDIT_MENU);
    frame();
    ASSERT_NO_FATAL_FAILURE(moveTo(g_edMenuLW, 0));   // "Créer un nouveau club"
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_CLUB_EDIT);
    ASSERT_EQ(g_editTeam, -1);
    frame();
    picture("clubedit_road");

    // The name, typed over the default one.
    tap(KEY_ENTER);
    ASSERT_EQ(g_edTyping, CED_NAME);
    for (int i = 0; i < 8; ++i) tap(KEY_BACKSPACE);
    type("Kerhuel FC");
    tap(KEY_ENTER);
    ASSERT_EQ(g_edTyping, -1);
    EXPECT_EQ(g_ed.name, "Kerhuel FC");

    const int district = districtFor(0, "", "");
    ASSERT_GE(district, 0);
    ASSERT_NO_FATAL_FAILURE(placeThroughPicks(district));
    EXPECT_EQ(g_ed.district, district);
    EXPECT_FALSE(g_ed.town.empty());
    picture("clubedit_road");

    // Kits: red and black.
    tap(KEY_TAB);
    ASSERT_EQ(edTab, 1);
    for (int i = 0; i < 2; ++i) tap(KEY_LEFT);   // Bleu -> Bleu marine -> Bordeaux
    tap(KEY_DOWN);
    tap(KEY_RIGHT);   // Blanc -> Noir
    EXPECT_EQ(g_ed.kits[0].shirt, 0x7A1438);
    EXPECT_EQ(g_ed.kits[0].second, 0x101010);
    picture("clubedit_road");

    // Stadium: one step up from the new club's capacity.
    tap(KEY_TAB);
    ASSERT_EQ(edTab, 2);
    ASSERT_NO_FATAL_FAILURE(rowTo(CED_CAPACITY));
    const int64_t before = stadiumCapacity(g_ed.stadiumInfo);
    tap(KEY_RIGHT);
    EXPECT_GT(stadiumCapacity(g_ed.stadiumInfo), before);
    const int64_t capacity = stadiumCapacity(g_ed.stadiumInfo);
    picture("clubedit_road");

    ASSERT_NO_FATAL_FAILURE(rowTo(CED_SAVE));
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_EDIT_MENU) << g_toast;
    EXPECT_EQ(g_toast, "Kerhuel FC a été créé avec son équipe U19");
    const int club = team("Kerhuel FC");
    ASSERT_GE(club, 0);
    EXPECT_EQ(stadiumCapacity(g_world.teams[club].stadiumInfo), capacity);
    EXPECT_NE(fileText(CLUBS_EDIT_FILE).find("CLUB|Kerhuel FC|"), std::string::npos);
    frame();
    picture("clubedit_road");

    // "Mes clubs créés (1)", the card and back.
    ASSERT_NO_FATAL_FAILURE(moveTo(g_edMenuLW, 1));
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_CUSTOM_LIST);
    frame();
    picture("customlist_road");
    clickButton(166, 110);   // "Fiche"
    ASSERT_EQ(g_screen, SCR_FICHE);
    EXPECT_EQ(g_ficheTeam, club);
    frame();
    picture("customlist_road");
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_CUSTOM_LIST);

    // "Supprimer", then the question's "Supprimer".
    clickButton(398, 110);
    ASSERT_TRUE(g_confirm.active);
    for (int i = 0; i < 30; ++i) frame();
    picture("customlist_road");
    tap(KEY_LEFT);
    tap(KEY_ENTER);
    EXPECT_FALSE(g_confirm.active);
    EXPECT_EQ(team("Kerhuel FC"), -1);
    EXPECT_EQ(fileText(CLUBS_EDIT_FILE), "");
    frame();
    picture("customlist_road");
    tap(KEY_ESCAPE);
    ASSERT_EQ(g_screen, SCR_EDIT_MENU);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_MAIN);
}

TEST_F(ClubEditorRoad, AClubMadeFromThePickerOpensTheCareerOptionsAndStartsItsCareer) {
    g_screen = SCR_MAIN;
    frame();
    ASSERT_NO_FATAL_FAILURE(moveTo(g_mainLW, 3));   // "Carrière  >"
    tap(KEY_ENTER);
    ASSERT_NO_FATAL_FAILURE(moveTo(g_mainLW, 1));   // "Carrière club : MANAGER"
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_PICK);
    const int row = pickerRow([](const Item& it) { return it.type == PICK_CREATE_CLUB; });
    ASSERT_GE(row, 0);
    ASSERT_NO_FATAL_FAILURE(moveTo(g_stack.back().list, row));
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_CLUB_EDIT);
    EXPECT_TRUE(g_editForCareer);
    frame();
    ASSERT_NO_FATAL_FAILURE(placeThroughPicks(districtFor(0, "", "")));
    ASSERT_NO_FATAL_FAILURE(rowTo(CED_SAVE));
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_CAREER_OPT) << g_toast;
    const int club = team("Mon Club");
    ASSERT_GE(club, 0);
    EXPECT_EQ(g_newTeam, club);
    EXPECT_EQ(g_newBack, SCR_MAIN);
    EXPECT_EQ(g_toast, "");
    frame();
    picture("clubedit_career");

    // The career starts in the world built again from the edit files, which
    // hold the new club.
    ManagerDef manager;
    manager.name = "Jeanne Ardoise";
    g_managers = {manager};
    g_managerSel = 0;
    g_managersLoaded = true;
    ASSERT_EQ(g_coptLW.sel, COPT_START_ROW);
    tap(KEY_ENTER);
    resetManagersState();
    ASSERT_TRUE(g_careerActive) << g_toast;
    ASSERT_TRUE(g_world.validTeam(g_career.userTeam));
    EXPECT_EQ(g_world.teams[g_career.userTeam].name, "Mon Club");
    EXPECT_TRUE(g_world.teams[g_career.userTeam].customClub);
    EXPECT_GE(g_career.tierOfTeam(g_career.userTeam), 0) << "placed in a division of its pyramid";
}

// The screens in French and in English, with no French left in the English run.
using ClubEditorPictures = InBothLanguages<ClubEditorTest>;

TEST_P(ClubEditorPictures, TheEditorsTabsThePicksAndTheList) {
    const std::string lang = GetParam();
    const int brest = team("Stade Brestois 29");
    ASSERT_GE(brest, 0);
    learnNames();
    auto shoot = [&](const std::string& name) {
        frame();
        frame();
        save(("clubedit_" + name + "_" + lang).c_str());
    };
    // A built-in club: its locked rows, each tab.
    ASSERT_NO_FATAL_FAILURE(edit(brest, SCR_FICHE));
    g_ed.hasThirdKit = true;
    g_ed.kits[2] = Kit{0x111111, 0xFFD700, 0x111111, 0x111111, 10};
    g_ed.shirtSponsor = "Crêperie du Port";
    g_ed.presFemale = true;
    for (int tab = 0; tab < NUM_ETABS; ++tab) {
        edTab = tab;
        g_edRow = tab == 0 ? CED_NATION : tab == 1 ? CED_THIRD1 : tab == 2 ? CED_CAPACITY : CED_PRES_GENDER;
        static const char* const NAMES[] = {"identity", "kits", "stadium", "president"};
        shoot(std::string("builtin_") + NAMES[tab]);
    }
    // A new club with its start line, and a name being typed.
    ASSERT_NO_FATAL_FAILURE(edit(-1));
    shoot("new");
    g_edTyping = CED_NAME;
    shoot("typing");
    g_edTyping = -1;
    g_textMode = false;

    // The picks: regions, then every district of France.
    g_edRow = CED_REGION;
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_DEPT_PICK);
    frame();
    save(("deptpick_regions_" + lang).c_str());
    tap(KEY_ESCAPE);
    g_edRow = CED_DISTRICT;
    tap(KEY_ENTER);
    g_deptLW = ListW{40, 30, -1.0f};
    frame();
    frame();
    save(("deptpick_districts_" + lang).c_str());
    tap(KEY_ESCAPE);
    // A nation without regions.
    g_ed.nation = nation("GER");
    g_edRow = CED_REGION;
    tap(KEY_ENTER);
    frame();
    save(("deptpick_empty_" + lang).c_str());
    tap(KEY_ESCAPE);

    // The list: empty, then with two clubs, one of them without department.
    g_screen = SCR_CUSTOM_LIST;
    frame();
    save(("customlist_empty_" + lang).c_str());
    const int a = createdClub("Kerhuel FC");
    createdClub("Union Sportive des Abers");
    g_world.teams[a].department = -1;
    g_clLW = ListW{1, 0, -1.0f};
    frame();
    frame();
    save(("customlist_two_" + lang).c_str());
    learnNames();
    const std::string list = frenchMisses();
    EXPECT_TRUE(list.empty()) << "left in French:" << list;
}

INSTANTIATE_TEST_SUITE_P(Languages, ClubEditorPictures, ::testing::Values("fr", "en"));

// The editor's scenes: a new club ("editor"), Brest with a third kit
// ("clubedit"), a new club's district pick ("deptpick"); on a club career,
// Brest's editor in a Brest career ("clubedit2") and a new club founded during
// a career, which returns to the hub ("club-create-bottom").
using ClubEditorScenes = InBothLanguages<ClubEditorTest>;

TEST_P(ClubEditorScenes, OpenTheEditorAndItsPick) {
    const std::string lang = GetParam();
    struct Case {
        const char* scene;
        int screen;
        bool career;
        std::function<void()> check;
    } cases[] = {
        {"editor", SCR_CLUB_EDIT, false, [] { EXPECT_EQ(g_editTeam, -1); }},
        {"clubedit", SCR_CLUB_EDIT, false,
         [] {
             EXPECT_TRUE(g_ed.hasThirdKit);
             EXPECT_EQ(g_edRow, CED_DISTRICT);
         }},
        {"deptpick", SCR_DEPT_PICK, false, [] { EXPECT_EQ(g_geoPickKind, 0); }},
        {"clubedit2", SCR_CLUB_EDIT, true,
         [] {
             EXPECT_EQ(g_world.teams[g_editTeam].name, "Stade Brestois 29");
             EXPECT_EQ(g_career.userTeam, g_editTeam);
             EXPECT_EQ(clubEditKind(CED_CAPACITY), CEK_LOCKED);
         }},
        {"club-create-bottom", SCR_CLUB_EDIT, true,
         [] {
             EXPECT_EQ(g_editTeam, -1);
             EXPECT_EQ(g_editBack, SCR_HUB);
             EXPECT_EQ(g_world.teams[g_career.userTeam].district, districtIndex("Marne"));
         }},
    };
    for (const Case& c : cases) {
        g_world.build();
        appTestStart(c.scene);
        ASSERT_EQ(g_screen, c.screen) << c.scene;
        EXPECT_EQ(g_careerActive, c.career) << c.scene;
        c.check();
        learnNames();
        // Division, region and district names are names, not texts.
        learnPyramidNames(g_basePyramids);
        for (const GeoDistrictDef& d : geoDistricts("FRA", -1))
            eachWord(d.name, [](const std::string& w) { g_nameWords.insert(w); });
        for (int f = 0; f < 60; ++f) frame();
        EXPECT_EQ(g_screen, c.screen) << c.scene;
        save(("scene_" + std::string(c.scene) + "_" + lang).c_str());
        g_careerActive = false;
    }
    const std::string list = frenchMisses();
    EXPECT_TRUE(list.empty()) << "left in French:" << list;
}

INSTANTIATE_TEST_SUITE_P(Languages, ClubEditorScenes, ::testing::Values("fr", "en"));

}  // namespace
