// The competition edits file in the world build of the real tables: what an
// empty file and the player's French areas leave, the way back to the French
// pyramid as built, and a German career on an edited pyramid with an extra
// cup, played through its first season into the second.
#include <gtest/gtest.h>

#include <algorithm>

#include "career/career.h"
#include "competition/competition.h"
#include "editor/compedit.h"
#include "editor/geo_names.h"
#include "editor/pyramid_edit.h"
#include "tests/editor/comp_edits_guard.h"
#include "tests/editor/edit_world.h"
#include "world/rng.h"

namespace {

std::vector<std::string> pyramidTexts() {
    std::vector<std::string> texts;
    for (const Pyramid& p : g_basePyramids) texts.push_back(pyramidText(p));
    return texts;
}

Pyramid& basePyramid(const char* key) {
    for (Pyramid& p : g_basePyramids)
        if (p.key == key && p.region < 0) return p;
    static Pyramid none;
    return none;
}

// The first line where two pyramid texts differ, empty when they do not.
std::string firstDifference(const std::string& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (i == a.size() && i == b.size()) return {};
    const size_t from = a.rfind('\n', i) == std::string::npos ? 0 : a.rfind('\n', i) + 1;
    return a.substr(from, 300) + "\n  instead of\n" + b.substr(from, 300);
}

// The pyramid without the pools of that key in divisions of that scope.
Pyramid withoutPools(Pyramid p, int scope, int key) {
    std::erase_if(p.pools, [&](const Pool& pool) { return pool.key == key && p.tiers[pool.tier].scope == scope; });
    return p;
}

}  // namespace

TEST(CompEditsWorld, AnEmptyFileLeavesEveryPyramidAsBuiltAndTheFrenchAreasAddPools) {
    WorldFixture guard;
    CompEditsGuard edits;
    ScratchStart start;
    start.build();
    const std::vector<std::string> built = pyramidTexts();
    const Pyramid france = basePyramid("FRA");
    ASSERT_FALSE(france.pools.empty());
    EXPECT_TRUE(g_origPyr.count("FRA"));
    EXPECT_TRUE(g_editedPyr.empty());

    for (const char* text : {"", "# Compétitions, régions, districts et coupes personnalisés (Zorvane)\n"}) {
        start.dir.write(COMP_EDITS_FILE, text);
        start.build();
        EXPECT_EQ(pyramidTexts(), built) << "file: " << text;
        EXPECT_EQ(g_nextCupId, 1);
        EXPECT_TRUE(g_editorCups.empty() && g_cupRules.empty() && g_editedPyr.empty());
    }

    // The player's own French region and district: one pool more in each
    // regional and district division, nothing else.
    start.dir.write(COMP_EDITS_FILE, "REGION|FRA|18|Pays Neuf\nDISTRICT|FRA|92|18|District Neuf\n");
    start.build();
    const Pyramid& edited = basePyramid("FRA");
    int regional = 0, district = 0;
    for (const TierConf& t : edited.tiers) {
        regional += t.scope == SCOPE_REGIONAL;
        district += t.scope == SCOPE_DISTRICT;
    }
    ASSERT_GT(regional, 0);
    ASSERT_GT(district, 0);
    EXPECT_EQ(edited.pools.size(), france.pools.size() + regional + district);
    for (int t = 0; t < (int)edited.tiers.size(); ++t) {
        const int scope = edited.tiers[t].scope;
        if (scope == SCOPE_REGIONAL) { EXPECT_GE(edited.poolIndex(t, 18), 0) << edited.tiers[t].name; }
        if (scope == SCOPE_DISTRICT) { EXPECT_GE(edited.poolIndex(t, 92), 0) << edited.tiers[t].name; }
    }
    EXPECT_EQ(firstDifference(pyramidText(withoutPools(withoutPools(edited, SCOPE_REGIONAL, 18), SCOPE_DISTRICT, 92)),
                              pyramidText(france)),
              "");
    const std::vector<std::string> now = pyramidTexts();
    for (size_t i = 1; i < now.size(); ++i) EXPECT_EQ(now[i], built[i]) << g_basePyramids[i].key;
}

TEST(CompEditsWorld, RestoringTheFrenchPyramidGivesBackTheBuiltOne) {
    WorldFixture guard;
    CompEditsGuard edits;
    ScratchStart start;
    start.build();
    const std::string built = pyramidText(basePyramid("FRA"));

    // Its rules changed through the file (three points for a draw in every division).
    std::string file = "PYR|FRA|16\n";
    for (int t = 0; t < (int)basePyramid("FRA").tiers.size(); ++t) {
        const TierConf& c = basePyramid("FRA").tiers[t];
        file += fmt("TIER|%d|%s|%d|%d|%d|%d|3|%d|0|%d|%d|%d|3|0|0\n", t, c.name.c_str(), c.promoted, c.relegated,
                    c.playoffPlaces, c.tieBreak, c.meetings, c.scope, c.defaultGroups, c.groupSize);
    }
    start.dir.write(COMP_EDITS_FILE, file);
    start.build();
    Pyramid& france = basePyramid("FRA");
    ASSERT_TRUE(pyrEdited("FRA"));
    EXPECT_EQ(france.tiers[0].drawPoints, 3);
    EXPECT_NE(pyramidText(france), built);

    ASSERT_TRUE(pyrRestore(france));
    EXPECT_EQ(pyramidText(france), built);
    EXPECT_FALSE(pyrEdited("FRA"));
}

TEST(CompEditsWorld, AGermanCareerPlaysItsRegionalDivisionAndExtraCup) {
    WorldFixture guard;
    CompEditsGuard edits;
    RngGuard rng;
    ScratchStart start;
    start.build();

    // The file as the editor writes it: two German regions, the third division
    // regional, a national cup of eight clubs, and a cup of the southern third
    // division whose winner enters the national cup.
    Pyramid& built = basePyramid("GER");
    ASSERT_EQ(built.tiers.size(), 3u);
    geoAddRegion("GER", "Nord");
    geoAddRegion("GER", "Süd");
    pyrSetTierScope(built, 2, SCOPE_REGIONAL);
    markPyrEdited("GER");
    CupRule rule;
    rule.finalClubs = 8;
    setCupRule("GER", rule);
    const int id = addEditorCup("GER", "Coupe du Sud");
    EditorCupDef& def = *editorCupById(id);
    def.scope = 1;
    def.area = 1;
    def.topTier = def.bottomTier = 2;
    def.qualification = 1;
    start.dir.write(COMP_EDITS_FILE, compEditsText(g_world));
    const int topClub = built.pools[built.poolIndex(0, 0)].teams[0];

    start.build();
    const Pyramid& ger = basePyramid("GER");
    ASSERT_EQ(ger.tiers.size(), 3u);
    EXPECT_EQ(ger.tiers[2].scope, SCOPE_REGIONAL);
    ASSERT_GE(ger.poolIndex(2, 0), 0);
    ASSERT_GE(ger.poolIndex(2, 1), 0);
    EXPECT_GE(ger.pools[ger.poolIndex(2, 1)].teams.size(), 2u);
    ASSERT_NE(editorCupById(id), nullptr);
    EXPECT_EQ(cupRuleFor("GER").finalClubs, 8);

    g_rng = Rng(0x109);
    g_careerActive = true;
    g_career.newClubCareer(topClub, 2026);
    ASSERT_EQ(g_career.userTeam, topClub);
    const Pyramid& career = g_career.pyramids.at(g_career.seniorPyramid("GER"));
    for (int key : {0, 1}) {
        const Pool& pool = career.pools.at(career.poolIndex(2, key));
        ASSERT_FALSE(pool.leagueComps.empty());
        const Competition& league = g_career.season.competitions.at(pool.leagueComps[0]);
        EXPECT_EQ(league.name, poolLabel(career, pool, 0));
        EXPECT_NE(league.name.find(key == 0 ? "Nord" : "Süd"), std::string::npos) << league.name;
    }
    int extra = -1;
    for (int c = 0; c < (int)g_career.season.competitions.size(); ++c)
        if (g_career.season.competitions[c].kind == KIND_EDITOR_CUP) extra = c;
    ASSERT_GE(extra, 0);
    EXPECT_EQ(g_career.season.competitions[extra].contextId, id);
    EXPECT_EQ(g_career.season.competitions[extra].name, "Coupe du Sud");

    FixtureRef r = g_career.season.advance(true);
    while (r == ADVANCE_AWARD) r = g_career.season.advance(true);
    ASSERT_EQ(r, ADVANCE_FINISHED);
    const int winner = g_career.season.competitions[extra].winner;
    ASSERT_GE(winner, 0);
    EXPECT_EQ(g_world.teams[winner].region, 1);
    g_career.endSeason();
    EXPECT_EQ(g_career.editorCupWinners.at(id), winner);

    // The next national cup of eight clubs opens with the cup's winner.
    ASSERT_EQ(g_career.foreignCupComps.size() > 0, true);
    const Competition* cup = nullptr;
    for (int32_t index : g_career.foreignCupComps)
        if (g_career.pyramids.at(g_career.season.competitions.at(index).contextId).key == "GER")
            cup = &g_career.season.competitions.at(index);
    ASSERT_NE(cup, nullptr);
    const std::vector<int32_t>& field = cup->entrants.at(0);
    EXPECT_EQ(field.size(), 8u);
    EXPECT_EQ(field.front(), winner);
}
