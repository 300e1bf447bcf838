// The club card's test scenes on the real world: each runs 150 frames
// headless without input in French and in English, stays on the card and
// leaves build/test-output/scene_<name>_<fr|en>.png; the English runs draw no
// French text. One test case a run, so that CTest runs them side by side.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "app/club_screens/club_card.h"
#include "app/test_harness.h"
#include "career/career.h"
#include "platform/localization.h"
#include "tests/app/real_world_fixture.h"
#include "tests/app/scene_run_fixture.h"
#include "world/geography.h"
#include "world/names.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

using namespace scene_run;

struct CardScene {
    const char* scene;
    const char* lang;
    const char* team;     // the side shown
    int page;
    bool career;          // a career runs
    std::function<void()> check;
};

void PrintTo(const CardScene& c, std::ostream* os) { *os << c.scene << "_" << c.lang; }

void noCardCheck() {}

void seasonPlayedOut() {
    const std::vector<FM>& fixtures = ficheFixtures(g_ficheTeam);
    ASSERT_FALSE(fixtures.empty());
    for (const FM& f : fixtures)
        EXPECT_TRUE(g_career.season.competitions[f.comp].matches[f.match].played) << f.comp << " " << f.match;
    EXPECT_EQ(g_world.teams[g_ficheTeam].parent, g_career.userTeam) << "the club's first other side";
}

void oneSeasonArchived() {
    EXPECT_EQ(g_career.year, 2027);
    EXPECT_TRUE(g_career.clubArchive.count(g_career.userTeam));
}

void threeSeasons() {
    EXPECT_EQ(g_career.year, 2029);
    EXPECT_NE(g_ficheTeam, g_career.userTeam);
    EXPECT_GT(ficheHonourLines(g_ficheTeam).size(), 0u);
}

// Regions, departments and districts are names: the card's rows show them as
// they are.
void learnPlaceNames() {
    for (const RegionDef& r : REGIONS) learnWords(sanitize(r.name));
    for (const DeptDef& d : DEPTS) learnWords(sanitize(d.name));
    for (int d = 0; d < numDistricts(); ++d) learnWords(districtFullName(d));
}

class CardScenes : public SceneRun<CardScene> {
protected:
    void TearDown() override {
        g_fichePage = 0;
        g_ficheLW = ListW{};
        g_palmSub = 0;
        g_lastFicheCal = -1;
        SceneRun::TearDown();
    }
};

TEST_P(CardScenes, RunsFor150FramesOnTheCard) {
    const CardScene& c = GetParam();
    buildWorld(0xC0FFEE);
    appTestStart(c.scene);
    ASSERT_EQ(g_screen, SCR_FICHE);
    ASSERT_EQ(g_careerActive, c.career);
    ASSERT_TRUE(g_world.validTeam(g_ficheTeam));
    if (std::string(c.team) != "") { EXPECT_EQ(g_world.teams[g_ficheTeam].name, c.team); }
    EXPECT_EQ(g_fichePage, c.page);
    c.check();
    ASSERT_TRUE(startLanguage(WORLD_NAMES | SEASON_NAMES, [] {
        learnPlaceNames();
        // The president's name is drawn from the name pools.
        learnWords(presidentName(g_ficheTeam));
    }));
    finishOn(SCR_FICHE, WORLD_NAMES, "no input: the scene stays on the card");
    EXPECT_EQ(g_fichePage, c.page);
}

const std::vector<CardScene> CARD_SCENES = inBothLanguages<CardScene>({
    {"fiche", "", "Stade Brestois 29", FICHE_SQUAD, false, noCardCheck},
    {"fiche2", "", "Stade Rennais FC", FICHE_RELATED, false, noCardCheck},
    {"fichecal", "", "", FICHE_CALENDAR, true, seasonPlayedOut},
    {"archive", "", "Stade Lavallois", FICHE_ARCHIVE, true, oneSeasonArchived},
    {"fiche3", "", "Paris Saint-Germain", FICHE_HONOURS, true, threeSeasons},
});

INSTANTIATE_TEST_SUITE_P(Card, CardScenes, ::testing::ValuesIn(CARD_SCENES), CaseName{});

}  // namespace
