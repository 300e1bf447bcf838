// The world database: every team of the game, built from the built-in tables
// at start-up and whenever a career is loaded.
//
// Team indices are the identity of a team everywhere. The build makes the
// teams in a fixed order (national teams first, so team m is nation m for
// m < 211), which keeps indices the same at every start. Between builds teams
// are only appended, never removed, so an index stays valid until the next
// build. The team list must never move while anything holds a reference into
// it: hold indices, not references, across anything that appends.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "world/positions.h"
#include "world/team.h"
#include "world/world_tables.h"

struct Pyramid;

// Player identifiers. A player of a squad as it is first generated takes an id
// fixed by his team and his place in it, so the same club shows the same
// players (and their values derived from the id: foot, natural position,
// birth, contract) at every start, whichever squads were opened first.
// Players made later (youth intakes, regenerated squads, teams past the
// reservation or places past a squad's room) count on from above all of them.
constexpr int32_t ID_TEAMS = 32768;        // teams with squad-place ids: the team reservation
constexpr int32_t ID_SQUAD_PLACES = 64;    // places per team; database squads hold at most 32
constexpr int32_t FIRST_LATER_PLAYER_ID = ID_TEAMS * ID_SQUAD_PLACES + 1;
// Id of the player at a squad place of a team (1 and up; 0 stays "none").
constexpr int32_t squadPlaceId(int team, int place) { return team * ID_SQUAD_PLACES + place + 1; }

struct World {
    std::vector<Team> teams;                        // every team, national teams first
    int32_t firstClub = 0;                          // first team that is not a national team
    int32_t builtinCount = 0;                       // team count before the edit files' clubs
    std::vector<std::string> builtinNames;          // names of the built-in teams as the tables give them
    std::array<std::vector<int32_t>, 64> leagueClubs;     // clubs of each LEAGUES row
    std::vector<std::vector<int32_t>> extLeagueClubs;     // clubs of each EXT_LEAGUES row
    std::set<int32_t> womenSets[2];                 // women's builder: [0] its women's clubs,
                                                    // [1] the men's clubs that have a women's section
    std::map<int32_t, int32_t> womenParent;         // women's club -> men's club it is the section of
    std::map<int32_t, int32_t> clubWomen;           // men's club -> its women's club
    std::vector<int32_t> euroPool;                  // clubs of EURO_POOL
    std::vector<int32_t> worldPool;                 // clubs of WORLD_POOL
    std::map<std::string, std::vector<int32_t>> countryClubs;  // nation code -> clubs no pyramid holds
    int32_t overseas[3] = {-1, -1, -1};             // the three overseas clubs
    int32_t nextPlayerId = FIRST_LATER_PLAYER_ID;   // next id of a player made after his team's squad;
                                                    // grows over rebuilds

    // Build ------------------------------------------------------------------
    void build();                                   // (re)builds the whole world
    static int nationIndex(const char* code);       // first NATIONS row with the code, -1 none
    void rebuildCountryClubs(const std::vector<Pyramid>& pyramids);  // after a career load
    std::string clubBaseName(int team) const;       // parent's name for a reserve/youth side
    int addCustomClub(const Team& team);            // appends a user-made club
    int findPlayer(int id, int* squadIndex) const;  // team holding the player id, -1 none

    // Squads -----------------------------------------------------------------
    void ensureSquad(int team);                     // generates the squad on first use
    void generateSquad(Team& team);                 // (re)makes a team's squad
    Player makeYouth(int team, int type, float strength);  // one young player for an intake

    // Line-up ----------------------------------------------------------------
    // Squad indices: 0 goalkeeper, 1..10 formation slots, then the bench; -1 for
    // a slot nobody could fill.
    std::vector<int> pickLineup(int team, int formation, RuleProfile rules);
    // The first eleven entries of pickLineup, without the bench's cost when
    // it cannot change them.
    std::vector<int> pickEleven(int team, int formation, RuleProfile rules);
    // The same as a fixed array, without allocating: for the simulations, which
    // choose several line-ups per match.
    std::array<int, 11> pickElevenArray(int team, int formation, RuleProfile rules) const;
    // The plain-rules and the career-rules eleven of the same moment, reading
    // the squad once.
    void pickElevenBoth(int team, int formation, std::array<int, 11>& plain, std::array<int, 11>& career) const;
    // The eleven pickElevenArray would give now, chosen again from the squad
    // as one of the last two pickElevenBoth calls read it (same team, squad,
    // formation, saved eleven and date), with each player's condition and
    // fitness read anew: for the choices that follow a simulated match, when
    // nothing but the match has changed the squad since. False when no such
    // reading is kept.
    bool pickElevenAgain(int team, int formation, RuleProfile rules, std::array<int, 11>& eleven) const;

    bool validTeam(int team) const { return team >= 0 && team < (int)teams.size(); }
    // Ask the memory, ahead of use, for what simulations read of a team's
    // squad, or of the team itself; nothing else. A season plays thousands of
    // teams in turn, each found out of cache.
    void prefetchSquad(int team) const;
    void prefetchTeam(int team) const;
};

extern World g_world;

// Appends one club made from a table definition and returns its index.
int makeClubFromDef(World& world, const ClubDef& def, int nation, int culture);
// DBCLUBS row with that name, -1 for a null, empty or unknown key.
int dbClubIndex(const char* key);
// Index of the free-agents team, made on first need.
int freeAgentsTeam();
// The clubs of foreign league texts into world.extLeagueClubs: a record naming a
// club made earlier reuses it; records of fewer than five fields are ignored.
void buildForeignLeagues(World& world, const ExtLeagueDef* leagues, int count);
