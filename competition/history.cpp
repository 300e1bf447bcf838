// Historic honours and the name tables of national cups.

#include "competition/history.h"

#include <cassert>
#include <cstring>
#include <iterator>
#include <map>

#include "competition/comp_internal.h"
#include "competition/history_tables.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Turns tables of past finals and champions into text and links their winners to clubs in g_world.
// A historic name goes through a cache, then an exact name match, then a looser search by alias or
// last word, and ends as a team index or -1. The honours list of a club is built by resolving each
// table entry this way and keeping those that land on it. Because the cache outlives a call,
// resetWinnerCache has to follow any change to the teams that could alter an answer. Venue and
// national cup names are plain lookups that need no world.
const char* const HONOUR_COMP_NAMES[NUM_HONOUR_COMPS] = {
    "Ligue 1", "Ligue 2", "Coupe de France", "Coupe de la Ligue", "Trophée des Champions",
    "Ligue des champions", "Coupe UEFA", "Supercoupe de l'UEFA", "Coupe Intertoto",
};

// Historic names whose last word would not find today's club.
const struct {
    // Compared with the whole historic name, case and accents included, so each spelling needs its
    // own row, as with "SEC Bastia" and "SC Bastia".
    const char* name;
    // May stand anywhere in today's club name, unlike a key taken from the last word. "Lille OSC"
    // needs its row because "OSC" has three letters, which would make the whole name the key.
    const char* key;
} K[] = {
    {"Paris Saint-Germain", "Paris Saint-Germain"},
    {"Lille OSC", "Lille"},
    {"Olympique lillois", "Lille"},
    {"Olympique Lyonnais", "Lyonnais"},
    {"Stade Rennais", "Rennais"},
    {"FC Nancy", "Nancy"},
    {"AS Nancy-Lorraine", "Nancy"},
    {"SM Caen", "Caen"},
    {"SEC Bastia", "Bastia"},
    {"SC Bastia", "Bastia"},
    {"ESTAC Troyes", "Troyes"},
    {"SCO Angers", "Angers"},
    {"US Valenciennes", "Valenciennes"},
    {"Valenciennes FC", "Valenciennes"},
    {"Montpellier HSC", "Montpellier"},
    {"RC Strasbourg", "Strasbourg"},
    {"FC Sochaux", "Sochaux"},
    {"Le Havre AC", "Le Havre"},
    {"Dijon FCO", "Dijon"},
    {"Red Star", "Red Star"},
    {"AS Cannes", "Cannes"},
    {"EA Guingamp", "Guingamp"},
    {"FC Rouen", "Rouen"},
};
// A row added or removed stops the build until this count is changed too.
static_assert(std::size(K) == 23);

const struct {
    const char* code;
    const char* name;
} WOMEN_CUPS[] = {
    {"FRA", "Coupe de France féminine"}, {"ENG", "Women's FA Cup"},     {"ESP", "Copa de la Reina"},
    {"GER", "DFB-Pokal der Frauen"},     {"ITA", "Coppa Italia femminile"}, {"USA", "NWSL Challenge Cup"},
    {"MEX", "Copa MX Femenil"},          {"AUS", "Australia Cup (F)"},
};

// Codes not listed here, such as "FRA", make extCupName return null.
const struct {
    const char* code;
    const char* name;
} T[] = {
    {"USA", "U.S. Open Cup"}, {"BRA", "Copa do Brasil"}, {"ARG", "Copa Argentina"}, {"MEX", "Copa MX"},
    {"JPN", "Coupe de l'Empereur"}, {"KOR", "Korea Cup"}, {"CHN", "Coupe de Chine"}, {"AUS", "Australia Cup"},
    {"IND", "Super Cup (Inde)"}, {"KSA", "Coupe du Roi"}, {"COL", "Copa Colombia"}, {"CHI", "Copa Chile"},
    {"URU", "Copa AUF Uruguay"}, {"PAR", "Copa Paraguay"}, {"PER", "Copa Bicentenario"}, {"ECU", "Copa Ecuador"},
    {"BOL", "Copa de la División Profesional"}, {"VEN", "Copa Venezuela"}, {"CAN", "Championnat canadien"},
    {"EGY", "Coupe d'Égypte"}, {"NZL", "Chatham Cup"}, {"TAH", "Coupe de Polynésie"}, {"MAR", "Coupe du Trône"},
    {"ALG", "Coupe d'Algérie"}, {"TUN", "Coupe de Tunisie"}, {"RSA", "Coupe d'Afrique du Sud"},
    {"QAT", "Coupe de l'Émir"}, {"UAE", "Coupe du Président"}, {"IRN", "Hazfi Cup"}, {"THA", "Thai FA Cup"},
    {"GRE", "Coupe de Grèce"}, {"CRO", "Coupe de Croatie"}, {"SRB", "Coupe de Serbie"},
    {"CZE", "Coupe de Tchéquie"}, {"UKR", "Coupe d'Ukraine"}, {"HUN", "Coupe de Hongrie"},
    {"ISR", "Coupe d'Israël"}, {"CYP", "Coupe de Chypre"}, {"BUL", "Coupe de Bulgarie"},
    {"RUS", "Coupe de Russie"}, {"WAL", "Welsh Cup"}, {"NIR", "Irish Cup"}, {"NCL", "Coupe de Nouvelle-Calédonie"},
};
static_assert(std::size(T) == 43);

// Applies to the loose search only; a club with exactly the historic name is accepted at any
// strength.
constexpr float MIN_HISTORIC_STRENGTH = 55;

// Historic name to index in g_world.teams. Failed searches are kept as -1, so they are not
// repeated either.
std::map<std::string, int> g_winnerCache;

// Characters of a UTF-8 text (continuation bytes not counted).
size_t utf8Length(const std::string& text) {
    size_t n = 0;
    // Continuation bytes have the form 10xxxxxx. "Nîmes" is six bytes but counts five, so an
    // accent cannot push a short word past the three-letter limit in searchKey.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

// How a historic name is looked for among today's clubs.
struct SearchKey {
    std::string text;
    bool atEnd;   // from the name's last word: today's name must end with it
};

// The key that finds today's club: the alias, else the last word (the whole
// name when that word has three letters or fewer).
SearchKey searchKey(const std::string& name) {
    for (const auto& alias : K)
        if (name == alias.name) return {alias.key, false};
    size_t space = name.rfind(' ');
    // A name without a space is its own last word: "Monaco" and "AS Monaco" both give "Monaco", to
    // be found at the end of today's name.
    std::string last = space == std::string::npos ? name : name.substr(space + 1);
    if (utf8Length(last) <= 3) return {name, false};
    return {last, true};
}

bool holds(const std::string& clubName, const SearchKey& key) {
    if (!key.atEnd) return clubName.find(key.text) != std::string::npos;
    // The size test comes first because the subtraction would wrap round for a club name shorter
    // than the key.
    return clubName.size() >= key.text.size() &&
           clubName.compare(clubName.size() - key.text.size(), key.text.size(), key.text) == 0;
}

// The historic competitions are men's senior ones: only a senior club's first
// team stands for a winner.
bool seniorFirstTeam(const Team& t) {
    return t.kind == 1 && t.parent < 0 && t.category == CAT_SENIOR;
}

// Two passes, so that an exact name beats a stronger club that merely matches the key. The exact
// pass also accepts custom clubs, which the loose pass skips.
int findWinner(const std::string& name) {
    const std::vector<Team>& teams = g_world.teams;
    for (int i = 0; i < (int)teams.size(); ++i)
        if (seniorFirstTeam(teams[i]) && teams[i].name == name) return i;
    const SearchKey key = searchKey(name);
    int best = -1;
    for (int i = 0; i < (int)teams.size(); ++i) {
        const Team& t = teams[i];
        if (!seniorFirstTeam(t) || t.customClub || !holds(t.name, key)) continue;
        // Strictly greater, so the earliest of equally strong clubs wins.
        if (best < 0 || t.strength > teams[best].strength) best = i;
    }
    // Only the strongest match is tested: at 54 the answer is -1, since the others are no
    // stronger.
    return best >= 0 && teams[best].strength >= MIN_HISTORIC_STRENGTH ? best : -1;
}

const VenueEntry* venueOf(int table, int year) {
    const VenueTable& t = VENUE_TABLES[table];
    for (int i = 0; i < t.count; ++i)
        if (t.entries[i].year == year) return &t.entries[i];
    return nullptr;
}

}  // namespace

void resetWinnerCache() {
    g_winnerCache.clear();
}

// A competition out of range counts zero entries, so loops over it do nothing and the assertion in
// histEntry rejects every index.
int histCount(int competition) {
    if (competition < 0 || competition >= NUM_HIST_TABLES) return 0;
    return HIST_TABLES[competition].count;
}

void histEntry(int competition, int index, int& year, const char*& winner, const char*& second) {
    assert(index >= 0 && index < histCount(competition));
    const HistEntry& e = HIST_TABLES[competition].entries[index];
    year = e.year;
    // Both names point into the static table; nothing is copied.
    winner = e.winner;
    second = e.second;
}

std::string honourCompName(int competition) {
    if (competition < 0 || competition >= NUM_HONOUR_COMPS) return "";
    return HONOUR_COMP_NAMES[competition];
}

int resolveWinner(const std::string& name) {
    auto found = g_winnerCache.find(name);
    // A stored -1 also returns here, so a club that appears later is found only after a reset.
    if (found != g_winnerCache.end()) return found->second;
    int team = findWinner(name);
    g_winnerCache.emplace(name, team);
    return team;
}

int resolveHistWinner(const char* name) {
    // Null is caught here because a std::string cannot be built from it.
    return name ? resolveWinner(name) : -1;
}

std::vector<std::string> historicHonours(int team) {
    std::vector<std::string> lines;
    if (!g_world.validTeam(team)) return lines;
    // The same number indexes HIST_TABLES and HONOUR_COMP_NAMES, so both must keep the same order.
    for (int comp = 0; comp < NUM_HIST_TABLES; ++comp) {
        const HistTable& table = HIST_TABLES[comp];
        for (int i = 0; i < table.count; ++i) {
            const HistEntry& e = table.entries[i];
            if (resolveWinner(e.winner) != team) continue;
            // An entry's year is the one the season ends in: 2000 gives "1999-00". Competition 4
            // shows a single year.
            std::string season = comp == 4 ? fmt("%d", e.year) : fmt("%d-%02d", e.year - 1, e.year % 100);
            lines.push_back(fmt("%s%s (%s)", comp <= 1 ? "Champion : " : "Vainqueur : ", HONOUR_COMP_NAMES[comp],
                                season.c_str()));
        }
    }
    return lines;
}

std::string histVenue(int competition, int year) {
    switch (competition) {
        case 2:
            // Tested from the newest ground back, so each line needs only its first year: 1980
            // fails 1998 and passes 1972.
            if (year >= 1998) return "Stade de France (Saint-Denis)";
            if (year >= 1972) return "Parc des Princes (Paris)";
            if (year >= 1937) return "Stade de Colombes";
            return "";
        case 3:
            // Three late finals left Saint-Denis; grounds are named by place.
            if (year == 2017) return "Stade de Lyon (Décines-Charpieu)";
            // These single years must come before the general rule below, which would also match
            // them.
            if (year == 2018) return "Stade de Bordeaux (Bordeaux)";
            if (year == 2019) return "Grand Stade Lille Métropole (Villeneuve-d'Ascq)";
            return year >= 1998 ? "Stade de France (Saint-Denis)" : "Parc des Princes (Paris)";
        case 4:
        case 5: {
            // The venue tables are numbered apart from the competitions: 4 reads table 1, 5 reads
            // table 0 and 6 reads table 2.
            const VenueEntry* v = venueOf(competition == 4 ? 1 : 0, year);
            return v ? v->venue : "";
        }
        case 6: {
            // Finals before 1998 get "aller-retour" (two legs) in place of a ground.
            if (year < 1998) return "aller-retour";
            if (year > 2026) return "";
            const VenueEntry* v = venueOf(2, year);
            return v ? v->venue : "";
        }
        default: return "";
    }
}

const char* womenCupName(const char* code) {
    if (code)
        for (const auto& c : WOMEN_CUPS)
            if (std::strcmp(code, c.code) == 0) return c.name;
    // Null and unknown codes get this general name, so the result is never null, unlike
    // extCupName's.
    return "Coupe nationale féminine";
}

const char* extCupName(const char* code) {
    if (code)
        for (const auto& c : T)
            if (std::strcmp(code, c.code) == 0) return c.name;
    return nullptr;
}
