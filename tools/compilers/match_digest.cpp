// Plays a few computer matches from fixed seeds between two small hand-made
// clubs and prints one digest line per match: the score, the number of steps
// and a hash of where the ball and every player stood at each step.
//
// The game's build makes this program with g++ and tools/compilers/ makes it
// with its match engine compiled by clang; scripts/compilers.sh compares their
// output: the same seed must play the same match whatever compiler built the
// game, which holds only while every random draw is taken in an order the
// language fixes (never two draws as arguments of one call or operands of one
// operator).
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "match/match.h"
#include "world/positions.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// A club of 16 players rated `rating`: a keeper, four defenders, four
// midfielders, two forwards, then a bench of the same shape.
int addClub(const char* name, const char* shortName, int rating, int32_t shirt) {
    static const int POSITIONS[11] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3};
    Team t;
    t.name = name;
    t.shortName = shortName;
    t.stadium = std::string("Stade ") + shortName;
    t.kind = 1;
    t.id = hashStr(t.name);
    t.squadReady = true;
    for (int k = 0; k < 3; ++k) {
        t.kits[k].shirt = t.kits[k].second = t.kits[k].socks = k == 0 ? shirt : 0xF0F0F0 - 0x202020 * k;
        t.kits[k].shorts = 0x101010;
    }
    for (int i = 0; i < 16; ++i) {
        Player p;
        p.id = g_world.nextPlayerId++;
        p.pos = static_cast<uint8_t>(POSITIONS[i % 11]);
        const int r = rating + (i * 7) % 11 - 5;
        p.pace = p.shooting = p.passing = p.tackling = p.goalkeeping = p.stamina = static_cast<uint8_t>(r);
        p.name = std::string(shortName) + " " + std::to_string(i + 1);
        p.number = static_cast<uint8_t>(i + 1);
        p.age = static_cast<uint8_t>(19 + i % 13);
        initPositions(p);
        t.squad.push_back(p);
    }
    g_world.teams.push_back(t);
    return static_cast<int>(g_world.teams.size()) - 1;
}

uint64_t mixIn(uint64_t h, float v) {
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return (h ^ bits) * 0x100000001B3ull;
}

}  // namespace

int main() {
    g_world = World();
    const int home = addClub("Club Digest Nord", "CDN", 62, 0xC8102E);
    const int away = addClub("Club Digest Sud", "CDS", 58, 0x1D428A);
    const uint64_t seeds[] = {11, 4242, 90001, 777777};
    for (uint64_t seed : seeds) {
        MatchSetup s;
        s.home = home;
        s.away = away;
        s.stadium = g_world.teams[home].stadium;
        for (int32_t& c : s.control) c = -1;
        s.halfSeconds = 90.0f;
        s.weather = static_cast<int32_t>(seed % 6);
        s.pitch = static_cast<int32_t>(seed % 4);
        g_rng = Rng(seed);
        seedMatchRng(seed);
        Match m;
        if (!m.init(s)) {
            std::printf("seed %" PRIu64 ": the match did not start\n", seed);
            return 1;
        }
        uint64_t h = 0xCBF29CE484222325ull;
        int steps = 0;
        for (; steps < 200000 && !m.over; ++steps) {
            m.update(1.0f / 60);
            m.cueCount = m.rumbleCount = 0;
            h = mixIn(mixIn(mixIn(h, m.ballPos.x), m.ballPos.y), m.ballZ);
            for (const MPlayer& p : m.players) h = mixIn(mixIn(h, p.pos.x), p.pos.y);
        }
        std::printf("seed %" PRIu64 ": %d-%d, %zu events, %d steps, digest %016" PRIx64 "\n", seed, m.score[0],
                    m.score[1], m.events.size(), steps, h);
    }
    return 0;
}
