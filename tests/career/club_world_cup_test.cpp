// The club world cup on a hand-made world: its years, the clubs it adds to
// the world, who qualifies, the draw, the competition, its news, and when
// none is made.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/international/club_world_cup.h"
#include "tests/career/pyramid_fixture.h"
#include "world/rng.h"

namespace {

// Builds a small world in the globals and checks the club world cup made from it. SetUp adds the
// national teams, then worldOfClubs() adds ranked clubs and championsCup() records a finished
// European cup. The cup is made either by onCompetitionDone() for that competition or by a direct
// cwcCreate() call, which gives -1 when it makes none. The result is read back from
// g_career.season, as a competition and as news lines, so clubs and winner must be in place before
// the trigger.
struct ClubWorldCup : ::testing::Test {
    WorldFixture world;
    std::map<std::string, std::vector<int32_t>> clubsOf;   // in creation order
    int user = -1;

    void SetUp() override {
        // National teams go in first, one for each nation in table order, so that clubs start at
        // index NUM_NATIONS.
        for (int n = 0; n < NUM_NATIONS; ++n) world.addTeam(NATIONS[n].code, 0);
        g_world.firstClub = NUM_NATIONS;
        g_career.year = 2028;
        g_career.mode = MODE_CLUB;
        g_career.season.date = 46.0;
        // A fixed seed keeps the draws repeatable. The host expected further down depends on it
        // and on how many draws come before the host's.
        g_rng = Rng(11);
    }
    // `count` clubs of the nation, strength from `top` down by 1; with
    // `coefficient` their last seasons' points, from that down by 1.
    void clubs(const char* code, int count, float top, float coefficient = 0) {
        for (int i = 0; i < count; ++i) {
            const int t = world.addTeam(code);
            g_world.teams[t].name = std::string(code) + " club " + std::to_string(i + 1);
            // With a top of 90, five clubs get 90, 89, 88, 87 and 86, so clubsOf[code] runs from
            // the strongest down.
            g_world.teams[t].strength = top - (float)i;
            // Without a coefficient the points stay 0 instead of going negative from the second
            // club on.
            g_world.teams[t].coeffPoints[4] = coefficient > 0 ? coefficient - (float)i : 0;
            clubsOf[code].push_back(t);
        }
    }
    // Europe ranked by coefficient (England's first, then France's...), South
    // America, the United States; the other confederations come from the
    // clubs every world cup adds.
    void worldOfClubs() {
        // England and France alternate by coefficient, 40, 39.5, 39, 38.5, then 38, so the cap of
        // two a nation has to act before the next nations get in.
        clubs("ENG", 5, 90, 40);
        clubs("FRA", 4, 88, 39.5f);
        clubs("ESP", 4, 89, 30);
        clubs("GER", 4, 87, 20);
        clubs("ITA", 3, 86, 10);
        clubs("POR", 2, 85, 5);
        clubs("BRA", 4, 80);
        clubs("ARG", 4, 79);
        clubs("URU", 2, 70);
        clubs("USA", 3, 72);
        user = clubsOf["FRA"][0];
        g_career.userTeam = user;
        g_career.season.controlledTeams = {user};
    }
    // The season's first European cup, finished with that winner.
    void championsCup(int32_t winner) {
        // The cup is appended already finished, and nothing follows from it until a test calls
        // onCompetitionDone() or cwcCreate().
        Competition c1;
        c1.name = "Ligue des Champions";
        c1.format = FMT_CHAMPIONS_2003;
        c1.kind = KIND_UCL;
        c1.finished = true;
        c1.winner = winner;
        g_career.season.competitions.push_back(c1);
        g_career.uclComp = (int)g_career.season.competitions.size() - 1;
    }
    // The pointer leads into season.competitions, so fetch it again after that list changes.
    static const Competition* worldCup() {
        for (const Competition& c : g_career.season.competitions)
            if (c.kind == KIND_CLUB_WORLD_CUP) return &c;
        return nullptr;
    }
    // An unknown name gives -1, so the club must be known to exist before the result is used as an
    // index.
    static int teamNamed(const char* name) {
        for (int t = 0; t < (int)g_world.teams.size(); ++t)
            if (g_world.teams[t].name == name) return t;
        return -1;
    }
    static int confederation(int32_t team) { return NATIONS[g_world.teams[team].nation].confed; }
    // Compares the whole line, accents and punctuation included.
    static bool newsHas(const std::string& line) {
        const std::vector<std::string>& news = g_career.season.news;
        return std::find(news.begin(), news.end(), line) != news.end();
    }
};

}  // namespace

TEST(ClubWorldCupYear, EveryFourthYearFrom2028) {
    // 2024 is a multiple of four but comes before the first edition, so divisibility alone is not
    // enough.
    for (int year : {2024, 2026, 2027, 2029, 2030}) EXPECT_FALSE(cwcYear(year)) << year;
    for (int year : {2028, 2032, 2036}) EXPECT_TRUE(cwcYear(year)) << year;
}

TEST_F(ClubWorldCup, TheClubsItAddsToTheWorld) {
    clubs("EGY", 1, 60);
    g_world.teams[clubsOf["EGY"][0]].name = "Zamalek SC";   // the world holds this one already
    // Counted with Zamalek already in: clubs are matched by name, so that one must not be added
    // again.
    const size_t before = g_world.teams.size();
    // The clubs are added before the shortage is found, so the world grows by 20 although no cup
    // is made.
    EXPECT_EQ(cwcCreate(g_career), -1) << "too few clubs";
    EXPECT_EQ(worldCup(), nullptr);
    EXPECT_EQ(g_world.teams.size(), before + 20);
    EXPECT_EQ(teamNamed("Zamalek SC"), clubsOf["EGY"][0]);

    const int ahly = teamNamed("Al Ahly SC");
    // New clubs go at the end, which leaves the indices of the existing teams unchanged.
    ASSERT_GE(ahly, (int)before);
    const Team& t = g_world.teams[ahly];
    EXPECT_EQ(t.shortName, "Al Ahly");
    EXPECT_EQ(t.kind, 1);
    EXPECT_EQ(t.nation, World::nationIndex("EGY"));
    EXPECT_EQ(t.strength, 67.0f);
    EXPECT_EQ(t.kits[0].shirt, 0xC8102E);
    EXPECT_EQ(t.kits[0].shorts, 0xFFFFFF);
    EXPECT_EQ(t.kits[1].shirt, 0xFFFFFF);
    EXPECT_EQ(t.culture, NATIONS[World::nationIndex("EGY")].culture);
    EXPECT_EQ(t.status, 0);
    EXPECT_EQ(t.town, "Le Caire");
    EXPECT_EQ(t.parent, -1);
    EXPECT_FALSE(t.squadReady);
    // The identifier comes from the name alone, with 32-bit wraparound: after the letters "Al" it
    // is 65 * 131 + 108 = 8623. Reading unsigned bytes keeps accented letters from counting as
    // negative.
    uint32_t id = 0;
    for (unsigned char byte : std::string("Al Ahly SC")) id = id * 131 + byte;
    EXPECT_EQ(t.id, id);
    // The stadium's name reads as French writes it.
    const struct {
        const char* club;
        const char* stadium;
    } stadiums[] = {{"Al Ahly SC", "Stade du Caire"}, {"Auckland City FC", "Stade d'Auckland"},
                    {"Wydad AC", "Stade de Casablanca"}};
    // "Le Caire" contracts to "du Caire", Auckland takes d' before its vowel, and Casablanca takes
    // the plain "de".
    for (const auto& s : stadiums) EXPECT_EQ(g_world.teams[teamNamed(s.club)].stadium, s.stadium) << s.club;
    // A white home shirt takes a dark away shirt.
    EXPECT_EQ(g_world.teams[teamNamed("Al Sadd SC")].kits[1].shirt, 0x111111);
    // A second call adds nobody.
    EXPECT_EQ(cwcCreate(g_career), -1);
    EXPECT_EQ(g_world.teams.size(), before + 20);
}

TEST_F(ClubWorldCup, AfterTheChampionsCupOf2028To29) {
    worldOfClubs();
    // Clubs 2 to 4 are the winners because a ranking capped at two would pick clubs 0 and 1; their
    // places can then only come from their titles.
    const std::vector<int32_t>& england = clubsOf["ENG"];
    // The first European cup's winners of 2027 and 2028 (not 2025) and of
    // this season, all English: above the cap of two a nation.
    g_career.honours = {{5, 2025, clubsOf["GER"][3], -1}, {5, 2027, england[2], -1}, {0, 2028, england[4], -1},
                        {5, 2028, england[3], -1}};
    championsCup(england[4]);
    g_career.onCompetitionDone(g_career.uclComp);

    const Competition* cup = worldCup();
    ASSERT_NE(cup, nullptr);
    // The season that starts in 2028 ends in 2029, hence the year in the name.
    EXPECT_EQ(cup->name, "Coupe du monde des clubs de la FIFA 2029");
    EXPECT_EQ(cup->shortName, "Mondial des clubs");
    EXPECT_EQ(cup->format, FMT_TOURNAMENT);
    EXPECT_EQ(cup->meetings, 1);
    EXPECT_EQ(cup->tieBreak, 5);
    EXPECT_EQ(cup->hostTeam, -1);
    EXPECT_EQ(cup->contextId, World::nationIndex("MEX")) << "the seeded draw of 2029";
    EXPECT_TRUE(cup->neutralFinal);
    // A week after the season's date (at week 45.5 at the earliest).
    const double knockout[] = {49.3, 50.1, 50.9, 51.7};
    // Four rounds take sixteen clubs down to one. They are 0.8 week apart, the first 0.9 week
    // after the last group round: 48.4 + 0.9 = 49.3.
    ASSERT_EQ(cup->stageDates.size(), 4u);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(cup->stageDates[k], knockout[k], 1e-9) << k;
    ASSERT_EQ(cup->stages.size(), 1u);
    ASSERT_EQ(cup->stages[0].rounds.size(), 3u);
    // The season's date of 46.0 plus one week.
    EXPECT_NEAR(cup->stages[0].rounds[0].date, 47.0, 1e-9);
    EXPECT_NEAR(cup->stages[0].rounds[2].date, 48.4, 1e-9);
    for (const MatchRes& m : cup->matches) EXPECT_EQ(m.neutral, 1);

    // This local name hides the fixture's clubs() for the rest of the test.
    std::vector<int32_t> clubs;
    for (const auto& group : cup->stages[0].groups) clubs.insert(clubs.end(), group.begin(), group.end());
    ASSERT_EQ(clubs.size(), 32u);
    auto in = [&](int32_t t) { return std::count(clubs.begin(), clubs.end(), t) > 0; };
    for (int32_t winner : {england[2], england[3], england[4]}) EXPECT_TRUE(in(winner)) << winner;
    EXPECT_FALSE(in(clubsOf["GER"][3])) << "the 2025 winner is too old";
    std::map<int, int> perNation, perConfederation;
    for (int32_t t : clubs) {
        ++perNation[g_world.teams[t].nation];
        ++perConfederation[confederation(t)];
    }
    // Three English clubs (the winners, none through the ranking) and three
    // Mexican (two through the ranking, the host's club); no nation gives
    // three through the capped steps.
    for (const auto& [nation, count] : perNation) {
        const std::string code = NATIONS[nation].code;
        // min(count, 2) equals count up to two, so a third club from any other nation fails, 3
        // against 2.
        EXPECT_EQ(count, code == "ENG" || code == "MEX" ? 3 : std::min(count, 2)) << code;
    }
    EXPECT_FALSE(in(england[0])) << "England's own ranking places stay empty";
    // The six figures must fill the field: 12 + 6 + 4 + 4 + 5 + 1 = 32.
    EXPECT_EQ(perConfederation[0], 12);
    EXPECT_EQ(perConfederation[1], 6);
    EXPECT_EQ(perConfederation[3], 4);
    EXPECT_EQ(perConfederation[4], 4);
    EXPECT_EQ(perConfederation[2], 5) << "four and the host's club";
    EXPECT_EQ(perConfederation[5], 1);

    EXPECT_TRUE(newsHas("Coupe du monde des clubs 2029 : 32 clubs, organisation : Mexique (juin-juillet)."));
    // The controlled club has its own wording, France's second entrant the plain one, and the
    // third French club is shut out by the cap.
    EXPECT_TRUE(newsHas("[Votre club] FRA club 1 est qualifié pour la Coupe du monde des clubs !"));
    EXPECT_TRUE(newsHas("FRA club 2 représentera la France à la Coupe du monde des clubs."));
    EXPECT_FALSE(newsHas("FRA club 3 représentera la France à la Coupe du monde des clubs."));

    const size_t competitions = g_career.season.competitions.size();
    EXPECT_EQ(cwcCreate(g_career), -1) << "one a season";
    EXPECT_EQ(g_career.season.competitions.size(), competitions);
}

TEST_F(ClubWorldCup, TheGroupsKeepConfederationsApart) {
    worldOfClubs();
    championsCup(clubsOf["ESP"][0]);
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        // Keeps the European cup at index 0, so uclComp stays right, and drops the previous seed's
        // world cup, which would make cwcCreate() return -1.
        g_career.season.competitions.resize(1);
        g_rng = Rng(seed);
        ASSERT_GE(cwcCreate(g_career), 0);
        const Competition* cup = worldCup();
        ASSERT_EQ(cup->stages[0].groups.size(), 8u);
        for (const auto& group : cup->stages[0].groups) {
            ASSERT_EQ(group.size(), 4u);
            std::set<int> nations;
            std::map<int, int> confederations;
            for (int32_t t : group) {
                nations.insert(g_world.teams[t].nation);
                ++confederations[confederation(t)];
            }
            EXPECT_EQ(nations.size(), 4u);
            // Twelve European places cannot be spread one to a group over eight groups, so
            // confederation 0 may have two clubs together.
            for (const auto& [conf, count] : confederations) EXPECT_LE(count, conf == 0 ? 2 : 1) << conf;
        }
    }
}

TEST_F(ClubWorldCup, OnlyInAClubCareersYearsAfterItsFirstEuropeanCup) {
    worldOfClubs();
    championsCup(clubsOf["ESP"][0]);
    // Finished as well, but it lands at index 1 while uclComp points at 0.
    Competition other;
    other.finished = true;
    g_career.season.competitions.push_back(other);
    g_career.onCompetitionDone(1);
    EXPECT_EQ(worldCup(), nullptr) << "another competition";
    // The right competition now, with only the year wrong.
    g_career.year = 2027;
    g_career.onCompetitionDone(g_career.uclComp);
    EXPECT_EQ(worldCup(), nullptr) << "not a world cup year";
    // The case that succeeds comes last, because a cup made earlier would spoil both nullptr
    // checks.
    g_career.year = 2028;
    g_career.onCompetitionDone(g_career.uclComp);
    EXPECT_NE(worldCup(), nullptr);
}
