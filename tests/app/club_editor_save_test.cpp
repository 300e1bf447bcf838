// The club editor's save and its region and district pick: the checks in
// their order, what the save derives, where a new club starts, what it
// writes inside and outside a career, what a renamed club keeps across a
// restart, the editor menu's count after a save, and what the pick fills in.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/club_screens/club_card.h"
#include "app/editors/edit_menu.h"
#include "app/mode_screens/career_opt.h"
#include "editor/compedit.h"
#include "editor/edit_lines.h"
#include "editor/geo_names.h"
#include "editor/pyramid_edit.h"
#include "tests/app/club_editor_fixture.h"
#include "world/geography.h"
#include "world/pyramid.h"
#include "world/text.h"
#include "world/youth_pyramids.h"

namespace {

using ClubSave = ClubEditorTest;
using DeptPick = ClubEditorTest;

// A French new club in region r and district d.
void placeInFrance(int district) {
    // Taking the region from the district keeps the two consistent, so a case that uses this
    // helper passes the area checks. It is called after edit(), because edit(-1) opens the form
    // with the region unset at -1.
    g_ed.nation = World::nationIndex("FRA");
    g_ed.district = district;
    g_ed.region = districtRegion(district);
}

int deptOfCode(const char* code) {
    // The text is compared through std::string, since two char pointers would compare by address.
    // An unknown code gives -1, which callers must not use as an index.
    for (int d = 0; d < NUM_DEPTS; ++d)
        if (std::string(DEPTS[d].code) == code) return d;
    return -1;
}

int youthSide(int club, int category) {
    // A youth side is an ordinary team tied to its club by parent. The lowest index wins, so a
    // second side of the same category would go unnoticed here; the career test counts the teams
    // as well for that reason.
    for (int t = 0; t < (int)g_world.teams.size(); ++t)
        if (g_world.teams[t].parent == club && g_world.teams[t].category == category) return t;
    return -1;
}

// A pyramid of one division whose single pool has this scope and key,
// standing for the German one.
void germanPyramidOf(int scope, int key) {
    // A failed ASSERT returns from this helper only, and the calling case goes on.
    const int p = editorPyrForNation(World::nationIndex("GER"));
    ASSERT_GE(p, 0);
    Pyramid& pyr = g_basePyramids[p];
    // Both the tiers and the pools are cut down to one, so each call fully replaces the scope and
    // key that an earlier case left in the shared g_basePyramids.
    pyr.tiers.resize(1);
    pyr.tiers[0].scope = scope;
    pyr.pools.clear();
    Pool pool;
    pool.tier = 0;
    pool.key = key;
    pyr.pools.push_back(pool);
}

TEST_F(ClubSave, ChecksRefuseInTheirOrderAndKeepTheEditorOpen) {
    // The nation is searched for instead of named, so the case holds whichever nations have an
    // editable pyramid. The loop stops at the first match.
    int noPyramid = -1;
    for (int n = 0; n < NUM_NATIONS && noPyramid < 0; ++n)
        if (editorPyrForNation(n) < 0) noPyramid = n;
    ASSERT_GE(noPyramid, 0);
    // The first case breaks two rules at once, a blank name and nation -1, and expects the message
    // about the name, which proves that the name is checked first. The last case fills in a valid
    // French area, so that only the name can be refused.
    struct Case {
        const char* what;
        std::function<void()> setUp;
        const char* toast;
    } cases[] = {
        {"spaces", [] { g_ed.name = "   "; g_ed.nation = -1; }, "Le club doit avoir un nom"},
        {"no pyramid", [&] { g_ed.nation = noPyramid; }, "Choisissez un pays possédant un championnat"},
        {"France without district", [] { g_ed.region = 2; }, "Choisissez la région et le district du club"},
        {"France without region", [] { g_ed.district = 4; }, "Choisissez la région et le district du club"},
        {"no pool for the area",
         [&] {
             // The form's region is still -1 here and the only pool has key 5, so no pool fits the
             // club and the refusal is about the missing championship.
             germanPyramidOf(SCOPE_REGIONAL, 5);
             g_ed.nation = nation("GER");
         },
         "Choisissez un district possédant un championnat"},
        {"regional start without region",
         [&] {
             // Key -1 equals the form's unset region, so the pool no longer rules the club out and
             // the save gets as far as asking for the region itself.
             germanPyramidOf(SCOPE_REGIONAL, -1);
             g_ed.nation = nation("GER");
         },
         "Choisissez la région du club"},
        {"zone start without region",
         [&] {
             germanPyramidOf(SCOPE_ZONE, -1);
             g_ed.nation = nation("GER");
         },
         "Choisissez la région du club"},
        {"district start without district",
         [&] {
             // The same setup at district scope: the message now asks for the district, so the
             // wording follows the scope of the starting division.
             germanPyramidOf(SCOPE_DISTRICT, -1);
             g_ed.nation = nation("GER");
         },
         "Choisissez le district du club"},
        {"folded name taken", [] { placeInFrance(10); g_ed.name = "ÉLAN"; }, "Un club porte déjà ce nom"},
    };
    g_world.build();
    // The extra one is the club "Elan" that each case creates after its own build; a refused save
    // must leave the count exactly there.
    const size_t teams = g_world.teams.size() + 1;
    for (const Case& c : cases) {
        // Each case starts from a rebuilt world with its own "Elan". Without the rebuild the
        // created clubs would pile up and the team count would drift from case to case.
        g_world.build();
        ASSERT_GE(createdClub("Elan"), 0);
        ASSERT_NO_FATAL_FAILURE(edit(-1));
        c.setUp();
        // Clearing the toast keeps a message left by the previous case from satisfying the check
        // below.
        g_toast.clear();
        finishClubEditor();
        EXPECT_EQ(g_toast, c.toast) << c.what;
        EXPECT_EQ(g_screen, SCR_CLUB_EDIT) << c.what;
        EXPECT_EQ(g_world.teams.size(), teams) << c.what;
        // Empty text means that the refusal came before any write, and also that createdClub()
        // alone puts nothing in the clubs file.
        EXPECT_EQ(fileText(CLUBS_EDIT_FILE), "") << c.what;
    }

    // A built-in club renamed so is refused too; its own name in capitals is not.
    g_world.build();
    ASSERT_GE(createdClub("Elan"), 0);
    const int brest = team("Stade Brestois 29");
    ASSERT_NO_FATAL_FAILURE(edit(brest));
    // "ÉLAN" and "Elan" differ in both accent and capitals, so the comparison has to fold the two.
    g_ed.name = "ÉLAN";
    finishClubEditor();
    EXPECT_EQ(g_toast, "Un club porte déjà ce nom");
    EXPECT_EQ(g_world.teams[brest].name, "Stade Brestois 29");
    // The refusal left the form open on the same club, so the name can be corrected and saved
    // again without another edit(). The duplicate check has to skip the club being edited, or its
    // own name would block it.
    g_ed.name = "STADE BRESTOIS 29";
    finishClubEditor();
    EXPECT_EQ(g_toast, "Club modifié et enregistré");
    EXPECT_EQ(g_world.teams[brest].name, "STADE BRESTOIS 29");
}

TEST_F(ClubSave, TheSaveTidiesTheNamesAndDerivesTheKits) {
    // An empty short name is cut from the tidied name: "Sporting Étoile" gives "Sporting ", nine
    // characters with the trailing space kept, while "Bihan" is short enough to stay whole. A
    // typed " ASP " is trimmed to "ASP". The away kit is built from the home colours turned round,
    // so 0xE2001A with 0x101010 reuses those two; when both are 0x0055A4, white 0xFFFFFF comes in,
    // as turning them round would change nothing.
    struct Case {
        std::string name, shortName;
        int32_t shirt, second;
        std::string storedName, storedShort;
        Kit away;
    } cases[] = {
        {"  Sporting Étoile ", "", 0x0055A4, 0x0055A4, "Sporting Étoile", "Sporting ",
         {0xFFFFFF, 0xFFFFFF, 0x0055A4, 0x0055A4, 0}},
        {"AS Plouzané", " ASP ", 0x0055A4, 0xFFFFFF, "AS Plouzané", "ASP", {0xFFFFFF, 0x0055A4, 0xFFFFFF, 0xFFFFFF, 0}},
        {"Bihan", "", 0xE2001A, 0x101010, "Bihan", "Bihan", {0x101010, 0xE2001A, 0x101010, 0x101010, 0}},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(edit(-1));
        placeInFrance(10);
        g_edU19 = false;
        g_ed.name = c.name;
        g_ed.shortName = c.shortName;
        g_ed.kits[0].shirt = c.shirt;
        g_ed.kits[0].second = c.second;
        finishClubEditor();
        // The lookup uses the stored name, so a save that kept the outer spaces would fail here,
        // with the toast printed to show why.
        const int t = team(c.storedName);
        ASSERT_GE(t, 0) << c.name << " " << g_toast;
        // The reference is used only until the end of this pass; the next pass adds a team, which
        // may move the vector's storage.
        const Team& club = g_world.teams[t];
        EXPECT_EQ(club.shortName, c.storedShort);
        // The home socks are not set by the case: the save gives them the shirt's colour.
        EXPECT_EQ(club.kits[0].socks, c.shirt);
        EXPECT_EQ(club.kits[1].shirt, c.away.shirt) << c.name;
        EXPECT_EQ(club.kits[1].second, c.away.second) << c.name;
        EXPECT_EQ(club.kits[1].shorts, c.away.shorts) << c.name;
        EXPECT_EQ(club.kits[1].socks, c.away.socks) << c.name;
        // The id comes from the tidied name, not from what was typed: hashing "  Sporting Étoile "
        // with its spaces would give another value.
        EXPECT_EQ(club.id, hashStr(c.storedName) ^ 0x1234u);
        EXPECT_TRUE(club.customClub);
    }
}

// The deepest division of the French pyramid with a pool keyed so at that scope.
int deepestWith(const Pyramid& p, int scope, int key) {
    // A higher tier number is a deeper division, so the maximum is kept over all matching pools.
    // The result is -1 when no pool matches, and callers assert on that before relying on it where
    // it matters.
    int best = -1;
    for (const Pool& pool : p.pools)
        if (p.tiers[pool.tier].scope == scope && pool.key == key) best = std::max(best, (int)pool.tier);
    return best;
}

TEST_F(ClubSave, ANewFrenchClubStartsInTheDeepestDivisionOfItsArea) {
    const int fra = editorPyrForNation(nation("FRA"));
    ASSERT_GE(fra, 0);
    // This is a reference into the shared pyramids, so the pools erased below are gone for the
    // save too. That is how the test forces each fallback in turn.
    Pyramid& p = g_basePyramids[fra];
    const int district = 10;
    const int region = districtRegion(district);
    const int ownDistrict = deepestWith(p, SCOPE_DISTRICT, district);
    ASSERT_GE(ownDistrict, 0);
    // Returns the starting division of a freshly saved club, or -2 when the club was not made.
    // deepestWith() answers -1 for no division, so a failed save can never look like a match. The
    // checks inside are EXPECTs because gtest's ASSERT macros need a function returning void.
    auto created = [&](const char* name) {
        EXPECT_NO_FATAL_FAILURE(edit(-1));
        placeInFrance(district);
        g_edU19 = false;
        g_ed.name = name;
        finishClubEditor();
        const int t = team(name);
        EXPECT_GE(t, 0) << g_toast;
        return t >= 0 ? g_world.teams[t].baseTier : -2;
    };
    EXPECT_EQ(created("Club Un"), ownDistrict);
    // Without pools of its district, its region's deepest division; without
    // those either, the deepest national one.
    std::erase_if(p.pools, [&](const Pool& pool) { return p.tiers[pool.tier].scope == SCOPE_DISTRICT; });
    // Computed after the district pools are gone and asserted to exist, so the next club has a
    // regional pool to fall back on.
    const int ownRegion = deepestWith(p, SCOPE_REGIONAL, region);
    ASSERT_GE(ownRegion, 0);
    EXPECT_EQ(created("Club Deux"), ownRegion);
    // Everything that is not national goes at once, so neither a region nor a zone can still offer
    // a place. The national pools are then looked up with key 0.
    std::erase_if(p.pools, [&](const Pool& pool) { return p.tiers[pool.tier].scope != SCOPE_NATIONAL; });
    EXPECT_EQ(created("Club Trois"), deepestWith(p, SCOPE_NATIONAL, 0));
}

TEST_F(ClubSave, ANewClubOutsideACareerGetsItsYouthSidesAndItsFiles) {
    ASSERT_NO_FATAL_FAILURE(edit(-1));
    placeInFrance(10);
    g_ed.name = "Racing Kerhuel";
    g_ed.presName = "Annaig Le Gall";
    g_ed.presFemale = true;
    finishClubEditor();
    const int t = team("Racing Kerhuel");
    ASSERT_GE(t, 0);
    EXPECT_EQ(g_toast, "Racing Kerhuel a été créé avec son équipe U19");
    EXPECT_EQ(g_screen, SCR_EDIT_MENU);
    // The youth choice is one switch in the form, yet it founds two sides, U19 and U17, although
    // the toast names only the first.
    EXPECT_GE(youthSide(t, CAT_U19), 0);
    EXPECT_GE(youthSide(t, CAT_U17), 0);
    EXPECT_NE(fileText(CLUBS_EDIT_FILE).find("CLUB|Racing Kerhuel|"), std::string::npos);
    // The president goes to the players file, not the clubs file, on a line tied to the club by
    // its name. A rename therefore has to rewrite this file as well.
    EXPECT_NE(fileText(PLAYERS_EDIT_FILE).find("PRES|Racing Kerhuel|Annaig Le Gall|"), std::string::npos);

    // Without youth the toast says nothing of them.
    ASSERT_NO_FATAL_FAILURE(edit(-1));
    placeInFrance(10);
    g_ed.name = "Racing Kerhuel 2";
    g_edU19 = false;
    finishClubEditor();
    EXPECT_EQ(g_toast, "Racing Kerhuel 2 a été créé");
    // The toast checked just above shows that the club was made, so a negative result means it has
    // no youth side, not that the lookup failed.
    EXPECT_LT(youthSide(team("Racing Kerhuel 2"), CAT_U19), 0);
}

TEST_F(ClubSave, ANewClubDuringAClubCareerGoesThroughTheCareer) {
    const int brest = team("Stade Brestois 29");
    startCareer(brest);
    ASSERT_FALSE(g_career.season.competitions.empty());
    // Taken before the save, since clubs may already be waiting for next season; the check below
    // looks for growth and then for this very club.
    const size_t pending = g_career.pendingClubs.size();
    ASSERT_NO_FATAL_FAILURE(edit(-1, SCR_HUB));
    placeInFrance(10);
    g_ed.name = "Entente Kerhuel";
    // Counted after the form is opened and before the save, so the difference covers only what the
    // save adds.
    const size_t teams = g_world.teams.size();
    finishClubEditor();
    const int t = team("Entente Kerhuel");
    ASSERT_GE(t, 0) << g_toast;
    EXPECT_EQ(g_toast, "Entente Kerhuel entrera en compétition la saison prochaine (avec son équipe U19)");
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_GT(g_career.pendingClubs.size(), pending);
    EXPECT_NE(std::find(g_career.pendingClubs.begin(), g_career.pendingClubs.end(), t), g_career.pendingClubs.end());
    // The youth sides the career founded, none from the world's own maker first.
    const int u19 = youthSide(t, CAT_U19);
    ASSERT_GE(u19, 0);
    // The U19 side sits directly behind its club. Together with the count of three new teams (the
    // club, U19 and U17), this rules out a second set of youth sides.
    EXPECT_EQ(u19, t + 1);
    EXPECT_GE(youthSide(t, CAT_U17), 0);
    EXPECT_EQ(g_world.teams.size(), teams + 3);
    EXPECT_TRUE(g_careerActive);
}

TEST_F(ClubSave, AClubMadeForANewCareerGoesToTheCareerOptions) {
    ASSERT_NO_FATAL_FAILURE(edit(-1, SCR_PICK, true));
    placeInFrance(10);
    g_ed.name = "Avenir Kerhuel";
    // Set to -1 so that finding the new club's index there afterwards proves that the save chose
    // it.
    g_newTeam = -1;
    finishClubEditor();
    const int t = team("Avenir Kerhuel");
    ASSERT_GE(t, 0);
    EXPECT_EQ(g_screen, SCR_CAREER_OPT);
    EXPECT_EQ(g_newTeam, t);
    EXPECT_EQ(g_newBack, SCR_MAIN);
    EXPECT_EQ(g_coptLW.sel, 11);
    EXPECT_EQ(g_toast, "");
    EXPECT_GE(youthSide(t, CAT_U19), 0);

    // Outside a career, a club made from the picker returns to the editor menu.
    ASSERT_NO_FATAL_FAILURE(edit(-1, SCR_PICK, false));
    placeInFrance(10);
    g_ed.name = "Avenir Kerhuel 2";
    finishClubEditor();
    EXPECT_EQ(g_screen, SCR_EDIT_MENU);
}

TEST_F(ClubSave, ABuiltInClubKeepsItsStrengthStadiumAndAreaAndItsEditsSurviveARestart) {
    const int brest = team("Stade Brestois 29");
    // The stadium is prepared before the copy is taken, so that the bar level compared later is
    // not one filled in after the copy.
    ensureStadium(brest);
    // This has to be a copy: the save changes the team in place, and a reference would compare the
    // club with itself.
    const Team before = g_world.teams[brest];
    g_ficheBack = SCR_EDIT_DB;
    ASSERT_NO_FATAL_FAILURE(edit(brest, SCR_FICHE));
    // The values are written straight into the form, past the row locks that would stop a player,
    // so the save itself must drop strength, bar level and region for a built-in club.
    g_ed.strength = 7;
    // The modulo keeps the level between 0 and 5 and always different from the old one: 2 becomes
    // 3, and 5 becomes 0.
    g_ed.stadiumInfo.barLevel = (uint8_t)((before.stadiumInfo.barLevel + 1) % 6);
    g_ed.region = 0;
    g_ed.town = "Landerneau";
    g_ed.shirtSponsor = "Crêperie du Port";
    g_ed.presFemale = true;
    g_ed.presName = "Maïwenn Quéré";
    g_edU19 = false;
    finishClubEditor();
    EXPECT_EQ(g_toast, "Club modifié et enregistré");
    EXPECT_EQ(g_screen, SCR_FICHE);
    EXPECT_EQ(g_ficheBack, SCR_EDIT_DB);
    const Team& after = g_world.teams[brest];
    EXPECT_TRUE(after.editedClub);
    EXPECT_EQ(after.strength, before.strength);
    EXPECT_EQ(after.stadiumInfo.barLevel, before.stadiumInfo.barLevel);
    EXPECT_EQ(after.region, before.region);

    // The next start reads the files back.
    g_pres.clear();
    g_pedits.clear();
    // With both containers emptied and this flag lowered, the president found after the build can
    // only come from the file, not from memory.
    g_peditsLoaded = false;
    g_world.build();
    const Team& read = g_world.teams[brest];
    EXPECT_EQ(read.town, "Landerneau");
    EXPECT_EQ(read.shirtSponsor, "Crêperie du Port");
    EXPECT_EQ(read.presName, "Maïwenn Quéré");
    EXPECT_TRUE(read.presFemale);
}

TEST_F(ClubSave, ACreatedClubDuringACareerKeepsItsAreaAndDivision) {
    const int own = createdClub("Club Témoin");
    Team& club = g_world.teams[own];
    club.region = 2;
    club.district = 7;
    club.baseTier = 9;
    startCareer(team("Stade Brestois 29"));
    // Read only after startCareer(), because the career may move the club out of the division 9
    // set above. It goes through the index again, as the earlier reference may no longer be valid.
    const int division = g_world.teams[own].baseTier;   // as the career placed it
    ASSERT_NO_FATAL_FAILURE(edit(own, SCR_CUSTOM_LIST));
    g_ed.nation = nation("GER");
    g_ed.region = 5;
    g_ed.district = 30;
    // Picks a division sure to differ from the current one: 2 when the club is in 1, otherwise 1.
    // A save that wrongly took it over would then show.
    g_ed.baseTier = division == 1 ? 2 : 1;
    g_ed.strength = 44;
    g_edU19 = false;
    finishClubEditor();
    const Team& saved = g_world.teams[own];
    EXPECT_EQ(saved.nation, nation("FRA"));
    EXPECT_EQ(saved.region, 2);
    EXPECT_EQ(saved.district, 7);
    EXPECT_EQ(saved.baseTier, division);
    // Strength is the one change that gets through, which shows that the save was really carried
    // out and only held back the area and division.
    EXPECT_EQ(saved.strength, 44);
    EXPECT_EQ(g_screen, SCR_CUSTOM_LIST);
}

TEST_F(ClubSave, AFailedWriteSaysSoInsteadOfTheSuccess) {
    // A directory where the file should be makes every write fail.
    ASSERT_EQ(mkdir(scratch.file(CLUBS_EDIT_FILE).c_str(), 0755), 0);
    ASSERT_NO_FATAL_FAILURE(edit(team("Stade Brestois 29")));
    g_edU19 = false;
    finishClubEditor();
    EXPECT_EQ(g_toast, "Impossible d'enregistrer clubs_perso.txt");
    // A new club takes another path through the save and has its own success message, so it is
    // tried as well; the failure must replace that message too.
    ASSERT_NO_FATAL_FAILURE(edit(-1));
    placeInFrance(10);
    g_ed.name = "Club Sans Fichier";
    finishClubEditor();
    EXPECT_EQ(g_toast, "Impossible d'enregistrer clubs_perso.txt");
}

TEST_F(DeptPick, ARegionKeepsItsOwnDistrictAndClearsAnother) {
    ASSERT_NO_FATAL_FAILURE(edit(-1));
    const int district = 10;
    const int region = districtRegion(district);
    // The next region, wrapping to 0 after the last, so it is a valid row that differs from the
    // district's own region.
    const int other = (region + 1) % NUM_REGIONS;
    struct Case { int region; int district; } cases[] = {{region, district}, {other, -1}};
    for (const Case& c : cases) {
        placeInFrance(district);
        // Any set department will do: both cases expect -1 afterwards, even the one that confirms
        // the same region and keeps the district.
        g_ed.department = 5;
        g_edRow = CED_REGION;
        tap(KEY_ENTER);
        ASSERT_EQ(g_screen, SCR_DEPT_PICK);
        EXPECT_EQ(g_geoPickKind, 1);
        EXPECT_EQ(g_deptLW.sel, region);   // the current region is highlighted
        // Moves the highlight directly instead of pressing arrows. For regions the row number is
        // the region's index, as the check above relies on.
        g_deptLW = ListW{c.region, 0, -1.0f};
        tap(KEY_ENTER);
        ASSERT_EQ(g_screen, SCR_CLUB_EDIT);
        EXPECT_EQ(g_ed.region, c.region);
        EXPECT_EQ(g_ed.district, c.district);
        EXPECT_EQ(g_ed.department, -1);
        EXPECT_EQ(g_edRow, CED_REGION);
    }
}

TEST_F(DeptPick, WithoutRegionEveryDistrictIsListedAndABuiltInOneFillsTheArea) {
    ASSERT_NO_FATAL_FAILURE(edit(-1));
    ASSERT_EQ(g_ed.region, -1);
    g_edRow = CED_DISTRICT;
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_DEPT_PICK);
    const std::vector<GeoDistrictDef> all = geoDistricts("FRA", -1);
    // Region -1 asks for the districts of all regions. The count matches the built-in ones, so no
    // custom district is in the list at this point.
    ASSERT_EQ((int)all.size(), numDistricts());
    std::set<int> regions;
    for (const GeoDistrictDef& d : all) regions.insert(d.region);
    EXPECT_GT(regions.size(), 1u);

    // Finistère's district: a club of Brest keeps its town, another gets a
    // town of the district's departments.
    const int brestDistrict = districtFor(deptOfCode("29"), "Brest", "");
    ASSERT_GE(brestDistrict, 0);
    for (const char* town : {"Brest", "Lille", ""}) {
        ASSERT_NO_FATAL_FAILURE(edit(-1));
        g_ed.town = town;
        g_edRow = CED_DISTRICT;
        tap(KEY_ENTER);
        // The district's number serves as the row here, which works only because the unfiltered
        // list runs in that order. A list narrowed to one region needs a search for the row.
        g_deptLW = ListW{brestDistrict, 0, -1.0f};
        tap(KEY_ENTER);
        ASSERT_EQ(g_screen, SCR_CLUB_EDIT);
        EXPECT_EQ(g_ed.district, brestDistrict);
        EXPECT_EQ(g_ed.region, districtRegion(brestDistrict));
        ASSERT_GE(g_ed.department, 0);
        // Feeding the department and town back in must lead to the picked district, so the two
        // agree with it whichever replacement town was chosen.
        EXPECT_EQ(districtFor(g_ed.department, g_ed.town, ""), brestDistrict) << town << " -> " << g_ed.town;
        if (std::string(town) == "Brest") EXPECT_EQ(g_ed.town, "Brest");
        else EXPECT_FALSE(g_ed.town.empty());
    }
}

TEST_F(DeptPick, ACustomFrenchDistrictLeavesTheDepartmentAndTown) {
    const int id = geoAddDistrict("FRA", 3, "Pays des Abers");
    // Custom districts are numbered from numDistricts() upwards, so an id alone tells them from
    // the built-in ones.
    ASSERT_GE(id, numDistricts());
    ASSERT_NO_FATAL_FAILURE(edit(-1));
    g_ed.region = 3;
    g_ed.department = 12;
    g_ed.town = "Lannilis";
    g_edRow = CED_DISTRICT;
    tap(KEY_ENTER);
    const std::vector<GeoDistrictDef> listed = geoDistricts("FRA", 3);
    // In the list of a single region the row is not the district's id, so it is looked up in the
    // same list that the screen shows.
    int row = -1;
    for (int i = 0; i < (int)listed.size(); ++i)
        if (listed[i].id == id) row = i;
    ASSERT_GE(row, 0);
    g_deptLW = ListW{row, 0, -1.0f};
    tap(KEY_ENTER);
    EXPECT_EQ(g_ed.district, id);
    EXPECT_EQ(g_ed.region, 3);
    // The old department 12 is cleared, while the typed town stays, unlike with a built-in
    // district, which may replace both.
    EXPECT_EQ(g_ed.department, -1);
    EXPECT_EQ(g_ed.town, "Lannilis");
    EXPECT_EQ(editorDistrictLabel(), "Pays des Abers");
    // Removed so that the added district does not reach the tests that count the built-in ones.
    geoDeleteDistrict("FRA", id);

    // Back leaves the pick without a change.
    g_edRow = CED_REGION;
    tap(KEY_ENTER);
    // Row 0 is highlighted, a region other than the form's 3, so a Back key that confirmed the
    // choice would be noticed.
    g_deptLW = ListW{0, 0, -1.0f};
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_CLUB_EDIT);
    EXPECT_EQ(g_ed.region, 3);
}



// The division of the club in the French pyramid, -1 when it is in none.
int frenchDivisionOf(int club) {
    for (const Pyramid& p : g_basePyramids) {
        // Both conditions are needed: a pyramid may carry the French key without being one that
        // the editor can change, and those are passed over.
        if (p.key != "FRA" || !pyrEditable(p)) continue;
        for (const Pool& pool : p.pools)
            for (int32_t t : pool.teams)
                if (t == club) return pool.tier;
    }
    return -1;
}

int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    // The search resumes one character after each match, so overlapping matches count too: "aa"
    // occurs twice in "aaa".
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

int u19SideOf(int club) {
    for (int t = 0; t < (int)g_world.teams.size(); ++t)
        if (g_world.teams[t].parent == club && g_world.teams[t].category == CAT_U19) return t;
    return -1;
}

TEST_F(ClubSave, TheRenamedClubKeepsItsPlayersPresidentStaffAndDivisionAcrossARestart) {
    // The two kinds of club are stored differently, so the whole rename is run once for each,
    // starting from a fresh world.
    for (const bool created : {false, true}) {
        SCOPED_TRACE(created ? "created club" : "built-in club");
        g_world.build();
        resetEditors();
        // The pass writes this file further down; left in place, it would carry the first pass's
        // pyramid into the second.
        std::remove(COMP_EDITS_FILE);
        const std::string oldName = created ? "Club Témoin" : "Stade Brestois 29";
        const std::string newName = created ? "Témoin Renommé" : "Brest Armor";
        const int club = created ? createdClub(oldName) : team(oldName);
        ASSERT_GE(club, 0);
        if (created) {
            // The created club needs its youth side made here, while the built-in one already has
            // it, as the assertion on youth below expects.
            makeU19Team(g_world, club);
            ASSERT_TRUE(saveCustomClubs());
        }
        const int youth = u19SideOf(club);
        ASSERT_GE(youth, 0);
        // For a created club the part after the old name is kept and put behind the new one.
        // size() and substr() both count bytes, so "Club Témoin", 12 bytes with its two-byte é, is
        // still cut off exactly.
        const std::string youthName = g_world.teams[youth].name;
        // A created club's youth side is made after its name at every start;
        // a built-in one keeps the name it is built with.
        const std::string youthNewName = created ? newName + youthName.substr(oldName.size()) : youthName;

        g_world.ensureSquad(club);
        g_world.teams[club].squad[0].name = "Goulven Le Bihan";
        g_world.teams[club].squad[0].pace = 97;
        ASSERT_TRUE(savePlayerEdit(g_world.teams[club], 0));
        g_world.ensureSquad(youth);
        g_world.teams[youth].squad[1].name = "Tanguy Jeune";
        ASSERT_TRUE(savePlayerEdit(g_world.teams[youth], 1));
        g_world.teams[club].presName = "Maïwenn Quéré";
        ASSERT_TRUE(savePresident(g_world.teams[club]));
        CustomStaff coach;
        coach.name = "Yann Adjoint";
        // The coach refers to his club by name, not by index, so he would be left without it if
        // the rename did not change this entry as well.
        coach.club = oldName;
        customStaff().push_back(coach);
        ASSERT_TRUE(saveCustomStaff());
        // Noted before the rename and compared after the restart. A club in no French pool gives
        // -1, and must then still be in none.
        const int division = frenchDivisionOf(club);
        markPyrEdited("FRA");
        ASSERT_TRUE(saveCompEdits());

        ASSERT_NO_FATAL_FAILURE(edit(club, SCR_EDIT_MENU));
        g_ed.name = newName;
        finishClubEditor();
        EXPECT_EQ(g_toast, "Club modifié et enregistré");
        EXPECT_EQ(g_world.teams[youth].name, youthNewName);
        // One president line, under the new name; no line under the old one.
        const std::string players = fileText(PLAYERS_EDIT_FILE);
        EXPECT_EQ(occurrences(players, "PRES|"), 1) << players;
        // The bars on both sides matter: a youth side whose name merely begins with the old club
        // name has no bar right after it and is not counted.
        EXPECT_EQ(occurrences(players, "|" + oldName + "|"), 0) << players;

        // The next start reads the files back.
        g_pedits.clear();
        g_pres.clear();
        g_peditsLoaded = false;
        g_cstaff.clear();
        // The staff list is dropped together with the player edits and presidents, so everything
        // checked from here on has to come back from the files.
        g_cstaffLoaded = false;
        g_world.build();
        // The club is looked up again by its new name instead of trusting the index from before
        // the build.
        const int read = team(newName);
        ASSERT_GE(read, 0);
        EXPECT_EQ(g_world.teams[read].presName, "Maïwenn Quéré");
        g_world.ensureSquad(read);
        EXPECT_EQ(g_world.teams[read].squad[0].name, "Goulven Le Bihan");
        EXPECT_EQ(g_world.teams[read].squad[0].pace, 97);
        const int youthRead = team(youthNewName);
        ASSERT_GE(youthRead, 0);
        // The youth side must hang on the renamed club, not merely exist under the right name.
        EXPECT_EQ(g_world.teams[youthRead].parent, read);
        g_world.ensureSquad(youthRead);
        EXPECT_EQ(g_world.teams[youthRead].squad[1].name, "Tanguy Jeune");
        ASSERT_EQ(customStaff().size(), 1u);
        EXPECT_EQ(customStaff()[0].club, newName);
        EXPECT_EQ(frenchDivisionOf(read), division);
        // Deleted so that the next pass does not read this pass's players, staff and clubs when it
        // builds its world.
        std::remove(PLAYERS_EDIT_FILE);
        std::remove(STAFF_EDIT_FILE);
        std::remove(CLUBS_EDIT_FILE);
    }
}

// The editor menu's count of modified clubs moves as soon as the club
// editor saves one, without a restart.
TEST_F(ClubSave, TheEditorMenuCountsASavedClubAtOnce) {
    const EditCounts before = editCounts();
    // The base of zero is asserted, so the count of 1 below can only come from this save.
    ASSERT_EQ(before.modified, 0);
    ASSERT_NO_FATAL_FAILURE(edit(team("Stade Brestois 29")));
    g_ed.town = "Landerneau";
    finishClubEditor();
    EXPECT_EQ(g_toast, "Club modifié et enregistré");
    EXPECT_EQ(editCounts().modified, 1);
    // French uses the singular for both 0 and 1, so neither "club" nor its participle takes an s
    // here.
    EXPECT_EQ(editCountLine(editCounts()), "0 club créé   -   1 club modifié");
}

}  // namespace
