// Stadium blocks of clubs (placeholders: see club/stadium.h).
#include "club/stadium.h"

#include "world/world.h"

StadiumInfo& ensureStadium(int team) {
    return g_world.teams[team].stadiumInfo;
}

void initStadium(int, int, float) {}

int turfQualityFor(int team, int) {
    return g_world.teams[team].stadiumInfo.turfQuality;
}
