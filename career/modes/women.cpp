#include "career/modes/women.h"

void buildWomen(World&) {}
void injectWomenStars(Team&, Rng&) {}

bool uwclStageFinished(Competition&, const std::vector<int32_t>&) {
    return false;
}
