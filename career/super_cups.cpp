// The super cups of the season start (national, regional and European) and
// the venues of the season's big finals.
//
// Placeholder until the super cups are built:
//   Career::startSuperCups   creates nothing and chooses no venue
#include "career/career.h"

void Career::startSuperCups() {}
