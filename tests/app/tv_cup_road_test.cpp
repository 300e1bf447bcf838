// A club career on the real world whose club plays the first European cup:
// the season played up to the club's first fixture in it, then that match
// prepared from the hub's "Jouer le match" and followed through the shell's
// frame by injected keys only, the screen checked at each step: the set-up,
// the break, the introduction, the studio, the tunnel, the locker room and
// the match. Once in French and once in English, where nothing drawn from the
// set-up on may stay French. Pictures: build/test-output/tv_road_cup_*.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/matchday/broadcast.h"
#include "app/matchday/launch.h"
#include "app/matchday/locker.h"
#include "app/matchday/setup.h"
#include "app/matchday/tunnel.h"
#include "app/matchday/tv_ads.h"
#include "app/media/team_form.h"
#include "app/media/tv_people.h"
#include "app/media/tv_screens.h"
#include "app/test_blocks.h"
#include "career/career.h"
#include "competition/simulation.h"
#include "match/match.h"
#include "tests/app/club_road_fixture.h"
#include "tests/app/english_check.h"
#include "world/pyramid.h"
#include "world/text.h"

namespace {

using namespace english_check;

class TvCupRoad : public InBothLanguages<ClubRoadTest> {
protected:
    std::string lang;

    void SetUp() override {
        InBothLanguages<ClubRoadTest>::SetUp();
        lang = GetParam();
        i18n::setMissHook(nullptr);   // the hub's news are checked elsewhere
    }
    void TearDown() override {
        releaseMatch();
        InBothLanguages<ClubRoadTest>::TearDown();
    }
    void picture(const std::string& name) { save(fmt("tv_road_cup_%02d_%s_%s", ++shot, name.c_str(), lang.c_str()).c_str()); }

    // The strongest club of the French top division.
    static int strongestFrenchClub() {
        for (const Pyramid& p : g_basePyramids) {
            if (p.key != "FRA" || p.region >= 0) continue;
            const int pool = p.poolIndex(0, 0);
            if (pool < 0) return -1;
            int best = -1;
            for (int t : p.pools[pool].teams)
                if (best < 0 || g_world.teams[t].strength > g_world.teams[best].strength) best = t;
            return best;
        }
        return -1;
    }
    // A French club among the first European cup's entrants; -1 none.
    static int frenchEntrant() {
        const int cup = g_career.uclComp;
        if (cup < 0) return -1;
        const int france = World::nationIndex("FRA");
        for (const std::vector<int32_t>& list : g_career.season.competitions[cup].entrants)
            for (int32_t t : list)
                if (g_world.teams[t].nation == france && g_world.teams[t].kind == 1) return t;
        return -1;
    }
    static bool entered(int club) {
        const int cup = g_career.uclComp;
        if (cup < 0) return false;
        for (const std::vector<int32_t>& list : g_career.season.competitions[cup].entrants)
            for (int32_t t : list)
                if (t == club) return true;
        return false;
    }
    // The user's fixtures simulated one by one until the next one is in the
    // first European cup; it is then the pending match.
    static bool pendFirstCupFixture() {
        Season& season = g_career.season;
        for (int guard = 0; guard < 80; ++guard) {
            pendNextFixture();
            const auto [c, m] = g_pending;
            if (c < 0) return false;
            if (c == g_career.uclComp) return true;
            simulateMatch(season.competitions[c].matches[m], &season.competitions[c]);
            season.recordResult(c, m, false);
            season.checkRound(c);
        }
        return false;
    }
};

TEST_P(TvCupRoad, TheFirstEuropeanFixtureOfAClubCareerGoesThroughTheStudioAndTheTunnel) {
    g_world.build();
    protectWorldNames(g_world);
    g_rng = Rng(0x7C1);
    const int first = strongestFrenchClub();
    ASSERT_GE(first, 0);
    startClubCareer(first);
    int club = first;
    if (!entered(club)) {
        club = frenchEntrant();
        ASSERT_GE(club, 0) << "a French club plays the first European cup";
        g_rng = Rng(0x7C1);
        startClubCareer(club);
    }
    ASSERT_TRUE(entered(club));
    g_career.managerName = "Camille Vernier";

    // The hub past its season-start page; the season played up to the cup.
    g_screen = SCR_HUB;
    frame();
    ASSERT_EQ(g_screen, SCR_SEASON_START);
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_HUB);
    ASSERT_TRUE(pendFirstCupFixture());
    const auto [comp, match] = g_pending;
    frame();
    ASSERT_EQ(g_screen, SCR_HUB);
    ASSERT_EQ(hubPending(), g_pending);
    picture("hub");

    // "Jouer le match", through the press conference when one is held.
    ASSERT_NO_FATAL_FAILURE(hubEntry("Jouer le match"));
    if (g_screen == SCR_PRESS) {
        for (int i = 0; i < 30; ++i) frame();
        tap(KEY_TWO);
        for (int i = 0; i < 30; ++i) frame();
        tap(KEY_ENTER);
    }
    ASSERT_EQ(g_screen, SCR_SETUP);
    EXPECT_TRUE(g_mctx.career);
    EXPECT_EQ(g_mctx.comp, comp);
    EXPECT_EQ(g_mctx.match, match);
    // The match context makes it a televised cup match with its studio.
    EXPECT_TRUE(g_setup.televised);
    EXPECT_TRUE(g_setup.studio);
    EXPECT_TRUE(g_setup.cupMatch);
    EXPECT_FALSE(g_setup.channel.empty());
    if (lang == "en") i18n::setMissHook(recordMiss);
    frame();
    picture("setup");

    // The break, then the introduction: the opening skipped to the booth,
    // the compositions, the studio.
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_TV_ADS);
    EXPECT_EQ(g_adsCount, 3);
    for (int i = 0; i < 120; ++i) frame();
    picture("break");
    for (int i = 0; i < 60 * 20 && g_screen == SCR_TV_ADS; ++i) frame();
    ASSERT_EQ(g_screen, SCR_TV_INTRO);
    for (int i = 0; i < 60; ++i) frame();
    picture("opening");
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_TV_INTRO);
    EXPECT_EQ(g_tvIntroPhase, 0) << "the booth";
    for (int i = 0; i < 60; ++i) frame();
    picture("booth");
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_TV_INTRO);
    EXPECT_EQ(g_tvIntroPhase, 1) << "the compositions";
    for (int i = 0; i < 60; ++i) frame();
    picture("compositions");
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_STUDIO);
    EXPECT_EQ(g_studioPhase, 0);
    EXPECT_EQ(g_match, nullptr);
    for (int i = 0; i < 60; ++i) frame();
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_STUDIO) << "the first confirm shows the whole script";
    frame();
    picture("studio");

    // The studio hands over to the tunnel, which walks out into the match.
    tap(KEY_ENTER);
    ASSERT_EQ(g_screen, SCR_TUNNEL);
    EXPECT_FLOAT_EQ(g_tunT, 0.0f);
    EXPECT_EQ(g_match, nullptr);
    for (int i = 0; i < 40; ++i) frame(0.1f);
    ASSERT_EQ(g_screen, SCR_TUNNEL);
    picture("tunnel");
    for (int i = 0; i < 200 && g_screen == SCR_TUNNEL; ++i) frame(0.1f);
    ASSERT_NE(g_match, nullptr);
    EXPECT_TRUE(g_match->setup.televised);
    EXPECT_TRUE(g_match->setup.cupMatch);
    // The user's pre-match talk, then the kick-off.
    ASSERT_EQ(g_screen, SCR_LOCKER) << "the pre-match locker room is on by default";
    for (int i = 0; i < 20; ++i) frame();
    picture("locker");
    for (int i = 0; i < 3 && g_screen == SCR_LOCKER; ++i) {
        tap(KEY_ENTER);
        for (int k = 0; k < 10; ++k) frame();
    }
    ASSERT_EQ(g_screen, SCR_MATCH);
    for (int i = 0; i < 30; ++i) frame(0.1f);
    ASSERT_EQ(g_screen, SCR_MATCH);
    picture("match");

    if (lang == "en") {
        i18n::setMissHook(nullptr);
        learnNames();
        learnCompetitionNames();
        for (const std::string& n : {g_tv.channel, g_tv.voice, g_tv.secondVoice, std::string(TV_HOSTS[g_tv.presenter].name)})
            eachWord(n, [](const std::string& w) { g_nameWords.insert(w); });
        // The form letters as shown count as names.
        for (int team : {g_setup.home, g_setup.away}) g_nameWords.insert(shownForm(formOf(team)));
        // The pages type their texts out: a piece whose last word is cut
        // passes when that word starts an English word or a name.
        std::erase_if(g_misses, [](const std::string& piece) {
            std::vector<std::string> words;
            eachWord(piece, [&](const std::string& w) { words.push_back(w); });
            if (words.empty()) return false;
            const std::string& last = words.back();
            const bool cut = startsAWord(g_englishWords, last) || startsAWord(g_nameWords, last);
            words.pop_back();
            std::string rest;
            for (const std::string& w : words) rest += w + " ";
            return cut && !isFrench(rest);
        });
        const std::string list = frenchMisses();
        EXPECT_TRUE(list.empty()) << "left in French:" << list;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TvCupRoad, ::testing::Values("fr", "en"));

}  // namespace
