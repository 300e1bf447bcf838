// The sporting-director hub's pages on the club's people and contacts: the
// staff, the scouting, the network of agents and the partner clubs. For now
// they draw only their title, which the hub's frame draws.
#include "app/career_screens/sporting_hub.h"

bool sdPageStaff() { return false; }
bool sdPageScouting() { return false; }
bool sdPageNetwork() { return false; }
bool sdPagePartners() { return false; }
