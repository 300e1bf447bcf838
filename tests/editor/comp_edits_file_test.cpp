// The competition edits file read into small pyramids (a German one of five
// divisions whose structure may change, French and women's ones whose rules
// only may change, a youth one never edited), its bounds, and the round trip
// through the writer.
#include <gtest/gtest.h>

#include <cstdio>

#include "editor/compedit.h"
#include "editor/geo_names.h"
#include "editor/pyramid_edit.h"
#include "tests/editor/comp_edits_guard.h"
#include "tests/support/world_fixture.h"

namespace {

// Reads `text` as the whole edits file.
void readText(const std::string& text) {
    std::FILE* in = std::tmpfile();
    // An ASSERT leaves only this helper, not the test that called it, and needs a function
    // returning void.
    ASSERT_NE(in, nullptr);
    std::fwrite(text.data(), 1, text.size(), in);
    // Back to the first byte before the reader takes over; C also asks for a repositioning call
    // between writing to a stream and reading from it.
    std::rewind(in);
    readCompEdits(g_world, in);
    std::fclose(in);
}

// Looks a pyramid up by key, whatever its place in the vector. An unknown key gives an empty
// pyramid without divisions, so indexing its tiers would be out of range.
const Pyramid& pyramidOf(const std::string& key) {
    for (const Pyramid& p : g_basePyramids)
        if (p.key == key) return p;
    static const Pyramid none;
    return none;
}

// Names follow the order of the pools, then that of the clubs inside each. The regional pools of
// one division are run together, so expected lists depend on order as well as content.
std::vector<std::string> clubNames(const Pyramid& p, int tier) {
    std::vector<std::string> names;
    for (const Pool& pool : p.pools)
        if (pool.tier == tier)
            for (int t : pool.teams) names.push_back(g_world.teams[t].name);
    return names;
}

TierConf division(const std::string& name, int scope = SCOPE_NATIONAL) {
    TierConf t;
    t.name = name;
    t.scope = scope;
    t.groupSize = 4;
    return t;
}

// The guard is declared after the world, so it is built second and destroyed first. Its
// constructor empties the editor's state, which lets each test start without regions, rules, extra
// cups or edited marks.
struct CompEditsFile : ::testing::Test {
    WorldFixture world;
    CompEditsGuard edits;

    void SetUp() override {
        Pyramid ger;
        ger.key = "GER";
        for (int t = 0; t < 5; ++t) {
            ger.tiers.push_back(division(fmt("Liga %d", t + 1)));
            // The outer divisions have nowhere further to go: the top promotes nobody and the
            // bottom relegates nobody.
            ger.tiers.back().promoted = t > 0 ? 1 : 0;
            ger.tiers.back().relegated = t < 4 ? 1 : 0;
            Pool pool;
            pool.tier = t;
            pool.groupSize = 4;
            // Letters run on through the divisions, three to each: A to C in the first, D to F in
            // the second, up to M to O in the fifth (t = 4, c = 0 gives 'A' + 12 = 'M'). The tests
            // rely on this to know where a club started.
            for (int c = 0; c < 3; ++c) pool.teams.push_back(club("GER", fmt("Verein %c", 'A' + 3 * t + c)));
            ger.pools.push_back(pool);
        }
        club("GER", "Verein Neu");                                   // of the nation, in no division
        // Also in no pool; its parent is Verein A, which makes it a reserve side that a club list
        // may name but not place.
        const int reserve = club("GER", "Verein Reserve");
        g_world.teams[reserve].parent = ger.pools[0].teams[0];

        Pyramid fra;
        fra.key = "FRA";
        for (int t = 0; t < 3; ++t) {
            fra.tiers.push_back(division(fmt("Division %d", t + 1), t == 2 ? SCOPE_REGIONAL : SCOPE_NATIONAL));
            fra.tiers.back().defaultGroups = -1;
            Pool pool;
            pool.tier = t;
            pool.teams.push_back(club("FRA", fmt("Club %d", t)));
            fra.pools.push_back(pool);
        }

        Pyramid women;
        women.key = "F:FRA";
        women.tiers = {division("D1 Féminine"), division("Régional 1 Féminin", SCOPE_REGIONAL)};
        women.tiers[1].groupsBySize = true;
        // Key 0 makes the single pool of the first division, keys 1 and 2 two pools of the
        // regional one. The last pool is left without clubs.
        for (int key : {0, 1, 2}) {
            Pool pool;
            pool.tier = key == 0 ? 0 : 1;
            pool.key = key == 0 ? 0 : key;
            if (key < 2) pool.teams.push_back(club("FRA", fmt("Féminines %d", key)));
            women.pools.push_back(pool);
        }

        Pyramid youth;
        youth.key = "U19";
        youth.tiers = {division("National U19")};
        youth.pools.resize(1);

        // The order matters: ger() and several tests reach the pyramids by position, 0 for FRA, 1
        // for U19, 2 for GER and 3 for F:FRA.
        g_basePyramids = {fra, youth, ger, women};
        // Done on the elements of the vector, since the assignment copied the local pyramids.
        for (Pyramid& p : g_basePyramids) refreshPools(p);
    }

    // Adds a team and names it but puts it in no division; the caller places the returned index in
    // a pool.
    int club(const char* nation, const std::string& name) {
        const int t = world.addTeam(nation);
        g_world.teams[t].name = name;
        return t;
    }
    // Looked up again at each call, so it stays usable after a test assigns g_basePyramids anew. A
    // reference kept across such an assignment might not.
    Pyramid& ger() { return g_basePyramids[2]; }
};

TEST_F(CompEditsFile, ExtraCupIdsRunAboveTheLargestRead) {
    // The third line repeats id 4 and is dropped, so the first cup of an id wins. The next id is
    // the largest read plus one, 4 + 1 = 5, not the number of cups plus one.
    readText("XCUP|4|GER|Pokal Nord|1|0|0|2|16|1|1|0|1\n"
             "XCUP|2|GER|Pokal Süd|0|-1|0|99|32|0|1|1|1\n"
             "XCUP|4|GER|Pokal Doppelt|0|-1|0|99|32|0|1|1|1\n");
    ASSERT_EQ(g_editorCups.size(), 2u);
    EXPECT_EQ(g_nextCupId, 5);
    const EditorCupDef& north = g_editorCups[0];
    EXPECT_EQ(north.name, "Pokal Nord");
    EXPECT_EQ(north.scope, 1);
    EXPECT_EQ(north.area, 0);
    EXPECT_EQ(north.bottomTier, 2);
    EXPECT_EQ(north.finalClubs, 16);
    EXPECT_EQ(north.qualification, 1);
    EXPECT_EQ(north.extraTime, 0);
    // Found by id: cup 2 stands second in the vector, because cups keep the order of the file.
    EXPECT_EQ(editorCupById(2)->name, "Pokal Süd");
}

TEST_F(CompEditsFile, ExtraCupFieldsAreBoundedOrTheLineRefused) {
    struct Case {
        const char* line;
        bool taken;
        int scope = 0, topTier = 0, bottomTier = 0, finalClubs = 0, qualification = 0;   // of a line taken
    };
    // After the name come scope, area, top and bottom division, and final clubs. The first line
    // shows 9 cut to 2 for the scope, 150 to 99 for the top division, and a bottom of 3 raised to
    // 99 so that it is not above the top. Ids 0 and 1000000, areas -2 and 10000, a word for a
    // number and a missing field each refuse the whole line, where other values are only clamped.
    const Case cases[] = {
        {"XCUP|1|GER|C|9|-1|150|3|1|7|1|1|1", true, 2, 99, 99, 2, 5},
        {"XCUP|1|GER|C|-4|9999|5|2|900|-1|1|1|1", true, 0, 5, 5, 512, 0},
        {"XCUP|0|GER|C|0|-1|0|99|32|0|1|1|1", false},
        {"XCUP|1000000|GER|C|0|-1|0|99|32|0|1|1|1", false},
        {"XCUP|1|GER|C|0|10000|0|99|32|0|1|1|1", false},
        {"XCUP|1|GER|C|0|-2|0|99|32|0|1|1|1", false},
        {"XCUP|1|GER|C|0|-1|zero|99|32|0|1|1|1", false},
        {"XCUP|1|GER|C|0|-1|0|99|32|0|1|1", false},
    };
    for (const Case& c : cases) {
        // Each read replaces the cups of the one before: both accepted lines use id 1, and a
        // refused line must leave the list empty.
        readText(std::string(c.line) + "\n");
        ASSERT_EQ(g_editorCups.size(), c.taken ? 1u : 0u) << c.line;
        if (!c.taken) continue;
        const EditorCupDef& cup = g_editorCups[0];
        EXPECT_EQ(cup.scope, c.scope) << c.line;
        EXPECT_EQ(cup.topTier, c.topTier) << c.line;
        EXPECT_EQ(cup.bottomTier, c.bottomTier) << c.line;
        EXPECT_EQ(cup.finalClubs, c.finalClubs) << c.line;
        EXPECT_EQ(cup.qualification, c.qualification) << c.line;
    }

    std::string many;
    // Three lines more than the limit. The surplus cups are dropped and do not push the next id up
    // either, which stays one above the last cup kept.
    for (int id = 1; id <= MAX_EDITOR_CUPS + 3; ++id) many += fmt("XCUP|%d|GER|C|0|-1|0|99|32|0|1|1|1\n", id);
    readText(many);
    EXPECT_EQ((int)g_editorCups.size(), MAX_EDITOR_CUPS);
    EXPECT_EQ(g_nextCupId, MAX_EDITOR_CUPS + 1);
}

TEST_F(CompEditsFile, CupRuleLinesOfEveryLength) {
    struct Case {
        const char* line;
        bool taken;
        int played = 0, extraTime = 0, neutralFinal = 0, europeanPlace = 0, finalClubs = 0;   // of a line taken
    };
    // The numbers are played, extra time, neutral final, European place and final clubs. The last
    // two may be missing and then read as 1 and 0, and a field past the last is ignored. Final
    // clubs are clamped, -3 to 0 and 900 to 512, while a played value of 5 becomes 1. A word, an
    // unknown nation or fewer than three numbers refuse the line.
    const Case cases[] = {
        {"CUP|GER|1|0|1", true, 1, 0, 1, 1, 0},
        {"CUP|GER|0|1|0|0", true, 0, 1, 0, 0, 0},
        {"CUP|GER|1|1|1|1|-3", true, 1, 1, 1, 1, 0},
        {"CUP|GER|1|1|1|1|900", true, 1, 1, 1, 1, 512},
        {"CUP|GER|5|1|1|1|24|extra", true, 1, 1, 1, 1, 24},
        {"CUP|GER|1|oui|1", false},
        {"CUP|XYZ|1|1|1", false},
        {"CUP|GER|1|1", false},
    };
    for (const Case& c : cases) {
        readText(std::string(c.line) + "\n");
        ASSERT_EQ(g_cupRules.count("GER"), c.taken ? 1u : 0u) << c.line;
        EXPECT_TRUE(g_cupRules.size() <= 1u) << c.line;
        if (!c.taken) continue;
        const CupRule r = cupRuleFor("GER");
        EXPECT_EQ(r.played, c.played) << c.line;
        EXPECT_EQ(r.extraTime, c.extraTime) << c.line;
        EXPECT_EQ(r.neutralFinal, c.neutralFinal) << c.line;
        EXPECT_EQ(r.europeanPlace, c.europeanPlace) << c.line;
        EXPECT_EQ(r.finalClubs, c.finalClubs) << c.line;
    }
}

TEST_F(CompEditsFile, DivisionRulesAreBroughtIntoTheirBounds) {
    // After the name a line holds promoted, relegated, play-off places, tie-break, win points,
    // meetings, no reserves, scope, groups, group size, then draw, loss and forfeit points.
    // Division 1 goes past nearly every bound at once, so each check on it below shows one limit:
    // promoted 150 becomes 99, meetings 9 become 4, groups 2000000000 become 64.
    readText("PYR|GER|4\n"
             "TIER|0|Spitze|3|1|2|2|3|2|0|0|1|4|1|0|0\n"
             "TIER|1|Liga|150|-4|4|9|30|9|2|7|2000000000|1|-30|-11|25\n"
             "TIER|2|Kaputt|2|0|1|2|drei|2|0|1\n"
             "TIER|2|Alte Liga|2|0|1|2|3|0|0|1\n"
             "TIER|3|Liga|0|3|0|2|3|2|0|2|-5|1000|1|0|0\n");
    const Pyramid& p = ger();
    ASSERT_EQ(p.tiers.size(), 4u);   // the line with a word for a number is refused
    EXPECT_EQ(p.tiers[0].promoted, 0);        // the top promotes nobody and has no play-off
    EXPECT_EQ(p.tiers[0].playoffPlaces, 0);
    EXPECT_EQ(p.tiers[3].relegated, 0);       // the bottom relegates nobody
    const TierConf& t = p.tiers[1];
    EXPECT_EQ(t.promoted, 99);
    EXPECT_EQ(t.relegated, 0);
    EXPECT_EQ(t.playoffPlaces, 3);
    EXPECT_EQ(t.tieBreak, 5);
    EXPECT_EQ(t.winPoints, 20);
    EXPECT_EQ(t.meetings, 4);
    EXPECT_TRUE(t.noReserves);
    EXPECT_EQ(t.scope, SCOPE_DISTRICT);
    EXPECT_EQ(t.defaultGroups, 64);
    EXPECT_EQ(t.groupSize, 2);
    EXPECT_EQ(t.drawPoints, -10);
    EXPECT_EQ(t.lossPoints, -10);
    EXPECT_EQ(t.forfeitPoints, 20);
    EXPECT_FALSE(t.groupsBySize);
    const TierConf& old = p.tiers[2];   // the older layout of ten fields
    EXPECT_EQ(old.name, "Alte Liga");
    // The line gives 0 meetings, raised to the least allowed, 1. It ends before the draw points,
    // which take the value 1.
    EXPECT_EQ(old.meetings, 1);
    EXPECT_EQ(old.scope, SCOPE_NATIONAL);
    EXPECT_EQ(old.drawPoints, 1);
    // -5 groups are brought to -1, the lowest value kept in the rule; the pools themselves must
    // still come out with at least one group each, as checked below.
    EXPECT_EQ(p.tiers[3].defaultGroups, -1);
    EXPECT_EQ(p.tiers[3].groupSize, 999);
    for (const Pool& pool : p.pools) EXPECT_GE(pool.groupCount, 1);
    EXPECT_EQ(p.pools[p.poolIndex(1, 0)].groupCount, 64);
    EXPECT_GE(p.pools.back().groupSize, 2);
}

TEST_F(CompEditsFile, TwoDivisionsReplaceFiveAndNoClubIsLost) {
    // The first list also names a reserve side, an unknown club and Verein D a second time; none
    // of the three adds an entry. Verein Neu, in no division before, is taken in. The list for
    // division 7 has no division to go to, so Verein H is treated like a club no list names.
    readText("PYR|GER|2\n"
             "TIER|0|Bundesliga|0|1|0|2|3|2|0|0|1|4|1|0|0\n"
             "CLUBS|0|0|Verein D;Verein A;Verein Neu;Verein Reserve;Verein Unbekannt;Verein D\n"
             "TIER|1|Regionalliga|1|0|0|2|3|2|0|0|1|4|1|0|0\n"
             "CLUBS|1|0|Verein B\n"
             "CLUBS|7|0|Verein H\n");
    const Pyramid& p = ger();
    ASSERT_EQ(p.tiers.size(), 2u);
    // Clubs no list names stay in a division that is kept (Verein C in the
    // first, E and F in the second); those of the divisions gone go to the bottom.
    EXPECT_EQ(clubNames(p, 0), (std::vector<std::string>{"Verein D", "Verein A", "Verein Neu", "Verein C"}));
    const std::vector<std::string> second = clubNames(p, 1);
    // Sixteen clubs in all, the fifteen of the five divisions and Verein Neu. Four are in the
    // first, which leaves twelve: Verein B, E and F, and the nine from G to O.
    EXPECT_EQ(second.size(), 12u);   // Verein B, then the eleven clubs no list names
    EXPECT_EQ(second.front(), "Verein B");
    EXPECT_EQ(second[1], "Verein E");
    EXPECT_NE(std::find(second.begin(), second.end(), "Verein H"), second.end());
    // Verein D came from the second division; the club's own record has to follow its pool.
    EXPECT_EQ(g_world.teams[p.pools[0].teams[0]].baseTier, 0);
    EXPECT_TRUE(pyrEdited("GER"));
}

TEST_F(CompEditsFile, RegionLinesAfterTheSectionStillCount) {
    // The club list uses pool key 1, a region the file only names further down. It can be placed
    // only if the pools are settled once the region lines are known, not while the section is
    // being read.
    readText("PYR|GER|2\n"
             "TIER|0|Liga|0|0|0|2|3|2|0|0|1|4|1|0|0\n"
             "TIER|1|Regionalliga|0|0|0|2|3|2|0|2|1|4|1|0|0\n"
             "CLUBS|1|1|Verein B;Verein H\n"
             "REGION|GER|0|Nord\n"
             "REGION|GER|1|Süd\n"
             "DISTRICT|GER|0|1|Alpen\n");
    const Pyramid& p = ger();
    ASSERT_GE(p.poolIndex(1, 0), 0);
    ASSERT_GE(p.poolIndex(1, 1), 0);
    // Verein A and C, in no list, stay in the first division; the rest is in the second.
    EXPECT_EQ(clubNames(p, 0), (std::vector<std::string>{"Verein A", "Verein C"}));
    // Fifteen clubs less A and C. Verein Neu is in no list here and so stays outside the pyramid.
    EXPECT_EQ(clubNames(p, 1).size(), 13u);
    const Pool& south = p.pools[p.poolIndex(1, 1)];
    ASSERT_GE(south.teams.size(), 2u);
    EXPECT_EQ(g_world.teams[south.teams[0]].name, "Verein B");
    // Placing a club in a regional pool also sets its region to the key of that pool.
    EXPECT_EQ(g_world.teams[south.teams[0]].region, 1);
    EXPECT_EQ(geoRegionName("GER", 1), "Süd");
    EXPECT_EQ(geoDistricts("GER", 1).size(), 1u);
}

TEST_F(CompEditsFile, GeographyLinesAreBounded) {
    const std::string longName(60, 'e');
    // Region and district ids and a district's region run from 0 to 9999; anything outside, or not
    // a number, drops the line. The two long names are kept but shortened.
    readText("REGION|GER|10000|Trop loin\n"
             "REGION|GER|-1|Négative\n"
             "REGION|GER|x|Pas un nombre\n"
             "REGION|GER|3|" + longName + "\n" +
             "REGION|GER|4|Région à l'accent très très long nommée ainsi\n"
             "DISTRICT|GER|5|-1|Sans région\n"
             "DISTRICT|GER|5|10000|Trop loin\n"
             "DISTRICT|GER|9999|3|Dernier\n");
    ASSERT_EQ(g_regions["GER"].size(), 2u);
    EXPECT_EQ(g_regions["GER"][3], std::string(40, 'e'));
    EXPECT_LE(g_regions["GER"][4].size(), 40u);
    // Cutting the stored name again changes nothing, so the 40-byte limit did not leave half of an
    // accented character at its end.
    EXPECT_EQ(g_regions["GER"][4], std::string(utf8Cut(g_regions["GER"][4], 40)));
    ASSERT_EQ(g_districts["GER"].size(), 1u);
    EXPECT_EQ(g_districts["GER"][9999].first, 3);

    // A carriage return inside a nation key is dropped as the writer drops it:
    // the entries meet those of the plain key instead of being written twice.
    readText("REGION|GER|0|Nord\nREGION|G\rER|0|Norden\nDISTRICT|GE\rR|2|0|Küste\n");
    EXPECT_EQ(g_regions.size(), 1u);
    // For a repeated region the last line wins, unlike extra cups, where the first one stays.
    EXPECT_EQ(g_regions["GER"][0], "Norden");
    EXPECT_EQ(g_districts["GER"][2].second, "Küste");
    const std::string once = compEditsText(g_world);
    readText(once);
    EXPECT_EQ(compEditsText(g_world), once);

    std::string many;
    // Regions and districts are counted apart: each kind reaches its own limit, and the five
    // surplus ids of each are dropped.
    for (int id = 0; id < MAX_GEO_ENTRIES + 5; ++id) many += fmt("REGION|ESP|%d|R\nDISTRICT|ESP|%d|0|D\n", id, id);
    readText(many);
    EXPECT_EQ((int)g_regions["ESP"].size(), MAX_GEO_ENTRIES);
    EXPECT_EQ((int)g_districts["ESP"].size(), MAX_GEO_ENTRIES);
}

TEST_F(CompEditsFile, AClubThatAFixedPyramidsListNamesInAnotherDivisionIsMovedThere) {
    const Pyramid built = g_basePyramids[0];
    // The reader reports what it cannot use on stderr, so the text is captured to check which
    // complaints appear and how many.
    testing::internal::CaptureStderr();
    readText("PYR|FRA|3\n"
             "TIER|0|Division 1|0|2|0|1|4|2|0|0|1|4|2|0|0\n"
             "CLUBS|0|0|Club 2\n"
             "TIER|1|Division 2|1|1|0|1|3|2|0|3|5|30|1|0|0\n"
             "CLUBS|1|0|Club 1;Club Inconnu\n"
             "TIER|2|Division 3|1|0|0|1|3|1|1|0|1|4|1|0|-3\n"
             "PYR|F:FRA|1\n"
             "TIER|0|D1 Féminine|0|0|0|2|3|2|0|0|1|4|1|0|0\n"
             "PYR|U19|1\n"
             "TIER|0|National U19|0|0|0|2|5|2|0|0|1|4|1|0|0\n");
    const std::string log = testing::internal::GetCapturedStderr();
    const Pyramid& fra = g_basePyramids[0];
    ASSERT_EQ(fra.tiers.size(), 3u);
    // The line asks for scope 3, 5 groups and a group size of 30. All three are structure, which
    // stays as built in this pyramid, while points and meetings are taken from the file.
    EXPECT_EQ(fra.tiers[1].scope, SCOPE_NATIONAL);   // the built scope, not 3
    EXPECT_EQ(fra.tiers[1].defaultGroups, -1);
    EXPECT_EQ(fra.tiers[1].groupSize, built.tiers[1].groupSize);
    EXPECT_EQ(fra.tiers[2].scope, SCOPE_REGIONAL);
    EXPECT_EQ(fra.tiers[0].winPoints, 4);            // the new points
    EXPECT_EQ(fra.tiers[0].drawPoints, 2);
    EXPECT_EQ(fra.tiers[2].forfeitPoints, -3);
    EXPECT_EQ(fra.tiers[2].meetings, 1);
    // Club 2 moves up from the third division; Club 0, in no list, stays.
    EXPECT_EQ(clubNames(fra, 0), (std::vector<std::string>{"Club 0", "Club 2"}));
    EXPECT_EQ(clubNames(fra, 1), (std::vector<std::string>{"Club 1"}));
    EXPECT_TRUE(clubNames(fra, 2).empty());
    EXPECT_EQ(g_world.teams[teamNamed("Club 2")].baseTier, 0);
    EXPECT_NE(log.find("line 5: 1 names of no club of the pyramid [competitions_perso.txt]"), std::string::npos)
        << log;
    // Equal first and last positions mean the message does not occur twice.
    EXPECT_EQ(log.find("not used"), log.rfind("not used")) << "only the women's section of the wrong size: " << log;
    EXPECT_TRUE(pyrEdited("FRA"));
    // A section whose division count differs changes nothing, but marks the pyramid.
    EXPECT_TRUE(pyrEdited("F:FRA"));
    EXPECT_EQ(pyramidOf("F:FRA").tiers[1].name, "Régional 1 Féminin");
    EXPECT_TRUE(pyramidOf("F:FRA").tiers[1].groupsBySize);
    // The youth section has the right number of divisions, yet its 5 points for a win are ignored
    // and the pyramid is not marked.
    EXPECT_FALSE(pyrEdited("U19"));
    EXPECT_EQ(pyramidOf("U19").tiers[0].winPoints, 3);
}

// A pyramid whose structure is fixed is written with its rules and only the
// pools the player changed; the file reads back to the same pyramid without a
// word, and so does a file that lists every pool, as the game wrote before.
TEST_F(CompEditsFile, AFixedPyramidWritesOnlyThePoolsItChanged) {
    // Must come before the move: the guard has emptied the start-up copies, and a pool can only be
    // told as changed against them.
    readCompEdits(g_world, nullptr);   // keeps the pyramids as built
    const std::vector<Pyramid> built = g_basePyramids;
    Pyramid& fra = g_basePyramids[0];
    // Club 2 goes from the third division to the first. That changes pools 0 and 2 and leaves pool
    // 1 alone, hence the two lists expected in the text and the one that must be missing. The
    // emptied pool is written with an empty list, so that reading does not leave the club there.
    pyrMoveClub(fra, fra.pools[2].teams[0], 0);
    fra.tiers[1].winPoints = 2;
    markPyrEdited("FRA");
    const std::string moved = pyramidText(fra);
    const std::string text = compEditsText(g_world);
    EXPECT_NE(text.find("CLUBS|0|0|Club 0;Club 2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("CLUBS|2|0|\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("CLUBS|1|"), std::string::npos) << text;
    EXPECT_NE(text.find("TIER|1|Division 2|"), std::string::npos) << text;

    std::string everyPool = text;
    // Inserted just before the third division's line, so the list follows the rules of its own
    // division.
    everyPool.insert(everyPool.find("TIER|2|"), "CLUBS|1|0|Club 1\n");
    for (const std::string& file : {text, everyPool}) {
        // Each file is read onto the pyramids as built; otherwise the second would start from the
        // result of the first.
        g_basePyramids = built;
        testing::internal::CaptureStderr();
        readText(file);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << file;
        EXPECT_EQ(pyramidText(g_basePyramids[0]), moved) << file;
        // Compared with the short text for both files: a list that repeats an unchanged pool is
        // not written again.
        EXPECT_EQ(compEditsText(g_world), text);
    }
}

TEST_F(CompEditsFile, WritingThenReadingGivesTheSameEdits) {
    readCompEdits(g_world, nullptr);   // keeps the pyramids as built, as a world build does
    const std::vector<Pyramid> built = g_basePyramids;
    // The world is kept too, because moving clubs and regrouping divisions change fields of the
    // teams, not only the pyramids.
    const World builtWorld = g_world;
    geoAddRegion("GER", "Nord");
    geoAddRegion("GER", "Süd");
    geoAddDistrict("GER", 1, "Alpen");
    geoRenameRegion("FRA", 3, "Région renommée");
    geoAddDistrict("FRA", 3, "District ajouté");
    pyrSetTierScope(ger(), 3, SCOPE_REGIONAL);
    pyrAddTier(ger(), 4, "Kreisliga");
    // With the added division the numbers run from 0 to 5, so Verein A goes from the very top to
    // the very bottom.
    pyrMoveClub(ger(), ger().pools[0].teams[0], 5);
    ger().tiers[1].winPoints = 2;
    ger().tiers[2].playoffPlaces = 2;
    ger().tiers[2].noReserves = true;
    markPyrEdited("GER");
    g_basePyramids[3].tiers[1].winPoints = 4;
    markPyrEdited("F:FRA");
    CupRule rule;
    rule.neutralFinal = 0;
    rule.finalClubs = 24;
    setCupRule("GER", rule);
    // The name holds the field separator on purpose. The writer puts a space in its place, so it
    // reads back as "Pokal   Nord" with three spaces.
    const int cup = addEditorCup("GER", "Pokal | Nord");
    editorCupById(cup)->qualification = 1;
    editorCupById(cup)->scope = 1;
    editorCupById(cup)->area = 1;
    addEditorCup("FRA", "");
    // The second cup is gone before writing, so the file knows only the first and the next id
    // after reading is the deleted cup's own number.
    deleteEditorCup(cup + 1);

    const std::string text = compEditsText(g_world);
    const auto regions = g_regions;
    const auto districts = g_districts;
    std::vector<std::string> pyramids;
    for (const Pyramid& p : g_basePyramids) pyramids.push_back(pyramidText(p));
    const World edited = g_world;

    // Pyramids and teams go back to their state before the edits, so whatever matches afterwards
    // was carried by the text.
    g_basePyramids = built;
    g_world = builtWorld;
    readText(text);
    EXPECT_EQ(g_regions, regions);
    EXPECT_EQ(g_districts, districts);
    for (size_t i = 0; i < pyramids.size(); ++i) EXPECT_EQ(pyramidText(g_basePyramids[i]), pyramids[i]) << i;
    for (size_t t = 0; t < edited.teams.size(); ++t) {
        EXPECT_EQ(g_world.teams[t].region, edited.teams[t].region) << t;
        EXPECT_EQ(g_world.teams[t].baseTier, edited.teams[t].baseTier) << t;
    }
    // No field of a division line holds this flag; it has to survive from the built pyramid while
    // the points come from the file.
    EXPECT_TRUE(pyramidOf("F:FRA").tiers[1].groupsBySize);
    EXPECT_EQ(pyramidOf("F:FRA").tiers[1].winPoints, 4);
    EXPECT_EQ(cupRuleFor("GER").finalClubs, 24);
    EXPECT_EQ(cupRuleFor("GER").neutralFinal, 0);
    ASSERT_EQ(g_editorCups.size(), 1u);
    EXPECT_EQ(g_editorCups[0].name, "Pokal   Nord");
    EXPECT_EQ(g_editorCups[0].qualification, 1);
    EXPECT_EQ(g_nextCupId, cup + 1);
    EXPECT_EQ(g_editedPyr, (std::set<std::string>{"F:FRA", "GER"}));
    EXPECT_EQ(compEditsText(g_world), text);
    EXPECT_EQ(text.substr(0, text.find('\n')), "# Compétitions, régions, districts et coupes personnalisés (Zorvane)");
}

TEST_F(CompEditsFile, AClubNameHoldingTheFieldSeparatorNoLongerMatches) {
    // Renames Verein C. The written name has a space where the separator was, so it no longer
    // equals the club's name when the list is matched.
    g_world.teams[ger().pools[0].teams[2]].name = "Verein | Strich";
    markPyrEdited("GER");
    const std::string text = compEditsText(g_world);
    EXPECT_NE(text.find("Verein   Strich"), std::string::npos);
    testing::internal::CaptureStderr();
    readText(text);
    const std::string log = testing::internal::GetCapturedStderr();
    // The name the file misses is reported; the club stays in its division.
    EXPECT_NE(log.find("1 names of no club of the pyramid [competitions_perso.txt]"), std::string::npos) << log;
    const std::vector<std::string> top = clubNames(ger(), 0);
    ASSERT_EQ(top.size(), 3u);
    // Last because the clubs the list does match, A and B, are placed first and an unlisted one
    // follows them.
    EXPECT_EQ(top.back(), "Verein | Strich");
}

TEST_F(CompEditsFile, ClubListsOutsideTheirBoundsAreRefused) {
    // One division takes in all fifteen clubs. Lists for divisions 100 and -1 and for pool keys
    // 10000 and -1 are refused, so A to D gain no place at the front; only the last list decides
    // who leads.
    readText("PYR|GER|1\n"
             "TIER|0|Liga|0|0|0|2|3|2|0|0|1|4|1|0|0\n"
             "CLUBS|100|0|Verein A\n"
             "CLUBS|-1|0|Verein B\n"
             "CLUBS|0|10000|Verein C\n"
             "CLUBS|0|-1|Verein D\n"
             "CLUBS|0|Verein E;Verein F\n");
    const std::vector<std::string> names = clubNames(ger(), 0);
    ASSERT_EQ(names.size(), 15u);
    EXPECT_EQ(names[0], "Verein E");   // the list of three fields, key 0
    EXPECT_EQ(names[1], "Verein F");
}

TEST_F(CompEditsFile, APoolWhoseRegionIsGoneKeepsItsClubsThroughTheFile) {
    geoAddRegion("GER", "Nord");
    geoAddRegion("GER", "Süd");
    // Set before the scope changes: the regional split puts each club in the pool of its region,
    // here all three of the fifth division in pool 1.
    for (int t : ger().pools[4].teams) g_world.teams[t].region = 1;
    pyrSetTierScope(ger(), 4, SCOPE_REGIONAL);
    ASSERT_TRUE(geoDeleteRegion("GER", 1));
    pyrRefreshGeo(ger());
    // The region is deleted, but its pool must outlive it as long as clubs are in it; otherwise
    // they would have no division to be written under.
    const int south = ger().poolIndex(4, 1);
    ASSERT_GE(south, 0);
    // A copy, since reading the file back may rebuild the pools it is compared with.
    const std::vector<int32_t> clubs = ger().pools[south].teams;
    ASSERT_EQ(clubs.size(), 3u);
    markPyrEdited("GER");
    const std::string text = compEditsText(g_world);
    readText(text);
    ASSERT_GE(ger().poolIndex(4, 1), 0);
    EXPECT_EQ(ger().pools[ger().poolIndex(4, 1)].teams, clubs);
    EXPECT_EQ(compEditsText(g_world), text);
}

}  // namespace
