// The picker's levels on the real world: the root rows of each mode, the
// French pyramid's tiers, regions and districts, pools of one group, the
// coach's numbered nations, the created clubs (also those of the edit file)
// and the validate rows' counts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/matchday/picker.h"
#include "app/text_utils.h"
#include "tests/app/picker_fixture.h"
#include "tests/editor/edit_world.h"
#include "tests/support/world_fixture.h"
#include "world/geography.h"
#include "world/pyramid.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Checks the rows that buildItems() returns for single picker levels, without opening the picker
// or sending input. A test sets g_pickMode and, where needed, the selection globals, then asks
// rows() for a level by its kind and up to three parameters, and compares labels, details, types
// and indices with the world's tables. A row's type is also the kind of the level it opens, so
// some tests pass it back to rows() to go one step deeper. The picker's globals are reset around
// each test, because the same kind gives different rows by mode and selection.
class PickerLevels : public BuiltWorldTest {
protected:
    void SetUp() override {
        BuiltWorldTest::SetUp();
        resetPickerState();
    }
    void TearDown() override { resetPickerState(); }

    // The meaning of p1 to p3 depends on the kind: kind 5 takes a pyramid and a tier, kind 7 a
    // pyramid and a pool, kind 8 a pyramid, a pool and a group. The mode is read from g_pickMode
    // at the call, so it must be set before.
    static std::vector<Item> rows(int kind, int p1 = 0, int p2 = 0, int p3 = 0) {
        Node n;
        n.kind = kind;
        n.p1 = p1;
        n.p2 = p2;
        n.p3 = p3;
        return buildItems(n);
    }
    static std::vector<std::string> labels(const std::vector<Item>& items) {
        std::vector<std::string> out;
        for (const Item& it : items) out.push_back(it.label);
        return out;
    }
    static int france() { return frenchPyramid(g_basePyramids); }
    // Appends a pyramid and returns its index.
    static int addPyramid(Pyramid p) {
        // Appending may move the whole vector, so a reference to a pyramid taken earlier is no
        // longer valid; callers keep the returned index instead.
        g_basePyramids.push_back(std::move(p));
        return (int)g_basePyramids.size() - 1;
    }
    // Three clubs of the world, for hand-made pools.
    static std::vector<int32_t> someClubs() {
        // The indices are out of order on purpose: the picker has to sort by name itself, whatever
        // order the pool holds.
        const int c = g_world.firstClub;
        return {c + 2, c, c + 1};
    }
};

TEST_F(PickerLevels, RootRowsOfEachMode) {
    const std::vector<std::string> plain = {"Sélections nationales", "Clubs", "Sélections nationales féminines"};
    for (int mode : {0, 1, 7, 9}) {
        g_pickMode = mode;
        EXPECT_EQ(labels(rows(0)), plain) << "mode " << mode;
    }
    g_pickMode = 5;
    const std::vector<Item> custom = rows(0);
    // The custom competition puts two rows of its own first: the validate row, and the created
    // clubs, whose type 23 is the kind of the level they open.
    ASSERT_EQ(custom.size(), 5u);
    EXPECT_EQ(custom[0].label, ">>> VALIDER (0 équipe) <<<");
    EXPECT_EQ(custom[0].type, PICK_VALIDATE);
    EXPECT_EQ(custom[1].label, "Mes clubs créés");
    EXPECT_EQ(custom[1].type, 23);

    struct ClubsRoot {
        int mode;
        std::vector<std::string> labels;
    };
    // Mode 2 alone offers to create a club and mode 8 alone starts with a validate row; modes 4
    // and 6 show just the two sections.
    const ClubsRoot cases[] = {
        {2, {"+ Créer mon propre club (débute en dernière division de son district)", "Football masculin",
             "Football féminin"}},
        {4, {"Football masculin", "Football féminin"}},
        {6, {"Football masculin", "Football féminin"}},
        {8, {">>> VALIDER (0 club invité) <<<", "Football masculin", "Football féminin"}},
    };
    for (const ClubsRoot& c : cases) {
        g_pickMode = c.mode;
        const std::vector<Item> r = rows(3);
        EXPECT_EQ(labels(r), c.labels) << "mode " << c.mode;
        // The last row is women's football in each case, and it carries a detail only when
        // choosing a career's club.
        EXPECT_EQ(r.back().detail, c.mode == 2 ? "carrière manager ou joueuse" : "") << "mode " << c.mode;
    }

    // A club made in the editor adds its row, except to the league browser.
    Team made = g_world.teams[g_world.firstClub];
    // A copy of an existing club marked customClub is enough for the row to appear; its detail is
    // the number of such clubs, here 1.
    made.name = "Mon Club";
    made.customClub = true;
    g_world.teams.push_back(made);
    g_pickMode = 6;
    const std::vector<Item> withCreated = rows(3);
    EXPECT_EQ(withCreated.back().label, "Clubs créés avec l'éditeur");
    EXPECT_EQ(withCreated.back().detail, "1");
    EXPECT_EQ(rows(14).size(), 1u);
    g_pickMode = 4;
    EXPECT_EQ(rows(3).size(), 2u);
}

TEST_F(PickerLevels, MensFootballByMode) {
    g_pickMode = 0;
    const std::vector<Item> all = rows(22);
    ASSERT_GE(all.size(), 4u);
    EXPECT_EQ(all[0].label, "France (pyramide complète)");
    EXPECT_EQ(all[0].p1, france());
    EXPECT_EQ(all[1].label, "France - Outre-mer");
    EXPECT_EQ(all[all.size() - 2].label, "Autres clubs européens (par pays)");
    EXPECT_EQ(all.back().label, "Autres clubs du monde");
    bool europe = false;
    for (const Item& it : all)
        if (it.label == "Europe (UEFA)") {
            europe = true;
            EXPECT_EQ(it.type, 19);
            EXPECT_NE(it.detail.find(" championnats"), std::string::npos);
        }
    EXPECT_TRUE(europe);
    // The youth pyramids (keys that name no nation) have their own rows, but
    // not when choosing a career's club; the league browser lists no loose clubs.
    g_pickMode = 2;
    const std::vector<Item> career = rows(22);
    EXPECT_LT(career.size(), all.size());
    // Row 0 is left out of the check. Past it no row may have type 4, the kind that lists one
    // pyramid's tiers, since that would be a youth pyramid offered for a career.
    for (size_t i = 1; i < career.size(); ++i) {
        EXPECT_NE(career[i].label, "Autres clubs du monde");
        EXPECT_NE(career[i].type, 4) << career[i].label;
    }
    g_pickMode = 4;
    EXPECT_NE(labels(rows(22)).back(), "Autres clubs du monde");

    // Overseas pyramids, women's pyramids.
    const std::vector<Item> overseas = rows(10);
    EXPECT_EQ(overseas.size(), 5u);
    for (const Item& it : overseas) EXPECT_GE(g_basePyramids[it.p1].region, 0);
    // compare() returns 0 when the first two characters of the key are "F:", the prefix of the
    // women's pyramids.
    for (const Item& it : rows(20)) EXPECT_EQ(g_basePyramids[it.p1].key.compare(0, 2, "F:"), 0);
}

TEST_F(PickerLevels, TiersWithTeamsAndPyramidsWithoutTiers) {
    const int fr = france();
    ASSERT_GE(fr, 0);
    // No pool refers to this new last tier, so it has no teams and must be missing from the list.
    g_basePyramids[fr].tiers.push_back(TierConf{});
    g_basePyramids[fr].tiers.back().name = "Division sans équipe";
    const std::vector<Item> tiers = rows(4, fr);
    ASSERT_FALSE(tiers.empty());
    EXPECT_EQ(tiers[0].label, "Ligue 1");
    EXPECT_EQ(tiers[0].detail, "18 équipes");
    for (const Item& it : tiers) {
        EXPECT_NE(it.label, "Division sans équipe");
        EXPECT_EQ(it.type, 5);
        EXPECT_EQ(it.p1, fr);
    }
    // A tier of several groups counts them.
    bool grouped = false;
    for (const Item& it : tiers) grouped |= it.detail.find(" poules") != std::string::npos;
    EXPECT_TRUE(grouped);

    // Two pyramids without any pool: the first has no tier at all, the second has two with only
    // the first named. Both must still be listed among Europe's, the first with an empty detail
    // and the second with its top tier and the number of the others: 2 tiers give "(+1)".
    Pyramid bare;
    bare.key = "AND";
    bare.name = "Andorre sans divisions";
    const int p = addPyramid(bare);
    Pyramid two;
    two.key = "AND";
    two.name = "Andorre deux divisions";
    two.tiers.resize(2);
    two.tiers[0].name = "Primera Divisió";
    const int q = addPyramid(two);
    bool sawBare = false, sawTwo = false;
    // The rows are recognised by pyramid index, not by name or key, as both pyramids share the key
    // "AND".
    for (const Item& it : rows(19, 0)) {
        if (it.p1 == p) {
            sawBare = true;
            EXPECT_EQ(it.detail, "");
        }
        if (it.p1 == q) {
            sawTwo = true;
            EXPECT_EQ(it.detail, "Primera Divisió (+1)");
        }
    }
    EXPECT_TRUE(sawBare);
    EXPECT_TRUE(sawTwo);
}

TEST_F(PickerLevels, DistrictTierByRegionThenDistrict) {
    const int fr = france();
    const Pyramid& pyr = g_basePyramids[fr];
    int tier = -1;
    // The condition on tier ends the loop at the first tier of district scope.
    for (int t = 0; t < (int)pyr.tiers.size() && tier < 0; ++t)
        if (pyr.tiers[t].scope == SCOPE_DISTRICT) tier = t;
    ASSERT_GE(tier, 0);
    // A district tier needs two levels: kind 5 gives its regions, with the region's index in p3,
    // and kind 6 takes that index to give the districts.
    const std::vector<Item> regions = rows(5, fr, tier);
    ASSERT_FALSE(regions.empty());
    for (size_t i = 0; i < regions.size(); ++i) {
        EXPECT_EQ(regions[i].type, 6);
        EXPECT_EQ(regions[i].label, sanitize(REGIONS[regions[i].p3].name));
        // Strictly rising indices prove both the order of the region table and that no region is
        // listed twice.
        if (i > 0) {
            EXPECT_LT(regions[i - 1].p3, regions[i].p3);
        }
    }
    const std::vector<Item> districts = rows(6, fr, tier, regions[0].p3);
    ASSERT_FALSE(districts.empty());
    for (const Item& it : districts) {
        // A district row leads to a pool: p2 is its index in the pyramid's pools, and the pool's
        // key gives both the district's name and its region.
        const Pool& pool = pyr.pools[it.p2];
        EXPECT_EQ(it.type, 7);
        EXPECT_EQ(pool.tier, tier);
        EXPECT_EQ(districtRegion(pool.key), regions[0].p3);
        EXPECT_EQ(it.label, districtFullName(pool.key));
        EXPECT_EQ(it.detail, fmt("%d équipes", (int)pool.teams.size()));
    }
}

TEST_F(PickerLevels, PoolsOfOneGroupShowTheirTeams) {
    Pyramid p;
    p.key = "ISL";
    p.name = "Islande test";
    p.tiers.resize(2);
    p.tiers[0].name = "Úrvalsdeild";
    p.tiers[1].name = "Régionale";
    p.tiers[1].scope = SCOPE_REGIONAL;
    Pool national;
    national.teams = someClubs();
    // One group holding the whole pool. The regional pool copies it on tier 1 with region key 3,
    // and the last pool keeps the teams but has no group.
    national.groups = {national.teams};
    Pool regional = national;
    regional.tier = 1;
    regional.key = 3;
    Pool ungrouped = regional;
    ungrouped.key = 4;
    ungrouped.groups.clear();
    p.pools = {national, regional, ungrouped};
    const int pi = addPyramid(p);

    std::vector<int> sorted = someClubs();
    sortTeamsByName(sorted);
    // With a single group there is nothing to choose, so these modes go straight to the teams,
    // whether the level is reached by tier (kind 5, tier 0) or by pool (kind 7, pool 1).
    for (int mode : {0, 5}) {
        g_pickMode = mode;
        for (const std::vector<Item>& list : {rows(5, pi, 0), rows(7, pi, 1)}) {
            ASSERT_EQ(list.size(), 3u) << "mode " << mode;
            for (size_t i = 0; i < list.size(); ++i) {
                EXPECT_EQ(list[i].type, PICK_TEAM);
                EXPECT_EQ(list[i].team, sorted[i]);
            }
        }
    }
    // The league browser keeps the group row even when it is the only one, because that row is
    // what opens the group's competition.
    g_pickMode = 4;
    for (const std::vector<Item>& list : {rows(5, pi, 0), rows(7, pi, 1)}) {
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].type, 8);
        EXPECT_EQ(list[0].p3, 0);
    }
    EXPECT_EQ(rows(5, pi, 0)[0].label, "Úrvalsdeild");
    EXPECT_TRUE(rows(7, pi, 2).empty());   // no groups formed: nothing to browse
    // A tier of regional scope lists its areas with their team counts.
    const std::vector<Item> areas = rows(5, pi, 1);
    // Tier 1 owns pools 1 and 2, hence two areas; the pool's key, 3 for the first, is the index
    // into REGIONS.
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0].label, sanitize(REGIONS[3].name));
    EXPECT_EQ(areas[0].detail, "3 équipes");
    EXPECT_EQ(areas[0].type, 7);
    EXPECT_EQ(rows(8, pi, 0, 0).size(), 3u);
}

TEST_F(PickerLevels, MyCreatedClubsInACustomCompetition) {
    g_pickMode = 5;
    const std::vector<Item> root = rows(0);
    EXPECT_EQ(root[1].detail, "0");
    // The row's own type opens the level. An empty list is replaced by one note row that tells the
    // player where to create a club.
    const std::vector<Item> mine = rows(root[1].type);
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].label, "Aucun club créé (Éditeur > Créer un nouveau club)");
    EXPECT_EQ(mine[0].type, PICK_NOTE);
}

// The club file read at the build: the player's club is offered for a new
// career, and a built-in club he renamed is listed in its league by the new name.
TEST_F(PickerLevels, ClubsOfTheEditFile) {
    const int france = frenchPyramid(g_basePyramids);
    ASSERT_GE(france, 0);
    const int top = g_basePyramids[france].poolIndex(0, 0);
    ASSERT_GE(top, 0);
    const int edited = g_basePyramids[france].pools[top].teams[0];
    // The name is copied before the build, which replaces it in the world.
    const std::string builtName = g_world.teams[edited].name;
    ScratchStart start;
    // The file must be written before start.build(), which reads it. The CLUB line adds a club,
    // while the EDIT line names an existing one by its team index, so that index has to mean the
    // same club after the build.
    start.dir.write("clubs_perso.txt",
                    "CLUB|US Mon Village|USV|Stade Municipal|Pithiviers|44|008000|FFFFFF|008000|0|30.0\n" +
                        fmt("EDIT|%d|Olympique Renommé|OR|Stade Renommé|", edited) +
                        "102030|FFFFFF|102030|0|0|000000|000000|000000|0\n");
    start.build();
    ASSERT_EQ(g_world.teams[edited].name, "Olympique Renommé");

    g_pickMode = 2;
    const std::vector<Item> clubs = rows(3);
    ASSERT_FALSE(clubs.empty());
    EXPECT_EQ(clubs.back().label, "Clubs créés avec l'éditeur");
    EXPECT_EQ(clubs.back().detail, "1");
    const std::vector<Item> created = rows(clubs.back().type);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].type, PICK_TEAM);
    EXPECT_EQ(created[0].label, "US Mon Village");
    EXPECT_EQ(g_world.teams[created[0].team].name, "US Mon Village");

    const Pool& pool = pickPyramids()[france].pools[top];
    // A pool of two or more groups lists groups at kind 7, not teams, so its first group is opened
    // instead.
    const std::vector<Item> league = pool.groups.size() >= 2 ? rows(8, france, top, 0) : rows(7, france, top);
    bool renamed = false, old = false;
    for (const Item& it : league) {
        // The new name must stand on the row of the edited club itself, and the built-in name on
        // no row.
        renamed |= it.team == edited && it.label == "Olympique Renommé";
        old |= it.label == builtName;
    }
    EXPECT_TRUE(renamed);
    EXPECT_FALSE(old);
}

TEST_F(PickerLevels, NationalTeamsByConfederation) {
    const std::vector<Item> confs = rows(1);
    ASSERT_EQ(confs.size(), 6u);
    int total = 0;
    // Each detail is a bare number of nations; a nation left out or counted twice would make the
    // sum differ from NUM_NATIONS.
    for (const Item& it : confs) total += std::stoi(it.detail);
    EXPECT_EQ(total, NUM_NATIONS);
    EXPECT_EQ(confs[0].label, "UEFA (Europe)");
    // p1 is the confederation and p2 the side: 0 for men, 1 for women.
    const std::vector<Item> europe = rows(2, 0, 0);
    EXPECT_EQ((int)europe.size(), std::stoi(confs[0].detail));
    for (const Item& it : europe) {
        EXPECT_LT(it.team, NUM_NATIONS);
        EXPECT_EQ(it.label, g_world.teams[it.team].name);
    }
    // Women's national teams come only through their own level, one per
    // nation of the confederation, made as they are first listed.
    const std::vector<Item> women = rows(21);
    ASSERT_EQ(women.size(), 6u);
    EXPECT_EQ(women[0].p2, 1);
    EXPECT_EQ(women[0].detail, "");
    const std::vector<Item> womenOfEurope = rows(2, 0, 1);
    // Each women's team strikes its nation off the set of men's teams, which works because a men's
    // national team has the index of its nation. An empty set proves that no nation is missing,
    // and the equal sizes that none has a second team.
    std::set<int> nations, made;
    for (const Item& it : europe) nations.insert(it.team);
    for (const Item& it : womenOfEurope) {
        const Team& team = g_world.teams[it.team];
        EXPECT_EQ(team.category, CAT_WOMEN);
        EXPECT_EQ(it.label, g_world.teams[team.nation].name + " (F)");
        nations.erase(team.nation);
        made.insert(it.team);
    }
    EXPECT_TRUE(nations.empty());
    EXPECT_EQ(made.size(), europe.size());
    // Listing the level again must find the teams already made, not create new ones.
    EXPECT_EQ(rows(2, 0, 1)[0].team, womenOfEurope[0].team);
}

TEST_F(PickerLevels, CoachChoiceNumbersNationsByStrength) {
    g_pickMode = 3;
    g_coachModePick = true;
    std::vector<Item> list = rows(2, 0, 0);
    ASSERT_GT(list.size(), 10u);
    for (size_t i = 0; i < list.size(); ++i) {
        const Team& t = g_world.teams[list[i].team];
        // "%2d" pads to two characters, so the first row reads " 1. " and the tenth "10. "; the
        // list is longer than ten to cover both.
        EXPECT_EQ(list[i].label, fmt("%2d. %s", (int)i + 1, t.name.c_str()));
        EXPECT_EQ(list[i].detail, fmt("niveau %d", (int)t.strength));
        if (i > 0) {
            EXPECT_GE(g_world.teams[list[i - 1].team].strength, t.strength);
        }
    }
    // Equal strengths keep the order of the nation table.
    for (const Item& it : list) g_world.teams[it.team].strength = 60;
    list = rows(2, 0, 0);
    for (size_t i = 1; i < list.size(); ++i) EXPECT_LT(list[i - 1].team, list[i].team);
    EXPECT_EQ(list[0].label.substr(0, 4), " 1. ");

    // The root: the validate row, the category, the confederations with candidates.
    g_intlCandidates = {World::nationIndex("FRA"), World::nationIndex("BRA"), World::nationIndex("ESP")};
    std::vector<Item> root = rows(13);
    ASSERT_EQ(root.size(), 4u);
    EXPECT_EQ(root[0].label, ">>> VALIDER (aucune sélection choisie) <<<");
    EXPECT_EQ(root[1].label, std::string("Catégorie : ") + CATN[0]);
    EXPECT_EQ(root[1].detail, "changer");
    EXPECT_EQ(root[1].type, PICK_COACH_CAT);
    EXPECT_EQ(root[2].label, CONF_NAMES[0]);
    EXPECT_EQ(root[2].detail, "2 sélections");
    EXPECT_EQ(root[3].label, CONF_NAMES[1]);
    g_intlSel = {World::nationIndex("BRA")};
    EXPECT_EQ(rows(13)[0].label, ">>> COMMENCER AVEC : Brésil <<<");
}

TEST_F(PickerLevels, ValidateRowsCountTheSelection) {
    const int a = g_world.firstClub, b = a + 1;
    struct Case {
        int mode, kind, count;
        const char* label;
    };
    const Case cases[] = {
        {5, 0, 1, ">>> VALIDER (1 équipe) <<<"},
        {5, 0, 2, ">>> VALIDER (2 équipes) <<<"},
        {3, 13, 1, ">>> VALIDER (1 sélectionnée) <<<"},
        {3, 13, 2, ">>> VALIDER (2 sélectionnées) <<<"},
        {8, 3, 1, ">>> VALIDER (1 club invité) <<<"},
        {8, 3, 2, ">>> VALIDER (2 clubs invités) <<<"},
    };
    for (const Case& c : cases) {
        const std::vector<int> sel = c.count == 1 ? std::vector<int>{a} : std::vector<int>{a, b};
        // Each mode counts a selection of its own; filling all three alike lets one table serve
        // modes 3, 5 and 8.
        g_customSel = g_intlSel = g_inviteSel = sel;
        g_intlCandidates = {b, a};
        g_pickMode = c.mode;
        const std::vector<Item> r = rows(c.kind);
        EXPECT_EQ(r[0].label, c.label);
        EXPECT_EQ(r[0].type, PICK_VALIDATE);
    }
    // Mode 3's candidates follow the validate row, by name.
    const std::vector<Item> r = rows(13);
    // Without the coach's choice there is no category or confederation row: the validate row and
    // the two candidates make three.
    ASSERT_EQ(r.size(), 3u);
    std::vector<int> sorted = {b, a};
    sortTeamsByName(sorted);
    EXPECT_EQ(r[1].team, sorted[0]);
    EXPECT_EQ(r[2].team, sorted[1]);
}

TEST_F(PickerLevels, OtherEuropeanClubsByCountry) {
    const std::vector<Item> countries = rows(9);
    for (size_t i = 0; i < countries.size(); ++i) {
        EXPECT_EQ(countries[i].type, 17);
        EXPECT_EQ(NATIONS[countries[i].p1].confed, 0);
        if (i > 0) {
            EXPECT_LE(sortKey(countries[i - 1].label), sortKey(countries[i].label));
        }
        // Clubs outside the pyramids are grouped by nation code. The assertion on the iterator
        // must come before its use, as end() cannot be dereferenced.
        const auto it = g_world.countryClubs.find(NATIONS[countries[i].p1].code);
        ASSERT_NE(it, g_world.countryClubs.end());
        EXPECT_EQ(countries[i].detail, fmt("%d club%s", (int)it->second.size(), it->second.size() >= 2 ? "s" : ""));
        EXPECT_EQ(rows(17, countries[i].p1).size(), it->second.size());
    }
    EXPECT_EQ(rows(15).size(), g_world.worldPool.size());
    // A kind that has no rows gives an empty list, not an error.
    EXPECT_TRUE(rows(11).empty());
    EXPECT_TRUE(rows(99).empty());
}

}  // namespace
