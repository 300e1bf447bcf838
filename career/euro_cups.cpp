// The European club cups in their classic format: the Champions League with
// its qualifying rounds and groups, the UEFA Cup and the Intertoto Cup.
//
// Placeholder until the classic European cups are built:
//   Career::startClassicEuroCups   creates nothing
#include "career/career.h"

void Career::startClassicEuroCups() {}
