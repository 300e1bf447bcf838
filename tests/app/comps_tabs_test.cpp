// The competitions browser's tab bars on hand-made club careers in France,
// Germany, England and Spain: every category name is drawn whole in French
// and in English, and a career outside France is offered only what its
// country has (its national cup, no French regional or district cups).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/career_screens/comps_screens.h"
#include "editor/compedit.h"
#include "platform/localization.h"
#include "render/text.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/hub_fixture.h"
#include "tests/support/tree_paths.h"

namespace {

using drawn_texts::drawn;
using drawn_texts::g_drawn;

const char* const CATEGORIES[] = {"Mes compétitions", "Coupe de France", "Continent", "Autres pays", "Féminin",
                                  "Parcourir"};
const char* const CUP_TABS[] = {"Coupes nationales", "Coupes régionales", "Coupes de district", "Coupes jeunes"};

class CompsTabs : public HubTest {
protected:
    int nationalCup = -1, regionalRounds = -1, districtCup = -1;

    void TearDown() override {
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
        g_compsCat = g_compsSub = 0;
        g_compsRegion = g_compsDept = -1;
        g_compsSel = CompsSelectors{};
        g_compsLW = ListW{};
        HubTest::TearDown();
    }
    int addComp(const std::string& name, int kind, int context) {
        Competition c;
        c.name = c.shortName = name;
        c.kind = kind;
        c.contextId = context;
        g_career.season.competitions.push_back(c);
        return (int)g_career.season.competitions.size() - 1;
    }
    // A club career in the country `code`: the user's club in the top
    // division, the country's national cup, and France's regional cup rounds
    // and a district cup running in the same season, as in a real world.
    void careerIn(const std::string& code, const std::string& cupName) {
        makeCareer();
        g_career.pyramids[0].key = code;
        g_career.cdfNationalComp = g_career.leagueCupComp = -1;
        g_career.foreignCupComps.clear();
        if (code == "FRA") {
            nationalCup = g_career.cdfNationalComp = addComp(cupName, 2, 0);
        } else {
            nationalCup = addComp(cupName, 2, 0);
            g_career.foreignCupComps = {nationalCup};
        }
        regionalRounds = addComp("Coupe de France - Bretagne", 2, 0);
        g_career.cdfRegionalComps = {regionalRounds};
        districtCup = addComp("Coupe du district", 5, 0);
        g_career.districtCupComps = {districtCup};
        g_screen = SCR_COMPS;
    }
    std::vector<int> rowComps() const {
        std::vector<int> comps;
        for (const CompsRow& row : g_compsRows) comps.push_back(row.comp);
        return comps;
    }
    // Texts drawn cut ("Mes compétitio.") from one of these labels, as the
    // current language reads them.
    static std::vector<std::string> cutLabels(const std::vector<std::string>& labels) {
        std::vector<std::string> cut;
        for (const std::string& label : labels) {
            const std::string shown = i18n::text(label);
            for (const std::string& t : g_drawn)
                if (t != shown && t.size() > 1 && t.back() == '.' && shown.rfind(t.substr(0, t.size() - 1), 0) == 0)
                    cut.push_back(t);
        }
        return cut;
    }
    // Every text drawn from now on is recorded, in French and in the game's
    // own font (a catalogue that translates nothing, beside the font).
    void recordTexts() {
        const std::string dir = scratch.file("cat");
        MakeDirectory(dir.c_str());
        std::filesystem::copy_file(std::string(ZV_BUILD_DIR) + "/locales/font.ttf", dir + "/font.ttf",
                                   std::filesystem::copy_options::overwrite_existing);
        drawn_texts::start(dir, scratch.file("lang.ini"));
    }
    void englishCatalogue() {
        i18n::init(std::string(ZV_BUILD_DIR) + "/locales", scratch.file("language.ini"));
        ASSERT_TRUE(i18n::select("en", false));
        drawn_texts::again();
    }
};

// Each category's name and each cup sub-tab's name is drawn whole, in French
// and in English, whatever the country of the career.
TEST_F(CompsTabs, EveryTabNameIsDrawnWhole) {
    struct Case {
        const char* code;
        const char* cup;
    } cases[] = {{"FRA", "Coupe de France"}, {"GER", "DFB-Pokal"}, {"ENG", "FA Cup"}, {"ESP", "Copa del Rey"}};
    for (const char* language : {"fr", "en"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + " " + c.code);
            careerIn(c.code, c.cup);
            if (std::string(language) == "fr") recordTexts();
            else englishCatalogue();
            g_compsCat = 2;
            frame();
            frame();
            std::vector<std::string> labels(std::begin(CATEGORIES), std::end(CATEGORIES));
            labels.push_back(g_career.selectedCountryName());
            labels.push_back(c.cup);
            labels.insert(labels.end(), std::begin(CUP_TABS), std::end(CUP_TABS));
            EXPECT_EQ(cutLabels(labels), std::vector<std::string>{});
            save((std::string("comps_tabs_") + c.code + "_" + language).c_str());
            drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
        }
    }
}

// A career outside France lists its own national cup under the cups
// category, never France's regional rounds or district cups, and offers no
// regional, district or youth cup tab; France's career keeps all four.
TEST_F(CompsTabs, OnlyAFrenchCareerOffersRegionalAndDistrictCups) {
    struct Case {
        const char* code;
        const char* cup;
        bool areaTabs;
    } cases[] = {{"FRA", "Coupe de France", true},
                 {"GER", "DFB-Pokal", false},
                 {"ENG", "FA Cup", false},
                 {"ESP", "Copa del Rey", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        careerIn(c.code, c.cup);
        recordTexts();
        g_compsCat = 2;
        frame();
        EXPECT_EQ(drawn("Coupes régionales"), c.areaTabs);
        EXPECT_EQ(drawn("Coupes de district"), c.areaTabs);
        EXPECT_EQ(drawn("Coupes jeunes"), c.areaTabs);
        EXPECT_EQ(rowComps(), std::vector<int>{nationalCup});
        // A sub-tab left open by an earlier French career falls back to the
        // national cups elsewhere; in France the regional view stays.
        for (int sub : {1, 2, 3}) {
            g_compsSub = sub;
            g_compsLW = ListW{};
            frame();
            if (c.areaTabs) {
                EXPECT_EQ(g_compsSub, sub);
            } else {
                EXPECT_EQ(g_compsSub, 0);
                EXPECT_EQ(rowComps(), std::vector<int>{nationalCup}) << "sub-tab " << sub;
            }
        }
        // The country category: national leagues only, no youth tab outside France.
        g_compsCat = 1;
        g_compsSub = 0;
        drawn_texts::again();
        frame();
        EXPECT_EQ(drawn("Jeunes"), c.areaTabs);
        EXPECT_EQ(drawn("Régional"), c.areaTabs);
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
    }
}

// A cup made in the competitions editor is listed with the national cups of
// the country whose clubs play it, and with no other country's.
TEST_F(CompsTabs, AnExtraCupIsListedWithItsCountrysNationalCups) {
    const std::vector<EditorCupDef> cupsBefore = g_editorCups;
    const int nextBefore = g_nextCupId;
    struct Case {
        const char* code;
        const char* cup;
    } cases[] = {{"FRA", "Coupe de France"}, {"GER", "DFB-Pokal"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        g_editorCups.clear();
        careerIn(c.code, c.cup);
        const int ownId = addEditorCup(c.code, "Coupe des Amis");
        const int otherId = addEditorCup("ITA", "Coppa degli Amici");
        ASSERT_GT(ownId, 0);
        ASSERT_GT(otherId, 0);
        const int own = addComp("Coupe des Amis", KIND_EDITOR_CUP, ownId);
        const int other = addComp("Coppa degli Amici", KIND_EDITOR_CUP, otherId);
        g_career.editorCupComps = {other, own};
        g_compsCat = 2;
        g_compsSub = 0;
        frame();
        EXPECT_EQ(rowComps(), (std::vector<int>{nationalCup, own}));
    }
    g_editorCups = cupsBefore;
    g_nextCupId = nextBefore;
}

}  // namespace
