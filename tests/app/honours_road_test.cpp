// The coefficients, the European places, the honours history and the
// competition archive of a Ligue 1 club career on the real world after two
// whole seasons and their season changes, through the shell's frame by
// injected input only: every tab of each screen, the preview and a country's
// page, a foreign country's archive and one family in each view of the
// archive. Once in French and once in English, where nothing the screens
// write may stay in French. Pictures: build/test-output/coeff_*, places_*,
// history_*, archive_* (suffixed _fr and _en).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/career_screens/coeff_screens.h"
#include "app/career_screens/history_screens.h"
#include "app/career_screens/hub.h"
#include "career/save/fixed_text.h"
#include "competition/history.h"
#include "platform/localization.h"
#include "tests/app/honours_screens_state.h"
#include "tests/app/real_world_fixture.h"
#include "tests/app/scene_run_fixture.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/world_fixture.h"
#include "tests/support/world_season.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

using namespace scene_run;

class HonoursRoad : public RealWorldShellTest {
protected:
    std::string lang = "fr";

    void TearDown() override {
        resetCoeffScreen();
        resetHonoursScreens();
        RealWorldShellTest::TearDown();
    }
    // A frame more first: a title follows a tab key from the next frame.
    void picture(const std::string& name) {
        frame();
        save((name + "_" + lang).c_str());
    }
    // The words of the names these screens show: competitions and their
    // families, pyramids, historic winners and final venues.
    static void learnHonourNames() {
        const auto add = learnWords;
        for (const Competition& c : g_career.season.competitions) add(c.name);
        for (const ArchiveIndex& index = archiveIndex(); const std::string& f : index.families) add(f);
        for (const Pyramid& p : g_career.pyramids) add(p.name);
        for (int kind = 0; kind < NUM_HONOUR_COMPS; ++kind)
            for (int i = 0; i < histCount(kind); ++i) {
                int year = 0;
                const char* winner = nullptr;
                const char* second = nullptr;
                histEntry(kind, i, year, winner, second);
                add(winner ? winner : "");
                add(second ? second : "");
                add(histVenue(kind, year));
            }
        for (const std::string& v : g_career.honourVenues) add(v);
        for (const CompAllTime& l : g_career.compAllTime) add(std::string(textOf(l.name)));
        for (const CompArchRec& r : g_career.compArchive) {
            add(std::string(textOf(r.topScorer)));
            add(std::string(textOf(r.topAssister)));
        }
    }

    void coefficients() {
        g_screen = SCR_COEFF;
        g_coeffTab = 0;
        frame();
        picture("coeff_countries");
        tap(KEY_TAB);
        ASSERT_EQ(g_coeffTab, 1);
        picture("coeff_clubs");
        tap(KEY_TAB);
        ASSERT_EQ(g_coeffTab, 2);
        picture("places_current");
        click(534 + 48, 37);
        ASSERT_EQ(g_esMode, 1);
        picture("places_forecast");
        tap(KEY_ENTER);
        ASSERT_EQ(g_esOpen, 0);
        picture("places_country");
        tap(KEY_ESCAPE);
        ASSERT_EQ(g_esOpen, -1);
        ASSERT_EQ(g_screen, SCR_COEFF);
        tap(KEY_TAB);
        picture("coeff_rules");
        tap(KEY_ESCAPE);
        ASSERT_EQ(g_screen, SCR_HUB);
    }

    void history() {
        g_screen = SCR_HISTORY;
        g_histTab = 0;
        g_histFamily = 0;
        frame();
        for (int tab = 0; tab < 11; ++tab) {
            ASSERT_EQ(g_histTab, tab);
            picture("history_" + std::to_string(tab));
            // The reconversions and the summaries are the career's own French
            // lines, drawn from the frame that opens their tab.
            if (lang == "en") i18n::setMissHook(tab + 1 == 9 || tab + 1 == 10 ? nullptr : english_check::recordMiss);
            tap(KEY_PAGE_DOWN);
        }
        ASSERT_EQ(g_histTab, 0);
        // A foreign country: the career's club for a while a Spanish one.
        const int user = g_career.userTeam;
        const std::vector<int32_t> controlled = g_career.season.controlledTeams;
        int spanish = -1;
        for (const Pyramid& p : g_career.pyramids)
            if (p.key == "ESP" && !p.pools.empty() && !p.pools[0].teams.empty()) spanish = p.pools[0].teams[0];
        ASSERT_GE(spanish, 0);
        g_career.userTeam = spanish;
        g_career.season.controlledTeams = {spanish};
        frame();
        picture("history_foreign");
        tap(KEY_RIGHT);
        EXPECT_EQ(g_histFamily, 1);
        picture("history_foreign_next");
        g_career.userTeam = user;
        g_career.season.controlledTeams = controlled;
        tap(KEY_ESCAPE);
        ASSERT_EQ(g_screen, SCR_HUB);
    }

    void archive() {
        g_screen = SCR_COMP_ARCH;
        g_caSel = -1;
        g_caMode = 0;
        frame();
        picture("archive_list");
        tap(KEY_ENTER);
        ASSERT_EQ(g_caSel, 0);
        picture("archive_seasons");
        tap(KEY_TAB);
        picture("archive_scorers");
        tap(KEY_TAB);
        picture("archive_assisters");
        tap(KEY_TAB);
        tap(KEY_ESCAPE);
        ASSERT_EQ(g_caSel, -1);
        tap(KEY_ESCAPE);
        ASSERT_EQ(g_screen, SCR_HUB);
    }
};

TEST_F(HonoursRoad, ALigue1ClubAfterTwoSeasons) {
    g_world.build();
    g_career = Career();
    g_rng = Rng(0xC0FFEE);
    ASSERT_GT(startWorldCareer(), 0);
    for (int season = 0; season < 2; ++season) {
        FixtureRef r = g_career.season.advance(true);
        while (r == ADVANCE_AWARD) r = g_career.season.advance(true);
        ASSERT_EQ(r, ADVANCE_FINISHED);
        g_career.endSeason();
    }
    ASSERT_EQ(g_career.year, 2028);
    ASSERT_FALSE(g_career.compArchive.empty());
    ASSERT_FALSE(g_career.uefaCountries.empty());
    ASSERT_FALSE(coeffClubs().empty());
    resetHub();
    g_needAdvance = false;
    protectWorldNames(g_world);
    // The archive's first family is the French league; its all-time scorers are kept.
    const ArchiveIndex& index = archiveIndex();
    ASSERT_FALSE(index.order.empty());
    EXPECT_EQ(index.families[index.order[0]], "Ligue 1");
    EXPECT_FALSE(index.scorers[index.order[0]].empty());

    ASSERT_NO_FATAL_FAILURE(coefficients());
    ASSERT_NO_FATAL_FAILURE(history());
    ASSERT_NO_FATAL_FAILURE(archive());

    lang = "en";
    ASSERT_TRUE(selectEnglish(WORLD_NAMES));
    learnHonourNames();
    i18n::setMissHook(english_check::recordMiss);
    ASSERT_NO_FATAL_FAILURE(coefficients());
    ASSERT_NO_FATAL_FAILURE(history());
    ASSERT_NO_FATAL_FAILURE(archive());
    expectNothingInFrench(0);
}

}  // namespace
