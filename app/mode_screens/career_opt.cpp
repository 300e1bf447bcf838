// Screen 29, the career options before a club career starts (see
// career_opt.h).
#include "app/mode_screens/career_opt.h"

#include "app/autosave.h"
#include "app/career_screens/career_labels.h"
#include "app/career_screens/hub.h"
#include "app/clean_slate.h"
#include "app/matchday/managers.h"
#include "app/matchday/menu_links.h"
#include "app/media/article.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/club_start.h"
#include "career/modes/women.h"
#include "platform/input.h"
#include "platform/progress.h"
#include "render/render.h"
#include "render/text.h"
#include "world/world.h"
#include "world/world_tables.h"

// Runs the options screen shown before a club career and turns the choices into a new career. On
// each frame screenCareerOpt builds the row texts, draws the list with the help of the selected
// row, then goes back, starts the career or passes the input to coptChange. The choices live in
// globals, so they outlast the screen, and coptStart is the one place here that copies them into
// g_career. The French-only rows go through coptFrench for their text, their help and their
// changes, so the three stay in agreement.
int g_newTeam = -1;
int g_newBack = 0;
ListW g_coptLW;
bool g_optNoSack = false;
int g_optBudget = 1;
// Entries are switched between 0 and 1. OPT_NO_MANAGER_LIFE and OPT_NO_BRIBES are stored as
// negatives: 0 there means the feature is on.
Career::Opts g_optRules;

namespace {

constexpr int START_YEAR = 2026;
constexpr Color NAVY{16, 30, 62, 255};
constexpr Color RULE{240, 200, 60, 120};

// The order is a rule: coptStart tests the same index as a number, 0 for no management and 1 for
// management alone.
constexpr const char* MODES[3] = {"JEU", "MANAGER", "MANAGER + JEU"};
constexpr const char* BUDGETS[3] = {"Serré", "Normal", "Confortable"};

const char* onOff(bool on) { return on ? "Activée" : "Désactivée"; }
const char* yesNo(bool on) { return on ? "Oui" : "Non"; }
// C++ keeps the sign of the dividend, so 3 is added before the second modulo: -1 gives -1, then 2;
// 3 gives 0. Any stored value thus becomes a usable table index.
int wrap3(int v) { return ((v % 3) + 3) % 3; }

// Null when the index is outside the team list, -1 included. The pointer is fetched anew on each
// frame instead of being kept, since coptStart can change the index.
const Team* chosenClub() {
    return g_newTeam >= 0 && g_newTeam < (int)g_world.teams.size() ? &g_world.teams[g_newTeam] : nullptr;
}

// The nation's name, "Club créé" for a club without one.
std::string nationText(const Team* club) {
    if (!club || club->nation < 0 || club->nation >= NUM_NATIONS) return "Club créé";
    return NATIONS[club->nation].name;
}

}  // namespace

// The range is tested first because the later tests use the index. Without a club the answer is
// false, so rows 4 and 6 show their fixed texts and cannot be changed.
bool coptFrench(int team) {
    if (team < 0 || team >= (int)g_world.teams.size() || isWomenTeam(team)) return false;
    const int nation = g_world.teams[team].nation;
    return nation >= 0 && nation < NUM_NATIONS && std::string(NATIONS[nation].code) == "FRA";
}

// Reads the globals on each call, so no cached text has to be refreshed after a change.
std::string coptRowText(int row) {
    const bool french = coptFrench(g_newTeam);
    switch (row) {
        case 0: return std::string("Mode : ") + MODES[wrap3(g_optMode)];
        case 1: return std::string("Licenciement : ") + (g_optNoSack ? "Désactivé" : "Activé");
        case 2: return std::string("Budget : ") + BUDGETS[wrap3(g_optBudget)];
        case 3: {
            // The list must be loaded before it is tested. An empty list and a selection outside
            // it both read as anonymous, but only the first tells the player where to create a
            // manager.
            loadManagers();
            if (g_managers.empty()) return "Manager : anonyme (créez-le dans Éditeurs > managers)";
            if (g_managerSel < 0 || g_managerSel >= (int)g_managers.size()) return "Manager : anonyme";
            return "Manager : " + g_managers[g_managerSel].name;
        }
        case 4:
            // For another nation the stored option is hidden, not reset, so it shows again once a
            // French club is chosen.
            return std::string("Coupe de la Ligue : ") +
                   (french ? onOff(g_optRules[OPT_LEAGUE_CUP]) : "Selon le pays");
        case 5: return std::string("Buts à l'extérieur UEFA : ") + yesNo(g_optRules[OPT_AWAY_GOALS]);
        case 6:
            return std::string("Prolongation coupe nationale : ") +
                   (french ? (g_optRules[OPT_CUP_EXTRA_TIME] ? "Oui" : "Finale seulement") : "Règlement du pays");
        case 7:
            return std::string("Coupes d'Europe : ") +
                   (g_optRules[OPT_LEAGUE_PHASE] ? "Formule actuelle" : "Formule 2003");
        // The option is a negative, hence the inversion: a stored 0 reads "Activée". Row 9 does
        // the same.
        case 8: return std::string("Vie du manager : ") + onOff(!g_optRules[OPT_NO_MANAGER_LIFE]);
        case 9: return std::string("Valise à l'arbitre : ") + onOff(!g_optRules[OPT_NO_BRIBES]);
        case COPT_BACK_ROW: return "< Choisir un autre club";
        case COPT_START_ROW: return "> COMMENCER LA CARRIÈRE";
        default: return "";
    }
}

std::string coptHelp(int row) {
    const bool french = coptFrench(g_newTeam);
    switch (row) {
        case 0:
            return "JEU : matchs sans gestion. MANAGER : gestion, matchs regardés en entier. MANAGER + JEU : gestion "
                   "et matchs jouables.";
        case 1: return "Activé : le président peut vous licencier si sa confiance devient trop faible.";
        case 2: return "Serré : budget initial divisé par deux. Normal : budget du club. Confortable : budget doublé.";
        case 3: return "Choisissez votre manager : identité, nationalité et apparence.";
        case 4:
            return french ? "Activez ou désactivez la Coupe de la Ligue française et sa place européenne."
                          : "Les coupes nationales sont celles du championnat choisi. Cette option française ne "
                            "s'applique pas.";
        case 5:
            return "Départage des matchs aller-retour européens. La formule actuelle désactive cette règle par défaut.";
        case 6:
            return french ? "Coupe de France : prolongation avant les tirs au but. Désactivée : prolongation "
                            "uniquement en finale."
                          : "Les prolongations et les tirs au but suivent les règles de la coupe de ce pays.";
        case 7:
            return "Formule 2003 : C1 à groupes, Coupe UEFA, Intertoto. Formule actuelle : phases de ligue à 36.";
        case 8:
            return "Activez la vie privée du manager : argent personnel, logement, voiture, couple et paris. Sans "
                   "effet sur la gestion du club.";
        case 9:
            return "Activez les tentatives de corruption avant les matchs. Cette option fonctionne indépendamment de "
                   "la vie du manager.";
        case COPT_BACK_ROW: return "Revenez au choix du club en conservant vos préférences.";
        case COPT_START_ROW: return "Lancez la saison 2026/27 avec les divisions, coupes et règles de la nation du club.";
        default: return "";
    }
}

// The direction d matters only to the rows with several choices (0, 2 and 3); the others flip
// whichever way they are pressed.
void coptChange(int row, int d) {
    const auto flip = [](int option) { g_optRules[option] = g_optRules[option] ? 0 : 1; };
    switch (row) {
        case 0: g_optMode = wrap3(g_optMode + d); break;
        case 1: g_optNoSack = !g_optNoSack; break;
        case 2: g_optBudget = wrap3(g_optBudget + d); break;
        case 3: {
            loadManagers();
            const int n = (int)g_managers.size() + 1;   // the choices: none, then each manager
            // A selection that no longer fits the list counts as none (-1), so the step starts
            // from a valid place.
            const int choice = g_managerSel >= 0 && g_managerSel < n - 1 ? g_managerSel : -1;
            // Choices run from -1 to n - 2 and are shifted by one for the modulo. With two
            // managers n is 3: from 1, a step right gives 3 % 3 - 1 = -1, none; from -1, a step
            // left gives 2 - 1 = 1, the last manager. With no manager the result is always -1.
            g_managerSel = (((choice + d + 1) % n) + n) % n - 1;
            break;
        }
        case 4:
            if (coptFrench(g_newTeam)) flip(OPT_LEAGUE_CUP);
            break;
        case 5: flip(OPT_AWAY_GOALS); break;
        case 6:
            if (coptFrench(g_newTeam)) flip(OPT_CUP_EXTRA_TIME);
            break;
        case 7:
            flip(OPT_LEAGUE_PHASE);
            // Choosing the current format clears the away goals rule. Going back to the 2003
            // format does not restore it, and row 5 can still set it afterwards.
            if (g_optRules[OPT_LEAGUE_PHASE]) g_optRules[OPT_AWAY_GOALS] = 0;
            break;
        case 8: flip(OPT_NO_MANAGER_LIFE); break;
        case 9: flip(OPT_NO_BRIBES); break;
        default: break;
    }
}

// When requireManager refuses, nothing has been touched yet. The order below matters: the club's
// key is taken, the world is reset, the club is found again, and only then is the career built.
void coptStart() {
    if (!requireManager(SCR_CAREER_OPT, coptStart)) return;
    // The key identifies the club across cleanSlate, after which the old index is not relied on.
    const TeamKey club = teamKeys({g_newTeam}).front();
    ProgressTask task(NEW_CAREER_TITLE);
    cleanSlate();
    g_newTeam = findTeam(club);
    // A club that is not found leaves g_newTeam negative, which chosenClub and coptFrench accept,
    // and no career is created.
    if (g_newTeam < 0) {
        g_toast = "Club introuvable";
        g_toastT = TOAST_SECONDS;
        return;
    }
    applyChosenManager();
    // Copied before the next call, so the options are already in g_career while the career is
    // being built.
    g_career.opts = g_optRules;
    newClubCareerOnBudget(g_career, g_newTeam, START_YEAR, wrap3(g_optBudget));
    const int mode = wrap3(g_optMode);
    // The three flags come from one mode: 0 gives managerMode 0 and fullManagerMode 0, 1 gives 1
    // and 1, 2 gives 1 and 0.
    g_career.manager.managerMode = mode != 0 ? 1 : 0;
    // Mode 0 has no management and so rules out sacking, whatever row 1 says. The condition groups
    // as (mode == 0 || g_optNoSack).
    g_career.manager.noSacking = mode == 0 || g_optNoSack ? 1 : 0;
    g_career.manager.fullManagerMode = mode == 1 ? 1 : 0;
    g_careerActive = true;
    resetHub();
    // Set between the reset and the opening of the hub, so the welcome is in place when the hub
    // opens.
    g_hubNotice = "Bienvenue ! Saison 2026-27 : " + g_career.teamLevelName(g_career.userTeam);
    openHub();
    autosave();
    showSeasonArticle();
}

void screenCareerOpt() {
    drawBackground("Nouvelle carrière");
    const Team* club = chosenClub();
    DrawRectangle(16, 32, 608, 44, NAVY);
    if (club) {
        drawKitIcon(club->kits[0], 28, 38, 3);
        drawTextInWidth(club->name, 68, 36, 540, 20, C_HI);
    }
    drawTextPx(nationText(club) + "  /  " + divisionOf(g_newTeam), 68, 61, 10, C_DIM);

    // Built before the list runs because the drawing callback reads them by reference. A change
    // made at the end of the frame therefore shows on the next one.
    std::vector<std::string> rows(COPT_ROWS);
    for (int r = 0; r < COPT_ROWS; ++r) rows[r] = coptRowText(r);
    const int activated = listRun(
        g_coptLW, COPT_ROWS, 16, 84, 372, COPT_ROWS, 18,
        [&](int i, int x, int y, bool selected) {
            const Color colour = selected ? BLACK : i == COPT_START_ROW ? C_GOOD : C_TXT;
            drawTextInWidth(rows[i], x + 8, y + 4, 356, 10, colour);
        },
        true);

    DrawRectangle(402, 84, 222, 216, NAVY);
    drawTextPx("VOTRE CARRIÈRE", 412, 92, 10, C_HI);
    // The rule starts 4 pixels after the measured title and stops at 624, the right edge of the
    // panel (402 + 222).
    const int titleEnd = 412 + textWidth("VOTRE CARRIÈRE", 10) + 4;
    DrawRectangle(titleEnd, 97, 624 - titleEnd, 1, RULE);
    // Kept within the rows because it picks both the help text and the row to change.
    const int sel = g_coptLW.sel >= 0 && g_coptLW.sel < COPT_ROWS ? g_coptLW.sel : 0;
    int y = 112;
    // Nine lines of 12 pixels fit, from 112 to 208; a tenth at 220 would run into the nation's
    // name at 228.
    for (const std::string& line : wrapTextSz(coptHelp(sel), 194, 10)) {
        drawTextPx(line, 414, y, 10, C_TXT);
        y += 12;
    }
    drawTextPx(nationText(club), 414, 228, 10, C_HI);
    // Tests the nation alone, without the women's team exclusion of coptFrench.
    const bool fra = club && club->nation >= 0 && club->nation < NUM_NATIONS &&
                     std::string(NATIONS[club->nation].code) == "FRA";
    drawTextPx(fra ? "Contrôle financier : DNCG" : "Contrôle financier : règles du jeu", 414, 240, 10, C_DIM);
    drawTextPx("Saison 2026 / 2027", 414, 252, 10, C_DIM);

    drawTextCentered("Vos options sont conservées dans la sauvegarde.", 320, 316, 10, C_DIM, false);
    drawFooter("Haut/Bas : choisir   Gauche/Droite ou OK : modifier   Retour");

    const int d = IN.left ? -1 : IN.right ? 1 : 0;
    // Leaving is handled before any change, so a press of left or right on the same frame alters
    // nothing.
    if (IN.back || activated == COPT_BACK_ROW) {
        g_screen = g_newBack;
        return;
    }
    if (activated == COPT_START_ROW) {
        coptStart();
        return;
    }
    // Left and right step the row, and OK counts as a step right. The limit keeps the two action
    // rows out, and one frame makes at most one change.
    if (sel < COPT_BACK_ROW && (d != 0 || activated == sel)) coptChange(sel, d != 0 ? d : 1);
}
