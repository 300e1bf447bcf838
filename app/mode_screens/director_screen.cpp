// Screen 77, the computer sporting director (see director_screen.h): the
// frame with its page column, the shared text panel and adjustable row, and
// the settings pages (profile, delegations, limits, the coach's request).
// Pages 3 to 8 are in director_pages.cpp.
#include <algorithm>

#include "app/confirm.h"
#include "app/mode_screens/director_pages.h"
#include "app/mode_screens/director_screen.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "club/extensions/director.h"
#include "club/money.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/positions.h"
#include "world/roles.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

// Runs one frame of the director screen and applies each click at once to g_career.director.
// screenDirector checks the club, syncs the director's state, draws the header, lets runNavigation
// change page or leave, then hands the state to the function of the current page. The settings
// pages share dsAdjust, which edits a limit or request field through a reference. The page, the
// open detail row and the two lists live in globals, so they last between frames and are reset
// when a page button is pressed. The order of these titles must match the DS_ page constants,
// since g_dsPage indexes both.
const char* const DS_PAGES[DS_PAGE_COUNT] = {
    "Fiche et compétences", "Responsabilités",        "Limites financières", "Rapport de l'effectif",
    "Cibles de recrutement", "Négociations",          "Contrats",            "Prêts",
    "Statuts des joueurs",  "Demande du coach",
};

namespace {

constexpr int AMATEUR = 2;
const char* const NOT_A_CLUB_CAREER =
    "La gestion par un directeur sportif est disponible dans les carrières de club en tant qu'entraîneur / manager.";
const char* const NO_DIRECTOR =
    "Aucun directeur sportif au club. Recrutez ce membre du staff pour utiliser les responsabilités et les "
    "recherches. Les décisions restent manuelles.";

void toast(const std::string& message) {
    g_toast = message;
    g_toastT = TOAST_SECONDS;
}


// The page column, "Staff / recruter" and "Retour"; true when the frame ends.
bool runNavigation() {
    for (int i = 0; i < DS_PAGE_COUNT; ++i)
        if (button(10, 56 + 23 * i, 155, 20, DS_PAGES[i], i == g_dsPage, true)) {
            // The open row and both list states belong to the page being left, so they are reset
            // here; otherwise the new page would start with a selection and detail row taken from
            // another list. The function does not return after a page press, so the new page is
            // drawn in the same frame.
            g_dsPage = i;
            g_dsDetail = -1;
            g_dsList = ListW{};
            g_dsText = ListW{};
            // These two pages get a new analysis on entry. The flag is false here and true only
            // when the coach submits his request in drawRequest.
            if (i == DS_REPORT || i == DS_CONTRACTS) g_career.directorAnalyse(false);
        }
    if (button(10, 292, 155, 20, "Staff / recruter", false, true)) {
        g_screen = SCR_STAFF;
        return true;
    }
    if (button(10, 318, 155, 20, "Retour", false, true) || IN.back) {
        // Clearing the flag consumes the key press, so code that reads IN.back later in the frame
        // does not act on it again.
        IN.back = false;
        // Back works in two steps: with a detail row open it only closes that row, and a second
        // press leaves for the club menu. Both cases return true, so screenDirector draws nothing
        // more this frame.
        if (g_dsDetail >= 0) {
            g_dsDetail = -1;
            g_dsText = ListW{};
        } else {
            g_screen = SCR_CLUB_MENU;
        }
        return true;
    }
    return false;
}

void drawProfile(const DirectorState& d) {
    const DirectorProfile& p = d.profile;
    std::string text = std::string(p.name) + fmt(" | %d ans | %d an%s d'expérience\n", p.age, p.experience,
                                                 i18n::plural(p.experience, "", "s"));
    text += "Salaire : " + money(p.wage) + fmt(" / an | Contrat : %d an%s\nRéputation : %d / 100\n", p.contractYears,
                                                i18n::plural(p.contractYears, "", "s"), p.reputation);
    text += "Nationalité : ";
    text += p.nation >= 0 && p.nation < NUM_NATIONS ? NATIONS[p.nation].name : "inconnue";
    text += std::string("\nPhilosophie : ") + i18n::text(directorPhilosophyName(p.philosophy));
    // The text is translated before it is wrapped, because line breaks depend on the width of the
    // words actually shown.
    const std::vector<std::string> lines = wrapTextSz(linesTranslated(text), 438, 10);
    for (int i = 0; i < (int)lines.size(); ++i) drawTextPx(lines[i], 184, 76 + 13 * i, 10, C_TXT);
    for (int k = 0; k < DIRECTOR_SKILLS; ++k) {
        // Skills fill two columns of six. Skill 7, for example, gives 7 / 6 = 1 and 7 % 6 = 1, so
        // it goes in the right column, second row, with its label at y 183.
        const int x = k / 6 == 0 ? 184 : 410, r = k % 6;
        const int skill = p.skills[k];
        drawTextPx(directorSkillName(k), x, 161 + 22 * r, 10, C_DIM);
        DrawRectangle(x, 174 + 22 * r, 153, 3, Color{44, 72, 124, 255});
        // The bar is 153 px wide for a skill of 100; a skill of 50 gives 50 * 153 / 100 = 76 px.
        DrawRectangle(x, 174 + 22 * r, skill * 153 / 100, 3, C_GOOD);
        drawTextPx(fmt("%d", skill), x + 161, 162 + 22 * r, 10, C_HI);
    }
    drawTextPx("Compétences et réseau orientent ses décisions.", 184, 304, 10, C_DIM);
}

void drawDelegation(DirectorState& d) {
    for (int i = 0; i < DIRECTOR_DOMAINS; ++i) {
        drawTextPx(directorDomainName(i), 184, 80 + 14 * i, 10, C_TXT);
        const std::string label = std::string(directorModeName(d.delegation[i])) + " >";
        // The mask cycles the mode through 0, 1, 2, 3 and back to 0. Mode 2 can be reached only
        // here, since the buttons below set 0, 1 or 3.
        if (button(453, 78 + 14 * i, 170, 13, label, false, true)) d.delegation[i] = (d.delegation[i] + 1) & 3;
    }
    // -1 means no button was pressed and leaves the delegations alone, as 0 is a real mode.
    int all = -1;
    if (button(183, 294, 139, 18, "Tout manuel", false, true)) all = 0;
    if (button(330, 294, 139, 18, "Tout conseil", false, true)) all = 1;
    if (button(477, 294, 147, 18, "Tout déléguer", false, true)) all = 3;
    if (all >= 0) std::fill(std::begin(d.delegation), std::end(d.delegation), (uint8_t)all);
    drawTextPx("Négociation : vous choisissez et validez la recrue.", 184, 322, 10, C_DIM);
}

void drawLimits(DirectorState& d) {
    DirectorLimits& l = d.limits;
    const int status = g_world.teams[g_career.userTeam].status;
    dsAdjust(78, "Indemnité maximum", money(l.maxFee), l.maxFee, dsFeeStep(l.maxFee, status), 0, 100000000);
    // The step is a tenth of the wage but at least 1, so a limit of 0 can still be raised: 15
    // moves by 1, 20 by 2.
    dsAdjust(105, "Salaire maximum / an", money(l.maxWage), l.maxWage, l.maxWage / 10 >= 2 ? l.maxWage / 10 : 1, 0,
             10000000);
    dsAdjust(132, "Part du budget", fmt("%d %%", l.budgetShare), l.budgetShare, 5, 0, 100);
    // Each age uses the other as its bound, so the minimum cannot be pushed past the maximum or
    // the reverse.
    dsAdjust(159, "Âge minimum", fmt("%d", l.minAge), l.minAge, 1, 13, l.maxAge);
    dsAdjust(186, "Âge maximum", fmt("%d", l.maxAge), l.maxAge, 1, l.minAge, 50);
    // The ceiling is 64-bit while dsAdjust edits an int, so a capped copy is edited and written
    // back only after a press. Merely showing the page never lowers a larger ceiling.
    int w = (int)std::min<int64_t>(l.wageCeiling, 1000000000);
    if (dsAdjust(213, "Salaires joueurs + staff", money(w) + " / an", w, w / 10 >= 2 ? w / 10 : 1, 0, 1000000000))
        l.wageCeiling = w;
    drawTextPx("Président : achats <= " + money(l.presidentFeeCap), 184, 248, 10, C_DIM);
    drawTextPx("Président : salaires <= " + money(l.presidentWageCap) + " / an", 184, 265, 10, C_DIM);
    drawTextPx("Enveloppe déjà utilisée : " + money(l.envelopeUsed), 184, 282, 10, C_DIM);
    drawTextPx(g_career.hasDncg() ? "Les contraintes DNCG restent prioritaires."
                                  : "Plafonds du club applicables à ce championnat.",
               184, 306, 10, C_HI);
}

void drawRequest(DirectorState& d) {
    DirectorRequest& r = d.request;
    // The request stores -1 for no preference, so the row edits the value plus one: 0 stands for
    // -1 and 15 for position 14. Role and profile below use the same shift.
    int v = r.position + 1;
    if (dsAdjust(78, "Poste souhaité", r.position < 0 ? "Selon les besoins" : detailedPositionName(r.position), v, 1, 0,
                 15)) {
        r.position = v - 1;
        // Role numbers are looked up per position, so a role kept from the previous position could
        // name another role or exceed the new count.
        r.role = -1;
    }
    // With no position chosen, position 14 supplies the role names and count. It is read after the
    // position row, so a change made this frame already counts.
    const int p = r.position >= 0 ? r.position : 14;
    v = r.role + 1;
    if (dsAdjust(108, "Rôle souhaité", r.role < 0 ? "Tous" : tacticalRoleName(p, r.role), v, 1, 0,
                 tacticalRoleCount(p)))
        r.role = v - 1;
    dsAdjust(138, "Âge minimum", fmt("%d", r.minAge), r.minAge, 1, 13, r.maxAge);
    dsAdjust(168, "Âge maximum", fmt("%d", r.maxAge), r.maxAge, 1, r.minAge, 50);
    dsAdjust(198, "Niveau minimum", fmt("%d", r.minLevel), r.minLevel, 5, 0, 99);
    v = r.philosophy + 1;
    if (dsAdjust(228, "Profil", r.philosophy < 0 ? "Philosophie du DS" : directorPhilosophyName(r.philosophy), v, 1, 0,
                 12))
        r.philosophy = v - 1;
    if (button(183, 275, 441, 22, "Soumettre la demande / rechercher", false, true)) {
        g_career.directorAnalyse(true);
        toast("Demande enregistrée ; consultez le rapport et les cibles.");
    }
    drawTextPx("La demande oriente la recherche ; les limites restent actives.", 184, 316, 10, C_DIM);
}

}  // namespace

void dsLines(const std::string& text, int y, int rows) {
    const std::vector<std::string> lines = wrapTextSz(linesTranslated(text), 438, 10);
    listRun(
        g_dsText, (int)lines.size(), 178, y, 450, rows, 15,
        [&](int i, int x, int rowY, bool selected) {
            drawTextPx(lines[i], x + 5, rowY + 2, 10, selected ? BLACK : C_TXT);
        },
        true);
}

bool dsAdjust(int y, const std::string& label, const std::string& valueText, int& value, int step, int lo, int hi) {
    drawTextPx(label, 185, y + 4, 10, C_TXT);
    drawTextInWidth(valueText, 378, y + 4, 180, 10, C_HI);
    // The sum is made in long long, so a large value plus its step cannot overflow int before it
    // is brought back within the bounds.
    const auto clamped = [lo, hi](long long v) { return (int)(v < lo ? lo : v > hi ? hi : v); };
    bool pressed = false;
    if (button(569, y, 24, 18, "-", false, true)) {
        value = clamped((long long)value - step);
        pressed = true;
    }
    if (button(600, y, 24, 18, "+", false, true)) {
        value = clamped((long long)value + step);
        pressed = true;
    }
    return pressed;
}

std::string dsPlayerName(int playerId) {
    int index = -1;
    const int team = g_world.findPlayer(playerId, &index);
    if (team < 0 || index < 0) return "Joueur indisponible";
    return g_world.teams[team].squad[index].name;
}

int dsFeeStep(int maxFee, int clubStatus) {
    if (clubStatus == AMATEUR) return 10;
    // Integer division makes the switch at 110: 109 / 10 is 10 and keeps the step of 10, while 110
    // gives 11. The floor also lets a limit of 0 rise.
    return maxFee / 10 >= 11 ? maxFee / 10 : 10;
}

void screenDirector() {
    if (!g_world.validTeam(g_career.userTeam)) {
        openHub();
        return;
    }
    // g_dsPage indexes DS_PAGES below, so it is forced into range first.
    g_dsPage = std::clamp(g_dsPage, 0, DS_PAGE_COUNT - 1);
    g_career.directorSync();
    drawBackground("Directeur sportif");
    const Team& club = g_world.teams[g_career.userTeam];
    drawTextInWidth(club.name, 12, 32, 315, 10, C_HI);
    drawTextPx("Budget : " + money(g_career.manager.cash), 365, 32, 10, C_GOOD);
    // Navigation runs before the page is drawn, because it may change g_dsPage or g_screen; true
    // means this frame must stop here.
    if (runNavigation()) return;
    DirectorState& d = g_career.director;
    // Without a usable director the page is replaced by an explanation, but the page column has
    // already run, so the user can still go back or open the staff screen.
    if (!g_career.directorEnabled() || d.profile.name[0] == 0) {
        dsLines(g_career.directorEnabled() ? NO_DIRECTOR : NOT_A_CLUB_CAREER, 78, 14);
        drawFooter("Retour");
        return;
    }
    drawTextPx(DS_PAGES[g_dsPage], 182, 56, 10, C_HI);
    switch (g_dsPage) {
        case DS_PROFILE: drawProfile(d); break;
        case DS_DELEGATION: drawDelegation(d); break;
        case DS_LIMITS: drawLimits(d); break;
        case DS_REQUEST: drawRequest(d); break;
        default: directorPage(d, g_dsPage); break;
    }
    drawFooter("Choisir une catégorie | Retour : gestion du club");
}
