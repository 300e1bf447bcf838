// Women's football: pyramids, clubs and star players.
//
// Placeholders until the women's pyramids are built (they add nothing yet):
//   buildWomen, injectWomenStars;
//   uwclStageFinished - returns false: no women's continental cup exists yet.
#pragma once

#include <cstdint>
#include <vector>

struct Competition;
struct World;
struct Team;
struct Rng;

// Last step of the base pyramids: the women's pyramids and their clubs.
void buildWomen(World& world);
// End of every squad generation: the listed star players of women's sides.
void injectWomenStars(Team& team, Rng& rng);
// Stage hook of the women's continental cup (format 2): true for its own cup
// (kind 43), after building the next stage or finishing it; false otherwise.
bool uwclStageFinished(Competition& comp, const std::vector<int32_t>& winners);
