// The player card's three pages, its talks and the training screen drawn in
// French and in English with the build's catalogues: pictures of each, and in
// English nothing left in French.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/club_screens/training.h"
#include "career/career.h"
#include "tests/app/english_check.h"
#include "tests/app/player_card_fixture.h"
#include "world/names.h"
#include "world/text.h"

namespace {

using namespace card_test;
using namespace english_check;

using PlayerCardPictures = InBothLanguages<PlayerCardTest>;

// Page index 2 is offered only while the personality services are on; without them the card falls
// back to page 0, so fakePersonality(true) has to come before the drawing.
TEST_P(PlayerCardPictures, EveryPageAndTheTrainingScreenWithoutFrench) {
    const std::string lang = GetParam();
    makeCareer();
    fakePersonality(true);
    g_fake.report = "Profil encore flou : le recruteur doit l'observer davantage.";
    g_fake.bond.adaptation = 60;
    g_fake.bond.onLoan = 1;
    g_fake.bond.wantsMove = 1;
    PersonalityEvent e;
    e.season = 2029;
    std::snprintf(e.text, sizeof e.text, "%s", "Un joueur.");
    g_fake.history.push_back(e);
    Player& p = player(3);
    p.age = 21;
    // A nation of -1 makes the card show the club's nation instead, or "-" when the club has none
    // either.
    p.nation = -1;
    PlayerSeason s;
    s.year = 2028;
    s.team = clubs[1];
    s.apps = 20;
    s.closedByTransfer = 1;
    p.history.push_back(s);
    p.learningPos = 4;
    p.preferredRole = 1;
    g_career.life.asPlayer = 0;
    learnNames();
    // Misses recorded while the career was set up are dropped, so the final list covers only the
    // screens drawn below.
    g_misses.erase(g_misses.begin(), g_misses.end());

    // The position in this array is the value given to g_rolePlayerTab, so the names must keep the
    // order of the tabs.
    const char* const pages[3] = {"card", "positions", "personality"};
    for (int page = 0; page < 3; ++page) {
        openPlayer(clubs[0], 3, SCR_SQUAD);
        g_rolePlayerTab = page;
        frame();
        save(fmt("player_page_%s_%s", pages[page], lang.c_str()).c_str());
    }
    clickAt(360, 333);   // "Féliciter": the toast
    frame();
    save(fmt("player_talk_%s", lang.c_str()).c_str());
    g_rolePlayerTab = 2;
    g_psychArchive = true;
    frame();
    save(fmt("player_page_history_%s", lang.c_str()).c_str());
    g_psychArchive = false;
    openPlayer(clubs[1], 2, SCR_SQUAD);
    frame();
    save(fmt("player_page_scout_%s", lang.c_str()).c_str());
    // The flag is cleared only for this picture and set again before the training screen, which is
    // drawn inside the career.
    g_careerActive = false;
    openPlayer(clubs[1], 2, SCR_SQUAD);
    frame();
    save(fmt("player_page_no_career_%s", lang.c_str()).c_str());
    g_careerActive = true;
    g_screen = SCR_TRAINING;
    frame();
    clickAt(545, 75);   // the team talk's toast
    save(fmt("training_%s", lang.c_str()).c_str());

    // The fake's texts stand for those of the personality layer still to come.
    g_nameWords.insert({"Profil", "encore", "flou", "recruteur", "doit", "l'observer", "davantage", "joueur", "Leader",
                        "loyal"});
    // Birth places are town names.
    for (const auto& [club, k] : {std::pair{clubs[0], 3}, std::pair{clubs[1], 2}}) {
        // Only the place is used here; the date parts are just outputs the call requires. The
        // words have to be in g_nameWords before frenchMisses() builds its list.
        int day = 0, month = 0, year = 0;
        std::string place;
        const Team& t = g_world.teams[club];
        playerBirth(t.squad[k], g_career.year, day, month, year, place, t.culture, t.department);
        eachWord(place, [](const std::string& w) { g_nameWords.insert(w); });
    }
    const std::string list = frenchMisses();
    EXPECT_TRUE(list.empty()) << "drawn in French in the English run:" << list;
}

// The language is also part of each picture's name, so the second run does not overwrite the
// pictures of the first.
INSTANTIATE_TEST_SUITE_P(Languages, PlayerCardPictures, ::testing::Values("fr", "en"));

}  // namespace
