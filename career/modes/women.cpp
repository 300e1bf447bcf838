#include "career/modes/women.h"

void buildWomen(World&) {}
void injectWomenStars(Team&, Rng&) {}
