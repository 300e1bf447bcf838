// The record of every side of the world: national teams, clubs, reserve and
// youth sides, women's teams and the free-agents pool.
//
// Everything else refers to a team by its index in g_world.teams; -1 is none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "club/stadium.h"
#include "world/player.h"

struct Kit {
    int32_t shirt = 0xFFFFFF;   // 0xRRGGBB
    int32_t second = 0;         // stripes, trim, numbers: the pattern's colour
    int32_t shorts = 0xFFFFFF;
    int32_t socks = 0xFFFFFF;
    int32_t pattern = 0;        // 0..13, see KIT_PATTERN_NAMES
};

constexpr int NUM_KIT_PATTERNS = 14;
extern const char* const KIT_PATTERN_NAMES[NUM_KIT_PATTERNS];

// Instructions of one formation slot.
struct SlotTactic {
    uint8_t role = 0;            // tactical role at the slot's detailed position
    uint8_t intent = 1;          // 0 cautious, 1 normal, 2 attacking
    uint8_t posOverride = 255;   // detailed position chosen for the slot, 255 none
    uint8_t reserved = 0;
    uint32_t instrFlags = 0;     // one bit per individual instruction 0..16
    uint32_t markTargetId = 0;   // opponent to mark man-to-man
};

// The most players a squad may hold: a save refuses a bigger one, so
// whatever fills a squad (the free agents' pool above all) stays within it.
constexpr int MAX_TEAM_SQUAD = 200;

enum TeamCategory : int32_t {
    CAT_SENIOR = 0, CAT_U19 = 1, CAT_U17 = 2, CAT_U15 = 3, CAT_U21 = 4, CAT_OLYMPIC = 5, CAT_WOMEN = 6,
    CAT_LEGENDS = 7,        // a historic world cup's team
    CAT_YOUTH_CENTRE = 8,   // a regional youth centre's U15 prospects
    CAT_CONTINENTAL = 9,    // a continent's all-star selection
};

struct Team {
    bool tacticsSet = false;           // slotTactics in use (else defaultSlotTactic)
    uint8_t tacticModel = 0;           // 0 possession, 1 direct compact
    SlotTactic slotTactics[11];        // slot 0 the goalkeeper
    std::string name;
    std::string shortName;
    std::string stadium;
    std::string town;
    int32_t kind = 1;                  // 0 national team, 1 club
    int32_t nation = -1;               // row of NATIONS, -1 none
    float strength = 50;               // base of simulation and generation
    Kit kits[3];                       // home, away, third
    bool hasThirdKit = false;          // the third kit is the club's own
    int32_t culture = 0;               // name culture 0..24
    int32_t region = -1;               // French region, -1 none
    int32_t department = -1;           // French department 0..100, -1 none
    int32_t district = -1;             // district, -1 none
    uint32_t id = 0;                   // hash of the name; seeds per-team randomness
    int32_t formation = 0;             // row of FORMATIONS
    int32_t dbIndex = -1;              // row of DBCLUBS whose squad it uses
    int32_t parent = -1;               // first team of a reserve or youth side
    int32_t reserveRank = 0;           // 0 first team, 1 reserve, 2+ further; 9/10/11 U19/U17/U15
    bool customClub = false;           // made in the club editor
    bool editedClub = false;           // built-in club changed in the club editor
    bool squadReady = false;           // the squad has been generated
    std::vector<Player> squad;
    std::vector<std::string> honours;  // one line per title won
    int32_t baseTier = -1;             // division of its pool in its base pyramid
    int32_t founded = 0;               // foundation year, 0 unknown
    std::vector<int32_t> savedEleven;  // player ids of the user's eleven, slot order
    int32_t status = 2;                // 0 professional, 1 semi-professional, 2 amateur
    std::string shirtSponsor;
    StadiumInfo stadiumInfo;
    uint8_t reputation = 0;            // cache 1..99, 0 not computed
    uint8_t academyLevel = 0;          // 0..5
    bool freeAgentPool = false;        // the free-agents team
    Merch merch;
    float coeffPoints[5] = {};         // continental points, oldest season first
    float lastMatchDate = -1;          // weeks, -1 none
    int32_t mentality = 2;             // 0..4, 2 neutral
    int32_t captainId = 0;             // player id, 0 none
    int32_t viceCaptainId = 0;         // player id, 0 none
    int32_t category = CAT_SENIOR;
    std::string presName;              // set by the user; empty: generated
    int32_t presAge = 0;               // set by the user; 0: generated
    std::string presPlace;             // set by the user; empty: generated
    bool presFemale = false;
    uint8_t pressing = 1, defLine = 1, width = 1, tempo = 1, passStyle = 1;  // each 0..2
};

// Sets the home kit from three colours and a pattern and derives the away kit;
// the third kit is left alone.
void makeKits(Team& team, uint32_t c1, uint32_t c2, uint32_t c3, int pattern);
