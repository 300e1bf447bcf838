// The names an English player reads on every page: the nations and their
// youth, Olympic and women's sides, the venues of the historic finals, the
// nations' cups and the competitions of the careers' seasons with their
// stages and rounds. Each reads in English with no French word left; proper
// names that are the same in English ("Copa do Brasil") pass as they stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/matchday/picker_levels.h"
#include "app/test_blocks.h"
#include "app/test_harness.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "career/international/youth_intl.h"
#include "competition/history.h"
#include "platform/localization.h"
#include "tests/app/english_check.h"
#include "tests/app/real_world_fixture.h"
#include "world/geography.h"
#include "world/rng.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

using namespace english_check;

class EnglishNames : public RealWorldShellTest {
protected:
    void SetUp() override {
        RealWorldShellTest::SetUp();
        g_world.build();
        protectWorldNames(g_world);
        g_rng = Rng(0xE61);
        if (g_englishWords.empty()) readEnglishWords();
    }
    void TearDown() override {
        g_careerActive = false;
        RealWorldShellTest::TearDown();
    }

    // The French texts among `texts` whose English still holds French, one
    // quoted line each: "source" -> "result".
    static std::string stillFrench(const std::vector<std::string>& texts) {
        std::string list;
        std::set<std::string> seen;
        for (const std::string& t : texts) {
            if (t.empty() || !seen.insert(t).second) continue;
            const std::string english = i18n::text(t);
            if (isFrench(english)) list += "\n  \"" + t + "\" -> \"" + english + "\"";
        }
        return list;
    }
};

// Every nation of the world and each of its sides: the senior team, the
// under-21s, U19s, U17s, the Olympic side and the women's team.
TEST_F(EnglishNames, NationsAndTheirSidesReadInEnglish) {
    ASSERT_TRUE(i18n::select("en", false));
    std::vector<std::string> names;
    for (int n = 0; n < NUM_NATIONS; ++n)
        for (int side = 0; side < NUM_YOUTH_CATS; ++side) names.push_back(g_world.teams[n].name + YSUF[side]);
    EXPECT_EQ(stillFrench(names), "");

    const struct {
        const char* french;
        const char* english;
    } cases[] = {
        {"Allemagne", "Germany"},
        {"Côte d'Ivoire", "Ivory Coast"},
        {"Brésil U17", "Brazil U17"},
        {"Espagne olympique", "Spain Olympic"},
        {"Angleterre (F)", "England (F)"},
        {"Pays-Bas Espoirs", "Netherlands U21"},
        {"France U19", "France U19"},
        {"Îles Féroé", "Faroe Islands"},
        {"Maroc / Espagne / Portugal", "Morocco / Spain / Portugal"},
    };
    for (const auto& c : cases) EXPECT_EQ(i18n::text(c.french), c.english) << c.french;
}

// The nations' names are country names: they stay translatable once the
// world's names are protected, while a club's name does not.
TEST_F(EnglishNames, TheWorldsProtectionLeavesNationsTranslatable) {
    ASSERT_TRUE(i18n::select("en", false));
    const int germany = World::nationIndex("GER");
    ASSERT_GE(germany, 0);
    EXPECT_EQ(i18n::text(g_world.teams[germany].name), "Germany");
    const int paris = findTeamByName("Paris Saint-Germain");
    ASSERT_GE(paris, 0);
    EXPECT_EQ(i18n::text("Paris Saint-Germain"), "Paris Saint-Germain");
}

// Lists of national teams are sorted by the names they show: in English
// "Afrique du Sud" (South Africa) no longer comes before "Allemagne".
TEST_F(EnglishNames, NationalTeamsSortByTheirShownNames) {
    auto nation = [](const char* code) {
        const int n = World::nationIndex(code);
        EXPECT_GE(n, 0) << code;
        return n;
    };
    const int rsa = nation("RSA"), ger = nation("GER"), esp = nation("ESP"), civ = nation("CIV");
    const int paris = findTeamByName("Paris Saint-Germain");
    ASSERT_GE(paris, 0);
    const struct {
        const char* lang;
        std::vector<int> sorted;
    } cases[] = {
        {"fr", {rsa, ger, civ, esp, paris}},  // Afrique du Sud, Allemagne, Côte d'Ivoire, Espagne, Paris
        {"en", {ger, civ, paris, rsa, esp}},  // Germany, Ivory Coast, Paris, South Africa, Spain
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(i18n::select(c.lang, false));
        std::vector<int> teams = {esp, paris, civ, ger, rsa};
        sortTeamsByName(teams);
        EXPECT_EQ(teams, c.sorted) << c.lang;
    }
}

// The picker's European countries are sorted by the names shown too.
TEST_F(EnglishNames, PickerCountriesSortByTheirShownNames) {
    Node countries;
    countries.kind = 9;  // the other European clubs, by country
    for (const char* lang : {"fr", "en"}) {
        ASSERT_TRUE(i18n::select(lang, false));
        std::vector<std::string> keys;
        int faroe = -1, finland = -1;
        for (const Item& it : buildItems(countries)) {
            if (it.label == "Îles Féroé") faroe = (int)keys.size();
            if (it.label == "Finlande") finland = (int)keys.size();
            keys.push_back(sortKey(i18n::text(it.label)));
        }
        ASSERT_GE(faroe, 0) << lang;
        ASSERT_GE(finland, 0) << lang;
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end())) << lang;
        EXPECT_EQ(faroe < finland, std::string(lang) == "en") << lang;  // Faroe Islands, Finland
    }
}

// The venues of the historic finals of each honours table, every year, the
// honours' competitions and every nation's cup and women's cup.
TEST_F(EnglishNames, HistoricFinalVenuesAndCupsReadInEnglish) {
    ASSERT_TRUE(i18n::select("en", false));
    learnNames();
    std::vector<std::string> venues;
    for (int competition = 0; competition <= 8; ++competition)
        for (int year = 1900; year <= 2030; ++year) venues.push_back(histVenue(competition, year));
    EXPECT_EQ(stillFrench(venues), "");
    std::vector<std::string> cups;
    for (int competition = 0; competition < NUM_HONOUR_COMPS; ++competition)
        cups.push_back(honourCompName(competition));
    for (const NationDef& n : NATIONS) {
        if (const char* cup = extCupName(n.code)) cups.push_back(cup);
        cups.push_back(womenCupName(n.code));
    }
    EXPECT_EQ(stillFrench(cups), "") << "the honours' and the nations' cups";
    EXPECT_EQ(i18n::text("Estádio Nacional (Lisbonne)"), "Estádio Nacional (Lisbon)");
    EXPECT_EQ(i18n::text("Stade de Wembley (Londres)"), "Wembley Stadium (London)");
}

// The competitions of a season of each kind of career, as the scene builds
// it: their names, short names, stages and rounds. The world's team,
// player, league and district names count as names; the competitions' own
// names do not.
struct SeasonCase {
    const char* scene;
};

class EnglishCompetitionNames : public EnglishNames, public ::testing::WithParamInterface<SeasonCase> {};

TEST_P(EnglishCompetitionNames, EveryCompetitionOfTheSeasonReadsInEnglish) {
    appTestStart(GetParam().scene);
    ASSERT_TRUE(g_careerActive);
    ASSERT_TRUE(i18n::select("en", false));
    learnNames();
    learnLeagueNames();
    // Place names stand as they are: "Sarthe District Cup".
    for (int d = 0; d < numDistricts(); ++d)
        eachWord(districtName(d), [](const std::string& w) { g_nameWords.insert(w); });
    std::vector<std::string> texts;
    for (const Competition& c : g_career.season.competitions) {
        texts.push_back(c.name);
        texts.push_back(c.shortName);
        for (const std::string& s : c.stageNames) texts.push_back(s);
        for (const Stage& s : c.stages) {
            texts.push_back(s.name);
            for (const Round& r : s.rounds) texts.push_back(r.name);
        }
    }
    EXPECT_FALSE(texts.empty());
    EXPECT_EQ(stillFrench(texts), "") << GetParam().scene;
}

INSTANTIATE_TEST_SUITE_P(Careers, EnglishCompetitionNames,
                         ::testing::Values(SeasonCase{"seasonnews"}, SeasonCase{"youthintl"}, SeasonCase{"coach"},
                                           SeasonCase{"wcareer"}, SeasonCase{"nation-cup"},
                                           SeasonCase{"legend82"}, SeasonCase{"continents"}),
                         [](const ::testing::TestParamInfo<SeasonCase>& info) {
                             std::string name = info.param.scene;
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

}  // namespace
