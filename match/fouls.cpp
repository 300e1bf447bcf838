// Fouls and cards.
//
// Placeholder until fouls are built: no foul is given and no card shown.
#include "match/match_internal.h"

void Match::foul(int, int, bool) {}

void Match::giveCard(int, int) {}

void Match::sendOff(int) {}
