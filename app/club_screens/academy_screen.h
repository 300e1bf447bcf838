// The youth academy screen (screen 51): the academy's level with its effect,
// upkeep and the price of the next level, and the players of the club's U19
// side ranked by potential with the youth trainer's opinion, one of whom at a
// time moves up to the first team.
#pragma once

#include <cstdint>
#include <vector>

#include "app/widgets.h"

struct Team;

extern ListW g_acaLW;             // the U19 players, kept between visits
extern const char* const LV[6];   // academy level names, "aucun" to "centre d'élite"

// Potential class 1..5 of a potential: 5 from 80, 4 from 72, 3 from 64, 2 from 56.
int potentialClass(int potential);
// The youth trainer's opinion of a class 1..5 (clamped).
const char* potentialOpinion(int potentialClass);

// The club's U19 side: of its sides of category U19, the one with the highest
// index; -1 none.
int u19Side(int club);

// A U19 side's squad indices by potential, highest first (ties in squad order).
std::vector<int> rowsByPotential(const Team& side);

// The next level's price: 150 (professional club) or 40 k EUR times (level + 1)
// squared. The monthly upkeep of a level: 25 or 6 k EUR a level.
int64_t academyPrice(int level, int status);
int64_t academyUpkeep(int level, int status);

// What the upgrade dialog's action does with the price it holds: refused with
// "Budget insuffisant" below the price, else the cash pays it into the
// season's stadium costs, the level rises, the club gains a reputation point
// and the news says so.
void upgradeAcademy(int64_t price);

// Moves U19 squad slot `index` up to the user's first team with the contract
// of the club's status and a 16-year-old of his position in his place;
// refused with its toast when the first team has 32 players or the U19 side
// 14 or fewer. False when refused.
bool promoteFromAcademy(int u19, int index);

void screenAcademy();
