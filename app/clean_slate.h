// A new game's clean slate: every career start begins from the world and the
// career state a fresh program has, so that nothing of an earlier career of
// the run (its squads and appended teams, its mode, coach or
// sporting-director state, its manager, the hub's notice, the screens'
// caches) reaches the next one. Each start then applies its own choices.
//
// The teams the player chose before the start are indices into the world
// about to be built again: a start keeps their keys first and finds them
// again in the new world, after making once more the teams its screens made
// for the run (the legends' historic sides, the continents' selections).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Puts the world (built again, as a load builds it) and every part of the
// career state as a fresh program has them, then the screens' state
// (cleanScreens). The shared generator g_rng is left as it is: a new career
// draws on from it, as two careers of one club must differ. A start runs
// under a progress task of this title (platform/progress.h), made before the
// clean slate and kept up to the career's first save; it makes its career on
// this world.
void cleanSlate();
inline constexpr char NEW_CAREER_TITLE[] = "Nouvelle carrière";
// Before a new game is chosen: the running career, if any, is left, and when
// a career has been started or loaded since the world was last laid anew,
// the clean slate is laid now, so that what the choices show (the pickers'
// clubs, their levels and star players) is the world the new game gets, not
// that career's.
void freshWorldForNewGame();
// A load on the clean slate. `load` reads a save into a fresh world and
// career of its own (the world built aside while it reads) and leaves the
// running game untouched when it refuses the file: so the rest of the slate
// comes once it has read it, the teams the run chose found again in the new
// world, those it made forgotten, and the screens' state (cleanScreens).
// False, nothing changed, when the load fails.
bool loadOnCleanSlate(const std::function<bool()>& load);
// The screens' part of the clean slate: the hub's state and notice, every
// list state of the career's screens at its top (career_lists.h), and the
// caches the screens keep of a career's data.
void cleanScreens();

// What tells a team apart from every other of the world: the same team in a
// world built again has the same key.
struct TeamKey {
    int32_t index = -1;  // where it was
    std::string name;
    int32_t kind = -1;
    int32_t category = -1;
    int32_t nation = -1;
    uint32_t id = 0;
};

// The keys of the teams (an invalid index gives a key no team has).
std::vector<TeamKey> teamKeys(const std::vector<int>& teams);
// The teams of the world with those keys, in order: the same index when the
// team there still has its key, else the first team that has it; a key no
// team has is left out.
std::vector<int> findTeams(const std::vector<TeamKey>& keys);
// The same for one team; -1 when no team has its key.
int findTeam(const TeamKey& key);
