// The sporting-director hub's pages on the director himself: his profile and
// contract, his career, the job offers and the journal. For now they draw
// only their title, which the hub's frame draws.
#include "app/career_screens/sporting_hub.h"

bool sdPageProfile() { return false; }
bool sdPageCareer() { return false; }
bool sdPageJobs() { return false; }
bool sdPageCalendar() { return false; }
