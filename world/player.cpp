/*
 * Derives a player's market value, default wage and contract length, folds his season counters
 * into his history, and applies the locally trained rule. Recording a season clears the counters,
 * so whatever needs them must read them first.
 */
#include "world/player.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "world/world.h"

int Player::value() const {
    int ovr = overall();
    // Every five points of overall multiply the value by e: 60 gives 272 at age 25, where the age
    // factor is 1.
    double v = 5.0 * std::exp((ovr - 40) / 5.0);
    double f;
    if (age <= 20) f = 1.6;
    else if (age <= 23) f = 1.35;
    else if (age <= 27) f = 1.0;
    else if (age <= 30) f = 0.7;
    else if (age <= 32) f = 0.4;
    else f = 0.2;
    // Growth counts only when the gap exceeds five points: at 18, overall 60 and potential 80 give
    // 1.6 x 1.6 = 2.56, hence 698.
    if (age <= 23 && potential > ovr + 5) f *= 1.0 + 0.03 * (potential - ovr);
    return static_cast<int>(std::clamp(v * f, 1.0, 250000.0));
}

int Player::defaultWage() const {
    double w = 9.0 * std::exp((overall() - 40) / 6.0);
    return static_cast<int>(std::clamp(w, 1.0, 40000.0));
}

int contractYears(const Player& p) {
    if (p.contractYears) return p.contractYears;
    // Keeps bits 28 and 29 of the wrapped product, 0 to 3, so the length stays the same for a
    // given id.
    return (int)(((static_cast<uint32_t>(p.id) * 506952113u) >> 28) & 3) + 1;
}

// A count added to a line's, kept at the most its field holds.
static uint32_t addedCards(uint32_t line, int more, uint32_t most) {
    const uint32_t sum = line + (uint32_t)(more > 0 ? more : 0);
    return sum < most ? sum : most;
}

void recordPlayerSeason(Player& p, int team, int year, bool closed) {
    if (p.goals < 1 && p.apps < 1 && !closed) return;
    assert(team >= -1 && team <= MAX_SEASON_TEAM);
    // Only the newest line can be extended: a player who returns to a club after a line for
    // another one gets a new line.
    if (!p.history.empty() && p.history.back().year == year && p.history.back().team == team) {
        PlayerSeason& line = p.history.back();
        line.apps += p.apps;
        line.goals += p.goals;
        line.assists += p.assists;
        line.yellowsOfSeason = addedCards(line.yellowsOfSeason, p.yellowsOfSeason, MAX_SEASON_YELLOWS);
        line.redsOfSeason = addedCards(line.redsOfSeason, p.redsOfSeason, MAX_SEASON_REDS);
    } else {
        PlayerSeason line;
        line.year = static_cast<int16_t>(year);
        line.apps = p.apps;
        line.team = team;
        line.goals = p.goals;
        line.assists = p.assists;
        line.yellowsOfSeason = addedCards(0, p.yellowsOfSeason, MAX_SEASON_YELLOWS);
        line.redsOfSeason = addedCards(0, p.redsOfSeason, MAX_SEASON_REDS);
        line.closedByTransfer = closed ? 1 : 0;
        // Every player of the world keeps his history for the whole career:
        // the oldest line makes room for the new one, else the room grows by
        // exactly one line.
        if (p.history.size() >= MAX_HISTORY_LINES) p.history.erase(p.history.begin());
        p.history.push_back(line);
    }
    p.goals = 0;
    p.apps = 0;
    p.assists = 0;
    p.yellowsOfSeason = 0;
    p.redsOfSeason = 0;
}

bool isJfl(const Player& p, int team) {
    if (p.nation < 0) return true;
    return g_world.validTeam(team) && p.nation == g_world.teams[team].nation;
}

// Zero means no minimum: an unknown team, a side other than a women's team of kind 1, a nation
// other than France, or status 2.
int jflMin(int team) {
    if (!g_world.validTeam(team)) return 0;
    const Team& t = g_world.teams[team];
    if (t.category != CAT_WOMEN || t.kind != 1) return 0;
    if (t.nation < 0 || t.nation >= NUM_NATIONS || std::string(NATIONS[t.nation].code) != "FRA") return 0;
    return t.status == 2 ? 0 : 10;
}
