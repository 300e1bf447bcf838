// The sporting-director hub's pages on the head coach and his requests. For
// now they draw only their title, which the hub's frame draws.
#include "app/career_screens/sporting_hub.h"

bool sdPageCoach() { return false; }
bool sdPageRequests() { return false; }
