// Screens 5 and 69: the international tournament set-up and the legends
// editions (see intl_screen.h).
#include "app/mode_screens/intl_screen.h"

#include <algorithm>

#include "app/matchday/picker.h"
#include "app/mode_screens/intl_setup.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/international/intl.h"
#include "career/international/youth_intl.h"
#include "career/modes/legends.h"
#include "career/modes/legends_tables.h"
#include "platform/input.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world_tables.h"

// Draws the tournament set-up and the list of legends editions, both of which end in the nation
// picker. On the set-up screen, intlChange edits the draft choices held here and intlRowText turns
// them into rows; intlConfirm then copies the draft to the tournament globals, builds the
// candidates and opens the picker. The legends screen skips the draft: legendsChoose takes its
// candidates from the edition's own teams. Both routes empty the previous selection before the
// picker opens.
int g_intlSetType = 0;
int g_intlSetBig = 0;
// 0 keeps the default hosts; k above 0 means entry k - 1 of intlHostList for the current type, so
// the number is meaningless once the type changes.
int g_hostChoice = 0;
ListW g_intlLW;
ListW g_lgLW;

namespace {

constexpr int PICK_NATIONS = 3;
constexpr int INVITED = 6;
constexpr Color LEGEND_DIM{150, 170, 210, 255};

// The final-phase text of a type.
std::string finalText(int type, int big) {
    // `big` matters only for types 0 and 1; the other types have a single format.
    switch (type) {
        case 0: return big ? "48 équipes, format USA 2026 (12 groupes, 16es)" : "32 équipes (8 groupes, 8es de finale)";
        case 1: return big ? "24 équipes (6 groupes + 4 meilleurs 3es, 8es)" : "16 équipes (4 groupes, quarts)";
        case 2: case 4: return "24 équipes";
        case 3: case 5: return "16 équipes";
        case 6: return "8 équipes";
        case 7: return "16 équipes U23 (+3 de plus de 23 ans), 4 groupes, quarts";
        case 8: return "16 équipes Espoirs (U21), 4 groupes, quarts";
        case 9: case 10: return "8 équipes, 2 groupes, demi-finales";
        case 11: return "12 sélections féminines, 3 groupes (+2 meilleures 3es), quarts";
        case 12: return "16 sélections féminines, 4 groupes, quarts";
        default: return "32 sélections féminines, 8 groupes, 8es de finale";
    }
}

// The remainder of a negative number is negative in C++, so the count is added before a second
// remainder: -1 becomes the last type, and one past the last becomes 0.
int wrapType(int type) { return ((type % NUM_INTL_TYPES) + NUM_INTL_TYPES) % NUM_INTL_TYPES; }

std::string hostText(int type) {
    const std::vector<int> hosts = intlHostList(type);
    if (g_hostChoice > 0 && g_hostChoice <= (int)hosts.size()) return NATIONS[hosts[g_hostChoice - 1]].name;
    std::string text;
    for (int32_t n : defaultHosts(type)) {
        // Default host entries outside the nation table are skipped, so they never index NATIONS.
        if (n < 0 || n >= NUM_NATIONS) continue;
        if (!text.empty()) text += " / ";
        text += NATIONS[n].name;
    }
    return text + (type == 9 || type == 10 ? " (désigné)" : " (officiel)");
}

}  // namespace

// Maps a type to the confederation whose nations may host and enter; -1 is returned for types not
// tied to a single one and is passed to nationsOfConf as it is.
int intlTypeConf(int type) {
    switch (type) {
        case 1: case 8: case 9: case 10: case 12: return CONF_UEFA;
        case 2: return CONF_CAF;
        case 3: return CONF_CONMEBOL;
        case 4: return CONF_AFC;
        case 5: return CONF_CONCACAF;
        case 6: return CONF_OFC;
        default: return -1;
    }
}

bool intlFinalOnly(int type) { return type == 3 || (type >= 11 && type <= 13); }

std::vector<int> intlHostList(int type) {
    std::vector<int> hosts;
    for (int32_t n : nationsOfConf(intlTypeConf(type))) hosts.push_back(n);
    // g_hostChoice is a position in this sorted list, so the row text, the change and the
    // confirmation must all go through this function to agree on the host.
    sortTeamsByName(hosts);
    return hosts;
}

std::string intlRowText(int row) {
    const int type = wrapType(g_intlSetType);
    switch (row) {
        case 0: return fmt("Compétition : %s  (%d)", INTL_NAMES[type], intlYear(type));
        case 1: {
            std::string text = "Format de la phase finale : " + finalText(type, g_intlSetBig);
            if (type <= 1) text += "  < >";
            return text;
        }
        case 2:
            return std::string("Qualifications : ") +
                   (g_intlQual && !intlFinalOnly(type) ? "OUI (toutes les éliminatoires)" : "NON (phase finale directe)");
        case 3: return "Pays organisateur : " + hostText(type);
        case INTL_CONFIRM_ROW: return ">>> Choisir mes sélections <<<";
        default: return "";
    }
}

void intlChange(int row, int step) {
    switch (row) {
        case 0:
            g_intlSetType = wrapType(g_intlSetType + step);
            // The host number refers to the previous type's list, so it goes back to the default
            // hosts.
            g_hostChoice = 0;
            // Only types 0 and 1 have a large format; clearing it keeps intlConfirm from passing
            // it on for another type.
            if (g_intlSetType >= 2) g_intlSetBig = 0;
            break;
        case 1:
            if (g_intlSetType <= 1) g_intlSetBig = g_intlSetBig ? 0 : 1;
            break;
        case 2: g_intlQual = !g_intlQual; break;
        case 3: {
            // One extra place stands for the default hosts. With 10 possible hosts n is 11: a step
            // of -1 from 0 gives 10, and +1 from 10 gives 0.
            const int n = (int)intlHostList(g_intlSetType).size() + 1;
            g_hostChoice = (((g_hostChoice + step) % n) + n) % n;
            break;
        }
        default: break;
    }
}

std::vector<int> intlCandidates(int type) {
    std::vector<int> candidates;
    // The sides that play it: a women's or youth tournament offers each
    // nation's team of its category, with that team's rating and players.
    const int category = youthCatOfType(type);
    for (int32_t n : nationsOfConf(intlTypeConf(type))) candidates.push_back(youthNationTeam(n, category));
    // A nation without a team in the category comes back as -1 and is dropped, so each remaining
    // entry can be offered.
    std::erase(candidates, -1);
    // Type 3 alone adds guests: the six best-rated CONCACAF nations, placed after the
    // confederation's own sides.
    if (type != 3) return candidates;
    std::vector<int> invited;
    for (int n = 0; n < NUM_NATIONS; ++n)
        if (NATIONS[n].confed == CONF_CONCACAF) invited.push_back(n);
    // The stable sort keeps nations of equal rating in table order, so the same six are picked
    // each time.
    std::stable_sort(invited.begin(), invited.end(),
                     [](int a, int b) { return NATIONS[a].rating > NATIONS[b].rating; });
    // Taking the smaller size only ever shortens the list; growing it to six would add zeros,
    // which are valid nation numbers.
    invited.resize(std::min((int)invited.size(), INVITED));
    candidates.insert(candidates.end(), invited.begin(), invited.end());
    return candidates;
}

void intlConfirm() {
    const int type = wrapType(g_intlSetType);
    const std::vector<int> hosts = intlHostList(type);
    // The choice is checked against the list just built, because it indexes that list below.
    if (g_hostChoice > (int)hosts.size()) g_hostChoice = 0;
    g_intlType = type;
    g_intlFormat = g_intlSetBig;
    g_intlHosts.clear();
    // g_intlHosts stays empty when the default hosts are kept.
    if (g_hostChoice > 0) g_intlHosts.push_back(hosts[g_hostChoice - 1]);
    g_intlSel.clear();
    g_intlCandidates = intlCandidates(type);
    openPick(PICK_NATIONS);
}

void screenIntl() {
    drawBackground("Compétitions internationales");
    if (g_hostChoice > (int)intlHostList(g_intlSetType).size()) g_hostChoice = 0;
    std::vector<std::string> rows(INTL_ROWS);
    for (int r = 0; r < INTL_ROWS; ++r) rows[r] = intlRowText(r);
    const int activated = listRun(
        g_intlLW, INTL_ROWS, 20, 60, 600, INTL_ROWS, 20,
        [&](int i, int x, int y, bool selected) {
            drawTextInWidth(rows[i], x + 8, y + 4, 584, 10, selected ? BLACK : C_TXT);
        },
        true);
    drawFooter("Gauche/Droite : modifier   OK : valider   Retour");
    if (IN.back) {
        g_screen = SCR_MAIN;
        return;
    }
    if (activated == INTL_CONFIRM_ROW) {
        intlConfirm();
        return;
    }
    // OK on an option row acts like Right, one step forward. Returning here keeps a held arrow
    // from changing the row a second time in the same frame.
    if (activated >= 0) {
        intlChange(activated, 1);
        return;
    }
    const int step = IN.left ? -1 : IN.right ? 1 : 0;
    const int sel = g_intlLW.sel;
    // Left and Right act on the option rows only; the confirmation row answers to OK alone.
    if (step != 0 && sel >= 0 && sel < INTL_CONFIRM_ROW) intlChange(sel, step);
}

void legendsChoose(int edition) {
    if (edition < 0 || edition >= NUM_LEGENDS) return;
    g_legendEd = edition;
    const std::vector<int32_t> teams = legendTeams(edition);
    g_intlCandidates.assign(teams.begin(), teams.end());
    g_intlSel.clear();
    // The other pick modes are switched off before the picker opens, so a flag left from an
    // earlier choice does not apply to this one.
    g_euroModePick = g_leagueModePick = g_coachModePick = g_contPick = false;
    openPick(PICK_NATIONS);
    // The title is replaced after openPick, once the picker has been opened, and only if the stack
    // has an entry.
    if (!g_stack.empty())
        g_stack.front().title = fmt("Coupe du monde %d : choisissez vos sélections (1 à 4)", LEGENDS[edition].year);
}

void screenLegends() {
    drawBackground("Légendes de la Coupe du monde");
    drawTextCentered("Phases finales de 1930 à 2026 : joueurs, formule, stades et règles de l'époque (points, "
                     "remplacements).",
                     320, 32, 10, LEGEND_DIM, false);
    const int chosen = listRun(
        g_lgLW, NUM_LEGENDS, 20, 48, 600, 22, 13,
        [](int i, int x, int y, bool selected) {
            const LegendDef& ed = LEGENDS[i];
            const Color dim = selected ? BLACK : LEGEND_DIM;
            drawTextPx(fmt("%d", ed.year), x + 6, y + 1, 10, selected ? BLACK : C_HI);
            drawTextInWidth(ed.host, x + 46, y + 1, 170, 10, selected ? BLACK : C_TXT);
            drawTextInWidth(legendFormatName(i), x + 222, y + 1, 250, 10, dim);
            const std::string subs = ed.substitutions > 0 ? fmt("%d rempl.", ed.substitutions) : "sans rempl.";
            const std::string rules = fmt("%d pts / vict. - %s", ed.winPoints, subs.c_str());
            // The rules are right-aligned by subtracting their width from x + 592: a text 120 px
            // wide starts at x + 472, just where the format column ends.
            drawTextPx(rules, x + 592 - textWidth(rules, 10), y + 1, 10, dim);
        },
        true);
    drawFooter("OK : choisir vos sélections (1 à 4)   Retour");
    if (IN.back) {
        g_screen = SCR_MAIN;
        return;
    }
    if (chosen >= 0) legendsChoose(chosen);
}
