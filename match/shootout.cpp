// The penalty shoot-out: who may kick, evening out the numbers, the order of
// the first five kickers, the end rule (five kicks each, then sudden death),
// who kicks next, and the human side's choice board (leave a player out,
// pick the first five, pick each further kicker), steered with tossNav.
//
// Every side kicks all its eligible players once before any of them kicks
// again (a round); in each round the first kickers follow kickOrder. The kick
// itself is a set piece of its own kind taken at the goal the shoot-out's toss
// chose (shootEnd); step.cpp resolves and counts it.
#include <algorithm>

#include "match/match_internal.h"

namespace {

constexpr int PLANNED_KICKERS = 5;        // the first kickers of a side are planned
constexpr float CHOICE_GUARD = 0.4f;      // seconds before a choice on the board counts

bool contains(const std::vector<int32_t>& list, int slot) {
    return std::find(list.begin(), list.end(), slot) != list.end();
}

// Kicker ranking of a computer side: outfield players before goalkeepers,
// then the better shooters; equals keep the slot order.
std::vector<int32_t> kickerRanking(const Match& m, std::vector<int32_t> slots) {
    std::stable_sort(slots.begin(), slots.end(), [&m](int a, int b) {
        const MPlayer& pa = m.players[a];
        const MPlayer& pb = m.players[b];
        if (pa.isKeeper != pb.isKeeper) return !pa.isKeeper;
        return pa.shooting > pb.shooting;
    });
    return slots;
}

// Leaving-out ranking: goalkeepers first, then the better shooters; the
// players left out are the last ones, so a keeper goes only when no outfield
// player is left to drop.
std::vector<int32_t> keepRanking(const Match& m, std::vector<int32_t> slots) {
    std::stable_sort(slots.begin(), slots.end(), [&m](int a, int b) {
        const MPlayer& pa = m.players[a];
        const MPlayer& pb = m.players[b];
        if (pa.isKeeper != pb.isKeeper) return pa.isKeeper;
        return pa.shooting > pb.shooting;
    });
    return slots;
}

// The shoot-out is decided: within the first five kicks each, one side cannot
// catch up even by scoring every kick it has left; after them, both have
// kicked as often and the goals differ.
bool shootoutDecided(const Match& m) {
    const int g0 = m.shootGoals[0], g1 = m.shootGoals[1];
    const int k0 = m.shootKicks[0], k1 = m.shootKicks[1];
    if (k0 <= PLANNED_KICKERS && k1 <= PLANNED_KICKERS)
        return g0 + PLANNED_KICKERS - k0 < g1 || g1 + PLANNED_KICKERS - k1 < g0;
    return k0 == k1 && g0 != g1;
}

void openChoice(Match& m, int mode, int side) {
    m.shootUI = mode;
    m.shootUISide = side;
    m.shootCursor = 0;
    m.shootUITime = 0;
}

}  // namespace

void Match::shootoutSetup() {
    for (int side = 0; side < 2; ++side) {
        eligible[side].clear();
        for (int i = side * 11; i < side * 11 + 11; ++i)
            if (players[i].onPitch && !players[i].sentOff) eligible[side].push_back(i);
        kickOrder[side].clear();
        usedKickers[side].clear();
    }
    for (int side = 0; side < 2; ++side) {
        const int other = static_cast<int>(eligible[1 - side].size());
        toDrop[side] = std::max(0, static_cast<int>(eligible[side].size()) - other);
        if (humanSide(side)) continue;   // a human side leaves its players out on the board
        const std::vector<int32_t> ranked = keepRanking(*this, eligible[side]);
        for (int k = 0; k < toDrop[side]; ++k) {
            const int dropped = ranked[ranked.size() - 1 - k];
            eligible[side].erase(std::find(eligible[side].begin(), eligible[side].end(), dropped));
        }
        toDrop[side] = 0;
        const std::vector<int32_t> kickers = kickerRanking(*this, eligible[side]);
        const size_t planned = std::min<size_t>(kickers.size(), PLANNED_KICKERS);
        kickOrder[side].assign(kickers.begin(), kickers.begin() + static_cast<long>(planned));
    }
    shootNextUI();
}

void Match::shootNextUI() {
    for (int side = 0; side < 2; ++side) {
        if (!humanSide(side)) continue;
        if (toDrop[side] > 0) {
            openChoice(*this, 1, side);
            return;
        }
        const size_t planned = std::min<size_t>(eligible[side].size(), PLANNED_KICKERS);
        if (kickOrder[side].size() < planned) {
            openChoice(*this, 2, side);
            return;
        }
    }
    shootUI = 0;
    shootUISide = -1;
    shootoutNext();
}

void Match::shootoutNext() {
    // A shoot-out between two sides without a single player to kick cannot be played.
    if (shootoutDecided(*this) || (eligible[0].empty() && eligible[1].empty())) {
        finishMatch();
        return;
    }
    const int side = shootKicks[0] == shootKicks[1] ? (shootFirst & 1) : shootKicks[0] < shootKicks[1] ? 0 : 1;
    const int count = static_cast<int>(eligible[side].size());
    if (count == 0) {   // nobody left to kick: the kick is missed
        shootKicks[side] += 1;
        kickHistory[side].push_back(0);
        shootoutNext();
        return;
    }
    const int i = shootKicks[side] % count;
    if (i == 0) usedKickers[side].clear();   // a new round: everybody may kick again
    if (i < static_cast<int>(kickOrder[side].size())) {
        shootoutKick(side, kickOrder[side][i]);
        return;
    }
    if (humanSide(side)) {
        openChoice(*this, 3, side);
        return;
    }
    const std::vector<int32_t> remaining = shootRemaining(side);
    shootoutKick(side, remaining.empty() ? eligible[side][0] : kickerRanking(*this, remaining)[0]);
}

void Match::shootoutKick(int side, int slot) {
    const int s = side & 1;
    shootKicker = slot;
    usedKickers[s].push_back(slot);
    attackDir[s] = shootEnd == 0 ? -1 : 1;
    attackDir[1 - s] = -attackDir[s];
    beginSetPiece(ShootoutKick, s, shootEnd == 0 ? V2{34, 11} : V2{34, PITCH_LENGTH - 11});
}

std::vector<int32_t> Match::shootRemaining(int side) const {
    std::vector<int32_t> remaining;
    for (const int slot : eligible[side & 1])
        if (!contains(usedKickers[side & 1], slot)) remaining.push_back(slot);
    return remaining;
}

std::vector<int32_t> Match::shootChoices() const {
    if (shootUISide != 0 && shootUISide != 1) return {};
    const int side = shootUISide;
    switch (shootUI) {
        case 1: return eligible[side];
        case 2: {
            std::vector<int32_t> left;
            for (const int slot : eligible[side])
                if (!contains(kickOrder[side], slot)) left.push_back(slot);
            return left;
        }
        case 3: return shootRemaining(side);
        default: return {};
    }
}

void Match::updateShootUI(float dt) {
    shootUITime += dt;
    const std::vector<int32_t> choices = shootChoices();
    if (choices.empty()) {
        shootNextUI();
        return;
    }
    if (shootCursor < 0 || shootCursor >= static_cast<int>(choices.size())) shootCursor = 0;
    const int side = shootUISide;
    const bool confirmed = tossNav(side, shootCursor, static_cast<int>(choices.size()), dt);
    if (!confirmed || shootUITime < CHOICE_GUARD) return;
    const int chosen = choices[shootCursor];
    shootCursor = 0;
    shootUITime = 0;
    switch (shootUI) {
        case 1:
            eligible[side].erase(std::find(eligible[side].begin(), eligible[side].end(), chosen));
            toDrop[side] -= 1;
            shootNextUI();
            break;
        case 2:
            kickOrder[side].push_back(chosen);
            shootNextUI();
            break;
        default:
            shootUI = 0;
            shootUISide = -1;
            shootoutKick(side, chosen);
            break;
    }
}
