// The first season of a club career on the real world, as a player starts
// it: one league for every group of every pool of every pyramid, and every
// cup the season start makes. Used by the whole-season test and benchmark;
// the caller builds the world first.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "career/career.h"
#include "competition/competition.h"
#include "world/pyramid.h"
#include "world/rng.h"
#include "world/world.h"

// The first club of the French top division, -1 when the world has none.
inline int firstFrenchClub() {
    for (const Pyramid& pyramid : g_basePyramids) {
        if (pyramid.key != "FRA" || pyramid.region >= 0) continue;
        const int q = pyramid.poolIndex(0, 0);
        if (q >= 0 && !pyramid.pools[q].teams.empty()) return pyramid.pools[q].teams[0];
    }
    return -1;
}

// Starts a running club career of the first French top-division club in
// g_career; returns the number of league competitions of its first season.
inline int startWorldCareer() {
    g_careerActive = true;
    g_career.newClubCareer(firstFrenchClub(), 2026);
    int leagues = 0;
    for (const Competition& c : g_career.season.competitions) leagues += c.kind == 1;
    return leagues;
}

// The user club's U15 side, -1 none.
inline int userU15Side() {
    for (int t = 0; t < (int)g_world.teams.size(); ++t)
        if (g_world.teams[t].parent == g_career.userTeam && g_world.teams[t].category == CAT_U15) return t;
    return -1;
}

// What a player does before the season change: the best prospect of the
// youth-centre cup reserved for the club's U15 side. His id; 0 when there is
// no ranking, no side, or the reservation is refused.
inline int reserveBestProspect() {
    const std::vector<BallonNominee> ranking = g_career.poleRanking();
    const int side = userU15Side();
    std::string refusal;
    if (ranking.empty() || side < 0 || !g_career.recruitPole(ranking[0].playerId, side, refusal)) return 0;
    return ranking[0].playerId;
}

// 64-bit FNV-1a over the bytes given, folded to 32 bits.
struct Digest {
    uint64_t h = 0xCBF29CE484222325ull;
    void mix(const void* data, size_t size) {
        const unsigned char* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 0x100000001B3ull;
    }
    template <class T>
    void value(T v) { mix(&v, sizeof v); }
    uint32_t folded() const { return (uint32_t)(h ^ (h >> 32)); }
};

// A 32-bit digest of everything a season leaves behind: every fixture's
// result, every event, every competition's outcome, every generated player's
// condition, morale, position knowledge and counters, each team's last match
// and the shared generator. A change meant only to make the season faster
// must leave it as it was. (32 bits, so that a benchmark counter shows it exactly.)
inline uint32_t seasonHash() {
    Digest digest;
    auto mix = [&digest](const void* data, size_t size) { digest.mix(data, size); };
    auto value = [&digest](auto v) { digest.value(v); };
    for (const Competition& c : g_career.season.competitions) {
        for (const MatchRes& m : c.matches) {
            value(m.home), value(m.away), value(m.homeGoals), value(m.awayGoals);
            value(m.homePens), value(m.awayPens), value(m.extraTime), value(m.played);
        }
        for (const MEv& e : c.events) mix(&e, sizeof e);
        value(c.winner), value(c.finished);
        for (int32_t t : c.finalOrder) value(t);
    }
    for (const Team& t : g_world.teams) {
        if (!t.squadReady) continue;
        value(t.lastMatchDate);
        for (const Player& p : t.squad) {
            value(p.id), value(p.condition), value(p.morale), value(p.naturalPos), value(p.foot);
            mix(p.familiarity, sizeof p.familiarity);
            mix(p.learnPoints, sizeof p.learnPoints);
            value(p.apps), value(p.goals), value(p.assists), value(p.yellows), value(p.suspension);
            value(p.injury), value(p.yellowsOfSeason), value(p.redsOfSeason);
        }
    }
    value(g_rng.state);
    return digest.folded();
}

// A 32-bit digest of what a season change leaves behind: the archives, every
// pyramid's pools and groups, every team's strength, level and squad (ratings,
// ages, numbers, identifiers, names and history), the new season's
// competitions and news, the retired players' new jobs, the staff, the year
// and the shared generator. A change meant only to make the season change
// faster must leave it as it was.
inline uint32_t seasonChangeHash() {
    Digest digest;
    auto mix = [&digest](const void* data, size_t size) { digest.mix(data, size); };
    auto value = [&digest](auto v) { digest.value(v); };
    auto text = [&mix, &value](const std::string& s) { value(s.size()), mix(s.data(), s.size()); };
    auto list = [&mix, &value](const auto& v) { value(v.size()), mix(v.data(), v.size() * sizeof v[0]); };

    value(g_career.year);
    for (const auto& [team, arch] : g_career.clubArchive) value(team), mix(&arch, sizeof arch);
    for (const auto& [team, lines] : g_career.clubScorers) value(team), list(lines);
    list(g_career.compArchive);
    list(g_career.compAllTime);
    for (const std::string& line : g_career.reconversions) text(line);
    value(g_career.manager.staff.size());
    for (const Pyramid& pyramid : g_career.pyramids)
        for (const Pool& pool : pyramid.pools) {
            value(pool.tier), value(pool.key), value(pool.groupCount), value(pool.groupSize);
            list(pool.teams), list(pool.groupSizes), list(pool.nextGroupSizes);
            for (const auto& group : pool.groups) list(group);
        }
    for (const Team& t : g_world.teams) {
        value(t.strength), value(t.baseTier), value(t.squadReady);
        for (const Player& p : t.squad) {
            value(p.id), text(p.name), value(p.age), value(p.number), value(p.pos), value(p.potential);
            value(p.pace), value(p.shooting), value(p.passing), value(p.tackling), value(p.goalkeeping);
            value(p.stamina), value(p.nation), value(p.female), value(p.skin), value(p.hair);
            list(p.history);
        }
    }
    for (const Competition& c : g_career.season.competitions) {
        text(c.name), value(c.kind);
        for (const MatchRes& m : c.matches) value(m.home), value(m.away), value(m.played);
    }
    for (const std::string& line : g_career.season.news) text(line);
    value(g_world.nextPlayerId);
    value(g_rng.state);
    return digest.folded();
}
