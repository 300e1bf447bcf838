// The sponsors editor (screen 46) through the shell's frame on the real
// world: a sponsor created, named and given a logo from the test scene to
// "Terminé", a name that cannot start with '#', a logo that failed read
// again once its path is confirmed, the club career's shirt sponsor and its
// contract, and saves that fail. Pictures: build/test-output/sponsors_*.png.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>

#include "app/media/sponsors.h"
#include "app/screens.h"
#include "app/test_harness.h"
#include "career/career.h"
#include "tests/app/editors_fixture.h"
#include "tests/app/english_check.h"

namespace {

using namespace english_check;

// The first line of sponsors.txt as the editor writes it. A line for each sponsor follows, and the
// bar stays when there is no image: "Ancien|".
const char* const HEADER = "# sponsors : nom|chemin d'une image (PNG ou JPG)\n";

class Sponsors : public EditorsTest {
protected:
    void SetUp() override {
        EditorsTest::SetUp();
        reset();
    }
    void TearDown() override {
        reset();
        // Marks the list as not read, so that whoever needs it next reads the file and does not
        // take the emptied list for the real one.
        g_sponsorsLoaded = false;
        EditorsTest::TearDown();
    }
    // Puts the editor back on its list with no sponsor. The list is marked as loaded, so that a
    // test works on what it puts there and not on a file, and the logos are released because
    // results, failures too, are remembered by name.
    static void reset() {
        g_sponsors.clear();
        g_sponsorsLoaded = true;
        releaseSponsorLogos();
        g_spEdit = -1;
        g_spField = 0;
        g_spTyping = false;
        g_spLW = ListW{};
    }
    // Writes a plain picture into the scratch folder. A failed ASSERT leaves only this helper, but
    // still counts against the test that called it.
    void logo(const std::string& name, int w, int h) {
        Image image = GenImageColor(w, h, Color{200, 30, 40, 255});
        ASSERT_TRUE(ExportImage(image, scratch.file(name).c_str()));
        UnloadImage(image);
    }
    void backspaces(int n) {
        for (int i = 0; i < n; ++i) tap(KEY_BACKSPACE);
    }
};

using SponsorsRoad = InBothLanguages<Sponsors>;

TEST_P(SponsorsRoad, ASponsorCreatedNamedAndGivenALogo) {
    const std::string lang = GetParam();
    logo("logo.png", 100, 50);
    // With one sponsor the list has "Ancien" in row 0 and the line for a new one in row 1, so the
    // sponsor created gets index 1.
    g_sponsors = {{"Ancien", ""}};
    appTestStart("sponsors");
    ASSERT_EQ(g_screen, SCR_SPONSORS);
    frame();
    tap(KEY_DOWN);
    tap(KEY_ENTER);   // "+ Nouveau sponsor"
    ASSERT_EQ(g_spEdit, 1);
    ASSERT_TRUE(g_spTyping);
    EXPECT_EQ(g_sponsors[1].name, "Nouveau sponsor");
    // "Nouveau sponsor" has 15 characters, so this empties the name exactly.
    backspaces(15);
    // In the file a '#' opens the header line, so a name must not begin with one.
    type("#Biere du Nord");
    EXPECT_EQ(g_sponsors[1].name, "Biere du Nord") << "the first '#' is dropped";
    frame();
    save(("sponsors_typing_" + lang).c_str());
    tap(KEY_ENTER);
    EXPECT_FALSE(g_spTyping);
    // Confirming one field already writes the file, before the page is left; the path is still
    // empty.
    EXPECT_EQ(fileText("sponsors.txt"), std::string(HEADER) + "Ancien|\nBiere du Nord|\n");
    tap(KEY_DOWN);
    EXPECT_EQ(g_spField, 1);
    tap(KEY_ENTER);
    ASSERT_TRUE(g_spTyping);
    type("logo.png");
    tap(KEY_ENTER);
    frame();
    ASSERT_NE(sponsorLogo("Biere du Nord"), nullptr);
    save(("sponsors_page_" + lang).c_str());
    click(320, 162);   // "Terminé"
    EXPECT_EQ(g_spEdit, -1);
    frame();
    save(("sponsors_list_" + lang).c_str());
    EXPECT_EQ(fileText("sponsors.txt"), std::string(HEADER) + "Ancien|\nBiere du Nord|logo.png\n");
    tap(KEY_ESCAPE);
    EXPECT_EQ(g_screen, SCR_EDIT_MENU);
    learnNames();
    const std::string list = frenchMisses();
    EXPECT_TRUE(list.empty()) << "left in French:" << list;
}

INSTANTIATE_TEST_SUITE_P(Languages, SponsorsRoad, ::testing::Values("fr", "en"));

TEST_F(Sponsors, ALogoThatFailedIsReadAgainOnceItsPathIsConfirmed) {
    // The path is given but the picture does not exist yet, so this first reading fails.
    g_sponsors = {{"Marque", "logo.png"}};
    EXPECT_EQ(sponsorLogo("Marque"), nullptr);
    logo("logo.png", 40, 40);
    EXPECT_EQ(sponsorLogo("Marque"), nullptr) << "remembered as failing";
    g_screen = SCR_SPONSORS;
    g_spEdit = 0;
    g_spField = 1;
    frame();
    // The first Enter opens the field, the second confirms the path without a change. Confirming
    // alone must be enough to forget the failure.
    tap(KEY_ENTER);
    ASSERT_TRUE(g_spTyping);
    tap(KEY_ENTER);
    EXPECT_NE(sponsorLogo("Marque"), nullptr);

    // The page of a second sponsor of that name shows the first one's logo.
    g_sponsors.push_back({"Marque", ""});
    g_spEdit = 1;
    frame();
    EXPECT_EQ(g_sponsors[1].image, "");
    EXPECT_NE(sponsorLogo(g_sponsors[1].name), nullptr);

    // Deleting writes the list; a list that cannot be written says so.
    ASSERT_EQ(mkdir(scratch.file("sponsors.txt.tmp").c_str(), 0755), 0);
    click(130, 162);   // "Supprimer ce sponsor"
    EXPECT_EQ(g_sponsors.size(), 1u);
    EXPECT_EQ(g_toast, "Impossible d'enregistrer sponsors.txt");
    // This is the text written when the path was confirmed, before the second sponsor was added: a
    // failed write leaves the old file whole, though the sponsor is gone from the list in memory.
    EXPECT_EQ(fileText("sponsors.txt"), std::string(HEADER) + "Marque|logo.png\n");
}

TEST_F(Sponsors, MyClubsShirtSponsorStartsAContractOnlyWhenThereIsNone) {
    const int club = team("Stade Brestois 29");
    ASSERT_GE(club, 0);
    const std::string shirt = g_world.teams[club].shirtSponsor;
    const int32_t savedUser = g_career.userTeam, savedMode = g_career.mode;
    struct Case {
        // Income and seasons are each filled in only where they are 0. With 0 and 0, a budget of
        // 600 gives 50 for 3 seasons; with 0 and 2 the income becomes 50 and the 2 seasons stay;
        // with 70 and 1 nothing of the contract changes. A budget of 20 gives 2.
        int64_t budget, income;
        int32_t seasons;
        int64_t incomeAfter;
        int32_t seasonsAfter;
    } cases[] = {
        {600, 0, 0, 50, 3},
        {20, 0, 0, 2, 3},
        {600, 70, 1, 70, 1},
        {600, 0, 2, 50, 2},
    };
    g_careerActive = true;
    g_career.mode = MODE_CLUB;
    g_career.userTeam = club;
    g_sponsors = {{"Marque", ""}};
    for (const Case& c : cases) {
        g_career.manager.budget = c.budget;
        g_career.manager.sponsorIncome = c.income;
        g_career.manager.sponsorSeasons = c.seasons;
        // Another name each time, so that the shirt is seen to change in each case, also where the
        // contract does not.
        g_world.teams[club].shirtSponsor = "Autre";
        g_screen = SCR_SPONSORS;
        g_spEdit = 0;
        frame();
        click(510, 138);   // "Sponsor de mon club"
        EXPECT_EQ(g_world.teams[club].shirtSponsor, "Marque");
        EXPECT_EQ(g_career.manager.sponsorIncome, c.incomeAfter) << c.budget;
        EXPECT_EQ(g_career.manager.sponsorSeasons, c.seasonsAfter) << c.budget;
        EXPECT_EQ(g_toast, "Nouveau sponsor maillot : Marque");
    }
    EXPECT_EQ(fileText("sponsors.txt"), "") << "the list is not written";
    // The real world and the career are global, so the club, the mode and the shirt go back to
    // what they were.
    g_careerActive = false;
    g_career.mode = savedMode;
    g_career.userTeam = savedUser;
    g_career.manager.budget = g_career.manager.sponsorIncome = 0;
    g_career.manager.sponsorSeasons = 0;
    g_world.teams[club].shirtSponsor = shirt;
}

}  // namespace
