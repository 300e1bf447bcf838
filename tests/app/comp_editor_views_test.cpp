// The competition editor's clubs of a division, regions and districts, and
// extra cups through the shell's frame on the real world: the way between
// these views, moves of clubs, the geography's names and deletions, and the
// settings of a cup. Pictures: build/test-output/compedit_*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/editors/comp_editor_views.h"
#include "app/test_harness.h"
#include "app/text_utils.h"
#include "editor/geo_names.h"
#include "tests/app/comp_editor_fixture.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/english_check.h"
#include "world/text.h"

namespace {

using namespace english_check;

// Plays the competition editor as a user would, one key tap and one drawn frame at a time, and
// reads the result from the editor's global state. A case puts the editor in a view with at(),
// sets the globals that name the pool, area or cup shown there, and draws a frame where the list's
// length matters. It then taps and compares the mode, the toast or the confirm dialog. g_ceLW and
// g_ceLW2 are shared by the views, so the tests also care which list a transition resets. Stored
// changes are checked in the world's data and in COMP_EDITS_FILE, and visible texts through
// drawn_texts or the row builder.
class CompEditorViews : public CompEditor {
protected:
    // Each call adds one more cup and returns its id, so a test calls this once and keeps the id
    // for editorCupById.
    int germanCup() { return addEditorCup("GER", "Landespokal"); }
};

// ---------------------------------------------------------------------------
// Navigation
// ---------------------------------------------------------------------------
TEST_F(CompEditorViews, EachEventLeadsToTheViewTheTransitionTableGives) {
    // A French tier with several pools, each keyed by a region. A tier like this leads through the
    // list of pools, while a tier with a single pool goes straight back to the rules.
    const int fraRegional = 5;
    const std::vector<int> fraPools = cePoolsForTier(g_basePyramids[fra], fraRegional);
    // The pool case selects row 1 and expects fraPools[1], so one pool would not be enough.
    ASSERT_GE(fraPools.size(), 2u);
    const int gerPool = cePoolsForTier(g_basePyramids[ger], 0)[0];

    // One row of the transition table: the view to start in, the row and key to use, and what must
    // hold afterwards. A tier or pool of -1 stands for a view that does not need one.
    struct Case {
        const char* what;
        int mode, pyr, tier, pool;
        ListW* list;
        int row;   // -1: the last row of the list
        int key;
        int toMode;
        // The list that must be back at its top after the key; null leaves the lists unchecked.
        ListW* reset;
        // A further condition on the state, such as which pool was picked or whether a name is
        // being typed; null when the new mode is enough.
        std::function<bool()> check;
    } cases[] = {
        {"13: a pool", CE_POOLS, fra, fraRegional, -1, &g_ceLW, 1, KEY_ENTER, CE_POOL_CLUBS, &g_ceLW2,
         [&] { return g_cePool == fraPools[1]; }},
        {"13: Retour", CE_POOLS, fra, fraRegional, -1, &g_ceLW, (int)fraPools.size(), KEY_ENTER, CE_RULES, &g_ceLW,
         nullptr},
        {"13: back", CE_POOLS, fra, fraRegional, -1, &g_ceLW, 0, KEY_ESCAPE, CE_RULES, &g_ceLW, nullptr},
        {"3: add a club", CE_POOL_CLUBS, ger, 0, gerPool, &g_ceLW2, 0, KEY_ENTER, CE_ADD_CLUB, &g_ceLW, nullptr},
        {"3: a club", CE_POOL_CLUBS, ger, 0, gerPool, &g_ceLW2, 1, KEY_ENTER, CE_MOVE_CLUB, &g_ceLW,
         [&] { return g_ceClub == cePoolClubs(g_basePyramids[ger])[0]; }},
        {"3: Retour, one pool", CE_POOL_CLUBS, ger, 0, gerPool, &g_ceLW2, -1, KEY_ENTER, CE_RULES, nullptr, nullptr},
        {"3: back, several pools", CE_POOL_CLUBS, fra, fraRegional, fraPools[0], &g_ceLW2, 3, KEY_ESCAPE, CE_POOLS,
         nullptr, nullptr},
        {"4: back", CE_MOVE_CLUB, ger, 0, gerPool, &g_ceLW, 0, KEY_ESCAPE, CE_POOL_CLUBS, nullptr, nullptr},
        {"5: back", CE_ADD_CLUB, ger, 0, gerPool, &g_ceLW, 0, KEY_ESCAPE, CE_POOL_CLUBS, nullptr, nullptr},
        {"7: a region", CE_REGIONS, fra, -1, -1, &g_ceLW, 2, KEY_ENTER, CE_REGION, &g_ceLW2,
         [] { return g_ceGeoRegion == 2; }},
        {"7: Retour", CE_REGIONS, fra, -1, -1, &g_ceLW, -1, KEY_ENTER, CE_PYRAMID, &g_ceLW2, nullptr},
        {"7: back", CE_REGIONS, ger, -1, -1, &g_ceLW, 0, KEY_ESCAPE, CE_PYRAMID, &g_ceLW2, nullptr},
        {"8: name", CE_REGION, fra, -1, -1, &g_ceLW2, 0, KEY_ENTER, CE_REGION, nullptr,
         [] { return g_ceTyping && g_ceRenameKind == CE_NAME_REGION; }},
        {"8: a district", CE_REGION, fra, -1, -1, &g_ceLW2, 2, KEY_ENTER, CE_DISTRICT, &g_ceLW,
         [] { return g_ceGeoDistrict == geoDistricts("FRA", 0)[0].id; }},
        {"8: Retour", CE_REGION, fra, -1, -1, &g_ceLW2, -1, KEY_ENTER, CE_REGIONS, &g_ceLW, nullptr},
        {"8: back", CE_REGION, fra, -1, -1, &g_ceLW2, 0, KEY_ESCAPE, CE_REGIONS, &g_ceLW, nullptr},
        {"9: name", CE_DISTRICT, fra, -1, -1, &g_ceLW, 0, KEY_ENTER, CE_DISTRICT, nullptr,
         [] { return g_ceTyping && g_ceRenameKind == CE_NAME_DISTRICT; }},
        {"9: Retour", CE_DISTRICT, fra, -1, -1, &g_ceLW, 2, KEY_ENTER, CE_REGION, &g_ceLW2, nullptr},
        {"9: back", CE_DISTRICT, fra, -1, -1, &g_ceLW, 0, KEY_ESCAPE, CE_REGION, &g_ceLW2, nullptr},
        {"10: Retour", CE_EXTRA_CUPS, ger, -1, -1, &g_ceLW, -1, KEY_ENTER, CE_PYRAMID, &g_ceLW2, nullptr},
        {"10: back", CE_EXTRA_CUPS, ger, -1, -1, &g_ceLW, 0, KEY_ESCAPE, CE_PYRAMID, &g_ceLW2, nullptr},
        {"11: name", CE_EXTRA_CUP, ger, -1, -1, &g_ceLW2, 0, KEY_ENTER, CE_EXTRA_CUP, nullptr,
         [] { return g_ceTyping && g_ceRenameKind == CE_NAME_CUP; }},
        {"11: Retour", CE_EXTRA_CUP, ger, -1, -1, &g_ceLW2, 11, KEY_ENTER, CE_EXTRA_CUPS, &g_ceLW, nullptr},
        {"11: back", CE_EXTRA_CUP, ger, -1, -1, &g_ceLW2, 3, KEY_ESCAPE, CE_EXTRA_CUPS, &g_ceLW, nullptr},
    };
    // Made once, ahead of the loop, so that all the cup rows of the table work on the same id.
    const int cup = germanCup();
    for (const Case& c : cases) {
        openCompEditor();
        // Both lists get a selection and a scroll position that differ from the defaults, so that
        // isTop has a reset to detect. at() then sets the row of the list under test.
        g_ceLW = g_ceLW2 = ListW{1, 1, 0.5f};
        // The pool, area and cup are set for each case, needed or not, so that no case depends on
        // what the one before it left behind.
        g_cePool = c.pool;
        g_ceGeoRegion = 0;
        g_ceGeoDistrict = geoDistricts("FRA", 0)[0].id;
        g_ceCupId = cup;
        at(c.mode, c.pyr, c.tier, *c.list, 0);
        frame();   // the view's list takes its length
        // Row -1 saves computing the list's length: the selection starts on row 0, and KEY_UP from
        // there wraps round to the last row, which is "Retour".
        if (c.row >= 0) c.list->sel = c.row;
        else tap(KEY_UP);   // from the first row to the last
        tap(c.key);
        EXPECT_EQ(g_ceMode, c.toMode) << c.what;
        if (c.reset) {
            EXPECT_TRUE(isTop(*c.reset)) << c.what;
        }
        if (c.check) {
            EXPECT_TRUE(c.check()) << c.what;
        }
        // The naming cases end with the name field still open. Escape closes it, so that the next
        // case's keys reach the list and not the field.
        if (g_ceTyping) tap(KEY_ESCAPE);
    }
}

// ---------------------------------------------------------------------------
// Clubs of a division
// ---------------------------------------------------------------------------
TEST_F(CompEditorViews, PoolsAreNamedByTheirAreaAndClubsByTheirFoldedName) {
    const Pyramid& p = g_basePyramids[fra];
    // The key of a pool is an area's id, and the tier decides which kind: a region at tier 5, a
    // district at tier 9.
    for (int pool : cePoolsForTier(p, 5)) EXPECT_EQ(cePoolName(p, pool), geoRegionName("FRA", p.pools[pool].key));
    for (int pool : cePoolsForTier(p, 9)) EXPECT_EQ(cePoolName(p, pool), geoDistrictName("FRA", p.pools[pool].key));
    // With no pool there is no area to look up, so the general word stands in.
    EXPECT_EQ(cePoolName(p, -1), "Poule");

    g_ceTier = 5;
    // cePoolClubs takes just the pyramid and finds the pool through g_cePool, so the global has to
    // be set before the call.
    g_cePool = cePoolsForTier(p, 5)[0];
    g_cePyr = fra;
    const std::vector<int> clubs = cePoolClubs(p);
    ASSERT_EQ(clubs.size(), p.pools[g_cePool].teams.size());
    // Less-or-equal lets two clubs share a folded name. Comparing the sort keys and not the names
    // themselves is what keeps accents and case from deciding the order.
    for (size_t i = 1; i < clubs.size(); ++i)
        EXPECT_LE(sortKey(g_world.teams[clubs[i - 1]].name), sortKey(g_world.teams[clubs[i]].name));

    // A club's note is its strength without decimals.
    g_world.teams[clubs[0]].strength = 71.8f;
    drawn_texts::start(scratch.file("zz"), scratch.file("zz.ini"));
    at(CE_POOL_CLUBS, fra, 5, g_ceLW2, 0);
    frame();
    // The strength is cut and not rounded: 71.8 gives 71, where rounding would draw "note 72".
    EXPECT_TRUE(drawn_texts::drawn("note 71"));
    EXPECT_TRUE(drawn_texts::drawn("+ Ajouter un club d'une autre division"));
    drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
}

// Sends one club from division 1 to division 2 and brings it back through the other view, so the
// second half depends on the first having worked.
TEST_F(CompEditorViews, AClubMovesToAnEditableDivisionAndAnotherJoinsOnce) {
    // A reference to the base pyramid itself, so that the pools removed and added here are the
    // ones the editor sees.
    Pyramid& p = g_basePyramids[ger];
    // Division 3 without pools: its clubs may not be edited.
    std::erase_if(p.pools, [](const Pool& pool) { return pool.tier == 2; });
    // Tiers count from 0, so tier 0 is division 1. With tier 2 emptied two divisions are left, and
    // each is the other's one destination because a club's own division is not offered.
    EXPECT_EQ(ceDestinations(p, 0), (std::vector<int>{1}));
    EXPECT_EQ(ceDestinations(p, 1), (std::vector<int>{0}));

    const int top = cePoolsForTier(p, 0)[0];
    at(CE_POOL_CLUBS, ger, 0, g_ceLW2, 0);
    // Set after at() and before the frame, so that the list is drawn for the top division's pool.
    g_cePool = top;
    frame();
    const int club = cePoolClubs(p)[0];
    const std::string name = g_world.teams[club].name;
    // Row 0 is the line that adds a club, so club i of cePoolClubs stands on row i + 1 and row 1
    // is the first club.
    g_ceLW2.sel = 1;
    tap(KEY_ENTER);
    ASSERT_EQ(g_ceMode, CE_MOVE_CLUB);
    ASSERT_EQ(g_ceClub, club);
    frame();
    tap(KEY_ENTER);   // the only destination, division 2
    EXPECT_EQ(g_toast, name + " passe en " + p.tiers[1].name);
    EXPECT_EQ(g_ceMode, CE_POOL_CLUBS);
    frame();
    // The toast could appear without a move, so the pool's own list must have lost the club too.
    const std::vector<int>& left = cePoolClubs(p);
    EXPECT_EQ(std::find(left.begin(), left.end(), club), left.end());
    // The move is written to the edits file at once, under the nation's key, without a separate
    // save step.
    EXPECT_NE(fileText(COMP_EDITS_FILE).find("GER"), std::string::npos);

    // Division 1's candidates: division 2's clubs first (the moved one among
    // them), a club of two pools once.
    const int twice = p.pools[cePoolsForTier(p, 1)[0]].teams[1];
    Pool extra;
    extra.tier = 2;
    extra.teams = {twice};
    p.pools.push_back(extra);
    const std::vector<CeCandidate> rows = ceCandidates(p);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [&](const CeCandidate& c) { return c.team == twice; }), 1);
    // Rows are grouped by division, from the highest down; equal tiers are neighbours within one
    // division.
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_LE(rows[i - 1].tier, rows[i].tier);
    // Looks up the club's row by its team index. The search counts on the move above, which put
    // the club in division 2 and so among the candidates.
    int row = 0;
    while (rows[row].team != club) ++row;
    // Here candidate i stands on row i, as no other line comes first, unlike the list of a pool's
    // clubs.
    at(CE_ADD_CLUB, ger, 0, g_ceLW, row);
    frame();
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, name + " rejoint " + p.tiers[0].name);
    // Adding stays in its view with the same target pool, so several clubs can be added in a row;
    // moving a club away returns to the pool's list.
    EXPECT_EQ(g_ceMode, CE_ADD_CLUB);
    EXPECT_EQ(g_cePool, top);
    frame();
    const std::vector<CeCandidate>& now = ceCandidates(p);
    // The club now belongs to division 1, the division being filled, and so is no longer a
    // candidate for it.
    EXPECT_TRUE(std::none_of(now.begin(), now.end(), [&](const CeCandidate& c) { return c.team == club; }));
}

// Each view that works on one object checks that the object exists when it is drawn. Without the
// check it would read the data of an id that is gone, for example after a deletion.
TEST_F(CompEditorViews, StaleSelectionsGoBackToTheirList) {
    const int gerPool = cePoolsForTier(g_basePyramids[ger], 0)[0];
    struct Case {
        int mode;
        std::function<void()> stale;
        int toMode;
    } cases[] = {
        {CE_MOVE_CLUB, [] { g_ceClub = -1; }, CE_POOL_CLUBS},
        {CE_MOVE_CLUB, [] { g_ceClub = 0; }, CE_POOL_CLUBS},   // a national team
        {CE_REGION, [] { g_ceGeoRegion = 4321; }, CE_REGIONS},
        {CE_DISTRICT, [] { g_ceGeoDistrict = 4321; }, CE_REGION},
        {CE_EXTRA_CUP, [] { g_ceCupId = 4321; }, CE_EXTRA_CUPS},
    };
    for (const Case& c : cases) {
        openCompEditor();
        // A real pool, so that in the two club cases g_ceClub is the one thing wrong.
        g_cePool = gerPool;
        c.stale();
        at(c.mode, ger, 0, g_ceLW, 0);
        // No key is tapped: drawing the view is enough to leave it. One frame goes back one level,
        // so a missing district ends on CE_REGION even though GER has no region either.
        frame();
        EXPECT_EQ(g_ceMode, c.toMode) << c.mode;
    }
    // Typing on a region that is not there creates nothing.
    openCompEditor();
    at(CE_REGION, ger, -1, g_ceLW2, 0);
    g_ceGeoRegion = 4321;
    // Opens the name field by hand, a state the rows of the list would not give for a missing
    // region. The typed letters must neither create a region nor keep the field open.
    g_ceTyping = 1;
    g_ceRenameKind = CE_NAME_REGION;
    type("Ost");
    EXPECT_TRUE(geoRegions("GER").empty());
    EXPECT_FALSE(g_ceTyping);
}

// ---------------------------------------------------------------------------
// Regions and districts
// ---------------------------------------------------------------------------
TEST_F(CompEditorViews, ARegionIsCreatedNamedGivenDistrictsAndDeletedOnceConfirmed) {
    at(CE_REGIONS, ger, -1, g_ceLW, 0);
    frame();
    EXPECT_TRUE(geoRegions("GER").empty()) << "only France has regions of its own";
    tap(KEY_ENTER);   // "+ Créer une région", the first row
    ASSERT_EQ(g_ceMode, CE_REGION);
    ASSERT_TRUE(g_ceTyping);
    // The id is kept because the rest of the test reaches the region through it, whatever its name
    // is at the time.
    const int region = g_ceGeoRegion;
    EXPECT_EQ(geoRegionName("GER", region), "Nouvelle région");
    // The region exists from the moment its row is chosen, and typing just renames it. Escape
    // therefore closes the field and leaves both the region and its default name.
    tap(KEY_ESCAPE);
    EXPECT_EQ(geoRegionName("GER", region), "Nouvelle région");
    EXPECT_EQ(g_ceMode, CE_REGION);

    g_ceLW2.sel = 0;   // "Nom de la région"
    tap(KEY_ENTER);
    // Twenty taps are more than the 15 letters of "Nouvelle région". Each shorter name is stored
    // as it is typed until the field is empty, so the stored name stops at its first letter.
    for (int i = 0; i < 20; ++i) tap(KEY_BACKSPACE);
    EXPECT_EQ(geoRegionName("GER", region), "N") << "an empty name is not stored";
    // E8 is the code of è, and the escape ends there because r is not a hexadecimal digit. Typing
    // goes on from the empty field and not from the stored "N", so the name does not become
    // "NBavière".
    type("Bavi\xE8re");
    tap(KEY_ENTER);
    EXPECT_EQ(geoRegionName("GER", region), "Bavière");
    EXPECT_NE(fileText(COMP_EDITS_FILE).find("Bavière"), std::string::npos);

    // "0 district", "1 district", "2 districts".
    drawn_texts::start(scratch.file("zz"), scratch.file("zz.ini"));
    // Each pass checks the count and then adds a district, so the passes see 0, 1 and 2. The last
    // pass adds a third one, which matters for the row of the region's deletion below.
    for (const char* count : {"0 district", "1 district", "2 districts"}) {
        at(CE_REGIONS, ger, -1, g_ceLW, 0);
        drawn_texts::again();
        frame();
        EXPECT_TRUE(drawn_texts::drawn(count)) << count;
        geoAddDistrict("GER", region, "Oberbayern");
    }
    drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));

    // A district from the region's page: named, its page headed by the region.
    at(CE_REGION, ger, -1, g_ceLW2, 1);
    g_ceGeoRegion = region;
    // Row 1 of a region's page creates a district and opens its page with the name field active.
    tap(KEY_ENTER);
    ASSERT_EQ(g_ceMode, CE_DISTRICT);
    ASSERT_TRUE(g_ceTyping);
    EXPECT_EQ(geoDistrictName("GER", g_ceGeoDistrict), "Nouveau district");
    for (int i = 0; i < 20; ++i) tap(KEY_BACKSPACE);
    EXPECT_EQ(geoDistrictName("GER", g_ceGeoDistrict), "N") << "an empty name is not stored";
    // Enter on an emptied field puts the default name back, so the leftover "N" does not remain as
    // the district's name.
    tap(KEY_ENTER);
    EXPECT_EQ(geoDistrictName("GER", g_ceGeoDistrict), "Nouveau district") << "an emptied name at the end";
    drawn_texts::start(scratch.file("zz"), scratch.file("zz.ini"));
    frame();
    EXPECT_TRUE(drawn_texts::drawn("District de Bavière"));
    drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));

    // Deleting the district asks; "Annuler" keeps it.
    const int district = g_ceGeoDistrict;
    // A district's page has three rows: the name, the deletion and the way back.
    g_ceLW.sel = 1;
    tap(KEY_ENTER);
    EXPECT_EQ(g_confirm.message, "Supprimer le district Nouveau district ?");
    g_confirmT = 0;
    tap(KEY_ENTER);   // the second button, "Annuler"
    EXPECT_TRUE(ceDistrictExists("GER", district));
    // The cancelled dialog leaves the selection on the deletion row, so the same key asks again.
    tap(KEY_ENTER);
    confirmFirst();
    EXPECT_EQ(g_toast, "District supprimé");
    EXPECT_FALSE(ceDistrictExists("GER", district));
    EXPECT_EQ(g_ceMode, CE_REGION);

    // Deleting the region takes its districts.
    frame();
    // The region's rows are its name, the line that creates a district, the districts, then the
    // deletion. Three districts are left from the counting loop, so this is row 2 + 3 = 5.
    g_ceLW2.sel = 2 + (int)geoDistricts("GER", region).size();
    tap(KEY_ENTER);
    EXPECT_EQ(g_confirm.message, "Supprimer la région Bavière ?");
    confirmFirst();
    EXPECT_EQ(g_toast, "Région supprimée");
    EXPECT_EQ(g_ceMode, CE_REGIONS);
    EXPECT_TRUE(geoRegions("GER").empty());
    // -1 asks for the districts of all regions, so a district left behind without its region would
    // show up here.
    EXPECT_TRUE(geoDistricts("GER", -1).empty());
}

// Two kinds of refusal: areas that belong to the base data cannot be deleted, and a nation that is
// full takes no new region or cup. In both the view stays as it is and a toast gives the reason.
TEST_F(CompEditorViews, BuiltInAreasStayAndFullNationsRefuseMore) {
    at(CE_REGION, fra, -1, g_ceLW2, 0);
    g_ceGeoRegion = 0;
    frame();
    g_ceLW2.sel = 2 + (int)geoDistricts("FRA", 0).size();
    tap(KEY_ENTER);
    // The refusal comes before the question, so no dialog may open.
    EXPECT_FALSE(g_confirm.active);
    EXPECT_EQ(g_toast, "Cette région de base ne peut pas être supprimée");
    EXPECT_EQ(g_ceMode, CE_REGION);
    at(CE_DISTRICT, fra, -1, g_ceLW, 1);
    g_ceGeoDistrict = geoDistricts("FRA", 0)[0].id;
    tap(KEY_ENTER);
    EXPECT_FALSE(g_confirm.active);
    EXPECT_EQ(g_toast, "Ce district de base ne peut pas être supprimé");
    EXPECT_EQ(g_ceMode, CE_DISTRICT);

    // Adds regions until the call returns a negative id, so the test holds whatever the limit is.
    while (geoAddRegion("GER", "") >= 0) {
    }
    const size_t regions = geoRegions("GER").size();
    // The creation line follows the existing regions: it is row 0 in an empty nation and row n
    // after n regions.
    at(CE_REGIONS, ger, -1, g_ceLW, (int)regions);
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Nombre maximal de régions atteint");
    EXPECT_EQ(g_ceMode, CE_REGIONS);
    EXPECT_EQ(geoRegions("GER").size(), regions);

    while (addEditorCup("GER", "") >= 0) {
    }
    // editorCups() takes no nation. Its size gives the creation row because the cups added here
    // all belong to GER.
    const size_t cups = editorCups().size();
    at(CE_EXTRA_CUPS, ger, -1, g_ceLW, (int)cups);
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Nombre maximal de coupes atteint");
    EXPECT_EQ(g_ceMode, CE_EXTRA_CUPS);
}

// ---------------------------------------------------------------------------
// Extra cups
// ---------------------------------------------------------------------------
TEST_F(CompEditorViews, ANewCupIsNamedAndShowsItsDefaults) {
    at(CE_EXTRA_CUPS, ger, -1, g_ceLW, 0);
    frame();
    tap(KEY_ENTER);   // "+ Créer une coupe"
    ASSERT_EQ(g_ceMode, CE_EXTRA_CUP);
    ASSERT_TRUE(g_ceTyping);
    // Points at the stored cup, so the comparisons below see each edit without another lookup.
    EditorCupDef* cup = editorCupById(g_ceCupId);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->name, "Nouvelle coupe");
    for (int i = 0; i < 20; ++i) tap(KEY_BACKSPACE);
    // Unlike an area's name, a cup's name is stored even when it is empty; the default returns
    // when Enter closes the field.
    EXPECT_EQ(cup->name, "");
    tap(KEY_ENTER);
    EXPECT_EQ(cup->name, "Nouvelle coupe");
    frame();
    const std::vector<std::string> rows = ceCupRows(*cup, "GER");
    // The order of these lines is also the order of the row numbers used elsewhere: 2 is the
    // scope, 3 the area, 4 and 5 the divisions, 6 the final phase, 9 the qualification, 10 the
    // deletion and 11 the way back.
    const std::vector<std::string> expected = {
        "Nom : Nouvelle coupe",
        "Active : oui",
        "Portée : Nationale",
        "Zone : -",
        "Division la plus haute admise : 1",
        "Division la plus basse admise : 3",
        "Clubs en phase finale : 32",
        "Prolongation : oui",
        "Finale terrain neutre : oui",
        "Qualification du vainqueur : Aucune",
        "Supprimer cette coupe",
        "Retour",
    };
    EXPECT_EQ(rows, expected);
    EXPECT_NE(fileText(COMP_EDITS_FILE).find("Nouvelle coupe"), std::string::npos);
}

// Calls the adjuster directly on cups of its own, without the view. Numbers stop at their limits,
// while choices from a list go round.
TEST_F(CompEditorViews, TheValueAdjusterStepsClampsAndWraps) {
    const int a = geoAddRegion("GER", "Bayern");
    geoAddRegion("GER", "Sachsen");
    // Added before the first region's district and placed in the second region. The first district
    // found is therefore Leipzig, which shows that the cup's change to district scope does not
    // look at the first region alone.
    const int district = geoAddDistrict("GER", a + 1, "Leipzig");
    geoAddDistrict("GER", a, "Oberbayern");
    struct Case {
        const char* what;
        std::function<void(EditorCupDef&)> set;
        // The row is an index into the cup's rows. The step is -1 or 1 for a direction and 0 for
        // OK, which also steps forward: the default 32 clubs become 34.
        int row, d;
        std::function<bool(const EditorCupDef&)> check;
    } cases[] = {
        {"final phase +2 on OK", [](EditorCupDef&) {}, 6, 0, [](const EditorCupDef& c) { return c.finalClubs == 34; }},
        {"final phase at least 2", [](EditorCupDef& c) { c.finalClubs = 2; }, 6, -1,
         [](const EditorCupDef& c) { return c.finalClubs == 2; }},
        {"final phase at most 512", [](EditorCupDef& c) { c.finalClubs = 512; }, 6, 1,
         [](const EditorCupDef& c) { return c.finalClubs == 512; }},
        {"highest pushes lowest", [](EditorCupDef& c) { c.topTier = 1; c.bottomTier = 1; }, 4, 1,
         [](const EditorCupDef& c) { return c.topTier == 2 && c.bottomTier == 2; }},
        {"highest stops at the last", [](EditorCupDef& c) { c.topTier = 2; }, 4, 1,
         [](const EditorCupDef& c) { return c.topTier == 2; }},
        {"lowest not above highest", [](EditorCupDef& c) { c.topTier = 1; c.bottomTier = 1; }, 5, -1,
         [](const EditorCupDef& c) { return c.bottomTier == 1; }},
        {"regional: the first region", [](EditorCupDef&) {}, 2, 1,
         [a](const EditorCupDef& c) { return c.scope == 1 && c.area == a; }},
        {"district: the first district of any region", [](EditorCupDef& c) { c.scope = 1; }, 2, 1,
         [district](const EditorCupDef& c) { return c.scope == 2 && c.area == district; }},
        {"national: no area", [](EditorCupDef& c) { c.scope = 2; }, 2, 1,
         [](const EditorCupDef& c) { return c.scope == 0 && c.area == -1; }},
        {"area wraps", [a](EditorCupDef& c) { c.scope = 1; c.area = a; }, 3, -1,
         [a](const EditorCupDef& c) { return c.area == a + 1; }},
        {"qualification wraps", [](EditorCupDef& c) { c.qualification = 5; }, 9, 1,
         [](const EditorCupDef& c) { return c.qualification == 0; }},
    };
    for (const Case& c : cases) {
        // A new cup for each case, so the cases may rely on the defaults: national scope and 32
        // clubs in the final phase.
        EditorCupDef cup;
        cup.nation = "GER";
        // The adjuster is told of 3 divisions, so 2 is the last tier. set() runs afterwards and
        // may override it, as the case does where raising the highest division from 1 to 2 pushes
        // the lowest along.
        cup.bottomTier = 2;
        c.set(cup);
        // True means that the row can be stepped, not that the value changed: 512 clubs stay 512
        // and the call still returns true.
        EXPECT_TRUE(ceAdjustCup(cup, "GER", 3, c.row, c.d)) << c.what;
        EXPECT_TRUE(c.check(cup)) << c.what;
    }
    EditorCupDef national;
    EXPECT_FALSE(ceAdjustCup(national, "GER", 3, 3, 1)) << "a national cup has no area to step";

    // A lowest division stored beyond the pyramid shows as its last.
    const int id = germanCup();
    // The number shown is the tier plus one, limited to the pyramid's size. GER has three
    // divisions, so a stored 99 reads as 3.
    editorCupById(id)->bottomTier = 99;
    at(CE_EXTRA_CUP, ger, -1, g_ceLW2, 0);
    g_ceCupId = id;
    frame();
    EXPECT_EQ(ceCupRows(*editorCupById(id), "GER")[5], "Division la plus basse admise : 3");
    const std::string regional = ceCupRows(*editorCupById(id), "GER")[3];
    EXPECT_EQ(regional, "Zone : -");
    g_ceLW2.sel = 9;
    // The same adjuster reached from the keyboard: right is a step of 1, which takes the
    // qualification from 0, "Aucune", to 1.
    tap(KEY_RIGHT);
    EXPECT_EQ(editorCupById(id)->qualification, 1);
}

// The first Enter opens the dialog, the second cancels it and the third opens it again, as the
// selection has not left the deletion row.
TEST_F(CompEditorViews, DeletingACupAsksFirst) {
    const int id = germanCup();
    at(CE_EXTRA_CUP, ger, -1, g_ceLW2, 10);
    g_ceCupId = id;
    frame();
    tap(KEY_ENTER);
    EXPECT_EQ(g_confirm.message, "Supprimer cette coupe ?");
    g_confirmT = 0;
    tap(KEY_ENTER);   // "Annuler"
    EXPECT_NE(editorCupById(id), nullptr);
    EXPECT_EQ(g_ceMode, CE_EXTRA_CUP);
    tap(KEY_ENTER);
    confirmFirst();
    EXPECT_EQ(editorCupById(id), nullptr);
    EXPECT_EQ(g_ceMode, CE_EXTRA_CUPS);
    // The file is written again after the deletion, so the cup does not come back from it.
    EXPECT_EQ(fileText(COMP_EDITS_FILE).find("Landespokal"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------
using CompEditorViewPictures = InBothLanguages<CompEditorViews>;

// Draws each view once for every language. The region, its district and the cup are made first, so
// that the lists have something to show.
TEST_P(CompEditorViewPictures, ClubsRegionsAndCups) {
    const int region = geoAddRegion("GER", "Bayern");
    geoAddDistrict("GER", region, "Oberbayern");
    // Brings the pyramid up to date with the areas just added, so it has to come after them.
    pyrRefreshGeo(g_basePyramids[ger]);
    const int cup = germanCup();
    // The scene takes its nation and its view from the environment, so both variables must be set
    // before appTestStart.
    setenv("VRLX_PYR", "GER", 1);
    for (int mode : {CE_POOL_CLUBS, CE_REGIONS, CE_EXTRA_CUPS, CE_POOLS, CE_EXTRA_CUP, CE_ADD_CLUB}) {
        setenv("VRLX_CEMODE", fmt("%d", mode).c_str(), 1);
        appTestStart("compedit");
        // Set after the start, which opens the editor itself; the cup's own view needs the id by
        // the first frame.
        g_ceCupId = cup;
        frame();
        frame();
        save(fmt("compedit_ger_%d_%s", mode, GetParam()).c_str());
    }
    // The environment belongs to the whole process and would otherwise reach the tests that run
    // later.
    unsetenv("VRLX_PYR");
    unsetenv("VRLX_CEMODE");
    // The names of the world and of its leagues are learned before the search, so that a French
    // proper name does not count as an untranslated text.
    learnNames();
    learnLeagueNames();
    const std::string list = frenchMisses();
    EXPECT_TRUE(list.empty()) << "left in French:" << list;
}

INSTANTIATE_TEST_SUITE_P(Languages, CompEditorViewPictures, ::testing::Values("fr", "en"));

}  // namespace
