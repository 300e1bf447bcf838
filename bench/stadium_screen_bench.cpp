// The stadium screen on the real world in the middle of the first season of a
// managed career of Stade Lavallois. What each tab's frame works out besides
// drawing (aim under 1 ms each): the header, the stands tab with its forecasts
// and works prices in the top view and in the 3D view (the stands' geometry),
// the equipment tab's levels and prices, the works tab's rows, the shop's
// fifteen rows, the sponsors' offers and club figures, the turf's wrapped
// texts and costs, the land's prices. Then whole frames of every tab drawn
// into a headless canvas, the 3D view and the turf gauge's 592 columns among
// them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/club_screens/club_menu.h"
#include "app/club_screens/stadium_screen.h"
#include "app/club_screens/stadium_tabs.h"
#include "app/text_utils.h"
#include "app/club_screens/stadium_views.h"
#include "bench/support/drawn_frames.h"
#include "bench/support/mid_season.h"
#include "career/career.h"
#include "club/contracts.h"
#include "club/manager.h"
#include "club/merch.h"
#include "club/money.h"
#include "club/stadium.h"
#include "club/works.h"
#include "world/economy.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr const char* STADIUM_CLUB = "Stade Lavallois";

// The header line and the budget.
void headerWork(const StadiumInfo& s) {
    const int64_t capacity = stadiumCapacity(s);
    benchmark::DoNotOptimize(fmt("Capacité : %d places   Supporters : %d   Dernière affluence : %d (%d%%)",
                                 (int)capacity, (int)s.supporters, (int)s.lastAttendance,
                                 (int)(capacity > 0 ? s.lastAttendance * 100 / capacity : 0)));
    benchmark::DoNotOptimize("Budget : " + money(g_career.manager.cash));
}

// The stands tab: each row's texts, forecast and gauge, and the works
// buttons' prices; with the geometry of the view shown.
void BM_StadiumStandsTabWork(benchmark::State& state) {
    MidSeason season(STADIUM_CLUB);
    const bool iso = state.range(0) != 0;
    const int club = g_career.userTeam;
    const StadiumInfo& s = ensureStadium(club);
    int forecast = 0;
    for (auto _ : state) {
        headerWork(s);
        if (iso) {
            for (const StandInfo& st : s.stands) {
                const float d = stadiumIsoDepth((int64_t)st.capacity + st.vipSeats);
                benchmark::DoNotOptimize(stadiumIsoPoint(-2 - d, 0, 0.8f * d));
            }
            benchmark::DoNotOptimize(stadiumMastHeight(s.lightingLevel));
        } else {
            for (int i = 0; i < NUM_STANDS; ++i) benchmark::DoNotOptimize(stadiumTopStand(s, i));
        }
        forecast = 0;
        for (int i = 0; i < NUM_STANDS; ++i) {
            const StandInfo& st = s.stands[i];
            benchmark::DoNotOptimize(fmt("%d places (%s)", (int)st.capacity, "tribune couverte") +
                                     fmt(" + %d VIP", (int)st.vipSeats));
            benchmark::DoNotOptimize(fmt("Prix : %d EUR", (int)st.price) + fmt("   VIP : %d EUR", (int)st.vipPrice));
            const int f = g_career.expectedAttendance(i, false) + g_career.expectedAttendance(i, true);
            forecast += f;
            benchmark::DoNotOptimize(fmt("Dernier match : %d   Prévision : %d", (int)st.lastCrowd, f));
        }
        benchmark::DoNotOptimize("+500 places " + money(Career::projectCost(club, WORKS_ENLARGE, 0, 500)));
        benchmark::DoNotOptimize("+2000 places " + money(Career::projectCost(club, WORKS_ENLARGE, 0, 2000)));
        benchmark::DoNotOptimize("+50 places VIP " + money(Career::projectCost(club, WORKS_VIP, 0, 50)));
    }
    state.counters["forecast"] = (double)forecast;
}
BENCHMARK(BM_StadiumStandsTabWork)->Arg(0)->Arg(1)->ArgNames({"iso"})->Unit(benchmark::kMicrosecond);

// The equipment tab: eight levels and the price of each next level.
void BM_StadiumEquipmentTabWork(benchmark::State& state) {
    MidSeason season(STADIUM_CLUB);
    const int club = g_career.userTeam;
    const StadiumInfo& s = ensureStadium(club);
    const int kinds[] = {WORKS_BAR,  WORKS_SHOP,   WORKS_PARKING,  WORKS_LIGHTING,
                         WORKS_TURF, WORKS_SCREEN, WORKS_DRESSING, WORKS_MUSEUM};
    for (auto _ : state) {
        headerWork(s);
        for (int kind : kinds) benchmark::DoNotOptimize("Améliorer : " + money(Career::projectCost(club, kind, 0, 0)));
    }
}
BENCHMARK(BM_StadiumEquipmentTabWork)->Unit(benchmark::kMicrosecond);

// A few running works for the works tab, taken away after.
struct RunningWorks {
    std::vector<Project> saved = g_career.manager.projects;
    RunningWorks() {
        const int rows[][4] = {{WORKS_ENLARGE, 2, 2000, 2}, {WORKS_VIP, 0, 50, 2}, {WORKS_BAR, 0, 0, 1},
                               {WORKS_MUSEUM, 0, 0, 4}};
        for (const auto& r : rows) {
            Project p;
            p.kind = r[0], p.stand = r[1], p.amount = r[2], p.monthsLeft = r[3], p.cost = 100;
            g_career.manager.projects.push_back(p);
        }
    }
    ~RunningWorks() { g_career.manager.projects = saved; }
};

// The works tab: each running project's name, months and cost.
void BM_StadiumWorksTabWork(benchmark::State& state) {
    MidSeason season(STADIUM_CLUB);
    RunningWorks works;
    const StadiumInfo& s = ensureStadium(g_career.userTeam);
    for (auto _ : state) {
        headerWork(s);
        for (const Project& p : g_career.manager.projects) {
            std::string name = projectName(p.kind);
            if (worksOnStand(p.kind)) name += std::string(" - ") + "Virage nord";
            if (p.amount) name += fmt(" (+%d)", (int)p.amount);
            benchmark::DoNotOptimize(name);
            benchmark::DoNotOptimize(fmt("%d mois restant%s", (int)p.monthsLeft, p.monthsLeft >= 2 ? "s" : ""));
            benchmark::DoNotOptimize(money(p.cost));
        }
    }
    state.counters["projects"] = (double)g_career.manager.projects.size();
}
BENCHMARK(BM_StadiumWorksTabWork)->Unit(benchmark::kMicrosecond);

// The shop tab: the header's sums and each product row's texts and colour.
void BM_StadiumShopTabWork(benchmark::State& state) {
    MidSeason season(STADIUM_CLUB);
    const int club = g_career.userTeam;
    const Team& t = g_world.teams[club];
    if (!t.merch.initialised) initMerch(club);
    const Merch& mc = t.merch;
    for (auto _ : state) {
        headerWork(t.stadiumInfo);
        int64_t products = (int64_t)mc.shirtRevenue + mc.onlineRevenue;
        for (int32_t p : mc.profit) products += p;
        benchmark::DoNotOptimize("Ventes de la saison : " + money(g_career.manager.shopIncome) + "   (produits : " +
                                 money(products / 1000) + ")");
        benchmark::DoNotOptimize("Développer : " + money(60));
        for (int r = 0; r < NUM_MERCH + 1; ++r) {
            const int price = r == 0 ? t.stadiumInfo.shirtPrice : mc.prices[r - 1];
            const int ref = r == 0 ? shirtRefPrice(t.status) : merchRefPrice(r - 1, t.status);
            benchmark::DoNotOptimize(r == 0 ? std::string("Maillot officiel") : std::string(merchName(r - 1)));
            benchmark::DoNotOptimize(price > 1.3 * ref);
            benchmark::DoNotOptimize(fmt("%d EUR", price) + fmt("%d", ref));
            benchmark::DoNotOptimize(fmt("%d", (int)(r == 0 ? mc.shirtsSold : mc.unitsSold[r - 1])));
            benchmark::DoNotOptimize(money((r == 0 ? mc.shirtRevenue : mc.profit[r - 1]) / 1000));
        }
    }
}
BENCHMARK(BM_StadiumShopTabWork)->Unit(benchmark::kMicrosecond);

// The sponsors tab: the shirt offer, the naming offer and the club's figures.
void BM_StadiumSponsorsTabWork(benchmark::State& state) {
    MidSeason season(STADIUM_CLUB);
    const int club = g_career.userTeam;
    const Team& t = g_world.teams[club];
    const ManagerState& m = g_career.manager;
    int64_t offer = 0;
    for (auto _ : state) {
        headerWork(t.stadiumInfo);
        const ShirtOffer o = shirtSponsorOffer(club, 2);
        offer = o.perSeason;
        benchmark::DoNotOptimize(fmt("Offre : %s - ", o.name) + money(o.perSeason) + " par an");
        benchmark::DoNotOptimize("Offre d'un sponsor pour donner son nom au stade : " + money(g_career.namingOffer()));
        benchmark::DoNotOptimize(money(m.gateIncome) + money(m.stadiumCosts) + statusName(t.status));
        benchmark::DoNotOptimize(requiredCapacity(g_career, club));
        const int reputation = teamReputation(club);
        benchmark::DoNotOptimize(fmt("Réputation du club : %d / 100 (%s)", reputation, reputationLabel(reputation)));
        benchmark::DoNotOptimize(g_career.selectedCountryCode() == "FRA");
    }
    state.counters["offer_k"] = (double)offer;
}
BENCHMARK(BM_StadiumSponsorsTabWork)->Unit(benchmark::kMicrosecond);

// The turf tab: the state line, the wrapped texts and the two costs.
void BM_StadiumTurfTabWork(benchmark::State& state) {
    MidSeason season(STADIUM_CLUB);
    const StadiumInfo& s = ensureStadium(g_career.userTeam);
    for (auto _ : state) {
        headerWork(s);
        benchmark::DoNotOptimize(turfGaugeFill(s.turfQuality));
        benchmark::DoNotOptimize(fmt("État : %s (%d %%)", turfStateName(s.turfQuality), (int)s.turfQuality));
        benchmark::DoNotOptimize(wrapTextSz(std::string("En match : ") + turfEffectText(s.turfQuality), 580, 10));
        benchmark::DoNotOptimize(turfButtonsTop(s.turfQuality));
        benchmark::DoNotOptimize(money(g_career.turfRepairCost()) + money(g_career.turfReplaceCost()));
    }
}
BENCHMARK(BM_StadiumTurfTabWork)->Unit(benchmark::kMicrosecond);

// The land tab: the rent, the purchase price and the annexes' costs.
void BM_StadiumLandTabWork(benchmark::State& state) {
    MidSeason season(STADIUM_CLUB);
    const StadiumInfo& s = ensureStadium(g_career.userTeam);
    for (auto _ : state) {
        headerWork(s);
        benchmark::DoNotOptimize(fmt("Stade municipal loué à la mairie : loyer %s par an.", money(s.rentK).c_str()));
        benchmark::DoNotOptimize("Acheter le stade à la mairie : " + money(g_career.stadiumBuyPrice()));
        for (int j = 0; j < NUM_ANNEXES; ++j) benchmark::DoNotOptimize("Construire : " + money(g_career.annexCost(j)));
    }
}
BENCHMARK(BM_StadiumLandTabWork)->Unit(benchmark::kMicrosecond);

// Whole frames of one tab: 0 the stands in 3D, 1 the stands from above, then
// the equipment, works, shop, sponsors, turf and land tabs.
void BM_StadiumDrawn(benchmark::State& state) {
    MidSeason season(STADIUM_CLUB);
    RunningWorks works;
    const int variant = (int)state.range(0);
    const StadiumScreenState kept = g_stScreen;
    const int tabs[] = {0, 0, 1, 4, 2, 3, 5, 6};
    g_stTab = tabs[variant];
    g_stScreen.prevTab = g_stTab;
    g_stScreen.isoView = variant == 0;
    state.counters["screen_left"] = drawnFrames(state, SCR_STADIUM, screenStadium);
    g_stScreen = kept;
    g_stTab = 0;
}
BENCHMARK(BM_StadiumDrawn)->DenseRange(0, 7)->ArgNames({"tab_view"})->Unit(benchmark::kMicrosecond);

}  // namespace
