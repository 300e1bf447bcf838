// The stadium screen's sponsors tab: the shirt sponsor (its contract and
// early end, or an offer signed for one to four seasons), the stadium's
// naming rights, and the club's public life with the last home gate and, for
// a French professional club, the French-cup gate choice.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "app/club_screens/stadium_screen.h"
#include "app/club_screens/stadium_tabs.h"
#include "app/confirm.h"
#include "app/screen_frame.h"
#include "app/text_utils.h"
#include "app/widgets.h"
#include "career/career.h"
#include "club/contracts.h"
#include "club/gate.h"
#include "club/manager.h"
#include "club/money.h"
#include "club/works.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/economy.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Shirt sponsors: local businesses, banks, insurers and retro-gaming makers,
// all invented. Professional clubs draw from the rows of PRO only.
constexpr const char* SPN[] = {
    "Boulangerie Vernadel",   "Garage des Tilleuls",     "Banque Solvéria",         "Assurances Kerlamor",
    "Menuiserie Pradoux",     "Crédit Valmontais",       "Pizzeria Bellanzo",       "Transports Grimaudet",
    "Fromagerie du Causse",   "Opticiens Lunévia",       "Mutuelle Orvalis",        "Pixelcraze Studios",
    "Carrosserie Montbrac",   "Traiteur Lemarnier",      "Octaval Énergies",        "Brasserie des Trois Ponts",
    "Voltarix Télécom",       "Groupe Hexavia",          "Plomberie Castagnac",     "Jardinerie Florimel",
    "Auto-école Rivelon",     "Imprimerie Dardanne",     "Cave Saint-Orbin",        "Électricité Barjolle",
    "Banque Nordelle",        "Assurances Méridor",      "Bitrétro Games",          "Quadrant Informatique",
    "Solenza Immobilier",     "Cartouche 16 Bits",       "Groupe Trévalon",         "Caisse Mutuelle Olbrec",
    "Lumisphère Éclairage",   "Nautilia Croisières",     "Manette d'Or Rétro",      "Vertigal Construction",
    "Boucherie Chalvignac",   "Coiffure Lisandre",       "Pharmacie des Aubépins",  "Restaurant Le Galoubet",
    "Taxis Montferrine",      "Primeurs Rougequeue",     "Quincaillerie Molvent",   "Arcade Bolvénie",
    "Librairie Ormeline",     "Cycles Pédaloup",         "Ambulances Verdurin",     "Chocolaterie Mirabaud",
    "Agence Valcorin Voyages", "Pépinières Sorbelle",    "Salaisons du Vercorail",  "Laiterie Brumeval",
    "Joystick Vermeil",       "Vitrerie Lormand",        "Charpente Aubrion",       "Poissonnerie Marévie",
    "Cidrerie Kervalen",
};
// Positions in SPN, not names: 2 is "Banque Solvéria" and 3 "Assurances Kerlamor". Inserting,
// removing or moving a name in SPN shifts what these numbers point to, so both tables must be
// changed together.
constexpr int PRO[] = {2, 3, 5, 10, 11, 14, 16, 17, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35};
// Percent of the base offer by the contract's seasons, 1 to 4.
constexpr int PCT[] = {110, 100, 94, 88};
// Naming-rights brands, all invented.
constexpr const char* SP[] = {"Solvéria", "Octaval", "Voltarix", "Hexavia", "Nordelle", "Trévalon", "Lumisphère",
                              "Vertigal"};
// The longest contract offered. It bounds the duration buttons and the index into PCT, which needs
// one percentage per season.
constexpr int MAX_DURATION = 4;

// Evaluated at compile time by the assertions below. The lengths are in bytes, not letters, so an
// "é" counts for two in UTF-8.
constexpr bool namesFit(const char* const* names, int count, size_t maxBytes) {
    for (int i = 0; i < count; ++i) {
        if (std::string_view(names[i]).size() > maxBytes) return false;
        // Each name is compared with those before it, which covers every pair once; string_view
        // makes it a comparison of the text, not of the pointers.
        for (int j = 0; j < i; ++j)
            if (std::string_view(names[i]) == names[j]) return false;
    }
    return true;
}
// A change in the number of names has to be repeated here in both places, or the build stops.
static_assert(std::size(SPN) == 57 && namesFit(SPN, 57, 25), "57 distinct shirt sponsors of at most 25 bytes");
// With " Arena" added, a brand of 20 bytes makes 26, which fits the 31 bytes that setNamingName
// can store.
static_assert(std::size(SP) == 8 && namesFit(SP, 8, 20), "8 distinct naming brands of at most 20 bytes");
static_assert(std::size(PRO) == 20 && std::size(PCT) == MAX_DURATION, "sponsor tables");

std::string arenaName(int brand) { return std::string(SP[brand]) + " Arena"; }

// The sponsor and brand names are never translated.
void protectSponsorNames() {
    // Called at every draw of the tab, but the names are registered again only when the
    // localization revision differs from the one remembered here.
    static int protectedAt = -1;
    if (protectedAt == i18n::revision()) return;
    for (const char* name : SPN) i18n::protect(name);
    for (int b = 0; b < (int)std::size(SP); ++b) {
        i18n::protect(SP[b]);
        // The full form is protected as well, since the stadium's stored name is the brand
        // followed by "Arena", not the bare brand.
        i18n::protect(arenaName(b));
    }
    protectedAt = i18n::revision();
}

const char* plural(int n) { return i18n::plural(n, "", "s"); }

// The capacity of the stadium.
int places(const StadiumInfo& s) { return (int)stadiumCapacity(s); }

// The termination of the shirt sponsorship, paying `indemnity`.
void endShirtSponsor(int club, int64_t indemnity) {
    // Called from the confirmation's answer, so the mode, the user's club and the index are
    // checked again before the club is touched.
    if (g_career.mode != MODE_CLUB || g_career.userTeam != club || !g_world.validTeam(club)) return;
    ManagerState& m = g_career.manager;
    // The indemnity is in thousands of euros, like the cash, and also counts in the season's
    // stadium costs.
    m.cash -= indemnity;
    m.stadiumCosts += indemnity;
    // The empty name is what marks the absence of a contract: shirtSponsorSection then shows an
    // offer again. Income and seasons are cleared with it so that no part of the old contract
    // remains.
    g_world.teams[club].shirtSponsor.clear();
    m.sponsorIncome = 0;
    m.sponsorSeasons = 0;
    stadiumToast("Contrat rompu");
}

void endNaming(int club) {
    if (g_career.mode != MODE_CLUB || g_career.userTeam != club || !g_world.validTeam(club)) return;
    StadiumInfo& s = g_world.teams[club].stadiumInfo;
    // An income below 1 is what namingSection takes as "no contract", so this line brings the
    // offer back. Unlike the shirt sponsorship, ending this contract costs nothing.
    s.namingIncome = 0;
    std::memset(s.namingName, 0, sizeof s.namingName);
    g_career.manager.namingSeasons = 0;
}

void shirtSponsorSection(int club) {
    Team& t = g_world.teams[club];
    ManagerState& m = g_career.manager;
    stadiumSection("SPONSOR MAILLOT", 62);
    // A sponsor's name means a contract in force. The contract's data is split: the name belongs
    // to the team, the income and the seasons left to the manager.
    if (!t.shirtSponsor.empty()) {
        const int n = m.sponsorSeasons;
        const int64_t a = m.sponsorIncome;
        drawTextPx("Sponsor : " + t.shirtSponsor + "  -  " + money(a) + " par an", 20, 76, 10, C_GOOD);
        drawTextPx(n < 1 ? std::string("Contrat sans durée fixée")
                         : fmt("Contrat : encore %d saison%s (fin en juin %d)", n, i18n::plural(n, "", "s"), g_career.year + n),
                   20, 88, 10, C_DIM);
        // Half of what the remaining seasons would bring, rounded down: 3 seasons at 120 give 180.
        // A contract with no seasons left, or whose total is below 2, is ended free of charge, and
        // the label and question change accordingly.
        const int64_t indemnity = n >= 1 && n * a >= 2 ? n * a / 2 : 0;
        const std::string label = indemnity > 0 ? "Rompre (indemnité " + money(indemnity) + ")" : "Changer de sponsor";
        // The callback keeps its own copy of the indemnity, so the club pays the sum named in the
        // question.
        if (button(420, 73, 200, 16, label, false, true))
            askConfirm(indemnity > 0 ? "Rompre le contrat ? Le club paie une indemnité de " + money(indemnity) + "."
                                     : std::string("Mettre fin au contrat de sponsoring ?"),
                       [club, indemnity] { endShirtSponsor(club, indemnity); }, "Oui", "Non", nullptr);
        // The offer below is for a club without a sponsor; going on would let it replace the
        // current contract without an indemnity.
        return;
    }
    // A reference into the screen's state, so the duration chosen with the buttons is kept from
    // one draw to the next.
    int& dur = g_stScreen.dur;
    dur = std::clamp(dur, 1, MAX_DURATION);
    // Computed before the buttons are handled, so a change of duration shows its new amount at the
    // next draw.
    const ShirtOffer offer = shirtSponsorOffer(club, dur);
    drawTextPx(fmt("Offre : %s - ", offer.name) + money(offer.perSeason) + " par an", 20, 76, 10, C_TXT);
    drawTextPx(fmt("Durée : %d saison%s  (total %s)", dur, plural(dur), money(offer.perSeason * dur).c_str()), 20, 88,
               10, C_DIM);
    // The button is disabled at 1 season and its counterpart at 4, which keeps the duration in
    // range between two clamps.
    if (button(310, 73, 50, 16, "- an", false, dur >= 2)) --dur;
    if (button(364, 73, 50, 16, "+ an", false, dur < MAX_DURATION)) ++dur;
    if (button(420, 73, 200, 16, "Signer avec ce sponsor", false, true)) {
        // Name, income and duration are set together, from the offer just displayed. Nothing is
        // added to the cash here; the name alone makes the next draw show the contract instead of
        // the offer.
        t.shirtSponsor = offer.name;
        m.sponsorIncome = offer.perSeason;
        m.sponsorSeasons = dur;
        stadiumToast(fmt("Contrat de sponsoring signé pour %d saison%s", dur, plural(dur)));
    }
}

// The naming-rights section; the y where the next section starts.
int namingSection(int club) {
    Team& t = g_world.teams[club];
    StadiumInfo& s = t.stadiumInfo;
    ManagerState& m = g_career.manager;
    stadiumSection("NOM DU STADE (SPONSOR)", 108);
    // The income decides which of the two layouts is drawn, not the name or the seasons left.
    if (s.namingIncome < 1) {
        const int64_t offer = g_career.namingOffer();
        drawTextPx("Offre d'un sponsor pour donner son nom au stade : " + money(offer) + " par an", 20, 122, 10, C_TXT);
        if (button(420, 119, 200, 16, "Accepter l'offre", false, true)) {
            // The brand depends on the club's name alone, so it does not change with the year as
            // the shirt sponsor does.
            setNamingName(s, arenaName((int)(hashStr(t.name) % std::size(SP))));
            s.namingIncome = (int32_t)offer;
            m.namingSeasons = 5;
            stadiumToast("Contrat de naming signé pour 5 saisons");
        }
        // Each layout returns its own end: the contract has a second line of text, 12 px lower, so
        // it returns 158 rather than 146.
        return 146;
    }
    drawTextPx(std::string("Nom commercial : ") + s.namingName, 20, 122, 10, C_HI);
    std::string income = "Revenu : " + money(s.namingIncome) + " par an";
    const int n = m.namingSeasons;
    // With no seasons recorded the line shows the income alone.
    if (n >= 1) income += fmt("  -  encore %d saison%s", n, i18n::plural(n, "", "s"));
    drawTextPx(income, 20, 134, 10, C_GOOD);
    if (button(420, 122, 200, 16, "Mettre fin au contrat", false, true))
        askConfirm("Mettre fin au contrat de naming ?", [club] { endNaming(club); }, "Oui", "Non", nullptr);
    return 158;
}

// The last home gate's block at y; the y below it.
int lastGateBlock(int y) {
    const LastGate& g = g_lastGate;
    std::string head = "DERNIÈRE RECETTE À DOMICILE";
    if (!g.opponent.empty()) head += " (contre " + g.opponent + ")";
    stadiumSection(head, y);
    // The amounts of the last gate are in euros, so each is divided by 1000 for money(), unlike
    // the manager's totals, which are already in thousands.
    drawTextPx(groupedCount(g.spectators) + " spectateurs   Brut " + money(g.gross / 1000) + "   Taxes de billetterie -" +
                   money(g.tax / 1000) + "   Prélèvement -" + money(g.levy / 1000) + "   Arbitrage -" +
                   money(g.refereeFee / 1000),
               20, y + 13, 10, C_TXT);
    std::string net = "Organisation (sécurité, stadiers) -" + money(g.organisation / 1000) + "   Net " + money(g.net / 1000);
    // The shared part lengthens the same line instead of adding one, so the block has the same
    // height in both cases.
    if (g.cupShared) net += "   Partage Coupe de France : part du club " + money(g.clubShare / 1000);
    drawTextPx(net, 20, y + 25, 10, C_GOOD);
    return y + 39;
}

void clubLifeSection(int club, int y0) {
    const Team& t = g_world.teams[club];
    const StadiumInfo& s = t.stadiumInfo;
    ManagerState& m = g_career.manager;
    stadiumSection("VIE DU CLUB", y0);
    // Before the first home match of the season there is nothing to divide by, and the average
    // shows as 0. Otherwise it is rounded down: 50 001 spectators over 2 matches give 25 000.
    const int average = s.seasonHomeMatches > 0 ? s.seasonAttendance / s.seasonHomeMatches : 0;
    drawTextPx("Supporters : " + groupedCount(s.supporters) + "   Record d'affluence : " +
                   groupedCount(s.recordAttendance) + "   Affluence moyenne : " + groupedCount(average),
               20, y0 + 14, 10, C_TXT);
    drawTextPx("Billetterie, buvette et parking cette saison : " + money(m.gateIncome), 20, y0 + 26, 10, C_GOOD);
    drawTextPx("Coûts du stade cette saison (travaux, entretien, amendes) : " + money(m.stadiumCosts), 20, y0 + 38, 10,
               C_BAD);
    drawTextPx(std::string("Statut du club : ") + statusName(t.status), 20, y0 + 50, 10, C_HI);
    const int required = requiredCapacity(g_career, club);
    // A value below 1 means the division asks for nothing. The line is then left blank, and those
    // below keep their places because their offsets are fixed.
    if (required >= 1) {
        const bool fits = places(s) >= required;
        drawTextPx(fmt("Cahier des charges de la division : %d places minimum (%s)", required,
                       fits ? "conforme" : "NON CONFORME : amende chaque mois"),
                   20, y0 + 62, 10, fits ? C_GOOD : C_BAD);
    }
    const int reputation = teamReputation(club);
    drawTextPx(fmt("Réputation du club : %d / 100 (%s)", reputation, reputationLabel(reputation)), 20, y0 + 74, 10,
               C_HI);
    int y = y0 + 88;
    // The block appears once a gate has had spectators, and pushes the cup button down by its 39
    // px.
    if (g_lastGate.spectators >= 1) y = lastGateBlock(y);
    if (g_career.selectedCountryCode() == "FRA" && t.status == 0) {
        // A value of 1 leaves all the takings to the amateur club, and anything else reads as an
        // even split. The button switches between 1 and 0.
        const bool leave = m.cupLeaveTakings == 1;
        const std::string label = std::string("Coupe de France contre un amateur : ") +
                                  (leave ? "laisser toute la recette (bonne image)" : "partager la recette (50/50)");
        if (button(20, y, 420, 14, label, leave, true)) m.cupLeaveTakings = leave ? 0 : 1;
    }
}

}  // namespace

ShirtOffer shirtSponsorOffer(int club, int seasons) {
    const Team& t = g_world.teams[club];
    // In thousands of euros: a budget of 1200 gives 100 and 20 000 places give another 100, so the
    // base is 200. The offer is then 220 a season for one season and 176 for four: a longer
    // contract pays less per season.
    int64_t base = g_career.manager.budget / 12 + places(t.stadiumInfo) / 200;
    // Any base of 2 or less, even a negative one, becomes 2.
    if (base < 3) base = 2;
    // The clamp keeps the index inside PCT for any number of seasons, and multiplying before
    // dividing keeps the precision.
    int64_t offer = base * PCT[std::clamp(seasons, 1, MAX_DURATION) - 1] / 100;
    // The floor is applied again after the percentage, which can go below it: 2 * 94 / 100 is 1,
    // raised back to 2.
    if (offer < 3) offer = 2;
    // The number of seasons plays no part here, so changing the duration keeps the same sponsor. A
    // new year adds 1, which normally moves to the next row of the table used.
    const uint32_t h = hashStr(t.name) + (uint32_t)g_career.year;
    const char* name = t.status == 0 ? SPN[PRO[h % std::size(PRO)]] : SPN[h % std::size(SPN)];
    return ShirtOffer{name, offer};
}

bool professionalSponsor(const std::string& name) {
    // The comparison is exact, accents included: "Banque Solvéria" is found through row 2, while
    // "Boulangerie Vernadel", absent from PRO, gives false.
    for (int row : PRO)
        if (name == SPN[row]) return true;
    return false;
}

void setNamingName(StadiumInfo& s, const std::string& name) {
    // One byte is kept for the terminating zero. If the cut falls inside a character, the loop
    // below steps back to that character's first byte, so an "é" whose second byte does not fit is
    // dropped whole.
    size_t n = std::min(name.size(), sizeof s.namingName - 1);
    while (n > 0 && n < name.size() && ((unsigned char)name[n] & 0xC0) == 0x80) --n;  // a whole character
    // Clearing the whole array first supplies the terminating zero and removes the end of a longer
    // previous name.
    std::memset(s.namingName, 0, sizeof s.namingName);
    std::memcpy(s.namingName, name.data(), n);
}

void stadiumSponsorsTab(int club) {
    // Comes before any drawing, so that the names are already protected when the sections show
    // them.
    protectSponsorNames();
    shirtSponsorSection(club);
    // The naming section is drawn while its result is being computed, and that result places the
    // club's section just below it.
    clubLifeSection(club, namingSection(club));
    drawFooter("LB/RB : onglet   Retour");
}
