// The French league cup.
//
// Placeholder until the league cup is built:
//   Career::startLeagueCup   creates nothing
#include "career/career.h"

void Career::startLeagueCup() {}
