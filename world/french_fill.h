// Internal to the French pyramid build: the generated clubs and reserve sides
// that complete every French pool no official table covers.
//
// One FrenchFill lives for one build. It holds the per-department lists of
// generated club names, their split over the football districts, the side count
// and deepest division of every club met so far, and the first teams of each
// district, and it draws every random choice from the build's generator.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <string>
#include <vector>

#include "world/french_clubs.h"

struct Pyramid;
struct Rng;
struct World;

// Generated clubs of one department's towns, biggest towns first, each name new
// to g_usedNames and entered there. `towns` is "name|population" entries joined
// by ';'; entries without '|' are skipped.
std::vector<GenClub> nameDeptClubs(const char* towns);
// Chance that a new side of division `tier` is a reserve side.
float reserveProbability(int tier);

struct FrenchFill {
    FrenchFill(World& world, Rng& rng);

    // Name lists of every department, their district lists, and the side counts
    // and first teams of the pyramid as it stands.
    void prepare(const Pyramid& france);
    void fillRegional(Pyramid& france);       // non-fixed pools of divisions 5..7
    void fillDepartmental(Pyramid& france);   // non-fixed pools of divisions 8..15

    int districtClub(int district, int tier);    // a new first team of the district
    int districtReserve(int district, int tier); // a new reserve side there, -1 none possible
    int overseasClub(int dept, int tier);        // a new club of an overseas department
    // Once the district's lists are used up: a further club named after one of its
    // towns (with its department), false when every town's names are taken.
    bool districtFurtherClub(int district, GenClub& club, int& dept);

    // A department's generated clubs lying in one district.
    struct Sub {
        int dept = -1;
        std::vector<GenClub> clubs;
        int cursor = 0;              // next club to hand out
    };
    struct DeptGen {
        std::vector<GenClub> clubs;
        int cursor = 0;              // next club for the overseas maker
        std::vector<std::string> towns;  // the towns of `clubs`, once the list is used up
        int townCursor = 0;              // next of them for a further name
    };

    World& world;
    Rng& rng;
    std::vector<DeptGen> deptGen;                 // one per department
    std::vector<std::vector<Sub>> subs;           // per district, one per department it covers
    std::unordered_map<int, int> sides;                     // first team -> its sides in the pyramid
    std::unordered_map<int, int> deepest;                   // first team -> largest division of its sides
    std::vector<std::vector<int>> firstTeams;     // per district, in the order met
    std::vector<int> fallbackCount;               // per district, "FC <district> n" names given
    std::vector<std::vector<std::string>> districtTowns;  // per district, the towns of its lists
    std::vector<std::vector<int>> districtTownDepts;      // and the department of each
    std::vector<int> townCursor;                  // per district, next town for a further name
    std::unordered_map<int, int> highestRank;               // first team -> largest reserveRank of its senior sides
};
