#include "competition/season_access.h"

double currentSeasonDate() {
    return 0.0;
}

const Competition* seasonCompetition(int) {
    return nullptr;
}
