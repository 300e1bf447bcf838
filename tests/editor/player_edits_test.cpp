/*
 * Tests the text records that keep edited players and presidents: reading them, applying them, and
 * writing them back. Lines go from text into the global lists g_pedits and g_pres; player records
 * show once squad() generates the squad again, president records once applyPresidents runs. The
 * saving tests go the other way, from a changed club to joueurs_perso.txt and back through the
 * reader. As the lists are global, the fixture empties them before and after each test.
 */
#include <gtest/gtest.h>

#include "editor/edit_files.h"
#include "tests/editor/edit_world.h"
#include "tests/support/scratch_dir.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Empties the player and president lists and marks them read, so no file
// of the working directory is read; restores nothing else.
struct PlayerEditsGuard {
    PlayerEditsGuard() { clear(); }
    ~PlayerEditsGuard() {
        clear();
        g_peditsLoaded = false;
    }
    static void clear() {
        g_pedits.clear();
        g_pres.clear();
        g_peditsLoaded = true;
    }
};

void readPlayers(const std::string& text) {
    readFromText(text, [](std::FILE* in) { readPlayerEdits(in); });
}

// A full P line for a club and a slot, some values replaced (value index from 0).
std::string pLine(const std::string& club, int slot, std::map<int, std::string> changes = {}) {
    // Indexes whose meaning the tests rely on: 0 name, 1 position, 2 number, 3 age, 15 birth
    // month, 16 birth place, 17 nation, 18 potential. A key in changes must lie in 0 to 18, as
    // v[i] does not grow the vector.
    std::vector<std::string> v = {"Jean Test", "3", "9", "24", "80", "81", "70", "40", "10", "75",
                                  "0",         "0", "0", "0",  "12", "5",  "Lens", "-1", "85"};
    for (const auto& [i, value] : changes) v[i] = value;
    std::string line = "P|" + club + fmt("|%d", slot);
    for (const std::string& value : v) line += "|" + value;
    return line + "\n";
}

struct PlayerFileTest : ::testing::Test {
    // Declared first, so the lists are already marked as read when the fixture and SetUp prepare
    // the world.
    PlayerEditsGuard lists;
    WorldFixture guard;
    int team = 0;
    void SetUp() override {
        g_world = tableWorld();
        team = g_world.firstClub + 3;
    }
    Team& club() { return g_world.teams[team]; }
    // The squad generated as a first start makes it.
    std::vector<Player>& squad() {
        // Dropping squadReady makes ensureSquad generate the squad again with the records read so
        // far. Each call refills the same vector, so player references from an earlier call must
        // not be used afterwards.
        club().squadReady = false;
        g_world.ensureSquad(team);
        return club().squad;
    }
};

TEST_F(PlayerFileTest, ValuesAreBroughtIntoTheirBounds) {
    struct Case {
        std::map<int, std::string> changes;
        int nation, age, number, month, potential;
    };
    // Numbers go to the nearest bound: age 5 gives 13 and 60 gives 45, number 0 gives 1 and 150
    // gives 99, month 15 gives 12, potential 300 gives 99. The lowest nation is -1, so -7 becomes
    // -1.
    const Case cases[] = {
        {{}, -1, 24, 9, 5, 85},
        {{{17, "500"}}, NUM_NATIONS - 1, 24, 9, 5, 85},
        {{{17, "-7"}}, -1, 24, 9, 5, 85},
        {{{3, "5"}, {2, "0"}, {15, "15"}, {18, "300"}}, -1, 13, 1, 12, 99},
        {{{3, "60"}, {2, "150"}}, -1, 45, 99, 5, 85},
    };
    for (const Case& c : cases) {
        PlayerEditsGuard::clear();
        readPlayers(pLine(club().name, 0, c.changes));
        const Player& p = squad()[0];
        EXPECT_EQ(p.nation, c.nation);
        EXPECT_EQ(p.age, c.age);
        EXPECT_EQ(p.number, c.number);
        EXPECT_EQ(p.birthMonth, c.month);
        EXPECT_EQ(p.potential, c.potential);
        EXPECT_EQ(p.name, "Jean Test");
        EXPECT_EQ(p.pos, 3);
        EXPECT_EQ(p.birthPlace, "Lens");
    }
}

TEST_F(PlayerFileTest, RefusedLines) {
    const std::string name = club().name;
    // In turn: slots 64 and -1 outside 0 to 63, a word among the numbers, a slot that is no
    // number, an age written as a word, a president line that ends after the age, and an unknown
    // tag.
    readPlayers(pLine(name, 64) + pLine(name, -1) + pLine(name, 0, {{4, "vite"}}) + "P|" + name + "|x|A\n" +
                "PRES|" + name + "|Marc|soixante|Lyon\n" + "PRES|" + name + "|Marc|60\n" + "Q|a|b|c|d\n");
    EXPECT_TRUE(g_pedits.empty());
    EXPECT_TRUE(g_pres.empty());
}

TEST_F(PlayerFileTest, PlacesPastTheSquadAreMadeAgainWithTheSameIds) {
    const int size = (int)squad().size();
    // Only the first line adds a player: the short line for size + 1 makes none, so size + 2 would
    // leave a gap and is not placed.
    readPlayers(pLine(club().name, size) + pLine(club().name, size + 2, {{0, "Trop Loin"}}) +
                "P|" + club().name + fmt("|%d|Court|2\n", size + 1));
    ASSERT_EQ((int)squad().size(), size + 1);
    // A copy, because the next squad() call generates the vector again.
    const Player made = squad().back();
    EXPECT_EQ(made.name, "Jean Test");
    EXPECT_EQ(made.id, squadPlaceId(team, size));
    EXPECT_EQ(squad().back().id, made.id);   // the same player at the next start

    // Every slot of a squad, one after another, stops at 64 players.
    PlayerEditsGuard::clear();
    std::string many;
    // Slots run from 0 to 99 a hundred times over, so both the slot bound and repeated records are
    // met.
    for (int s = 0; s < 10000; ++s) many += pLine(club().name, s % 100);
    readPlayers(many);
    EXPECT_EQ((int)squad().size(), MAX_EDIT_SQUAD);
}

TEST_F(PlayerFileTest, SavingAPlaceReplacesItsRecordsAndWritesPlayersFirst) {
    ScratchDir dir;
    const std::string name = club().name;
    readPlayers("PRES|" + name + "|Anne Présidente|57|Arras|1\n" + pLine(name, 2) +
                pLine(name, 2, {{0, "Ancien"}}) + pLine(name, 4));
    ASSERT_EQ(g_pedits.size(), 3u);
    std::vector<Player>& players = squad();
    EXPECT_EQ(players[2].name, "Ancien");   // of two records of a place the later one wins
    players[2].name = "Nouveau Joueur";
    players[2].age = 31;
    const std::filesystem::path was = std::filesystem::current_path();
    // The file is written to the working directory. Only EXPECT checks stand before the way back,
    // since a failing ASSERT would leave the test with the directory still changed.
    std::filesystem::current_path(dir.path);
    EXPECT_TRUE(savePlayerEdit(club(), 2));
    EXPECT_FALSE(savePlayerEdit(club(), 99));
    std::filesystem::current_path(was);
    const std::string text = dir.read("joueurs_perso.txt");
    // The last player line must come before the first president line. With no player line rfind
    // gives npos, the largest value, and the check fails as well.
    EXPECT_LT(text.rfind("\nP|"), text.find("PRES|")) << text;

    PlayerEditsGuard::clear();
    readPlayers(text);
    // Both old records of slot 2 gave way to one new record; slot 4 is the other.
    ASSERT_EQ(g_pedits.size(), 2u);
    EXPECT_EQ(g_pedits[0].slot, 2);
    EXPECT_EQ(g_pedits[0].values[0], "Nouveau Joueur");
    EXPECT_EQ(squad()[2].age, 31);
    ASSERT_EQ(g_pres.size(), 1u);
    EXPECT_TRUE(g_pres[0].female);
    EXPECT_EQ(playerEditsText(), text);
}

// A club given two presidents in the file shows the later one; the president
// the editor then saves is the one the next start shows.
TEST_F(PlayerFileTest, SavingAPresidentReplacesEveryRecordOfItsClub) {
    ScratchDir dir;
    const std::string name = club().name;
    readPlayers("PRES|" + name + "|Premier|70|Nice|0\nPRES|" + name + "|Second|60|Pau|0\n");
    applyPresidents(g_world);
    EXPECT_EQ(club().presName, "Second");
    club().presName = "Nouvelle Présidente";
    const std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::current_path(dir.path);
    EXPECT_TRUE(savePresident(club()));
    std::filesystem::current_path(was);

    PlayerEditsGuard::clear();
    readPlayers(dir.read("joueurs_perso.txt"));
    // Emptied so that the name checked below can only come from the file.
    club().presName.clear();
    applyPresidents(g_world);
    EXPECT_EQ(club().presName, "Nouvelle Présidente");
    EXPECT_EQ(g_pres.size(), 1u);
}

TEST_F(PlayerFileTest, PresidentsGoToParentlessTeamsOfTheName) {
    int reserve = -1;
    for (int i = g_world.firstClub; i < (int)g_world.teams.size() && reserve < 0; ++i)
        if (g_world.teams[i].parent >= 0 && g_world.teams[i].category == CAT_SENIOR) reserve = i;
    ASSERT_GE(reserve, 0);
    const int parent = g_world.teams[reserve].parent;
    const std::string name = g_world.teams[parent].name;
    // The later record wins here too, and its age of 12 is raised to 18.
    readPlayers("PRES|" + name + "|Premier|70|Nice|0\nPRES|" + name + "|Claire Durand|12|Pau|1\n" +
                "PRES|" + g_world.teams[reserve].name + "|Réserve|50|Sète\n");
    applyPresidents(g_world);
    const Team& t = g_world.teams[parent];
    EXPECT_EQ(t.presName, "Claire Durand");
    EXPECT_EQ(t.presAge, 18);
    EXPECT_TRUE(t.presFemale);
    EXPECT_TRUE(g_world.teams[reserve].presName.empty());
}

}  // namespace
