// The created clubs' list: its buttons, the question before a deletion and
// the deletion itself, which rewrites the clubs file and builds the world
// again; the tournament of every created club.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "app/club_screens/club_card.h"
#include "app/matchday/menu_links.h"
#include "app/mode_screens/career_opt.h"
#include "app/mode_screens/custom_comp.h"
#include "editor/compedit.h"
#include "editor/edit_lines.h"
#include "editor/pyramid_edit.h"
#include "tests/app/club_editor_fixture.h"
#include "world/youth_pyramids.h"

namespace {

using CustomList = ClubEditorTest;

// Two created clubs written to the clubs file, the world built from it.
void twoClubsOnFile(ClubEditorTest& t) {
    t.createdClub("Club Alpha");
    t.createdClub("Club Bravo");
    ASSERT_TRUE(saveCustomClubs());
    g_world.build();
}

std::vector<int> created() {
    std::vector<int> list;
    for (int t = g_world.firstClub; t < (int)g_world.teams.size(); ++t)
        if (g_world.teams[t].customClub) list.push_back(t);
    return list;
}

TEST_F(CustomList, DeletingTheFirstOfTwoLeavesTheSecondOnTheFirstRow) {
    ASSERT_NO_FATAL_FAILURE(twoClubsOnFile(*this));
    const std::vector<int> before = created();
    ASSERT_EQ(before.size(), 2u);
    makeU19Team(g_world, before[0]);
    g_screen = SCR_CUSTOM_LIST;
    g_clLW = ListW{0, 0, -1.0f};
    frame();
    click(398 + 55, 334);   // "Supprimer"
    ASSERT_TRUE(g_confirm.active);
    EXPECT_EQ(g_confirm.message, "Supprimer définitivement Club Alpha ?");
    g_confirmT = 0;
    for (int i = 0; i < 30; ++i) frame();
    tap(KEY_LEFT);
    tap(KEY_ENTER);
    EXPECT_FALSE(g_confirm.active);
    EXPECT_EQ(g_toast, "Club supprimé");
    const std::vector<int> after = created();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(g_world.teams[after[0]].name, "Club Bravo");
    EXPECT_EQ(team("Club Alpha"), -1);
    EXPECT_EQ(team("Club Alpha U19"), -1);   // its youth sides went with it
    EXPECT_EQ(fileText(CLUBS_EDIT_FILE).find("Club Alpha"), std::string::npos);
    EXPECT_NE(fileText(CLUBS_EDIT_FILE).find("CLUB|Club Bravo|"), std::string::npos);
    EXPECT_EQ(g_screen, SCR_CUSTOM_LIST);
    // Row 0 is now Club Bravo: its card opens from there.
    g_clLW = ListW{0, 0, -1.0f};
    frame();
    click(166 + 55, 334);   // "Fiche"
    EXPECT_EQ(g_screen, SCR_FICHE);
    EXPECT_EQ(g_ficheTeam, after[0]);
    EXPECT_EQ(g_ficheBack, SCR_CUSTOM_LIST);
}

TEST_F(CustomList, DeletingDuringACareerSaysSoAndEndsIt) {
    ASSERT_NO_FATAL_FAILURE(twoClubsOnFile(*this));
    startCareer(team("Stade Brestois 29"));
    g_screen = SCR_CUSTOM_LIST;
    g_clLW = ListW{1, 0, -1.0f};
    frame();
    click(398 + 55, 334);
    ASSERT_TRUE(g_confirm.active);
    EXPECT_EQ(g_confirm.message, "Supprimer définitivement Club Bravo ? La carrière en cours sera fermée (la "
                                 "sauvegarde automatique reste disponible).");
    ASSERT_TRUE(g_confirm.action1);
    g_confirm.action1();
    g_confirm = Confirm{};
    EXPECT_FALSE(g_careerActive);
    EXPECT_EQ(created().size(), 1u);
}

TEST_F(CustomList, AFailedWriteRemovesNothingAndAStaleIndexNothingEither) {
    ASSERT_NO_FATAL_FAILURE(twoClubsOnFile(*this));
    const std::vector<int> list = created();
    const size_t teams = g_world.teams.size();
    ASSERT_EQ(std::remove(CLUBS_EDIT_FILE), 0);
    ASSERT_EQ(mkdir(CLUBS_EDIT_FILE, 0755), 0);
    g_toast.clear();
    EXPECT_FALSE(deleteCreatedClub(list[0]));
    EXPECT_EQ(g_toast, "Impossible d'enregistrer clubs_perso.txt");
    EXPECT_EQ(g_world.teams.size(), teams);
    EXPECT_TRUE(g_world.teams[list[0]].customClub);
    g_toast.clear();
    EXPECT_FALSE(deleteCreatedClub(team("Stade Brestois 29")));
    EXPECT_FALSE(deleteCreatedClub((int)teams));
    EXPECT_EQ(g_toast, "");
    EXPECT_EQ(g_world.teams.size(), teams);
}

TEST_F(CustomList, ADeletedClubThatACompetitionsFilePlacedLeavesEveryPoolSound) {
    ASSERT_NO_FATAL_FAILURE(twoClubsOnFile(*this));
    const std::vector<int> list = created();
    // The first club placed in a French pool and the edit written.
    const int fra = editorPyrForNation(nation("FRA"));
    ASSERT_GE(fra, 0);
    Pyramid& p = g_basePyramids[fra];
    p.pools.back().teams.push_back(list[0]);
    markPyrEdited("FRA");
    ASSERT_TRUE(saveCompEdits());
    g_world.build();
    ASSERT_TRUE(deleteCreatedClub(created()[0]));
    for (const Pyramid& pyr : g_basePyramids)
        for (const Pool& pool : pyr.pools) {
            for (int t : pool.teams) ASSERT_TRUE(g_world.validTeam(t)) << pyr.key;
            const int groups = poolGroupCount(pyr, pool);
            for (int g = 0; g < groups; ++g) (void)poolLabel(pyr, pool, g);
        }
    for (int t = g_world.firstClub; t < (int)g_world.teams.size(); ++t) (void)shortLevel(t);
}

// A deleted club leaves no line naming it: its squad place and president
// go, its staff member stays without a club, the French list that placed it
// no longer names it; the next start logs nothing, and a club made later
// under its name inherits no president.
TEST_F(CustomList, ADeletedClubLeavesNoLineNamingIt) {
    ASSERT_NO_FATAL_FAILURE(twoClubsOnFile(*this));
    int alpha = created()[0];
    g_world.ensureSquad(alpha);
    g_world.teams[alpha].presName = "Claire Présidente";
    ASSERT_TRUE(savePresident(g_world.teams[alpha]));
    ASSERT_TRUE(savePlayerEdit(g_world.teams[alpha], 0));
    CustomStaff member;
    member.name = "Adjoint Fidèle";
    member.club = "Club Alpha";
    customStaff().push_back(member);
    ASSERT_TRUE(saveCustomStaff());
    const int fra = editorPyrForNation(nation("FRA"));
    ASSERT_GE(fra, 0);
    pyrMoveClub(g_basePyramids[fra], alpha, 0);
    markPyrEdited("FRA");
    ASSERT_TRUE(saveCompEdits());
    ASSERT_NE(fileText(COMP_EDITS_FILE).find("Club Alpha"), std::string::npos);

    testing::internal::CaptureStderr();
    ASSERT_TRUE(deleteCreatedClub(alpha));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("EDIT:"), std::string::npos) << log;
    EXPECT_EQ(g_toast, "Club supprimé");
    for (const char* file : {PLAYERS_EDIT_FILE, STAFF_EDIT_FILE, COMP_EDITS_FILE, CLUBS_EDIT_FILE})
        EXPECT_EQ(fileText(file).find("Club Alpha"), std::string::npos) << file << ":\n" << fileText(file);
    ASSERT_EQ(customStaff().size(), 1u);
    EXPECT_EQ(customStaff()[0].name, "Adjoint Fidèle");
    EXPECT_EQ(customStaff()[0].club, "");

    alpha = createdClub("Club Alpha");
    applyPresidents(g_world);
    EXPECT_NE(g_world.teams[alpha].presName, "Claire Présidente");
}

// One club of a name another team bears, or of a name close to another's,
// deleted or renamed ------------------------------------------------------------------

// A club of the table below: created (its CLUB line) or built in.
struct SharedClub {
    const char* name;
    bool created;
    bool youth;        // with its U19 and U17 sides
    float strength;
};

// The lines of an edit file that name a team by its exact name: its squad
// places and president, or its staff members.
std::vector<std::string> linesNaming(const std::string& text, const std::string& name) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text.size() : end + 1;
        const bool place = line.rfind("P|" + name + "|", 0) == 0 || line.rfind("PRES|" + name + "|", 0) == 0;
        const bool staff = line.rfind("S|", 0) == 0 && line.size() > name.size() &&
                           line.compare(line.size() - name.size() - 1, std::string::npos, "|" + name) == 0;
        if (place || staff) lines.push_back(line);
    }
    return lines;
}

// What a team shows of its edits in the running game and in the files.
struct TeamEdits {
    std::string squad;
    std::string president;
    std::vector<std::string> lines;
};

// Two clubs of one name, close names, a created club beside the built-in
// one of its name: every club and youth side has a squad place, every club a
// president and a staff member, each under its exact name. Deleting or
// renaming any one club leaves every other team's lines byte for byte, and
// its squad and president in the running game.
TEST_F(CustomList, DeletingOrRenamingOneClubLeavesEveryOtherClubsEdits) {
    struct Case {
        const char* what;
        std::vector<SharedClub> clubs;
    } cases[] = {
        {"two created clubs of one name",
         {{"Union Vallée Sud", true, false, 40.0f}, {"Union Vallée Sud", true, false, 55.0f}}},
        {"close names",
         {{"Union Vallée Sud", true, true, 40.0f},
          {"Union Vallée Sud U19", true, false, 35.0f},
          {"Union Vallee Sud", true, false, 45.0f}}},
        {"a created club beside the built-in one of its name",
         {{"Stade Brestois 29", false, false, 0.0f}, {"Stade Brestois 29", true, false, 30.0f}}},
    };
    const auto forgetFiles = [] {
        for (const char* file : {CLUBS_EDIT_FILE, PLAYERS_EDIT_FILE, STAFF_EDIT_FILE, COMP_EDITS_FILE})
            std::remove(file);
        g_pedits.clear();
        g_pres.clear();
        g_cstaff.clear();
    };
    for (const Case& c : cases)
        for (int acted = 0; acted < (int)c.clubs.size(); ++acted)
            for (const bool rename : {false, true}) {
                if (!rename && !c.clubs[acted].created) continue;
                SCOPED_TRACE(fmt("%s: club %d %s", c.what, acted, rename ? "renamed" : "deleted"));
                forgetFiles();
                g_world.build();
                for (const SharedClub& club : c.clubs) {
                    if (!club.created) continue;
                    const int t = createdClub(club.name);
                    g_world.teams[t].strength = club.strength;
                    if (club.youth) {
                        makeU19Team(g_world, t);
                        makeU17Team(g_world, t);
                    }
                }
                ASSERT_TRUE(saveCustomClubs());
                g_world.build();
                // The table's clubs in the world, and every team of the names involved.
                std::vector<int> clubs;
                for (const SharedClub& club : c.clubs) {
                    int found = -1;
                    for (int t = g_world.firstClub; t < (int)g_world.teams.size() && found < 0; ++t) {
                        const Team& team = g_world.teams[t];
                        const bool taken = std::find(clubs.begin(), clubs.end(), t) != clubs.end();
                        if (team.name == club.name && team.customClub == club.created && team.parent < 0 && !taken)
                            found = t;
                    }
                    ASSERT_GE(found, 0) << club.name;
                    clubs.push_back(found);
                }
                std::vector<int> teams;
                for (int t = g_world.firstClub; t < (int)g_world.teams.size(); ++t) {
                    const int owner = g_world.teams[t].parent >= 0 ? g_world.teams[t].parent : t;
                    if (std::find(clubs.begin(), clubs.end(), owner) != clubs.end()) teams.push_back(t);
                }
                // The edits, one set per name, the clubs' before the sides'.
                std::vector<std::string> named;
                std::vector<int> clubsFirst = teams;
                std::stable_partition(clubsFirst.begin(), clubsFirst.end(),
                                      [](int t) { return g_world.teams[t].parent < 0; });
                for (int t : clubsFirst) {
                    Team& team = g_world.teams[t];
                    if (std::find(named.begin(), named.end(), team.name) != named.end()) continue;
                    named.push_back(team.name);
                    g_world.ensureSquad(t);
                    team.squad[0].name = fmt("Joueur Édité %d", (int)named.size());
                    team.squad[0].pace = 90;
                    ASSERT_TRUE(savePlayerEdit(team, 0));
                    if (team.parent >= 0) continue;
                    team.presName = fmt("Président Édité %d", (int)named.size());
                    ASSERT_TRUE(savePresident(team));
                    CustomStaff member;
                    member.name = fmt("Adjoint Édité %d", (int)named.size());
                    member.club = team.name;
                    customStaff().push_back(member);
                }
                ASSERT_TRUE(saveCustomStaff());
                g_world.build();

                // What every team but the acted club and its sides shows.
                const int actedTeam = clubs[acted];
                std::vector<std::pair<uint32_t, TeamEdits>> others;
                for (int t : teams) {
                    if (t == actedTeam || g_world.teams[t].parent == actedTeam) continue;
                    g_world.ensureSquad(t);
                    const Team& team = g_world.teams[t];
                    TeamEdits edits;
                    for (const Player& p : team.squad) edits.squad += fmt("%s %d %d\n", p.name.c_str(), p.age, p.pace);
                    edits.president = team.presName;
                    for (const char* file : {PLAYERS_EDIT_FILE, STAFF_EDIT_FILE})
                        for (const std::string& line : linesNaming(fileText(file), team.name)) edits.lines.push_back(line);
                    others.emplace_back(team.id, std::move(edits));
                }
                ASSERT_FALSE(others.empty());

                const std::string newName = std::string(c.clubs[acted].name) + " Renommé";
                if (rename) {
                    ASSERT_NO_FATAL_FAILURE(edit(actedTeam));
                    g_ed.name = newName;
                    finishClubEditor();
                    ASSERT_EQ(g_world.teams[actedTeam].name, newName) << g_toast;
                } else {
                    ASSERT_TRUE(deleteCreatedClub(actedTeam));
                }

                for (const auto& [id, want] : others) {
                    int t = -1;
                    for (int i = 0; i < (int)g_world.teams.size() && t < 0; ++i)
                        if (g_world.teams[i].id == id) t = i;
                    ASSERT_GE(t, 0) << id;
                    g_world.ensureSquad(t);
                    const Team& team = g_world.teams[t];
                    SCOPED_TRACE(team.name);
                    std::string squad;
                    for (const Player& p : team.squad) squad += fmt("%s %d %d\n", p.name.c_str(), p.age, p.pace);
                    EXPECT_EQ(squad, want.squad);
                    EXPECT_EQ(team.presName, want.president);
                    for (const std::string& line : want.lines) {
                        const std::string text = fileText(line[0] == 'S' ? STAFF_EDIT_FILE : PLAYERS_EDIT_FILE);
                        EXPECT_NE(text.find(line + "\n"), std::string::npos) << line << "\n" << text;
                    }
                }
                if (rename) {
                    EXPECT_NE(fileText(PLAYERS_EDIT_FILE).find("P|" + newName + "|0|"), std::string::npos)
                        << "the renamed club keeps its squad place under its new name";
                }
            }
    forgetFiles();
}

TEST_F(CustomList, TheTournamentTakesEveryClubAndControlsTheHighlightedOne) {
    ASSERT_NO_FATAL_FAILURE(twoClubsOnFile(*this));
    const std::vector<int> list = created();
    // A row past the end comes back to the last one.
    struct Case { int sel, ctrl; } cases[] = {{-1, 0}, {1, 1}, {5, 1}};
    for (const Case& c : cases) {
        g_customSel.clear();
        g_screen = SCR_CUSTOM_LIST;
        g_clLW = ListW{c.sel, 0, -1.0f};
        frame();
        click(514 + 55, 334);   // "Tournoi perso"
        ASSERT_EQ(g_screen, SCR_CUSTOM);
        EXPECT_EQ(g_customSel, list);
        EXPECT_EQ(g_customCtrl[0], c.ctrl) << c.sel;
        EXPECT_EQ(g_customCtrl[1], -1);
        EXPECT_EQ(g_cdefPreset, 10);
        EXPECT_EQ(g_customLW.sel, 0);
    }
}

TEST_F(CustomList, AnEmptyListDisablesEveryButtonAndBackReturnsToTheMenu) {
    g_screen = SCR_CUSTOM_LIST;
    frame();
    for (int x : {20 + 70, 166 + 55, 282 + 55, 398 + 55, 514 + 55}) {
        click((float)x, 334);
        EXPECT_EQ(g_screen, SCR_CUSTOM_LIST) << x;
        EXPECT_FALSE(g_confirm.active) << x;
    }
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_CUSTOM_LIST);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_EDIT_MENU);
}

TEST_F(CustomList, ARowStartsACareerAndModifierOpensTheEditor) {
    ASSERT_NO_FATAL_FAILURE(twoClubsOnFile(*this));
    const std::vector<int> list = created();
    g_screen = SCR_CUSTOM_LIST;
    g_clLW = ListW{1, 0, -1.0f};
    frame();
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_CAREER_OPT);
    EXPECT_EQ(g_newTeam, list[1]);
    EXPECT_EQ(g_newBack, SCR_CUSTOM_LIST);
    EXPECT_EQ(g_coptLW.sel, 11);
    g_screen = SCR_CUSTOM_LIST;
    frame();
    click(282 + 55, 334);   // "Modifier"
    EXPECT_EQ(g_screen, SCR_CLUB_EDIT);
    EXPECT_EQ(g_editTeam, list[1]);
    EXPECT_EQ(g_editBack, SCR_CUSTOM_LIST);
    EXPECT_FALSE(g_editForCareer);
}

}  // namespace
