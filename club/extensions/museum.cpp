#include "club/extensions/museum.h"

#include "career/career.h"

void Career::museumMatch(int, int) {}

void Career::museumEvents(int, int) {}

void Career::museumState(int) {}

void Career::museumLeave(int) {}

void Career::museumSeasonEnd(bool) {}

void Career::museumEnrich(int, int, const MuseumMatch&) {}
void Career::museumCompetition(int) {}

void Career::museumTransfer(const Player&, int, int, int) {}
bool Career::museumEnabled() const { return mode == MODE_CLUB && !opts[OPT_PLAY_ONLY] && !euroOnly; }

void Career::museumAttendance(int, int, int) {}
