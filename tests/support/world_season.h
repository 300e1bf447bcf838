// The first season of a club career on the real world, as a player starts
// it: one league for every group of every pool of every pyramid, and every
// cup the season start makes. Used by the whole-season test and benchmark;
// the caller builds the world first.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "career/career.h"
#include "career/save/archive.h"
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

// 64-bit FNV-1a over the bytes given, folded to 32 bits. A value is mixed
// at the width its call names, whatever its type in memory, so that a field
// narrowed or widened with the same values leaves a digest as it was.
struct Digest {
    uint64_t h = 0xCBF29CE484222325ull;
    void mix(const void* data, size_t size) {
        const unsigned char* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 0x100000001B3ull;
    }
    template <class F, class T>
    void fixed(T v) {
        const F f = static_cast<F>(v);
        mix(&f, sizeof f);
    }
    template <class F, class T, size_t N>
    void fixed(const T (&v)[N]) {
        for (const T& e : v) fixed<F>(e);
    }
    template <class T> void u8(const T& v) { fixed<uint8_t>(v); }
    template <class T> void i16(const T& v) { fixed<int16_t>(v); }
    template <class T> void u16(const T& v) { fixed<uint16_t>(v); }
    template <class T> void i32(const T& v) { fixed<int32_t>(v); }
    template <class T> void u32(const T& v) { fixed<uint32_t>(v); }
    template <class T> void i64(const T& v) { fixed<int64_t>(v); }
    template <class T> void u64(const T& v) { fixed<uint64_t>(v); }
    template <class T> void f32(const T& v) { fixed<float>(v); }
    template <class T> void f64(const T& v) { fixed<double>(v); }
    // A text: its length as 64 bits, then its bytes.
    void text(std::string_view s) { u64(s.size()), mix(s.data(), s.size()); }
    // A fixed text field, all its bytes.
    template <size_t N> void field(const char (&s)[N]) { mix(s, N); }
    // A list: its length as 64 bits, then each element by `each`.
    template <class V, class Each> void list(const V& v, Each each) {
        u64(v.size());
        for (const auto& e : v) each(*this, e);
    }
    template <class V> void ints(const V& v) {
        list(v, [](Digest& d, int32_t e) { d.i32(e); });
    }
    uint32_t folded() const { return (uint32_t)(h ^ (h >> 32)); }
};

// The records the digests read, field by field at their stored widths.
inline void digestOf(Digest& d, const MEv& e) {
    d.i32(e.match), d.i32(e.playerId), d.i32(e.assistId), d.i32(e.team);
    d.u8(e.kind), d.u8(e.minute), d.u8(e.side), d.u8(e.penalty);
}
inline void digestOf(Digest& d, const PlayerSeason& line) {
    d.i16(line.year), d.i16(line.apps), d.i32(line.team), d.i16(line.goals), d.i16(line.assists);
    d.u8(line.yellowsOfSeason), d.u8(line.redsOfSeason), d.u8(line.closedByTransfer), d.u8(0);
}
inline void digestOf(Digest& d, const ArchScorer& line) {
    d.i32(line.playerId), d.field(line.name), d.i16(line.goals), d.i16(line.assists), d.i16(line.matches);
    d.fixed<uint8_t>(line.reserved);
}
inline void digestOf(Digest& d, const ArchRun& run) { d.i16(run.result), d.i16(run.year), d.field(run.label); }
inline void digestOf(Digest& d, const ClubArch& a) {
    d.i16(a.bestLevel), d.i16(a.bestRank), d.i16(a.bestYear), d.field(a.bestLeague);
    for (const ArchRun* run : {&a.nationalCup, &a.leagueCup, &a.regionalCup, &a.districtCup, &a.firstEuroCup,
                               &a.secondEuroCup, &a.megaCup})
        digestOf(d, *run);
    d.i16(a.bigWinFor), d.i16(a.bigWinAgainst), d.i16(a.bigWinYear), d.fixed<uint8_t>(a.reserved0);
    d.i32(a.bigWinOpponent);
    d.i16(a.bigLossFor), d.i16(a.bigLossAgainst), d.i16(a.bigLossYear), d.fixed<uint8_t>(a.reserved1);
    d.i32(a.bigLossOpponent);
    d.i16(a.seasons), d.i16(a.titles), d.fixed<uint8_t>(a.reserved2);
}
inline void digestOf(Digest& d, const CompArchRec& a) {
    d.field(a.family), d.i16(a.year), d.i16(a.topScorerGoals), d.i16(a.topAssisterCount);
    d.fixed<uint8_t>(a.reserved);
    d.i32(a.winner), d.i32(a.finalist), d.i32(a.topScorerTeam), d.i32(a.topAssisterTeam);
    d.field(a.topScorer), d.field(a.topAssister);
}
inline void digestOf(Digest& d, const CompAllTime& a) {
    d.field(a.family), d.i32(a.playerId), d.i32(a.team), d.field(a.name);
    d.i16(a.goals), d.i16(a.assists), d.i16(a.seasons), d.fixed<uint8_t>(a.reserved);
}
template <class V> void digestRecords(Digest& d, const V& v) {
    d.list(v, [](Digest& dd, const auto& e) { digestOf(dd, e); });
}

// A 32-bit digest of everything a season leaves behind: every fixture's
// result, every event, every competition's outcome, every generated player's
// condition, morale, position knowledge and counters, each team's last match
// and the shared generator. A change meant only to make the season faster
// must leave it as it was. (32 bits, so that a benchmark counter shows it exactly.)
inline uint32_t seasonHash() {
    Digest d;
    for (const Competition& c : g_career.season.competitions) {
        for (const MatchRes& m : c.matches) {
            d.i32(m.home), d.i32(m.away), d.i16(m.homeGoals), d.i16(m.awayGoals);
            d.i16(m.homePens), d.i16(m.awayPens), d.u8(m.extraTime), d.u8(m.played);
        }
        for (const MEv& e : c.events) digestOf(d, e);
        d.i32(c.winner), d.u8(c.finished);
        for (int32_t t : c.finalOrder) d.i32(t);
    }
    for (const Team& t : g_world.teams) {
        if (!t.squadReady) continue;
        d.f32(t.lastMatchDate);
        for (const Player& p : t.squad) {
            d.i32(p.id), d.u8(p.condition), d.u8(p.morale), d.u8(p.naturalPos), d.u8(p.foot);
            d.fixed<uint8_t>(p.familiarity);
            d.fixed<uint16_t>(p.learnPoints);
            d.i16(p.apps), d.i16(p.goals), d.i16(p.assists), d.u8(p.yellows), d.u8(p.suspension);
            d.u8(p.injury), d.u8(p.yellowsOfSeason), d.u8(p.redsOfSeason);
        }
    }
    d.u64(g_rng.state);
    return d.folded();
}

// A 32-bit digest of what a season change leaves behind: the archives, every
// pyramid's pools and groups, every team's strength, level and squad (ratings,
// ages, numbers, identifiers, names and history), the new season's
// competitions and news, the retired players' new jobs, the staff, the year
// and the shared generator. A change meant only to make the season change
// faster must leave it as it was.
inline uint32_t seasonChangeHash() {
    Digest d;
    d.i32(g_career.year);
    for (const auto& [team, arch] : g_career.clubArchive) d.i32(team), digestOf(d, arch);
    for (const auto& [team, lines] : g_career.clubScorers) d.i32(team), digestRecords(d, lines);
    digestRecords(d, g_career.compArchive);
    digestRecords(d, g_career.compAllTime);
    for (const std::string& line : g_career.reconversions) d.text(line);
    d.u64(g_career.manager.staff.size());
    for (const Pyramid& pyramid : g_career.pyramids)
        for (const Pool& pool : pyramid.pools) {
            d.i32(pool.tier), d.i32(pool.key), d.i32(pool.groupCount), d.i32(pool.groupSize);
            d.ints(pool.teams), d.ints(pool.groupSizes), d.ints(pool.nextGroupSizes);
            for (const auto& group : pool.groups) d.ints(group);
        }
    for (const Team& t : g_world.teams) {
        d.f32(t.strength), d.i32(t.baseTier), d.u8(t.squadReady);
        for (const Player& p : t.squad) {
            d.i32(p.id), d.text(p.name), d.u8(p.age), d.u8(p.number), d.u8(p.pos), d.u8(p.potential);
            d.u8(p.pace), d.u8(p.shooting), d.u8(p.passing), d.u8(p.tackling), d.u8(p.goalkeeping);
            d.u8(p.stamina), d.i16(p.nation), d.u8(p.female), d.u8(p.skin), d.u8(p.hair);
            digestRecords(d, p.history);
        }
    }
    for (const Competition& c : g_career.season.competitions) {
        d.text(c.name), d.i32(c.kind);
        for (const MatchRes& m : c.matches) d.i32(m.home), d.i32(m.away), d.u8(m.played);
    }
    for (const std::string& line : g_career.season.news) d.text(line);
    d.i32(g_world.nextPlayerId);
    d.u64(g_rng.state);
    return d.folded();
}
