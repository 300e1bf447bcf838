#include "world/player.h"

#include <algorithm>
#include <cmath>

#include "world/world.h"

int Player::value() const {
    int ovr = overall();
    double v = 5.0 * std::exp((ovr - 40) / 5.0);
    double f;
    if (age <= 20) f = 1.6;
    else if (age <= 23) f = 1.35;
    else if (age <= 27) f = 1.0;
    else if (age <= 30) f = 0.7;
    else if (age <= 32) f = 0.4;
    else f = 0.2;
    if (age <= 23 && potential > ovr + 5) f *= 1.0 + 0.03 * (potential - ovr);
    return static_cast<int>(std::clamp(v * f, 1.0, 250000.0));
}

int Player::defaultWage() const {
    double w = 9.0 * std::exp((overall() - 40) / 6.0);
    return static_cast<int>(std::clamp(w, 1.0, 40000.0));
}

// Hash terms of the derived attributes: fixed for life by the identifier.
static uint32_t idTerm(int32_t id, uint32_t mul, uint32_t mod) {
    return (static_cast<uint32_t>(id) * mul) % mod;
}

int Player::drib() const {
    if (dribOverride) return dribOverride;
    int x = (45 * pace + 20 * shooting + 35 * passing) / 100 + (int)idTerm(id, 37, 11);
    if (pos == 0) x -= 25;
    return x < 16 ? 10 : std::min(x - 5, 97);
}

int Player::head() const {
    if (headOverride) return headOverride;
    int x = (35 * tackling + 35 * shooting + 30 * stamina) / 100 + (int)idTerm(id, 53, 13);
    if (pos == 1) x += 6;
    else if (pos == 3) x += 4;
    else if (pos == 0) x -= 25;
    return x <= 16 ? 10 : std::min(x - 6, 97);
}

int Player::posi() const {
    if (posiOverride) return posiOverride;
    int b;
    switch (pos) {
        case 0: b = 70 * goalkeeping + 30 * passing; break;
        case 1: b = 60 * tackling + 20 * (passing + stamina); break;
        case 2: b = 50 * passing + 25 * (tackling + stamina); break;
        default: b = 45 * shooting + 35 * pace + 20 * passing; break;
    }
    int ageBonus = age < 25 ? 0 : std::min<int>(age, 30) - 24;
    int x = b / 100 + (int)idTerm(id, 29, 11) + ageBonus;
    return x < 16 ? 10 : std::min(x - 5, 97);
}

int Player::comp() const {
    if (compOverride) return compOverride;
    int ageTerm = age < 20 ? -8 : age <= 27 ? 2 * age - 46 : 10;
    int x = overall() + (int)idTerm(id, 41, 13) + ageTerm;
    int y = x < 23 ? 16 : x - 6;
    return std::min(y, 103) - 6;
}

int contractYears(const Player& p) {
    if (p.contractYears) return p.contractYears;
    return (int)(((static_cast<uint32_t>(p.id) * 506952113u) >> 28) & 3) + 1;
}

void recordPlayerSeason(Player& p, int team, int year, bool closed) {
    if (p.goals < 1 && p.apps < 1 && !closed) return;
    if (!p.history.empty() && p.history.back().year == year && p.history.back().team == team) {
        PlayerSeason& line = p.history.back();
        line.apps += p.apps;
        line.goals += p.goals;
        line.assists += p.assists;
        line.yellowsOfSeason += p.yellowsOfSeason;
        line.redsOfSeason += p.redsOfSeason;
    } else {
        PlayerSeason line;
        line.year = static_cast<int16_t>(year);
        line.apps = p.apps;
        line.team = team;
        line.goals = p.goals;
        line.assists = p.assists;
        line.yellowsOfSeason = p.yellowsOfSeason;
        line.redsOfSeason = p.redsOfSeason;
        line.closedByTransfer = closed ? 1 : 0;
        p.history.push_back(line);
    }
    if (p.history.size() > MAX_HISTORY_LINES) p.history.erase(p.history.begin());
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

int jflMin(int team) {
    if (!g_world.validTeam(team)) return 0;
    const Team& t = g_world.teams[team];
    if (t.category != CAT_WOMEN || t.kind != 1) return 0;
    if (t.nation < 0 || t.nation >= NUM_NATIONS || std::string(NATIONS[t.nation].code) != "FRA") return 0;
    return t.status == 2 ? 0 : 10;
}
