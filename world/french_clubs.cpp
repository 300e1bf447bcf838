/*
 * Turns club names and table rows into Team records appended to world.teams, and returns the index
 * by which parents, reserves and pools refer to them. Generated clubs take colours, ground and
 * formation from a hash of the name, so a name looks the same in each build; table clubs take
 * colours and ground from their row. A reserve side needs its parent in world.teams first, since
 * it copies from it. addFr and makeReserve enter their names in g_usedNames themselves, while
 * makeGenClub leaves the register as it finds it.
 */
#include "world/french_clubs.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>

#include "world/france_tables.h"
#include "world/geography.h"
#include "world/positions.h"
#include "world/text.h"
#include "world/world.h"

std::set<std::string, ClubNameLess> g_usedNames;

// Only ASCII letters fold: accented letters are compared as they are written.
static inline int asciiLower(int c) {
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

bool ClubNameLess::operator()(const std::string& a, const std::string& b) const {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        int ca = asciiLower((unsigned char)a[i]);
        int cb = asciiLower((unsigned char)b[i]);
        if (ca != cb) return ca < cb;
    }
    // With the shared bytes equal, the shorter name comes first. Two names of equal length give
    // false in both directions, which the set takes as the same name: "FC Pau" and "fc pau" cannot
    // both be in it.
    return a.size() < b.size();
}

const float TIER_BASE_FR[NUM_TIER_BASE_FR] = {
    72,   // 0 Ligue 1
    60,   // 1 Ligue 2
    53,   // 2 Ligue 3
    46,   // 3 National 1
    41,   // 4 National 2
    37,   // 5 Régional 1
    33,   // 6 Régional 2
    29,   // 7 Régional 3
    26,   // 8 Départemental 1
    23,   // 9 Départemental 2
    20,   // 10 Départemental 3
    17,   // 11 Départemental 4
    15,   // 12 Départemental 5 and below
};

// candidateName picks from this list by position, so a repeated entry makes its prefix more
// frequent ("US" fills 3 of the 36 places) and a change of order renames generated clubs.
const char* const PREFIXES[NUM_PREFIXES] = {
    "US", "AS", "FC", "ES", "SC", "Stade", "Olympique", "JS", "AS", "CS", "AF", "US",
    "RC", "SO", "AC", "Entente", "UF", "FC", "Avenir", "Étoile", "Racing", "Union", "Sporting", "AJ",
    "ASC", "Espérance", "Jeunesse", "SA", "EF", "Football Club", "US", "FC", "AS", "Amicale", "Olympique", "ES",
};

// Generic grounds; none is named after a person.
const char* const STADIUM_NAMES[NUM_STADIUM_NAMES] = {
    "Stade des Tilleuls",         // 0
    "Stade de la Garenne",        // 1
    "Stade du Château",           // 2
    "Stade des Sablons",          // 3
    "Stade municipal",            // 4: completed with the town
    "Stade de la Vallée",         // 5
    "Stade des Acacias",          // 6
    "Stade du Bois Joli",         // 7
    "Stade de la Rivière",        // 8
    "Stade des Marronniers",      // 9
    "Stade du Pré Vert",          // 10
    "Stade de la Colline",        // 11
    "Stade des Sports",           // 12
    "Stade du Moulin",            // 13
    "Stade de la Plaine",         // 14
    "Stade des Platanes",         // 15
    "Stade du Clos",              // 16
    "Stade de la Fontaine",       // 17
    "Stade des Chênes",           // 18
    "Stade du Lavoir",            // 19
    "Stade de la Butte",          // 20
    "Stade des Genêts",           // 21
    "Stade du Verger",            // 22
    "Complexe sportif",           // 23
    "Parc des sports",            // 24
    "Stade de la Prairie",        // 25
    "Stade des Peupliers",        // 26
    "Stade du Canal",             // 27
    "Stade de la Croix Blanche",  // 28
    "Stade des Roseaux",          // 29
    "Stade du Stade",             // 30
    "Stade de l'Étang",           // 31
    "Stade de l'Europe",          // 32
    "Stade des Bruyères",         // 33
    "Stade du Vieux Pont",        // 34
    "Stade de la Lande",          // 35
    "Stade des Lilas",            // 36
    "Stade du Parc",              // 37
    "Stade de la Forêt",          // 38
};

const int32_t CLUB_COLORS[NUM_CLUB_COLORS] = {
    0xE2001A,   // red
    0x0055A4,   // blue
    0x00843D,   // green
    0xFFE500,   // yellow
    0xFFFFFF,   // white
    0x000000,   // black
    0xF47920,   // orange
    0x7B1E2B,   // claret
    0x3FA9F5,   // sky blue
    0x5B2C83,   // purple
    0x1B2A63,   // navy
    0x9E9E9E,   // grey
};

namespace {

// makeGenClub compares a colour's position with this, so it has to follow white if the table is
// reordered.
constexpr int CLUB_WHITE = 4;   // index of white in CLUB_COLORS

int deptIndexOfCode(const char* code) {
    for (int i = 0; i < NUM_DEPTS; ++i)
        if (std::strcmp(DEPTS[i].code, code) == 0) return i;
    return -1;
}

// First three ASCII letters of a town in capitals; accented letters do not count.
std::string shortNameOfTown(const std::string& town) {
    // Bytes outside A-Z and a-z are skipped, spaces and both bytes of an accented letter included:
    // "Le Havre" gives LEH and "Évry" gives VRY. A town with fewer than three such letters gets
    // CLB.
    std::string code;
    for (char c : town) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) code += (char)std::toupper((unsigned char)c);
        if (code.size() == 3) return code;
    }
    return "CLB";
}

// Pattern of a generated kit: mostly plain, some stripes, a few halves or hoops.
int32_t genPattern(uint32_t h) {
    // The two colours use h % 12 and h / 12 % 12, so dividing by 144 (12 times 12) takes a further
    // part of the hash, and the pattern does not follow from the colours. Six of the ten
    // remainders give 0.
    switch ((h / 144) % 10) {
        case 6:
        case 7: return 1;
        case 8: return 3;
        case 9: return 2;
        default: return 0;
    }
}

// Rank a named reserve side states by its last word: " B".." D", " 2".." 9".
int rankFromName(const std::string& name, int rank) {
    // Only a single character after a space counts, so a name ending in " 12" keeps the rank
    // passed in. The first team stands for A or 1, hence " C" and " 3" both give 2.
    if (name.size() <= 2 || name[name.size() - 2] != ' ') return rank;
    char last = name.back();
    if (last >= 'B' && last <= 'D') return last - 'A';
    if (last >= '2' && last <= '9') return last - '1';
    return rank;
}

}  // namespace

float frTierBase(int tier) { return TIER_BASE_FR[std::clamp(tier, 0, NUM_TIER_BASE_FR - 1)]; }

int makeGenClub(World& world, const GenClub& club, int dept, float strength) {
    Team t;
    t.name = club.name;
    t.town = club.town;
    t.shortName = shortNameOfTown(club.town);
    t.kind = 1;
    t.nation = World::nationIndex("FRA");
    t.strength = strength;
    t.culture = 0;
    t.department = dept;
    t.region = dept >= 0 && dept < NUM_DEPTS ? DEPTS[dept].region : 0;
    t.district = districtFor(dept, club.town, club.name);

    uint32_t hash = hashStr(club.name);
    uint32_t h = hash ^ 0x51u;
    t.id = h;
    t.stadium = sanitize(STADIUM_NAMES[(hash >> 7) % NUM_STADIUM_NAMES]);
    if (t.stadium == "Stade municipal") t.stadium = "Stade municipal de " + club.town;

    int32_t first = CLUB_COLORS[h % NUM_CLUB_COLORS];
    int32_t second = CLUB_COLORS[(h / NUM_CLUB_COLORS) % NUM_CLUB_COLORS];
    // Both draws may hit the same entry; the second colour then becomes white, or blue when the
    // first is white itself, so a club has two different colours. With h % 12 and h / 12 % 12 both
    // 4, the result is white and blue.
    if (second == first) second = h % NUM_CLUB_COLORS == CLUB_WHITE ? 0x0055A4 : 0xFFFFFF;
    int32_t pattern = genPattern(h);
    t.kits[0] = Kit{first, second, (hash & 0x100u) ? second : first, first, pattern};
    t.kits[1] = Kit{second, first, second, second, 0};
    t.formation = (int32_t)(h % NUM_FORMATIONS);

    // Appending may move the whole vector, so a caller's reference into world.teams does not
    // survive this call; the returned index does.
    world.teams.push_back(std::move(t));
    return (int)world.teams.size() - 1;
}

// The towns of the first two divisions' clubs, whose table gives only their
// department: the town a club is named after or plays in.
static const char* professionalTown(const std::string& club) {
    // addFr looks up the row's name before sanitize, so an entry has to match the table's spelling
    // byte for byte, accents included.
    static const std::pair<const char*, const char*> TOWNS[] = {
        {"Paris Saint-Germain", "Paris"},      {"Olympique de Marseille", "Marseille"},
        {"AS Monaco", "Monaco"},               {"LOSC Lille", "Lille"},
        {"Olympique Lyonnais", "Lyon"},        {"OGC Nice", "Nice"},
        {"RC Lens", "Lens"},                   {"Stade Rennais FC", "Rennes"},
        {"RC Strasbourg Alsace", "Strasbourg"}, {"Stade Brestois 29", "Brest"},
        {"Toulouse FC", "Toulouse"},           {"FC Nantes", "Nantes"},
        {"Paris FC", "Paris"},                 {"AJ Auxerre", "Auxerre"},
        {"Angers SCO", "Angers"},              {"Le Havre AC", "Le Havre"},
        {"FC Lorient", "Lorient"},             {"FC Metz", "Metz"},
        {"AS Saint-Étienne", "Saint-Étienne"}, {"Stade de Reims", "Reims"},
        {"Montpellier HSC", "Montpellier"},    {"ESTAC Troyes", "Troyes"},
        {"Amiens SC", "Amiens"},               {"FC Annecy", "Annecy"},
        {"Clermont Foot 63", "Clermont-Ferrand"}, {"En Avant Guingamp", "Guingamp"},
        {"SC Bastia", "Bastia"},               {"USL Dunkerque", "Dunkerque"},
        {"Grenoble Foot 38", "Grenoble"},      {"AS Nancy Lorraine", "Nancy"},
        {"Red Star FC", "Saint-Ouen-sur-Seine"}, {"Stade Lavallois", "Laval"},
        {"Le Mans FC", "Le Mans"},             {"Pau FC", "Pau"},
        {"Rodez Aveyron Football", "Rodez"},   {"US Boulogne Côte d'Opale", "Boulogne-sur-Mer"},
    };
    for (const auto& [name, town] : TOWNS)
        if (club == name) return town;
    return nullptr;
}

int addFr(World& world, const FrClubDef& def, int nation, std::map<std::string, int>& names) {
    Team t;
    t.name = sanitize(def.name);
    t.shortName = sanitize(def.shortName);
    t.kind = 1;
    t.nation = nation;
    t.culture = 0;
    t.dbIndex = dbClubIndex(def.dbName);
    t.strength = t.dbIndex >= 0 ? (float)DBCLUBS[t.dbIndex].rating : (float)def.rating;

    int dept = deptIndexOfCode(def.deptCode);
    t.department = dept;
    t.region = dept >= 0 ? DEPTS[dept].region : 0;
    // The district follows the department, as it did before the clubs had
    // their towns: the divisions and cups they were drawn in stay the same.
    const std::string departmentTown = dept >= 0 ? sanitize(DEPTS[dept].name) : std::string();
    const char* town = professionalTown(def.name);
    t.town = town ? sanitize(town) : departmentTown;
    t.district = districtFor(dept, departmentTown, t.name);
    t.stadium = sanitize(def.stadium);
    makeKits(t, (uint32_t)def.colour1, (uint32_t)def.colour2, (uint32_t)def.colour3, def.pattern);

    t.id = hashStr(t.name) ^ 0x77u;
    t.formation = (int32_t)(t.id % NUM_FORMATIONS);

    // The map holds first teams already added, under their sanitized names. A parent's row
    // therefore has to come before its reserves' rows; a row whose parent is not found is treated
    // as a first team.
    auto parent = def.parentName[0] ? names.find(sanitize(def.parentName)) : names.end();
    if (parent != names.end()) {
        int p = parent->second;
        t.parent = p;
        // Without a mark in its name, the side ranks one below the lowest reserve the parent has
        // so far: with ranks 1 and 2 present it gets 3. A mark such as " B" overrides this count.
        int rank = 1;
        for (const Team& other : world.teams)
            if (other.parent == p) rank = std::max(rank, other.reserveRank + 1);
        t.reserveRank = rankFromName(t.name, rank);
        t.kits[0] = world.teams[p].kits[0];
        t.kits[1] = world.teams[p].kits[1];
    }

    g_usedNames.insert(t.name);
    bool firstTeam = t.parent < 0;
    std::string name = t.name;
    world.teams.push_back(std::move(t));
    int index = (int)world.teams.size() - 1;
    if (firstTeam) names[name] = index;
    return index;
}

int makeReserve(World& world, int parent, int rank, float strength) {
    // A copy, so town, district, ground, kits and formation come from the parent; what must differ
    // is reset below. The parent index is used unchecked.
    Team t = world.teams[parent];
    t.squad.clear();
    t.honours.clear();
    t.squadReady = false;
    t.parent = parent;
    t.reserveRank = rank;

    const Team& first = world.teams[parent];
    bool strong = first.strength >= 50;
    static const char* const STRONG_SUFFIX[] = {"", " B", " C", " D"};
    static const char* const WEAK_SUFFIX[] = {"", " 2", " 3", " 4"};
    // Ranks 0 to 3 index the suffix tables; a higher one is written as rank + 1 for strong and
    // weak parents alike. Rank 1 gives " B" under a parent of strength 60 and " 2" under one of
    // 40, while rank 4 gives " 5" under both.
    bool lettered = rank >= 0 && rank <= 3;
    if (lettered)
        t.name = first.name + (strong ? STRONG_SUFFIX : WEAK_SUFFIX)[rank];
    else
        t.name = first.name + fmt(" %d", rank + 1);
    t.shortName = std::string(utf8Cut(first.shortName, 4));
    if (lettered && strong)
        t.shortName += (char)('A' + rank);
    else
        t.shortName += fmt("%d", rank + 1);

    // Nothing here tests whether the name is taken, so the caller has to pass a rank the parent
    // does not have yet; districtReserve does so through highestRank.
    g_usedNames.insert(t.name);
    t.strength = strength;
    t.dbIndex = -1;
    // A new id from the new name, as the copy still carries its parent's.
    t.id = hashStr(t.name) ^ 0x77u;
    world.teams.push_back(std::move(t));
    return (int)world.teams.size() - 1;
}
