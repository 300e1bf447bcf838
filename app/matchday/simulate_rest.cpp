// The pause menu's simulated finish: the time left of a match played out by
// chance (cards, goals, and a needed winner through the match's own end rules).
// The sheet it leaves agrees with itself: every goal has its scorer, counts as
// a shot on target, and the clock stands at the end of the last period played.
// The simulated minutes add shots, shots on target, corners and fouls at the
// engine's own rates, drawn from a generator of their own so that the score,
// the cards and everything later drawn from the shared generator stay the same.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/matchday/match_screen.h"
#include "competition/events.h"
#include "match/match.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

// A Poisson count with mean lambda: uniforms multiplied until the product
// falls to exp(-lambda), at most ten of them, so the count is 0..9.
int poisson(double lambda) {
    const double limit = std::exp(-lambda);
    double product = 1;
    int drawn = 0;
    while (drawn < 10) {
        product *= g_rng.uniform();
        ++drawn;
        if (product <= limit) break;
    }
    return drawn - 1;
}

// A Poisson count from a generator of the statistics' own, the same way but
// without the cap of ten draws, which would cut the shots of a whole match.
int poissonFrom(Rng& rng, double lambda) {
    const double limit = std::exp(-lambda);
    double product = 1;
    int drawn = 0;
    while (drawn < 60) {
        product *= rng.uniform();
        ++drawn;
        if (product <= limit) break;
    }
    return drawn - 1;
}

// The engine's own rates over 90 minutes, for one side.
constexpr double SHOTS_PER_90 = 6.3;
constexpr double ON_TARGET_SHARE = 0.53;
constexpr double CORNERS_PER_90 = 1.2;
constexpr double FOULS_PER_90 = 0.85;

// The seed of the statistics' generator: the match as it stands when the rest
// is simulated, its play generator read but not drawn from.
uint64_t statisticsSeed(const Match& m) {
    uint64_t h = 0x5EEDF00Dull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull; };
    uint32_t clockBits = 0;
    std::memcpy(&clockBits, &m.clock, sizeof clockBits);
    mix((uint64_t)(uint32_t)m.teamIndex(0));
    mix((uint64_t)(uint32_t)m.teamIndex(1));
    mix(clockBits);
    mix(g_matchRng.R.state);
    for (int side = 0; side < 2; ++side) {
        mix((uint64_t)(uint32_t)m.score[side]);
        mix((uint64_t)(uint32_t)m.shots[side]);
        mix((uint64_t)(uint32_t)m.passes[side]);
        mix((uint64_t)(uint32_t)m.fouls[side]);
        mix((uint64_t)(uint32_t)m.corners[side]);
    }
    return h;
}

// The statistics of the minutes played by chance, in proportion to the share
// r of 90 minutes they stand for; the `goals` scored in them are among their
// shots on target, so a side never has fewer shots on target than goals, and
// every other shot on target is a save of the other side.
void simulatedStatistics(Match& m, float r, const int goals[2], uint64_t seed) {
    Rng rng(seed);
    for (int side = 0; side < 2; ++side) {
        const int shots = poissonFrom(rng, SHOTS_PER_90 * r);
        int onTarget = 0;
        for (int k = 0; k < shots; ++k) onTarget += rng.uniform() < ON_TARGET_SHARE;
        // The goals already counted a shot on target each.
        m.shots[side] += std::max(shots, goals[side]) - goals[side];
        const int saved = std::max(onTarget, goals[side]) - goals[side];
        m.shotsOnTarget[side] += saved;
        m.saves[1 - side] += saved;
        m.corners[side] += poissonFrom(rng, CORNERS_PER_90 * r);
        m.fouls[side] += poissonFrom(rng, FOULS_PER_90 * r);
    }
}

// The side's outfield players on the pitch.
std::vector<int> cardCandidates(const Match& m, int side) {
    std::vector<int> out;
    for (int i = 11 * side; i < 11 * side + 11; ++i)
        if (m.players[i].onPitch && !m.players[i].isKeeper && !m.players[i].sentOff) out.push_back(i);
    return out;
}

// The tie is still open: level on aggregate and not settled by away goals.
bool tieLevel(const Match& m) {
    const MatchSetup& s = m.setup;
    const int home = s.firstLegHome + m.score[0], away = s.firstLegAway + m.score[1];
    if (home != away) return false;
    return !(s.secondLeg && s.awayGoals && m.score[1] != s.firstLegHome);
}

// The scorer of a simulated goal: a player of the side on the pitch, drawn by
// the weights of the quick simulation (position, then shooting). -1 when the
// side has nobody on the pitch.
int drawScorer(const Match& m, int side) {
    float total = 0;
    float weight[11] = {};
    for (int i = 0; i < 11; ++i) {
        const MPlayer& p = m.players[11 * side + i];
        if (!p.onPitch) continue;
        weight[i] = WEIGHTS_SCORER[p.isKeeper ? 0 : std::clamp((int)p.line, 1, 3)] * std::max(p.shooting, 1.0f);
        total += weight[i];
    }
    if (total <= 0) return -1;
    float u = g_rng.uniform() * total;
    int last = -1;
    for (int i = 0; i < 11; ++i) {
        if (weight[i] <= 0) continue;
        last = 11 * side + i;
        if (u < weight[i]) break;
        u -= weight[i];
    }
    return last;
}

// A goal of the simulated time at `minute`: its event in time order, the
// scorer's season count, and a shot on target for the side and the scorer.
void recordGoal(Match& m, int side, float minute) {
    MatchEvent e;
    e.kind = MatchEventKind::Goal;
    e.team = side;
    e.minute = minute;
    const int slot = drawScorer(m, side);
    if (slot >= 0) {
        e.player = m.playerName(slot);
        const int team = m.teamIndex(side), index = m.players[slot].squadIndex;
        if (g_world.validTeam(team) && index >= 0 && index < (int)g_world.teams[team].squad.size()) {
            Player& scorer = g_world.teams[team].squad[index];
            e.playerId = scorer.id;
            scorer.goals += 1;
        }
        m.ps(slot).shots += 1;
    }
    m.shots[side] += 1;
    m.shotsOnTarget[side] += 1;
    auto later = [](const MatchEvent& a, const MatchEvent& b) { return a.minute < b.minute; };
    m.events.insert(std::upper_bound(m.events.begin(), m.events.end(), e, later), e);
}

// `count` goals of a side, at minutes drawn between `from` and `to`.
void recordGoals(Match& m, int side, int count, float from, float to) {
    for (int k = 0; k < count; ++k) recordGoal(m, side, from + (to - from) * g_rng.uniform());
}

// The clock at `minute`, in the period whose time holds it (never an earlier
// one than the match is in), so that it reads as a minute of that period.
void setClock(Match& m, float minute) {
    const float half = (float)m.setup.halfMinutes;
    const float ends[4] = {half, 2 * half, 2 * half + 15, 2 * half + 30};
    int period = 0;
    while (period < 3 && minute > ends[period]) ++period;
    m.period = std::max(m.period, period);
    m.periodEnd = ends[std::clamp(m.period, 0, 3)];
    m.clock = std::min(minute, m.periodEnd);
    m.addedMinutes = 0;
}

void simulatedShootout(Match& m) {
    m.shootout = true;
    m.shootGoals[0] = 2 + (int)(g_rng.next() % 4);
    m.shootGoals[1] = 2 + (int)(g_rng.next() % 4);
    if (m.shootGoals[0] == m.shootGoals[1]) m.shootGoals[g_rng.next() & 1] += 1;
}

}  // namespace

void simulateRest(Match& m) {
    const float halfMinutes = (float)m.setup.halfMinutes;
    const float full = 2 * halfMinutes;
    const float r = std::max(full - m.clock, 0.0f) / 90.0f;
    const float d = g_world.teams[m.setup.home].strength - g_world.teams[m.setup.away].strength;
    const float start = m.clock;
    const uint64_t seed = statisticsSeed(m);

    // The cards: each side's count and minutes drawn first, then shown in
    // time order, each at its own minute and after a foul of its side.
    struct Card {
        float minute;
        int side;
    };
    std::vector<Card> cards;
    for (int side = 0; side < 2; ++side) {
        const int n = poisson(1.3 * r);
        for (int k = 0; k < n; ++k) {
            const float u = g_rng.uniform();
            cards.push_back({full - 90 * r * u, side});
        }
    }
    std::stable_sort(cards.begin(), cards.end(), [](const Card& a, const Card& b) { return a.minute < b.minute; });
    for (const Card& card : cards) {
        if (m.over) break;
        const std::vector<int> candidates = cardCandidates(m, card.side);
        if (candidates.empty()) continue;
        m.clock = std::max(m.clock, card.minute);
        const int slot = candidates[g_rng.next() % candidates.size()];
        m.fouls[card.side] += 1;
        m.giveCard(slot, g_rng.uniform() < 0.06f ? 2 : 1);
    }
    if (m.over) {   // cards that left a side below seven ended the match
        const int none[2] = {0, 0};
        simulatedStatistics(m, std::max(m.clock - start, 0.0f) / 90.0f, none, seed);
        setClock(m, m.clock);
        return;
    }
    const int before[2] = {m.score[0], m.score[1]};
    m.score[0] += poisson(1.4 * r * std::exp(d / 22.0));
    m.score[1] += poisson(1.15 * r * std::exp(-d / 22.0));
    const int normalTime[2] = {m.score[0] - before[0], m.score[1] - before[1]};

    // A needed winner follows the end rules of a played match: away goals
    // first, then straight to penalties, or extra time whose draw may stand.
    bool extraTime = m.period >= 2;
    if (m.setup.needWinner && tieLevel(m)) {
        if (m.setup.straightPens) {
            simulatedShootout(m);
        } else {
            extraTime = true;
            if (g_rng.uniform() < 0.3f) m.score[g_rng.uniform() < 0.5f ? 0 : 1] += 1;
            if (tieLevel(m) && !m.setup.drawAfterExtra) simulatedShootout(m);
        }
    }
    for (int side = 0; side < 2; ++side) {
        recordGoals(m, side, normalTime[side], std::min(start, full), full);
        recordGoals(m, side, m.score[side] - before[side] - normalTime[side], std::max(start, full), full + 30);
    }
    if (extraTime) m.afterExtraTime = true;
    const int simulatedGoals[2] = {m.score[0] - before[0], m.score[1] - before[1]};
    const float played = full + (extraTime ? 30.0f : 0.0f);
    simulatedStatistics(m, std::max(played - std::max(start, 0.0f), 0.0f) / 90.0f, simulatedGoals, seed);
    setClock(m, played);
    if (!m.over) m.finishMatch();
}
