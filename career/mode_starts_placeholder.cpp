// Placeholders of the career starts that later subsystems build (declared in
// career/career.h). They build no season, so the screens that call them still
// run their own steps (flags, notices, the hub):
//   Career::newCoachCareer     (coach career, legends and special competitions)
//                              only records the coached nation and the mode
//   Career::coachTeam          the coached nation, -1 none (the same)
//   Career::sportingStart      (career extensions) nothing
#include "career/career.h"

void Career::newCoachCareer(int nation) {
    mode = MODE_NATIONAL;
    coachMode = true;
    coachNation = nation;
    coachCalls.clear();
}

int Career::coachTeam() const { return coachNation; }

void Career::sportingStart(int, int, const SportingProfile&) {}
