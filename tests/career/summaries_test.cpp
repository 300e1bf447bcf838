// The finished season written down: honour and summary lines, the user's
// club line, regional champions and cup winners, and the holders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/career/season_change_fixture.h"

namespace {

// Checks recordSeasonSummaries on seasons built by hand. A test fills the global career with
// competitions, pyramids and competition indices, calls the recorder with the fixed label, then
// reads back summary lines, club honours, holders or the maps of winners. Clubs live in g_world
// and everything else in g_career, so replacing the career drops its competitions and lines but
// leaves the clubs, and a test running several cases has to reset what it reuses.
struct Summaries : ::testing::Test {
    WorldFixture world;
    const std::string label = "2026-27";

    int named(const char* name, const char* nation = "FRA") {
        const int t = world.addTeam(nation);
        g_world.teams[t].name = name;
        return t;
    }
    // Returns the position in the season's competition list, which is what the career's comp
    // fields hold. The index means nothing once g_career or its season is replaced. A winner of -1
    // stands for a cup nobody won.
    int cup(const char* name, int winner, bool finished = true, int id = 0) {
        Competition c;
        c.name = name;
        c.winner = winner;
        c.finished = finished;
        c.contextId = id;
        g_career.season.competitions.push_back(c);
        return (int)g_career.season.competitions.size() - 1;
    }
    const std::vector<std::string>& lines() const { return g_career.seasonSummaries; }
};

}  // namespace

TEST_F(Summaries, EuropeanLinesWithoutEuropeanCups) {
    // A fresh career has no European competition, yet two lines are expected with a question mark
    // for the winner. Only the title of the second depends on the league-phase option, and no
    // Conference line appears.
    for (bool leaguePhase : {false, true}) {
        g_career = Career();
        g_career.opts[OPT_LEAGUE_PHASE] = leaguePhase;
        g_career.recordSeasonSummaries(label);
        ASSERT_EQ(lines().size(), 2u);
        EXPECT_EQ(lines()[0], "2026-27 Ligue des Champions : ?");
        EXPECT_EQ(lines()[1], leaguePhase ? "2026-27 Ligue Europa : ?" : "2026-27 Coupe UEFA : ?");
    }
    // Created before the career is reset: the club belongs to g_world, so its id stays valid
    // afterwards.
    const int winner = named("Vainqueur");
    g_career = Career();
    // The short names given here differ from the titles expected below, which shows that the lines
    // do not copy the competition's name.
    g_career.uclComp = cup("LdC", winner);
    g_career.uelComp = cup("UEFA", -1);
    g_career.ueclComp = cup("Conf", winner);
    g_career.recordSeasonSummaries(label);
    EXPECT_TRUE(hasLine(lines(), "2026-27 Ligue des Champions : Vainqueur"));
    EXPECT_TRUE(hasLine(lines(), "2026-27 Coupe UEFA : ?"));
    EXPECT_TRUE(hasLine(lines(), "2026-27 Ligue Conférence : Vainqueur"));
    EXPECT_EQ(g_career.uclHolder, winner);
    EXPECT_EQ(g_career.uelHolder, -1);
    EXPECT_EQ(g_career.ueclHolder, winner);
}

// Every league winner gets an honour line; the top division of each pyramid
// that is not overseas gets a summary line, youth pyramids included.
TEST_F(Summaries, LeagueWinnersAndTopDivisions) {
    const int lyon = named("Lyon"), nice = named("Nice"), fort = named("Fort-de-France"), lamentin = named("Lamentin");
    const int youth = named("Lyon U19");
    Pyramid france = makePyramid("FRA", 1), martinique = makePyramid("FRA", 1, 14), u19 = makePyramid("U19", 1);
    // The first club of each list is the expected champion. One competition is added per call, so
    // the indices 0, 1 and 2 used below follow the order of these three calls.
    addLeaguePool(france, 0, 0, {{lyon, nice}});
    addLeaguePool(martinique, 0, 0, {{fort, lamentin}});
    addLeaguePool(u19, 0, 0, {{youth}});
    g_career.season.competitions[0].name = "Ligue 1";
    g_career.season.competitions[1].name = "Régional 1 Martinique";
    g_career.season.competitions[2].name = "Championnat U19";
    g_career.pyramids = {france, martinique, u19};
    g_career.recordSeasonSummaries(label);
    EXPECT_EQ(g_world.teams[lyon].honours, std::vector<std::string>{"Champion : Ligue 1 (2026-27)"});
    // The overseas winner still gets its honour; only the summary line is withheld, as the last
    // check shows.
    EXPECT_EQ(g_world.teams[fort].honours, std::vector<std::string>{"Champion : Régional 1 Martinique (2026-27)"});
    EXPECT_TRUE(hasLine(lines(), "2026-27 Ligue 1 : Lyon"));
    EXPECT_TRUE(hasLine(lines(), "2026-27 Championnat U19 : Lyon U19"));
    EXPECT_FALSE(hasLineContaining(lines(), "Martinique"));
}

TEST_F(Summaries, TheUsersClubLine) {
    struct Case {
        int place;           // 0-based in the final order
        bool euroOnly;
        const char* line;    // "" none
    };
    const Case cases[] = {{0, false, "2026-27 Nice : 1er en Ligue 1"},
                          {2, false, "2026-27 Nice : 3e en Ligue 1"},
                          {2, true, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        g_career = Career();
        // The clubs go too, so every case starts with its own three and no id is carried over from
        // the one before.
        g_world.teams.clear();
        const int nice = named("Nice");
        std::vector<int32_t> order = {named("A"), named("B")};
        // With place 2 the order becomes A, B, Nice and the line says "3e"; with place 0 Nice
        // leads and it says "1er".
        order.insert(order.begin() + c.place, nice);
        Pyramid france = makePyramid("FRA", 1);
        addLeaguePool(france, 0, 0, {order});
        g_career.season.competitions[0].name = "Ligue 1";
        g_career.pyramids = {france};
        g_career.userTeam = nice;
        g_career.euroOnly = c.euroOnly;
        g_career.recordSeasonSummaries(label);
        // The text is searched with the colon after the name, so the league's own line "2026-27
        // Ligue 1 : Nice" does not count as a club line.
        EXPECT_EQ(hasLineContaining(lines(), "Nice : "), *c.line != 0);
        if (*c.line) {
            EXPECT_TRUE(hasLine(lines(), c.line));
        }
    }
}

// Each region's champion is its best group winner by points per game;
// a reserve side never is.
TEST_F(Summaries, RegionalChampionsAndCupWinners) {
    const int club = named("Club");
    const int reserve = named("Club B");
    g_world.teams[reserve].parent = club;
    const int x = named("X"), y = named("Y"), z = named("Z"), w = named("W"), v = named("V");
    Pyramid france = makePyramid("FRA", 6);
    // Three groups of region 3. The reserve side heads the first and is ruled out by its parent
    // club, which leaves the group winners y and w, and w is expected.
    addLeaguePool(france, 5, 3, {{reserve, x}, {y, z}, {w, v}}, {{y, z}});
    g_career.pyramids = {france};
    // A leftover from an earlier season: the expected map holds region 3 alone, so old champions
    // are dropped and not merged.
    g_career.regionChampions[9] = y;
    g_career.regionalCupComps = {cup("Coupe régionale", w, true, 3), cup("Coupe pas finie", v, false, 4)};
    // Unlike the champions, this record survives, because region 4's cup is unfinished and gives
    // no new winner to replace it.
    g_career.regionCupWinners[4] = z;
    g_career.recordSeasonSummaries(label);
    EXPECT_EQ(g_career.regionChampions, (std::map<int32_t, int32_t>{{3, w}}));
    EXPECT_EQ(g_career.regionCupWinners, (std::map<int32_t, int32_t>{{3, w}, {4, z}}));
}

TEST_F(Summaries, NationalAndEditorCups) {
    const int winner = named("Vainqueur");
    g_career.cdfComp = cup("Coupe de France", winner);
    g_career.foreignCupComps = {cup("Coupe d'Angleterre", -1)};
    // The 999 lies past the end of the competition list and -1 means no competition; both must be
    // skipped. The 77 is the cup's contextId and becomes its key in editorCupWinners.
    g_career.editorCupComps = {cup("Coupe maison", winner, true, 77), 999, -1};
    g_career.u19FinalComp = cup("U19", winner);
    g_career.u17FinalComp = cup("U17", -1);
    g_career.u19CupComp = cup("Tolmière", winner);
    g_career.recordSeasonSummaries(label);
    const std::vector<std::string> expected = {
        "2026-27 Coupe de France : Vainqueur",  "2026-27 Coupe d'Angleterre : ?",
        "2026-27 Coupe maison : Vainqueur",     "2026-27 Champion de France U19 : Vainqueur",
        "2026-27 Champion de France U17 : ?",   "2026-27 Coupe Tolmière : Vainqueur",
        "2026-27 Ligue des Champions : ?",      "2026-27 Coupe UEFA : ?",
    };
    // The whole list is compared, so order counts: national cup, foreign cups, editor cups, youth
    // titles, then the European cups.
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(g_career.editorCupWinners, (std::map<int32_t, int32_t>{{77, winner}}));
}
