#include "career/international/league_phase.h"

#include "career/career.h"

int newEuroStart(Competition&, int, std::vector<int32_t>) {
    return 0;
}

int newEuroStageFinished(Competition&, const std::vector<int32_t>&) {
    return 0;
}

void Career::addNewEuroCups() {}

void Career::routeNewEuro(int, int) {}
