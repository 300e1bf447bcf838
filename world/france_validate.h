// Consistency check of the metropolitan French senior pyramid.
#pragma once

#include <string>
#include <vector>

struct Pyramid;

// Every problem found, in the order found (English texts, each "Problem" or
// "Problem: team name"); empty when the pyramid is valid. Three passes: pools
// (divisions, placement, names, geography, groups), reserve links, and with
// `checkOfficial` every row of the official amateur table in its published
// pool, group, team number, parent and department. `checkTargets` adds the
// group-size targets of the pools. Reads the pyramid and g_world; changes nothing.
std::vector<std::string> validateFrancePyramid(const Pyramid& pyramid, bool checkOfficial, bool checkTargets);
