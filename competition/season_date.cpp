/*
 * Gives the season start as date, without reading any state.
 */
#include "competition/season_date.h"

double currentSeasonDate() {
    return 0.0;
}
