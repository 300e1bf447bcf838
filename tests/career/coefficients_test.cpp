// Country and club coefficients: the starting table and its ranking, the
// clubs' starting seasons, and the points of one hand-built European season.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "career/career.h"
#include "tests/support/world_fixture.h"

namespace {

// Checks how coefficient points get into the world and how one season changes them. A test that
// needs clubs creates them first, then calls initUefa, which fills the country table and writes
// five seasons of starting points into the teams already present. The season test goes on to build
// competitions with results, registers their indexes in g_career and calls computeUefaPoints,
// which moves the stored seasons one place back and writes the new one at index 4. All of this
// passes through the globals g_career and g_world, so that order matters.
struct Coefficients : ::testing::Test {
    WorldFixture world;

    // The default strength of 50 is low enough to start without points, as even a French club of
    // 64 gets zeros. The season test relies on this when it expects zero in a club's previous
    // season.
    int club(const char* nation, float strength = 50) {
        const int t = world.addTeam(nation);
        g_world.teams[t].strength = strength;
        return t;
    }
    // Returns a reference into the live table, so a row needed after a recount has to be copied.
    // An unknown code records a failure and falls back to the first row; at() throws if the table
    // is empty.
    static const UefaCountry& country(const char* code) {
        for (const UefaCountry& c : g_career.uefaCountries)
            if (c.code == code) return c;
        ADD_FAILURE() << code;
        return g_career.uefaCountries.at(0);
    }
    // Taking the array by reference fixes its length at five, and the vector lets one EXPECT_EQ
    // compare and print the whole row.
    static std::vector<float> seasons(const float (&points)[5]) { return std::vector<float>(points, points + 5); }
};

}  // namespace

TEST_F(Coefficients, StartingTableAndRanking) {
    // 99 is the rank of a code that isn't found, whether the table is empty or, as with XYZ below,
    // filled.
    EXPECT_EQ(g_career.uefaRank("FRA"), 99) << "an empty table";
    g_career.initUefa();
    ASSERT_EQ(g_career.uefaCountries.size(), 54u);
    EXPECT_EQ(g_career.uefaCountries[4].code, "FRA") << "the table keeps its order";
    const struct {
        const char* code;
        int rank;
    } ranks[] = {{"ENG", 1}, {"FRA", 5}, {"SMR", 54}, {"AZE", 25}, {"ROU", 26}, {"SVN", 27}, {"XYZ", 99}};
    for (const auto& r : ranks) EXPECT_EQ(g_career.uefaRank(r.code), r.rank) << r.code;
    EXPECT_FLOAT_EQ(fiveSeasons(country("ENG")), 115.0f);
    EXPECT_FLOAT_EQ(fiveSeasons(country("SMR")), 3.0f);

    const UefaCountry& france = country("FRA");
    // The total of 78 is spread oldest first as 18, 19, 20, 21 and 22 percent: 78 x 0.18 = 14.04
    // up to 78 x 0.22 = 17.16.
    const float expected[5] = {14.04f, 14.82f, 15.60f, 16.38f, 17.16f};
    for (int s = 0; s < 5; ++s) EXPECT_NEAR(france.seasons[s], expected[s], 1e-4) << s;
    EXPECT_NEAR(fiveSeasons(france), 78.0f, 1e-4);
    EXPECT_EQ(france.current, 0.0f);
    EXPECT_EQ(france.currentSpare, 0);
}

TEST_F(Coefficients, ClubsStartFromTheirStrengthAndCountry) {
    const int french80 = club("FRA", 80), english90 = club("ENG", 90), azeri70 = club("AZE", 70);
    const int french64 = club("FRA", 64), reserve = club("FRA", 80), national = world.addTeam("FRA", 0);
    const int brazilian = club("BRA", 90), youth = club("GER", 80), nationless = club("", 90);
    g_world.teams[reserve].parent = french80;
    g_world.teams[national].strength = 90;
    g_world.teams[youth].category = CAT_U19;   // a youth club of its own starts like any club
    // Stale sevens show that initUefa writes the zeros itself: a team it merely skipped would
    // still hold 7.
    for (Team& t : g_world.teams) std::fill(std::begin(t.coeffPoints), std::end(t.coeffPoints), 7.0f);
    g_career.initUefa();

    // The factor b matches the country's five-season total over 100: France's 78 gives 0.78, and
    // England's 115 would give 1.15 but stops at 1.1. The zero rows cover a club that is too weak,
    // a reserve side, a national team and a club from outside the table.
    const struct {
        int team;
        std::vector<float> seasons;
    } cases[] = {
        {french80, {9.5f, 10.2f, 10.9f, 11.6f, 12.2f}},     // b = 0.78
        {english90, {21.9f, 23.4f, 25.0f, 26.5f, 28.1f}},   // b capped at 1.1
        {azeri70, {1.6f, 1.7f, 1.8f, 1.9f, 2.1f}},          // b raised to 0.35
        {youth, {11.0f, 11.8f, 12.6f, 13.3f, 14.1f}},       // b = 0.9
        {french64, {0, 0, 0, 0, 0}},
        {reserve, {0, 0, 0, 0, 0}},
        {national, {0, 0, 0, 0, 0}},
        {brazilian, {0, 0, 0, 0, 0}},
        {nationless, {0, 0, 0, 0, 0}},
    };
    // Floats are compared exactly here, so the stored points must already be rounded to one
    // decimal.
    for (const auto& c : cases) EXPECT_EQ(seasons(g_world.teams[c.team].coeffPoints), c.seasons) << c.team;
}

// One season of every European cup, built by hand: a qualifying round, a
// group stage and a quarter-final of the classic C1, the C3's qualifying
// round and round of 16, a league-phase C4 and the Intertoto.
TEST_F(Coefficients, TheSeasonsPointsOfCountriesAndClubs) {
    const int a = club("FRA"), f = club("FRA"), b = club("ENG"), g = club("ENG"), c = club("ITA"), d = club("ESP");
    const int e = club("GER", 80), h = club("POR"), i = club("CZE"), j = club("NED"), k = club("BEL");
    const int l = club("TUR"), m = club("LUX"), n = club("LUX"), reserve = club("FRA", 90);
    const int national = world.addTeam("FRA", 0);
    g_world.teams[e].category = CAT_U19;
    g_world.teams[reserve].parent = f;
    g_career.initUefa();
    // Set after initUefa, which would zero both. The season count must then clear the reserve
    // side's 3 but leave the national team's.
    g_world.teams[reserve].coeffPoints[4] = 3.0f;
    g_world.teams[national].coeffPoints[4] = 3.0f;
    // Without starting points, the zeros expected at the end would prove nothing about the U19
    // club.
    ASSERT_GT(g_world.teams[e].coeffPoints[4], 0.0f) << "a U19 club starts like any club";

    std::vector<Competition>& comps = g_career.season.competitions;
    // Enters a result whichever side the draw made the home team, swapping the goals if needed: a
    // 2-0 for a over c is stored as 0-2 when c hosts. It stops at the first meeting of the pair,
    // and a pair that never meets is a failure.
    auto result = [](Competition& cup, int stage, int home, int away, int hg, int ag) {
        for (const Round& round : cup.stages[stage].rounds)
            for (int32_t x : round.matches) {
                MatchRes& r = cup.matches[x];
                if (r.home == home && r.away == away) {
                    r.homeGoals = (int16_t)hg, r.awayGoals = (int16_t)ag, r.played = 1;
                    return;
                }
                if (r.home == away && r.away == home) {
                    r.homeGoals = (int16_t)ag, r.awayGoals = (int16_t)hg, r.played = 1;
                    return;
                }
            }
        ADD_FAILURE() << home << " v " << away;
    };

    Competition c1;
    c1.format = FMT_CHAMPIONS_2003;
    c1.kind = KIND_UCL;
    c1.addKOStage({{a, b}}, 2, 0, "1er tour de qualification", false);
    // The two legs are filled in by index because result() would find the first leg both times.
    c1.matches[0].homeGoals = 1, c1.matches[0].awayGoals = 0, c1.matches[0].played = 1;   // a wins 1-0
    c1.matches[1].homeGoals = 2, c1.matches[1].awayGoals = 2, c1.matches[1].played = 1;   // 2-2 at b's
    // Two empty rounds hold their places so that the group stage lands at index 3, the stage
    // number passed to result().
    c1.addKOStage({}, 2, 1, "2e tour de qualification", false);
    c1.addKOStage({}, 2, 2, "3e tour de qualification", false);
    c1.addGroupStage({{a, c, d, e}}, 1, {6, 7, 8}, "Phase de groupes");
    // Only two group matches get a score; the unplayed ones must add nothing.
    result(c1, 3, a, c, 2, 0);
    result(c1, 3, d, e, 0, 0);
    c1.addKOStage({{a, c}}, 1, 20, "Quarts de finale", false);
    c1.matches.back().homeGoals = 1, c1.matches.back().awayGoals = 1;
    // The shoot-out doesn't turn the draw into a win: a and c both take 1 for the 1-1 and 1 for
    // reaching the round.
    c1.matches.back().homePens = 4, c1.matches.back().awayPens = 3, c1.matches.back().played = 1;

    Competition c3;
    c3.format = FMT_CUP_2003;
    c3.kind = KIND_UEL;
    c3.addKOStage({{f, g}}, 1, 2, "Tour de qualification", false);
    result(c3, 0, f, g, 3, 1);
    c3.addKOStage({{f, g}}, 1, 30, "8es de finale", false);
    result(c3, 1, f, g, 1, 0);
    c3.addKOStage({{f, -1}}, 1, 33, "Quarts de finale", false);   // a bye still earns the round

    Competition c4;
    c4.format = FMT_LEAGUE_PHASE;
    c4.kind = KIND_UECL;
    c4.paramA = 1;   // one stage before the league phase
    c4.stageNames = {"1er tour de qualification", "Phase de ligue"};
    c4.addKOStage({{h, i}}, 1, 2, "1er tour de qualification", false);
    result(c4, 0, h, i, 2, 0);
    // The phase has teams but no matches, so k and l end on the 2.5 points for taking part alone.
    Stage phase;
    phase.type = STAGE_LEAGUE_PHASE;
    phase.name = "Phase de ligue";
    phase.groups = {{h, j, k, l}};
    c4.stages.push_back(phase);
    c4.extraTeams = {h, j};   // its top eight
    c4.addKOStage({{h, j}}, 1, 30, "8es de finale", false);
    result(c4, 2, h, j, 0, 1);

    Competition intertoto;
    intertoto.format = FMT_QUALIFYING;
    intertoto.kind = KIND_INTERTOTO;
    intertoto.addKOStage({{m, n}}, 1, -5, "2e tour", false);
    result(intertoto, 0, m, n, 5, 0);
    intertoto.addKOStage({{m, n}}, 1, -3, "3e tour", false);
    result(intertoto, 1, m, n, 1, 0);
    intertoto.addKOStage({{m, n}}, 1, -2, "Demi-finales", false);
    result(intertoto, 2, m, n, 1, 1);

    // The competitions are copied into the season, so their results must be complete by now. The
    // indexes 0 to 3 below hold only if the season was empty before.
    for (Competition* cup : {&c1, &c3, &c4, &intertoto}) comps.push_back(*cup);
    g_career.uclComp = 0, g_career.uelComp = 1, g_career.ueclComp = 2, g_career.intertotoComp = 3;
    // A copy, not a reference, since the recount shifts the row it came from.
    const UefaCountry franceBefore = country("FRA");
    computeUefaPoints(g_career);

    const struct {
        int team;
        float points;
    } clubs[] = {
        {a, 6.5f},   // 1 + 0.5 qualifying, 2 group win, 1 group, 1 + 1 quarter-final drawn and reached
        {b, 0.5f}, {c, 3.0f}, {d, 2.0f},
        {f, 4.0f},   // 1 qualifying, 2 in a round of 16 without bonus, 1 for a quarter-final reached on a bye
        {g, 0.0f},
        {h, 5.5f},   // 1 qualifying, 2.5 league phase, 1 top eight, 1 round of 16
        {i, 0.0f}, {j, 6.5f}, {k, 2.5f}, {l, 2.5f},
        {m, 1.5f}, {n, 0.5f},   // the Intertoto's last rounds
    };
    for (const auto& club : clubs) EXPECT_FLOAT_EQ(g_world.teams[club.team].coeffPoints[4], club.points) << club.team;
    EXPECT_EQ(seasons(g_world.teams[e].coeffPoints), std::vector<float>(5, 0.0f)) << "a U19 club after the season";
    EXPECT_EQ(seasons(g_world.teams[reserve].coeffPoints), std::vector<float>(5, 0.0f));
    EXPECT_FLOAT_EQ(g_world.teams[national].coeffPoints[4], 3.0f) << "national teams are left alone";
    EXPECT_FLOAT_EQ(g_world.teams[a].coeffPoints[3], 0.0f) << "the seasons moved one back";

    // A country gets its clubs' points divided by the number of clubs that entered: France (6.5 +
    // 4) / 2 = 5.25. GER still gets 1 for the group and 1 for the draw, although its U19 club
    // keeps no points.
    const struct {
        const char* code;
        float season;
    } countries[] = {
        {"FRA", (6.5f + 4.0f) / 2}, {"ENG", 0.5f / 2}, {"ITA", 3.0f}, {"ESP", 2.0f}, {"GER", 2.0f},
        {"POR", 5.5f}, {"CZE", 0.0f}, {"NED", 6.5f}, {"BEL", 2.5f}, {"TUR", 2.5f},
        {"LUX", 0.0f},   // Intertoto clubs only
        {"SMR", 0.0f},
    };
    for (const auto& c : countries) EXPECT_FLOAT_EQ(country(c.code).seasons[4], c.season) << c.code;
    const UefaCountry& france = country("FRA");
    for (int s = 0; s < 4; ++s) EXPECT_EQ(france.seasons[s], franceBefore.seasons[s + 1]) << "the oldest dropped";
}
