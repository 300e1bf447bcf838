// The kits of a match: each side's kit chosen so the two can be told apart,
// a third kit made for teams without one, and goalkeeper shirts unlike both.
#include <cmath>

#include "match/match_internal.h"
#include "world/world.h"

// Colour distance weighting green most, as the eye does:
// sqrt(2 dR^2 + 4 dG^2 + 3 dB^2) over the 8-bit channels.
float kitDistance(int32_t a, int32_t b) {
    const int dr = ((a >> 16) & 0xFF) - ((b >> 16) & 0xFF);
    const int dg = ((a >> 8) & 0xFF) - ((b >> 8) & 0xFF);
    const int db = (a & 0xFF) - (b & 0xFF);
    return std::sqrt(static_cast<float>(2 * dr * dr + 4 * dg * dg + 3 * db * db));
}

// Shirts a generated third kit may take, in order of preference on ties.
static const int32_t THIRD_KIT_COLOURS[] = {0xFFD700, 0x6CABDD, 0x111111, 0xF47920, 0x00843D,
                                            0x7A1438, 0xFFFFFF, 0x6A2C91, 0x2BB5B0};
// Goalkeeper shirts, in order of preference on ties.
static const int32_t KEEPER_COLOURS[] = {0x2E9E4F, 0xF2D21B, 0x222222, 0x8A8A8A, 0xE85DA8, 0x19C3C8, 0xF47920};

// The candidate whose smallest distance to the given colours is largest (the
// first one on ties).
template <size_t N>
static int32_t farthestColour(const int32_t (&candidates)[N], const int32_t* avoid, int count) {
    int32_t best = candidates[0];
    float bestGap = -1;
    for (int32_t c : candidates) {
        float gap = 1e9f;
        for (int i = 0; i < count; ++i) gap = std::min(gap, kitDistance(c, avoid[i]));
        if (gap > bestGap) best = c, bestGap = gap;
    }
    return best;
}

Kit teamKit(const Team& team, int which) {
    if (which <= 0) return team.kits[0];
    if (which == 1) return team.kits[1];
    if (team.hasThirdKit) return team.kits[2];
    const int32_t avoid[2] = {team.kits[0].shirt, team.kits[1].shirt};
    const int32_t c = farthestColour(THIRD_KIT_COLOURS, avoid, 2);
    Kit kit;
    kit.shirt = c;
    kit.second = team.kits[0].shirt;
    kit.shorts = c == 0xFFFFFF ? 0x111111 : c;
    kit.socks = c;
    kit.pattern = 0;
    return kit;
}

void matchKits(const MatchSetup& setup, Kit out[2]) {
    const Team& home = g_world.teams[setup.home];
    const Team& away = g_world.teams[setup.away];
    out[0] = home.kits[0];
    out[1] = away.kits[0];
    const float shirts = kitDistance(home.kits[0].shirt, away.kits[0].shirt);
    const float shorts = kitDistance(home.kits[0].shorts, away.kits[0].shorts);
    if (!(shirts >= 160 && shirts + shorts >= 250)) out[1] = away.kits[1];
    // Still too close: the away side plays in white, or near-black against white.
    if (kitDistance(out[0].shirt, out[1].shirt) < 120) {
        out[1] = away.kits[1];
        const int32_t plain = out[0].shirt == 0xFFFFFF ? 0x111111 : 0xFFFFFF;
        out[1].shirt = plain;
        out[1].shorts = plain;
    }
    if (setup.kit[0] >= 0) out[0] = teamKit(home, setup.kit[0]);
    if (setup.kit[1] >= 0) out[1] = teamKit(away, setup.kit[1]);
}

void Match::chooseKeeperColours() {
    const int32_t shirts[3] = {kits[0].shirt, kits[1].shirt, 0};
    keeperColour[0] = farthestColour(KEEPER_COLOURS, shirts, 2);
    const int32_t withFirst[3] = {kits[0].shirt, kits[1].shirt, keeperColour[0]};
    keeperColour[1] = farthestColour(KEEPER_COLOURS, withFirst, 3);
}
