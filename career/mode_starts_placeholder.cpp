// Placeholders of the career starts that later subsystems build (declared in
// career/career.h). They build no season, so the screens that call them still
// run their own steps (flags, notices, the hub):
//   Career::sportingStart      (career extensions) nothing
#include "career/career.h"

void Career::sportingStart(int, int, const SportingProfile&) {}
