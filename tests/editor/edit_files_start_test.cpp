// A start on edit files in a scratch data directory: the world build takes
// the player's club and his changes, a squad his player, a new career his
// staff member, and a career whose world holds a club of the player's own
// region and district saves and loads; a club career with a French club of
// the file plays its first season.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/career_screens/career_labels.h"
#include "career/career.h"
#include "career/save/raw_save.h"
#include "editor/compedit.h"
#include "editor/edit_files.h"
#include "editor/pyramid_edit.h"
#include "competition/competition.h"
#include "competition/season.h"
#include "tests/editor/edit_world.h"
#include "tests/support/club_season_driver.h"
#include "world/rng.h"
#include "world/text.h"

TEST(EditFilesStart, TheBuildTakesEveryFile) {
    WorldFixture guard;
    ScratchStart start;
    // The EDIT line names its club by index and ends with the club's built-in name, and the P line
    // names its club by name. All of them are taken from a world built on the same tables without
    // edit files, so they fit the build below.
    const World& tables = tableWorld();
    const int edited = tables.firstClub + 7;
    const int playerClub = tables.firstClub + 9;
    const std::string playerClubName = tables.teams[playerClub].name;
    start.dir.write("clubs_perso.txt",
                    "CLUB|FC Pays Neuf|FPN|Stade Neuf|Neufville|7|0055A4|FFFFFF|0055A4|1|45.0|1990|3000|1|2|2|2|"
                    "|0||0|000000|000000|000000|0|FRA|18|92|-1\n" +
                        fmt("EDIT|%d|Club Rebaptisé|CR|Stade Rebaptisé|AA0000|FFFFFF|AA0000|0|0|000000|000000|000000|0|",
                            edited) +
                        "Ville|Sponsor|1|" + tables.teams[edited].name + "\n");
    // The 0 after the club's name is the place in the squad, read back below as squad[0], and 88
    // comes back as the pace. The PRES line names a club that exists only through clubs_perso.txt,
    // so that club has to be in the world before its president can be applied.
    start.dir.write("joueurs_perso.txt", "P|" + playerClubName +
                                             "|0|Joueur Maison|3|10|22|88|87|70|40|10|80|0|0|0|0|3|4|Nevers|-1|90\n"
                                             "PRES|FC Pays Neuf|Claire Présidente|50|Nevers|1\n");
    start.dir.write("staff_perso.txt", "S|Adjoint Maison|0|5|48|Nevers|FC Pays Neuf\n");
    start.build();

    const int user = teamNamed("FC Pays Neuf");
    ASSERT_GE(user, 0);
    EXPECT_TRUE(g_world.teams[user].customClub);
    // Region 18 and district 92 are the first ids past the built-in French ones, so the test shows
    // that a club keeps ids no built-in entry backs.
    EXPECT_EQ(g_world.teams[user].region, 18);
    EXPECT_EQ(g_world.teams[user].district, 92);
    EXPECT_EQ(g_world.teams[user].presName, "Claire Présidente");
    EXPECT_EQ(g_world.teams[edited].name, "Club Rebaptisé");
    g_world.ensureSquad(playerClub);
    const Player& p = g_world.teams[playerClub].squad[0];
    EXPECT_EQ(p.name, "Joueur Maison");
    EXPECT_EQ(p.pace, 88);
    EXPECT_EQ(p.birthPlace, "Nevers");

    g_career.userTeam = user;
    g_career.initStaff();
    bool joined = false;
    for (const StaffMember& m : g_career.manager.staff) joined |= std::string(m.name) == "Adjoint Maison";
    EXPECT_TRUE(joined);

    // The career's world, with its club of region 18 and district 92, loads.
    const World base = g_world;
    // The hook hands the loader a copy of the world as built, created club included. It holds base
    // by reference, so base has to outlive the load.
    g_loadWorldSource = [&base](World& w) { w = base; };
    const std::string bytes = rawSaveBytes(g_career);
    // The career is blanked so that what follows can only come from the saved bytes.
    g_career = Career();
    const bool loaded = rawLoadBytes(g_career, bytes);
    // Unhooked before the assertion, because a failing ASSERT leaves the test at once and would
    // keep a hook pointing at a dead local.
    g_loadWorldSource = nullptr;
    ASSERT_TRUE(loaded);
    EXPECT_EQ(g_world.teams[user].region, 18);
    EXPECT_EQ(g_world.teams[user].district, 92);
}

TEST(EditFilesStart, AFrenchClubOfTheFilePlaysItsFirstSeason) {
    WorldFixture guard;
    RngGuard rng;
    // A fixed seed makes the season the same on each run; it is set after the RngGuard so that the
    // guard holds the generator's former state.
    g_rng = Rng(0xC1B0);
    ScratchStart start;
    // A legacy line: the district comes from the department and the town.
    start.dir.write("clubs_perso.txt",
                    "CLUB|AS Les Écluses|ASE|Stade du Canal|Montargis|44|7A1F3D|FFFFFF|7A1F3D|3|38.5|1985|2500|1|1|1|2|"
                    "Boulangerie du Canal|1\n");
    start.build();
    const int user = teamNamed("AS Les Écluses");
    ASSERT_GE(user, 0);
    ASSERT_GE(g_world.teams[user].district, 0);

    g_careerActive = true;
    g_career.newClubCareer(user, 2026);
    ASSERT_EQ(g_career.userTeam, user);
    int p = -1, q = -1, g = -1;
    const int tier = g_career.tierOfTeam(user, &p, &q, &g);
    ASSERT_GE(tier, 0);
    const Pyramid& pyramid = g_career.pyramids[p];
    EXPECT_EQ(pyramid.key, "FRA");
    // The club must stand in the pool of its own area at that tier, not merely in some pool of the
    // tier.
    EXPECT_EQ(pyramid.pools[q].key, pyramid.keyFor(tier, user));
    // The group counts the club itself, hence the minus one.
    const int opponents = (int)pyramid.pools[q].groups[g].size() - 1;
    ASSERT_GE(opponents, 1);
    EXPECT_GE(g_world.teams[user].squad.size(), 16u);

    driveClubSeason();
    int fixtures = 0, played = 0;
    // Both totals cover the club's matches in every competition, home and away. Equal totals mean
    // that none was left unplayed, and the league alone must give two per opponent: a group of 14
    // has 13 opponents and needs at least 26.
    for (const Competition& comp : g_career.season.competitions)
        for (const MatchRes& m : comp.matches)
            if (m.home == user || m.away == user) {
                ++fixtures;
                played += m.played;
            }
    EXPECT_EQ(played, fixtures);
    EXPECT_GE(played, 2 * opponents) << "the league's home and away matches";
    EXPECT_EQ(g_career.manager.monthsProcessed, 11);

    g_career.endSeason();
    EXPECT_EQ(g_career.userTeam, user);
    EXPECT_GE(g_world.teams[user].squad.size(), 16u);
    EXPECT_GE(g_career.tierOfTeam(user), 0) << "a league for the second season";
}

// The first team of that exact name in a world; -1 none.
static int teamIn(const World& world, const std::string& name) {
    // The first match wins when two teams share a name.
    for (int t = 0; t < (int)world.teams.size(); ++t)
        if (world.teams[t].name == name) return t;
    return -1;
}

TEST(EditFilesStart, ACreatedClubStartsInTheDivisionChosenForIt) {
    WorldFixture guard;
    RngGuard rng;
    g_rng = Rng(0x5EED);
    ScratchStart start;
    // The area of a club of the French pyramid's district divisions.
    const Team& brest = tableWorld().teams[teamIn(tableWorld(), "Stade Brestois 29")];
    // Only the last field, the chosen division, differs between lines; -1 there means no choice.
    // The captured team belongs to the static table world, so the reference stays good through the
    // rebuilds below.
    const auto clubLine = [&brest](int tier) {
        return "CLUB|AS Le Choix|ASC|Stade du Choix|Neufville|7|0055A4|FFFFFF|0055A4|1|45.0|1990|3000|1|2|2|2|"
               "|0||0|000000|000000|000000|0|FRA|" +
               fmt("%d|%d|%d\n", brest.region, brest.district, tier);
    };
    // This first build makes no choice of division; it only puts the club in the world so that
    // startDivisionAllowed can be asked about each tier.
    start.dir.write("clubs_perso.txt", clubLine(-1));
    start.build();
    int user = teamNamed("AS Le Choix");
    ASSERT_GE(user, 0);
    const int france = seniorPyramidOf(g_basePyramids, "FRA");
    ASSERT_GE(france, 0);
    const Pyramid& base = g_basePyramids[france];
    std::vector<int> allowed;
    for (int tier = 0; tier < (int)base.tiers.size(); ++tier)
        if (startDivisionAllowed(base, g_world.teams[user], tier)) allowed.push_back(tier);
    ASSERT_GE(allowed.size(), 2u) << "the district's and region's own divisions";
    // The loop pushed tiers in rising order, so the last one allowed is the deepest and must agree
    // with lowestLocalTier.
    const int deepest = lowestLocalTier(base, user);
    EXPECT_EQ(deepest, allowed.back());

    // A division of the area above the bottom, then one the club may not
    // choose (the national top), which gives the bottom.
    struct Case {
        // The division written in the file and the one the club then starts in. If the allowed
        // tiers were 5, 6 and 7, the cases would be 6 giving 6, 5 giving 5, and 0 giving 7.
        int written, started;
    } cases[] = {{allowed[allowed.size() - 2], allowed[allowed.size() - 2]}, {allowed[0], allowed[0]}, {0, deepest}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        start.dir.write("clubs_perso.txt", clubLine(c.written));
        start.build();
        // The label is asked for outside a career, where it tells the division the club will start
        // in; the previous pass ends with a career of its own.
        g_careerActive = false;
        user = teamNamed("AS Le Choix");
        ASSERT_GE(user, 0);
        // The refused choice stays as written: for the last case baseTier is 0 although the club
        // is placed in the deepest local tier.
        EXPECT_EQ(g_world.teams[user].baseTier, c.written) << "the file's division is read back";
        // Fetched again on each pass because the build has just remade the base pyramids.
        const Pyramid& pyramid = g_basePyramids[france];
        const int q = pyramid.poolIndex(c.started, pyramid.keyFor(c.started, user));
        ASSERT_GE(q, 0);
        EXPECT_EQ(divisionOf(user), "Débutera en " + poolLabel(pyramid, pyramid.pools[q], -1));
        // The text to be saved also carries the division as written, so saving does not replace a
        // refused choice with the fallback.
        EXPECT_NE(customClubsText(g_world).find(fmt("|%d|%d|%d|", brest.region, brest.district, c.written)),
                  std::string::npos);

        g_careerActive = true;
        // The career is led with another club, so the created one is placed as an ordinary member
        // of the pyramid.
        g_career.newClubCareer(g_world.firstClub + 3, 2026);
        EXPECT_EQ(g_career.tierOfTeam(user), c.started);
        g_careerActive = false;
    }
}

// Every player of a squad, one line each.
static std::string squadText(int team) {
    // The squad is made sure of first, then written out in order, so comparing two texts also
    // catches a changed order and not only changed values.
    g_world.ensureSquad(team);
    std::string out;
    for (const Player& p : g_world.teams[team].squad)
        out += fmt("%s %d %d %d %d\n", p.name.c_str(), p.age, p.pace, p.shooting, p.pos);
    return out;
}

static int sideOf(int club, int category) {
    // A side is a team of its own, tied to its club by parent and told apart by category; -1 when
    // the club has none of that category.
    for (int t = 0; t < (int)g_world.teams.size(); ++t)
        if (g_world.teams[t].parent == club && g_world.teams[t].category == category) return t;
    return -1;
}

// What the editors change comes back as it was after a restart: a created
// club renamed keeps its players and its U19 side's, and a French club moved
// to another division stays there, the game's own file logging nothing.
TEST(EditFilesStart, ARenameAndAFrenchMoveSurviveARestart) {
    WorldFixture guard;
    ScratchStart start;
    start.dir.write("clubs_perso.txt",
                    "CLUB|AS Avant|ASA|Stade Avant|Nevers|58|0055A4|FFFFFF|0055A4|1|45.0|1990|3000|1|2|2|2||1\n");
    start.build();
    int club = teamNamed("AS Avant");
    ASSERT_GE(club, 0);
    ASSERT_GE(sideOf(club, CAT_U19), 0);
    // Both texts are taken under the old name and compared after the restart under the new one.
    const std::string squad = squadText(club);
    const std::string youth = squadText(sideOf(club, CAT_U19));

    const int france = seniorPyramidOf(g_basePyramids, "FRA");
    ASSERT_GE(france, 0);
    Pyramid& fra = g_basePyramids[france];
    const int moved = fra.pools[fra.poolIndex(0, 0)].teams.front();
    // The club is remembered by name, since the restart looks teams up afresh. The size of the top
    // pool is likewise taken before the move.
    const std::string movedName = g_world.teams[moved].name;
    const size_t topClubs = fra.pools[fra.poolIndex(0, 0)].teams.size();

    // The two saves write into the current directory, so the test steps into the scratch one for
    // them and back out afterwards.
    std::filesystem::current_path(start.dir.path);
    // The club already bears its new name when carryClubRename runs, so the old one has to be
    // passed along; a null result means no complaint.
    g_world.teams[club].name = "AS Après";
    EXPECT_EQ(carryClubRename(g_world, club, "AS Avant"), nullptr);
    EXPECT_TRUE(saveCustomClubs());
    // The move goes down one tier, from 0 to 1, and the pyramid is marked as edited before the
    // save that has to carry it.
    pyrMoveClub(fra, moved, 1);
    markPyrEdited("FRA");
    EXPECT_TRUE(saveCompEdits());
    std::filesystem::current_path(start.was);
    EXPECT_LT(std::filesystem::file_size(std::filesystem::path(start.dir.path) / COMP_EDITS_FILE), 16000u) << "the moved pools only";

    // Only the rebuild is captured. Complaints about edit files start with "EDIT:", so finding
    // none shows that the program accepts all it wrote itself.
    testing::internal::CaptureStderr();
    start.build();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("EDIT:"), std::string::npos) << log;
    club = teamNamed("AS Après");
    ASSERT_GE(club, 0);
    EXPECT_EQ(squadText(club), squad);
    ASSERT_GE(sideOf(club, CAT_U19), 0);
    EXPECT_EQ(g_world.teams[sideOf(club, CAT_U19)].name, "AS Après U19");
    EXPECT_EQ(squadText(sideOf(club, CAT_U19)), youth);

    const Pyramid& rebuilt = g_basePyramids[france];
    // The top pool stays one club short, so the move was applied once and the tables did not put
    // the club back.
    EXPECT_EQ(rebuilt.pools[rebuilt.poolIndex(0, 0)].teams.size(), topClubs - 1);
    EXPECT_EQ(g_world.teams[teamNamed(movedName)].baseTier, 1);
}
