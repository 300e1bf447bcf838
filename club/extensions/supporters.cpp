#include "club/extensions/supporters.h"

#include "career/career.h"
#include "match/match_setup.h"
#include "world/world.h"

void Career::supportersPrepareMatch(int, int, int) {}

void Career::supportersOnMatchEnd(int, int) {}

void Career::supportersStartSeason() {}

void Career::supportersInit() {}

void Career::supportersOnSeasonEnd() {}

void Career::supportersOnTransfer(const Player&, int, int, int) {}
int Career::supportersPendingEvent() const { return -1; }

bool Career::supportersEnabled() const {
    return false;
}

bool Career::supportersBookGate(int, int) {
    return true;
}

void Career::supportersOnStadiumChange(int) {}

void Career::supportersOnTicketPriceChange(int) {}

void Career::supportersOnManagerChange(int, const std::string&) {}

int supporterDistance(int a, int b) {
    if (!g_world.validTeam(a) || !g_world.validTeam(b)) return 900;
    if (a == b) return 0;
    const Team& x = g_world.teams[a];
    const Team& y = g_world.teams[b];
    if (!x.town.empty() && x.town == y.town) return 15;
    const uint32_t h = x.id ^ y.id;
    if (x.district >= 0 && x.district == y.district) return 35 + (int)(h % 50);
    if (x.department >= 0 && x.department == y.department) return 70 + (int)(h % 80);
    if (x.region >= 0 && x.region == y.region) return 160 + (int)(h % 150);
    return 950 + (int)(h % 200) - (x.nation >= 0 && x.nation == y.nation ? 530 : 0);
}

float supporterPlayerMultiplier(const MatchSetup&, int, int) {
    return 1.0f;
}

float supporterPenaltyPressure(const MatchSetup&, int) {
    return 0.0f;
}

// The crowd's chants, by code.
static const char* const CHANT_NAMES[7] = {
    "CHANTS",           // 0 singing
    "CHANTS FORTS",     // 1 loud singing
    "ENCOURAGEMENTS",   // 2 encouragement
    "SILENCE TENDU",    // 3 tense silence
    "SIFFLETS",         // 4 whistles
    "CÉLÉBRATION",      // 5 celebration
    "CONTESTATION",     // 6 protest
};

const char* supporterChantName(int chant) { return CHANT_NAMES[chant < 0 ? 0 : chant > 6 ? 6 : chant]; }

const char* supporterAtmosphereName(int level, int hostility) {
    if (hostility > 1) return "HOSTILE";
    if (level < 20) return "CALME";
    if (level < 40) return "CORRECTE";
    if (level < 60) return "CHAUDE";
    if (level < 80) return "TRÈS CHAUDE";
    return "BOUILLANTE";
}

int supportersLiveChant(const MatchSetup&, int, int, float) {
    return 0;
}

void supportersApplySetup(const Career*, MatchSetup& setup, int competition, int match) {
    setup.personality = false;
    setup.bigMatch = false;
    setup.matchKey = competition * 100000 + match;
}
