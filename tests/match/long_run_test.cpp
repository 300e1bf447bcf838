// The long run: 400 computer league matches between clubs of the same first
// division, twenty nations, five clubs each, every pair both ways round, each
// match from a fixed seed. Every step is checked for what must never happen
// (a position that is not a number, a player far off the pitch, energy,
// sprint reserve or temper out of range); every match must end with a score
// its events explain. The figures of the whole run (goals, shots, passes,
// fouls, cards, corners, tackles, offsides, possession, the home side's share)
// must stay within bands around what the engine gives: they are the engine's
// design, not football's averages, and a fault in the play moves them out.
//
// Each division is two test cases (every other match each), so CTest runs
// them side by side. Each case leaves its totals in build/test-output/long_run/;
// the case that finds all forty totals written by this very test program
// checks the averages of the whole run.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "match/match.h"
#include "tests/match/match_support.h"
#include "tests/support/tree_paths.h"
#include "tests/support/world_fixture.h"
#include "world/world_tables.h"

namespace {

constexpr int DIVISIONS = 20;
constexpr int CLUBS_PER_DIVISION = 5;
constexpr int PARTS = 2;            // test cases per division: every other match each
constexpr int CASES = DIVISIONS * PARTS;
constexpr int MAX_STEPS = 200000;   // a 180 s-half match takes about 25,000

// The first twenty first divisions of the league table, one per nation.
std::vector<int> firstDivisions() {
    std::vector<int> rows;
    for (int r = 0; r < NUM_LEAGUES && static_cast<int>(rows.size()) < DIVISIONS; ++r)
        if (LEAGUES[r].level == 1) rows.push_back(r);
    return rows;
}

// Totals of a number of matches, both sides together unless named "home".
struct Totals {
    std::map<std::string, double> v;
    double& operator[](const std::string& key) { return v[key]; }
    double get(const std::string& key) const {
        const auto it = v.find(key);
        return it == v.end() ? 0 : it->second;
    }
};

// What must hold after every step; an empty string when it does. Places are
// not checked while the sides walk in for a kick-off: they come from the
// tunnel queue beside the pitch at the start (a skipped ceremony kicks off
// from there) and, after a goal, from wherever the celebration took them (a
// row of team-mates beside a scorer at the touchline reaches x = -3.5).
// Open play keeps a player within x -2.5..70.5 and y -2..107 and leaves him
// his speed; when play stops he slides on, slowing, by a quarter of it (2.5 m
// at a sprint): further out than that he is far off the pitch.
std::string stepFault(const Match& m) {
    if (!finite(m.ballPos) || !finite(m.ballVel) || !std::isfinite(m.ballZ) || !std::isfinite(m.ballVz))
        return "the ball's position or velocity is not a number";
    if (!finite(m.refPos) || !finite(m.refVel)) return "the referee's position or velocity is not a number";
    const bool walkIn = m.phase == Match::SetPiece && m.spKind == Match::KickOff;
    const bool checkPlaces = (m.phase == Match::SetPiece || m.phase == Match::Play || m.phase == Match::Stoppage) &&
                             !walkIn && !(m.fightTimer > 0);
    for (int i = 0; i < NUM_SLOTS; ++i) {
        const MPlayer& p = m.players[i];
        if (!finite(p.pos) || !finite(p.vel) || !std::isfinite(p.z))
            return "slot " + std::to_string(i) + ": position, velocity or height is not a number";
        if (!(p.energy >= 0.25f && p.energy <= 1.0f)) return "slot " + std::to_string(i) + ": energy out of range";
        if (!(p.sprintReserve >= 0 && p.sprintReserve <= 1))
            return "slot " + std::to_string(i) + ": sprint reserve out of range";
        if (!(p.anger >= 0 && p.anger <= 1)) return "slot " + std::to_string(i) + ": anger out of range";
        if (checkPlaces && p.onPitch && (p.pos.x < -5 || p.pos.x > 73 || p.pos.y < -4.5f || p.pos.y > 109.5f))
            return "slot " + std::to_string(i) + " far off the pitch at (" + std::to_string(p.pos.x) + ", " +
                   std::to_string(p.pos.y) + ") in phase " + std::to_string(m.phase) + ", set piece " +
                   std::to_string(m.spKind) + " at (" + std::to_string(m.spSpot.x) + ", " +
                   std::to_string(m.spSpot.y) + "), taker " + std::to_string(m.spTaker) + ", target (" +
                   std::to_string(p.target.x) + ", " + std::to_string(p.target.y) + ")";
    }
    return "";
}

// Plays one match to its end, checking every step; adds its figures to `t`.
// A knock-out match needs a winner: extra time, then a shoot-out.
void playOne(int home, int away, uint64_t seed, Totals& t, bool knockOut = false) {
    MatchSetup s = watchedSetup(home, away);
    s.needWinner = knockOut;
    Match m;
    ASSERT_TRUE(initSeeded(m, s, seed));
    const std::string name = g_world.teams[home].name + " - " + g_world.teams[away].name;
    int steps = 0;
    for (; steps < MAX_STEPS && !m.over; ++steps) {
        m.update(1.0f / 60);
        m.cueCount = m.rumbleCount = 0;
        const std::string fault = stepFault(m);
        ASSERT_EQ(fault, "") << name << ", step " << steps << ", minute " << m.clock;
    }
    ASSERT_TRUE(m.over) << name << ": not over after " << steps << " steps";

    int goals[2] = {0, 0}, yellows = 0, reds = 0;
    for (const MatchEvent& e : m.events) {
        if (e.kind == MatchEventKind::Goal || e.kind == MatchEventKind::OwnGoal) goals[e.team & 1] += 1;
        yellows += e.kind == MatchEventKind::Yellow;
        reds += e.kind == MatchEventKind::Red;
    }
    if (!m.abandoned) {
        EXPECT_EQ(m.score[0], goals[0]) << name << ": home score against its goal events";
        EXPECT_EQ(m.score[1], goals[1]) << name << ": away score against its goal events";
    }
    const int total = m.score[0] + m.score[1];
    EXPECT_LE(total, 12) << name;
    const float held = m.possessionTime[0] + m.possessionTime[1];
    const double homeShare = held > 0 ? m.possessionTime[0] / held : 0.5;
    EXPECT_GE(homeShare, 0.2) << name << ": home possession";
    EXPECT_LE(homeShare, 0.8) << name << ": home possession";

    t["matches"] += 1;
    t["abandoned"] += m.abandoned;
    t["goals"] += total;
    t["homeGoals"] += m.score[0];
    t["shots"] += m.shots[0] + m.shots[1];
    t["homeShots"] += m.shots[0];
    t["onTarget"] += m.shotsOnTarget[0] + m.shotsOnTarget[1];
    t["passes"] += m.passes[0] + m.passes[1];
    t["passesDone"] += m.passesDone[0] + m.passesDone[1];
    t["fouls"] += m.fouls[0] + m.fouls[1];
    t["yellows"] += yellows;
    t["reds"] += reds;
    t["corners"] += m.corners[0] + m.corners[1];
    for (const std::map<int32_t, PStat>& side : m.stats)
        for (const auto& entry : side) t["tackles"] += entry.second.tackles;
    t["offsides"] += m.offsides[0] + m.offsides[1];
    t["homePossession"] += homeShare;
    t["steps"] += steps;
    if (!knockOut) return;
    const bool shootout = m.finalShootout[0] >= 0;
    EXPECT_TRUE(m.abandoned || m.score[0] != m.score[1] || (shootout && m.finalShootout[0] != m.finalShootout[1]))
        << name << ": a knock-out match without a winner";
    EXPECT_EQ(m.afterExtraTime, m.period >= 2) << name;
    t["extraTime"] += m.afterExtraTime;
    t["shootouts"] += shootout;
}

std::string totalsDir() { return std::string(ZV_BUILD_DIR) + "/test-output/long_run"; }

// Writes a division's totals whole (a temporary file renamed over the old one).
void writeTotals(const std::string& key, const Totals& t) {
    std::filesystem::create_directories(totalsDir());
    const std::string path = totalsDir() + "/" + key + ".txt";
    {
        std::ofstream out(path + ".tmp");
        for (const auto& [k, value] : t.v) out << k << ' ' << value << '\n';
    }
    std::filesystem::rename(path + ".tmp", path);
}

// The totals of every division written since this test program was built;
// fewer than CASES while other cases still run (or were filtered out).
std::vector<Totals> freshTotals() {
    struct stat self {};
    std::vector<Totals> all;
    std::error_code error;
    if (stat("/proc/self/exe", &self) != 0 || !std::filesystem::is_directory(totalsDir(), error)) return all;
    for (const auto& entry : std::filesystem::directory_iterator(totalsDir(), error)) {
        if (entry.path().extension() != ".txt") continue;
        struct stat st {};
        if (stat(entry.path().c_str(), &st) != 0 || st.st_mtime < self.st_mtime) continue;
        Totals t;
        std::ifstream in(entry.path());
        std::string k;
        double value = 0;
        while (in >> k >> value) t[k] = value;
        all.push_back(t);
    }
    return all;
}

// The averages of the whole run, each within its band. The bands are set
// around what the engine gives over this run, about five standard deviations
// of each figure's spread over 400 matches on either side, so that a change
// that only makes the draws in another order stays inside and a fault in the
// play (a side that heads the ball first by its slots alone, a slide that
// counts a tackle every step, a cross counted as a shot, twice the goals)
// falls out. The home side's share of the shots keeps its 0.47..0.53: it
// spreads by about 0.011 over 400 matches.
void checkAverages(const std::vector<Totals>& all) {
    Totals t;
    for (const Totals& part : all)
        for (const auto& [k, value] : part.v) t[k] += value;
    const double n = t["matches"];
    ASSERT_EQ(n, DIVISIONS * CLUBS_PER_DIVISION * (CLUBS_PER_DIVISION - 1));
    struct Band { const char* what; double value, lo, hi; };
    const Band bands[] = {
        {"goals per match", t["goals"] / n, 0.85, 1.2},
        {"shots per match", t["shots"] / n, 11.5, 13.8},
        {"share of shots on target", t["onTarget"] / std::max(1.0, t["shots"]), 0.49, 0.57},
        {"pass completion", t["passesDone"] / std::max(1.0, t["passes"]), 0.41, 0.45},
        {"fouls per match", t["fouls"] / n, 1.4, 1.95},
        {"yellow cards per match", t["yellows"] / n, 0.68, 0.92},
        {"red cards per match", t["reds"] / n, 0, 0.07},
        {"corners per match", t["corners"] / n, 2.0, 2.9},
        {"tackles per match", t["tackles"] / n, 7.9, 9.6},
        {"offsides per match", t["offsides"] / n, 3.25, 4.0},
        {"home possession", t["homePossession"] / n, 0.49, 0.51},
        {"home share of the shots", t["homeShots"] / std::max(1.0, t["shots"]), 0.47, 0.53},
        {"home share of the goals", t["homeGoals"] / std::max(1.0, t["goals"]), 0.40, 0.60},
        {"share of matches abandoned", t["abandoned"] / n, 0, 0.01},
    };
    for (const Band& b : bands) {
        std::printf("long run: %-26s %8.3f  (%g..%g)\n", b.what, b.value, b.lo, b.hi);
        EXPECT_GE(b.value, b.lo) << b.what;
        EXPECT_LE(b.value, b.hi) << b.what;
    }
}

struct LongRun : ::testing::TestWithParam<int> {
    BuiltWorldFixture world;
};

}  // namespace

TEST_P(LongRun, EveryPairBothWaysRound) {
    const int division = GetParam() / PARTS, part = GetParam() % PARTS;
    const int row = firstDivisions().at(division);
    const std::vector<int32_t>& league = g_world.leagueClubs[row];
    ASSERT_GE(league.size(), static_cast<size_t>(CLUBS_PER_DIVISION)) << LEAGUES[row].key;
    // Five clubs spread over the division, strong and weak.
    std::vector<int> clubs;
    for (int k = 0; k < CLUBS_PER_DIVISION; ++k) clubs.push_back(league[k * league.size() / CLUBS_PER_DIVISION]);

    Totals t;
    int pair = 0;
    for (int home : clubs)
        for (int away : clubs) {
            if (home == away) continue;
            const int index = pair++;
            if (index % PARTS != part) continue;
            playOne(home, away, 1000 * static_cast<uint64_t>(division + 1) + index + 1, t);
            if (HasFatalFailure()) return;
        }
    const std::string key = std::string(LEAGUES[row].key) + "_" + std::to_string(part);
    std::printf("%s: %g matches, %.2f goals, %.1f shots, %.1f fouls, %.2f yellow cards per match\n", key.c_str(),
                t["matches"], t["goals"] / t["matches"], t["shots"] / t["matches"], t["fouls"] / t["matches"],
                t["yellows"] / t["matches"]);
    writeTotals(key, t);

    const std::vector<Totals> all = freshTotals();
    if (static_cast<int>(all.size()) < CASES) {
        std::printf("long run: %zu of %d parts played so far; the averages are checked by the last\n", all.size(),
                    CASES);
        return;
    }
    checkAverages(all);
}

// Fifty knock-out matches, ten between the clubs of each of the first five
// divisions (each pair once), under the same checks: every tie ends with a
// winner, after extra time and a shoot-out when it must.
struct LongRunKnockOut : ::testing::TestWithParam<int> {
    BuiltWorldFixture world;
};

TEST_P(LongRunKnockOut, EveryTieHasAWinner) {
    const int row = firstDivisions().at(GetParam());
    const std::vector<int32_t>& league = g_world.leagueClubs[row];
    ASSERT_GE(league.size(), static_cast<size_t>(CLUBS_PER_DIVISION)) << LEAGUES[row].key;
    std::vector<int> clubs;
    for (int k = 0; k < CLUBS_PER_DIVISION; ++k) clubs.push_back(league[k * league.size() / CLUBS_PER_DIVISION]);
    Totals t;
    int pair = 0;
    for (size_t a = 0; a < clubs.size(); ++a)
        for (size_t b = a + 1; b < clubs.size(); ++b) {
            const bool swap = pair % 2 == 1;   // each club at home about as often
            playOne(swap ? clubs[b] : clubs[a], swap ? clubs[a] : clubs[b], 7000 + 100 * GetParam() + pair, t, true);
            ++pair;
            if (HasFatalFailure()) return;
        }
    EXPECT_EQ(t["matches"], 10);
    std::printf("%s knock-out: %g matches, %g after extra time, %g shoot-outs, %.2f goals per match\n",
                LEAGUES[row].key, t["matches"], t["extraTime"], t["shootouts"], t["goals"] / t["matches"]);
}

INSTANTIATE_TEST_SUITE_P(FirstDivisions, LongRunKnockOut, ::testing::Range(0, 5),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(LEAGUES[firstDivisions().at(info.param)].key);
                         });

INSTANTIATE_TEST_SUITE_P(FirstDivisions, LongRun, ::testing::Range(0, CASES),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(LEAGUES[firstDivisions().at(info.param / PARTS)].key) + "_" +
                                    std::to_string(info.param % PARTS);
                         });
