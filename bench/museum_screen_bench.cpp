// The club museum's frame on the real world: the user's club of a new
// career with a long managed history (1,200 timeline entries, 150 legendary
// matches with their elevens, 40 seasons and trophies, 80 players). What the
// screen works out besides drawing on the home page (the trophy groups and
// the summary), the legendary matches (page 6) and the timeline (page 10):
// rows, choices and filters built afresh as each frame does. Aim: under 1 ms
// each. Then the whole frames drawn into a headless canvas, for reference.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "app/mode_screens/museum_screen.h"
#include "app/openers.h"
#include "app/screens.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/kept_globals.h"
#include "career/career.h"
#include "club/extensions/museum.h"
#include "tests/support/world_season.h"
#include "world/world.h"

namespace {

template <size_t N>
void put(char (&field)[N], const std::string& text) {
    std::snprintf(field, N, "%s", text.c_str());
}

const char* const MUSEUM_LEAGUES[3] = {"Ligue 1", "Ligue 2", "National"};
const char* const MUSEUM_CUPS[4] = {"Coupe de France", "Trophée des champions", "Ligue des champions", "Ligue Europa"};

// The user's museum filled as after forty managed seasons.
struct LongMuseum {
    KeptGlobals kept;
    int club = -1;

    LongMuseum() {
        freshWorldCareer();
        club = g_career.userTeam;
        g_career.museumState(club);
        ClubHistory& h = g_career.museums[club];
        h.club = club;
        for (int s = 0; s < 40; ++s) {
            MuseumSeason row;
            row.season = 1990 + s;
            row.closed = 1;
            row.promoted = s % 7 == 3;
            row.relegated = s % 9 == 5;
            put(row.leagueName, MUSEUM_LEAGUES[s % 3]);
            put(row.levelStart, MUSEUM_LEAGUES[s % 3]);
            put(row.manager, "Manager du joueur");
            h.seasons.push_back(row);
            MuseumTrophy t;
            t.season = row.season;
            t.kind = s % 5;
            t.final.isFinal = s % 2;
            put(t.competitionName, s % 10 == 0 ? fmtName("Coupe régionale %d", s) : MUSEUM_CUPS[s % 4]);
            h.trophies.push_back(t);
        }
        for (int m = 0; m < 150; ++m) {
            MuseumMatch x;
            x.season = 1990 + m % 40;
            x.homeGoals = m % 6;
            x.awayGoals = m % 3;
            x.homePens = m % 5 == 0 ? 4 : -1;
            x.awayPens = m % 5 == 0 ? 3 : -1;
            x.winner = m % 2 ? club : -1;
            x.attendance = m % 4 ? 20000 + m : -1;
            put(x.competitionName, MUSEUM_CUPS[m % 4]);
            put(x.homeName, g_world.teams[club].name);
            put(x.awayName, "Adversaire " + std::to_string(m));
            put(x.venue, "Stade " + std::to_string(m));
            put(x.homeCaptain, "Capitaine " + std::to_string(m));
            for (int p = 0; p < 22; ++p) put(x.playerNames[p], "Joueur " + std::to_string(m * 22 + p));
            h.legendary.push_back(x);
        }
        for (int e = 0; e < 1200; ++e)
            museumAddEvent(h, 1990 + e % 40, (e * 7) % 44, e % NUM_MUSEUM_CATEGORIES,
                           std::string(e % 3 ? "Vainqueur : " : "Promotion : ") + MUSEUM_LEAGUES[e % 3] + " après une saison n° " +
                               std::to_string(e));
        for (int p = 0; p < 80; ++p) {
            MuseumPlayer x;
            x.id = p + 1;
            x.apps = 10 * p;
            x.goals = p;
            x.hallOfFame = p % 10 == 0;
            put(x.name, "Légende " + std::to_string(p));
            h.players.push_back(x);
        }
        h.managers.resize(1);
        openMuseum(club, SCR_HUB);
    }
    static std::string fmtName(const char* format, int n) {
        char buf[64];
        std::snprintf(buf, sizeof buf, format, n);
        return buf;
    }
};

// One frame's own work on a page: rows, choices and the filter on the first
// competition choice, and on the home page the trophy groups and the
// summary. The rows kept.
size_t museumOwnWork(const ClubHistory& h, int page) {
    std::vector<MuseumRowUI> rows = museumRows(h, page);
    const std::vector<int> years = museumSeasonChoices(h);
    const std::vector<std::string> comps = museumCompChoices(h, page, rows);
    benchmark::DoNotOptimize(years.data());
    rows = museumFilter(std::move(rows), page, 0, comps.size() > 1 ? 1 : 0, comps, true);
    if (page == MU_HOME) {
        const std::vector<MuseumGroup> groups = museumGroups(h);
        benchmark::DoNotOptimize(museumSummaryLine(h, groups));
    }
    return rows.size();
}

void BM_MuseumOwnWork(benchmark::State& state) {
    LongMuseum museum;
    const int page = (int)state.range(0);
    const ClubHistory& h = g_career.museums.at(museum.club);
    state.counters["rows"] = (double)museumRows(h, page).size();
    size_t rows = 0;
    for (auto _ : state) {
        rows = museumOwnWork(h, page);
        benchmark::DoNotOptimize(rows);
    }
    state.counters["timeline"] = (double)h.timeline.size();
    state.counters["legendary"] = (double)h.legendary.size();
    state.counters["kept"] = (double)rows;  // by the filter
}
BENCHMARK(BM_MuseumOwnWork)->Arg(MU_HOME)->Arg(MU_LEGENDARY)->Arg(MU_TIMELINE)->Unit(benchmark::kMicrosecond);

void BM_MuseumFrameDrawn(benchmark::State& state) {
    LongMuseum museum;
    g_muPage = (int)state.range(0);
    const int left = drawnFrames(state, SCR_MUSEUM, screenMuseum);
    if (left != SCR_MUSEUM) state.SkipWithError("the museum left its screen");
}
BENCHMARK(BM_MuseumFrameDrawn)->Arg(MU_HOME)->Arg(MU_LEGENDARY)->Arg(MU_TIMELINE)->Unit(benchmark::kMicrosecond);

}  // namespace
