#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/support/kept_globals.h"
#include "career/career.h"
#include "career/save/codec.h"
#include "career/save/extension_sections.h"
#include "club/extensions/museum.h"
#include "club/extensions/personality.h"
#include "competition/season.h"
#include "tests/support/world_season.h"
#include "world/rng.h"
#include "world/text.h"
#include "world/world.h"

// A 32-bit digest of what the supporters keep after a season, which the
// season's digest leaves out: their save section (every profile's mood,
// trusts, gates, attendances, events, rivalries and popular players), each
// club's supporter count, the season's news and the user club's money.
static uint32_t supportersHash() {
    Writer w;
    w.packed = true;
    supportersSave(w, g_career);
    Digest digest;
    digest.mix(w.bytes.data(), w.bytes.size());
    for (const Team& t : g_world.teams) digest.i32(t.stadiumInfo.supporters);
    for (const std::string& line : g_career.season.news) digest.mix(line.data(), line.size());
    digest.i64(g_career.manager.cash), digest.i64(g_career.manager.seasonIncome);
    digest.i64(g_career.manager.gateIncome);
    return digest.folded();
}

// What the season left in the club museums: the bytes of their section as
// the plain save lays them out (records, timelines, matches, players, the
// fixtures each hook has seen).
static uint32_t museumsHash() {
    Writer w;
    museumSave(w, g_career);
    Digest digest;
    digest.mix(w.bytes.data(), w.bytes.size());
    return digest.folded();
}

// A 32-bit digest of the personalities a season leaves behind, record by
// record in id order: traits, scouting, bonds, history and names. The season's
// digest does not read them; a speed-up of the layer must leave it as it was.
static uint32_t personalityHash() {
    Digest d;
    const PersonalityState& state = g_career.personality;
    d.u64(state.players.size());
    for (const PersonalityPlayer* r : personalityById(state)) {
        d.i32(r->playerId), d.i32(r->club), d.i16(r->nextSeasonEnd), d.u8(r->retired), d.u8(r->age);
        d.u8(r->scoutObservation), d.u8(r->scoutPrecision);
        const PlayerPersonality& t = r->traits;
        for (uint8_t trait : {t.ambition, t.professionalism, t.loyalty, t.aggression, t.leadership, t.composure,
                              t.consistency, t.bigMatches, t.sensitivity, t.adaptability})
            d.u8(trait);
        d.u8(r->bondCount);
        for (const PlayerClubRelation* b : personalityBonds(state, *r)) {
            d.i32(b->club), d.i32(b->mentorId), d.i32(b->coachHash);
            for (int16_t v : {b->firstSeason, b->lastMonth, b->lastAppearances, b->lastGoals, b->benchMonths,
                              b->lastDecisionMonth})
                d.i16(v);
            for (uint8_t v : {b->attachment, b->popularity, b->coachBond, b->influence, b->adaptation, b->seasons,
                              b->captain, b->onLoan, b->wantsMove, (uint8_t)b->lastLevel, b->stagnation,
                              b->clubTrained})
                d.u8(v);
        }
        d.u8(r->eventCount);
        for (const PersonalityEvent& e : personalityHistory(state, *r)) {
            d.i32(e.season), d.i32(e.club), d.i32(e.kind);
            d.mix(e.text, strnlen(e.text, sizeof e.text));
        }
        d.text(personalityName(state, *r));
    }
    return d.folded();
}

// A whole season of the world, the first of a club career: a league for every
// group of every pool of every pyramid, every match simulated with its events
// and book-keeping, and the competitions made as others end (play-offs, the
// French cup's national phase, the youth final phases) played in it too.
// The world is built (and, with squads, every squad generated) outside the
// timed part; each run starts from the same freshly built world.
static void runWorldSeason(benchmark::State& state, bool squadsReady) {
    KeptGlobals kept;
    long matches = 0;
    int leagues = 0;
    size_t followUps = 0;
    uint32_t hash = 0, supporters = 0, museums = 0, personalities = 0;
    for (auto _ : state) {
        state.PauseTiming();
        freshWorld();
        if (squadsReady)
            for (int t = 0; t < (int)g_world.teams.size(); ++t) g_world.ensureSquad(t);
        g_rng = Rng(0xC0FFEE);
        leagues = startWorldCareer();
        matches = 0;
        for (const Competition& c : g_career.season.competitions) matches += (long)c.matches.size();
        const size_t startCompetitions = g_career.season.competitions.size();
        state.ResumeTiming();
        benchmark::DoNotOptimize(g_career.season.advance(true));
        state.PauseTiming();
        hash = seasonHash();
        supporters = supportersHash();
        museums = museumsHash();
        personalities = personalityHash();
        followUps = g_career.season.competitions.size() - startCompetitions;
        state.ResumeTiming();
    }
    state.counters["leagues"] = leagues;
    state.counters["matches"] = (double)matches;
    state.counters["follow_ups"] = (double)followUps;   // competitions made during the season
    // What the season left behind, and what the supporters, the museums and
    // the personalities kept of it: unchanged by a speed-up.
    state.SetLabel(fmt("hash %08x supporters %08x museums %08x personalities %08x", hash, supporters, museums,
                       personalities));
    state.counters["us_per_match"] = benchmark::Counter(
        (double)matches * (double)state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

static void BM_WorldSeason(benchmark::State& state) {
    runWorldSeason(state, true);
}
// A season is one long run: on a busy machine the others only ever add to it,
// so with repetitions the fastest run is the figure to compare.
static double fastest(const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); }
BENCHMARK(BM_WorldSeason)->Unit(benchmark::kMillisecond)->Iterations(1)->ComputeStatistics("min", fastest);

// The same season with the club museums' hooks switched off: the difference
// from BM_WorldSeason is the museums' share.
static void BM_WorldSeasonWithoutMuseum(benchmark::State& state) {
    g_museumHooksOn = false;
    runWorldSeason(state, true);
    g_museumHooksOn = true;
}
BENCHMARK(BM_WorldSeasonWithoutMuseum)->Unit(benchmark::kMillisecond)->Iterations(1)->ComputeStatistics("min", fastest);

// The same season with the personality layer switched off: the difference
// from BM_WorldSeason is the personalities' share.
static void BM_WorldSeasonWithoutPersonality(benchmark::State& state) {
    g_personalityOff = true;
    runWorldSeason(state, true);
    g_personalityOff = false;
}
BENCHMARK(BM_WorldSeasonWithoutPersonality)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same season with the supporters' hooks switched off: the difference
// from BM_WorldSeason is the supporters' share.
static void BM_WorldSeasonWithoutSupporters(benchmark::State& state) {
    g_supportersOff = true;
    runWorldSeason(state, true);
    g_supportersOff = false;
}
BENCHMARK(BM_WorldSeasonWithoutSupporters)->Unit(benchmark::kMillisecond)->Iterations(1)->ComputeStatistics("min", fastest);

// The same, squads generated as the season first needs them (a new career's
// first season).
static void BM_WorldSeasonWithSquadGeneration(benchmark::State& state) {
    runWorldSeason(state, false);
}
BENCHMARK(BM_WorldSeasonWithSquadGeneration)->Unit(benchmark::kMillisecond)->Iterations(1);

// One season change on the real world after a simulated first season of a
// club career: awards, summaries, the moves of every pyramid, archives,
// ageing and the next season built. The season is played outside the timed part.
static void BM_EndSeason(benchmark::State& state) {
    KeptGlobals kept;
    for (auto _ : state) {
        state.PauseTiming();
        freshWorldCareer();
        g_career.season.advance(true);
        state.ResumeTiming();
        g_career.endSeason();
    }
    state.counters["competitions"] = (double)g_career.season.competitions.size();
    state.SetLabel(fmt("hash %08x", seasonChangeHash()));   // what the change left behind: unchanged by a speed-up
}
BENCHMARK(BM_EndSeason)->Unit(benchmark::kMillisecond)->Iterations(1);
