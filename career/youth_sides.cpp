// A club founds a youth side (U19, U17 or U15), from the club screens or the
// club editor. In a running club career the side waits for the season change
// to join a league; otherwise it enters the bottom of its youth pyramid at once.
#include <algorithm>

#include "career/career.h"
#include "club/stadium.h"
#include "world/world.h"
#include "world/youth_pyramids.h"

namespace {

// Category labels and the share of the club's strength a new side starts from.
struct YouthRule {
    const char* label;
    float share;
};
const YouthRule YOUTH_RULES[4] = {{"", 0}, {"U19", 0.45f}, {"U17", 0.40f}, {"U15", 0.35f}};

constexpr int NEW_SIDE_STADIUM_TIER = 8;

}  // namespace

int Career::createYouth(int club, int category, std::string& error) {
    if (!g_world.validTeam(club) || category < CAT_U19 || category > CAT_U15) {
        error = "Club ou catégorie jeune invalide.";
        return -1;
    }
    const YouthRule& rule = YOUTH_RULES[category];
    const bool exists = std::any_of(g_world.teams.begin(), g_world.teams.end(), [&](const Team& team) {
        return team.parent == club && team.category == category;
    });
    if (exists) {
        error = std::string("Le club a déjà une équipe ") + rule.label + ".";
        return -1;
    }

    const int side = makeYouthTeam(g_world, club, category);
    Team& team = g_world.teams[side];
    team.strength = std::max(10.0f, rule.share * g_world.teams[club].strength + 8);
    team.founded = year;
    team.baseTier = -1;   // in no pool yet: it enters at the bottom
    initStadium(side, NEW_SIDE_STADIUM_TIER, -1);

    if (mode != MODE_CLUB || season.competitions.empty()) {
        const int p = youthPyramid(side);
        if (p >= 0) placeInBottomPool(pyramids[p], side);
        return side;
    }
    pendingClubs.push_back(side);
    season.news.push_back(g_world.teams[side].name + " est créée : elle débutera la saison prochaine en District " +
                          rule.label + ".");
    return side;
}

int Career::createU19(int club, std::string& error) {
    return createYouth(club, CAT_U19, error);
}
