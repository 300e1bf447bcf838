// The user club's reserve sides and the teams whose matches the user plays,
// and the friendlies he schedules.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "career/career.h"
#include "club/stadium.h"
#include "world/text.h"
#include "world/team_list.h"
#include "world/world.h"

namespace {

// Raising this takes more than a new number: the suffix tables need further entries, and the
// choice of the free number in createReserve is written out for three.
constexpr int MAX_RESERVES = 3;
constexpr size_t RESERVE_SHORT_BYTES = 8;   // of the first team's short name
constexpr int RESERVE_STADIUM_TIER = 12;
constexpr float MIN_RESERVE_STRENGTH = 8.0f;

// Name suffixes by reserve number 1..3: an amateur club numbers its sides,
// the others letter them.
const char* const SFX_AMA[MAX_RESERVES] = {" 2", " 3", " 4"};
const char* const SFX_PRO[MAX_RESERVES] = {" B", " C", " D"};
static_assert(std::size(SFX_AMA) == MAX_RESERVES && std::size(SFX_PRO) == MAX_RESERVES);

constexpr double FRIENDLY_DELAY = 0.02;          // weeks after today
constexpr double TOURNAMENT_FINAL_DELAY = 0.01;  // weeks after the semi-finals
constexpr int KIND_FRIENDLY = 12;
constexpr size_t TOURNAMENT_GUESTS = 3;

// The category test matters because sides of another category may share the parent and must not
// use up a reserve place.
bool isReserveOf(const Team& side, int club) {
    return side.parent == club && side.category == CAT_SENIOR;
}

}  // namespace

// Returns the index of the new team, or -1 with the reason in err. All refusals come before
// anything is created.
int Career::createReserve(std::string& err) {
    if (mode != MODE_CLUB || !g_world.validTeam(userTeam)) {
        err = "Disponible en carrière club.";
        return -1;
    }
    const int club = userTeam;
    if (g_world.teams[club].parent >= 0 || g_world.teams[club].category != CAT_SENIOR) {
        err = "La création de réserves se fait depuis l'équipe fanion.";
        return -1;
    }
    // Indexed directly by rank, so slot 0 stays unused. A reserve whose rank lies outside 1 to 3
    // still counts towards the limit but blocks no number.
    bool rankTaken[MAX_RESERVES + 1] = {};
    int reserves = 0;
    for (const Team& side : g_world.teams) {
        if (!isReserveOf(side, club)) continue;
        ++reserves;
        if (side.reserveRank >= 1 && side.reserveRank <= MAX_RESERVES) rankTaken[side.reserveRank] = true;
    }
    if (reserves >= MAX_RESERVES) {
        err = "Trois équipes réserves maximum.";
        return -1;
    }
    // Takes the lowest free number, so a gap is filled first: with 1 and 3 taken, the new side is
    // 2. Fewer than three reserves exist at this point, so 3 must be free when 1 and 2 are not.
    const int n = !rankTaken[1] ? 1 : !rankTaken[2] ? 2 : 3;

    // This reference may dangle once appendTeam has run, so everything taken from the first team
    // is read before that call.
    const Team& c = g_world.teams[club];
    const char* suffix = (c.status == 2 ? SFX_AMA : SFX_PRO)[n - 1];
    Team side;
    side.name = c.name + suffix;
    side.shortName = std::string(utf8Cut(c.shortName, RESERVE_SHORT_BYTES)) + suffix;
    side.stadium = c.stadium + " (annexe)";
    side.town = c.town;
    side.kind = 1;
    side.nation = c.nation;
    side.kits[0] = c.kits[0];
    side.kits[1] = c.kits[1];
    side.culture = c.culture;
    side.region = c.region;
    side.department = c.department;
    side.district = c.district;
    // Each further side is 4 points weaker: a first team of 60 gives 48, 44 and 40. One of 18
    // would give 6 and is lifted to 8.
    side.strength = std::max(c.strength - 12.0f - 4.0f * (float)(n - 1), MIN_RESERVE_STRENGTH);
    side.parent = club;
    side.reserveRank = n;
    // Set whatever the status of the first team, which only decides the suffix.
    side.status = 2;
    side.founded = year;
    // The name goes into the hash, so it has to be complete, suffix included, before this line.
    side.id = ((uint32_t)year * 31u + (uint32_t)(n - 1)) ^ hashStr(side.name);
    // The list may move: the new side is read by index from here on.
    const int t = appendTeam(g_world, std::move(side));
    initStadium(t, RESERVE_STADIUM_TIER, -1.0f);
    // While it is in this list, syncControlled leaves the side out of the controlled teams.
    pendingClubs.push_back(t);
    season.news.push_back(g_world.teams[t].name + " est créée : inscription dans son district pour la saison prochaine.");
    return t;
}

// Builds the season's list afresh, with the user's team first. Skipped reserves stay in
// manager.controlledReserves, so a pending side is taken up by a later call once it has left
// pendingClubs.
void Career::syncControlled() {
    if (mode != MODE_CLUB || !g_world.validTeam(userTeam)) return;
    std::vector<int32_t> controlled{userTeam};
    for (int32_t t : manager.controlledReserves) {
        if (!g_world.validTeam(t) || g_world.teams[t].parent != userTeam) continue;
        if (std::find(pendingClubs.begin(), pendingClubs.end(), t) != pendingClubs.end()) continue;
        controlled.push_back(t);
    }
    season.controlledTeams = std::move(controlled);
}

void Career::addFriendly(const std::vector<int32_t>& invited, bool tournament) {
    if (mode != MODE_CLUB || !g_world.validTeam(userTeam) || invited.empty()) return;
    // With fewer than three guests, a requested tournament becomes a single match against the
    // first one. Guests beyond the third are ignored.
    const bool asTournament = tournament && invited.size() >= TOURNAMENT_GUESTS;
    const size_t guests = asTournament ? TOURNAMENT_GUESTS : 1;
    // All the guests used are checked before anything is added, so an invalid one leaves the
    // season unchanged.
    for (size_t i = 0; i < guests; ++i)
        if (!g_world.validTeam(invited[i])) return;
    const double d = season.date + FRIENDLY_DELAY;
    Competition comp;
    comp.shortName = "Amical";
    comp.kind = KIND_FRIENDLY;
    if (asTournament) {
        const Team& host = g_world.teams[userTeam];
        comp.format = FMT_CUP;
        comp.name = fmt("Tournoi amical de %s", (host.town.empty() ? host.name : host.town).c_str());
        std::vector<int32_t> field{userTeam};
        field.insert(field.end(), invited.begin(), invited.begin() + guests);
        comp.entrants = {field};
        // The four entrants, the user's team and three guests, go down to two and then one.
        comp.roundSurvivors = {2, 1};
        comp.stageNames = {"Demi-finales", "Finale"};
        comp.stageDates = {d, d + TOURNAMENT_FINAL_DELAY};
        const int index = addComp(season, std::move(comp));
        // The local object has been moved from, so the stored competition is used from here on,
        // for its name in the news as well.
        Competition& added = season.competitions[index];
        // Only the semi-finals are set up here, as the finalists are not known yet.
        added.cupRound(0, field);
        // Straight to penalties: a drawn semi-final has no extra time.
        for (MatchRes& m : added.matches) m.pensOnly = 1;
        season.news.push_back(added.name + " organisé.");
        return;
    }
    const int opponent = invited[0];
    comp.format = FMT_SUPER_CUP;
    comp.name = "Match amical : " + g_world.teams[userTeam].name + " - " + g_world.teams[opponent].name;
    const int index = addComp(season, std::move(comp));
    // Fetched by index after the insertion, because adding to the list can move its elements.
    Competition& added = season.competitions[index];
    added.addKOStage({{userTeam, opponent}}, 1, d, "Match amical", false);
    // A draw stands.
    for (MatchRes& m : added.matches) {
        m.decisive = 0;
        m.pensOnly = 1;
    }
    season.news.push_back(added.name + " programmé.");
}
