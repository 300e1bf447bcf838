// The French cup at the season start: its holder, the entries and regional
// quotas, and the regional-round competitions of the metropolitan regions and
// the overseas pyramids.
//
// Placeholder until the French cup is built:
//   Career::startNationalCup   creates nothing
#include "career/career.h"

void Career::startNationalCup(int) {}
