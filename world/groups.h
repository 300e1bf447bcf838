// Group formation: splitting every pool of a pyramid into the groups its
// leagues are played in.
//
// Clubs are ordered geographically so that neighbours share a group, cut into
// the pool's groups (by its explicit group sizes when they fit), and then two
// sides of one club (a first team and its reserve, or two reserves) are moved
// apart where another group can take one of them. Groups laid down explicitly
// (`fixedGroups`: official tables, the editor) are kept while they still hold
// exactly the pool's clubs in the pool's number of groups.
#pragma once

struct Pyramid;
struct World;

// Forms the groups of every pool, in pool order; changes only `groups` and
// `fixedGroups`. Reads region, department, town and parent of the pools' teams
// in `world` (g_world when not given); an index outside it counts as a club of
// nowhere.
void formGroups(Pyramid& pyramid);
void formGroups(Pyramid& pyramid, const World& world);
