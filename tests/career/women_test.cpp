// Women's football: the built-in tables, the women's clubs and pyramids built
// into hand-made worlds, the lookups and the star players of women's squads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/modes/women.h"
#include "career/modes/women_tables.h"
#include "tests/support/world_fixture.h"
#include "world/positions.h"
#include "world/pyramid.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Saves g_world, g_career and g_basePyramids and gives each test empty ones.
struct WomenWorld : WorldFixture {
    // Filled by the constructor and emptied by the destructor; in between it holds the pyramids
    // that were there before the test.
    std::vector<Pyramid> savedBase;

    // A moved-from vector has no guaranteed content, hence the explicit clear. The base class is
    // constructed first, so the world and the career are already set aside here.
    WomenWorld() : savedBase(std::move(g_basePyramids)) { g_basePyramids.clear(); }
    ~WomenWorld() { g_basePyramids = std::move(savedBase); }

    // The 211 national teams, as the world build makes them, then the clubs.
    void addNationalTeams() {
        // Must run before any club is added: a national team's index in g_world.teams has to equal
        // its nation's index, and firstClub is set on that basis.
        for (int m = 0; m < NUM_NATIONS; ++m) {
            Team t;
            t.name = sanitize(NATIONS[m].name);
            t.shortName = NATIONS[m].code;
            t.kind = 0;
            t.nation = m;
            g_world.teams.push_back(t);
        }
        g_world.firstClub = NUM_NATIONS;
    }

    // Appends a club and returns its index. The push can move the whole list, so a Team reference
    // taken earlier must not be used after this call.
    int addClub(const std::string& name, const char* nation, float strength = 60, int region = -1,
                const std::string& town = "", int category = CAT_SENIOR) {
        Team t;
        t.name = name;
        t.shortName = name.substr(0, 3);
        t.kind = 1;
        t.nation = World::nationIndex(nation);
        t.strength = strength;
        t.region = region;
        // The factor only gives each region a department of its own that a test can recognise:
        // region 5 gives 15. A club without a region has no department either.
        t.department = region < 0 ? -1 : region * 3;
        t.town = town;
        t.category = category;
        g_world.teams.push_back(t);
        return (int)g_world.teams.size() - 1;
    }
};

// Cuts a table's text into records at ';' and each record into fields at '|': "A|B;C|D" gives {A,
// B} and {C, D}. Empty fields are kept, so a blank one does not shift those after it.
std::vector<std::vector<std::string>> records(const char* text) {
    std::vector<std::vector<std::string>> out;
    for (const std::string& r : splitW(text, ';')) out.push_back(splitW(r, '|'));
    return out;
}

// Returns the first pyramid with the key, or null. The pointer goes into g_basePyramids and is
// void once that list changes.
const Pyramid* basePyramid(const std::string& key) {
    for (const Pyramid& p : g_basePyramids)
        if (p.key == key) return &p;
    return nullptr;
}

}  // namespace

// --- Tables ------------------------------------------------------------------

TEST(WomenTables, LeaguesHaveTheirClubsParentsAndRatings) {
    // Field 0 of a club's record is its name, 1 the short name, 2 the rating, 3 and 4 the colours
    // in six digits, and 6, which may be missing, the parent club. The expected rows are compared
    // by position, so they must follow the order of the table.
    struct Row {
        const char* nation;
        int tier, clubs, parents, low, high;
    };
    const Row expected[] = {
        {"FRA", 1, 12, 12, 63, 86}, {"FRA", 2, 12, 12, 52, 61}, {"ENG", 1, 12, 11, 68, 88},
        {"ENG", 2, 12, 11, 54, 64}, {"ESP", 1, 16, 12, 58, 92}, {"GER", 1, 14, 12, 60, 86},
        {"ITA", 1, 12, 11, 57, 80}, {"USA", 1, 14, 0, 70, 84},  {"MEX", 1, 18, 18, 54, 78},
        {"AUS", 1, 12, 0, 58, 72},
    };
    // Adding a league to the table without a row here stops the build rather than leaving the new
    // league unchecked.
    static_assert(std::size(expected) == NUM_WOMEN_LEAGUES);
    int total = 0;
    for (int r = 0; r < NUM_WOMEN_LEAGUES; ++r) {
        SCOPED_TRACE(WOMEN_LEAGUES[r].name);
        EXPECT_STREQ(WOMEN_LEAGUES[r].nation, expected[r].nation);
        EXPECT_EQ(WOMEN_LEAGUES[r].tier, expected[r].tier);
        auto clubs = records(WOMEN_LEAGUES[r].clubs);
        EXPECT_EQ((int)clubs.size(), expected[r].clubs);
        // The start values lie at the far ends of the scale, so the first club read replaces them.
        int parents = 0, low = 99, high = 0;
        for (const auto& f : clubs) {
            // Stops the test here, because the checks below read the fields by index.
            ASSERT_GE(f.size(), 6u);
            EXPECT_GE(f[1].size(), 2u);
            EXPECT_LE(f[1].size(), 4u);
            EXPECT_EQ(f[3].size(), 6u);
            EXPECT_EQ(f[4].size(), 6u);
            // A record that ends before field 6 and one with an empty field 6 both mean a club
            // without a parent.
            if (f.size() >= 7 && !f[6].empty()) ++parents;
            low = std::min(low, std::atoi(f[2].c_str()));
            high = std::max(high, std::atoi(f[2].c_str()));
        }
        EXPECT_EQ(parents, expected[r].parents);
        EXPECT_EQ(low, expected[r].low);
        EXPECT_EQ(high, expected[r].high);
        total += (int)clubs.size();
    }
    // 12+12+12+12+16+14+12+14+18+12 clubs. The pyramid tests below expect the same 134 in the set
    // of women's teams.
    EXPECT_EQ(total, 134);
}

TEST(WomenTables, StarListsHaveTheirSidesAndCounts) {
    // Expected number of stars for each list, in the order of the tables: the loops below compare
    // key by key at the same index.
    const std::pair<const char*, int> clubs[] = {
        {"OL Lyonnes", 12}, {"PSG Féminines", 8}, {"Paris FC Féminines", 8}, {"FC Barcelona Femení", 12},
        {"Real Madrid Femenino", 10}, {"Chelsea FC Women", 12}, {"Arsenal Women", 12},
        {"Manchester City Women", 10}, {"Manchester United Women", 6}, {"FC Bayern München Frauen", 11},
        {"VfL Wolfsburg Frauen", 7}, {"AS Roma Femminile", 6}, {"Juventus Women", 6}, {"Orlando Pride", 7},
        {"Washington Spirit", 6}, {"Kansas City Current", 6}, {"NJ/NY Gotham FC", 6}, {"Portland Thorns", 5},
        {"San Diego Wave", 4}, {"Club América Femenil", 4}, {"Tigres UANL Femenil", 5},
        {"CF Monterrey Femenil", 4}, {"Melbourne City Women", 3}, {"Sydney FC Women", 3},
    };
    const std::pair<const char*, int> nations[] = {
        {"FRA", 18}, {"ESP", 14}, {"ENG", 14}, {"USA", 13}, {"GER", 11}, {"BRA", 9}, {"NED", 7},
        {"SWE", 7},  {"NOR", 5},  {"CAN", 6},  {"AUS", 7},  {"JPN", 7},  {"ITA", 6}, {"COL", 4},
        {"CHI", 1},  {"MWI", 2},  {"ZAM", 2},  {"JAM", 1},  {"HAI", 1},  {"NGA", 3}, {"MAR", 2},
        {"POL", 1},  {"DEN", 2},  {"SCO", 2},  {"ISL", 1},  {"IRL", 1},  {"POR", 2}, {"MEX", 3},
    };
    static_assert(std::size(clubs) == NUM_WOMEN_SQUADS && std::size(nations) == NUM_WOMEN_NATIONS);

    // A club's star list is found by the club's name, so each key has to be spelled exactly as in
    // the league table; otherwise its stars would never reach a squad.
    std::set<std::string> leagueClubs;
    for (const WomenLeagueDef& row : WOMEN_LEAGUES)
        for (const auto& f : records(row.clubs)) leagueClubs.insert(f[0]);

    // A star's record has five fields: name, position letter, rating, nation code and age.
    // ASSERT_EQ leaves only this lambda on a bad record, so the lists after it are still checked.
    auto checkStars = [](const WomenSquadDef& row, int count) {
        SCOPED_TRACE(row.key);
        auto stars = records(row.stars);
        EXPECT_EQ((int)stars.size(), count);
        for (const auto& f : stars) {
            ASSERT_EQ(f.size(), 5u);
            EXPECT_FALSE(f[0].empty());
            EXPECT_TRUE(f[1] == "G" || f[1] == "D" || f[1] == "M" || f[1] == "A") << f[1];
            int rating = std::atoi(f[2].c_str()), age = std::atoi(f[4].c_str());
            EXPECT_TRUE(rating >= 66 && rating <= 92) << f[0];
            EXPECT_TRUE(age >= 18 && age <= 42) << f[0];
            // nationIndex gives a negative number for a code it does not know.
            EXPECT_GE(World::nationIndex(f[3].c_str()), 0) << f[3];
        }
    };
    for (int i = 0; i < NUM_WOMEN_SQUADS; ++i) {
        EXPECT_STREQ(WOMEN_SQUADS[i].key, clubs[i].first);
        EXPECT_TRUE(leagueClubs.count(WOMEN_SQUADS[i].key)) << WOMEN_SQUADS[i].key;
        checkStars(WOMEN_SQUADS[i], clubs[i].second);
    }
    for (int i = 0; i < NUM_WOMEN_NATIONS; ++i) {
        EXPECT_STREQ(WOMEN_NATIONS[i].key, nations[i].first);
        checkStars(WOMEN_NATIONS[i], nations[i].second);
    }
}

// --- Lookups -----------------------------------------------------------------

TEST(WomenLookups, SplitKeepsEveryField) {
    // n separators give n + 1 fields: the empty text is one empty field, ";" is two, and a
    // separator at the end adds an empty last field.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a;b", {"a", "b"}},
        {"a;;b;", {"a", "", "b", ""}},
        {";", {"", ""}},
    };
    for (const auto& [text, fields] : cases) EXPECT_EQ(splitW(text, ';'), fields) << text;
}

TEST(WomenLookups, WomenPyramidKeys) {
    // The key needs the prefix "F:" in capitals and at least one character after it, whatever that
    // is.
    const std::pair<const char*, bool> cases[] = {
        {"F:FRA", true}, {"F:X", true}, {"F:", false}, {"F", false}, {"", false}, {"FRA", false},
        {"f:FRA", false}, {"U19", false},
    };
    for (const auto& [key, women] : cases) {
        Pyramid p;
        p.key = key;
        EXPECT_EQ(isWomenPyramid(p), women) << key;
    }
}

TEST(WomenLookups, WomenTeamsAndCareerPyramids) {
    // isWomenTeam goes by the category and not by the kind, so a national side counts as well. The
    // indexes just outside the list, -1 and the size, must answer false rather than read a team.
    WomenWorld w;
    int senior = w.addClub("Club", "FRA");
    int women = w.addClub("Club F", "FRA", 60, -1, "", CAT_WOMEN);
    int nationalWomen = w.addTeam("FRA", 0);
    g_world.teams[nationalWomen].category = CAT_WOMEN;
    EXPECT_FALSE(isWomenTeam(-1));
    EXPECT_FALSE(isWomenTeam((int)g_world.teams.size()));
    EXPECT_FALSE(isWomenTeam(senior));
    EXPECT_TRUE(isWomenTeam(women));
    EXPECT_TRUE(isWomenTeam(nationalWomen));

    // The men's "FRA" at index 0 must not match, and of the two "F:FRA" the first, at index 2, is
    // returned. An empty nation looks for "F:" and finds nothing.
    for (const char* key : {"FRA", "F:ENG", "F:FRA", "F:FRA"}) {
        Pyramid p;
        p.key = key;
        g_career.pyramids.push_back(p);
    }
    EXPECT_EQ(womenPyramid(g_career, "FRA"), 2);
    EXPECT_EQ(womenPyramid(g_career, "ENG"), 1);
    EXPECT_EQ(womenPyramid(g_career, "GER"), -1);
    EXPECT_EQ(womenPyramid(g_career, ""), -1);
}

// --- Women's clubs -----------------------------------------------------------

TEST(WomenClubs, ClubWithoutParentHasItsOwnKitsAndStadium) {
    // The arguments are name, short name, rating, the two colours, stadium, nation and the index
    // of the parent club. The three clubs cover a known nation, no nation with a given stadium,
    // and a parent index past the end of the list.
    WomenWorld w;
    int fra = World::nationIndex("FRA");
    int a = makeWomenTeam(g_world, "Club A", "CA", 72, 0x112233, 0xFFFFFF, "", fra, -1);
    int b = makeWomenTeam(g_world, "Club B", "CB", 59.5f, 0xFFFFFF, 0x0000AA, "Parc B", -1, -1);
    int c = makeWomenTeam(g_world, "Club C", "CC", 44, 0xFFFFFF, 0x0000AA, "", -1, (int)g_world.teams.size() + 5);
    ASSERT_EQ(a, 0);
    ASSERT_EQ(c, 2);

    const Team& ta = g_world.teams[a];
    EXPECT_EQ(ta.kind, 1);
    EXPECT_EQ(ta.category, CAT_WOMEN);
    EXPECT_EQ(ta.parent, -1);
    EXPECT_EQ(ta.nation, fra);
    EXPECT_EQ(ta.culture, NATIONS[fra].culture);
    EXPECT_FLOAT_EQ(ta.strength, 72);
    // The status follows the rating: 72 gives 0, 59.5 gives 1 and 44 gives 2. The next test places
    // a club rated 45 still at 1.
    EXPECT_EQ(ta.status, 0);
    // The id is derived from the name alone and the formation from the id, so a club keeps both
    // from one build of the world to the next.
    EXPECT_EQ(ta.id, hashStr("Club A") ^ 0xF3F3F3u);
    EXPECT_EQ(ta.formation, (int)(ta.id % NUM_FORMATIONS));
    EXPECT_EQ(ta.kits[0].shirt, 0x112233);
    EXPECT_EQ(ta.kits[0].second, 0xFFFFFF);
    EXPECT_EQ(ta.kits[0].shorts, 0x112233);  // third colour: the shirt's
    EXPECT_EQ(ta.stadium, "Stade Club A");

    const Team& tb = g_world.teams[b];
    // A club without a nation gets culture 1, since there is no nation to take it from.
    EXPECT_EQ(tb.culture, 1);
    EXPECT_EQ(tb.status, 1);
    EXPECT_EQ(tb.kits[0].shorts, 0x0000AA);  // white shirt: the second colour
    EXPECT_EQ(tb.stadium, "Parc B");

    // A parent index outside the list is no parent.
    const Team& tc = g_world.teams[c];
    EXPECT_EQ(tc.status, 2);
    EXPECT_EQ(tc.stadium, "Stade Club C");
    // No valid parent was given to any of the three, so neither map may hold an entry.
    EXPECT_TRUE(g_world.womenParent.empty());
    EXPECT_TRUE(g_world.clubWomen.empty());
}

// The women's section is created with colours of 0 on purpose: the kits found on it can only have
// come from the parent.
TEST(WomenClubs, SectionTakesItsParentsKitsPlaceAndAnnexe) {
    WomenWorld w;
    int fra = World::nationIndex("FRA");
    int club = w.addClub("AS Ville", "FRA", 70, 5, "Ville");
    Team& p = g_world.teams[club];
    makeKits(p, 0x00AA00, 0xFFFFFF, 0x00AA00, 1);
    // A third kit with values of its own, so that the loop below shows all three kits being
    // copied, not just the first two.
    p.kits[2] = Kit{0x333333, 0x444444, 0x555555, 0x666666, 2};
    p.hasThirdKit = true;
    p.culture = 7;
    p.district = 40;
    // Adds to the team list and may move it, so `p` is not used from here on.
    int noTown = w.addClub("FC Sans Ville", "FRA");

    int s1 = makeWomenTeam(g_world, "AS Ville Féminines", "ASVF", 45, 0, 0, "", fra, club);
    const Team& t = g_world.teams[s1];
    // Looked up again after makeWomenTeam, which appended a team. Both references are used only
    // until the next section is made.
    const Team& parent = g_world.teams[club];
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(t.kits[k].shirt, parent.kits[k].shirt);
        EXPECT_EQ(t.kits[k].pattern, parent.kits[k].pattern);
    }
    EXPECT_TRUE(t.hasThirdKit);
    EXPECT_EQ(t.culture, 7);
    EXPECT_EQ(t.region, 5);
    EXPECT_EQ(t.department, parent.department);
    EXPECT_EQ(t.district, 40);
    EXPECT_EQ(t.town, "Ville");
    // The link to the men's club is held in womenParent and clubWomen, one for each direction.
    // Team::parent stays at -1.
    EXPECT_EQ(t.parent, -1);
    EXPECT_EQ(t.status, 1);
    EXPECT_EQ(t.stadium, "Stade annexe (Ville)");
    EXPECT_EQ(g_world.womenParent.at(s1), club);
    EXPECT_EQ(g_world.clubWomen.at(club), s1);

    int s2 = makeWomenTeam(g_world, "FC Sans Ville F", "FSV", 50, 0, 0, "", fra, noTown);
    // Without a town, the name of the parent club stands in the stadium's name.
    EXPECT_EQ(g_world.teams[s2].stadium, "Stade annexe (FC Sans Ville)");
    int s3 = makeWomenTeam(g_world, "AS Ville B", "ASVB", 40, 0, 0, "Terrain 2", fra, club);
    // A stadium given by the caller goes before the parent's annexe.
    EXPECT_EQ(g_world.teams[s3].stadium, "Terrain 2");
    EXPECT_EQ(g_world.clubWomen.at(club), s3);  // the later section replaces the earlier
    EXPECT_EQ(g_world.womenParent.at(s1), club);
    // womenParent keeps all three sections, although clubWomen can name only one for each club.
    EXPECT_EQ(g_world.womenParent.size(), 3u);
}

// --- Women's pyramids --------------------------------------------------------

TEST(WomenPyramids, TablePyramidsWithTheirClubsAndParents) {
    // The men's clubs are laid as traps for the search of parents by name: a youth side called
    // Chelsea stands before the senior club, and a weaker Arsenal after the real one.
    WomenWorld w;
    w.addNationalTeams();
    int youthChelsea = w.addClub("Chelsea", "ENG", 50, -1, "", CAT_U19);
    int chelsea = w.addClub("Chelsea", "ENG", 85);
    int arsenal = w.addClub("Arsenal", "ENG", 88);
    w.addClub("Arsenal", "ENG", 40);  // a second club of the name: the first wins
    g_world.teams[chelsea].culture = 1;
    makeKits(g_world.teams[chelsea], 0x034694, 0xFFFFFF, 0x034694, 0);
    Pyramid other;
    other.key = "ENG";
    g_basePyramids.push_back(other);  // not French: France keeps its table tiers

    buildWomen(g_world);

    const char* keys[] = {"F:FRA", "F:ENG", "F:ESP", "F:GER", "F:ITA", "F:USA", "F:MEX", "F:AUS"};
    // The men's pyramid stays at index 0 and the women's are appended after it, which is why the
    // loop reads at i + 1.
    ASSERT_EQ(g_basePyramids.size(), 1 + std::size(keys));
    for (size_t i = 0; i < std::size(keys); ++i) {
        const Pyramid& p = g_basePyramids[i + 1];
        EXPECT_EQ(p.key, keys[i]);
        EXPECT_TRUE(isWomenPyramid(p));
        EXPECT_EQ(p.region, -1);
    }
    EXPECT_EQ(basePyramid("F:FRA")->name, "France (F)");
    EXPECT_EQ(basePyramid("F:ENG")->name, "Angleterre (F)");

    // Tiers and the promotion fixes: a single division relegates nobody, a
    // lower division promotes what the one above relegates, the last one
    // relegates nobody.
    struct Tier {
        const char* key;
        int tier, promoted, relegated, clubs;
    };
    const Tier tiers[] = {
        {"F:FRA", 0, 0, 2, 12}, {"F:FRA", 1, 2, 0, 12}, {"F:ENG", 0, 0, 1, 12}, {"F:ENG", 1, 1, 0, 12},
        {"F:ESP", 0, 0, 0, 16}, {"F:GER", 0, 0, 0, 14}, {"F:ITA", 0, 0, 0, 12}, {"F:USA", 0, 0, 0, 14},
        {"F:MEX", 0, 0, 0, 18}, {"F:AUS", 0, 0, 0, 12},
    };
    // In France the top division sends two down and the second sends two up; in England it is one
    // each way. A single division neither promotes nor relegates.
    for (const Tier& e : tiers) {
        SCOPED_TRACE(std::string(e.key) + " " + std::to_string(e.tier));
        const Pyramid& p = *basePyramid(e.key);
        EXPECT_EQ(p.tiers.size(), std::string(e.key) == "F:FRA" || std::string(e.key) == "F:ENG" ? 2u : 1u);
        const TierConf& t = p.tiers[e.tier];
        EXPECT_EQ(t.promoted, e.promoted);
        EXPECT_EQ(t.relegated, e.relegated);
        // Each table division plays as one group, so the group size is the number of its clubs.
        EXPECT_EQ(t.groupSize, e.clubs);
        EXPECT_EQ(t.scope, SCOPE_NATIONAL);
        EXPECT_EQ(t.tieBreak, 0);
        EXPECT_EQ(t.meetings, 2);
        int pool = p.poolIndex(e.tier, 0);
        ASSERT_GE(pool, 0);
        const Pool& pl = p.pools[pool];
        EXPECT_EQ((int)pl.teams.size(), e.clubs);
        EXPECT_EQ(pl.promoted, -1);
        ASSERT_EQ(pl.groups.size(), 1u);
        EXPECT_EQ(pl.groups[0].size(), pl.teams.size());
        for (int team : pl.teams) {
            EXPECT_TRUE(isWomenTeam(team));
            EXPECT_EQ(g_world.teams[team].baseTier, e.tier);
            // womenSets[0] holds the women's teams and womenSets[1] the men's clubs that have one.
            EXPECT_TRUE(g_world.womenSets[0].count(team));
        }
    }
    EXPECT_EQ(basePyramid("F:ENG")->tiers[1].name, "Women's Super League 2");

    int chelseaW = teamNamed("Chelsea FC Women");
    ASSERT_GE(chelseaW, 0);
    EXPECT_EQ(g_world.womenParent.at(chelseaW), chelsea);
    EXPECT_EQ(g_world.clubWomen.at(chelsea), chelseaW);
    // The table names this ground, so the annexe of the parent is not used. The shirt below is
    // still the parent's, as set up above.
    EXPECT_EQ(g_world.teams[chelseaW].stadium, "Kingsmeadow");
    EXPECT_EQ(g_world.teams[chelseaW].kits[0].shirt, 0x034694);
    EXPECT_EQ(g_world.clubWomen.count(youthChelsea), 0u);
    EXPECT_EQ(g_world.womenParent.at(teamNamed("Arsenal Women")), arsenal);
    // Many records of the tables name a parent, but only these two exist in this world.
    EXPECT_EQ(g_world.womenSets[1], (std::set<int32_t>{chelsea, arsenal}));
    EXPECT_EQ(g_world.womenParent.size(), 2u);

    // Parents absent from this world: own kits from the table's colours.
    const Team& lyon = g_world.teams[teamNamed("OL Lyonnes")];
    EXPECT_EQ(lyon.kits[0].shirt, 0xFFFFFF);
    EXPECT_EQ(lyon.kits[0].second, 0x1B3F8F);
    // The white shirt takes the second colour for its shorts, as for any club without a parent.
    EXPECT_EQ(lyon.kits[0].shorts, 0x1B3F8F);
    EXPECT_EQ(lyon.nation, World::nationIndex("FRA"));
    EXPECT_EQ(g_world.teams[teamNamed("Paris FC Féminines")].stadium, "Stade Paris FC Féminines");
}

// Builds twice and expects the same counts, with stale entries planted in between that the second
// build has to drop.
TEST(WomenPyramids, RebuildEmptiesTheMaps) {
    WomenWorld w;
    w.addNationalTeams();
    w.addClub("Chelsea", "ENG", 85);
    buildWomen(g_world);
    size_t teams = g_world.teams.size();
    // Cuts the list back to the national teams and Chelsea, the state before the first build.
    // Otherwise the women's clubs would be in the world twice.
    g_world.teams.resize(NUM_NATIONS + 1);
    g_basePyramids.clear();
    // Neither entry matches anything the build makes: one surviving would raise the sizes below
    // from 1 to 2.
    g_world.womenParent[5] = 6;
    g_world.womenSets[1].insert(99);

    buildWomen(g_world);
    EXPECT_EQ(g_world.teams.size(), teams);
    EXPECT_EQ(g_world.womenParent.size(), 1u);
    EXPECT_EQ(g_world.womenSets[1].size(), 1u);
    EXPECT_EQ(g_world.womenSets[0].size(), 134u);
}

namespace {

// A French men's pyramid of eight divisions: per division and metropolitan
// region a few clubs, plus overseas clubs and reserve sides that never get a
// women's section.
void addFrenchMen(WomenWorld& w, std::vector<int>& overseas, std::vector<int>& reserves) {
    // Eight divisions of 14 regions with three clubs each give 336 clubs, and each division has
    // one reserve side. Region 13 stands for the overseas clubs. That leaves 24 eligible clubs in
    // each of the 13 other regions.
    Pyramid fra;
    fra.key = "FRA";
    for (int tier = 0; tier < 8; ++tier) {
        TierConf t;
        t.name = "Division " + std::to_string(tier);
        fra.tiers.push_back(t);
        Pool pool;
        pool.tier = tier;
        for (int region = 0; region < 14; ++region)
            for (int k = 0; k < 3; ++k) {
                std::string name = "Club " + std::to_string(tier) + "-" + std::to_string(region) + "-" + std::to_string(k);
                // Strength falls by 8 a division and by 1 from club to club: 90 for the first of
                // division 0, 32 for the last of division 7.
                int c = w.addClub(name, "FRA", 90 - tier * 8 - k, region, "Ville " + name);
                // Two lengths of short name, to check how the section's own is made: "AB" becomes
                // "ABF", while seven letters must end up as six.
                g_world.teams[c].shortName = k == 0 ? "ABCDEFG" : "AB";
                pool.teams.push_back(c);
                if (region == 13) overseas.push_back(c);
            }
        // Rated 95, above the other clubs generated here, so a reserve side would be an obvious
        // pick if only strength counted.
        int reserve = w.addClub("Club " + std::to_string(tier) + " B", "FRA", 95, 0, "Ville");
        g_world.teams[reserve].parent = pool.teams[0];
        pool.teams.push_back(reserve);
        reserves.push_back(reserve);
        fra.pools.push_back(pool);
    }
    // Put in front, so that a test can reach the French men's pyramid as g_basePyramids[0].
    g_basePyramids.insert(g_basePyramids.begin(), fra);
}

// The names follow the order of pools and of teams inside them, so comparing two lists also shows
// a section that changed division or place.
std::vector<std::string> frenchWomenNames() {
    std::vector<std::string> names;
    for (const Pool& pool : basePyramid("F:FRA")->pools)
        for (int t : pool.teams) names.push_back(g_world.teams[t].name);
    return names;
}

}  // namespace

// With a French men's pyramid present, the women's pyramid grows from the two divisions of the
// table to four. The new sections hang on men's clubs, so most checks go from a section back to
// its club through womenParent.
TEST(WomenPyramids, FrenchThirdAndRegionalDivisionsOfSections) {
    WomenWorld w;
    w.addNationalTeams();
    std::vector<int> overseas, reserves;
    addFrenchMen(w, overseas, reserves);
    // A club that already has a women's team in the tables gets no second one.
    int lyon = w.addClub("Olympique Lyonnais", "FRA", 99, 10, "Lyon");
    // At 99 it is the strongest club of all, so only the women's team it already has can keep it
    // out of the new divisions.
    g_basePyramids[0].pools[0].teams.push_back(lyon);

    buildWomen(g_world);

    const Pyramid& p = *basePyramid("F:FRA");
    ASSERT_EQ(p.tiers.size(), 4u);
    EXPECT_EQ(p.tiers[2].name, "D3 Féminine");
    EXPECT_EQ(p.tiers[3].name, "Régional 1 Féminin");
    // The second division now relegates two, whereas it relegates nobody when it is the last one.
    // Only the regional division at the bottom has 0 here.
    const int promoted[] = {0, 2, 1, 1}, relegated[] = {2, 2, 3, 0};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(p.tiers[k].promoted, promoted[k]) << k;
        EXPECT_EQ(p.tiers[k].relegated, relegated[k]) << k;
    }
    EXPECT_EQ(p.tiers[3].scope, SCOPE_REGIONAL);
    EXPECT_TRUE(p.tiers[3].groupsBySize);

    const Pool& d3 = p.pools[p.poolIndex(2, 0)];
    // 48 clubs in four groups, 12 in each.
    EXPECT_EQ(d3.teams.size(), 48u);
    EXPECT_EQ(d3.groupCount, 4);
    EXPECT_EQ(d3.promoted, 2);
    EXPECT_EQ(d3.groups.size(), 4u);
    // Two divisions from the table, the third division, and one regional pool for each of the 13
    // metropolitan regions.
    ASSERT_EQ(p.pools.size(), 3u + 13u);

    std::set<int> parents;
    // Starts after the two table divisions: pool 2 is the third division, and pools 3 to 15 are
    // the regions with keys 0 to 12, hence the i - 3 below.
    for (size_t i = 2; i < p.pools.size(); ++i) {
        const Pool& pool = p.pools[i];
        bool regional = pool.tier == 3;
        if (regional) {
            EXPECT_EQ(pool.key, (int)i - 3);
            EXPECT_EQ(pool.teams.size(), 8u);
            // Only the last region gets 0, which leaves twelve that promote. Twelve is also the 3
            // relegated times the 4 groups of the third division.
            EXPECT_EQ(pool.promoted, pool.key == 12 ? 0 : -1);
            EXPECT_TRUE(pool.openBottom);
        }
        for (int t : pool.teams) {
            const Team& section = g_world.teams[t];
            int club = g_world.womenParent.at(t);
            const Team& men = g_world.teams[club];
            // One set for both levels, so a club with a section in the third division and another
            // in its region would fail here.
            EXPECT_TRUE(parents.insert(club).second) << men.name;
            EXPECT_EQ(section.name, men.name + " Féminines");
            EXPECT_EQ(section.shortName, men.shortName == "ABCDEFG" ? "ABCDEF" : "ABF");
            EXPECT_EQ(section.stadium, "Stade annexe (" + men.town + ")");
            EXPECT_EQ(section.baseTier, pool.tier);
            // These two lines keep out the overseas clubs of region 13 and the reserve sides,
            // which have a parent.
            EXPECT_LE(men.region, 12);
            EXPECT_LT(men.parent, 0);
            EXPECT_NE(club, lyon);
            if (regional) {
                EXPECT_EQ(men.region, pool.key);
                // The two ranges meet at 42: a regional section is rated from 28 to below 42 and
                // one of the third division from 42 to below 52, so no regional side outranks a
                // national one.
                EXPECT_GE(section.strength, 28);
                EXPECT_LT(section.strength, 42);
            } else {
                EXPECT_GE(section.strength, 42);
                EXPECT_LT(section.strength, 52);
            }
        }
    }
    for (int c : overseas) EXPECT_EQ(g_world.clubWomen.count(c), 0u);
    for (int c : reserves) EXPECT_EQ(g_world.clubWomen.count(c), 0u);
}

// The global generator is not reset between the two builds, so equal names mean that the choice of
// sections does not hang on its state.
TEST(WomenPyramids, FrenchSectionsAreTheSameAtEveryBuild) {
    std::vector<std::string> first, second;
    for (std::vector<std::string>* names : {&first, &second}) {
        // Destroyed at the end of each pass, which restores the globals; the second build
        // therefore starts from empty ones like the first. The names are copied out before that.
        WomenWorld w;
        w.addNationalTeams();
        std::vector<int> overseas, reserves;
        addFrenchMen(w, overseas, reserves);
        buildWomen(g_world);
        *names = frenchWomenNames();
    }
    // 24 clubs of the table divisions and 48 of the third: more than that shows regional sections
    // are in the list too, and that two empty lists are not being compared.
    EXPECT_GT(first.size(), 24u + 48u);
    EXPECT_EQ(first, second);
}

// --- Star players ------------------------------------------------------------

namespace {

// A generated-looking squad: two goalkeepers, seven defenders, six
// midfielders and five forwards, every rating 50.
std::vector<Player> plainSquad() {
    // Sorted by position, so the first goalkeeper is at index 0 and the first defender at index 2,
    // which a test below depends on.
    const int positions[20] = {0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3};
    std::vector<Player> squad;
    for (int i = 0; i < 20; ++i) {
        Player p;
        p.name = "Joueuse " + std::to_string(i);
        p.pos = (uint8_t)positions[i];
        // Not 0, so that the check for 0 in expectStars proves these values were reset for a star.
        p.dribOverride = p.headOverride = p.posiOverride = p.compOverride = 40;
        squad.push_back(p);
    }
    return squad;
}

// The kind decides where the stars are looked up: a club by its name, a national side of kind 0 by
// its nation's code. The name "France" is thus not what finds the list.
Team womenSide(const std::string& name, int kind, const char* nation) {
    Team t;
    t.name = name;
    t.kind = kind;
    t.nation = World::nationIndex(nation);
    t.category = CAT_WOMEN;
    t.squad = plainSquad();
    return t;
}

const WomenSquadDef& womenSquadRow(const WomenSquadDef* table, int count, const std::string& key) {
    for (int i = 0; i < count; ++i)
        if (table[i].key == key) return table[i];
    // There is no row to return a reference to; the exception ends the test with the key in its
    // message.
    throw std::runtime_error("no star list for " + key);
}

// Every listed star is in the squad with her name, position, nation and age.
void expectStars(const Team& team, const WomenSquadDef& row) {
    // The names are put through sanitize before they are compared, since the squad holds them in
    // that form.
    for (const auto& f : records(row.stars)) {
        auto it = std::find_if(team.squad.begin(), team.squad.end(),
                               [&](const Player& p) { return p.name == sanitize(f[0].c_str()); });
        ASSERT_NE(it, team.squad.end()) << f[0];
        int family = f[1] == "G" ? 0 : f[1] == "D" ? 1 : f[1] == "M" ? 2 : 3;
        EXPECT_EQ(it->pos, family) << f[0];
        EXPECT_TRUE(it->female);
        EXPECT_EQ(it->nation, World::nationIndex(f[3].c_str()));
        EXPECT_EQ(it->age, std::atoi(f[4].c_str()));
        int r = std::atoi(f[2].c_str());
        // A star under 27 gains one point of potential for each year missing: 80 at the age of 22
        // gives 85. From 27 on the potential is the rating itself, and 99 is the ceiling.
        int bonus = it->age < 27 ? 27 - it->age : 0;
        EXPECT_EQ(it->potential, std::min(99, r + bonus));
        EXPECT_EQ(it->dribOverride + it->headOverride + it->posiOverride + it->compOverride, 0);
        // The single ratings are shifted by random draws, so the overall value only comes close to
        // the listed one.
        EXPECT_NEAR(it->overall(), r, 6) << f[0];
    }
}

}  // namespace

TEST(WomenStars, ClubAndNationalSidesGetTheirStars) {
    Team club = womenSide("Chelsea FC Women", 1, "ENG");
    Rng rng(77);
    injectWomenStars(club, rng);
    EXPECT_EQ(club.squad.size(), 20u);  // every star found a slot of her position
    expectStars(club, womenSquadRow(WOMEN_SQUADS, NUM_WOMEN_SQUADS, "Chelsea FC Women"));

    Team france = womenSide("France", 0, "FRA");
    // The same generator goes on from the club's stars. The checks allow for any draws, so the
    // order of the two sides does not matter.
    injectWomenStars(france, rng);
    expectStars(france, womenSquadRow(WOMEN_NATIONS, NUM_WOMEN_NATIONS, "FRA"));
    // Eighteen stars with at most two goalkeepers: nobody appended.
    EXPECT_EQ(france.squad.size(), 20u);
}

// Replays the draws on a copy of the generator to compute the first star's ratings exactly. It
// pins down the order of the draws as well as the formulas, so changing either in injectWomenStars
// shows up here.
TEST(WomenStars, RatingsFollowThePositionFromTheSquadGenerator) {
    Team team = womenSide("Sydney FC Women", 1, "AUS");
    Rng rng(12345);
    Rng copy = rng;
    injectWomenStars(team, rng);

    auto stars = records(womenSquadRow(WOMEN_SQUADS, NUM_WOMEN_SQUADS, "Sydney FC Women").stars);
    // The formulas below are those of a defender, so the test stops if the table no longer starts
    // with one.
    ASSERT_EQ(stars[0][1], "D");
    int r = std::atoi(stars[0][2].c_str());
    int d[5];
    // Each draw is 0, 1 or 2, in the order tackling, pace, passing, shooting, stamina. With every
    // draw at 1, a defender rated r gets r + 2 for tackling, r - 2 for pace and passing, r - 20
    // for shooting and r - 5 for stamina.
    for (int& x : d) x = (int)copy.below(3);
    const Player& p = team.squad[2];  // first free defender
    EXPECT_EQ(p.name, sanitize(stars[0][0].c_str()));
    EXPECT_EQ(p.pace, std::min(99, r + d[1] - 3));
    EXPECT_EQ(p.shooting, r + d[3] - 21);
    EXPECT_EQ(p.passing, std::min(99, r + d[2] - 3));
    EXPECT_EQ(p.tackling, std::min(99, r + d[0] + 1));
    EXPECT_EQ(p.goalkeeping, 15);
    EXPECT_EQ(p.stamina, r + d[4] - 6);
    // Three stars, five draws each.
    for (int i = 0; i < 10; ++i) copy.next();
    EXPECT_EQ(copy.state, rng.state);
}

// Two equal squads and two generators with the same seed must give identical players, ratings
// included.
TEST(WomenStars, SameSquadGivesTheSameStars) {
    Team a = womenSide("OL Lyonnes", 1, "FRA");
    Team b = womenSide("OL Lyonnes", 1, "FRA");
    Rng ra(0xABCDEF), rb(0xABCDEF);
    injectWomenStars(a, ra);
    injectWomenStars(b, rb);
    // Stops on unequal sizes, as the loop reads both squads by the same index.
    ASSERT_EQ(a.squad.size(), b.squad.size());
    for (size_t i = 0; i < a.squad.size(); ++i) {
        EXPECT_EQ(a.squad[i].name, b.squad[i].name);
        EXPECT_EQ(a.squad[i].pace, b.squad[i].pace);
        EXPECT_EQ(a.squad[i].stamina, b.squad[i].stamina);
    }
}

// One midfielder for three stars. The goalkeeper finds nobody of her position and takes the
// outfield player; the other two then have no free slot left and are appended.
TEST(WomenStars, SlotsFallBackToOutfieldPlayersThenCopies) {
    // Melbourne City lists a goalkeeper, a defender and a forward.
    Team team = womenSide("Melbourne City Women", 1, "AUS");
    Player mid;
    mid.name = "Milieu";
    mid.pos = 2;
    // An unusual value to follow: found on the last star, it shows that she was copied from the
    // player before her.
    mid.skin = 4;
    team.squad = {mid};
    Rng rng(5);
    injectWomenStars(team, rng);
    auto stars = records(womenSquadRow(WOMEN_SQUADS, NUM_WOMEN_SQUADS, "Melbourne City Women").stars);
    ASSERT_EQ(team.squad.size(), 3u);
    EXPECT_EQ(team.squad[0].name, sanitize(stars[0][0].c_str()));  // the goalkeeper took the only slot
    EXPECT_EQ(team.squad[0].pos, 0);
    EXPECT_EQ(team.squad[1].pos, 1);
    EXPECT_EQ(team.squad[2].pos, 3);
    EXPECT_EQ(team.squad[2].skin, 4);  // appended as copies of the last player

    Team empty = womenSide("Sydney FC Women", 1, "AUS");
    // With nobody to replace and no last player to copy, the three stars still have to be added.
    empty.squad.clear();
    injectWomenStars(empty, rng);
    EXPECT_EQ(empty.squad.size(), 3u);
}

// Three reasons to do nothing: a listed name on a men's side, a women's club without a list, and a
// national side whose nation is not known.
TEST(WomenStars, OtherSidesAreLeftAlone) {
    Team men = womenSide("Chelsea FC Women", 1, "ENG");
    men.category = CAT_SENIOR;
    Team unlisted = womenSide("Club sans vedette", 1, "ENG");
    Team noNation = womenSide("Sans nation", 0, "");
    for (Team* t : {&men, &unlisted, &noNation}) {
        Rng rng(9);
        injectWomenStars(*t, rng);
        // Not a single draw may be made for such a side, or the numbers drawn after it from the
        // same generator would shift.
        EXPECT_EQ(rng.state, Rng(9).state) << t->name;
        EXPECT_EQ(t->squad[0].name, "Joueuse 0");
        EXPECT_FALSE(t->squad[0].female);
    }
}
