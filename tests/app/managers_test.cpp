// Manager profiles and their file, the manager a career requires, and the
// league mode's start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/matchday/league_start.h"
#include "app/matchday/managers.h"
#include "app/matchday/picker.h"
#include "tests/app/matchday_fixture.h"

namespace {

// Checks manager profiles from a single text line up to the career that uses them. The profiles
// live in g_managers, g_managerSel is the index of the chosen one or -1, and g_managersLoaded
// makes loadManagers read the file only once. requireManager picks a profile or opens the editor
// on a new one, and applyChosenManager copies the choice into g_career. The league mode tests feed
// startLeagueMode through g_intlSel. As all of this is global, the fixture resets it before and
// after each test.
class ManagersTest : public MatchdayTest {
protected:
    void SetUp() override {
        MatchdayTest::SetUp();
        reset();
    }
    void TearDown() override {
        reset();
        MatchdayTest::TearDown();
    }
    static void reset() {
        g_managers.clear();
        g_managerSel = -1;
        g_managersLoaded = false;
        g_mgEdit = -1;
        g_mgTyping = false;
        g_intlSel.clear();
        g_leagueModePick = false;
        g_hubNotice.clear();
    }
    // The profiles a file gives, read afresh.
    std::vector<ManagerDef> read(const std::string& text) {
        scratch.write(MANAGERS_FILE, text);
        g_managers.clear();
        g_managersLoaded = false;
        loadManagers();
        return g_managers;
    }
};

TEST_F(ManagersTest, LinesAndTheirRanges) {
    struct Case {
        const char* line;
        const char* nation;
        int skin, hair, age, day, month, diploma, gender;
        const char* birthplace;
    };
    // Missing fields take defaults, such as age 45 and 1 January. Skin wraps over 6 values (7
    // gives 1, -1 gives 5), hair over 7 (9 gives 2, -2 gives 5) and diploma over 4 (6 gives 2).
    // Age is held to 25..85, even for a number too big for an int, while day 0 becomes 1 and month
    // 13 becomes 12. Text in place of a number reads as 0, and fields after the tenth are ignored.
    const Case cases[] = {
        {"Ana Ruiz|ESP", "ESP", 0, 0, 45, 1, 1, 0, 0, ""},
        {"Léo|FRA|7|9|19", "FRA", 1, 2, 25, 1, 1, 0, 0, ""},
        {"Léo|FRA|2|3|90|0|13|Lyon|6|1", "FRA", 2, 3, 85, 1, 12, 2, 1, "Lyon"},
        {"Léo|FRA|-1|-2|40|31|1|Metz|3|0|extra", "FRA", 5, 5, 40, 31, 1, 3, 0, "Metz"},
        {"Léo|BRA|x|4|50|15|6|Recife|1|7", "BRA", 0, 4, 50, 15, 6, 1, 1, "Recife"},
        {"Léo|FRA|3|3|99999999999|5|5|Pau|0|0", "FRA", 3, 3, 85, 5, 5, 0, 0, "Pau"},
    };
    for (const Case& c : cases) {
        ManagerDef m;
        ASSERT_TRUE(parseManagerLine(c.line, m)) << c.line;
        EXPECT_EQ(m.nation, c.nation) << c.line;
        EXPECT_EQ(m.skin, c.skin) << c.line;
        EXPECT_EQ(m.hair, c.hair) << c.line;
        EXPECT_EQ(m.age, c.age) << c.line;
        EXPECT_EQ(m.birthDay, c.day) << c.line;
        EXPECT_EQ(m.birthMonth, c.month) << c.line;
        EXPECT_EQ(m.diploma, c.diploma) << c.line;
        EXPECT_EQ(m.gender, c.gender) << c.line;
        EXPECT_EQ(m.birthplace, c.birthplace) << c.line;
    }
    ManagerDef m;
    // A line without a name, a comment and an empty line give no profile.
    EXPECT_FALSE(parseManagerLine("|FRA|1|1|40", m));
    EXPECT_FALSE(parseManagerLine("# Léo|FRA", m));
    EXPECT_FALSE(parseManagerLine("", m));
    // A written line reads back the same.
    ManagerDef w;
    w.name = "Jeanne Roux";
    w.nation = "SEN";
    w.skin = 4;
    w.hair = 6;
    w.age = 52;
    w.birthDay = 9;
    w.birthMonth = 11;
    w.birthplace = "Dakar";
    w.diploma = 1;
    w.gender = 1;
    EXPECT_EQ(managerLine(w), "Jeanne Roux|SEN|4|6|52|9|11|Dakar|1|1");
    ASSERT_TRUE(parseManagerLine(managerLine(w), m));
    // Comparing the two written lines covers all ten fields at once.
    EXPECT_EQ(managerLine(m), managerLine(w));
}

TEST_F(ManagersTest, TheFileWholeLineByWholeLine) {
    // Over 600 bytes long: it must be dropped whole, with its tail not taken for another profile
    // and the next line still read.
    const std::string longLine = "Trop long|FRA|1|1|40|1|1|" + std::string(600, 'x') + "|0|0";
    const std::vector<ManagerDef> got = read(std::string(MANAGERS_HEADER) + "Un|FRA|1|1|40\r\n" +
                                             "# commentaire|ESP\n" + "|ITA|1|1|40\n" + longLine + "\n" +
                                             "Deux|ITA|1|1|40|2|3|Rome|1|0\r\n" + "\n" + "Trois|GER");
    // Only Un, Deux and Trois remain: the header, the comment, the nameless line, the long one and
    // the blank one give nothing. Both line endings are accepted, and the last line needs none.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].name, "Un");
    EXPECT_EQ(got[0].age, 40);
    EXPECT_EQ(got[1].name, "Deux");
    EXPECT_EQ(got[1].birthplace, "Rome");
    EXPECT_EQ(got[1].gender, 0);
    EXPECT_EQ(got[2].name, "Trois");
    EXPECT_EQ(got[2].nation, "GER");
    // Read once per run.
    scratch.write(MANAGERS_FILE, "Autre|FRA\n");
    // The flag is still set from the first read, so the new text is ignored and the three profiles
    // stay.
    loadManagers();
    EXPECT_EQ(g_managers.size(), 3u);
}

TEST_F(ManagersTest, SaveReplacesTheFileSafely) {
    g_managers = read("A|FRA|1|2|30|4|5|Nice|2|1\nB|ESP\n");
    saveManagers();
    // The short line for B comes back with its defaults written out; its empty birthplace shows as
    // two separators in a row.
    EXPECT_EQ(scratch.read(MANAGERS_FILE),
              std::string(MANAGERS_HEADER) + "A|FRA|1|2|30|4|5|Nice|2|1\nB|ESP|0|0|45|1|1||0|0\n");
    // A failed write keeps the saved profiles.
    std::filesystem::create_directory(scratch.file(std::string(MANAGERS_FILE) + ".tmp"));
    g_managers.clear();
    saveManagers();
    EXPECT_EQ(scratch.read(MANAGERS_FILE),
              std::string(MANAGERS_HEADER) + "A|FRA|1|2|30|4|5|Nice|2|1\nB|ESP|0|0|45|1|1||0|0\n");
}

TEST_F(ManagersTest, RequireManagerWithoutAnyProfile) {
    g_screen = SCR_CAREER_OPT;
    // No file was written here, so there is no profile to choose. One is created, saved at once
    // and opened with its name being typed, and false tells the caller not to start yet.
    EXPECT_FALSE(requireManager(SCR_CAREER_OPT, nullptr));
    EXPECT_EQ(g_screen, SCR_MANAGERS);
    EXPECT_EQ(g_mgReturn, SCR_CAREER_OPT);
    EXPECT_EQ(g_mgEdit, 0);
    EXPECT_EQ(g_mgField, 0);
    EXPECT_TRUE(g_mgTyping);
    EXPECT_TRUE(g_textMode);
    EXPECT_EQ(g_toast, "Un entraîneur est obligatoire : créez votre manager");
    const std::string text = scratch.read(MANAGERS_FILE);
    // Counts bytes, not letters, so any change to the header's text must change this number too.
    EXPECT_EQ(std::string(MANAGERS_HEADER).size(), 148u);
    EXPECT_EQ(text, std::string(MANAGERS_HEADER) + "Nouveau manager|FRA|0|0|45|1|1||0|0\n");
    // Now chosen: the next career may start.
    EXPECT_TRUE(requireManager(SCR_CAREER_OPT, nullptr));
}

TEST_F(ManagersTest, RequireManagerChoosesTheFirstProfile) {
    // Written directly instead of through read(), so that requireManager has to load the file
    // itself.
    scratch.write(MANAGERS_FILE, "Inès Haddad|MAR|3|1|38|12|7|Fès|0|1\nB|ESP\n");
    EXPECT_TRUE(requireManager(SCR_PICK, nullptr));
    EXPECT_EQ(g_managerSel, 0);
    EXPECT_EQ(g_toast, "Manager : Inès Haddad (modifiable dans les options de carrière)");
    applyChosenManager();
    EXPECT_EQ(g_career.managerName, "Inès Haddad");
    // The profile holds a three-letter code, the career an index into the world's nations.
    EXPECT_EQ(g_career.managerNation, World::nationIndex("MAR"));
    EXPECT_EQ(g_career.managerSkin, 3);
    EXPECT_EQ(g_career.managerHair, 1);
    EXPECT_EQ(g_career.managerAge, 38);
    EXPECT_EQ(g_career.managerBirthDay, 12);
    EXPECT_EQ(g_career.managerBirthMonth, 7);
    EXPECT_EQ(g_career.managerBirthplace, "Fès");
    EXPECT_EQ(g_career.managerGender, 1);
    // Index 7 lies outside the two profiles. Applying it must clear the name and set the nation to
    // -1, not leave the previous manager in the career.
    g_managerSel = 7;
    applyChosenManager();
    EXPECT_EQ(g_career.managerName, "");
    EXPECT_EQ(g_career.managerNation, -1);
}

TEST_F(ManagersTest, LeagueModeNotice) {
    EXPECT_EQ(leagueModeNotice(3), "Championnat : saison 2026-27 (3 clubs contrôlés)");
    EXPECT_EQ(leagueModeNotice(1), "Championnat : saison 2026-27 (1 club contrôlé)");
    // An empty selection starts nothing.
    g_leagueModePick = true;
    g_screen = SCR_PICK;
    startLeagueMode();
    EXPECT_FALSE(g_leagueModePick);
    EXPECT_EQ(g_screen, SCR_PICK);
    EXPECT_FALSE(g_careerActive);
}

TEST_F(ManagersTest, LeagueModeStartsWithThreeClubs) {
    const std::vector<int> chosen = {club("Stade Rennais FC"), club("FC Nantes"), club("Stade Brestois 29")};
    // Stops the test if a club is not found by its name, before a negative index reaches the
    // selection.
    for (int c : chosen) ASSERT_GE(c, 0);
    g_intlSel = chosen;
    g_leagueModePick = true;
    const int stamp = g_lvlStampCounter;
    startLeagueMode();
    EXPECT_FALSE(g_leagueModePick);
    EXPECT_EQ(g_screen, SCR_HUB);
    EXPECT_TRUE(g_careerActive);
    EXPECT_TRUE(g_needAdvance);
    // A league start moves the stamp by exactly two.
    EXPECT_EQ(g_lvlStampCounter, stamp + 2);
    // The order of the selection matters: its first club becomes the user's team, and the
    // controlled teams keep the same order.
    EXPECT_EQ(g_career.userTeam, chosen[0]);
    EXPECT_EQ(g_career.season.controlledTeams, (std::vector<int32_t>(chosen.begin(), chosen.end())));
    // The options a league start must leave set: all on but 3 and 7. Both manager modes must be
    // off as well.
    const uint8_t opts[8] = {1, 1, 1, 0, 1, 1, 1, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(g_career.opts[i], opts[i]) << "option " << i;
    EXPECT_EQ(g_career.manager.managerMode, 0);
    EXPECT_EQ(g_career.manager.fullManagerMode, 0);
    EXPECT_EQ(g_hubNotice, "Championnat : saison 2026-27 (3 clubs contrôlés)");
}

}  // namespace
