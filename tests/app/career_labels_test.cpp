// The career screens' shared texts: short league labels and their cache, the
// division, department and section texts, club families, the logo blitter,
// asking prices, season dates and the fixture lookups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/career_screens/career_labels.h"
#include "app/career_screens/hub.h"
#include "career/career.h"
#include "career/modes/legends.h"
#include "club/market.h"
#include "competition/competition.h"
#include "tests/platform/platform_fixture.h"
#include "tests/support/world_fixture.h"
#include "world/geography.h"
#include "world/positions.h"
#include "world/pyramid.h"
#include "world/world.h"

namespace {

// A pyramid keyed `key` with one division per name, each holding one pool of
// one new club (returned in `clubs`, one per division).
Pyramid labelsPyramidOf(WorldFixture& world, const std::string& key, const std::vector<std::string>& tiers,
                  std::vector<int>& clubs, int region = -1) {
    // The caller's key also serves as the name, and `region` keeps its -1 unless a case needs one,
    // so two pyramids can share the key "FRA" and differ only by region.
    Pyramid p;
    p.key = key;
    p.name = key;
    p.region = region;
    for (int t = 0; t < (int)tiers.size(); ++t) {
        TierConf tier;
        tier.name = tiers[t];
        p.tiers.push_back(tier);
        // The clubs are created in "FRA" whatever the pyramid's key, so a label such as "ESP 2"
        // has to come from the pyramid and not from the club's country.
        const int club = world.addTeam("FRA");
        g_world.teams[club].name = key + " club " + std::to_string(t);
        Pool pool;
        pool.tier = t;
        pool.teams = {club};
        // The pool lists its club twice, in `teams` and in its single group. These are separate
        // copies, so a test that moves a club changes one or both depending on what the code it
        // calls reads.
        pool.groups = {pool.teams};
        p.pools.push_back(pool);
        // Clubs are appended and the vector is not cleared first: `clubs[t]` is the club of
        // division t only when the caller passes an empty vector.
        clubs.push_back(club);
    }
    return p;
}

// Short labels are cached between calls, and the cache outlives a test. Raising the counter before
// and after each one keeps labels built on an earlier world from being served for new clubs with
// the same indexes.
class CareerLabels : public ::testing::Test {
protected:
    WorldFixture world;
    void SetUp() override { ++g_lvlStampCounter; }   // as a return to the hub
    void TearDown() override { ++g_lvlStampCounter; }
};

TEST_F(CareerLabels, ShortLabelsOfEveryKindOfPyramid) {
    struct Case {
        std::string key;
        int region;
        std::vector<std::string> tiers;
        std::vector<std::string> labels;
    };
    // A numbered French level shrinks to a letter and its number, while a name without a number
    // stays whole ("Excellence", "Ligue"). Region 14 adds "DOM" to the shortened form only.
    // Outside the French keys the label is the key and the division's place from the top, so
    // "Segunda", at index 1, gives "ESP 2".
    const std::vector<Case> cases = {
        {"FRA", -1, {"Ligue 1", "National 2", "Régional 3", "Départemental 5", "Excellence", "Ligue"},
         {"L1", "N2", "R3", "D5", "Excellence", "Ligue"}},
        {"FRA", 14, {"Régional 1", "Promotion d'honneur"}, {"DOM R1", "Promotion d'honneur"}},
        {"U19", -1, {"National U19", "Régional 1 U19", "Départemental 2 U19"}, {"Nat. U19", "R1 U19", "D2 U19"}},
        {"U17", -1, {"National U17", "Régional 1 U17"}, {"Nat. U17", "R1 U17"}},
        {"U15", -1, {"Régional 1 U15", "Départemental 3 U15"}, {"R1 U15", "D3 U15"}},
        {"ESP", -1, {"Primera", "Segunda"}, {"ESP 1", "ESP 2"}},
        {"F:FRA", -1, {"Première Ligue", "Seconde Ligue"}, {"F:FRA 1", "F:FRA 2"}},
    };
    // One vector per case, so that `clubs[i][t]` lines up with `cases[i].labels[t]` in the loop
    // below.
    std::vector<std::vector<int>> clubs(cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        g_basePyramids.push_back(labelsPyramidOf(world, cases[i].key, cases[i].tiers, clubs[i], cases[i].region));
    // This club is put in no pool: its label is empty, and `nameLvl` must then give the bare name
    // without empty brackets.
    const int nowhere = world.addTeam("FRA");
    g_world.teams[nowhere].name = "Sans ligue";

    for (size_t i = 0; i < cases.size(); ++i)
        for (size_t t = 0; t < clubs[i].size(); ++t)
            EXPECT_EQ(shortLevel(clubs[i][t]), cases[i].labels[t]) << cases[i].key << " " << cases[i].tiers[t];
    EXPECT_EQ(shortLevel(nowhere), "");
    EXPECT_EQ(shortLevel(-1), "");
    // The size is the first index past the last team, the nearest bad value on the high side as -1
    // is on the low side.
    EXPECT_EQ(shortLevel((int)g_world.teams.size()), "");
    EXPECT_EQ(nameLvl(clubs[0][0]), "FRA club 0 (L1)");
    EXPECT_EQ(nameLvl(nowhere), "Sans ligue");
    EXPECT_EQ(nameLvl(-1), "");
}

TEST_F(CareerLabels, ACareerReadsItsOwnPyramidsAndTheCacheWaitsForTheCounter) {
    std::vector<int> clubs;
    g_basePyramids.push_back(labelsPyramidOf(world, "FRA", {"Ligue 1", "Ligue 2"}, clubs));
    // In the career the first club has gone down.
    g_career.pyramids = g_basePyramids;
    // Only the pools' `teams` are exchanged and the groups keep their old clubs, so the "L2"
    // expected below shows that the label follows `teams`.
    std::swap(g_career.pyramids[0].pools[0].teams, g_career.pyramids[0].pools[1].teams);
    g_career.year = 2030;

    EXPECT_EQ(shortLevel(clubs[0]), "L1");   // no career: the default pyramids
    g_careerActive = true;
    EXPECT_EQ(shortLevel(clubs[0]), "L2");   // a club career of its own year: rebuilt
    // The counter is not raised here or when the flag is cleared again: switching between the
    // career's pyramids and the default ones must refresh the labels by itself.
    g_career.euroOnly = true;
    EXPECT_EQ(shortLevel(clubs[0]), "L1");   // European cups only: the default pyramids again
    g_career.euroOnly = false;
    EXPECT_EQ(shortLevel(clubs[0]), "L2");

    // A change the hub has not seen yet keeps the cached label...
    g_career.pyramids[0].tiers[1].name = "National 1";
    EXPECT_EQ(shortLevel(clubs[0]), "L2");
    // ...until the next return to the hub, a new year or a new team.
    ++g_lvlStampCounter;
    EXPECT_EQ(shortLevel(clubs[0]), "N1");
    g_career.pyramids[0].tiers[1].name = "National 2";
    // The counter stays as it was, so the new year alone has to bring out the renamed division.
    // The added team further down is tried alone in the same way.
    g_career.year = 2031;
    EXPECT_EQ(shortLevel(clubs[0]), "N2");
    g_career.pyramids[0].tiers[1].name = "National 3";
    world.addTeam("FRA");
    EXPECT_EQ(shortLevel(clubs[0]), "N3");
}

TEST_F(CareerLabels, DivisionTextRules) {
    const int nationFra = world.addTeam("FRA", 0);
    g_world.teams[nationFra].name = "France";
    std::vector<int> base;
    Pyramid france = labelsPyramidOf(world, "FRA", {"Ligue 1", "Départemental 5", "Départemental 6"}, base);
    // Both lower divisions are district ones with pool key 7, so a club of district 7 matches two
    // pools. The text expected for `founded` is that of `pools[2]`, the lower of the two, and
    // district 8 matches neither.
    france.tiers[1].scope = france.tiers[2].scope = SCOPE_DISTRICT;
    for (int t = 1; t <= 2; ++t) france.pools[t].key = 7;
    g_basePyramids.push_back(france);

    const int founded = world.addTeam("FRA");
    g_world.teams[founded].customClub = true;
    g_world.teams[founded].department = 3;
    g_world.teams[founded].district = 7;
    const int elsewhere = world.addTeam("FRA");
    g_world.teams[elsewhere].customClub = true;
    g_world.teams[elsewhere].department = 3;
    g_world.teams[elsewhere].district = 8;
    // With no pool for its district the club falls back on its nation: the expected "Championnat
    // de France" carries the name given to this national team.
    g_world.teams[elsewhere].nation = nationFra;
    const int stateless = world.addTeam("");
    const int pending = world.addTeam("FRA");

    EXPECT_EQ(divisionOf(nationFra), "Sélection nationale");
    EXPECT_EQ(divisionOf(base[0]), "Ligue 1");
    // The group argument -1 asks `poolLabel` for a text without a group, where 0 would stand for
    // the first one.
    EXPECT_EQ(divisionOf(founded), "Débutera en " + poolLabel(france, france.pools[2], -1));
    // A division of several groups: the start draws the club's group, so the
    // label names none rather than promising the first.
    g_basePyramids.back().pools[2].groups.resize(4);
    // This first proves that the label does say "Poule A" when group 0 is asked for. Without it,
    // the check that "Poule" is absent could pass for the wrong reason.
    ASSERT_NE(poolLabel(g_basePyramids.back(), g_basePyramids.back().pools[2], 0).find("Poule A"), std::string::npos);
    EXPECT_EQ(divisionOf(founded).find("Poule"), std::string::npos) << divisionOf(founded);
    g_basePyramids.back().pools[2].groups.resize(1);
    EXPECT_EQ(divisionOf(elsewhere), "Championnat de France");
    EXPECT_EQ(divisionOf(stateless), "-");
    EXPECT_EQ(divisionOf(-1), "");

    // In a club career the career's pools come first, then the clubs founded this season.
    g_careerActive = true;
    g_career.pyramids = g_basePyramids;
    // `pending` is in no default pool, so "Ligue 1" can only be found through the career's copy.
    // The chained assignment keeps the pool's list and its group the same.
    g_career.pyramids[0].pools[0].teams = g_career.pyramids[0].pools[0].groups[0] = {base[0], pending};
    g_career.pyramids[0].pools[1].groups[0].clear();
    // The same club gave a "Débutera en" text before the career. Being listed here must now win
    // over that text.
    g_career.pendingClubs = {founded};
    EXPECT_EQ(divisionOf(pending), "Ligue 1");
    EXPECT_EQ(divisionOf(founded), "Nouveau club : débutera la saison prochaine");
    EXPECT_EQ(divisionOf(base[1]), poolLabel(france, france.pools[1], 0));   // in no career pool: the default ones
}

TEST_F(CareerLabels, DepartmentSectionAndAccentTexts) {
    // Indexes start at 0 while the department numbers start at 01, so `NUM_DEPTS` is already one
    // past the end and gives an empty text.
    EXPECT_EQ(deptName(0), "Ain (01)");
    EXPECT_EQ(deptName(NUM_DEPTS), "");
    EXPECT_EQ(deptName(-1), "");

    const int club = world.addTeam("FRA");
    struct Side {
        const char* name;
        int category;
        int rank;
        const char* section;
    };
    // Category is decided before rank: a U19 side of rank 9 is "U19", not a reserve. Among
    // seniors, rank 1 is "Réserve" and ranks 2 and 3 both give "Équipe C", even for the side named
    // "Club D", so the text does not come from the name.
    const Side sides[] = {
        {"Club", CAT_WOMEN, 0, "Section féminine"}, {"Club U19", CAT_U19, 9, "U19"},
        {"Club U17", CAT_U17, 10, "U17"},           {"Club U15", CAT_U15, 11, "U15"},
        {"Club B", CAT_SENIOR, 1, "Réserve"},       {"Club C", CAT_SENIOR, 2, "Équipe C"},
        {"Club D", CAT_SENIOR, 3, "Équipe C"},
    };
    EXPECT_EQ(sectionName(club, club), "Équipe première");
    for (const Side& s : sides) {
        const int t = world.addTeam("FRA");
        g_world.teams[t].name = s.name;
        g_world.teams[t].category = s.category;
        g_world.teams[t].reserveRank = s.rank;
        EXPECT_EQ(sectionName(t, club), s.section) << s.name;
    }

    // Only capitals lose their accents: "été" and the ë of "Noël" must come through unchanged.
    EXPECT_EQ(stripUpperAccents("ÉÈÊÀÂÎÔÛÙÇ été À Noël"), "EEEAAIOUUC été A Noël");
    EXPECT_EQ(stripUpperAccents(""), "");
}

TEST_F(CareerLabels, AClubFamilyListsTheClubItsSidesThenItsWomen) {
    const int club = world.addTeam("FRA");
    // The women's team is created before the two sides, so a list in plain index order would put
    // it second. It has no `parent` either and is tied to the club only through `clubWomen`.
    const int women = world.addTeam("FRA");
    const int u19 = world.addTeam("FRA");
    const int other = world.addTeam("FRA");
    const int reserve = world.addTeam("FRA");
    g_world.teams[u19].parent = club;
    g_world.teams[reserve].parent = club;
    g_world.teams[women].category = CAT_WOMEN;
    g_world.clubWomen[club] = women;
    EXPECT_EQ(clubFamily(club), (std::vector<int>{club, u19, reserve, women}));
    EXPECT_EQ(clubFamily(other), (std::vector<int>{other}));
    EXPECT_TRUE(clubFamily(-1).empty());
}

TEST_F(CareerLabels, AskingPricesAreTheSellersAskForStartersAndBench) {
    const int user = world.addTeam("FRA");
    const int seller = world.addTeam("FRA");
    const int reserve = world.addTeam("FRA");
    g_world.teams[reserve].parent = user;
    // Sixteen players leave five outside the eleven, so there is a substitute to price. Place 0
    // alone gets position 0, the others cycle through 1 to 3 (place 1 gives 2, place 2 gives 3,
    // place 3 gives 1), and the last argument falls from 70 to 40.
    for (int place = 0; place < 16; ++place) {
        Player p = ratedPlayer(squadPlaceId(seller, place), place == 0 ? 0 : 1 + place % 3, 70 - 2 * place);
        p.age = 25;
        initPositions(p);
        g_world.teams[seller].squad.push_back(p);
    }
    // The user's reserve gets the very same players, so its price of 0 below comes from its parent
    // and not from an empty squad.
    g_world.teams[reserve].squad = g_world.teams[seller].squad;
    const std::vector<int> eleven = g_world.pickEleven(seller, g_world.teams[seller].formation, PlainRules);
    // Finds the lowest squad index that the eleven does not use. The loop ends at the first hit,
    // and -1 would mean that all sixteen were picked.
    int bench = -1;
    for (int i = 0; i < 16 && bench < 0; ++i)
        if (std::find(eleven.begin(), eleven.end(), i) == eleven.end()) bench = i;
    ASSERT_GE(bench, 0);
    const std::vector<Player>& squad = g_world.teams[seller].squad;

    // No user club: every team without a parent asks nothing.
    EXPECT_EQ(askingPrice(seller, eleven[0]), 0);
    g_career.userTeam = user;
    // A starter and a substitute: what the seller asks, his value x 1.1.
    EXPECT_EQ(askingPrice(seller, eleven[0]), (int)(squad[eleven[0]].value() * 1.1));
    EXPECT_EQ(askingPrice(seller, bench), (int)(squad[bench].value() * 1.1));
    EXPECT_EQ(askingPrice(seller, bench), sellerAsk(squad[bench]));
    EXPECT_EQ(askingPrice(reserve, eleven[0]), 0);
    EXPECT_EQ(askingPrice(seller, 16), 0);
    EXPECT_EQ(askingPrice(-1, 0), 0);
    // The same starter had a price a few lines above, so the 0 now comes from this flag alone.
    g_world.teams[seller].freeAgentPool = true;
    EXPECT_EQ(askingPrice(seller, eleven[0]), 0);
}

TEST_F(CareerLabels, SeasonDatesOnTheSeasonsYearAndInALegendsEdition) {
    g_career.season.year = 2030;
    EXPECT_EQ(dateOf(0), "Août 2030");
    // With months of 4.345, five of them make 21.725, so 21.8 has just entered the fifth month
    // after August, in the next calendar year. Negative dates round downwards: -2 is already July
    // and -5, more than one month back, is June.
    EXPECT_EQ(dateOf(21.8), "Janvier 2031");
    EXPECT_EQ(dateOf(-5), "juin 2030");
    EXPECT_EQ(dateOf(-2), "juillet 2030");
    EXPECT_EQ(dateOf(4.345 * 12), "Août 2031");
    g_career.mode = MODE_CUSTOM;
    // Format 9 is the last value before the tested legends formats: a custom career with it keeps
    // the ordinary dates, while 10 and 31 must give the text of `legendDateText`.
    g_career.customDef.format = 9;
    EXPECT_EQ(dateOf(21.8), "Janvier 2031");
    for (int format : {10, 31}) {
        g_career.customDef.format = format;
        EXPECT_EQ(dateOf(21.8), legendDateText(21.8, 2030)) << format;
    }
}

// A two-legged tie (fixtures 0 and 1, rounds "Aller" and "Retour") and a
// second leg (fixture 2) of a second tie whose first leg is set by each case.
Competition twoLeggedTies() {
    Competition c;
    Stage stage;
    stage.type = STAGE_KNOCKOUT;
    stage.legs = 2;
    // The last two numbers of a tie are the indexes of its first and second legs in `c.matches`.
    // The second tie starts with -1, meaning no first leg.
    stage.ties = {Tie{10, 11, -1, 0, 1}, Tie{12, 13, -1, -1, 2}};
    for (int m = 0; m < 3; ++m) {
        MatchRes r;
        // The return leg swaps the sides: fixture 0 is 10 against 11, fixture 1 is 11 against 10,
        // and fixture 2 is 13 against 12.
        r.home = m == 1 ? 11 : m == 2 ? 13 : 10;
        r.away = m == 1 ? 10 : m == 2 ? 12 : 11;
        r.tie = m == 2 ? 1 : 0;
        r.leg = m == 0 ? 0 : 1;
        c.matches.push_back(r);
    }
    stage.rounds = {Round{1.0, "Aller", {0}, false}, Round{2.0, "Retour", {1, 2}, false}};
    c.stages.push_back(stage);
    return c;
}

TEST(FixtureLookups, RoundNamesAndFirstLegs) {
    Competition c = twoLeggedTies();
    EXPECT_EQ(roundNameOf(c, 0), "Aller");
    EXPECT_EQ(roundNameOf(c, 2), "Retour");
    EXPECT_EQ(roundNameOf(c, 3), "");

    // The addresses are compared, so the result must point into the competition's own list and not
    // to a copy.
    EXPECT_EQ(firstLegOf(c, 1), &c.matches[0]);
    EXPECT_EQ(firstLegOf(c, 0), nullptr);     // a first leg
    EXPECT_EQ(firstLegOf(c, 3), nullptr);
    EXPECT_EQ(firstLegOf(c, -1), nullptr);
    struct Case {
        int firstLeg;
        bool found;
    };
    for (const Case& k : {Case{-1, false}, Case{2, false}, Case{3, false}, Case{1000, false}, Case{0, true}}) {
        c.stages[0].ties[1].firstLeg = k.firstLeg;   // 2: the second leg names itself; 3 and up: past the fixtures
        EXPECT_EQ(firstLegOf(c, 2) != nullptr, k.found) << k.firstLeg;
    }
    // The loop's last case left a valid first leg of 0, so the null expected here can only come
    // from the bad tie index.
    c.matches[2].tie = 5;                            // a tie the stage does not have
    EXPECT_EQ(firstLegOf(c, 2), nullptr);
}

class LogoDrawing : public HeadlessWindow {
protected:
    // Set in the constructor because gtest runs it before `SetUp`. All the boxes drawn below fit
    // in 48 x 48.
    LogoDrawing() { width = height = 48; }
};

TEST_F(LogoDrawing, ALogoIsFittedAndCentredInItsBox) {
    // 4 x 2: red on the left, green on the right.
    Image img = GenImageColor(4, 2, Color{255, 0, 0, 255});
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x) ImageDrawPixel(&img, x, y, Color{0, 255, 0, 255});
    Texture2D logo = LoadTextureFromImage(img);
    UnloadImage(img);

    // The smaller ratio wins: 20/4 is 5 and 20/2 is 10. The height becomes 10, which leaves 10
    // rows to share, so the logo covers rows 15 to 24 and each colour fills 10 x 10 pixels.
    drawLogo2(logo, 10, 10, 20, 20);   // scale 5: 20 x 10 at (10, 15)
    EXPECT_COLOR(at(10, 15), (Color{255, 0, 0, 255}));
    EXPECT_COLOR(at(19, 24), (Color{255, 0, 0, 255}));
    EXPECT_COLOR(at(20, 15), (Color{0, 255, 0, 255}));
    EXPECT_COLOR(at(29, 24), (Color{0, 255, 0, 255}));
    EXPECT_EQ(count(10, 10, 30, 30, Color{255, 0, 0, 255}), 100);
    EXPECT_EQ(count(10, 10, 30, 30, Color{0, 255, 0, 255}), 100);
    EXPECT_COLOR(at(15, 14), BLACK);
    EXPECT_COLOR(at(15, 25), BLACK);

    // Here 7/4 is 1.75 against 9/2, and the height of 3.5 is cut to 3. The 6 rows left put 3
    // above, so the logo starts at row 5. Seven columns cannot split evenly between two colours,
    // hence the count of both together, 7 x 3 = 21.
    drawLogo2(logo, 33, 2, 7, 9);      // scale 1.75: 7 x 3, one row down then truncated halves
    EXPECT_EQ(count(33, 0, 48, 20, Color{255, 0, 0, 255}) + count(33, 0, 48, 20, Color{0, 255, 0, 255}), 21);
    EXPECT_COLOR(at(33, 5), (Color{255, 0, 0, 255}));
    EXPECT_COLOR(at(33, 4), BLACK);

    // An empty texture has zero width and height, so there is no ratio to scale by: the call must
    // leave all 100 pixels of the box black.
    Texture2D none{};
    drawLogo2(none, 0, 30, 10, 10);
    EXPECT_EQ(count(0, 30, 10, 40, BLACK), 100);
    UnloadTexture(logo);
}

}  // namespace
