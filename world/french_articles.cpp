// Names inside French sentences (see french_articles.h).
#include "world/french_articles.h"

#include <cstring>
#include <string_view>

#include "world/team.h"
#include "world/world_tables.h"

namespace {

// The nations' names by form, by federation code (public facts of French
// usage); a code listed nowhere is BARE.
constexpr const char* MASCULINE_NATIONS[] = {
    "DEN", "KAZ", "KVX", "LIE", "LUX", "MNE", "POR", "WAL", "BRA", "CHI", "PAR", "PER", "VEN", "BLZ", "CAN",
    "CRC", "GUA", "GUY", "HON", "MEX", "NCA", "PAN", "SLV", "SUR", "BDI", "BEN", "BFA", "BOT", "CGO", "CHA",
    "CMR", "CPV", "GAB", "GHA", "KEN", "LBR", "LES", "MAR", "MLI", "MOZ", "MWI", "NGA", "NIG", "RWA", "SDN",
    "SEN", "SSD", "TOG", "ZIM", "BAN", "BHR", "BHU", "CAM", "JPN", "KGZ", "KUW", "LAO", "LIB", "NEP", "PAK",
    "QAT", "SRI", "TJK", "TKM", "TLS", "TPE", "VIE", "YEM", "VAN"};
constexpr const char* FEMININE_NATIONS[] = {
    "BEL", "BIH", "BLR", "BUL", "CRO", "CZE", "FIN", "FRA", "GEO", "GRE", "HUN", "IRL", "LTU", "LVA", "MDA",
    "MKD", "NOR", "POL", "ROU", "RUS", "SRB", "SUI", "SVK", "SVN", "SWE", "TUR", "BOL", "COL", "BRB", "DMA",
    "DOM", "GRN", "JAM", "CIV", "COD", "CTA", "EQG", "GAM", "GNB", "GUI", "LBY", "MTN", "NAM", "SLE", "SOM",
    "TAN", "TUN", "ZAM", "CHN", "JOR", "KOR", "MAS", "MNG", "MYA", "PLE", "PRK", "SYR", "THA", "NCL", "NZL",
    "PNG"};
constexpr const char* ELIDED_NATIONS[] = {
    "ALB", "AND", "ARM", "AUT", "AZE", "ENG", "ESP", "EST", "GER", "ISL", "ITA", "NIR", "SCO", "UKR", "ARG",
    "ECU", "URU", "ALG", "ANG", "EGY", "ERI", "ETH", "RSA", "SWZ", "UGA", "AFG", "AUS", "IDN", "IND", "IRN",
    "IRQ", "KSA", "UZB"};
constexpr const char* PLURAL_NATIONS[] = {"NED", "FRO", "BAH", "BER", "CAY", "TCA", "USA", "VGB", "VIR", "COM",
                                          "SEY", "MDV", "PHI", "UAE", "ASA", "COK", "SOL", "FIJ"};
constexpr const char* BARE_VOWEL_NATIONS[] = {"ISR", "OMA", "AIA", "ARU", "ATG"};

template <size_t N>
bool listed(const char* const (&codes)[N], const char* code) {
    for (const char* c : codes)
        if (std::strcmp(c, code) == 0) return true;
    return false;
}

// A vowel opens the word ("É" and "Î" are two bytes, 0xC3 first).
bool opensOnVowel(std::string_view word) {
    if (word.empty()) return false;
    const unsigned char c = (unsigned char)word[0];
    return std::strchr("AEIOUaeiou", c) != nullptr || c == 0xC3;
}

// The first letter raised (ASCII letters only: articles and prepositions).
std::string raised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = (char)(text[0] - 'a' + 'A');
    return text;
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

struct Opening {
    std::string_view words;  // the name's first word or words, followed by a space or its end
    NameForm form;
};

// The articles a name may be written with.
constexpr Opening WRITTEN_ARTICLES[] = {
    {"Le ", NameForm::MASCULINE}, {"La ", NameForm::FEMININE}, {"Les ", NameForm::PLURAL}, {"L'", NameForm::ELIDED}};

// Nouns that clubs, grounds and competitions open on, with the article
// French gives the whole name. The longer of two openings that share a word
// comes first ("Real Sociedad" before "Real").
constexpr Opening NOUNS[] = {
    // Clubs.
    {"Olympique", NameForm::ELIDED},     {"Stade", NameForm::MASCULINE},       {"Racing", NameForm::MASCULINE},
    {"Sporting", NameForm::MASCULINE},   {"Club", NameForm::MASCULINE},        {"Red Star", NameForm::MASCULINE},
    {"Real Sociedad", NameForm::FEMININE}, {"Real", NameForm::MASCULINE},      {"Athletic", NameForm::ELIDED},
    {"Atlético", NameForm::ELIDED},      {"Inter", NameForm::ELIDED},          {"Ajax", NameForm::ELIDED},
    {"Union", NameForm::ELIDED},         {"Entente", NameForm::ELIDED},        {"Étoile", NameForm::ELIDED},
    {"Avenir", NameForm::ELIDED},        {"Association", NameForm::ELIDED},    {"Amicale", NameForm::ELIDED},
    {"Espérance", NameForm::ELIDED},     {"En Avant", NameForm::ELIDED},       {"Jeunesse", NameForm::FEMININE},
    {"Girondins", NameForm::PLURAL},     {"Chamois", NameForm::PLURAL},        {"Voltigeurs", NameForm::PLURAL},
    {"Young Boys", NameForm::PLURAL},    {"Borussia", NameForm::MASCULINE},    {"Bayern", NameForm::MASCULINE},
    {"Standard", NameForm::MASCULINE},   {"Dynamo", NameForm::MASCULINE},      {"Dinamo", NameForm::MASCULINE},
    {"Spartak", NameForm::MASCULINE},    {"Lokomotiv", NameForm::MASCULINE},   {"Juventus", NameForm::FEMININE},
    {"Lazio", NameForm::FEMININE},       {"Fiorentina", NameForm::FEMININE},   {"Sampdoria", NameForm::FEMININE},
    // Grounds.
    {"Parc", NameForm::MASCULINE},       {"Stadium", NameForm::MASCULINE},     {"Complexe", NameForm::MASCULINE},
    {"Centre", NameForm::MASCULINE},     {"Domaine", NameForm::MASCULINE},     {"Vélodrome", NameForm::MASCULINE},
    {"Stadio", NameForm::MASCULINE},     {"Stadion", NameForm::MASCULINE},     {"Stadionul", NameForm::MASCULINE},
    {"Estadio", NameForm::ELIDED},       {"Estádio", NameForm::ELIDED},        {"Olympiastadion", NameForm::ELIDED},
    {"Arena", NameForm::ELIDED},         {"Terrain", NameForm::MASCULINE},
    // Competitions.
    {"Coupe", NameForm::FEMININE},       {"Supercoupe", NameForm::FEMININE},   {"Ligue", NameForm::FEMININE},
    {"Championnat", NameForm::MASCULINE}, {"Trophée", NameForm::MASCULINE},    {"Tournoi", NameForm::MASCULINE},
    {"Euro", NameForm::ELIDED},          {"Copa", NameForm::FEMININE},         {"Coppa", NameForm::FEMININE},
    {"Premier League", NameForm::FEMININE}, {"Serie", NameForm::FEMININE},     {"Bundesliga", NameForm::FEMININE},
    {"Liga", NameForm::FEMININE},        {"Eredivisie", NameForm::FEMININE},   {"Division", NameForm::FEMININE},
    {"Finale", NameForm::FEMININE},      {"Phase", NameForm::FEMININE},        {"Jeux", NameForm::PLURAL},
    {"National", NameForm::MASCULINE},   {"Régional", NameForm::MASCULINE},
};

// The name opens on these words, whole.
bool opensOn(std::string_view name, std::string_view words) {
    return startsWith(name, words) && (name.size() == words.size() || name[words.size()] == ' ');
}

// Capitals an abbreviation is written with: ASCII, or "É".
size_t capitalBytes(std::string_view word, size_t at) {
    if (at < word.size() && word[at] >= 'A' && word[at] <= 'Z') return 1;
    if (at + 1 < word.size() && (unsigned char)word[at] == 0xC3 && (unsigned char)word[at + 1] == 0x89) return 2;
    return 0;
}

// An abbreviation opens the name: a first word of two to five capitals, a
// full stop allowed at its end ("FC", "OGC", "ÉFC", "ENT."). It takes the
// article of what it stands for: "l'" before a vowel ("l'AS", "l'OGC"),
// "la" for a youth's ("la JS"), "le" otherwise ("le FC", "le LOSC"). Capital
// articles and saints of a name written in capitals are no abbreviation.
bool abbreviationForm(std::string_view name, NameForm& form) {
    const size_t end = std::min(name.find(' '), name.size());
    std::string_view word = name.substr(0, end);
    if (!word.empty() && word.back() == '.') word.remove_suffix(1);
    size_t letters = 0;
    for (size_t at = 0; at < word.size(); ++letters) {
        const size_t n = capitalBytes(word, at);
        if (n == 0) return false;
        at += n;
    }
    if (letters < 2 || letters > 5 || end == name.size()) return false;
    for (std::string_view written : {"LE", "LA", "LES", "DE", "DU", "DES", "ST", "STE"})
        if (word == written) return false;
    form = opensOnVowel(word) ? NameForm::ELIDED : word[0] == 'J' ? NameForm::FEMININE : NameForm::MASCULINE;
    return true;
}

}  // namespace

NameForm nationNameForm(const char* code) {
    if (!code) return NameForm::BARE;
    if (listed(MASCULINE_NATIONS, code)) return NameForm::MASCULINE;
    if (listed(FEMININE_NATIONS, code)) return NameForm::FEMININE;
    if (listed(ELIDED_NATIONS, code)) return NameForm::ELIDED;
    if (listed(PLURAL_NATIONS, code)) return NameForm::PLURAL;
    if (listed(BARE_VOWEL_NATIONS, code)) return NameForm::BARE_VOWEL;
    return NameForm::BARE;
}

std::string frenchName(const std::string& name, NameForm form, NameRole role, bool capital) {
    std::string text;
    switch (form) {
    case NameForm::BARE:
    case NameForm::BARE_VOWEL: {
        const bool elide = form == NameForm::BARE_VOWEL || opensOnVowel(name);
        text = role == NameRole::OF ? (elide ? "d'" : "de ") + name : role == NameRole::TO ? "à " + name : name;
        break;
    }
    case NameForm::MASCULINE:
        text = (role == NameRole::OF ? "du " : role == NameRole::TO ? "au " : "le ") + name;
        break;
    case NameForm::FEMININE:
        text = (role == NameRole::OF ? "de la " : role == NameRole::TO ? "à la " : "la ") + name;
        break;
    case NameForm::ELIDED:
        text = (role == NameRole::OF ? "de l'" : role == NameRole::TO ? "à l'" : "l'") + name;
        break;
    case NameForm::PLURAL:
        text = (role == NameRole::OF ? "des " : role == NameRole::TO ? "aux " : "les ") + name;
        break;
    }
    return capital ? raised(text) : text;
}

std::string nameInSentence(const std::string& name, NameRole role, bool capital) {
    // Written with its article: the article contracts, the subject keeps it.
    for (const Opening& a : WRITTEN_ARTICLES)
        if (startsWith(name, a.words) && name.size() > a.words.size()) {
            if (role == NameRole::PLAIN) return name;
            return frenchName(name.substr(a.words.size()), a.form, role, capital);
        }
    for (const Opening& noun : NOUNS)
        if (opensOn(name, noun.words)) return frenchName(name, noun.form, role, capital);
    NameForm form = NameForm::BARE;
    abbreviationForm(name, form);
    return frenchName(name, form, role, capital);
}

std::string groundInSentence(const std::string& ground, NameRole role, bool french) {
    if (french) return nameInSentence(ground, role);
    return role == NameRole::OF ? "du " + ground : role == NameRole::TO ? "au " + ground : ground;
}

std::string teamNameInSentence(const Team& team, NameRole role, bool french, bool capital) {
    const std::string& name = team.name;
    if (!french) return role == NameRole::OF ? "de " + name : role == NameRole::TO ? "à " + name : name;
    // A national side: its nation's name opens its own.
    if (team.kind == 0 && team.nation >= 0 && team.nation < NUM_NATIONS && startsWith(name, NATIONS[team.nation].name))
        return frenchName(name, nationNameForm(NATIONS[team.nation].code), role, capital);
    return nameInSentence(name, role, capital);
}
