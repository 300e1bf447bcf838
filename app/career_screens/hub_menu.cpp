// The hub's category menu, rebuilt every frame from the career, and what its
// entries do (see hub_view.h).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/autosave.h"
#include "app/career_screens/career_labels.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/hub_checks.h"
#include "app/career_screens/hub_view.h"
#include "app/career_screens/pole_scout.h"
#include "app/career_screens/user_matches.h"
#include "app/confirm.h"
#include "app/matchday/matchday_roundup.h"
#include "app/matchday/setup.h"
#include "app/media/press.h"
#include "app/openers.h"
#include "app/mode_screens/life_screen.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/shell_screens.h"
#include "career/career.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

namespace {

// Builds the hub's menu from the career's present state, draws it and carries out the entry
// chosen. hubCategories gives the categories as plain data, each entry holding a label and an
// action code. drawHubMenu lays them out, follows keys and clicks, and returns the chosen entry's
// code or -1, which runHubAction turns into a screen change or a call. The pending match is looked
// up again by each step that needs it, so no fixture is carried from the drawing to the action.
// The selected category and the list position live in g_hubCategory and g_hubMenu between frames.
constexpr int TEXT = 10;
constexpr int BUTTON_W = 112;
constexpr int BUTTON_H = 18;
constexpr int LIST_X = 8;
constexpr int LIST_W = 230;
constexpr int LIST_ROW_H = 18;
constexpr int FOOTER_TOP = 337;  // the footer bar's first row
constexpr int NOTE_GAP = 4;       // between the entries and the category's note
constexpr int NOTE_LINE_STEP = 12;

// Shared by hubCategories, which names the category, and buttonLabel, which compares against it:
// both must use this constant or the button loses its short label.
constexpr char HONOURS[] = "PALMARÈS & RÉCOMPENSES";

void toast(const std::string& text) {
    g_toast = text;
    g_toastT = TOAST_SECONDS;
}

// The career's country is a known nation outside Europe.
bool outsideEurope() {
    // An empty code or an unknown nation gives -1 and counts as not outside Europe, so the UEFA
    // entry stays. The test on nation also has to come first, as it guards the index into NATIONS.
    const std::string code = g_career.selectedCountryCode();
    const int nation = code.empty() ? -1 : World::nationIndex(code.c_str());
    return nation >= 0 && NATIONS[nation].confed != 0;
}

std::string messagesLabel() {
    const int unread = newsUnread();
    return fmt("Messages (%d non lu%s)", unread, i18n::plural(unread, "", "s"));
}

// The third category: the club, the player's career, the national team or the team.
HubCategory teamCategory(bool club) {
    const Career& c = g_career;
    // Tested before the plain club case because a player's career is a club career too; the other
    // way round it would get the manager's entries.
    if (club && c.life.asPlayer)
        return {"MA CARRIÈRE",
                {{"Ma fiche", HUB_MY_CARD},
                 {"Vie du joueur (argent, couple, paris)", HUB_LIFE},
                 {"Effectif du club", HUB_SQUAD},
                 {messagesLabel(), HUB_NEWS}}};
    if (club) {
        HubCategory cat{"CLUB", {{"Effectif, tactique et contrats", HUB_SQUAD}, {"Gestion du club", HUB_CLUB}}};
        if (!c.opts[OPT_NO_MANAGER_LIFE]) cat.entries.push_back({"Vie privée du manager", HUB_LIFE});
        cat.entries.push_back({messagesLabel(), HUB_NEWS});
        return cat;
    }
    if (c.coachMode)
        return {"SÉLECTION",
                {{"Convocations", HUB_CALLUP},
                 {"Effectif et tactique", HUB_SQUAD},
                 {"Organisation et stades", HUB_HOSTS},
                 {"Bilan du sélectionneur", HUB_COACH_LOG},
                 {messagesLabel(), HUB_NEWS}}};
    // Reached by careers that are neither a club career nor a coach's: no messages entry here, but
    // the team card, which runHubAction opens for the first controlled team.
    return {"ÉQUIPE", {{"Effectif et tactique", HUB_SQUAD}, {"Fiche de l'équipe", HUB_TEAM_CARD}}};
}

// The menu's button label of a category: its name, the honours' shortened.
std::string buttonLabel(const std::string& name) {
    return name == HONOURS ? std::string("PALMARÈS") : fitText(name, 102, TEXT);
}

// Runs as the callback of askLeaveCareer. The save comes first, and when it fails the career stays
// active on the current screen with a toast, so progress is not dropped.
void leaveCareer() {
    if (!autosave()) {
        toast(HUB_SAVE_FAILED);
        return;
    }
    g_careerActive = false;
    g_screen = SCR_MAIN;
}

// Starts the pending match, or does nothing when there is none. When a press conference is due it
// opens in place of the match setup, and this call ends there.
void playPending() {
    const auto [c, m] = hubPending();
    if (c < 0) return;
    if (hubClubCareer() && pressWanted(c, m)) {
        openPress(c, m);
        return;
    }
    const MatchRes& r = g_career.season.competitions[c].matches[m];
    startSetup(r.home, r.away, true, c, m);
}

void openMatchdayOfPending() {
    const auto [c, m] = hubPending();
    if (c < 0) return;
    // openMatchday answers false when it has no round to show, and the toast then tells the user
    // why the screen did not change.
    if (!openMatchday(c, m, false)) toast("Un seul match pour ce tour");
}

// openPlayer takes a position in the squad, not a player id, so the player found by lifePlayer is
// searched for by id in his team's squad. The loop stops at the first match, as slot is then no
// longer negative.
void openMyCard() {
    int team = -1;
    const Player* me = g_career.lifePlayer(&team);
    if (!me || !g_world.validTeam(team)) return;
    const std::vector<Player>& squad = g_world.teams[team].squad;
    int slot = -1;
    for (int i = 0; i < (int)squad.size() && slot < 0; ++i)
        if (squad[i].id == me->id) slot = i;
    openPlayer(team, slot, SCR_HUB);
}

// In a player's career, the line saying that the pending match is not his:
// he plays with another side of the club (its U19, its reserve) than the one
// in the match. Empty when he is in one of its sides, or in any other career.
std::string absentFromMatchLine(int competition, int match) {
    int side = -1;
    // side is filled in by lifePlayer only in a player's career; otherwise it stays -1 and the
    // line is empty. The validTeam test must precede the use of side as an index.
    const Player* me = g_career.life.asPlayer ? g_career.lifePlayer(&side) : nullptr;
    if (!me || !g_world.validTeam(side)) return "";
    const MatchRes& r = g_career.season.competitions[competition].matches[match];
    if (side == r.home || side == r.away) return "";
    return me->name + " joue avec " + g_world.teams[side].name +
           (me->female ? " : elle n'est pas du match" : " : il n'est pas du match");
}

}  // namespace

// Assembles the menu afresh from g_career, in display order, and changes nothing in the career.
// The competitions and game categories are never empty, so the result holds at least two
// categories, which drawHubMenu relies on for its clamp and its modulo.
std::vector<HubCategory> hubCategories() {
    const Career& c = g_career;
    const bool club = hubClubCareer();
    std::vector<HubCategory> menu;
    // Drops a category without entries, so callers can fill one conditionally and add it
    // regardless. This is how MATCH disappears when no match is pending and the season is not
    // finished.
    auto add = [&menu](HubCategory cat) {
        if (!cat.entries.empty()) menu.push_back(std::move(cat));
    };

    HubCategory match{"MATCH", {}};
    if (const auto [pc, pm] = hubPending(); pc >= 0) {
        // The note also acts as a switch: when the user's player is not in the match, the entry to
        // play it is withheld and simulating remains.
        match.note = absentFromMatchLine(pc, pm);
        if (match.note.empty()) match.entries.push_back({"Jouer le match", HUB_PLAY});
        match.entries.insert(match.entries.end(),
                             {{"Simuler le match", HUB_SIMULATE}, {"Programme de la journée", HUB_MATCHDAY}});
        if (club && !c.opts[OPT_NO_BRIBES]) match.entries.push_back({"Valise à l'arbitre...", HUB_BRIBE});
    } else if (c.season.finished) {
        match.entries = {{club ? "Bilan de fin de saison" : "Bilan du tournoi", HUB_SEASON_END}};
    }
    add(std::move(match));

    HubCategory competitions{
        "COMPÉTITIONS", {{"Classements, résultats, buteurs", HUB_COMPETITIONS}, {"Calendrier de l'équipe", HUB_FIXTURES}}};
    if (club)
        competitions.entries.insert(competitions.entries.end(), {{"Engagements de la saison", HUB_ENTRIES},
                                                                 {"Archives des compétitions", HUB_ARCHIVES},
                                                                 {"Coefficients UEFA", HUB_COEFFICIENTS},
                                                                 {"Arbitres", HUB_REFEREES}});
    else if (c.mode == MODE_CLUB && c.euroOnly)
        competitions.entries.push_back({"Coefficients UEFA", HUB_COEFFICIENTS});
    add(std::move(competitions));
    add(teamCategory(club));

    // Done after the categories are filled, by action code rather than by label, so that it works
    // wherever the entry was put. The honours and later categories are added below and hold no
    // such entry.
    if (club && outsideEurope())
        for (HubCategory& cat : menu)
            std::erase_if(cat.entries, [](const HubEntry& e) { return e.action == HUB_COEFFICIENTS; });

    HubCategory honours{HONOURS, {{"Palmarès des compétitions", HUB_HONOURS}}};
    if (c.ballonEnabled()) honours.entries.push_back({"Meilleur joueur : cérémonie et palmarès", HUB_BALLON});
    if (c.awardsEnabled()) honours.entries.push_back({"Récompenses du championnat", HUB_AWARDS});
    if (c.museumEnabled()) honours.entries.push_back({"Musée et histoire du club", HUB_MUSEUM});
    add(std::move(honours));
    if (c.polesEnabled()) add({"FORMATION", {{"Pôles Espoirs : tournoi et recrutement", HUB_POLES}}});
    add({"PARTIE", {{"Sauvegarder", HUB_SAVE}, {"Options", HUB_OPTIONS}, {"Menu principal", HUB_MAIN_MENU}}});
    return menu;
}

// Two buttons share a row, so 5 categories take (5 + 1) / 2 = 3 rows: the section title is at 186,
// the list at 200, with 136 / 18 = 7 visible rows ending at 326. The 20 pixels a button row adds
// above are taken from the 196 left for the list, which keeps its end at 336 at most, just above
// FOOTER_TOP, as long as the minimum of one row does not apply.
HubMenuLayout hubMenuLayout(int categories) {
    const int rows = (std::max(categories, 0) + 1) / 2;
    return HubMenuLayout{rows, 126 + 20 * rows, 140 + 20 * rows, std::max(1, (196 - 20 * rows) / LIST_ROW_H)};
}

// Acts only when VRLX_TEST is set and not empty: a list reaching the footer then ends the process
// with status 2, so a scenario run fails. In normal play it returns at once.
void checkHubMenuBounds(const HubMenuLayout& layout, int entries) {
    const char* scenario = std::getenv("VRLX_TEST");
    if (!scenario || !scenario[0]) return;
    if (layout.listY + LIST_ROW_H * std::min(layout.visibleRows, entries) < FOOTER_TOP) return;
    std::fprintf(stderr, "FAIL hub menu outside footer bounds\n");
    std::exit(2);
}

int drawHubMenu() {
    const std::vector<HubCategory> menu = hubCategories();
    const int n = (int)menu.size();
    // The menu may have fewer categories than in the previous frame, for instance once MATCH is
    // gone, so the kept index is brought back into range before it is used.
    g_hubCategory = std::clamp(g_hubCategory, 0, n - 1);
    if (IN.left) {
        // Adding n - 1 instead of subtracting 1 keeps the value from going negative: with 5
        // categories, 0 goes to 4. The list state is reset with every change of category, since a
        // position in one list means nothing in another.
        g_hubCategory = (g_hubCategory + n - 1) % n;
        g_hubMenu = ListW{};
    } else if (IN.right || IN.tab) {
        g_hubCategory = (g_hubCategory + 1) % n;
        g_hubMenu = ListW{};
    }
    for (int i = 0; i < n; ++i) {
        // Even indices go to the left column and odd ones to the right: category 3 is at x 126, y
        // 140.
        const int x = i % 2 == 0 ? 8 : 126;
        const int y = 120 + 20 * (i / 2);
        if (button(x, y, BUTTON_W, BUTTON_H, buttonLabel(menu[i].name), i == g_hubCategory, true)) {
            g_hubCategory = i;
            g_hubMenu = ListW{};
        }
    }
    // Read after the buttons, so a click shows its category's list in the same frame.
    const HubMenuLayout layout = hubMenuLayout(n);
    const HubCategory& shown = menu[g_hubCategory];
    drawSection(LIST_X, layout.sectionY, LIST_W, fitText(shown.name, 218, TEXT));
    const std::vector<HubEntry>& entries = shown.entries;
    auto drawRow = [&entries](int i, int x, int y, bool selected) {
        drawTextInWidth(entries[i].label, x + 8, y + 4, 214, TEXT, selected ? BLACK : C_TXT);
    };
    const int chosen = listRun(g_hubMenu, (int)entries.size(), LIST_X, layout.listY, LIST_W, layout.visibleRows,
                               LIST_ROW_H, drawRow, true);
    // The note goes right under the rows on screen, not under the full list, which may be longer
    // than what is visible.
    int rows = std::min(layout.visibleRows, (int)entries.size());
    if (!shown.note.empty()) {
        // The note's two lines at most take the height of two rows.
        drawTextInWidth(shown.note, LIST_X + 8, layout.listY + LIST_ROW_H * rows + NOTE_GAP, LIST_W - 16, TEXT, C_HI,
                        NOTE_LINE_STEP);
        rows += 2;
    }
    checkHubMenuBounds(layout, rows);
    return chosen >= 0 && chosen < (int)entries.size() ? entries[chosen].action : -1;
}

// leaveCareer is handed over as a callback, so this call itself neither saves nor closes anything.
void askLeaveCareer() { askConfirm(HUB_LEAVE_QUESTION, leaveCareer, "Oui", "Non", nullptr); }

// Takes the code drawHubMenu returned; -1 and unknown codes fall to the default and do nothing.
// Cases that set up a screen's state do so along with g_screen, so that the screen does not open
// on the position or tab left from an earlier visit.
void runHubAction(int action) {
    Career& c = g_career;
    switch (action) {
        case HUB_PLAY: playPending(); break;
        case HUB_SIMULATE: simulateUserMatch(); break;
        case HUB_SEASON_END: g_screen = SCR_SEASON_END; break;
        case HUB_COMPETITIONS: g_screen = SCR_COMPS; break;
        case HUB_FIXTURES: g_screen = SCR_FIXTURES; break;
        case HUB_SQUAD: g_screen = SCR_SQUAD; break;
        case HUB_HONOURS: g_screen = SCR_HISTORY; break;
        case HUB_SAVE:
            g_slotSave = true;
            g_slotLW = ListW{};
            g_screen = SCR_SLOTS;
            break;
        case HUB_MAIN_MENU: askLeaveCareer(); break;
        case HUB_TEAM_CARD:
            // The list can be empty, so it is tested before its first team is read.
            if (!c.season.controlledTeams.empty()) openFiche(c.season.controlledTeams[0], SCR_HUB);
            break;
        case HUB_COEFFICIENTS: g_screen = SCR_COEFF; break;
        case HUB_NEWS: g_screen = SCR_NEWS; break;
        case HUB_REFEREES: g_screen = SCR_REFEREES; break;
        case HUB_CLUB: g_screen = SCR_CLUB_MENU; break;
        case HUB_OPTIONS:
            g_optBack = true;
            g_optLW.sel = 0;
            g_optPos = 0;
            g_screen = SCR_OPTIONS;
            break;
        case HUB_MATCHDAY: openMatchdayOfPending(); break;
        case HUB_CALLUP: openCallup(); break;
        case HUB_HOSTS: g_screen = SCR_HOSTS; break;
        case HUB_COACH_LOG: g_screen = SCR_COACH_LOG; break;
        case HUB_LIFE:
            g_lifeTab = 0;
            g_screen = SCR_LIFE;
            break;
        case HUB_BRIBE: g_screen = SCR_BRIBE; break;
        case HUB_MY_CARD: openMyCard(); break;
        case HUB_ARCHIVES:
            g_caSel = -1;
            g_screen = SCR_COMP_ARCH;
            break;
        case HUB_ENTRIES: g_screen = SCR_SEASON_START; break;
        case HUB_BALLON: openBallon(true); break;
        case HUB_AWARDS: openSeasonAwards(true); break;
        case HUB_POLES:
            g_poleLW = ListW{};
            g_screen = SCR_POLE_SCOUT;
            break;
        case HUB_MUSEUM: openMuseum(c.userTeam, SCR_HUB); break;
        default: break;
    }
}
