// The picker of clubs and nations driven by injected input on the real world:
// ticking and its limit, the coach's nation, the European-cups formats, the
// friendly's sides and the strict separation of men and women, a woman
// player's club, Back by mode, and a walk from "Clubs" down to a club with
// its detail panel (build/test-output/picker_*.png).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/career_screens/comp_view.h"
#include "app/career_screens/hub.h"
#include "app/matchday/friendly_vs.h"
#include "app/matchday/managers.h"
#include "app/matchday/menu_links.h"
#include "app/matchday/picker.h"
#include "app/matchday/picker_actions.h"
#include "app/matchday/train_mode.h"
#include "app/mode_screens/career_opt.h"
#include "app/mode_screens/custom_comp.h"
#include "app/mode_screens/life_new.h"
#include "app/mode_screens/sporting_new.h"
#include "career/international/euro_places.h"
#include "career/international/youth_intl.h"
#include "career/modes/women.h"
#include "tests/app/matchday_fixture.h"
#include "tests/app/picker_fixture.h"

namespace {

class PickerTest : public MatchdayTest {
protected:
    void SetUp() override {
        MatchdayTest::SetUp();
        resetPicker();
    }
    void TearDown() override {
        resetPicker();
        MatchdayTest::TearDown();
    }
    static void resetPicker() {
        resetPickerState();
        g_sdPicking = false;
        g_lifeNew = Player{};
        g_friendlyHome = g_friendlyAway = -1;
        g_frVsPick = 0;
        g_trainTeam = -1;
        g_hubNotice.clear();
        g_needAdvance = false;
        g_managers.clear();
        g_managerSel = -1;
        g_managersLoaded = false;
        g_mgReturn = -1;
        g_mgResume = nullptr;
    }
    // The rows of the level shown.
    static std::vector<Item> shown() { return buildItems(g_stack.back()); }
    // Moves the highlight to row `row` of the level shown and confirms it.
    void choose(int row) {
        g_stack.back().list.sel = row;
        tap(KEY_ENTER);
    }
    // The first row of the level shown with that label, -1 none.
    static int rowOf(const std::string& label) {
        const std::vector<Item> items = shown();
        for (int i = 0; i < (int)items.size(); ++i)
            if (items[i].label == label) return i;
        return -1;
    }
    static int rowOfTeam(int team) {
        const std::vector<Item> items = shown();
        for (int i = 0; i < (int)items.size(); ++i)
            if (items[i].team == team) return i;
        return -1;
    }
    // A men's club that has a women's section, and that section.
    static std::pair<int, int> clubWithSection() {
        for (const auto& [men, women] : g_world.clubWomen)
            if (g_world.validTeam(men) && g_world.validTeam(women) && !isWomenTeam(men)) return {men, women};
        return {-1, -1};
    }
    // A men's club without a women's section.
    static int clubWithoutSection() {
        for (int t = g_world.firstClub; t < (int)g_world.teams.size(); ++t)
            if (g_world.teams[t].kind == 1 && !isWomenTeam(t) && !g_world.clubWomen.count(t)) return t;
        return -1;
    }
    // Lets the confirm dialog's guard pass.
    void waitGuard() {
        for (int i = 0; i < 30; ++i) frame();
    }
};

TEST_F(PickerTest, FourTeamsAtMost) {
    for (int n = 0; n < 6; ++n) g_intlCandidates.push_back(n);
    openPick(3);
    EXPECT_EQ(g_stack.back().title, "Choisissez vos sélections");
    frame();
    for (int n = 0; n < 4; ++n) choose(rowOfTeam(n));
    EXPECT_EQ(g_intlSel, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(g_toast.empty());
    choose(rowOfTeam(4));
    EXPECT_EQ(g_toast, "4 sélections maximum");
    EXPECT_EQ(g_intlSel.size(), 4u);
    choose(rowOfTeam(1));
    EXPECT_EQ(g_intlSel, (std::vector<int>{0, 2, 3}));
    choose(rowOfTeam(4));
    EXPECT_EQ(g_intlSel, (std::vector<int>{0, 2, 3, 4}));
    EXPECT_EQ(shown()[0].label, ">>> VALIDER (4 sélectionnées) <<<");
    save("picker_nations");
    // Back at the root of an international choice returns to its set-up.
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_INTL);
}

TEST_F(PickerTest, CoachChoiceReturnsToTheRoot) {
    for (int n = 0; n < NUM_NATIONS; ++n) g_intlCandidates.push_back(n);
    g_coachModePick = true;
    openPick(3);
    EXPECT_EQ(g_stack.back().title, "Carrière de sélectionneur : choisissez votre sélection");
    frame();
    choose(1);  // the category row
    EXPECT_EQ(g_coachCatPick, 1);
    choose(rowOf(CONF_NAMES[0]));
    ASSERT_EQ(g_stack.size(), 2u);
    const std::vector<Item> europe = shown();
    ASSERT_FALSE(europe.empty());
    const int strongest = europe[0].team;
    frame();
    save("picker_coach_nations");
    choose(0);
    ASSERT_EQ(g_stack.size(), 1u);
    EXPECT_EQ(g_intlSel, std::vector<int>{strongest});
    EXPECT_EQ(g_toast, "Sélection choisie : " + g_world.teams[strongest].name);
    EXPECT_EQ(shown()[0].label, ">>> COMMENCER AVEC : " + g_world.teams[strongest].name + " <<<");
    frame();
    save("picker_coach_root");

    // An Under-19 coach must take a European nation.
    g_coachCatPick = 2;
    g_intlSel = {World::nationIndex("BRA")};
    choose(0);
    EXPECT_EQ(g_toast, "Catégorie U19 / U17 : réservée aux sélections européennes (Euro U19 / U17)");
    EXPECT_EQ(g_screen, SCR_PICK);
    // Without a manager profile the managers screen opens first.
    g_coachCatPick = 0;
    choose(0);
    EXPECT_EQ(g_screen, SCR_MANAGERS);
    EXPECT_EQ(g_mgReturn, SCR_PICK);
    EXPECT_TRUE(g_coachModePick);
    // Once it is made, "Terminé" starts the coach career with it.
    tap(KEY_ENTER);   // ends the typing of the name
    g_mgLW = ListW{12, 0, -1.0f};
    frame();
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_FALSE(g_coachModePick);
    EXPECT_TRUE(g_careerActive);
    EXPECT_EQ(g_career.managerName, "Nouveau manager");
    EXPECT_EQ(g_hubNotice.rfind("Sélectionneur du Brésil : ", 0), 0u) << g_hubNotice;
}

TEST_F(PickerTest, EuropeanCupsFormats) {
    g_euroModePick = g_leagueModePick = true;
    g_intlCandidates = euroCandidates();
    ASSERT_GE(g_intlCandidates.size(), 2u);
    const int a = g_intlCandidates[0], b = g_intlCandidates[1];
    openPick(3);
    EXPECT_EQ(g_stack.back().title, "Coupes d'Europe : choisissez vos clubs (1 à 4)");
    frame();
    choose(0);
    EXPECT_EQ(g_toast, "Sélectionnez au moins une équipe");
    choose(rowOfTeam(b));
    choose(rowOfTeam(a));
    choose(0);
    ASSERT_TRUE(g_confirm.active);
    EXPECT_EQ(g_confirm.message, EURO_FORMAT_QUESTION);
    EXPECT_EQ(g_confirm.label1, "Nouvelle formule");
    EXPECT_EQ(g_confirm.label2, "Formule 2003");
    // The actions hold their own copy of the clubs.
    g_intlSel.push_back(g_intlCandidates[2]);
    const Confirm question = g_confirm;
    waitGuard();
    save("picker_euro_question");
    tap(KEY_ESCAPE);  // Back answers with the second button
    EXPECT_FALSE(g_confirm.active);
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_EQ(g_career.season.controlledTeams, (std::vector<int32_t>{b, a}));
    EXPECT_EQ(g_career.opts[OPT_LEAGUE_PHASE], 0);
    EXPECT_EQ(g_career.opts[OPT_AWAY_GOALS], 1);
    EXPECT_EQ(g_hubNotice, "Coupes d'Europe 2026-27 : Ligue des champions et Coupe UEFA");
    EXPECT_FALSE(g_euroModePick);
    EXPECT_FALSE(g_leagueModePick);
    EXPECT_TRUE(g_careerActive);
    EXPECT_TRUE(g_needAdvance);

    g_career.season.controlledTeams.clear();
    question.action1();
    EXPECT_EQ(g_career.season.controlledTeams, (std::vector<int32_t>{b, a}));
    EXPECT_EQ(g_career.opts[OPT_LEAGUE_PHASE], 1);
    EXPECT_EQ(g_career.opts[OPT_AWAY_GOALS], 0);
    EXPECT_EQ(g_hubNotice, "Coupes d'Europe 2026-27 : Ligue des champions, Ligue Europa et Ligue Conférence");
}

TEST_F(PickerTest, FriendlySidesKeepMenAndWomenApart) {
    const int men = club("Paris Saint-Germain");
    const auto [withSection, section] = clubWithSection();
    ASSERT_GE(men, 0);
    ASSERT_GE(section, 0);
    // A women's away side against a men's home side.
    g_friendlyHome = men;
    g_frVsPick = 2;
    openPick(1);
    frame();
    save("picker_away");
    Item away;
    away.type = PICK_TEAM;
    away.team = section;
    pickActivate(away);
    EXPECT_EQ(g_toast, "Séparation stricte : choisissez une équipe masculine");
    EXPECT_EQ(g_friendlyAway, -1);
    away.team = men;
    pickActivate(away);
    EXPECT_EQ(g_toast, "Choisissez une autre équipe");
    away.team = withSection;
    pickActivate(away);
    EXPECT_EQ(g_friendlyAway, withSection);
    EXPECT_EQ(g_screen, SCR_FRIENDLY_VS);
    EXPECT_EQ(g_frVsPick, 0);

    // A home side of the other sex clears the away side.
    g_toast.clear();
    openPick(0);
    Item home;
    home.type = PICK_TEAM;
    home.team = withSection;
    pickActivate(home);
    EXPECT_EQ(g_toast, "Cette équipe joue déjà à l'extérieur");
    home.team = section;
    pickActivate(home);
    EXPECT_EQ(g_friendlyHome, section);
    EXPECT_EQ(g_friendlyAway, -1);
    EXPECT_EQ(g_screen, SCR_FRIENDLY_VS);
    // And the women's home side refuses a men's away side with the feminine message.
    openPick(1);
    away.team = men;
    pickActivate(away);
    EXPECT_EQ(g_toast, "Séparation stricte : choisissez un club ou une sélection féminine");
}

TEST_F(PickerTest, PlayerLifeClub) {
    const auto [men, section] = clubWithSection();
    const int plain = clubWithoutSection();
    ASSERT_GE(men, 0);
    ASSERT_GE(plain, 0);
    std::string refusal;
    EXPECT_EQ(lifePickTeam(men, true, refusal), section);
    EXPECT_EQ(lifePickTeam(section, true, refusal), section);
    EXPECT_EQ(lifePickTeam(men, false, refusal), men);
    EXPECT_TRUE(refusal.empty());
    EXPECT_EQ(lifePickTeam(plain, true, refusal), -1);
    EXPECT_EQ(refusal, "Une joueuse évolue dans un club féminin (Football féminin)");
    EXPECT_EQ(lifePickTeam(section, false, refusal), -1);
    EXPECT_EQ(refusal, "Un joueur évolue dans un club masculin");

    g_lifePick = true;
    g_lifeNew.female = true;
    openPick(2);
    Item it;
    it.type = PICK_TEAM;
    it.team = plain;
    pickActivate(it);
    EXPECT_EQ(g_toast, "Une joueuse évolue dans un club féminin (Football féminin)");
    g_toast.clear();
    // Back at the root returns to the player-life form.
    pickBack();
    EXPECT_EQ(g_screen, SCR_LIFE_NEW);
    // A men's club with a section starts the woman's career at the section.
    openPick(2);
    it.team = men;
    pickActivate(it);
    EXPECT_TRUE(g_toast.empty());
    EXPECT_FALSE(g_lifePick);
    EXPECT_EQ(g_screen, SCR_HUB);
    int side = -1;
    ASSERT_NE(g_career.lifePlayer(&side), nullptr);
    EXPECT_EQ(side, section);
    EXPECT_EQ(g_career.userTeam, section);
    // A club career's club goes on to the career options.
    g_lifePick = false;
    openPick(2);
    pickActivate(it);
    EXPECT_EQ(g_screen, SCR_CAREER_OPT);
    EXPECT_EQ(g_newTeam, men);
    EXPECT_EQ(g_newBack, 1);
    EXPECT_EQ(g_coptLW.sel, 11);
}

TEST_F(PickerTest, BackAtTheRootByMode) {
    struct Case {
        int mode;
        int expect;
    };
    const Case cases[] = {{9, SCR_MAIN}, {7, SCR_MAIN}, {4, SCR_COMPS}, {6, SCR_EDIT_MENU},
                          {5, SCR_CUSTOM}, {8, SCR_FRIENDLIES}, {2, SCR_MAIN}, {0, SCR_MAIN}};
    for (const Case& c : cases) {
        openPick(c.mode);
        frame();
        tap(KEY_ESCAPE);
        EXPECT_EQ(g_screen, c.expect) << "mode " << c.mode;
    }
    g_frVsPick = 1;
    openPick(0);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_FRIENDLY_VS);
    EXPECT_EQ(g_frVsPick, 0);
    g_leagueModePick = true;
    openPick(3);
    EXPECT_EQ(g_stack.back().title, "Choisissez vos clubs (1 à 4)");
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_LEAGUE_MODE);
    EXPECT_FALSE(g_leagueModePick);
    g_legendEd = 3;
    openPick(3);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_LEGENDS);
    EXPECT_EQ(g_legendEd, -1);
    g_contPick = true;
    openPick(3);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_MAIN);
    EXPECT_FALSE(g_contPick);
}

TEST_F(PickerTest, TrainingTeamAndInvitations) {
    openPick(9);
    EXPECT_EQ(g_stack.back().title, "Équipe à entraîner");
    Item it;
    it.type = PICK_TEAM;
    it.team = World::nationIndex("FRA");
    pickActivate(it);
    EXPECT_EQ(g_trainTeam, it.team);
    EXPECT_EQ(g_screen, SCR_TRAIN_MODE);

    const int user = club("Paris Saint-Germain");
    startCareer(user);
    openPick(8);
    it.team = user;
    pickActivate(it);
    EXPECT_EQ(g_toast, "Choisissez un autre club");
    it.team = clubWithSection().second;
    pickActivate(it);
    EXPECT_EQ(g_toast, "Séparation stricte hommes / femmes : choisissez un autre club");
    for (int i = 0; i < 4; ++i) {
        it.team = club("Olympique de Marseille") + i;
        if (isWomenTeam(it.team)) continue;
        pickActivate(it);
    }
    EXPECT_EQ(g_inviteSel.size(), 3u);
    EXPECT_EQ(g_toast, "3 clubs maximum");
    it.type = PICK_VALIDATE;
    pickActivate(it);
    EXPECT_EQ(g_screen, SCR_FRIENDLIES);
}

// A group row of the league browser opens the competition that plays the
// group this season, and does nothing while it has none.
TEST_F(PickerTest, LeagueBrowserOpensAGroupsCompetition) {
    openPick(4);
    EXPECT_EQ(g_stack.back().title, "Championnats");
    const int fr = frenchPyramid(g_basePyramids);
    ASSERT_GE(fr, 0);
    Item group;
    group.type = 8;
    group.p1 = fr;
    group.p2 = 0;
    group.p3 = 0;
    pickActivate(group);
    EXPECT_EQ(g_screen, SCR_PICK);
    EXPECT_EQ(g_stack.size(), 1u);

    const int psg = club("Paris Saint-Germain"), om = club("Olympique de Marseille");
    startCareer(psg);
    g_career.pyramids = g_basePyramids;
    const int comp = addLeagueRound({{psg, om}}, 3);
    g_career.pyramids[fr].pools[0].leagueComps = {comp};
    pickActivate(group);
    EXPECT_EQ(g_screen, SCR_COMP_VIEW);
    EXPECT_EQ(g_cv, comp);
    // Outside the league browser the same row opens the group's teams.
    openPick(0);
    pickActivate(group);
    EXPECT_EQ(g_screen, SCR_PICK);
    ASSERT_EQ(g_stack.size(), 2u);
    EXPECT_EQ(g_stack.back().kind, 8);
}

// The women's national teams of a confederation, made as they are listed,
// give a friendly its home side.
TEST_F(PickerTest, WomensNationalTeamAsAFriendlySide) {
    openPick(0);
    frame();
    choose(rowOf("Sélections nationales féminines"));
    choose(rowOf(CONF_NAMES[0]));
    frame();
    save("picker_women_nations");
    const int france = youthNationTeam(World::nationIndex("FRA"), YOUTH_WOMEN);
    const int row = rowOfTeam(france);
    ASSERT_GE(row, 0);
    EXPECT_EQ(shown()[row].label, "France (F)");
    choose(row);
    EXPECT_EQ(g_friendlyHome, france);
    EXPECT_EQ(g_screen, SCR_FRIENDLY_VS);
}

// The walk of a friendly's home side: "Clubs", men's football, France, its
// top tier, a club, with the club's five best players in the detail panel.
TEST_F(PickerTest, WalkFromClubsToAClub) {
    openPick(0);
    frame();
    save("picker_root");
    choose(rowOf("Clubs"));
    choose(rowOf("Football masculin"));
    frame();
    save("picker_mens");
    choose(rowOf("France (pyramide complète)"));
    frame();
    save("picker_france");
    ASSERT_EQ(g_stack.size(), 4u);
    EXPECT_EQ(g_stack.back().title, "France (pyramide complète)");
    choose(rowOf("Ligue 1"));
    ASSERT_EQ(g_stack.size(), 5u);
    const std::vector<Item> clubs = shown();
    ASSERT_EQ(clubs.size(), 18u);
    const int row = rowOfTeam(club("Olympique de Marseille"));
    ASSERT_GE(row, 0);
    g_stack.back().list.sel = row;
    frame();
    frame();
    save("picker_club");
    const Team& om = g_world.teams[clubs[row].team];
    EXPECT_TRUE(om.squadReady);
    EXPECT_EQ(pickTopPlayers(om).size(), 5u);
    for (size_t i = 1; i < pickTopPlayers(om).size(); ++i)
        EXPECT_GE(om.squad[pickTopPlayers(om)[i - 1]].overall(), om.squad[pickTopPlayers(om)[i]].overall());
    // Tab opens the sheet, and Back there comes back to the same level.
    tap(KEY_TAB);
    EXPECT_EQ(g_screen, SCR_FICHE);
    frame();
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_PICK);
    EXPECT_EQ(g_stack.size(), 5u);
    // Back climbs one level; choosing the club sets the home side.
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_stack.size(), 4u);
    choose(rowOf("Ligue 1"));
    choose(row);
    EXPECT_EQ(g_friendlyHome, clubs[row].team);
    EXPECT_EQ(g_screen, SCR_FRIENDLY_VS);
}

// Leaving the picker for a team's sheet (Tab, or a row in the sheets' mode)
// or for the club editor keeps the browse: Back there shows the same level,
// with the same row highlighted and the same rows in view.
TEST_F(PickerTest, SheetsAndEditorComeBackToTheSameBrowse) {
    struct Case {
        int mode;
        int key;     // what opens the other screen from a team row
        int screen;  // the screen it opens
        std::vector<std::string> path;  // the rows chosen down to a long list of teams
    };
    const Case cases[] = {
        {0, KEY_TAB, SCR_FICHE, {"Sélections nationales", CONF_NAMES[0]}},
        {7, KEY_ENTER, SCR_FICHE, {"Sélections nationales", CONF_NAMES[0]}},
        {6, KEY_ENTER, SCR_CLUB_EDIT, {"Football masculin", "Autres clubs du monde"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        openPick(c.mode);
        frame();
        for (const std::string& label : c.path) {
            ASSERT_GE(rowOf(label), 0) << label;
            choose(rowOf(label));
        }
        const size_t depth = g_stack.size();
        const std::vector<Item> rows = shown();
        ASSERT_GT(rows.size(), 30u);
        // Down past the rows in view, so that the list scrolls.
        for (int i = 0; i < 25; ++i) tap(KEY_DOWN);
        const ListW before = g_stack.back().list;
        ASSERT_GT(before.top, 0);
        ASSERT_EQ(rows[before.sel].type, PICK_TEAM);
        tap(c.key);
        ASSERT_EQ(g_screen, c.screen);
        frame();
        tap(KEY_ESCAPE);
        ASSERT_EQ(g_screen, SCR_PICK);
        frame();
        ASSERT_EQ(g_stack.size(), depth);
        EXPECT_EQ(g_stack.back().list.sel, before.sel);
        EXPECT_EQ(g_stack.back().list.top, before.top);
        EXPECT_EQ(shown()[g_stack.back().list.sel].team, rows[before.sel].team);
    }
    save("picker_back_from_sheet");
}

}  // namespace
