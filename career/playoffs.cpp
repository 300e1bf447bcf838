// Competitions made in the season when others have finished: the promotion
// play-offs between two divisions, which need both final tables, and the
// French cup's national phase, which needs the clubs that came through every
// regional round.
#include "career/playoffs.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "career/career.h"
#include "world/world.h"

namespace {

// The first league of the national pool of `tier`, -1 when the pool or its
// league is missing.
int nationalLeague(const Career& career, const Pyramid& pyramid, int tier) {
    // Pool key 0 is the one looked up for a national tier, and only its first league counts. The
    // stored index is checked against the season's list, so callers may use any non-negative
    // result directly.
    const int q = pyramid.poolIndex(tier, 0);
    if (q < 0 || pyramid.pools[q].leagueComps.empty()) return -1;
    const int league = pyramid.pools[q].leagueComps[0];
    return league >= 0 && league < (int)career.season.competitions.size() ? league : -1;
}

// The id combines pyramid and tier, so one tier boundary gets at most one play-off per season,
// however often startPlayoffs runs.
bool playoffExists(const Season& season, int32_t id) {
    return std::any_of(season.competitions.begin(), season.competitions.end(), [id](const Competition& c) {
        return c.kind == PLAYOFF_KIND && c.contextId == id;
    });
}

// The play-offs between tier t - 1 and tier t of pyramid p, from the final
// orders of both leagues (the lower one without reserve sides).
Competition makePlayoffs(const Pyramid& pyramid, int p, int t, int kind, const std::vector<int32_t>& upper,
                         const std::vector<int32_t>& lower, double date) {
    // Negative promotion counts become 0, so `promoted` is also the index of the best club that
    // did not go up directly: with 2 promoted, lower[2] is the 3rd.
    const int promoted = std::max(0, pyramid.tiers[t].promoted);
    const bool english = pyramid.key == "ENG";
    Competition comp;
    comp.format = FMT_LADDER;
    comp.meetings = 2;
    comp.tieBreak = 0;
    comp.pointsWin = 3;
    comp.kind = PLAYOFF_KIND;
    comp.contextId = playoffId(p, t);
    comp.paramC = 1;
    setPlayoffKind(comp, kind);
    comp.name = "Barrages " + pyramid.tiers[t - 1].name + " / " + pyramid.tiers[t].name;
    comp.shortName = "Barrages";
    comp.neutralFinal = english;

    // Read for every kind, so `upper` needs at least three clubs even where the play-off leaves it
    // out. In a division of 18 this is index 15, the 16th.
    const int32_t thirdLast = upper[upper.size() - 3];
    if (kind == PLAYOFF_LADDER) {
        comp.stageLegs = {1, 1, 2};
        comp.stageDates = {date, date + 0.4, date + 0.8};
        comp.stageNames = {"Barrages L2 : 4e - 5e", "Barrages L2 : contre le 3e", "Barrage L1 / L2"};
        // These clubs wait for the later rungs, in order. With 2 promoted, the 4th meets the 5th
        // first, then the 3rd comes in, then the upper division's third-last club over two legs.
        comp.extraTeams = {lower[promoted], thirdLast};
        comp.addKOStage({{lower[promoted + 1], lower[promoted + 2]}}, 1, date, comp.stageNames[0], false);
    } else if (kind == PLAYOFF_FOUR) {
        comp.stageLegs = {2, english ? 1 : 2};
        comp.stageDates = {date, date + 1.2};
        comp.stageNames = {"Play-offs : demi-finales", "Play-offs : finale"};
        // With 2 promoted, the ties are 6th against 3rd and 5th against 4th. This reads up to
        // lower[promoted + 3], the deepest index of the three kinds.
        comp.addKOStage({{lower[promoted + 3], lower[promoted]}, {lower[promoted + 2], lower[promoted + 1]}}, 2, date,
                        comp.stageNames[0], false);
    } else {
        comp.stageLegs = {2};
        comp.addKOStage({{lower[promoted], thirdLast}}, 2, date, "Barrage", false);
    }
    return comp;
}

}  // namespace

// Runs through every tier boundary of the finished league's pyramid, not just that league's own.
// Whichever of two neighbouring leagues ends last therefore triggers their play-off, and
// boundaries not ready yet are left for a later call.
void Career::startPlayoffs(int competition) {
    if (competition < 0 || competition >= (int)season.competitions.size()) return;
    const Competition& league = season.competitions[competition];
    if (league.format != FMT_LEAGUE || league.contextId <= -100000) return;
    // The pyramid index is the context id's multiple of 100000: 300002 gives pyramid 3.
    const int p = league.contextId / 100000;
    if (p < 0 || p >= (int)pyramids.size() || pyramids[p].tiers.size() < 2) return;

    for (int t = 1; t < (int)pyramids[p].tiers.size(); ++t) {
        const Pyramid& pyramid = pyramids[p];
        const int kind = pyramid.tiers[t].playoffPlaces;
        if (kind == PLAYOFF_NONE) continue;
        const int upperLeague = nationalLeague(*this, pyramid, t - 1);
        const int lowerLeague = nationalLeague(*this, pyramid, t);
        if (upperLeague < 0 || lowerLeague < 0) continue;
        if (!season.competitions[lowerLeague].finished) continue;
        // A four-club play-off takes its clubs from the lower league alone, so it need not wait
        // for the upper one to finish.
        if (kind != PLAYOFF_FOUR && !season.competitions[upperLeague].finished) continue;
        if (playoffExists(season, playoffId(p, t))) continue;

        const std::vector<int32_t> upper = season.competitions[upperLeague].finalOrder;
        std::vector<int32_t> lower;
        for (int32_t team : season.competitions[lowerLeague].finalOrder)
            if (g_world.validTeam(team) && g_world.teams[team].parent < 0) lower.push_back(team);
        const int promoted = std::max(0, pyramid.tiers[t].promoted);
        // Guards the fixed indexes used in makePlayoffs: four clubs below the promoted ones, and
        // three in the upper division.
        if ((int)lower.size() < promoted + 4 || upper.size() < 3) continue;

        // Never before 40.3: a season date of 39 gives 40.3, one of 41 gives 41.3.
        const double date = std::max(season.date + 0.3, 40.3);
        addComp(season, makePlayoffs(pyramid, p, t, kind, upper, lower, date));
    }
}

namespace {

// The names, the survivors list and the dates (one first date plus the seven fixed ones) must all
// keep this length.
constexpr int CDF_NATIONAL_ROUNDS = 8;
const char* const CDF_NATIONAL_ROUND_NAMES[CDF_NATIONAL_ROUNDS] = {
    "7e tour", "8e tour", "32es de finale", "16es de finale", "8es de finale", "Quarts de finale", "Demi-finales",
    "Finale"};
// Dates of the rounds after the first, whose date follows the regional rounds.
const double CDF_NATIONAL_DATES[CDF_NATIONAL_ROUNDS - 1] = {17, 20, 23, 26, 30, 35, 41.3};
constexpr int CDF_LAST_64 = 64;

}  // namespace

// Called with a finished competition; acts only for a regional one, once all of them are finished,
// and only while no national phase exists.
void Career::startCdfNational(int competition) {
    if (cdfNationalComp >= 0 ||
        std::find(cdfRegionalComps.begin(), cdfRegionalComps.end(), competition) == cdfRegionalComps.end())
        return;
    for (int32_t index : cdfRegionalComps)
        if (index >= 0 && index < (int)season.competitions.size() && !season.competitions[index].finished) return;
    const int france = seniorPyramid("FRA");

    Competition cup;
    cup.format = FMT_CUP;
    cup.meetings = 2;
    cup.tieBreak = 0;
    cup.pointsWin = 3;
    cup.name = "Coupe de France";
    cup.shortName = "CdF";
    cup.kind = 2;
    cup.noReserves = true;
    cup.lowerTierHosts = 1;
    cup.regionalDraw = true;
    cup.paramA = 2;

    std::vector<int32_t> first, last;
    for (int32_t index : cdfRegionalComps) {
        if (index < 0 || index >= (int)season.competitions.size()) continue;
        const std::vector<int32_t>& through = season.competitions[index].finalOrder;
        first.insert(first.end(), through.begin(), through.end());
    }
    if (france >= 0) {
        const std::vector<Pool>& pools = pyramids[france].pools;
        if (pools.size() > 1)
            for (int32_t t : pools[1].teams)
                if (g_world.validTeam(t) && g_world.teams[t].parent < 0 && t != cdfHolder) first.push_back(t);
    }
    for (int k = 0; k < 2; ++k)
        if (g_world.overseas[k] >= 0) first.push_back(g_world.overseas[k]);
    if (france >= 0) {
        const std::vector<Pool>& pools = pyramids[france].pools;
        if (!pools.empty()) last = pools[0].teams;
        if (cdfHolder >= 0) last.push_back(cdfHolder);
    }
    // One list per round: `first` plays the 7e tour, nobody joins at the 8e tour, and `last`
    // enters at the 32es de finale.
    cup.entrants = {first, {}, last};

    // Places left for survivors of the 8e tour: 18 top clubs plus a holder make 19, leaving 45,
    // and 45 + 19 fills the 64.
    const int beforeTopClubs = CDF_LAST_64 - (int)last.size();
    // Clubs left after each round. With 176 first entrants the 7e tour leaves 88 and the 8e tour
    // 45; the maximum keeps a small field from dropping below what the next round must leave.
    cup.roundSurvivors = {std::max((int)first.size() / 2, beforeTopClubs), beforeTopClubs, 32, 16, 8, 4, 2, 1};
    cup.stageNames.assign(CDF_NATIONAL_ROUND_NAMES, CDF_NATIONAL_ROUND_NAMES + CDF_NATIONAL_ROUNDS);
    cup.stageDates = {std::max(season.date + 0.5, 15.0)};
    cup.stageDates.insert(cup.stageDates.end(), CDF_NATIONAL_DATES, CDF_NATIONAL_DATES + CDF_NATIONAL_ROUNDS - 1);

    // The cup is moved into the season here, so its first round is drawn through the index, not
    // the local variable.
    const int index = addComp(season, std::move(cup));
    season.competitions[index].cupRound(0, first);
    cdfNationalComp = index;
    cdfComp = index;
}
