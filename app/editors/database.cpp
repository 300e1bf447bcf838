// Screen 55, the database editor: its tabs, the club list and the squad view
// (see database.h). The president and staff forms are in database_forms.cpp.
#include "app/editors/database.h"

#include <algorithm>

#include "app/career_screens/career_labels.h"
#include "app/editors/edit_menu.h"
#include "app/editors/editor_forms.h"
#include "app/editors/player_editor.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "club/staff.h"
#include "platform/input.h"
#include "render/render.h"
#include "render/text.h"
#include "render/text_verbatim.h"
#include "world/names.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_builds.h"

int g_dbTab = 0;
int g_dbTeam = -1;
std::string g_dbFilter;
int g_dbTyping = 0;
ListW g_dbLW;
ListW g_dbSqLW;
ListW g_dbStLW;
int g_dbPres = -1;
Team g_dbPresT;
int g_dbPresRow = 0;
int g_dbPresTyping = -1;
int g_dbStaffEdit = -1;
CustomStaff g_dbSt;
int g_dbStRow = 0;
int g_dbStTyping = -1;

namespace {

// What the club list was made for.
struct ClubListCache {
    std::vector<int> list;
    std::string filter;
    // A team count is never -1, so the first call of dbClubList() finds a mismatch and fills the
    // list.
    int teams = -1;
    int builds = -1;
    int edits = -1;
};
ClubListCache g_clubList;

// The sort keys of every team's name, made once per world build.
struct KeyCache {
    // Indexed like g_world.teams; teams whose kind is not 1 keep an empty key so that the
    // positions still match.
    std::vector<std::string> keys;
    int teams = -1;
    int builds = -1;
    int edits = -1;
};
KeyCache g_keys;

// Covers g_dbPres too: dbOpenClub() and dbOpenPresident() both stamp it, and dropStale() compares
// it with g_worldBuilds.
int g_dbTeamBuild = -1;   // the world build g_dbTeam belongs to

// Ends the typing but keeps the filter text. The ways out of the club list go through here, or
// g_textMode would stay on in the view that follows.
void stopSearch() {
    g_dbTyping = 0;
    g_textMode = false;
}

// Runs before the view is chosen, so a click shows the other tab in the same frame. g_dbTeam is
// left alone: coming back to tab 0 shows the squad that was open.
void tabBar() {
    if (button(10, 30, 200, 14, "Joueurs et présidents", g_dbTab == 0, true)) g_dbTab = 0;
    if (button(214, 30, 120, 14, "Staff", g_dbTab == 1, true)) {
        g_dbTab = 1;
        stopSearch();
    }
}

void clubList() {
    // Set on every frame the list is shown, so the search field takes text at once, without being
    // selected first.
    g_dbTyping = 1;
    g_textMode = true;
    const std::string before = g_dbFilter;
    textEdit(g_dbFilter, DB_FILTER_MAX);
    // Another text gives another list, where the old highlight and scroll would point at unrelated
    // clubs.
    if (g_dbFilter != before) g_dbLW = ListW{};
    drawTextPx("Rechercher :", 350, 32, 10, C_HI);
    drawTextVerbatim(g_dbFilter + formCursor(), 354 + textWidth("Rechercher :", 10), 32, 10, C_HI);

    // Refers to the list kept inside dbClubList(), which a later call may refill; it is used only
    // within this frame.
    const std::vector<int>& list = dbClubList(g_dbFilter);
    const int n = (int)list.size();
    const int chosen = listRun(
        g_dbLW, n, 20, 48, 600, 21, 13,
        [&](int i, int x, int y, bool sel) {
            const Team& t = g_world.teams[list[i]];
            drawKitIcon(t.kits[0], x + 4, y + 2, 1);
            drawTextInWidth(t.name, x + 20, y + 1, 280, 10, sel ? BLACK : t.customClub ? C_GOOD : C_TXT);
            drawTextInWidth(t.customClub ? "club créé" : divisionOf(list[i]), x + 320, y + 1, 260, 10, sel ? BLACK : C_DIM);
        },
        true);
    if (n == 0) drawTextCentered("Aucun club", 320, 90, 10, C_DIM, false);
    drawFooter("Tapez un nom pour filtrer   Entrée / clic : effectif du club   Échap : menu");

    if (IN.back) {
        stopSearch();
        g_screen = SCR_EDIT_MENU;
        return;
    }
    int open = chosen;
    // Enter opens the highlighted club even when listRun() reported no choice. The clamp covers a
    // highlight past the end: row 12 in a list of 3 opens row 2.
    if (open < 0 && IN.enter && n > 0) open = std::clamp(g_dbLW.sel, 0, n - 1);
    if (open >= 0 && open < n) dbOpenClub(list[open]);
}

void squadView() {
    Team& team = g_world.teams[g_dbTeam];
    // The president shown is the senior club's, while the squad is that of g_dbTeam itself, which
    // may be a reserve or youth side.
    const int senior = seniorClub(g_dbTeam);
    drawKitIcon(team.kits[0], 12, 50, 2);
    drawTextInWidth(team.name, 36, 50, 270, 10, C_HI);
    // The president's name is drawn as the world or the player wrote it.
    const int labelW = textWidth("Président :", 10) + 4;
    const std::string age = fmt("(%d ans)", presidentAge(senior));
    // The name gets what the label and the age leave of 266 pixels, so the age stays visible after
    // a long name: with a labelW of 60 and an age 50 wide, 156 pixels remain.
    const std::string name = fitTextVerbatim(presidentName(senior), 266 - labelW - textWidth(age, 10), 10);
    drawTextPx("Président :", 36, 62, 10, C_DIM);
    drawTextVerbatim(name, 36 + labelW, 62, 10, C_DIM);
    // 40 is the left edge 36 plus a gap of 4 between the name and the age.
    drawTextPx(age, 40 + labelW + textWidthVerbatim(name, 10), 62, 10, C_DIM);
    if (button(310, 48, 150, 14, "Modifier le président", false, true)) {
        dbOpenPresident(g_dbTeam);
        return;
    }
    if (button(466, 32, 162, 14, "Créer un nouveau joueur", false, true)) {
        // The last argument tells the two buttons apart: 0 here, 1 for a female player.
        newPlayerFor(g_dbTeam, 0);
        return;
    }
    if (button(466, 48, 162, 14, "Créer une nouvelle joueuse", false, true)) {
        newPlayerFor(g_dbTeam, 1);
        return;
    }
    static const char* const HEADS[7] = {"ÂGE", "VIT", "TIR", "PAS", "TAC", "GAR", "NOTE"};
    drawTextPx("N°  P   Joueur", 16, 78, 10, C_DIM);
    for (int i = 0; i < 7; ++i) drawTextPx(HEADS[i], 300 + 44 * i, 78, 10, C_DIM);

    const std::vector<Player>& squad = team.squad;
    const int chosen = listRun(
        g_dbSqLW, (int)squad.size(), 12, 90, 616, 19, 12,
        [&](int i, int x, int y, bool sel) {
            const Player& p = squad[i];
            const Color ink = sel ? BLACK : C_TXT;
            drawTextPx(fmt("%2d  %s", p.number, uiPosName(p.pos)), x + 4, y + 1, 10, ink);
            drawTextInWidth(p.name, x + 52, y + 1, 220, 10, ink);
            const int v[7] = {p.age, p.pace, p.shooting, p.passing, p.tackling, p.goalkeeping, p.overall()};
            for (int c = 0; c < 7; ++c)
                drawTextPx(fmt("%d", v[c]), x + 290 + 44 * c, y + 1, 10, c == 6 && !sel ? C_HI : ink);
        },
        true);
    drawFooter("OK : fiche du joueur, puis Tab : modifier   Retour : liste des clubs");
    if (IN.back) {
        // Only the club is closed, not the screen: the next frame draws the club list, with its
        // filter text as it was.
        g_dbTeam = -1;
        stopSearch();
        return;
    }
    if (chosen >= 0) openPlayer(g_dbTeam, chosen, SCR_EDIT_DB);
}

void staffList() {
    std::vector<CustomStaff>& staff = customStaff();
    const int n = (int)staff.size();
    const int chosen = listRun(
        g_dbStLW, n + 1, 20, 52, 600, 20, 13,
        [&](int i, int x, int y, bool sel) {
            const Color ink = sel ? BLACK : C_TXT;
            if (i == n) {
                drawTextPx("+ Créer un nouveau membre du staff", x + 6, y + 1, 10, sel ? BLACK : C_HI);
                return;
            }
            const CustomStaff& m = staff[i];
            drawTextVerbatim(fitTextVerbatim(m.name, 170, 10), x + 6, y + 1, 10, ink);
            drawTextPx(staffRoleName(m.role), x + 190, y + 1, 10, ink);
            drawTextPx(fmt("niv. %d - %d ans", m.level, m.age), x + 360, y + 1, 10, sel ? BLACK : C_DIM);
            drawTextVerbatim(fitTextVerbatim(m.club, 120, 10), x + 470, y + 1, 10, sel ? BLACK : C_DIM);
        },
        true);
    drawFooter("OK : modifier / créer   Tab : onglet   Retour");
    if (IN.back) {
        g_screen = SCR_EDIT_MENU;
        return;
    }
    if (IN.tab) {
        g_dbTab = 0;
        return;
    }
    if (chosen >= 0) dbOpenStaff(chosen);
}

// Closes what names a team of an earlier world or a team that is gone.
void dropStale() {
    // The range check alone is not enough: after a rebuild an index can still be valid and name
    // another club, so the build number is compared as well.
    if (g_dbTeam >= 0 && (g_dbTeamBuild != g_worldBuilds || !g_world.validTeam(g_dbTeam))) g_dbTeam = -1;
    if (g_dbPres >= 0 && (g_dbTeamBuild != g_worldBuilds || !g_world.validTeam(g_dbPres))) {
        g_dbPres = -1;
        g_dbPresTyping = -1;
        // The president form may have been closed while a row was being typed. The staff form
        // needs no such check, as its index is into customStaff(), not into the teams.
        g_textMode = false;
    }
}

}  // namespace

// Climbs the parent links: with team 40 under 12 and 12 under 3, the answer is 3. It stops at a
// parent that is invalid or the team itself, and after 8 steps, so links that form a loop cannot
// hang it. An invalid team comes back unchanged.
int seniorClub(int team) {
    for (int guard = 0; guard < 8 && g_world.validTeam(team) && g_world.teams[team].parent >= 0; ++guard) {
        const int up = g_world.teams[team].parent;
        if (!g_world.validTeam(up) || up == team) break;
        team = up;
    }
    return team;
}

// g_dbTab and g_dbFilter are not reset, which is how the tab and the search text last from one
// visit to the next.
void openEditDbFwd() {
    g_dbTeam = -1;
    g_dbPres = -1;
    g_dbStaffEdit = -1;
    stopSearch();
    g_screen = SCR_EDIT_DB;
}

const std::vector<int>& dbClubList(const std::string& filter) {
    const int n = (int)g_world.teams.size();
    const int edits = editorChanges();
    // Checked apart from the list below: typing a letter changes only the filter, so the keys of
    // all the names are not made again.
    if (g_keys.teams != n || g_keys.builds != g_worldBuilds || g_keys.edits != edits) {
        g_keys.keys.assign(n, std::string());
        for (int i = 0; i < n; ++i)
            if (g_world.teams[i].kind == 1) g_keys.keys[i] = sortKey(g_world.teams[i].name);
        g_keys.teams = n;
        g_keys.builds = g_worldBuilds;
        g_keys.edits = edits;
    }
    ClubListCache& c = g_clubList;
    if (c.filter == filter && c.teams == n && c.builds == g_worldBuilds && c.edits == edits) return c.list;
    c.list.clear();
    c.filter = filter;
    c.teams = n;
    c.builds = g_worldBuilds;
    c.edits = edits;
    const std::string key = sortKey(filter);
    // Pass 0 takes the created clubs, pass 1 the others, and the limit covers both together: 3
    // matching created clubs leave room for 397 others.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < n && (int)c.list.size() < DB_LIST_MAX; ++i) {
            const Team& t = g_world.teams[i];
            if (t.kind != 1 || t.customClub != (pass == 0)) continue;
            // The text may stand anywhere in the name, not just at its start. An empty key accepts
            // every club.
            if (key.empty() || g_keys.keys[i].find(key) != std::string::npos) c.list.push_back(i);
        }
    }
    return c.list;
}

void dbOpenClub(int team) {
    if (!g_world.validTeam(team)) return;
    g_dbTeam = team;
    g_dbTeamBuild = g_worldBuilds;
    // squadView() reads team.squad directly, so the squad has to exist before its first frame.
    g_world.ensureSquad(team);
    g_dbSqLW = ListW{};
    stopSearch();
}

void dbOpenPresident(int team) {
    if (!g_world.validTeam(team)) return;
    const int senior = seniorClub(team);
    g_dbPres = senior;
    g_dbTeamBuild = g_worldBuilds;
    // A working copy, so cancelling leaves the world as it was. The three president fields are
    // then filled from the functions that also give generated values, since the club's own fields
    // may not hold what is displayed.
    g_dbPresT = g_world.teams[senior];
    g_dbPresT.presName = presidentName(senior);
    g_dbPresT.presAge = presidentAge(senior);
    g_dbPresT.presPlace = presidentPlace(senior);
    g_dbPresRow = 0;
    g_dbPresTyping = -1;
    stopSearch();
}

// Takes k from 0 to n, where n means a new member; anything else is ignored and no form opens.
void dbOpenStaff(int k) {
    const int n = (int)customStaff().size();
    if (k < 0 || k > n) return;
    g_dbStaffEdit = k;
    g_dbStRow = 0;
    g_dbStTyping = -1;
    if (k < n) {
        g_dbSt = customStaff()[k];
        return;
    }
    g_dbSt = CustomStaff{};
    // Row 0 is the name, so a new member's form opens with the name already being typed, whereas
    // an existing member's opens with no row in typing.
    g_dbStTyping = 0;
    formStartTyping();
}

void screenEditDb() {
    // Comes first because the forms and the squad view index g_world.teams without checking.
    dropStale();
    // An open form takes the whole frame: neither the tab bar nor the lists run under it, so they
    // cannot react to the same input.
    if (g_dbPres >= 0) {
        presidentForm();
        return;
    }
    if (g_dbStaffEdit >= 0) {
        staffForm();
        return;
    }
    drawBackground("Éditeur : joueurs, présidents, staff");
    tabBar();
    if (g_dbTab == 1) staffList();
    else if (g_dbTeam >= 0) squadView();
    else clubList();
}
