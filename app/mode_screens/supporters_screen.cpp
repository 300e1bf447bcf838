// Screen 80, the supporters of one club (see supporters_screen.h): the tab
// bar, the summary and trust bars, the texts of the ticket, attendance and
// atmosphere tabs, and the rivalry, event and history lists.
#include "app/mode_screens/supporters_screen.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "app/club_screens/club_menu.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "app/widgets.h"
#include "career/career.h"
#include "club/extensions/supporters.h"
#include "club/money.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

// Draws the supporters screen of one club and builds the strings its tabs show. On each frame
// screenSupporters checks the club, sets up the career's supporters if needed, handles tab
// changes, then hands the club's profile to drawTab, which picks the tab by g_supPage. The text
// builders depend on the profile, the world and the club passed in, not on the screen's state,
// while supText and rowList keep their position in g_supLines and g_supRows, shared between tabs.
// Tabs that can open another screen return true, and the frame then ends at once.
const char* const SUP_TABS[SUP_TAB_COUNT] = {
    "Résumé",      // 0
    "Abonnés",     // 1
    "Affluence",   // 2
    "Ambiance",    // 3
    "Rivalités",   // 4
    "Confiance",   // 5
    "Événements",  // 6
    "Historique",  // 7
};
static_assert(std::size(SUP_TABS) == SUP_TAB_COUNT);

namespace {

constexpr Color BAR_BACK{12, 22, 42, 255};
constexpr int ROW_TEXT_W = 597;

// Shown in place of the tabs when the career runs without supporter management.
const char* const SIMPLE_TEXT =
    "Mode Simple : affluence, déplacements, rivalité, ambiance et chants sont calculés pour le match.\n"
    "La gestion des abonnements, la confiance et les événements persistants appartiennent aux carrières "
    "complètes.";

// Several tabs share these two lists, so a tab change has to clear both. Otherwise the selection
// and scroll position of a long tab would carry over to a shorter one.
void resetLists() {
    g_supRows = ListW{};
    g_supLines = ListW{};
}

// The places of the club's stands; the supporters' own capacity for a
// stadium whose stands were never set up.
int standPlaces(int club) {
    // An unknown club gives 1 and not 0, because supAttendanceText divides by this result.
    if (!g_world.validTeam(club)) return 1;
    int64_t places = 0;
    for (const StandInfo& stand : g_world.teams[club].stadiumInfo.stands) places += stand.capacity;
    if (places <= 0) places = supporterCapacity(club);
    // The sum is made in 64 bits and brought back into the int range here. The lower bound of 1
    // also covers a fallback capacity of zero.
    return (int)std::clamp<int64_t>(places, 1, INT32_MAX);
}

// A list of text rows on g_supRows; returns the row activated, else -1.
int rowList(const std::vector<std::string>& rows, int y, int visible) {
    // The index passed to the callback is the row's index in the vector, so the returned value can
    // be used directly as an index by the caller. Rows hold club names and event texts of varying
    // length, hence drawing within ROW_TEXT_W. The selected row turns black to stand out from its
    // highlight.
    return listRun(
        g_supRows, (int)rows.size(), 12, y, 616, visible, 17,
        [&](int i, int x, int rowY, bool selected) {
            drawTextInWidth(rows[i], x + 5, rowY + 4, ROW_TEXT_W, 10, selected ? BLACK : C_TXT);
        },
        true);
}

void drawSummary(const SupporterProfile& p) {
    drawTextPx(fmt("%d supporters | %d abonné%s | noyau actif %d", p.fanBase, p.seasonTicketHolders,
                   i18n::plural(p.seasonTicketHolders, "", "s"), p.activeCore),
               17, 72, 16, C_HI);
    drawTextPx(fmt("Occasionnels %d | historiques %d | internationaux %d", p.occasionalFans, p.longtimeFans,
                   p.internationalFans),
               17, 98, 10, C_TXT);
    // The five bars step by 27 px and end with their number at x 278, which leaves the column from
    // x 334 to the last match.
    supBar("Fidélité", p.loyalty, 128);
    supBar("Ferveur", p.fervour, 155);
    supBar("Exigence", p.demand, 182);
    supBar("Patience", p.patience, 209);
    supBar("Identité locale", p.localIdentity, 236);
    drawTextPx("Dernier match :", 334, 129, 10, C_DIM);
    drawTextPx(fmt("%d spectateur%s", p.lastCrowd, i18n::plural(p.lastCrowd, "", "s")), 334, 148, 16, C_TXT);
    drawTextPx(fmt("%d visiteur%s", p.lastVisitors, i18n::plural(p.lastVisitors, "", "s")), 334, 172, 10, C_TXT);
    drawTextPx(supporterAtmosphereName(p.atmosphere, p.protest), 334, 197, 16, C_HI);
    drawTextPx(supporterChantName(p.lastChant), 334, 222, 10, C_TXT);
    // The line turns red as soon as there is protest at all, even at level 1 with no boycott
    // running.
    drawTextPx(fmt("Contestation %d / 5 | boycott : %d match%s", p.protest, p.boycottMatches, i18n::plural(p.boycottMatches, "", "s")), 18, 280, 10,
               p.protest > 0 ? C_BAD : C_DIM);
}

// Tab 1's text and, for the user's club run by someone in post, the stadium
// button; true when it opened the stadium.
bool drawTickets(const SupporterProfile& p) {
    // The text is drawn whatever the club. The button comes last in the condition below, so for
    // another club, or for a sporting director without a post, it is neither drawn nor able to
    // react.
    supText(supTicketsText(p), 82, 13);
    const bool userClub = g_supClub == g_career.userTeam;
    const bool unattached = g_career.sporting.active && !g_career.sporting.attached;
    if (!userClub || unattached || !button(13, 297, 610, 21, "Prix et équipement du stade", false, true)) return false;
    // The stadium screen is entered on its first tab, whatever tab it was left on.
    g_stTab = 0;
    g_screen = SCR_STADIUM;
    return true;
}

void drawTrust(const SupporterProfile& p) {
    supBar("Satisfaction", p.satisfaction, 88);
    supBar("Entraîneur", p.coachTrust, 119);
    supBar("Direction", p.boardTrust, 150);
    supBar("Mercato / DS", p.transferTrust, 181);
    supText(supTrustText(p), 226, 7);
}

// Tab 6: a party of the user's club replays on its own screen; true when it
// opened it.
bool drawEvents(const SupporterProfile& p) {
    // Maps a displayed row to an index in p.events. With three events it holds 2, 1, 0, so
    // activating row 0 picks event 2.
    const std::vector<int> order = supEventOrder(p);
    std::vector<std::string> rows;
    rows.reserve(order.size());
    for (int i : order) rows.push_back(supEventRow(p.events[i]));
    const int chosen = rowList(rows, 82, 12);
    drawTextPx("Cliquez une fête du titre ou de montée pour revoir la cérémonie.", 16, 309, 10, C_DIM);
    // The party screen looks its index up in the user club's events, so a row of another club must
    // not open it: the same index would mean a different event there.
    if (chosen < 0 || chosen >= (int)order.size() || g_supClub != g_career.userTeam) return false;
    const int kind = p.events[order[chosen]].eventKind;
    if (kind != SUP_TITLE && kind != SUP_PROMOTION) return false;
    // Stores the event's index, not the row's, since the rows run in reverse order.
    g_supParty = order[chosen];
    g_supPartyBack = SCR_SUPPORTERS;
    g_screen = SCR_SUPPORTER_PARTY;
    return true;
}

// The current tab; true when it opened another screen.
bool drawTab(const SupporterProfile& p) {
    // Tabs that only draw break out to the final false; tabs 1 and 6 pass on whether they changed
    // g_screen. The history is the default case, so a page number outside the range also lands
    // there.
    switch (g_supPage) {
    case 0: drawSummary(p); break;
    case 1: return drawTickets(p);
    case 2: supText(supAttendanceText(p, g_supClub), 82, 16); break;
    case 3: supText(supAtmosphereText(p), 82, 15); break;
    case 4:
        rowList(supRivalryRows(p, g_supClub), 81, 14);
        drawTextPx("Rivalités de simulation ; proximité estimée, intensité évolutive.", 16, 324, 10, C_DIM);
        break;
    case 5: drawTrust(p); break;
    case 6: return drawEvents(p);
    default: rowList(supHistoryRows(p), 82, 14); break;
    }
    return false;
}

}  // namespace

// --- Texts and rows -----------------------------------------------------------------

std::string supTicketsText(const SupporterProfile& p) {
    // A campaignYear of 2026 reads as season 2026/2027. The receipts are divided by 1000 before
    // money formats them, and the integer division drops the rest: 1234567 becomes 1234. The
    // temporary string behind c_str() lives until the whole expression ends, so the pointer stays
    // valid during fmt.
    return fmt("Campagne saison %d/%d\nAbonnés : %d\nCapacité réservée : %d\nListe d'attente : %d\n"
               "Recettes brutes abonnements : %s\n",
               p.campaignYear, p.campaignYear + 1, p.seasonTicketHolders, p.reservedCapacity, p.waitingList,
               money(p.seasonTicketReceipts / 1000).c_str()) +
           "Les abonnements sont encaissés une seule fois à l'intersaison. Les abonnés présents ne paient pas une "
           "seconde fois leur place ordinaire.\n"
           "Résultats, prix, fidélité, ferveur et stade influencent les demandes.";
}

std::string supAttendanceText(const SupporterProfile& p, int club) {
    // Without a home match the average and the fill are both 0, which avoids a division by zero.
    // Both divisions round down: 45000 spectators over 4 matches average 11250, and with 15000
    // places the fill is 75 %. The product is made in 64 bits because an average above about 21
    // million times 100 would overflow an int.
    const int average = p.homeMatches > 0 ? p.homeAttendance / p.homeMatches : 0;
    const int fill = p.homeMatches > 0 ? (int)((int64_t)average * 100 / standPlaces(club)) : 0;
    std::string text = fmt("Matchs à domicile : %d\nMoyenne : %d spectateur%s\nMeilleure affluence : %d | plus faible : "
                           "%d\nRemplissage moyen : %d %%\n",
                           p.homeMatches, average, i18n::plural(average, "", "s"), p.bestAttendance,
                           p.lowestAttendance, fill);
    text += fmt("RECORD PERSISTANT : %d\n", p.recordAttendance);
    // A year below 1 marks a record without match details, so the opponent, competition and
    // kick-off are left out.
    if (p.recordYear < 1)
        text += "Record antérieur aux archives détaillées, date non disponible.\n";
    else
        text += p.recordOpponentName + " | " + p.recordCompetitionName + "\n" + p.recordKickoff + "\n";
    text += fmt("Dernier déplacement reçu : %d visiteur%s.\n", p.lastVisitors, i18n::plural(p.lastVisitors, "", "s"));
    text += "Distances et demandes de public sont des estimations de simulation.";
    return text;
}

std::string supAtmosphereText(const SupporterProfile& p) {
    std::string text = fmt("Ambiance : %s (%d / 100)\n", supporterAtmosphereName(p.atmosphere, p.protest),
                           p.atmosphere);
    text += std::string("État du public : ") + supporterChantName(p.lastChant);
    // A lastTifo of -1 means there was none; any other value reads as prepared. The boycott count
    // is passed twice to the plural helper because both the noun and its adjective agree with it.
    text += fmt("\nDernier tifo : %s\nContestation : %d / 5\nBoycott : %d rencontre%s à domicile restante%s\n",
                p.lastTifo == -1 ? "aucun" : "préparé", p.protest, p.boycottMatches,
                i18n::plural(p.boycottMatches, "", "s"), i18n::plural(p.boycottMatches, "", "s"));
    text += "Le score modifie chants et encouragements pendant le match. Les sifflets demandent une forte déception ; "
            "le boycott exceptionnel exige plusieurs facteurs graves.\n"
            "Effets sportifs plafonnés : stimulation légère à domicile, pression limitée sur les jeunes et les "
            "penalties.";
    return text;
}

// Only the two streaks and the crisis length come from the profile; the closing sentences are
// fixed text.
std::string supTrustText(const SupporterProfile& p) {
    return fmt("Série : %d victoire%s / %d défaite%s\nCrise prolongée : %d match%s\n", p.winStreak,
               i18n::plural(p.winStreak, "", "s"), p.defeatStreak, i18n::plural(p.defeatStreak, "", "s"),
               p.crisisMatches, i18n::plural(p.crisisMatches, "", "s")) +
           "Les jeunes locaux, les cadres conservés et les bons recrutements peuvent rassurer le public. Une vente "
           "sensible est jugée selon l'âge, le prix, la volonté du joueur et la succession.";
}

std::vector<std::string> supRivalryRows(const SupporterProfile& p, int club) {
    std::vector<std::string> rows;
    rows.reserve(p.rivalries.size());
    for (const SupporterRivalry& r : p.rivalries) {
        // A rival whose index no longer names a team keeps its row under "?", so the list has one
        // row per stored rivalry.
        const std::string name = g_world.validTeam(r.otherClub) ? g_world.teams[r.otherClub].name : std::string("?");
        rows.push_back(name + fmt(" | %s | %d / 100 | ~%d km", supporterRivalryName(r.rivalryKind), r.intensity,
                                  supporterDistance(club, r.otherClub)));
    }
    return rows;
}

std::vector<int> supEventOrder(const SupporterProfile& p) {
    std::vector<int> order((size_t)p.events.size());
    // Events are stored oldest first, so the indices count down from the last one: 3 events give
    // 2, 1, 0. An empty list skips the loop, so the unsigned size() - 1 is never used.
    for (size_t i = 0; i < order.size(); ++i) order[i] = (int)(order.size() - 1 - i);
    return order;
}

std::string supEventRow(const SupporterEvent& e) {
    const std::string text = e.text.str();
    // The event's text is appended after formatting, so a percent sign in it is not read as a
    // format.
    return fmt("%d | %s | ", e.year, supporterEventName(e.eventKind)) + text;
}

std::vector<std::string> supHistoryRows(const SupporterProfile& p) {
    std::vector<std::string> rows;
    rows.reserve(p.attendanceHistory.size());
    // Walks the stored seasons backwards to put the newest first.
    for (auto it = p.attendanceHistory.rbegin(); it != p.attendanceHistory.rend(); ++it) {
        const SupporterAttendance& a = *it;
        rows.push_back(fmt("%d/%d | %d match%s | moy. %d | max. %d | min. %d | %d abonné%s", a.year, a.year + 1,
                           a.homeMatches, i18n::plural(a.homeMatches, "", "s"),
                           a.homeMatches > 0 ? a.homeAttendance / a.homeMatches : 0, a.bestAttendance,
                           a.lowestAttendance, a.seasonTicketHolders, i18n::plural(a.seasonTicketHolders, "", "s")));
    }
    return rows;
}

// --- Widgets ------------------------------------------------------------------------

void supText(const std::string& text, int y, int rows) {
    // Translation comes before wrapping, since the line breaks must fit the words actually
    // displayed. The number of lines therefore varies with the language and may exceed the visible
    // rows, which is why the text goes through a scrolling list.
    const std::vector<std::string> lines = wrapTextSz(linesTranslated(text), 600, 10);
    listRun(
        g_supLines, (int)lines.size(), 12, y, 616, rows, 15,
        [&](int i, int x, int rowY, bool selected) {
            drawTextPx(lines[i], x + 5, rowY + 2, 10, selected ? BLACK : C_TXT);
        },
        true);
}

Color supBarColour(int value) {
    // The limits fall so that 29 is red, 30 and 70 are gold and 71 is green.
    if (value < 30) return C_BAD;
    if (value <= 70) return C_HI;
    return C_GOOD;
}

void supBar(const std::string& label, int value, int y) {
    drawTextPx(label, 18, y, 10, C_DIM);
    DrawRectangle(163, y + 2, 105, 7, BAR_BACK);
    // Only the width is clamped, so the fill never leaves its 105 px track; the colour and the
    // printed number use the raw value. A value of 50 fills 50 * 105 / 100 = 52 px, and 120 would
    // fill the track while still printing 120.
    DrawRectangle(163, y + 2, std::clamp(value, 0, 100) * 105 / 100, 7, supBarColour(value));
    drawTextPx(fmt("%d", value), 278, y, 10, C_TXT);
}

// --- The screen -------------------------------------------------------------------

void screenSupporters() {
    // Must come before the title, which indexes the teams with g_supClub.
    if (g_supClub < 0 || g_supClub >= (int)g_world.teams.size()) {
        g_screen = g_supBack;
        return;
    }
    drawBackground("Supporters : " + fitText(g_world.teams[g_supClub].name, 430, 20));
    // This branch returns before the supporters are initialised or a profile is fetched, so Simple
    // mode leaves that state untouched.
    if (!g_career.supportersEnabled()) {
        supText(SIMPLE_TEXT, 84, 15);
        if (IN.back) {
            IN.back = false;
            g_screen = g_supBack;
            return;
        }
        drawFooter("Mode Simple : public et ambiance sans gestion");
        return;
    }
    if (!g_career.supporters.initialised) {
        // Opened before the career's first season start: the campaigns run as
        // they would, their receipts left uncredited.
        g_career.supportersInit();
        // The club indices are copied first, so no iterator into the profiles is held while the
        // campaigns run on the career.
        std::vector<int> clubs;
        clubs.reserve(g_career.supporters.profiles.size());
        for (const auto& entry : g_career.supporters.profiles) clubs.push_back(entry.first);
        for (int club : clubs) g_career.supportersCampaign(club, false);
    }
    // Taken after the set-up above, because the reference must point at the profile as the
    // campaigns left it.
    const SupporterProfile& p = g_career.supportersProfile(g_supClub);

    // The tabs are handled before the content, so a click already shows the new tab in this frame.
    // Eight buttons at a step of 77 px run from x 12 to 625.
    for (int i = 0; i < SUP_TAB_COUNT; ++i)
        if (button(12 + 77 * i, 32, 74, 20, SUP_TABS[i], i == g_supPage, true)) {
            g_supPage = i;
            resetLists();
        }
    if (IN.tab) {
        IN.tab = false;
        // Wraps from the last tab to the first: (7 + 1) % 8 is 0. The clamp brings a page outside
        // the range back to a real tab before stepping.
        g_supPage = (std::clamp(g_supPage, 0, SUP_TAB_COUNT - 1) + 1) % SUP_TAB_COUNT;
        resetLists();
    }
    // Leaves before the back key is looked at, which would otherwise overwrite the screen the tab
    // has just opened with g_supBack.
    if (drawTab(p)) return;
    if (IN.back) {
        IN.back = false;
        g_screen = g_supBack;
        return;
    }
    drawFooter("Tab : rubrique suivante | Retour : club");
}
