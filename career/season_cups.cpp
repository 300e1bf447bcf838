/*
 * Sets up knockout cups and picks venues and entrants for them. Venue strings take the form
 * "stadium (town)": venueText writes it and venueTown takes it apart, so recentFinalTowns can
 * gather past finals by town. Tiers pass from a pyramid into a table indexed by team, which
 * bestSidePerClub uses to choose among a club's sides.
 */
#include "career/season_cups.h"

#include <algorithm>
#include <map>
#include <utility>

#include "career/career.h"
#include "competition/competition.h"
#include "competition/history.h"
#include "world/pyramid.h"
#include "world/rng.h"
#include "world/world.h"

Competition namedComp(std::string name, std::string shortName, int format, int kind, int identity) {
    Competition comp;
    comp.name = std::move(name);
    comp.shortName = std::move(shortName);
    comp.format = format;
    comp.kind = kind;
    comp.contextId = identity;
    return comp;
}

void simpleCup(Competition& comp, const std::vector<int32_t>& entrants, double firstDate, double lastDate) {
    comp.format = FMT_CUP;
    comp.entrants = {entrants};

    const int n = (int)entrants.size();
    // d becomes the clubs left after the first round, the largest power of two below n: 20
    // entrants give 16, 8, 4, 2, 1, while 16 give 8, 4, 2, 1.
    int d = 1;
    while (d * 2 <= n) d *= 2;
    if (d == n) d /= 2;
    // One entrant or none still gets its one round, which leaves one club.
    d = std::max(d, 1);
    comp.roundSurvivors.clear();
    for (int left = d; left >= 1; left /= 2) comp.roundSurvivors.push_back(left);

    const int rounds = (int)comp.roundSurvivors.size();
    // At least 1, so a single round does not divide by zero and falls on firstDate; otherwise the
    // last round falls exactly on lastDate.
    const int steps = std::max(rounds - 1, 1);
    comp.stageDates.clear();
    for (int i = 0; i < rounds; ++i) comp.stageDates.push_back(firstDate + (lastDate - firstDate) * i / steps);
}

std::string venueText(int team) {
    const Team& t = g_world.teams[team];
    return t.town.empty() ? t.stadium : t.stadium + " (" + t.town + ")";
}

std::string neutralVenue(const std::vector<int32_t>& teams) {
    std::vector<int32_t> firstTeams;
    for (int32_t t : teams)
        if (g_world.validTeam(t) && g_world.teams[t].parent < 0) firstTeams.push_back(t);
    if (firstTeams.empty()) return std::string();
    std::stable_sort(firstTeams.begin(), firstTeams.end(), [](int32_t a, int32_t b) {
        return g_world.teams[a].strength > g_world.teams[b].strength;
    });
    // The draw is among the strongest third, at least one team: 20 first teams leave 6 candidates.
    const size_t kept = std::max<size_t>(firstTeams.size() / 3, 1);
    return venueText(firstTeams[g_rng.next() % kept]);
}

std::string venueTown(const std::string& venue) {
    const size_t open = venue.find('(');
    const size_t close = venue.rfind(')');
    if (open == std::string::npos || close == std::string::npos || open > close) return venue;
    return venue.substr(open + 1, close - open - 1);
}

std::set<std::string> Career::recentFinalTowns(int kind, int seasons) const {
    std::set<std::string> towns;
    for (int y = year - seasons + 1; y <= year; ++y) {
        const std::string venue = histVenue(kind, y);
        if (!venue.empty()) towns.insert(venueTown(venue));
    }
    // The two lists are matched by index, so only the length they share is read.
    const size_t logged = std::min(honours.size(), honourVenues.size());
    for (size_t i = 0; i < logged; ++i) {
        // The same window as the loop above: with year 2030 and 3 seasons, 2027 is skipped and
        // 2028 counts.
        if (honours[i].kind != kind || honours[i].year <= year - seasons || honourVenues[i].empty()) continue;
        towns.insert(venueTown(honourVenues[i]));
    }
    return towns;
}

std::vector<int16_t> pyramidTiers(const Pyramid& pyramid) {
    // -1 marks a team in none of the pyramid's pools.
    std::vector<int16_t> tiers(g_world.teams.size(), -1);
    for (const Pool& pool : pyramid.pools)
        for (int32_t t : pool.teams)
            if (t >= 0 && t < (int)tiers.size()) tiers[t] = (int16_t)pool.tier;
    return tiers;
}

std::vector<int32_t> bestSidePerClub(const std::vector<int16_t>& tiers, const std::vector<int32_t>& teams) {
    auto tierOf = [&](int32_t t) {
        const int tier = t >= 0 && t < (int)tiers.size() ? tiers[t] : -1;
        // A side without a tier ranks as 0, ahead of any side with a positive tier.
        return tier < 0 ? 0 : tier;
    };
    std::map<int32_t, int32_t> kept;   // club -> its side so far
    for (int32_t t : teams) {
        if (!g_world.validTeam(t)) continue;
        const int32_t parent = g_world.teams[t].parent;
        const int32_t club = parent >= 0 ? parent : t;
        auto [it, inserted] = kept.try_emplace(club, t);
        // The lower tier number wins, and on a tie the side listed first stays.
        if (!inserted && tierOf(t) < tierOf(it->second)) it->second = t;
    }
    std::vector<int32_t> sides;
    sides.reserve(kept.size());
    // The map's order makes the result ascend by club index, whatever the order of teams.
    for (const auto& [club, side] : kept) sides.push_back(side);
    return sides;
}

std::vector<int32_t> bestSidePerClub(const Pyramid& pyramid, const std::vector<int32_t>& teams) {
    return bestSidePerClub(pyramidTiers(pyramid), teams);
}
