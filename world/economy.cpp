#include "world/economy.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "career/career.h"
#include "club/extensions/personality.h"
#include "club/gate.h"
#include "competition/competition.h"
#include "competition/season_access.h"
#include "world/world.h"

LastGate g_lastGate;

namespace {

// Reputation bonus of a club by league level 0, 1, 2.
int levelBonus(int level) {
    switch (level) {
        case 0: return 14;
        case 1: return 8;
        case 2: return 4;
        default: return 0;
    }
}

// Referee fee in euros by league level 0..12; deeper levels pay the last.
const int REFEREE_FEES[] = {0, 0, 0, 1800, 1100, 700, 450, 320, 220, 170, 140, 120, 100};
static_assert(std::size(REFEREE_FEES) == 13);

// Seats a league level requires, 0..12.
const int MIN_CAPACITY[] = {15000, 8000, 5000, 2000, 1000, 500, 300, 200, 100, 0, 0, 0, 0};
static_assert(std::size(MIN_CAPACITY) == 13);

// Competition kinds whose referees the organiser pays.
bool organiserPaysReferee(int kind) {
    return kind == 3 || kind == 6 || kind == 7 || kind == 8 || kind == 11;
}

int computeReputation(const Team& t, int team) {
    double r = t.strength;
    if (t.kind != 0) r = r * 0.85 + levelBonus(teamLevel(team)) + (t.status == 0 ? 4 : 0);
    int v = t.parent >= 0 ? static_cast<int>(r * 0.6) : static_cast<int>(r);
    return std::clamp(v, 1, 99);
}

bool isFrench(int team) {
    if (!g_world.validTeam(team)) return false;
    int n = g_world.teams[team].nation;
    return n >= 0 && n < NUM_NATIONS && std::strcmp(NATIONS[n].code, "FRA") == 0;
}

}  // namespace

int teamReputation(int team) {
    if (!g_world.validTeam(team)) return 1;
    Team& t = g_world.teams[team];
    if (t.reputation == 0) t.reputation = static_cast<uint8_t>(computeReputation(t, team));
    return t.reputation;
}

void addReputation(int team, int delta) {
    if (!g_world.validTeam(team)) return;
    int r = teamReputation(team);
    g_world.teams[team].reputation = static_cast<uint8_t>(std::clamp(r + delta, 1, 99));
}

const char* reputationLabel(int r) {
    if (r > 84) return "mondiale";
    if (r > 71) return "internationale";
    if (r > 57) return "nationale";
    if (r >= 40) return "régionale";
    if (r >= 22) return "départementale";
    return "locale";
}

int wageDemand(const Player& player, int club) {
    int base = player.wage >= 1 ? player.wage : player.defaultWage();
    int rep = teamReputation(club);
    // A player asks more from a club below his level (up to 60 % more) and
    // accepts less from a bigger one (at most 25 % less).
    double d = std::clamp((player.overall() - rep) * 0.012, -0.25, 0.6);
    int w = std::max(1, static_cast<int>(base * (1.0 + d)));
    return personalitySalary(g_career, player, club, w);
}

int refereeFeeIn(const Competition* competition, int team) {
    int fee = REFEREE_FEES[std::clamp(teamLevel(team), 0, 12)];
    if (!competition) return fee;
    int kind = competition->kind;
    if (kind == KIND_NATIONAL_CUP && isFrench(team)) {
        // A French club pays no referee in the national cup, except in its
        // regional rounds.
        if (competition->name.find("tours régionaux") == std::string::npos) fee = 0;
    } else if (organiserPaysReferee(kind)) {
        fee = 0;
    } else if (kind == 4 || kind == 5) {
        fee = fee * 3 / 4;
    }
    return fee;
}

int refereeFee(int competition, int team) {
    return refereeFeeIn(seasonCompetition(competition), team);
}

int minCapacity(int level) {
    if (level < 0 || level > 12) return 0;
    return MIN_CAPACITY[level];
}
