// Team names inside French sentences (see french_names.h).
#include "app/french_names.h"

#include <cstring>
#include <string_view>

#include "platform/localization.h"
#include "world/world.h"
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

bool startsWith(const std::string& text, std::string_view prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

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

std::string teamInSentence(int team, NameRole role, bool capital) {
    if (!g_world.validTeam(team)) return "";
    const Team& t = g_world.teams[team];
    // Another language translates the sentence as it was written before:
    // the bare name after a bare preposition.
    if (i18n::language() != "fr")
        return role == NameRole::OF ? "de " + t.name : role == NameRole::TO ? "à " + t.name : t.name;
    // A national side: its nation's name opens its own.
    if (t.kind == 0 && t.nation >= 0 && t.nation < NUM_NATIONS && startsWith(t.name, NATIONS[t.nation].name))
        return frenchName(t.name, nationNameForm(NATIONS[t.nation].code), role, capital);
    // A club named with its article: the article contracts, the subject keeps it.
    struct Article {
        std::string_view written;
        NameForm form;
    };
    constexpr Article ARTICLES[] = {
        {"Le ", NameForm::MASCULINE}, {"La ", NameForm::FEMININE}, {"Les ", NameForm::PLURAL}, {"L'", NameForm::ELIDED}};
    for (const Article& a : ARTICLES)
        if (startsWith(t.name, a.written) && t.name.size() > a.written.size()) {
            if (role == NameRole::PLAIN) return t.name;
            return frenchName(t.name.substr(a.written.size()), a.form, role, capital);
        }
    return frenchName(t.name, NameForm::BARE, role, capital);
}
