// The radio and television invitations: the show and questions chosen for the
// club, the answers' effects, the report's fee and news line, and the screen
// taken through with keys. Pictures: build/test-output/media_radio_<lang>.png,
// media_tv_<lang>.png, media_report_<lang>.png.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/media/media.h"
#include "app/media/media_invite.h"
#include "app/media/press.h"
#include "app/media/tv_people.h"
#include "club/extensions/supporters.h"
#include "tests/app/english_check.h"
#include "tests/app/hub_fixture.h"

namespace {

using namespace english_check;

// Runs the invitation from the choice of show and questions to the report that pays the fee. Each
// test makes a career with makeCareer, opens the screen with invite(), then either sets the
// g_media globals and calls mediaApply, or plays frames and keys as a player would. playRound and
// setMorale prepare the league table and the squad that the choices and effects depend on. The
// picture tests repeat the screens in both languages, and a last test without a fixture covers the
// farewell line.
class Media : public HubTest {
protected:
    // Held without a value for the whole test, so that overrides in the surrounding environment
    // choose neither the show nor the question.
    EnvVar kind{"VRLX_MEDIA_KIND", nullptr}, question{"VRLX_MEDIA_Q", nullptr};

    void TearDown() override {
        // One test turns supporters off; the switch is global and would otherwise reach the tests
        // that follow.
        g_supportersOff = false;
        HubTest::TearDown();
    }
    // The user's league fixture of matchday `round` played with that score.
    void playRound(int round, int mine, int theirs) {
        Competition& league = g_career.season.competitions[0];
        for (int32_t m : league.stages[0].rounds[round].matches) {
            MatchRes& r = league.matches[m];
            if (r.home != clubs[0] && r.away != clubs[0]) continue;
            // Scores are stored as home and away, so the user's goals go to the side he plays on:
            // a 3-0 win away is stored as 0-3.
            r.homeGoals = (int16_t)(r.home == clubs[0] ? mine : theirs);
            r.awayGoals = (int16_t)(r.home == clubs[0] ? theirs : mine);
            r.played = 1;
        }
    }
    void setMorale(int morale) {
        for (Player& p : g_world.teams[clubs[0]].squad) p.morale = (uint8_t)morale;
    }
    // An invitation as the hub makes it, this season's count kept.
    void invite() {
        g_career.monthly.mediaYear = g_career.year;
        openMediaInvite();
    }
};

// The questions depend on the four arguments alone, so exact values can be expected. `first` is
// always the first question, and the other two may change with it: the same club, year and
// invitation give {0, 5, 2} from 0 and {10, 0, 2} from 10.
TEST_F(Media, TheShuffleGivesTheSameQuestionsForAClubYearAndInvitation) {
    struct Case {
        int club, year, invitation, first;
        std::array<int, 3> want;
    };
    const Case cases[] = {
        {1234, 2026, 1, 0, {0, 2, 6}},
        {1234, 2026, 2, 0, {0, 5, 2}},
        {1232, 2026, 1, 0, {0, 4, 8}},
        {1234, 2026, 2, 10, {10, 0, 2}},
    };
    for (const Case& c : cases) {
        int out[3];
        mediaQuestions(c.club, c.year, c.invitation, c.first, out);
        EXPECT_EQ((std::array<int, 3>{out[0], out[1], out[2]}), c.want) << c.club << " " << c.invitation;
    }
    // Whatever the club, year and first question, the three differ.
    for (int club = 0; club < 300; club += 7)
        for (int first : {0, 9, 10}) {
            int out[3];
            // The clubs go up by 7, so odd and even ones alternate and both the first and the
            // second invitation are covered.
            mediaQuestions(club, 2030, 1 + club % 2, first, out);
            EXPECT_NE(out[1], out[0]);
            EXPECT_NE(out[2], out[0]);
            EXPECT_NE(out[2], out[1]);
        }
}

// Question 10 is for the leader, 9 for the last three and 0 for the rest. With the other matches
// unplayed, two 3-0 wins are enough to lead the table and two 0-3 defeats to be at its foot.
TEST_F(Media, TheLeagueTableChoosesTheFirstQuestion) {
    struct Case {
        const char* what;
        int mine, theirs;   // the user's first two matchdays
        int want;
    };
    const Case cases[] = {
        {"the leader", 3, 0, 10},
        {"in the last three", 0, 3, 9},
        {"in the middle", 1, 1, 0},
    };
    for (const Case& c : cases) {
        makeCareer(0, 14.0, 8);
        for (int round = 0; round < 2; ++round) playRound(round, c.mine, c.theirs);
        // The others' results put the user in the middle on a draw.
        if (c.mine == c.theirs) {
            // Two draws alone would give the user 2 points and the lead, as the other clubs would
            // have 1 or none. Home wins in the remaining matches put some clubs above him.
            Competition& league = g_career.season.competitions[0];
            for (int round = 0; round < 2; ++round)
                for (int32_t m : league.stages[0].rounds[round].matches) {
                    MatchRes& r = league.matches[m];
                    // Leaves the user's own draw as playRound stored it.
                    if (r.played) continue;
                    // Matches with an odd index end 2-0 and the others 0-0.
                    r.homeGoals = (int16_t)(m % 2 ? 2 : 0);
                    r.awayGoals = 0;
                    r.played = 1;
                }
        }
        invite();
        EXPECT_EQ(g_mediaQ[0], c.want) << c.what;
        EXPECT_NE(g_mediaQ[1], g_mediaQ[0]) << c.what;
        EXPECT_EQ(g_screen, SCR_MEDIA);
    }
    // A pool whose league is not set yet.
    makeCareer(0, 14.0, 8);
    // Without a league competition mediaRank has no table to read and answers -1, and the
    // invitation falls back on question 0.
    g_career.pyramids[0].pools[0].leagueComps = {-1};
    int count = 0;
    EXPECT_EQ(mediaRank(&count), -1);
    invite();
    EXPECT_EQ(g_mediaQ[0], 0);
}

// The override is brought into the range of questions, 0 to 10: "14" gives 10, "-2" gives 0 and
// "4" is kept.
TEST_F(Media, QuestionOverrideIsClamped) {
    struct Case {
        const char* value;
        int want;
    };
    for (const Case& c : {Case{"14", 10}, Case{"-2", 0}, Case{"4", 4}}) {
        makeCareer(0, 14.0, 8);
        // Must stand before invite(), which chooses the question; it ends with each turn of the
        // loop.
        EnvVar q("VRLX_MEDIA_Q", c.value);
        invite();
        EXPECT_EQ(g_mediaQ[0], c.want) << c.value;
    }
}

// Tiers 4 and 6 share the local radio and its fee of 1, so the kinds stop changing at the lower
// tiers.
TEST_F(Media, TheTierChoosesTheChannelAndTheFee) {
    struct Case {
        int tier;
        const char* kindName;
        int64_t fee;
    };
    const Case cases[] = {
        {0, "Émission nationale", 25},
        {1, "Chaîne de la 2e division", 10},
        {3, "Télévision régionale", 4},
        {4, "Radio locale", 1},
        {6, "Radio locale", 1},
    };
    for (const Case& c : cases) {
        makeCareer(c.tier, 14.0, 8);
        // Cash and news are noted before the invitation, so the checks below measure only what it
        // adds.
        const int64_t cash = g_career.manager.cash;
        const size_t news = g_career.season.news.size();
        invite();
        EXPECT_STREQ(KINDN[g_mediaKind], c.kindName) << c.tier;
        // The show alternates with the invitation, the year and the club.
        const int p = (g_career.monthly.mediaCount + g_career.year + clubs[0]) % 2;
        const MediaShow& show = (p == 0 ? ITW : SHOW)[g_mediaKind];
        EXPECT_EQ(g_mediaShow, show.show);
        EXPECT_EQ(g_mediaChannel, show.channel);
        // Jumps to the report, the step that follows the three questions, without answering them.
        g_mediaStep = 3;
        g_mediaT = 1;
        frame();
        tap(KEY_ESCAPE);   // back on the report closes it as the button does
        EXPECT_EQ(g_screen, SCR_HUB) << c.tier;
        EXPECT_EQ(g_career.manager.cash, cash + c.fee) << c.tier;
        ASSERT_EQ(g_career.season.news.size(), news + 1);
        EXPECT_EQ(g_career.season.news.back(), "Médias : l'entraîneur de Club 0 invité de « " +
                                                   std::string(show.show) + " » (" + show.channel + ").");
        // Further frames after the return to the hub must not pay the fee again.
        for (int i = 0; i < 5; ++i) frame();
        EXPECT_EQ(g_career.manager.cash, cash + c.fee) << "credited once";
    }
}

TEST_F(Media, AnswersMoveEveryoneAtOnce) {
    makeCareer(0, 14.0, 8);
    setMorale(60);
    // The answer takes 4 from the dressing room: a morale of 60 falls to 56, but this player's 12
    // stops at 10 instead of 8. The effect text and the total still say -4.
    g_world.teams[clubs[0]].squad[1].morale = 12;
    g_career.manager.presidentConfidence = 40;
    g_career.supportersProfile(clubs[0]).satisfaction = 50;
    invite();
    // Set after invite(), which has just chosen a question of its own.
    g_mediaQ[0] = 9;
    mediaApply(2);
    EXPECT_EQ(g_world.teams[clubs[0]].squad[0].morale, 56);
    EXPECT_EQ(g_world.teams[clubs[0]].squad[1].morale, 10) << "not below 10";
    EXPECT_EQ(g_career.manager.presidentConfidence, 40);
    EXPECT_EQ(g_career.supportersProfile(clubs[0]).satisfaction, 49);
    EXPECT_EQ(g_mediaEffect, "Président 0   Supporters -1   Vestiaire -4");
    // The totals are kept in the order of the effect text: president, supporters, dressing room.
    EXPECT_EQ(g_mediaTot[0], 0);
    EXPECT_EQ(g_mediaTot[1], -1);
    EXPECT_EQ(g_mediaTot[2], -4);

    // No supporters' effect: no profile made.
    makeCareer(0, 14.0, 8);
    // The answer below leaves the supporters at 0, so the map must still hold no profile for the
    // club; count() looks without adding one.
    g_career.supporters.profiles.clear();
    invite();
    g_mediaQ[0] = 2;
    mediaApply(0);
    EXPECT_EQ(g_career.supporters.profiles.count(clubs[0]), 0u);
    EXPECT_EQ(g_mediaEffect, "Président +2   Supporters 0   Vestiaire 0");

    g_supportersOff = true;
    mediaApply(2);
    EXPECT_EQ(g_mediaEffect, "Président -1   Vestiaire +1") << "no supporters' word without supporters";
}

// The fourth tier gives the local radio. The keys 1, 2 and 3 answer the three questions in turn,
// Enter moves on after each, and a last Enter leaves the report for the hub with the fee of 1.
TEST_F(Media, KeysTakeTheShowThroughItsThreeQuestions) {
    makeCareer(4, 14.0, 8);
    const int64_t cash = g_career.manager.cash;
    invite();
    ASSERT_EQ(g_mediaKind, 3);
    // Pressed before any waiting, so it is ignored. The 20 frames played before the later keys are
    // enough for them to count.
    tap(KEY_ONE);
    EXPECT_EQ(g_mediaA, -1) << "too early for a key";
    for (int step = 0; step < 3; ++step) {
        for (int i = 0; i < 20; ++i) frame();
        // The digit keys have consecutive codes in raylib, so step 0 presses 1 and gives answer 0,
        // and step 2 presses 3 and gives answer 2.
        tap(KEY_ONE + step);
        EXPECT_EQ(g_mediaA, step);
        for (int i = 0; i < 20; ++i) frame();
        tap(KEY_ENTER);
        EXPECT_EQ(g_mediaStep, step + 1);
    }
    EXPECT_EQ(g_screen, SCR_MEDIA);
    for (int i = 0; i < 20; ++i) frame();
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_EQ(g_career.manager.cash, cash + 1);
}

// Up and Down move a highlight over the answers and Enter chooses it; each
// question starts without one, so that the Enter that moves on answers nothing.
TEST_F(Media, TheArrowsHighlightAnAnswerAndEnterChoosesIt) {
    makeCareer(4, 14.0, 8);
    invite();
    for (int i = 0; i < 20; ++i) frame();
    tap(KEY_ENTER);
    EXPECT_EQ(g_mediaA, -1) << "no answer highlighted yet";
    tap(KEY_UP);
    EXPECT_EQ(g_mediaHi, 2) << "the first arrow up lights the last answer";
    // From answer 2 the highlight goes up to 1, which Enter then chooses.
    tap(KEY_UP);
    tap(KEY_ENTER);
    EXPECT_EQ(g_mediaA, 1);
    for (int i = 0; i < 20; ++i) frame();
    tap(KEY_ENTER);
    ASSERT_EQ(g_mediaStep, 1);
    EXPECT_EQ(g_mediaHi, -1);
    for (int i = 0; i < 20; ++i) frame();
    tap(KEY_ENTER);
    EXPECT_EQ(g_mediaA, -1) << "the next question waits for an arrow";
    // With nothing lit, the first arrow down goes to answer 0, as the first arrow up went to the
    // last.
    tap(KEY_DOWN);
    tap(KEY_ENTER);
    EXPECT_EQ(g_mediaA, 0);
}

class MediaPictures : public InBothLanguages<Media> {
protected:
    // Draws a fresh frame first, so that the picture shows state set by hand just before. The
    // language is added to the name: "media_radio" becomes "media_radio_fr" or "media_radio_en".
    void shoot(const std::string& name) {
        frame();
        save((name + "_" + GetParam()).c_str());
    }
};

// A fourth-tier club gives the radio picture and a first-tier one the television pictures.
TEST_P(MediaPictures, RadioAndTelevisionDrawnWithoutFrench) {
    makeCareer(4, 14.0, 8);
    g_career.managerName = "Paul Vernet";
    // A fixed seed makes raylib's random draws repeat from one run to the next.
    SetRandomSeed(7);
    invite();
    for (int i = 0; i < 20; ++i) frame();
    shoot("media_radio");
    makeCareer(0, 14.0, 8);
    invite();
    // Set after invite() so that the television picture does not depend on the host it picked.
    g_mediaHost = 4;
    for (int i = 0; i < 20; ++i) frame();
    tap(KEY_TWO);
    shoot("media_tv");
    g_mediaStep = 3;
    shoot("media_report");
    learnNames();
    // The hosts' names are the same in both languages, so their words must be known as names
    // before the search for French words.
    for (const TvPerson& h : TV_HOSTS) eachWord(h.name, [](const std::string& w) { g_nameWords.insert(w); });
    const std::string list = frenchMisses();
    EXPECT_TRUE(list.empty()) << "drawn in French in the English run:" << list;
}

INSTANTIATE_TEST_SUITE_P(Languages, MediaPictures, ::testing::Values("fr", "en"));

}  // namespace

// The wish changes between 30.3 and 30.5 weeks, and both sides of that point are tested, as are
// the season's start and a late date. No fixture is needed: the text is made from the club's name
// and the date given.
TEST(MediaFarewell, TheSeasonsEndIsWishedFromMarch) {
    const struct {
        double date;
        const char* wish;
    } cases[] = {
        {0.0, "bonne suite de saison"},
        {14.0, "bonne suite de saison"},   // November
        {30.3, "bonne suite de saison"},
        {30.5, "bonne fin de saison"},
        {45.0, "bonne fin de saison"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mediaFarewell("Club", c.date), std::string("« Merci d'être venu, et ") + c.wish + " à Club ! »")
            << c.date;
}
