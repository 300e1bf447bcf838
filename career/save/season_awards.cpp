#include "career/save/season_awards.h"

#include "career/career.h"

int Career::prepareSeasonAwards() { return -1; }
