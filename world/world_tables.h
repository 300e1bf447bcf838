// The built-in tables the world is built from. Their rows live in data/ as
// readable text files; tools/datagen turns them into compiled-in arrays.
#pragma once

#include <cstdint>

// A nation, its national team and its name culture. Row index = nation index.
struct NationDef {
    const char* code;      // three-letter federation code
    const char* name;      // French name (UTF-8)
    int confed;            // 0 Europe, 1 South America, 2 North/Central America, 3 Africa, 4 Asia, 5 Oceania
    int rating;
    uint32_t c1, c2, c3;   // shirt, second, shorts (0xRRGGBB)
    int pattern;           // kit pattern 0..13
    int culture;           // name culture 0..24
    int reserved;          // always 0
};
constexpr int NUM_NATIONS = 211;
extern const NationDef NATIONS[NUM_NATIONS];

// Second rating per nation from its player database (0 or less: none).
extern const int NATION_DB_RATING[NUM_NATIONS];

struct NationStadium {
    const char* code;
    const char* name;
};
constexpr int NUM_NATION_STADIUMS = 56;
extern const NationStadium NATION_STADIUMS[NUM_NATION_STADIUMS];

// A club of a league table or of a pool.
struct ClubDef {
    const char* name;
    const char* code;      // short code
    int rating;
    uint32_t c1, c2, c3;
    int pattern;
    const char* nation;    // nation code; empty in the league tables
    const char* stadium;   // may be empty
    const char* dbKey;     // DBCLUBS name whose squad it uses; may be empty
};

struct LeagueDef {
    const char* key;       // e.g. "ENG1"
    const char* name;      // display name
    const char* nation;    // nation code (the key's first three letters)
    int level;
    const ClubDef* clubs;
    int count;
    int culture;
};
constexpr int NUM_LEAGUES = 32;
extern const LeagueDef LEAGUES[NUM_LEAGUES];

constexpr int NUM_EURO_POOL = 143;
extern const ClubDef EURO_POOL[NUM_EURO_POOL];
constexpr int NUM_WORLD_POOL = 40;
extern const ClubDef WORLD_POOL[NUM_WORLD_POOL];

// A foreign league whose clubs are one text: records separated by ';', fields
// by '|': name|code|rating|RRGGBB|RRGGBB[|stadium].
struct ExtLeagueDef {
    const char* key;
    const char* name;
    const char* nation;
    int level;             // 1 or 2
    int relegated;         // clubs relegated, 0..4
    const char* clubs;
};
constexpr int NUM_EXT_LEAGUES = 91;
extern const ExtLeagueDef EXT_LEAGUES[NUM_EXT_LEAGUES];

// A club with a fixed squad: its rows of PLAYERS are consecutive.
struct DbClubDef {
    const char* name;
    int first;             // first row in PLAYERS
    int count;             // number of players
    int rating;
};
constexpr int NUM_DBCLUBS = 662;
extern const DbClubDef DBCLUBS[NUM_DBCLUBS];

struct OverseasDef {
    const char* name;
    const char* code;
    const char* stadium;
    uint32_t shirt, second;
    float strength;
};
constexpr int NUM_OVERSEAS = 3;
extern const OverseasDef OVERSEAS_CLUBS[NUM_OVERSEAS];
extern const char* const OVERSEAS_TOWNS[NUM_OVERSEAS];

struct SmallLeagueDef {
    const char* nation;
    const char* prefixes;  // separated by '|'
    const char* towns;     // seven towns separated by ';'
};
constexpr int NUM_SMALL_LEAGUES = 35;
extern const SmallLeagueDef SMALL_LEAGUES[NUM_SMALL_LEAGUES];
extern const uint32_t SMALL_LEAGUE_PALETTE[10];

// One player of the database.
struct PlayerRec {
    const char* name;
    uint8_t pos;           // general position 0..3
    uint8_t number;
    uint8_t pace, shooting, passing, tackling, goalkeeping, stamina;
    int16_t nation;        // -1 none
    uint8_t national;      // 1: listed in his nation's squad
    uint8_t reputation;    // 47..91, orders national selections
    uint8_t age;
    uint8_t potential;
};
constexpr int NUM_PLAYERS = 17986;
extern const PlayerRec PLAYERS[NUM_PLAYERS];

// General positions of generated players by index mod 20.
extern const int POS_LIST[20];
// Name cultures a club may draw foreign players from.
extern const int POP[17];

// Name pools of the 25 name cultures: words separated by spaces, '_' inside a
// word for the space of a compound name.
struct NamePool {
    const char* first;
    const char* last;
};
constexpr int NUM_CULTURES = 25;
extern const NamePool NAME_POOLS[NUM_CULTURES];
extern const char* const FEMALE_FIRST[NUM_CULTURES];
// Full names ("First Last", as sanitized) of well-known real people that the
// pools can form, each as the 64-bit FNV-1a of its text, in ascending order.
extern const uint64_t LISTED_NAME_KEYS[];
extern const int NUM_LISTED_NAME_KEYS;

struct NatCities {
    const char* code;
    const char* towns;     // separated by ';', biggest first
};
constexpr int NUM_NAT_CITIES = 37;
extern const NatCities NAT_CITIES[NUM_NAT_CITIES];
