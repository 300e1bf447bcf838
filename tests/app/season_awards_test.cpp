// The league season awards ceremony run through the shell's frame on a
// hand-made career: its pages with and without the league's podium, the
// envelope opened by time or by a key, the podium's places in turn, the
// endings of a first showing and of a replay, the older editions and the
// page without edition. Time is stepped through the ceremony's clock. The
// pictures build/test-output/awards_<page>_<before|after>_{fr,en}.png come
// from a French and an English run, where nothing drawn may stay in French.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/career_screens/ceremony_stage.h"
#include "app/career_screens/season_awards_ceremony.h"
#include "platform/localization.h"
#include "render/text.h"
#include "tests/app/english_check.h"
#include "tests/app/hub_fixture.h"
#include "world/text.h"

namespace {

using namespace english_check;

constexpr Color FLAP{214, 200, 170, 255};

class SeasonAwardsTest : public HubTest {
protected:
    void TearDown() override {
        g_career.seasonAwards.clear();
        g_awardEdition = -1;
        g_awardPage = 0;
        g_awardTime = 0;
        g_awardReplay = false;
        HubTest::TearDown();
    }
    // The user's league ended with `ranked` teams in its final order (the
    // user second); `editions` editions from 2027, every distinction but the
    // young player's awarded to a player of club i % 4; the ceremony opens on
    // the last.
    void ceremony(int ranked, int editions, bool replay) {
        makeCareer();
        Competition& league = g_career.season.competitions[0];
        const int order[4] = {clubs[1], clubs[0], clubs[2], clubs[3]};
        league.finalOrder.assign(order, order + ranked);
        for (int e = 0; e < editions; ++e) {
            SeasonAwards a;
            a.year = 2027 + e;
            std::snprintf(a.league, sizeof a.league, "Ligue test %d", 2027 + e);
            for (int d = 0; d < 6; ++d) {
                if (d == 4) continue;
                const Team& t = g_world.teams[clubs[d % 4]];
                a.awarded[d] = 1;
                BallonNominee& w = a.winners[d];
                std::snprintf(w.name, sizeof w.name, "%s", t.squad[d].name.c_str());
                w.team = clubs[d % 4];
                w.playerId = t.squad[d].id;
                w.goals = 20 - d;
                w.assists = 3 + d;
                w.matches = 30;
            }
            g_career.seasonAwards.push_back(a);
        }
        g_awardReplay = replay;
        g_awardEdition = editions - 1;
        g_awardPage = 0;
        g_awardTime = 0;
        g_screen = SCR_SEASON_AWARDS;
    }
    // One frame with the ceremony's clock at `seconds` once the frame's time
    // is added.
    void frameAt(float seconds) {
        g_awardTime = seconds - GetFrameTime();
        frame();
    }
};

TEST_F(SeasonAwardsTest, PagesRunToThePodiumOnlyWhenTheLeagueHasOne) {
    ASSERT_TRUE(audioProbeStart());
    struct Case {
        int ranked;
        bool replay;
        int pages;
        int end;
    } cases[] = {{4, false, 7, SCR_SEASON_END}, {2, false, 6, SCR_SEASON_END}, {4, true, 6, SCR_HUB}};
    for (const Case& c : cases) {
        ceremony(c.ranked, 1, c.replay);
        std::remove("saves/auto.sav");
        int pages = 0;
        for (int guard = 0; guard < 40 && g_screen == SCR_SEASON_AWARDS; ++guard) {
            frame();
            pages = std::max(pages, g_awardPage + 1);
            const int page = g_awardPage;
            tap(KEY_RIGHT);
            if (!c.replay) {
                ASSERT_EQ(g_awardPage, page) << "the first key only opens the envelope";
                tap(KEY_RIGHT);
            }
            if (g_screen == SCR_SEASON_AWARDS) {
                EXPECT_EQ(g_awardPage, page + 1);
                EXPECT_EQ(audioProbeJingle(4), g_awardPage == 6) << "page " << g_awardPage;
                audioProbeReset();
            }
        }
        EXPECT_EQ(pages, c.pages) << c.ranked << " " << c.replay;
        EXPECT_EQ(g_screen, c.end);
        EXPECT_EQ(g_career.seasonAwards[0].shown, c.replay ? 0 : 1);
        EXPECT_EQ(FileExists("saves/auto.sav"), !c.replay);
        TearDown();
        SetUp();
    }
}

TEST_F(SeasonAwardsTest, TheEnvelopeOpensWithTimeAndItsFlapStaysDrawn) {
    ceremony(4, 1, false);
    struct Case {
        float at;
        int y0, y1;   // rows holding the flap's tip
    } cases[] = {{0.5f, 182, 192}, {1.3f, 170, 180}};
    for (const Case& c : cases) {
        frameAt(c.at);
        EXPECT_GT(count(290, c.y0, 350, c.y1, FLAP), 0) << c.at;
        EXPECT_EQ(g_awardPage, 0);
    }
    // Revealed at 1.5 s: the winner's name instead of the envelope.
    frameAt(1.5f);
    EXPECT_EQ(count(290, 170, 350, 196, FLAP), 0);
    EXPECT_GT(count(200, 88, 440, 104, C_HI), 0);
    EXPECT_GT(count(200, 308, 440, 318, C_DIM), 0) << "the winner's figures";
    tap(KEY_LEFT);
    EXPECT_EQ(g_awardPage, 0) << "no page before the first";
}

TEST_F(SeasonAwardsTest, PodiumPlacesAppearThirdSecondFirst) {
    ceremony(4, 1, false);
    g_awardPage = 6;
    struct Case {
        float at;
        bool third, second, first;
    } cases[] = {{0.40f, false, false, false},
                 {0.50f, true, false, false},
                 {0.95f, true, true, false},
                 {1.40f, true, true, true}};
    for (const Case& c : cases) {
        frameAt(c.at);
        ASSERT_EQ(g_awardPage, 6);
        EXPECT_EQ(count(370, 182, 510, 192, C_TXT) > 0, c.third) << c.at;
        EXPECT_EQ(count(130, 172, 270, 182, C_GOOD) > 0, c.second) << c.at << " (the user's club)";
        EXPECT_EQ(count(230, 138, 410, 148, C_HI) > 0, c.first) << c.at;
    }
}

TEST_F(SeasonAwardsTest, ALaureateWhoLeftHisTeamTakesLooksFromHisId) {
    makeCareer();
    Player& kept = g_world.teams[clubs[1]].squad[4];
    kept.skin = 5;
    kept.hair = 2;
    struct Case {
        int team, id;
        int skin, hair;
    } cases[] = {{clubs[1], kept.id, 5, 2},
                 {clubs[2], kept.id, kept.id % 6, kept.id / 7 % 7},
                 {-1, 100, 4, 0},
                 {clubs[0], 48, 0, 6}};
    for (const Case& c : cases) {
        const Looks looks = laureateLooks(c.team, c.id);
        EXPECT_EQ(looks.skin, c.skin) << c.team << " " << c.id;
        EXPECT_EQ(looks.hair, c.hair) << c.team << " " << c.id;
    }
}

TEST_F(SeasonAwardsTest, ReplayPagesBackFromTheOldestEditionToTheNewest) {
    ceremony(4, 3, true);
    g_awardEdition = 0;
    g_awardPage = 2;
    frame();
    clickAt(260, 330);
    EXPECT_EQ(g_awardEdition, 2);
    EXPECT_EQ(g_awardPage, 0);
    clickAt(260, 330);
    EXPECT_EQ(g_awardEdition, 1);
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_HUB);
    for (const SeasonAwards& a : g_career.seasonAwards) EXPECT_EQ(a.shown, 0);
}

TEST_F(SeasonAwardsTest, BackInTheFirstShowingMarksTheEditionShown) {
    ceremony(4, 1, false);
    frame();
    EXPECT_EQ(count(154, 322, 366, 338, C_TXT), 0) << "no older edition in a first showing";
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_SEASON_END);
    EXPECT_EQ(g_career.seasonAwards[0].shown, 1);
    EXPECT_TRUE(FileExists("saves/auto.sav"));
}

TEST_F(SeasonAwardsTest, WithoutAnEditionTheMessagePageReturnsToTheHub) {
    for (int edition : {-1, 3}) {
        ceremony(4, 1, true);
        g_awardEdition = edition;
        frame();
        EXPECT_GT(count(0, 130, 640, 141, C_HI), 0);
        EXPECT_GT(count(0, 152, 640, 163, C_TXT), 0);
        tap(KEY_ENTER);
        EXPECT_EQ(g_screen, SCR_HUB) << edition;
        TearDown();
        SetUp();
    }
}

using SeasonAwardsPictures = InBothLanguages<SeasonAwardsTest>;

TEST_P(SeasonAwardsPictures, EveryPageBeforeAndAfterItsRevealWithoutFrench) {
    ceremony(4, 2, false);
    for (int page = 0; page <= 6; ++page) {
        g_awardPage = page;
        frameAt(page == 6 ? 1.0f : 0.9f);
        save(fmt("awards_%d_before_%s", page, GetParam()).c_str());
        frameAt(2.0f);
        save(fmt("awards_%d_after_%s", page, GetParam()).c_str());
    }
    g_awardReplay = true;
    frame();
    g_awardEdition = -1;
    frame();
    save((std::string("awards_none_") + GetParam()).c_str());
    learnNames();
    for (const char* w : {"Ligue", "test"}) g_nameWords.insert(w);   // the hand-made league's name
    const std::string list = frenchMisses();
    EXPECT_TRUE(list.empty()) << "drawn in French in the English run:" << list;
}

INSTANTIATE_TEST_SUITE_P(Languages, SeasonAwardsPictures, ::testing::Values("fr", "en"));

}  // namespace
