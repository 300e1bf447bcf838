/*
 * Feeds CLUB and EDIT lines to the reader of the clubs' file and checks the teams that result, the
 * lines written back and the lines refused. The usual path is a fresh table world, text through
 * `read`, a look at the teams from index `first` on, then `restart`, which carries the state over
 * as text alone. What a line sets must therefore survive being written and read again. A restart
 * replaces the whole world, so references to its teams must be taken anew afterwards. The last
 * tests also cover the derived away kit and the sharing out of a ground's capacity.
 */
#include <gtest/gtest.h>

#include "club/stadium.h"
#include "editor/edit_files.h"
#include "editor/edit_lines.h"
#include "tests/editor/edit_world.h"
#include "world/geography.h"
#include "world/text.h"
#include "world/world.h"

namespace {

struct ClubFileTest : ::testing::Test {
    WorldFixture guard;   // makeU19Team reads the base pyramids and the register of names
    World world;
    int first = 0;        // index of the first team the file adds

    // googletest runs this once before each body, and the tests with a table of cases call it
    // again by hand, so that clubs of an earlier case don't count in `added()`.
    void SetUp() override {
        world = tableWorld();
        first = (int)world.teams.size();
    }
    void read(const std::string& text) {
        readFromText(text, [&](std::FILE* in) { readCustomClubs(world, in); });
    }
    // Reads the world's own file back into a fresh copy of the tables, as a restart does.
    void restart() {
        // The text is taken before the tables are replaced, as it is all that passes to the new
        // world. `first` is not recomputed, which holds because the tables come back with the same
        // number of teams.
        const std::string text = customClubsText(world);
        world = tableWorld();
        read(text);
    }
    // Counts teams, not lines: a club whose field 18 is 1 brings two youth sides, which are
    // counted too.
    int added() const { return (int)world.teams.size() - first; }
    const Team& club(int k = 0) const { return world.teams[first + k]; }
};

// A full CLUB line with some fields replaced.
std::string clubLine(std::map<int, std::string> changes = {}) {
    // Fields count from 0, the word CLUB being field 0, so field 12 is the capacity and field 28
    // the starting division. The list stops there: the id, field 29, is left out.
    std::vector<std::string> f = {"CLUB", "FC Vireux", "Vireux", "Stade des Forges", "Vireux-Molhain", "7",
                                  "0055A4", "FFFFFF", "0055A4", "1", "42.5", "1931", "2500", "1", "3", "2", "3",
                                  "Brasserie Nord", "0", "", "1", "FFD700", "000000", "FFD700", "4", "FRA", "6",
                                  "40", "5"};
    // Keys must lie between 0 and 28, since the assignment doesn't grow the list.
    for (const auto& [i, v] : changes) f[i] = v;
    std::string line;
    // An empty field still gets its separator, so field 19 leaves two bars side by side and the
    // later fields keep their places.
    for (size_t i = 0; i < f.size(); ++i) line += (i ? "|" : "") + f[i];
    return line + "\n";
}

TEST_F(ClubFileTest, ShortLegacyLineMakesAFrenchClubWrittenBackWhole) {
    read("CLUB|AS Test|AST|Stade Municipal|Vienne|85|112233|445566|778899|2|37.0\n");
    ASSERT_EQ(added(), 1);
    const Team& t = club();
    EXPECT_TRUE(t.customClub);
    EXPECT_EQ(t.nation, World::nationIndex("FRA"));
    EXPECT_EQ(t.founded, 2026);
    EXPECT_FALSE(t.stadiumInfo.initialised);
    EXPECT_FALSE(t.hasThirdKit);
    EXPECT_EQ(t.kits[0].socks, 0x112233);
    EXPECT_EQ(t.kits[1].shirt, 0x445566);
    EXPECT_EQ(t.region, DEPTS[85].region);
    EXPECT_EQ(t.id, hashStr("AS Test") ^ 0x1234u);
    // Splitting on bars alone works because the world holds one created club; the last field keeps
    // the line's newline, hence the "\n" expected with the id.
    const std::vector<std::string> written = splitOn(customClubsText(world).c_str(), '|');
    ASSERT_EQ(written.size(), 30u);
    EXPECT_EQ(written[29], fmt("%u\n", t.id)) << "the id the club keeps from now on";
    EXPECT_EQ(written[12], "300");
    EXPECT_EQ(written[16], "1") << "the lowest lighting, as it reads back";
    EXPECT_EQ(written[18], "0");
    // From the next start on the club keeps a 300-place ground, written back unchanged.
    restart();
    const std::string once = customClubsText(world);
    EXPECT_TRUE(club().stadiumInfo.initialised);
    restart();
    EXPECT_EQ(customClubsText(world), once);
}

TEST_F(ClubFileTest, FieldsAreCheckedClampedOrRefused) {
    struct Case {
        std::map<int, std::string> changes;
        bool made;
        int capacity;      // total places, -1 unchecked
        int pattern;
        int lighting;
        float strength;
    };
    // Quantities are brought into range: a capacity of 0 becomes 150 and 5000000 becomes 150000,
    // pattern 40 becomes 13, lighting 9 becomes 4, strength 250 becomes 99. A place that doesn't
    // exist, a strength that isn't finite or a colour that isn't one (1000000 has seven digits)
    // drops the whole line.
    const Case cases[] = {
        {{}, true, 2500, 1, 3, 42.5f},
        {{{12, "0"}}, true, 150, 1, 3, 42.5f},
        {{{12, "5000000"}}, true, 150000, 1, 3, 42.5f},
        {{{9, "40"}}, true, -1, 13, 3, 42.5f},
        {{{16, "9"}, {14, "-4"}}, true, -1, 1, 4, 42.5f},
        {{{10, "250"}}, true, -1, 1, 3, 99.0f},
        {{{5, "5000"}}, false, 0, 0, 0, 0},
        {{{5, "x"}}, false, 0, 0, 0, 0},
        {{{10, "nan"}}, false, 0, 0, 0, 0},
        {{{10, "inf"}}, false, 0, 0, 0, 0},
        {{{6, "GGGGGG"}}, false, 0, 0, 0, 0},
        {{{7, "1000000"}}, false, 0, 0, 0, 0},
        {{{26, "10000"}}, false, 0, 0, 0, 0},
        {{{27, "-2"}}, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        read(clubLine(c.changes));
        ASSERT_EQ(added(), c.made ? 1 : 0) << clubLine(c.changes);
        // The zeros in the rows of refused lines are fillers and are not compared.
        if (!c.made) continue;
        const Team& t = club();
        if (c.capacity >= 0) { EXPECT_EQ(stadiumCapacity(t.stadiumInfo), c.capacity) << clubLine(c.changes); }
        EXPECT_EQ(t.kits[0].pattern, c.pattern);
        EXPECT_EQ(t.stadiumInfo.lightingLevel, c.lighting);
        // The bar level has no column of its own: the one case that changes field 14 gives -4,
        // raised to 0, and the others keep the 3 of the full line.
        EXPECT_EQ(t.stadiumInfo.barLevel, c.changes.count(14) ? 0 : 3);
        EXPECT_FLOAT_EQ(t.strength, c.strength);
    }
}

TEST_F(ClubFileTest, FullLineSurvivesRestarts) {
    read(clubLine({{3, "Parc des Princes annexe"}, {12, "30000"}}) + clubLine({{1, "Olympique Test"}, {18, "1"}}));
    ASSERT_EQ(world.teams[first].baseTier, 5) << "the division chosen to start in";
    // The first pass reads text written from the handwritten lines, the second reads text written
    // from a world that was itself read back, so a loss in either step shows.
    for (int round = 0; round < 2; ++round) {
        restart();
        const Team& t = club();
        EXPECT_EQ(stadiumCapacity(t.stadiumInfo), 30000) << "restart " << round;
        EXPECT_EQ(t.founded, 1931);
        EXPECT_EQ(t.shirtSponsor, "Brasserie Nord");
        EXPECT_EQ(t.stadiumInfo.stands[0].comfort, 1);
        EXPECT_TRUE(t.hasThirdKit);
        EXPECT_EQ(t.kits[2].pattern, 4);
        EXPECT_EQ(t.region, 6);
        EXPECT_EQ(t.district, 40);
        EXPECT_EQ(t.baseTier, 5);
    }
    // The second club's youth sides come with it and are no lines of their own.
    int youth = 0;
    // Youth sides are found through their parent's index, which is negative for a team without one
    // and must be tested before it is used.
    for (int i = first; i < (int)world.teams.size(); ++i)
        if (world.teams[i].parent >= 0 && world.teams[world.teams[i].parent].name == "Olympique Test") ++youth;
    EXPECT_EQ(youth, 2);
    const std::string text = customClubsText(world);
    const std::vector<std::string> lines = splitOn(text.c_str(), '\n');
    ASSERT_EQ(lines.size(), 3u) << text;   // two lines and the empty end
    EXPECT_EQ(splitOn(lines[0].c_str(), '|')[18], "0");
    EXPECT_EQ(splitOn(lines[1].c_str(), '|')[18], "1");
}

TEST_F(ClubFileTest, LinesOfOneNameLongLinesAndTheCap) {
    std::string text = clubLine() + clubLine();
    // This line is too long to be taken, and it must be skipped to its end: the club after it has
    // to be read as a line of its own.
    text += "CLUB|" + std::string(3000, 'x') + "|X|S|T|7|000000|FFFFFF|000000|0|40\n";
    text += clubLine({{1, "Après la longue"}});
    read(text);
    ASSERT_EQ(added(), 3);
    EXPECT_EQ(club(0).name, club(1).name);
    EXPECT_EQ(club(1).id, club(0).id + 1) << "the next free id";
    EXPECT_EQ(club(2).name, "Après la longue");

    SetUp();
    std::string many;
    for (int i = 0; i < MAX_CUSTOM_CLUBS + 3; ++i) many += clubLine({{1, fmt("Club %d", i)}});
    read(many);
    EXPECT_EQ(added(), MAX_CUSTOM_CLUBS);
}

// A created club's id is read from its line and kept through a rename; one
// that another team holds, or that is no id, gives way.
TEST_F(ClubFileTest, TheIdOfTheLineIsKeptAndUnique) {
    // The id of a team already in the tables forces a collision; the club is then expected to move
    // on to the next number.
    const uint32_t builtInId = world.teams[world.firstClub].id;
    const uint32_t hashed = hashStr("FC Vireux") ^ 0x1234u;
    struct Case {
        std::string id;   // field 30, none when empty
        uint32_t kept;
        const char* logged;
    } cases[] = {
        {"", hashed, nullptr},
        {"77", 77, nullptr},
        {fmt("%u", builtInId), builtInId + 1, "held by another team"},
        {"x", hashed, "is no id: made from the name"},
        {"-5", hashed, "is no id: made from the name"},
    };
    for (const Case& c : cases) {
        SetUp();
        std::string line = clubLine();
        // Inserted before the final newline, the id becomes the 30th field of a line that has 29.
        if (!c.id.empty()) line.insert(line.size() - 1, "|" + c.id);
        testing::internal::CaptureStderr();
        read(line);
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_EQ(added(), 1) << line;
        EXPECT_EQ(club().id, c.kept) << line;
        if (c.logged) EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        else EXPECT_EQ(log, "") << line;
        // The new name would hash to another id, so finding the old one after the restart proves
        // that it came from the line.
        world.teams[first].name = "FC Rebaptisé";
        restart();
        EXPECT_EQ(club().id, c.kept) << "after a rename and a restart: " << line;
    }
}

// EDIT lines change a built-in club by its index.
struct EditLineTest : ClubFileTest {
    int target = 0;
    std::string builtin;
    // The base must run first, since the target's index and name are read from the new world.
    // Calls to `SetUp()` inside these tests land here and refresh both.
    void SetUp() override {
        ClubFileTest::SetUp();
        target = world.firstClub + 5;
        builtin = world.teams[target].name;
    }
    // Fills fields 0 to 8, up to the home pattern; `tail` starts at field 9, which tells whether a
    // third kit follows.
    std::string edit(int index, const std::string& tail) const {
        return fmt("EDIT|%d|Nouveau Nom|NN|Nouveau Stade|AA0000|00AA00|0000AA|3|", index) + tail + "\n";
    }
};

TEST_F(EditLineTest, ChangesNamesAndKitsOfTheBuiltInTeam) {
    // Copies, because the edit changes the team's kits in place.
    const Kit oldThird = world.teams[target].kits[2];
    const Kit oldAway = world.teams[target].kits[1];
    read(edit(target, "0"));
    const Team& t = world.teams[target];
    EXPECT_EQ(added(), 0);
    EXPECT_TRUE(t.editedClub);
    EXPECT_EQ(t.name, "Nouveau Nom");
    EXPECT_EQ(t.stadium, "Nouveau Stade");
    EXPECT_EQ(t.kits[0].shirt, 0xAA0000);
    EXPECT_EQ(t.kits[0].socks, 0xAA0000);
    EXPECT_EQ(t.kits[0].pattern, 3);
    EXPECT_EQ(t.kits[2].shirt, oldThird.shirt);
    EXPECT_EQ(t.kits[1].shirt, oldAway.shirt);
}

TEST_F(EditLineTest, RefusedIndicesAndNames) {
    // The first index is one past the last built-in team. The third line ends with the name of the
    // neighbouring team, which doesn't match the one at its index, and the fourth has a bad
    // third-kit colour, which refuses the names along with it.
    const std::string cases[] = {
        edit(world.builtinCount, "0"),
        edit(-1, "0"),
        edit(target, "0|000000|000000|000000|0|Ville|Sponsor|0|" + world.teams[target + 1].name),
        edit(target, "1|ZZ0000|000000|000000|0"),
    };
    for (const std::string& line : cases) {
        SetUp();
        read(line);
        EXPECT_FALSE(world.teams[target].editedClub) << line;
        EXPECT_EQ(world.teams[target].name, builtin) << line;
    }
}

TEST_F(EditLineTest, TownSponsorAndDerivedAwayKitSurviveARestart) {
    read(edit(target, "1|111111|222222|333333|5|Bourg-Neuf|Laiterie Test|1|" + builtin));
    const Team& t = world.teams[target];
    EXPECT_EQ(t.town, "Bourg-Neuf");
    EXPECT_EQ(t.shirtSponsor, "Laiterie Test");
    // The away kit swaps the home colours: home is AA0000 with 00AA00 second, so away is 00AA00
    // with AA0000 second.
    EXPECT_EQ(t.kits[1].shirt, 0x00AA00);
    EXPECT_EQ(t.kits[1].second, 0xAA0000);
    EXPECT_EQ(t.kits[2].socks, 0x111111);
    restart();
    const Team& again = world.teams[target];
    EXPECT_EQ(again.name, "Nouveau Nom");
    EXPECT_EQ(again.town, "Bourg-Neuf");
    EXPECT_EQ(again.shirtSponsor, "Laiterie Test");
    EXPECT_EQ(again.kits[1].shirt, 0x00AA00);
    EXPECT_TRUE(again.hasThirdKit);
    EXPECT_EQ(again.kits[2].pattern, 5);
}

TEST(ClubEditor, AwayKitOfOneColourIsWhite) {
    Team t;
    // Shirt and second colour are equal, so swapping them would give the home shirt again; white
    // replaces both, while shorts and pattern follow the home kit.
    t.kits[0] = Kit{0x0055A4, 0x0055A4, 0x0055A4, 0, 2};
    deriveAwayKit(t);
    EXPECT_EQ(t.kits[1].shirt, 0xFFFFFF);
    EXPECT_EQ(t.kits[1].second, 0xFFFFFF);
    EXPECT_EQ(t.kits[1].shorts, 0x0055A4);
    EXPECT_EQ(t.kits[1].pattern, 2);
}

}  // namespace

namespace {

// The capacity the editor and the file give counts the VIP seats the block
// has; at least 150 ordinary places stay.
TEST(ClubCapacity, CountsTheVipSeatsAndKeepsTheOrdinaryMinimum) {
    // With 25 VIP seats in each of four stands, 1500 leaves 1400 ordinary places. With 100 in
    // each, the 400 VIP seats already exceed 300, so the 150 ordinary places come on top and the
    // total is 550.
    struct Case { int vipPerStand, capacity; int64_t total; } cases[] = {
        {0, 1500, 1500}, {0, 150, 150}, {25, 1500, 1500}, {25, 5000, 5000}, {100, 300, 550},
    };
    for (const Case& c : cases) {
        StadiumInfo info;
        // The VIP seats must be in place before the capacity is set, as they are taken off it.
        for (StandInfo& s : info.stands) s.vipSeats = c.vipPerStand;
        setClubCapacity(info, c.capacity);
        EXPECT_EQ(stadiumCapacity(info), c.total) << c.vipPerStand << " " << c.capacity;
        int64_t ordinary = 0;
        for (const StandInfo& s : info.stands) {
            EXPECT_GE(s.capacity, 0);
            EXPECT_EQ(s.vipSeats, c.vipPerStand);
            ordinary += s.capacity;
        }
        EXPECT_GE(ordinary, 150);
    }
}

}  // namespace

namespace {

// The file holds a ground's whole capacity: one smaller than a new stadium's
// seated places (a weak club's, made from a short line) reads back with that
// capacity, and a restart writes the same line again.
TEST_F(ClubFileTest, ASmallGroundReadsBackWithTheCapacityWritten) {
    for (const char* strength : {"0", "1", "12", "37.0", "85"}) {
        SCOPED_TRACE(strength);
        world = tableWorld();
        read(std::string("CLUB|FC Vireux|Vireux|Stade des Forges|Vireux-Molhain|7|0055A4|FFFFFF|0055A4|0|") + strength +
             "|1931|5|Lens|-1|85\n");
        ASSERT_EQ(added(), 1);
        restart();  // the block never filled is written as the smallest ground
        // Measured after the first restart, when the ground has been filled in, so the second
        // restart must change neither the number nor the text.
        const int64_t capacity = stadiumCapacity(club().stadiumInfo);
        const std::string once = customClubsText(world);
        restart();
        EXPECT_EQ(stadiumCapacity(club().stadiumInfo), capacity);
        EXPECT_EQ(customClubsText(world), once);
    }
}

}  // namespace
