// The supporters screens on the real world: the user's club of a new club
// career with a full memory (16 rivalries, 120 events, 80 seasons of gates).
// What a frame of each tab works out besides drawing (its text wrapped into
// lines, or its rows), and what a frame of the party works out (the event,
// the colours, the players' looks, the text's lines). Aim: under 1 ms each.
// Then the whole frames drawn into a headless canvas, for reference, and the
// first opening of a career whose supporters were never made.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/club_screens/club_menu.h"
#include "app/mode_screens/supporters_screen.h"
#include "app/screens.h"
#include "app/text_utils.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/kept_globals.h"
#include "career/career.h"
#include "club/extensions/supporters.h"
#include "world/world.h"

namespace {

// The user's supporters with every list at its bound.
struct FullMemory {
    KeptGlobals kept;
    int club = -1;

    FullMemory() {
        freshWorldCareer();
        if (!g_career.supporters.initialised) g_career.supportersInit();
        club = g_career.userTeam;
        SupporterProfile& p = g_career.supportersProfile(club);
        p.rivalries.clear();
        for (int r = 0; r < 16; ++r) {
            SupporterRivalry x;
            x.otherClub = (club + 1 + 37 * r) % (int)g_world.teams.size();
            x.intensity = 30 + 4 * r;
            x.rivalryKind = r % 4;
            p.rivalries.push_back(x);
        }
        p.events.clear();
        for (int e = 0; e < 120; ++e) {
            SupporterEvent x;
            x.eventKind = e % 12;
            x.year = 1990 + e / 3;
            x.shown = 1;
            x.text = "Fête de la montée : " + std::to_string(1000 + e) +
                     " supporters. Tour du stade, présentation de l'équipe et réception officielle.";
            p.events.push_back(x);
        }
        p.attendanceHistory.clear();
        for (int y = 0; y < 80; ++y)
            p.attendanceHistory.push_back({1950 + y, 17, 17 * (9000 + y), 12000, 6000, 20000, 5000 + y});
        p.recordYear = 2020;
        p.recordOpponentName = "Adversaire";
        p.recordCompetitionName = "Ligue 1";
        p.recordKickoff = "sam. 12 mai 20h45";
        g_supClub = club;
        g_supBack = SCR_HUB;
        g_supPage = 0;
        g_supParty = 119;
        g_supPartyBack = SCR_HUB;
    }
};

// A tab's own work: its text in lines (as supText wraps it) or its rows.
size_t tabWork(const SupporterProfile& p, int club, int tab) {
    auto lines = [](const std::string& text) { return wrapTextSz(linesTranslated(text), 600, 10).size(); };
    switch (tab) {
    case 1: return lines(supTicketsText(p));
    case 2: return lines(supAttendanceText(p, club));
    case 3: return lines(supAtmosphereText(p));
    case 4: return supRivalryRows(p, club).size();
    case 5: return lines(supTrustText(p));
    case 6: {
        size_t n = 0;
        for (int i : supEventOrder(p)) n += supEventRow(p.events[i]).size();
        return n;
    }
    case 7: return supHistoryRows(p).size();
    default: return (size_t)supBarColour(p.loyalty).r;
    }
}

void BM_SupportersTabOwnWork(benchmark::State& state) {
    FullMemory fans;
    const int tab = (int)state.range(0);
    const SupporterProfile& p = g_career.supporters.profiles.at(fans.club);
    size_t n = 0;
    for (auto _ : state) {
        n = tabWork(p, fans.club, tab);
        benchmark::DoNotOptimize(n);
    }
    state.counters["items"] = (double)n;
}
BENCHMARK(BM_SupportersTabOwnWork)->DenseRange(1, 7)->Unit(benchmark::kMicrosecond);

// The party's own work: the profile and event found, the colours, the seven
// players' looks and the text's lines.
void BM_SupportersPartyOwnWork(benchmark::State& state) {
    FullMemory fans;
    size_t n = 0;
    for (auto _ : state) {
        const auto found = g_career.supporters.profiles.find(g_career.userTeam);
        const SupporterEvent& e = found->second.events[g_supParty];
        const Team& club = g_world.teams[g_career.userTeam];
        const Kit& kit = club.kits[0];
        n = (size_t)(kit.second != kit.shirt ? kit.second : kit.shorts);
        for (int i = 0; i < SUP_BUS_PLAYERS; ++i) n += (size_t)supPartyLooks((int)club.squad.size(), i);
        n += supPartyLines(e).size();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_SupportersPartyOwnWork)->Unit(benchmark::kMicrosecond);

void BM_SupportersFrameDrawn(benchmark::State& state) {
    FullMemory fans;
    g_supPage = (int)state.range(0);
    const int left = drawnFrames(state, SCR_SUPPORTERS, screenSupporters);
    if (left != SCR_SUPPORTERS) state.SkipWithError("the supporters screen left");
}
BENCHMARK(BM_SupportersFrameDrawn)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

void BM_SupportersPartyFrameDrawn(benchmark::State& state) {
    FullMemory fans;
    const int left = drawnFrames(state, SCR_SUPPORTER_PARTY, screenSupporterParty);
    if (left != SCR_SUPPORTER_PARTY) state.SkipWithError("the party left its screen");
}
BENCHMARK(BM_SupportersPartyFrameDrawn)->Unit(benchmark::kMicrosecond);

// The first opening before the career made its supporters: every profile
// made and campaigned without credit, once.
void BM_SupportersFirstOpening(benchmark::State& state) {
    FullMemory fans;
    size_t profiles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g_career.supporters = SupporterState{};
        state.ResumeTiming();
        g_career.supportersInit();
        for (auto& entry : g_career.supporters.profiles) g_career.supportersCampaign(entry.first, false);
        profiles = g_career.supporters.profiles.size();
    }
    state.counters["profiles"] = (double)profiles;
}
BENCHMARK(BM_SupportersFirstOpening)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
