// The player card's tests on the hub's hand-made careers: the card opened on
// a squad player, every text drawn recorded by a catalogue that translates
// nothing, and personality services that tests point at a fake.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/club_screens/player_card.h"
#include "app/openers.h"
#include "platform/localization.h"
#include "tests/app/drawn_texts.h"
#include "tests/app/hub_fixture.h"

namespace card_test {

using drawn_texts::drawn;
using drawn_texts::g_drawn;

// What the fake personality services answer and what they were asked.
struct FakePersonality {
    bool enabled = true;
    PersonalityPlayer record;
    PlayerClubRelation bond;
    std::vector<PersonalityEvent> history; // the record's history, oldest first
    PlayerPersonality traits;              // every player's stored or default traits
    std::vector<int> mentorCalls;          // mentor ids asked for
    std::string report = "Rapport du recruteur";
};
inline FakePersonality g_fake;

inline PersonalityAccess fakeAccess() {
    return {
        [] { return g_fake.enabled; },
        [](const Player&, int) -> PersonalityPlayer& { return g_fake.record; },
        [](PersonalityPlayer&, int) -> PlayerClubRelation& { return g_fake.bond; },
        [](const PersonalityPlayer&) { return g_fake.history; },
        [](int, int, int mentor, std::string& message) {
            g_fake.mentorCalls.push_back(mentor);
            message.clear();
            return false;
        },
        [](const Player&) { return g_fake.traits; },
        [](const PlayerPersonality&, int) { return std::string("Leader loyal"); },
        [](const Player&, int) { return g_fake.report; },
    };
}

class PlayerCardTest : public HubTest {
protected:
    // The card's own behaviour: the real personality layer stays off (a test
    // points the services at the fake to see the pages).
    void SetUp() override {
        HubTest::SetUp();
        g_personalityOff = true;
    }
    void TearDown() override {
        g_personalityOff = false;
        drawn_texts::stop(scratch.file("none"), scratch.file("none.ini"));
        g_plPersonality = PERSONALITY_ACCESS;
        g_fake = FakePersonality{};
        g_rolePlayerTab = 0;
        g_psychArchive = false;
        g_psychLines = g_psychHistory = g_plLW = ListW{};
        g_plTeam = g_plIdx = -1;
        HubTest::TearDown();
    }
    // The fake personality services, on or off.
    void fakePersonality(bool on) {
        g_fake.enabled = on;
        g_plPersonality = fakeAccess();
    }
    // Every text drawn from now on is recorded (a catalogue that translates nothing).
    void recordTexts() { drawn_texts::start(scratch.file("cat"), scratch.file("lang.ini")); }
    static bool drawnStartingWith(const std::string& prefix) {
        for (const std::string& t : g_drawn)
            if (t.rfind(prefix, 0) == 0) return true;
        return false;
    }
    static bool drawnContaining(const std::string& part) {
        for (const std::string& t : g_drawn)
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
    Player& player(int k, int club = 0) { return g_world.teams[clubs[club]].squad[k]; }
    // The card on squad slot k of a club of the fixture, one frame drawn.
    void openCard(int k, int club = 0, int back = SCR_SQUAD) {
        openPlayer(clubs[club], k, back);
        ASSERT_EQ(g_screen, SCR_PLAYER);
        frame();
    }
};

}  // namespace card_test
