// Bytes that look like a packed career save, for container tests and
// benchmarks: squads of players (ids, attributes around a level, mostly zero
// history fields, a rating), fixtures of leagues, club names and sets of ids,
// written through the save's own Writer from a fixed seed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "career/save/codec.h"

inline std::string sampleSaveBytes(size_t size, uint32_t seed) {
    static const char* const NAMES[] = {"Olympique Varenne", "FC Brumaire", "AS Pontlieue", "Stade Corbel",
                                        "Racing Mauvière", "US Sarlande"};
    uint32_t s = seed;
    auto next = [&s](uint32_t n) {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) % n;
    };
    struct Player {
        int32_t id, team, age, position;
        int32_t attributes[12];  // around the player's level
        int32_t history[6];      // mostly empty
        float rating;
    };
    struct Fixture {
        int32_t competition, round, home, away, homeGoals, awayGoals, flags;
    };
    Writer w;
    w.packed = true;
    w.bytes.reserve(size + 4096);
    int32_t nextId = (int32_t)next(1000);
    for (int32_t team = 0; w.bytes.size() < size; ++team) {
        w.str(NAMES[next(6)]);
        int32_t level = 40 + (int32_t)next(50);
        std::vector<Player> squad(22 + next(8));
        for (Player& p : squad) {
            p.id = nextId++;
            p.team = team;
            p.age = 17 + (int32_t)next(20);
            p.position = (int32_t)next(11);
            for (int32_t& a : p.attributes) a = level + (int32_t)next(12);
            if (next(4) == 0) p.history[next(6)] = 1 + (int32_t)next(30);
            p.rating = (float)level + (float)next(10);
        }
        w.vpod(squad);
        std::vector<Fixture> fixtures(38);
        for (size_t i = 0; i < fixtures.size(); ++i) {
            int32_t base = team / 20 * 20;
            fixtures[i] = {team / 20, (int32_t)i, base + (int32_t)next(20), base + (int32_t)next(20),
                           (int32_t)next(4), (int32_t)next(3), 1};
        }
        w.vpod(fixtures);
        std::vector<uint64_t> seen;
        for (uint64_t v = 1000 + next(100), i = 0, n = next(12); i < n; ++i) seen.push_back(v += 1 + next(40));
        w.vpod(seen);
    }
    w.bytes.resize(size);
    return w.bytes;
}
