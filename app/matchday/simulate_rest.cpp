// The pause menu's simulated finish: the time left of a match played out by
// chance (cards, goals, and a needed winner through the match's own end rules).
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/matchday/match_screen.h"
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

    for (int side = 0; side < 2; ++side) {
        const int n = poisson(1.3 * r);
        for (int k = 0; k < n; ++k) {
            const std::vector<int> candidates = cardCandidates(m, side);
            if (candidates.empty()) break;
            const float u = g_rng.uniform();
            m.clock = std::max(m.clock, full - 90 * r * u);
            const int slot = candidates[g_rng.next() % candidates.size()];
            m.giveCard(slot, g_rng.uniform() < 0.06f ? 2 : 1);
        }
    }
    if (m.over) return;   // cards that left a side below seven ended the match
    m.score[0] += poisson(1.4 * r * std::exp(d / 22.0));
    m.score[1] += poisson(1.15 * r * std::exp(-d / 22.0));

    // A needed winner follows the end rules of a played match: away goals
    // first, then straight to penalties, or extra time whose draw may stand.
    bool extraTime = false;
    if (m.setup.needWinner && tieLevel(m)) {
        if (m.setup.straightPens) {
            simulatedShootout(m);
        } else {
            extraTime = true;
            m.afterExtraTime = true;
            if (g_rng.uniform() < 0.3f) m.score[g_rng.uniform() < 0.5f ? 0 : 1] += 1;
            if (tieLevel(m) && !m.setup.drawAfterExtra) simulatedShootout(m);
        }
    }
    m.clock = full + (extraTime ? 30.0f : 0.0f);
    if (!m.over) m.finishMatch();
}
