// Goal celebration motion.
//
// Placeholder until the celebrations are built: nobody moves while a goal is
// celebrated.
#include "match/match_internal.h"

void Match::updateCelebration(float) {}
