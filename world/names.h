// Generated names, birth data and club presidents.
//
// Everything here is derived from identifiers and recomputed on demand, so the
// same world shows the same people at every start; values the user stored
// through the editors win over the derived ones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Player;
struct Rng;

enum NameCulture : int {
    CULTURE_FRENCH = 0, CULTURE_ENGLISH, CULTURE_SPANISH, CULTURE_PORTUGUESE, CULTURE_BRAZILIAN,
    CULTURE_ITALIAN, CULTURE_GERMAN, CULTURE_DUTCH, CULTURE_SCANDINAVIAN, CULTURE_POLISH,
    CULTURE_CROATIAN_SERBIAN, CULTURE_TURKISH, CULTURE_ARABIC, CULTURE_FRENCH_WEST_AFRICA,
    CULTURE_ENGLISH_WEST_AFRICA, CULTURE_JAPANESE, CULTURE_KOREAN, CULTURE_CHINESE,
    CULTURE_SOUTH_AMERICAN, CULTURE_IRANIAN, CULTURE_VIETNAMESE, CULTURE_INDIAN, CULTURE_OCEANIA,
    CULTURE_GREEK, CULTURE_HUNGARIAN,
};

struct NameLists {
    std::vector<std::string> first;
    std::vector<std::string> last;
};

// A culture outside 0..24 (custom clubs, edit files, saves) reads as French.
int clampCulture(int culture);

// The sanitized name pools of a culture, split once and kept for the run.
const NameLists& namesFor(int culture);
// Female first names of a culture, sanitized.
const std::vector<std::string>& femaleNamesFor(int culture);

// True when a full name ("First Last", sanitized) is that of a well-known real
// person the pools can form (the compiled-in list of tools/gen_players_blocked.txt).
bool isListedName(const std::string& fullName);

// "First Last" from a culture's pools, fixed by the seed. A listed name is
// drawn again from the same generator (at most 20 draws in all).
std::string randomFullName(int culture, uint32_t seed);

// Birth day, month, year and place of a player at season year curYear.
// Without nation the place is "(inconnu)" when unknownAllowed > 0, else a
// French town near `department`.
void playerBirth(const Player& player, int curYear, int& day, int& month, int& year, std::string& place,
                 int unknownAllowed, int department);

// "Town (code)" of a French department (0..100), or of a department chosen by
// population when it is out of range or by chance.
std::string pickFrenchTown(Rng& rng, int department);

// The club president of a team (a reserve or youth side has its first team's).
std::string presidentName(int team);
int presidentAge(int team);
std::string presidentPlace(int team);
