// The supporters' party on the hub fixture's league: an event that does not
// exist returns at once, a promotion carries the banner and a title the
// trophy, the bus's players take their looks from the squad, and closing
// marks the party shown and silences the crowd and the chants, read back
// from the null audio device.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "app/mode_screens/supporters_screen.h"
#include "audio/audio_local.h"
#include "career/career.h"
#include "club/extensions/supporters.h"
#include "render/text.h"
#include "tests/app/audio_probe.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/english_check.h"
#include "tests/app/supporters_fixture.h"
#include "world/world.h"

namespace {

bool chantsSound() {
    for (const Sound& s : g_fanVoice)
        if (IsSoundPlaying(s)) return true;
    return false;
}

class SupportersParty : public SupportersTest {
protected:
    // The user's club with a title party (event 0) and a promotion party
    // (event 1), neither shown.
    void makeParties() {
        makeFans();
        SupporterProfile& p = fans(0);
        p.events.clear();
        addEvent(p, SUP_TITLE, 2029, "Ligue test : 1200 supporters. Trophée, tour d'honneur, parade en ville et "
                                     "réception officielle.");
        addEvent(p, SUP_PROMOTION, 2030, "Fête de la montée : 800 supporters. Tour du stade, présentation de "
                                         "l'équipe et réception officielle.");
    }
};

// No profile for the user's club, or an index outside its events: back at
// once, nothing marked.
TEST_F(SupportersParty, AMissingEventReturnsAtOnce) {
    struct Case {
        const char* what;
        int event;
        bool dropProfile;
    } cases[] = {
        {"a negative index", -1, false},
        {"past the events", 2, false},
        {"far past the events", 120, false},
        {"no profile for the user's club", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeParties();
        if (c.dropProfile) g_career.supporters.profiles.erase(clubs[0]);
        openParty(c.event, SCR_SUPPORTERS);
        recordFrame();
        EXPECT_EQ(g_screen, SCR_SUPPORTERS);
        EXPECT_FALSE(drawn_texts::drawn("Saluer les supporters et continuer"));
        if (!c.dropProfile) {
            for (const SupporterEvent& e : fans(0).events) EXPECT_EQ(e.shown, 0);
        }
        g_career = Career();
    }
}

// The banner "MONTÉE !" for a promotion; a title holds the trophy instead.
// The season and the event's text show under the scene.
TEST_F(SupportersParty, APromotionCarriesTheBannerAndATitleTheTrophy) {
    struct Case {
        int event;
        bool banner;
        const char* season;
        const char* picture;
    } cases[] = {
        {0, false, "Saison 2029/2030", "supporters_party_title"},
        {1, true, "Saison 2030/2031", "supporters_party_promotion"},
    };
    makeParties();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        openParty(c.event);
        frame();
        recordFrame();
        ASSERT_EQ(g_screen, SCR_SUPPORTER_PARTY);
        EXPECT_EQ(drawn_texts::drawn("MONTÉE !"), c.banner);
        // The middle player (the fourth) as this frame placed him: the
        // banner's 60 x 12 pixels of the second colour (black here) above his
        // head, or the trophy's gold.
        const float t = (float)GetTime();
        const int x = 220 + (int)std::trunc(14 * std::sin(0.25f * t)) + 22 + 26 * 3;
        const int y = 222 - (int)std::trunc(3 * std::fabs(std::sin(0.9f * 3 + 5 * t)));
        const int banner = count(x - 30, y - 44, x + 30, y - 32, BLACK);
        const int gold = count(x - 10, y - 52, x + 10, y - 29, hexc(0xFFD650)) +
                         count(x - 10, y - 52, x + 10, y - 29, hexc(0xD69620));
        EXPECT_EQ(banner > 400, c.banner) << banner;
        EXPECT_EQ(gold > 20, !c.banner) << gold;
        EXPECT_TRUE(drawn_texts::drawn(c.season));
        EXPECT_TRUE(drawn_texts::drawn("C0")) << "the short name on the bus";
        EXPECT_TRUE(drawn_texts::drawn("Une mémoire vivante du club"));
        save(c.picture);
    }
}

// The bus always carries seven players: player (2 i mod n) of a squad of n
// for i below n, player 0 beyond; no squad at all gives the default looks.
TEST_F(SupportersParty, TheBusCarriesSevenPlayersWhateverTheSquad) {
    struct Case {
        int squad;
        int looks[SUP_BUS_PLAYERS];
    } cases[] = {
        {0, {-1, -1, -1, -1, -1, -1, -1}},
        {1, {0, 0, 0, 0, 0, 0, 0}},
        {3, {0, 2, 1, 0, 0, 0, 0}},
        {7, {0, 2, 4, 6, 1, 3, 5}},
        {11, {0, 2, 4, 6, 8, 10, 1}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < SUP_BUS_PLAYERS; ++i) EXPECT_EQ(supPartyLooks(c.squad, i), c.looks[i]) << c.squad << " " << i;

    makeParties();
    for (const int squad : {3, 0}) {
        SCOPED_TRACE(squad);
        g_world.teams[clubs[0]].squad.resize(squad);
        openParty(1);
        frame();
        frame();
        EXPECT_EQ(g_screen, SCR_SUPPORTER_PARTY);
        save(squad == 0 ? "supporters_party_no_squad" : "supporters_party_three_players");
    }
}

// The crowd and the chants sound while the party shows; the button, confirm
// or back marks the party shown, stops both and returns. A replayed party
// (shown already) changes nothing but the screen.
TEST_F(SupportersParty, ClosingMarksThePartyAndSilencesTheCrowd) {
    ASSERT_TRUE(audioProbeStart());
    struct Case {
        const char* what;
        int key;        // 0: the button
        int shown;      // before
        int back;
    } cases[] = {
        {"the button", 0, 0, SCR_HUB},
        {"confirm", KEY_ENTER, 0, SCR_SPORTING},
        {"back", KEY_ESCAPE, 0, SCR_HUB},
        {"a replay", KEY_ENTER, 1, SCR_SUPPORTERS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeParties();
        fans(0).events[1].shown = c.shown;
        const SupporterProfile before = fans(0);
        openParty(1, c.back);
        frame();
        frame();
        ASSERT_EQ(g_screen, SCR_SUPPORTER_PARTY);
        EXPECT_TRUE(IsSoundPlaying(g_crowd)) << "the crowd bed";
        EXPECT_TRUE(chantsSound()) << "the celebration chants";
        if (c.key == 0)
            clickAt(320, 336);
        else
            tap(c.key);
        EXPECT_EQ(g_screen, c.back);
        const SupporterProfile& after = fans(0);
        EXPECT_EQ(after.events[1].shown, 1);
        EXPECT_EQ(after.events[0].shown, 0) << "the other party stays to be seen";
        ASSERT_EQ(after.events.size(), before.events.size());
        for (size_t i = 0; i < after.events.size(); ++i) {
            SupporterEvent expected = before.events[i];
            if (i == 1) expected.shown = 1;
            EXPECT_TRUE(after.events[i] == expected) << i;
        }
        EXPECT_EQ(after.satisfaction, before.satisfaction);
        EXPECT_EQ(after.fanBase, before.fanBase);
        EXPECT_EQ(g_career.supportersPendingEvent(), 0) << "the title's party comes next";
        EXPECT_FALSE(IsSoundPlaying(g_crowd));
        EXPECT_FALSE(chantsSound());
        g_career = Career();
    }
}

// The party in both languages, nothing left in French in the English run.
class SupportersPartyText : public english_check::InBothLanguages<SupportersParty> {};

TEST_P(SupportersPartyText, DrawsInBothLanguages) {
    makeFans();
    english_check::learnNames();
    english_check::learnCompetitionNames();
    g_career.supportersOnTitle(clubs[0], 0);
    const int party = g_career.supportersPendingEvent();
    ASSERT_GE(party, 0);
    openParty(party);
    frame();
    frame();
    ASSERT_EQ(g_screen, SCR_SUPPORTER_PARTY);
    save((std::string("supporters_party_") + GetParam()).c_str());
    EXPECT_EQ(english_check::frenchMisses(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, SupportersPartyText, ::testing::Values("fr", "en"));

}  // namespace
