// Reshaping a league pyramid in the competition editor: divisions added and
// deleted, a division's geographic scope and the promotion counts between
// neighbours, clubs moved between divisions, the pools kept in step with the
// player's regions and districts, and the way back to the pyramid as built.
//
// Every operation works on the pyramid it is given: outside a career an
// element of g_basePyramids, in a club career the career's own copy. None of
// them saves or marks the pyramid edited; the caller does. Each leaves the
// pyramid consistent:
// - one pool per (division, key), pools ordered by division then key (a
//   pyramid whose structure is fixed keeps the order the build gave it, a
//   new pool following the last of its division);
// - a regional or district division has a pool for each area of the nation
//   (geoKeysFor), plus any pool still holding clubs whose area is gone;
// - a club is in one pool, and its starting division (Team::baseTier) is the
//   division of that pool;
// - the top division promotes nobody and has no play-off, the bottom one
//   relegates nobody (pyrRelink, pyrAddTier, pyrDeleteTier).
// The built-in French pyramids and the women's pyramids take new rules only:
// their divisions are not added, deleted or re-scoped, and in "FRA" a
// geography refresh adds pools only for the player's own areas.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "world/pyramid.h"
#include "world/world.h"

extern std::set<std::string> g_editedPyr;           // keys of the pyramids the edits file carries
extern std::map<std::string, Pyramid> g_origPyr;    // key -> the editable pyramid as built, before the edits file

// What may be edited ---------------------------------------------------------------
// A senior pyramid with divisions: not a youth one ("U19", "U17", "U15") nor
// an overseas one (Pyramid::region >= 0).
bool pyrEditable(const Pyramid& p);
// Editable, and its divisions may be added, deleted and re-scoped: not "FRA",
// "F:FRA" nor a women's pyramid.
bool pyrStructEditable(const Pyramid& p);
// Editable, `tier` a division, and some pool of that division.
bool tierClubsEditable(const Pyramid& p, int tier);
bool pyrEdited(const std::string& key);             // the key is in g_editedPyr
void markPyrEdited(const std::string& key);

// Operations ---------------------------------------------------------------------------
// `world` is the world whose teams the pools index (g_world but while a world
// is being built); clubs given an area have their region or district written.

// Gives division `tier` the scope (brought into 0..3) and one pool per area
// of it; each club keeps its area when it has a pool, else gets one by the
// hash of its name (a district of its own region first).
void pyrSetTierScope(Pyramid& p, int tier, int scope, World& world = g_world);
// After the nation's regions or districts changed: a pool for each new area
// of every regional and district division, empty pools of vanished areas
// removed.
void pyrRefreshGeo(Pyramid& p, World& world = g_world);
// After the editor changed division `tier`'s relegation count (true) or its
// promotion count (false), sets the matching count of the neighbour: the
// division above relegates one more than the one below promotes directly
// when the lower division has the play-offs kind. In "FRA" and "F:FRA" only
// the top and bottom counts are zeroed.
void pyrRelink(Pyramid& p, int tier, bool relegationChanged);
// Moves a club into division `tier`, in the pool of its area (else the
// division's first pool); nothing when the division has no pool.
void pyrMoveClub(Pyramid& p, int team, int tier, World& world = g_world);
// The same move without refreshPools, for a caller that moves many clubs and
// refreshes once; false, and nothing changed, when the division has no pool.
bool pyrPlaceClub(Pyramid& p, int team, int tier, const World& world);
// Inserts an empty national division of 16 under division `above` (at the top
// for a negative one), linking the promotion counts of its neighbours. The
// extra cups of the pyramid's key keep admitting the divisions they did.
void pyrAddTier(Pyramid& p, int above, const std::string& name, World& world = g_world);
// Deletes a division; its clubs go to the division below, or to the new
// bottom one, and the extra cups of the pyramid's key keep admitting the
// divisions they did that remain. False, and nothing changed, for an invalid
// index or the last division.
bool pyrDeleteTier(Pyramid& p, int tier, World& world = g_world);
// Replaces the pyramid by its copy as built and forgets its edits; false, and
// nothing changed, when no editable pyramid of its key was built.
bool pyrRestore(Pyramid& p, World& world = g_world);

// Shared with the edits file -----------------------------------------------------------
// The pool keys a division of that scope has in the pyramid's nation: the
// district ids (scope 3) or region ids (scope 2) in ascending order; the
// single key 0 for the other scopes or a nation without such areas.
std::vector<int> geoKeysFor(const Pyramid& p, int scope);
// Group sizes brought to the clubs (one-group pools of a pyramid whose
// structure may change), each club's starting division set, the groups
// formed again.
void refreshPools(Pyramid& p, World& world = g_world);
// The key of club `team` in division `tier` (Pyramid::keyFor on `world`).
int pyrKeyOf(const Pyramid& p, int tier, int team, const World& world);
