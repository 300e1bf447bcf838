// Youth-centre scouting reached from the hub of a hand-made career through
// the shell's frame: the screen without a cup, the ranking of two centres'
// prospects, reservations refused before the final and made after it, the
// U15 side founded from the screen, a prospect who left his centre, and the
// way to the cup's competition view. The pictures
// build/test-output/scouting_{fr,en}.png come from a French and an English
// run, where nothing drawn may stay in French.
#include <gtest/gtest.h>

#include <string>

#include "app/career_screens/comp_view.h"
#include "app/career_screens/hub_view.h"
#include "app/career_screens/pole_scout.h"
#include "platform/localization.h"
#include "render/text.h"
#include "tests/app/english_check.h"
#include "tests/app/hub_fixture.h"

namespace {

using namespace english_check;

// The ranking as it stood before its first prospect left his centre.
std::vector<BallonNominee> g_staleRanking;
std::vector<BallonNominee> staleRanking() { return g_staleRanking; }

class PoleScout : public HubTest {
protected:
    std::vector<int32_t> centres;
    int cup = -1;

    void TearDown() override {
        g_poleLW = ListW{};
        g_poleRanking = POLE_RANKING;
        g_toast.clear();
        g_career.poleTeams.clear();
        g_career.poleRecruits.clear();
        g_career.poleCupComp = -1;
        g_career.finalVenues.clear();
        g_career.pendingClubs.clear();
        HubTest::TearDown();
    }
    // The user's club career with a youth-centre cup of two centres of five
    // prospects each (the second centre's better), finished or not; the hub
    // opens the screen.
    void scoutingCareer(bool finished) {
        makeCareer();
        centres = addClubs(world, 2);
        for (int c = 0; c < 2; ++c) {
            Team& t = g_world.teams[centres[c]];
            t.category = CAT_YOUTH_CENTRE;
            t.name = "Pôle " + std::to_string(c);
            t.town = c == 0 ? "Ploufragan" : "Castelmaurou";
            for (int k = 0; k < 5; ++k) {
                Player p = ratedPlayer(squadPlaceId(centres[c], k), 1 + k % 3, 40 + 10 * c + k);
                p.name = "Espoir " + std::to_string(c) + "-" + std::to_string(k);
                p.age = 14;
                t.squad.push_back(p);
            }
        }
        Competition poles;
        poles.name = "Coupe des Pôles Espoirs";
        poles.shortName = "PE";
        poles.kind = 150;
        poles.setupLeague({centres[0], centres[1]}, 1, 2.0, 3.0, 1);
        poles.finished = finished;
        g_career.season.competitions.push_back(poles);
        cup = (int)g_career.season.competitions.size() - 1;
        g_career.poleCupComp = cup;
        g_career.poleTeams = centres;
        g_career.finalVenues[cup] = "Stade du Pôle";
        ASSERT_TRUE(g_career.polesEnabled());
        frame();
        const std::vector<HubCategory> menu = hubCategories();
        int formation = -1;
        for (int i = 0; i < (int)menu.size(); ++i)
            if (menu[i].name == std::string("FORMATION")) formation = i;
        ASSERT_GE(formation, 0) << "the hub offers the youth centres";
        ASSERT_NO_FATAL_FAILURE(chooseHubEntry([this](int k) { tap(k); }, formation, 0));
        ASSERT_EQ(g_screen, SCR_POLE_SCOUT);
        frame();
    }
    int u15Of(int club) {
        for (int t = 0; t < (int)g_world.teams.size(); ++t)
            if (g_world.teams[t].parent == club && g_world.teams[t].category == CAT_U15) return t;
        return -1;
    }
    // Pixels of colour c in list row `row` (15 pixels high from y 98).
    int inRow(int row, Color c) { return count(16, 98 + 15 * row, 624, 98 + 15 * (row + 1), c); }
};

TEST_F(PoleScout, WithoutACupOnlyTheLineShowsAndConfirmReturns) {
    makeCareer();
    g_screen = SCR_POLE_SCOUT;
    frame();
    EXPECT_GT(count(0, 130, 640, 141, C_TXT), 0);
    EXPECT_EQ(count(0, 30, 640, 125, C_HI) + count(0, 30, 640, 125, C_DIM), 0) << "nothing but the line";
    EXPECT_EQ(count(0, 145, 640, 320, C_TXT), 0);
    tap(KEY_ENTER);
    EXPECT_EQ(g_screen, SCR_HUB);
}

TEST_F(PoleScout, ReservationsAreRefusedBeforeTheFinalAndShownOnceMade) {
    struct Case {
        bool finished;
        const char* toast;
        size_t recruits;
    } cases[] = {{false, "Le recrutement ouvre après la finale des Pôles Espoirs.", 0},
                 {true, "Joueur réservé pour vos U15 de la saison prochaine", 1}};
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(scoutingCareer(c.finished));
        std::string error;
        ASSERT_GE(g_career.createYouth(clubs[0], CAT_U15, error), 0) << error;
        const std::vector<BallonNominee> ranking = g_career.poleRanking();
        ASSERT_EQ(ranking.size(), 10u);
        EXPECT_EQ(ranking[0].team, centres[1]) << "the better centre's prospects rank first";
        tap(KEY_DOWN);
        tap(KEY_ENTER);
        EXPECT_EQ(g_screen, SCR_POLE_SCOUT);
        EXPECT_EQ(g_toast, c.toast) << c.finished;
        ASSERT_EQ(g_career.poleRecruits.size(), c.recruits);
        EXPECT_EQ(FileExists("saves/auto.sav"), c.finished) << "a reservation is saved at once";
        tap(KEY_DOWN);   // row 1 no longer highlighted
        const int greenRow = c.finished ? 1 : -1;
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(inRow(row, C_GOOD) > 0, row == greenRow) << "row " << row << " finished " << c.finished;
        if (c.finished) {
            EXPECT_EQ(g_career.poleRecruits[0].playerId, ranking[1].playerId);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(PoleScout, WithoutAU15SideTheScreenFoundsOneFirst) {
    ASSERT_NO_FATAL_FAILURE(scoutingCareer(true));
    ASSERT_EQ(u15Of(clubs[0]), -1);
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Créez d'abord votre équipe U15.");
    EXPECT_TRUE(g_career.poleRecruits.empty());
    EXPECT_GT(count(232, 294, 454, 312, C_TXT), 0) << "the founding button is drawn";

    clickAt(300, 303);
    EXPECT_EQ(g_toast, "Équipe U15 créée pour la saison prochaine");
    const int u15 = u15Of(clubs[0]);
    ASSERT_GE(u15, 0);
    EXPECT_EQ(g_career.pendingClubs.back(), u15) << "the side starts next season";
    EXPECT_TRUE(FileExists("saves/auto.sav"));
    frame();
    EXPECT_EQ(count(232, 294, 454, 312, C_TXT), 0) << "the founding button is gone";

    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Joueur réservé pour vos U15 de la saison prochaine");
    ASSERT_EQ(g_career.poleRecruits.size(), 1u);
    EXPECT_EQ(g_career.poleRecruits[0].team, u15);
}

TEST_F(PoleScout, AProspectWhoLeftHisCentreLeavesAnEmptyRow) {
    ASSERT_NO_FATAL_FAILURE(scoutingCareer(true));
    tap(KEY_DOWN);   // the highlight off row 0
    ASSERT_GT(inRow(0, C_TXT), 0);
    // The best prospect moves to a club after the ranking was made: his row
    // keeps its place and shows nothing.
    g_staleRanking = g_career.poleRanking();
    g_poleRanking = staleRanking;
    std::vector<Player>& squad = g_world.teams[g_staleRanking[0].team].squad;
    for (size_t i = 0; i < squad.size(); ++i)
        if (squad[i].id == g_staleRanking[0].playerId) {
            g_world.teams[clubs[1]].squad.push_back(squad[i]);
            squad.erase(squad.begin() + (long)i);
            break;
        }
    frame();
    EXPECT_EQ(inRow(0, C_TXT) + inRow(0, C_DIM) + inRow(0, C_HI), 0);
    EXPECT_GT(inRow(2, C_TXT), 0);
    tap(KEY_UP);   // wraps to the last row
    tap(KEY_ENTER);
    EXPECT_EQ(g_toast, "Créez d'abord votre équipe U15.");
}

TEST_F(PoleScout, TheTournamentButtonOpensTheCupsViewAndBackTheHub) {
    ASSERT_NO_FATAL_FAILURE(scoutingCareer(false));
    clickAt(100, 303);
    EXPECT_EQ(g_screen, SCR_COMP_VIEW);
    EXPECT_EQ(g_cv, cup);
    g_screen = SCR_POLE_SCOUT;
    frame();
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_HUB);
}

using PoleScoutPictures = InBothLanguages<PoleScout>;

TEST_P(PoleScoutPictures, ScoutingDrawnWithoutFrench) {
    ASSERT_NO_FATAL_FAILURE(scoutingCareer(true));
    g_career.poleRecruits.push_back({g_career.poleRanking()[2].playerId, -1, 2031});
    tap(KEY_ENTER);   // the toast of a club without U15 side
    frame();
    save((std::string("scouting_") + GetParam()).c_str());
    g_career.poleCupComp = -1;
    frame();
    learnNames();
    g_nameWords.insert("Division");   // the hand-made pyramid's level names
    for (int c : centres) eachWord(g_world.teams[c].town, [](const std::string& w) { g_nameWords.insert(w); });
    const std::string list = frenchMisses();
    EXPECT_TRUE(list.empty()) << "drawn in French in the English run:" << list;
}

INSTANTIATE_TEST_SUITE_P(Languages, PoleScoutPictures, ::testing::Values("fr", "en"));

}  // namespace
