// The European places of the classic format: the C1's three qualifying rounds
// and group stage, the C3's qualifying and first rounds and the Intertoto's
// three rounds, given out by coefficient rank from every country's league
// order and cup; the forecast of the screens and the clubs the
// European-cups-only career offers; and the places of the league-phase
// format, whose three cups take 17 lists.
#include "career/international/euro_places.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "career/career.h"
#include "career/international/euro_internal.h"
#include "editor/compedit.h"
#include "world/rng.h"
#include "world/world.h"

namespace {

// The lists of EuroSpots.
enum SpotList : int {
    C1_QUALIFYING_1 = 0, C1_QUALIFYING_2 = 1, C1_QUALIFYING_3 = 2, C1_GROUPS = 3,
    C3_QUALIFYING = 4, C3_FIRST_ROUND = 5,
    INTERTOTO_1 = 6, INTERTOTO_2 = 7, INTERTOTO_3 = 8,
};

// The C1's lists from its group stage back, with the clubs each keeps.
constexpr int C1_LISTS[4] = {C1_GROUPS, C1_QUALIFYING_3, C1_QUALIFYING_2, C1_QUALIFYING_1};
constexpr size_t C1_CAPS[4] = {16, 18, 18, 20};
constexpr size_t C3_FIRST_ROUND_CAP = 36;
constexpr size_t C3_QUALIFYING_CAP = 82;
constexpr size_t INTERTOTO_1_CAP = 40, INTERTOTO_2_CAP = 12, INTERTOTO_3_CAP = 8;
constexpr int DRAWN_C3_PLACES = 3;        // extra C3 places drawn among the countries ranked 1 to 30
constexpr int FILL_UP_PASSES = 3;
constexpr uint64_t SEASON_END_DRAW_SEED = 0x45C0A1E5EA50ull;   // mixed with the season's year

// Editor cup qualifications that move the winner into a European cup.
constexpr int EDITOR_CHAMPIONS_LEAGUE = 3, EDITOR_EUROPA_LEAGUE = 4, EDITOR_CONFERENCE_LEAGUE = 5;

struct Country {
    int rank = 99;
    std::string code;
    CountryResult result;
};

// The working state of one allocation: the lists, the four C3 tiers that
// become its qualifying round (tier 3 takes the clubs pushed out of the C1)
// and the clubs already placed.
struct Placing {
    EuroSpots spots;
    std::vector<int32_t> tiers[4];
    std::vector<char> placed;

    Placing() : placed(g_world.teams.size(), 0) {}

    bool isPlaced(int32_t team) const { return team >= 0 && team < (int)placed.size() && placed[team]; }
    void mark(int32_t team, bool on) {
        if (team >= 0 && team < (int)placed.size()) placed[team] = on;
    }
    // Appends the club and marks it placed; nothing for -1 or a placed club.
    void place(std::vector<int32_t>& list, int32_t team) {
        if (!g_world.validTeam(team) || isPlaced(team)) return;
        list.push_back(team);
        mark(team, true);
    }
    void place(int list, int32_t team) { place(spots.lists[list], team); }
    // The first club of the league order after the champion not placed yet; -1 none.
    int32_t nextClub(const Country& country) const {
        const std::vector<int32_t>& order = country.result.clubs;
        for (size_t i = 1; i < order.size(); ++i)
            if (!isPlaced(order[i])) return order[i];
        return -1;
    }
};

// The club at a league position counted from 1; -1 when the order is shorter.
int32_t position(const Country& country, size_t at) {
    const std::vector<int32_t>& order = country.result.clubs;
    return at >= 1 && at <= order.size() ? order[at - 1] : -1;
}

// Every country of the coefficient table by rank (then code), with its outcome.
std::vector<Country> rankedCountries(const Career& career, bool finished) {
    std::vector<Country> countries;
    for (const UefaCountry& row : career.uefaCountries) {
        Country country;
        country.rank = career.uefaRank(row.code);
        country.code = row.code;
        countries.push_back(std::move(country));
    }
    std::sort(countries.begin(), countries.end(),
              [](const Country& a, const Country& b) { return std::tie(a.rank, a.code) < std::tie(b.rank, b.code); });
    for (Country& country : countries) country.result = countryResult(career, country.code, finished);
    return countries;
}

// The C1: the holder and the champions and runners-up of the best-ranked
// countries in the group stage, the others in the qualifying rounds.
void placeChampionsCup(Placing& p, const std::vector<Country>& countries, int32_t holder) {
    p.place(C1_GROUPS, holder);
    for (const Country& c : countries) {
        if (c.code == "LIE" || c.rank > 9) continue;
        p.place(C1_GROUPS, position(c, 1));
        if (c.rank <= 6) p.place(C1_GROUPS, position(c, 2));
    }
    for (const Country& c : countries) {
        if (c.code == "LIE") continue;
        if (c.rank <= 3) {
            p.place(C1_QUALIFYING_3, position(c, 3));
            p.place(C1_QUALIFYING_3, position(c, 4));
        } else if (c.rank <= 6) {
            p.place(C1_QUALIFYING_3, position(c, 3));
        } else if (c.rank <= 9) {
            p.place(C1_QUALIFYING_3, position(c, 2));
        } else if (c.rank <= 16) {
            p.place(C1_QUALIFYING_3, position(c, 1));
        }
    }
    for (const Country& c : countries) {
        if (c.code == "LIE") continue;
        if (c.rank >= 10 && c.rank <= 15) p.place(C1_QUALIFYING_2, position(c, 2));
        else if (c.rank >= 17 && c.rank <= 28) p.place(C1_QUALIFYING_2, position(c, 1));
        else if (c.rank >= 29) p.place(C1_QUALIFYING_1, position(c, 1));
    }
}

// The C3 places of one country: its cup candidate (the cup winner, else the
// finalist, when not placed yet), France's league-cup winner, then its next
// league clubs; the first d go to the first round, the others to the
// qualifying round's tiers.
void placeCountryInUefaCup(Placing& p, const Country& c, const Career& career, bool finished) {
    int32_t cupCandidate = -1;
    if (g_world.validTeam(c.result.cupWinner) && !p.isPlaced(c.result.cupWinner)) cupCandidate = c.result.cupWinner;
    else if (g_world.validTeam(c.result.cupFinalist) && !p.isPlaced(c.result.cupFinalist))
        cupCandidate = c.result.cupFinalist;
    if (c.code == "LIE") {
        p.place(p.tiers[0], cupCandidate);
        return;
    }
    const size_t direct = c.rank <= 8 ? 3 : c.rank <= 18 ? 1 : 0;
    const size_t further = c.rank <= 6 ? 0 : c.rank <= 15 ? 1 : c.rank <= 49 ? 2 : 1;

    std::vector<int32_t> candidates;
    auto take = [&](int32_t team) {
        if (team < 0) return;
        candidates.push_back(team);
        p.mark(team, true);
    };
    take(cupCandidate >= 0 ? cupCandidate : p.nextClub(c));
    if (c.code == "FRA" && finished) {
        const Competition* leagueCup = seasonComp(career, career.leagueCupComp);
        if (leagueCup && g_world.validTeam(leagueCup->winner) && !p.isPlaced(leagueCup->winner) &&
            !isReserveSide(leagueCup->winner))
            take(leagueCup->winner);
    }
    while (candidates.size() < direct + further) {
        const int32_t next = p.nextClub(c);
        if (next < 0) break;
        take(next);
    }
    for (int32_t team : candidates) p.mark(team, false);
    for (size_t k = 0; k < candidates.size(); ++k) {
        if (k < direct) p.place(C3_FIRST_ROUND, candidates[k]);
        else p.place(p.tiers[std::min<size_t>(k - direct, 2)], candidates[k]);
    }
}

// Three more C3 places, each to the next club of a country drawn among those
// ranked 1 to 30 (each country once).
void drawUefaCupPlaces(Placing& p, const std::vector<Country>& countries) {
    std::vector<const Country*> draw;
    for (const Country& c : countries)
        if (c.rank <= 30 && c.code != "LIE") draw.push_back(&c);
    for (int k = 0; k < DRAWN_C3_PLACES && !draw.empty(); ++k) {
        const size_t at = g_rng.next() % draw.size();
        p.place(p.tiers[1], p.nextClub(*draw[at]));
        draw.erase(draw.begin() + (std::ptrdiff_t)at);
    }
}

// The C1's lists dealt out again to their sizes, group stage first; the clubs
// left over go to the C3 qualifying round.
void capChampionsCup(Placing& p) {
    std::vector<int32_t> joined;
    for (int list : C1_LISTS) {
        joined.insert(joined.end(), p.spots.lists[list].begin(), p.spots.lists[list].end());
        p.spots.lists[list].clear();
    }
    size_t next = 0;
    for (int i = 0; i < 4; ++i)
        for (size_t k = 0; k < C1_CAPS[i] && next < joined.size(); ++k) p.spots.lists[C1_LISTS[i]].push_back(joined[next++]);
    p.tiers[3].insert(p.tiers[3].end(), joined.begin() + (std::ptrdiff_t)next, joined.end());
}

// The C3 first round keeps its first 36; the others go to the front of tier 1
// one by one (so in reverse order). Then the qualifying round: the tiers in
// order, its first 82; the others are free to be placed again.
void capUefaCup(Placing& p) {
    std::vector<int32_t>& firstRound = p.spots.lists[C3_FIRST_ROUND];
    for (size_t k = C3_FIRST_ROUND_CAP; k < firstRound.size(); ++k) p.tiers[1].insert(p.tiers[1].begin(), firstRound[k]);
    if (firstRound.size() > C3_FIRST_ROUND_CAP) firstRound.resize(C3_FIRST_ROUND_CAP);

    std::vector<int32_t>& qualifying = p.spots.lists[C3_QUALIFYING];
    for (const std::vector<int32_t>& tier : p.tiers)
        for (int32_t team : tier) {
            if (qualifying.size() < C3_QUALIFYING_CAP) qualifying.push_back(team);
            else p.mark(team, false);
        }
}

// Up to three passes over the countries while the C3 has room: each gives
// its next club to the first round, else to the qualifying round.
void fillUefaCup(Placing& p, const std::vector<Country>& countries) {
    std::vector<int32_t>& firstRound = p.spots.lists[C3_FIRST_ROUND];
    std::vector<int32_t>& qualifying = p.spots.lists[C3_QUALIFYING];
    auto room = [&] { return firstRound.size() < C3_FIRST_ROUND_CAP || qualifying.size() < C3_QUALIFYING_CAP; };
    for (int pass = 0; pass < FILL_UP_PASSES && room(); ++pass)
        for (const Country& c : countries) {
            if (c.code == "LIE") continue;
            if (!room()) break;
            const int32_t next = p.nextClub(c);
            p.place(firstRound.size() < C3_FIRST_ROUND_CAP ? firstRound : qualifying, next);
        }
}

// The Intertoto in six passes; in each a country gives at most its next
// club, and nobody when that club is a reserve side.
void placeIntertoto(Placing& p, const std::vector<Country>& countries) {
    struct Pass {
        int fromRank, toRank, list;
        size_t cap;
    };
    const Pass passes[] = {
        {1, 8, INTERTOTO_3, INTERTOTO_3_CAP},     {1, 12, INTERTOTO_2, INTERTOTO_2_CAP},
        {13, 99, INTERTOTO_1, INTERTOTO_1_CAP},   {9, 99, INTERTOTO_3, INTERTOTO_3_CAP},
        {13, 99, INTERTOTO_2, INTERTOTO_2_CAP},   {13, 99, INTERTOTO_1, INTERTOTO_1_CAP},
    };
    for (const Pass& pass : passes)
        for (const Country& c : countries) {
            if (c.code == "LIE" || c.rank < pass.fromRank || c.rank > pass.toRank) continue;
            if (p.spots.lists[pass.list].size() >= pass.cap) break;
            const int32_t next = p.nextClub(c);
            if (!isReserveSide(next)) p.place(pass.list, next);
        }
}

// Editor cups that qualify their winner for a European cup: the winner
// leaves every list and enters the list `entry` names for that cup (indexed
// by the editor's qualification code, 3 to 5).
void placeEditorWinners(std::span<std::vector<int32_t>> lists, const int (&entry)[6], const Career& career,
                        bool finished) {
    for (const EditorCupDef& def : g_editorCups) {
        const int q = def.qualification;
        if (!def.active || (q != EDITOR_CHAMPIONS_LEAGUE && q != EDITOR_EUROPA_LEAGUE && q != EDITOR_CONFERENCE_LEAGUE))
            continue;
        const int32_t winner = editorCupWinner(career, def.id, finished);
        if (winner < 0 || isReserveSide(winner)) continue;
        for (std::vector<int32_t>& list : lists) list.erase(std::remove(list.begin(), list.end(), winner), list.end());
        lists[entry[q]].push_back(winner);
    }
}

EuroSpots classicPlaces(const Career& career, const std::vector<Country>& countries, bool finished) {
    Placing p;
    placeChampionsCup(p, countries, career.uclHolder);
    p.place(C3_FIRST_ROUND, career.uelHolder);
    for (const Country& c : countries) placeCountryInUefaCup(p, c, career, finished);
    drawUefaCupPlaces(p, countries);
    capChampionsCup(p);
    capUefaCup(p);
    fillUefaCup(p, countries);
    placeIntertoto(p, countries);
    if (career.euroOnly) {
        // No summer cup: its three best entrants join the C3's first round.
        std::vector<int32_t>& best = p.spots.lists[INTERTOTO_3];
        std::vector<int32_t>& firstRound = p.spots.lists[C3_FIRST_ROUND];
        firstRound.insert(firstRound.end(), best.begin(), best.begin() + (std::ptrdiff_t)std::min<size_t>(3, best.size()));
        for (int list : {INTERTOTO_1, INTERTOTO_2, INTERTOTO_3}) p.spots.lists[list].clear();
    }
    // The C1's first qualifying round, or the C3's qualifying round.
    constexpr int entry[6] = {0, 0, 0, C1_QUALIFYING_1, C3_QUALIFYING, C3_QUALIFYING};
    placeEditorWinners(p.spots.lists, entry, career, finished);
    return p.spots;
}

// The league-phase format -------------------------------------------------------------

// The lists of NewEuroSpots.
enum NewSpotList : int {
    UCL_Q1 = 0, UCL_Q2 = 1, UCL_Q3 = 2, UCL_PLAY_OFF = 3, UCL_LEAGUE = 4, UCL_CHAMPIONS = 5, UCL_RESERVE = 6,
    UEL_Q3 = 7, UEL_PLAY_OFF = 8, UEL_LEAGUE = 9, UEL_RESERVE = 10,
    UECL_Q1 = 11, UECL_Q2 = 12, UECL_Q3 = 13, UECL_PLAY_OFF = 14, UECL_LEAGUE = 15, UECL_RESERVE = 16,
};
constexpr size_t RESERVE_CAP = 12;

// The working state of a league-phase allocation.
struct NewPlacing {
    NewEuroSpots spots;
    Placing placing;   // only its placed set

    bool isPlaced(int32_t team) const { return placing.isPlaced(team); }
    // Appends the club and marks it placed; nothing for -1, a placed club or a reserve side.
    void place(int list, int32_t team) {
        if (!isReserveSide(team)) placing.place(spots.lists[list], team);
    }
    // The first club of the league order, the champion included, neither placed nor a reserve side.
    int32_t freeClub(const Country& c) const {
        for (int32_t team : c.result.clubs)
            if (!isPlaced(team) && !isReserveSide(team)) return team;
        return -1;
    }
    void placeFree(int list, const Country& c, int count = 1) {
        for (int k = 0; k < count; ++k) place(list, freeClub(c));
    }
    // The cup winner, else (when there is one) the finalist, else the first free club.
    int32_t cupChoice(const Country& c) const {
        const int32_t winner = c.result.cupWinner, finalist = c.result.cupFinalist;
        if (g_world.validTeam(winner) && !isPlaced(winner)) return winner;
        if (g_world.validTeam(winner) && g_world.validTeam(finalist) && !isPlaced(finalist)) return finalist;
        return freeClub(c);
    }
};

// The C1 list of a country's champion by rank.
int championList(int rank) {
    return rank <= 10 ? UCL_LEAGUE : rank <= 12 ? UCL_PLAY_OFF : rank <= 15 ? UCL_Q3 : rank <= 28 ? UCL_Q2 : UCL_Q1;
}

// The two countries of the latest season's best points (equal points by code).
std::vector<const Country*> bestLastSeason(const Career& career, const std::vector<Country>& countries) {
    std::vector<std::pair<float, const Country*>> order;
    for (const Country& c : countries) {
        if (c.code == "LIE") continue;
        float points = 0;
        for (const UefaCountry& row : career.uefaCountries)
            if (row.code == c.code) points = row.seasons[4];
        order.push_back({points, &c});
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second->code < b.second->code;
    });
    std::vector<const Country*> best;
    for (size_t k = 0; k < order.size() && k < 2; ++k) best.push_back(order[k].second);
    return best;
}

void placeNewChampionsLeague(NewPlacing& p, const Career& career, const std::vector<Country>& countries) {
    p.place(UCL_LEAGUE, career.uclHolder);
    p.place(UCL_LEAGUE, career.uelHolder);
    for (const Country& c : countries) {
        if (c.code == "LIE") continue;
        const int32_t champion = c.result.clubs.empty() ? -1 : c.result.clubs.front();
        if (champion >= 0 && !isReserveSide(champion)) p.spots.lists[UCL_CHAMPIONS].push_back(champion);
        p.place(championList(c.rank), champion >= 0 && !p.isPlaced(champion) ? champion : p.freeClub(c));
        p.placeFree(UCL_LEAGUE, c, c.rank <= 4 ? 3 : c.rank == 5 ? 2 : c.rank == 6 ? 1 : 0);
    }
    for (const Country* c : bestLastSeason(career, countries)) p.placeFree(UCL_LEAGUE, *c);
    for (const Country& c : countries) {
        if (c.code == "LIE") continue;
        if (c.rank >= 5 && c.rank <= 9) p.placeFree(UCL_Q3, c);
        else if (c.rank >= 10 && c.rank <= 15) p.placeFree(UCL_Q2, c);
    }
}

void placeNewSecondCups(NewPlacing& p, const Career& career, const std::vector<Country>& countries) {
    for (const Country& c : countries) {
        if (c.code == "LIE") continue;
        if (c.rank <= 12) p.place(UEL_LEAGUE, p.cupChoice(c));
        else if (c.rank <= 16) p.place(UEL_Q3, p.cupChoice(c));
    }
    p.place(UEL_LEAGUE, career.ueclHolder);
    for (const Country& c : countries)
        if (c.code != "LIE" && c.rank <= 5) p.placeFree(UEL_LEAGUE, c);

    for (const Country& c : countries) {
        if (c.code == "LIE") {
            p.place(UECL_Q1, c.result.cupWinner);
        } else if (c.rank <= 6) {
            p.placeFree(UECL_LEAGUE, c);
        } else if (c.rank <= 9) {
            p.placeFree(UECL_PLAY_OFF, c, 2);
        } else if (c.rank <= 12) {
            p.placeFree(UECL_Q3, c, 2);
        } else if (c.rank <= 16) {
            p.placeFree(UECL_Q2, c);
        } else {
            const int list = c.rank <= 33 ? UECL_Q2 : UECL_Q1;
            p.place(list, p.cupChoice(c));
            p.placeFree(list, c, c.rank <= 20 ? 2 : 1);
        }
    }
}

// Each reserve list: one pass over the countries while it has room, each
// adding its first club not placed and not in the list yet. These clubs stay
// free, so one club may stand on all three lists.
void fillReserveLists(NewPlacing& p, const std::vector<Country>& countries) {
    for (int list : {UCL_RESERVE, UEL_RESERVE, UECL_RESERVE}) {
        std::vector<int32_t>& reserve = p.spots.lists[list];
        for (const Country& c : countries) {
            if (c.code == "LIE" || reserve.size() >= RESERVE_CAP) continue;
            for (int32_t team : c.result.clubs)
                if (!p.isPlaced(team) && !isReserveSide(team) && std::find(reserve.begin(), reserve.end(), team) == reserve.end()) {
                    reserve.push_back(team);
                    break;
                }
        }
    }
}

NewEuroSpots leaguePhasePlaces(const Career& career, const std::vector<Country>& countries, bool finished) {
    NewPlacing p;
    placeNewChampionsLeague(p, career, countries);
    placeNewSecondCups(p, career, countries);
    fillReserveLists(p, countries);
    constexpr int entry[6] = {0, 0, 0, UCL_Q1, UEL_Q3, UECL_Q1};
    placeEditorWinners(p.spots.lists, entry, career, finished);
    return p.spots;
}

// The classic-layout lists the places screen shows for the league-phase places.
EuroSpots shownPlaces(const NewEuroSpots& spots) {
    EuroSpots shown;
    auto join = [&](int into, std::initializer_list<int> from) {
        for (int list : from) shown.lists[into].insert(shown.lists[into].end(), spots.lists[list].begin(), spots.lists[list].end());
    };
    join(0, {UCL_Q1});
    join(1, {UCL_Q2});
    join(2, {UCL_Q3, UCL_PLAY_OFF});
    join(3, {UCL_LEAGUE});
    join(4, {UEL_Q3});
    join(5, {UEL_LEAGUE});
    join(6, {UECL_Q1, UECL_Q2, UECL_Q3, UECL_PLAY_OFF, UECL_LEAGUE});
    return shown;
}

int32_t firstFirstTeamNamed(const char* name) {
    for (int t = 0; t < (int)g_world.teams.size(); ++t)
        if (g_world.teams[t].parent < 0 && g_world.teams[t].name == name) return t;
    return -1;
}

}  // namespace

void computeEuro(Career& career, bool seasonEnd) {
    // At the season end the chances (countries without a pyramid, cups not
    // finished, the drawn C3 places) come from the season itself, whatever
    // the shared generator went through before: the forecast shown on the
    // season-end page is then the season change's own.
    const Rng shared = g_rng;
    if (seasonEnd) g_rng = Rng(SEASON_END_DRAW_SEED ^ (uint64_t)(uint32_t)career.year);
    const std::vector<Country> countries = rankedCountries(career, seasonEnd);
    if (career.opts[OPT_LEAGUE_PHASE]) {
        career.newEuroSpots = leaguePhasePlaces(career, countries, seasonEnd);
        career.euroSpots = shownPlaces(career.newEuroSpots);
    } else {
        career.euroSpots = classicPlaces(career, countries, seasonEnd);
    }
    if (seasonEnd) g_rng = shared;
}

void takeEuropeanHolders(Career& career) {
    auto winner = [&career](int index) {
        const Competition* cup = seasonComp(career, index);
        return cup && g_world.validTeam(cup->winner) ? cup->winner : -1;
    };
    career.uclHolder = winner(career.uclComp);
    career.uelHolder = winner(career.uelComp);
    career.ueclHolder = winner(career.ueclComp);
}

EuroSpots Career::previewEuro() {
    const EuroSpots keptSpots = euroSpots;
    const NewEuroSpots keptNewSpots = newEuroSpots;
    const int32_t keptHolders[3] = {uclHolder, uelHolder, ueclHolder};
    const std::vector<UefaCountry> keptCountries = uefaCountries;
    std::vector<std::array<float, 5>> keptClubs(g_world.teams.size());
    for (size_t t = 0; t < keptClubs.size(); ++t)
        std::copy(std::begin(g_world.teams[t].coeffPoints), std::end(g_world.teams[t].coeffPoints), keptClubs[t].begin());

    // The season change's order: this season's winners hold the cups, then
    // the points are added, then the places given.
    takeEuropeanHolders(*this);
    computeUefaPoints(*this);
    computeEuro(*this, true);
    EuroSpots forecast = euroSpots;

    euroSpots = keptSpots;
    newEuroSpots = keptNewSpots;
    uclHolder = keptHolders[0], uelHolder = keptHolders[1], ueclHolder = keptHolders[2];
    uefaCountries = keptCountries;
    for (size_t t = 0; t < keptClubs.size(); ++t)
        std::copy(keptClubs[t].begin(), keptClubs[t].end(), g_world.teams[t].coeffPoints);
    return forecast;
}

std::vector<int> euroCandidates() {
    Career temporary;
    temporary.pyramids = g_basePyramids;
    temporary.euroOnly = true;
    // The table of a new career; the clubs' coefficients are left alone, as
    // the places do not read them.
    temporary.uefaCountries = startingCoefficients();
    temporary.uclHolder = firstFirstTeamNamed("Paris Saint-Germain");
    temporary.uelHolder = firstFirstTeamNamed("Aston Villa");
    computeEuro(temporary, false);

    std::vector<int> clubs;
    for (int list : {C1_GROUPS, C1_QUALIFYING_3, C1_QUALIFYING_2, C1_QUALIFYING_1, C3_FIRST_ROUND, C3_QUALIFYING})
        clubs.insert(clubs.end(), temporary.euroSpots.lists[list].begin(), temporary.euroSpots.lists[list].end());
    return clubs;
}
