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
#include "tests/app/english_check.h"
#include "tests/app/real_world_fixture.h"
#include "world/geography.h"
#include "world/names.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

using namespace english_check;

struct CardScene {
    const char* scene;
    const char* lang;
    const char* team;     // the side shown
    int page;
    bool career;          // a career runs
    std::function<void()> check;
};

void PrintTo(const CardScene& c, std::ostream* os) { *os << c.scene << "_" << c.lang; }

void noCheck() {}

void playedOut() {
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
    auto add = [](const std::string& name) { eachWord(name, [](const std::string& w) { g_nameWords.insert(w); }); };
    for (const RegionDef& r : REGIONS) add(sanitize(r.name));
    for (const DeptDef& d : DEPTS) add(sanitize(d.name));
    for (int d = 0; d < numDistricts(); ++d) add(districtFullName(d));
}

class CardScenes : public RealWorldShellTest, public ::testing::WithParamInterface<CardScene> {
protected:
    void TearDown() override {
        g_fichePage = 0;
        g_ficheLW = ListW{};
        g_palmSub = 0;
        g_lastFicheCal = -1;
        RealWorldShellTest::TearDown();
    }
};

TEST_P(CardScenes, RunsFor150FramesOnTheCard) {
    const CardScene& c = GetParam();
    g_world.build();
    protectWorldNames(g_world);
    g_rng = Rng(0xC0FFEE);
    const bool english = std::string(c.lang) == "en";
    appTestStart(c.scene);
    ASSERT_EQ(g_screen, SCR_FICHE);
    ASSERT_EQ(g_careerActive, c.career);
    ASSERT_TRUE(g_world.validTeam(g_ficheTeam));
    if (std::string(c.team) != "") EXPECT_EQ(g_world.teams[g_ficheTeam].name, c.team);
    EXPECT_EQ(g_fichePage, c.page);
    c.check();
    if (english) {
        ASSERT_TRUE(i18n::select("en", false));
        if (g_englishWords.empty()) readEnglishWords();
        learnNames();
        learnCompetitionNames();
        learnPlaceNames();
        // The president's name is drawn from the name pools.
        eachWord(presidentName(g_ficheTeam), [](const std::string& w) { g_nameWords.insert(w); });
        g_misses.clear();
        i18n::setMissHook(recordMiss);
    }
    for (int f = 0; f < 150; ++f) frame();
    EXPECT_EQ(g_screen, SCR_FICHE) << "no input: the scene stays on the card";
    EXPECT_EQ(g_fichePage, c.page);
    save((std::string("scene_") + c.scene + "_" + c.lang).c_str());
    if (english) {
        learnNames();
        EXPECT_EQ(frenchMisses(), "") << "drawn in French in the English run";
    }
}

const CardScene SCENES[] = {
    {"fiche", "fr", "Stade Brestois 29", FICHE_SQUAD, false, noCheck},
    {"fiche", "en", "Stade Brestois 29", FICHE_SQUAD, false, noCheck},
    {"fiche2", "fr", "Stade Rennais FC", FICHE_RELATED, false, noCheck},
    {"fiche2", "en", "Stade Rennais FC", FICHE_RELATED, false, noCheck},
    {"fichecal", "fr", "", FICHE_CALENDAR, true, playedOut},
    {"fichecal", "en", "", FICHE_CALENDAR, true, playedOut},
    {"archive", "fr", "Stade Lavallois", FICHE_ARCHIVE, true, oneSeasonArchived},
    {"archive", "en", "Stade Lavallois", FICHE_ARCHIVE, true, oneSeasonArchived},
    {"fiche3", "fr", "Paris Saint-Germain", FICHE_HONOURS, true, threeSeasons},
    {"fiche3", "en", "Paris Saint-Germain", FICHE_HONOURS, true, threeSeasons},
};

INSTANTIATE_TEST_SUITE_P(Card, CardScenes, ::testing::ValuesIn(SCENES),
                         [](const ::testing::TestParamInfo<CardScene>& info) {
                             return std::string(info.param.scene) + "_" + info.param.lang;
                         });

}  // namespace
