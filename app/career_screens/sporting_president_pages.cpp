// The sporting-director hub's pages on the president: his budgets and
// meetings, the club project and the sporting policy. For now they draw only
// their title, which the hub's frame draws.
#include "app/career_screens/sporting_hub.h"

bool sdPagePresident() { return false; }
bool sdPageProject() { return false; }
bool sdPagePolicy() { return false; }
