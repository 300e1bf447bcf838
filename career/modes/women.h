// Women's football: pyramids, clubs and star players.
//
// Placeholders until the women's pyramids are built (they add nothing yet):
//   buildWomen, injectWomenStars.
#pragma once

struct World;
struct Team;
struct Rng;

// Last step of the base pyramids: the women's pyramids and their clubs.
void buildWomen(World& world);
// End of every squad generation: the listed star players of women's sides.
void injectWomenStars(Team& team, Rng& rng);
