// The post-match pages and the full-time panels: the rating panel, the
// attendance line, a quick-simulation record and the man-of-the-match cache.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "app/matchday/post_screen.h"
#include "app/shell.h"
#include "tests/app/post_match_fixture.h"

namespace {

// Checks what is shown once a match has ended, partly by return values and partly by reading
// pixels back from the drawn frame. A test either makes a Match and edits it before asking for its
// rating or panel, or fills a PostInfo by hand, copies it to g_post and runs whole frames on
// SCR_POST. Panels drawn directly need blankFrame first, so that the pixels read belong to that
// panel alone. The last test reuses one memory address for two matches to prove that the cached
// man of the match follows the match and not its address.
class PostPages : public PostMatchTest {
protected:
    // A fresh frame with the menu input cleared.
    void blankFrame() {
        // The clear and the input reset follow nextFrame so that they apply to the frame about to
        // be drawn on.
        nextFrame();
        ClearBackground(BLACK);
        IN = MenuInput{};
    }
    // Pixels of the rectangle [x0,x1) x [y0,y1) whose colour is close to c.
    int near(int x0, int y0, int x1, int y1, Color c, int tolerance = 6) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Color p = at(x, y);
                // The whole condition is a bool added as 0 or 1. The tolerance is inclusive on
                // each channel, so 249 still matches 255 at the default of 6; alpha is not
                // compared.
                n += std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
                     std::abs(p.b - c.b) <= tolerance;
            }
        return n;
    }
};

const Color GOLD_STAR{255, 210, 60, 255};
const Color GREY_STAR{60, 64, 80, 255};

}  // namespace

TEST_F(PostPages, AGoallessMatchWithoutIncidentsIsRatedFiveWithTwoAndAHalfStars) {
    ASSERT_TRUE(newMatch(computerSetup(g_world.firstClub, g_world.firstClub + 1)));
    Match& m = *g_match;
    const MatchRating r = matchRatingOf(m);
    EXPECT_FLOAT_EQ(r.spectacle, 3.0f);
    EXPECT_FLOAT_EQ(r.suspense, 7.5f);
    EXPECT_FLOAT_EQ(r.intensity, 4.0f);
    EXPECT_FLOAT_EQ(r.rating, 5.0f);
    EXPECT_EQ(ratingText(r.rating), "5,0");
    EXPECT_STREQ(ratingVerdict(r.rating), "Un match fermé, peu d'occasions.");
    EXPECT_EQ(ratingText(7.5f), "7,5");

    m.phaseTime = 12;   // the panel has slid in: its top is at 232
    blankFrame();
    drawMatchRating(m);
    const int starY = 232 + 82;
    for (int k = 0; k < 5; ++k) {
        // Centres lie at x = 173, 189, 205, 221 and 237. A rating of 5.0 out of 10 is 2.5 stars
        // out of five, so k = 0 and 1 are full, 3 and 4 are grey, and k = 2 is left to the checks
        // after the loop.
        const int x = 173 + 16 * k;
        const Color centre = at(x, starY);
        if (k < 2) {
            EXPECT_COLOR(centre, GOLD_STAR) << "star " << k;
        } else if (k >= 3) {
            EXPECT_COLOR(centre, GREY_STAR) << "star " << k;
        }
    }
    // The third star is half filled: a smaller gold star over the grey one,
    // gold at its centre and grey towards its points.
    EXPECT_COLOR(at(173 + 32, starY), GOLD_STAR);
    EXPECT_COLOR(at(173 + 32, starY - 6), GREY_STAR) << "the grey point shows above the small gold star";
    EXPECT_COLOR(at(173 + 16, starY - 6), GOLD_STAR) << "a full star is gold up to its point";
    save("post_rating_panel");
}

TEST_F(PostPages, RatingsVerdictsAndComponents) {
    ASSERT_TRUE(newMatch(computerSetup(g_world.firstClub, g_world.firstClub + 1)));
    Match& m = *g_match;
    m.score[0] = 3;
    m.score[1] = 2;
    m.shots[0] = 12;
    m.shots[1] = 8;
    m.fouls[0] = 10;
    MatchEvent late;
    late.kind = MatchEventKind::Goal;
    late.minute = 88;
    m.events.push_back(late);
    MatchEvent card;
    card.kind = MatchEventKind::Yellow;
    card.minute = 20;
    m.events.push_back(card);
    const MatchRating r = matchRatingOf(m);
    EXPECT_FLOAT_EQ(r.spectacle, 10.0f) << "capped";
    EXPECT_FLOAT_EQ(r.suspense, 8.5f + 1.2f);
    // The sum is 7.7, starting from the same 4 that a match without incidents scores. The small
    // margin allows for float additions made in another order.
    EXPECT_NEAR(r.intensity, 4 + 1.5f + 0.6f + 1.6f, 1e-4);
    // Doubling turns half points into whole numbers: 4.5 gives 9.0 and a remainder of 0, while 4.7
    // would give 9.4 and leave 0.4.
    EXPECT_FLOAT_EQ(std::fmod(r.rating * 2, 1.0f), 0.0f) << "a multiple of 0.5";
    const struct {
        float rating;
        const char* verdict;
    } verdicts[] = {{8.5f, "Un match fou, de ceux qu'on n'oublie pas !"}, {7.0f, "Une très belle affiche."},
                    {5.5f, "Un match correct."}, {4.0f, "Un match fermé, peu d'occasions."},
                    {3.5f, "Un match à vite oublier..."}};
    for (const auto& v : verdicts) EXPECT_STREQ(ratingVerdict(v.rating), v.verdict);
}

TEST_F(PostPages, AttendanceDigitsAreGroupedByThree) {
    PostInfo p;
    p.hasStats = true;
    p.attendance = 1234567;
    EXPECT_EQ(postAttendanceLine(p), "1\u00A0234\u00A0567 spectateurs");
}

TEST_F(PostPages, AQuickSimulationRecordShowsNoBarsNoButtonsAndNoAttendance) {
    const int home = g_world.firstClub, away = g_world.firstClub + 1;
    g_world.teams[home].kits[0].shirt = 0x12FE34;   // a colour nothing else on the page uses
    PostInfo p;
    p.home = home;
    p.away = away;
    p.homeScore = 2;
    p.awayScore = 1;
    // Shots are filled in although hasStats is not set, so the missing bars cannot be put down to
    // a record without shots.
    p.possession = -1;
    p.homeShots = 9;
    p.awayShots = 4;
    p.title = "Championnat - Journée 3 (simulé)";
    p.events = {{0, 12, MEvKind::Goal, "Buteur A"}, {1, 40, MEvKind::Yellow, "Joueur B"}, {0, 77, MEvKind::Goal, "Buteur C"}};
    g_post = p;
    EXPECT_EQ(postAttendanceLine(g_post), "") << "no figure recorded, no line";
    g_screen = SCR_POST;
    // Forty frames leave time for bars that grow to appear, so a count of zero is not just an
    // early look.
    for (int i = 0; i < 40; ++i) frame();
    const Color home_{0x12, 0xFE, 0x34, 255};
    EXPECT_EQ(near(124, 110, 282, 300, home_, 2), 0) << "no possession or shots bar";
    save("post_quicksim");
    tap(KEY_RIGHT);
    EXPECT_EQ(g_postPage, 0) << "no statistics pages to turn to";

    // The same record with statistics grows its bars in the home colour.
    g_post.hasStats = true;
    g_post.possession = 58;
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_GT(near(124, 110, 282, 300, home_, 2), 50);
}

TEST_F(PostPages, TwoMatchesMadeInTurnAtOneAddressShowTheirOwnManOfTheMatch) {
    // One zeroed block serves both matches, so the second has the same address as the first. A
    // cache keyed on the pointer alone would return the first match's player.
    void* storage = std::calloc(1, sizeof(Match));
    ASSERT_NE(storage, nullptr);
    const int pairs[2][2] = {{g_world.firstClub, g_world.firstClub + 1}, {g_world.firstClub + 2, g_world.firstClub + 3}};
    uint32_t serial = 500;
    for (const auto& pair : pairs) {
        Match* m = new (storage) Match();
        ASSERT_TRUE(m->init(computerSetup(pair[0], pair[1])));
        // Set after init, so the two matches carry 501 and 502, which is what tells them apart in
        // the cache.
        m->serial = ++serial;
        // The step limit is about 6,667 seconds of update time at 1/60 each, so the loop ends even
        // if over is never set.
        for (int step = 0; step < 400000 && !m->over; ++step) m->update(1.0f / 60);
        int side = -1;
        const int sq = m->manOfMatch(side);
        ASSERT_GE(sq, 0);
        const MotmChoice& shown = manOfMatchChoice(*m);
        EXPECT_EQ(shown.serial, m->serial);
        EXPECT_EQ(shown.side, side);
        EXPECT_EQ(shown.squad, sq);
        EXPECT_FLOAT_EQ(shown.rating, m->playerRating(side, sq));
        m->phaseTime = 4;
        blankFrame();
        drawManOfMatch(*m);
        if (&pair == &pairs[1]) save("post_man_of_match_panel");
        // Placement new needs an explicit destructor call, since free would not run it. The block
        // is zeroed only afterwards, while no Match lives in it, so the second one starts from the
        // same bytes.
        m->~Match();
        std::memset(storage, 0, sizeof(Match));
    }
    std::free(storage);
}
