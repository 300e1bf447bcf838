// The squad and line-up screen (see squad.h).
#include "app/club_screens/squad.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/career_screens/sporting_hub.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "career/career.h"
#include "club/contracts.h"
#include "club/money.h"
#include "competition/condition.h"
#include "match/match.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "world/positions.h"
#include "world/text.h"
#include "world/world.h"

// Shows one team's squad and applies what its buttons, keys and rows change. Each frame
// screenSquad takes the team from squadTeams, serves the buttons with the selection left by the
// frame before, then draws the list and hands an activated row to activate. The line-up lives in
// savedEleven as player ids: 11 entries are a manual choice, any other size an automatic one.
// movePlayer shifts players between the club's teams and strikes them from the saved eleven they
// leave.
int g_squadTeamIdx = 0;
ListW g_squadLW;
// A player id, not a row: the starter waiting for his replacement, or 0 for none.
int g_squadPick = 0;

namespace {


void toast(const std::string& text) {
    g_toast = text;
    g_toastT = 2.5f;
}

// The squad index of the player with that id, -1 none.
int indexOf(const std::vector<Player>& squad, int id) {
    for (int i = 0; i < (int)squad.size(); ++i)
        if (squad[i].id == id) return i;
    return -1;
}

std::string nameOf(const std::vector<Player>& squad, int id) {
    // Id 0 means nobody was named; it reads "auto", as does an id no longer found in the squad.
    const int i = id > 0 ? indexOf(squad, id) : -1;
    return i < 0 ? "auto" : fitText(squad[i].name, 120, 10);
}

// The ids of the players of an eleven of squad indices; empty slots (-1) give none.
std::vector<int32_t> idsOf(const std::vector<Player>& squad, const std::vector<int>& eleven) {
    std::vector<int32_t> ids;
    // Skipping empty slots can leave fewer than 11 ids, in which case the screen goes on treating
    // the line-up as automatic.
    for (int k = 0; k < (int)eleven.size() && k < 11; ++k)
        if (eleven[k] >= 0 && eleven[k] < (int)squad.size()) ids.push_back(squad[eleven[k]].id);
    return ids;
}

// Each limit belongs to the better sign: 62 gives "+", 61 gives "=". drawRow colours by other
// limits, so a morale of 65 is a "+" in plain ink.
const char* moraleSign(int m) { return m >= 80 ? "++" : m >= 62 ? "+" : m >= 45 ? "=" : m >= 30 ? "-" : "--"; }

const char* kindName(int kind) { return kind == 0 ? "Pro" : kind == 1 ? "Semi" : "Ama"; }

struct Column {
    const char* head;
    int offset;
};
// The headings use the offset as a screen position and drawRow adds it to the row's x less 8, so
// one table keeps both aligned. The order must match the values array in drawRow.
constexpr Column RATINGS[] = {{"ÂGE", 214}, {"VIT", 238}, {"TIR", 262}, {"PAS", 286}, {"TAC", 310},
                              {"DRI", 334}, {"TÊT", 358}, {"GAR", 382}, {"NOTE", 408}};

void drawRow(int team, const Player& p, int x, int y, bool selected, bool starter, bool rules) {
    const Team& t = g_world.teams[team];
    const Color ink = selected ? BLACK : starter ? C_TXT : C_DIM;
    if (starter) DrawRectangle(x, y, 3, 11, C_GOOD);
    drawTextPx(fmt("%2d  ", p.number) + uiPosName(p.pos), x + 6, y + 1, 10, ink);
    const std::string suffix = p.id == t.captainId ? " (C)" : p.id == t.viceCaptainId ? " (VC)" : "";
    // A name too long for its column shows its first name's initial, then smaller if need be.
    const std::string name = textWidth(p.name + suffix, 10) <= 112 ? p.name : initialAndSurname(p.name);
    drawTextInWidth(name + suffix, x + 52, y + 1, 112, 10, ink);
    // There is room for one mark, so a player both suspended and injured reads SUSP.
    if (p.suspension > 0) drawTextPx("SUSP", x + 168, y + 1, 10, C_BAD);
    else if (p.injury > 0) drawTextPx("BLES", x + 168, y + 1, 10, C_BAD);
    const int values[9] = {p.age, p.pace, p.shooting, p.passing, p.tackling, p.drib(), p.head(), p.goalkeeping,
                           p.overall()};
    for (int i = 0; i < 9; ++i)
        drawTextPx(fmt("%d", values[i]), x + RATINGS[i].offset - 8, y + 1, 10, i == 8 && !selected ? C_HI : ink);
    const int c = playerCond(team, p);
    const Color cc = c >= 80 ? C_GOOD : c >= 60 ? C_HI : C_BAD;
    DrawRectangle(x + 428, y + 3, 14, 5, Color{0, 0, 0, 120});
    // The bar is 14 pixels wide at condition 100: 50 fills 50 x 14 / 100 = 7 pixels, and 7 or less
    // rounds down to none.
    DrawRectangle(x + 428, y + 3, c * 14 / 100, 5, cc);
    drawTextPx(fmt("%d", c), x + 444, y + 1, 10, selected ? BLACK : cc);
    if (rules) {
        const Color mc = selected ? BLACK : p.morale >= 70 ? C_GOOD : p.morale < 45 ? C_BAD : C_TXT;
        drawTextPx(moraleSign(p.morale), x + 468, y + 1, 10, mc);
    }
    drawTextPx(fmt("%d", p.goals), x + 504 - 8, y + 1, 10, ink);
    drawTextPx(fmt("%d", p.assists), x + 522 - 8, y + 1, 10, ink);
    if (rules) drawTextInWidth(squadContractText(team, p), x + 546 - 8, y + 1, 84, 10, ink);
}

// Step 16: a row activated changes the saved eleven.
void activate(Team& t, const std::vector<int>& current, int row) {
    std::vector<Player>& squad = t.squad;
    // An automatic line-up is first written down as ids, so there is something to edit. With 11
    // ids it counts as manual from here on, even if this click merely marks a starter.
    if (t.savedEleven.size() != 11) t.savedEleven = idsOf(squad, current);
    const int id = squad[row].id;
    std::vector<int32_t>& eleven = t.savedEleven;
    // Activating a starter only marks him; activating another starter moves the mark.
    if (std::find(eleven.begin(), eleven.end(), id) != eleven.end()) {
        toast("Choisissez un remplaçant pour prendre sa place");
        g_squadPick = id;
        return;
    }
    // With a starter marked, the newcomer takes exactly his slot, whatever position either of them
    // plays.
    if (g_squadPick > 0) {
        for (int32_t& e : eleven)
            if (e == g_squadPick) e = id;
        g_squadPick = 0;
        toast("Composition modifiée");
        return;
    }
    // With nobody marked, the newcomer replaces the weakest starter of his own general position:
    // among 61, 55 and 58 the 55 goes out. The strict comparison keeps the earlier slot on a tie.
    int slot = -1, lowest = 1 << 30;
    for (int k = 0; k < (int)eleven.size(); ++k) {
        const int i = indexOf(squad, eleven[k]);
        // An id that has left the squad gives -1 and must be skipped before it is used as an
        // index.
        if (i < 0 || squad[i].pos != squad[row].pos) continue;
        if (squad[i].overall() < lowest) {
            lowest = squad[i].overall();
            slot = k;
        }
    }
    if (slot < 0) {
        toast("Sélectionnez d'abord le titulaire à remplacer");
        return;
    }
    eleven[slot] = id;
    toast("Titulaire remplacé");
}

// Step 17: the move of the selected player between the club's own teams.
void movePlayer(int team, int row, int target) {
    Team& shown = g_world.teams[team];
    const bool firstTeam = team == g_career.userTeam;
    // Checked before the player leaves, so the first team never falls below 16 through a move (17
    // becomes 16), nor another side below 14.
    if ((int)shown.squad.size() <= (firstTeam ? 16 : 14)) {
        toast("Effectif trop réduit");
        return;
    }
    // The age limits are not evenly built: U15 refuses from 15 and U17 from 17, but U19 still
    // takes a player of 19.
    const int age = shown.squad[row].age, category = g_world.teams[target].category;
    if (category == CAT_U15 && age >= 15) {
        toast("Trop âgé pour les U15 (14 ans maximum)");
        return;
    }
    if (category == CAT_U17 && age >= 17) {
        toast("Trop âgé pour les U17 (16 ans maximum)");
        return;
    }
    if (category == CAT_U19 && age >= 20) {
        toast("Trop âgé pour les U19 (19 ans maximum)");
        return;
    }
    // The target's squad is seen to before the shirt number is chosen, because that choice depends
    // on the numbers worn there.
    g_world.ensureSquad(target);
    Team& to = g_world.teams[target];
    Team& from = g_world.teams[team];
    // A copy, because the erase below shifts the squad and a reference would then name the next
    // player.
    Player p = from.squad[row];
    p.number = (uint8_t)freeShirtNumber(to.squad, p.number);
    // If he was in a manual eleven, it drops to 10 ids and the team returns to an automatic
    // line-up.
    std::erase(from.savedEleven, p.id);
    from.squad.erase(from.squad.begin() + row);
    to.squad.push_back(p);
    toast(p.name + " rejoint " + to.name);
}

// Only the club's first team or the coached team qualifies, so the tactics button stays hidden for
// the club's other sides.
bool userSide(int team) {
    if (g_career.mode == MODE_CLUB && team == g_career.userTeam) return true;
    return g_career.coachMode && team == g_career.coachTeam();
}

}  // namespace

std::vector<int> squadTeams() {
    std::vector<int> teams;
    if (g_career.mode != MODE_CLUB) {
        for (int t : g_career.season.controlledTeams)
            if (g_world.validTeam(t)) teams.push_back(t);
        return teams;
    }
    const int club = g_career.userTeam;
    if (!g_world.validTeam(club)) return teams;
    // The club goes in first and its sides after it; screenSquad relies on this when it takes
    // teams[1] as the destination from the first team.
    teams.push_back(club);
    for (int t = 0; t < (int)g_world.teams.size(); ++t)
        if (g_world.teams[t].parent == club) teams.push_back(t);
    return teams;
}

int freeShirtNumber(const std::vector<Player>& squad, int number) {
    auto taken = [&](int n) {
        return std::any_of(squad.begin(), squad.end(), [n](const Player& p) { return p.number == n; });
    };
    // Follows the rule of the overload in reserves_screen.cpp, but searches the squad for each
    // number instead of filling a table. If 7, 1 and 2 are worn, a player wearing 7 gets 3.
    if (number <= 99 && !taken(number)) return number;
    for (int n = 1; n <= 98; ++n)
        if (!taken(n)) return n;
    return 99;
}

std::string squadContractText(int team, const Player& p) {
    // Teams of kind 0 get no text, and screenSquad leaves out the column heading for them too.
    if (!g_world.validTeam(team) || g_world.teams[team].kind == 0) return "";
    std::string contract = kindName(p.contractKind);
    // Kinds above 1 show "Ama" alone, without a wage.
    if (p.contractKind <= 1) contract += " " + money(playerWage(p));
    return contract;
}

void screenSquad() {
    // A sporting career shows its squad on its own screen, so this one sets page 8 there, resets
    // the lists and hands over without drawing.
    if (g_career.sporting.active) {
        g_sdPage = 8;
        g_sdNav = ListW{8, 0, -1};
        g_sdRows = ListW{0, 0, -1};
        g_sdText = ListW{0, 0, -1};
        g_screen = SCR_SPORTING;
        return;
    }
    const std::vector<int> teams = squadTeams();
    if (teams.empty()) {
        openHub();
        return;
    }
    const int n = (int)teams.size();
    // The index outlives the screen and may exceed the teams now available, for instance after a
    // change of career, so it falls back to the first team.
    if (g_squadTeamIdx < 0 || g_squadTeamIdx >= n) g_squadTeamIdx = 0;
    const int team = teams[g_squadTeamIdx];
    g_world.ensureSquad(team);
    Team& t = g_world.teams[team];
    const bool rules = careerRules() == CareerRules;
    const bool club = g_career.mode == MODE_CLUB;
    const int sel = g_squadLW.sel;
    // The selection can come from a larger squad shown before, so each button that uses the player
    // tests this first.
    const bool valid = sel >= 0 && sel < (int)t.squad.size();

    drawBackground("Effectif et tactique");
    drawKitIcon(t.kits[0], 12, 32, 2);
    drawTextPx(t.name, 34, 32, 10, C_TXT);
    // A stored value outside the table is brought into range before it indexes FORMATIONS.
    const int formation = std::clamp((int)t.formation, 0, NUM_FORMATIONS - 1);
    if (button(34, 44, 150, 13, "Tactique : " + std::string(FORMATIONS[formation].name), false, true))
        t.formation = (formation + 1) % NUM_FORMATIONS;
    const bool manual = t.savedEleven.size() == 11;
    if (button(188, 44, 170, 13, manual ? "Titulaires : choix manuel" : "Titulaires : automatique", manual, true)) {
        // Switching to manual starts from the eleven picked for the current formation, and
        // switching back simply empties the list.
        if (manual) t.savedEleven.clear();
        else t.savedEleven = idsOf(t.squad, g_world.pickEleven(team, t.formation, PlainRules));
    }
    if (club && rules) {
        drawTextPx(std::string("Statut ") + statusName(t.status) + "   Salaires : " + money(g_career.wageBill(team)) +
                       " / an",
                   364, 46, 10, C_DIM);
        // At a club of status 1 the button switches the selected player between semi-professional
        // (1) and amateur (2).
        if (t.status == 1 && valid) {
            Player& p = t.squad[sel];
            const std::string label = p.contractKind == 1 ? "Passer " + p.name + " en licence amateur"
                                                          : "Offrir un contrat semi-pro à " + p.name;
            if (button(364, 31, 262, 13, label, false, true)) {
                if (p.contractKind == 1) {
                    p.contractKind = 2;
                    toast("Joueur repassé sous licence amateur");
                } else {
                    p.contractKind = 1;
                    toast("Contrat semi-pro signé");
                }
            }
        }
    }
    // Career rules run through five levels, 0 to 4. Otherwise only 1 to 3 are used: 1 gives 2, 2
    // gives 3, and 3 % 3 + 1 gives 1.
    if (button(34, 58, 150, 13, "Mentalité : " + std::string(mentalityName(t.mentality)), false, true))
        t.mentality = rules ? (t.mentality + 1) % 5 : t.mentality % 3 + 1;
    // The selection is tested after the button, so the button is drawn even when nobody is
    // selected and a click then does nothing.
    if (button(188, 58, 200, 13, "Capitaine : " + nameOf(t.squad, t.captainId), false, true) &&
        valid) {
        const int id = t.squad[sel].id;
        if (g_career.personalityEnabled()) g_career.personalityCaptain(team, id);
        else t.captainId = id;
        // Nobody holds both armbands. The captain is read back from the team, so this covers both
        // ways of naming him above.
        if (t.viceCaptainId == t.captainId) t.viceCaptainId = 0;
        toast(t.squad[sel].name + " est le capitaine");
    }
    if (button(392, 58, 230, 13, "Vice-capitaine : " + nameOf(t.squad, t.viceCaptainId),
               false, true) &&
        valid) {
        t.viceCaptainId = t.squad[sel].id;
        // The mirror case: a captain made vice-captain leaves the captaincy open at 0, shown as
        // "auto".
        if (t.captainId == t.viceCaptainId) t.captainId = 0;
        toast(t.squad[sel].name + " est vice-capitaine");
    }
    if ((club || g_career.coachMode) && userSide(team) &&
        button(290, 328, 140, 13, rules ? "Consignes / adjoint" : "Consignes", false, true)) {
        g_screen = SCR_TACTICS;
        return;
    }
    if (valid) {
        const bool card = button(12, 328, 150, 13, "Fiche de " + fitText(t.squad[sel].name, 90, 10),
                                 false, true);
        if (card || IsKeyPressed(KEY_F)) {
            openPlayer(team, sel, SCR_SQUAD);
            // The frame is dropped only if the card really opened; otherwise the squad goes on
            // being drawn.
            if (g_screen == SCR_PLAYER) return;
        }
    }
    if (IN.tab) t.formation = (t.formation + 1) % NUM_FORMATIONS;
    if ((IN.pageUp || IN.pageDown) && n >= 2) {
        // Adding n - 1 steps back without going negative: with 3 teams, page up from 0 gives (0 +
        // 2) % 3 = 2. The new team is drawn from the next frame.
        g_squadTeamIdx = IN.pageUp ? (g_squadTeamIdx + n - 1) % n : (g_squadTeamIdx + 1) % n;
        return;
    }

    // Picked after the buttons and Tab, so a formation changed in this frame already marks the
    // right starters.
    const std::vector<int> current = g_world.pickEleven(team, t.formation, careerRules());
    std::vector<char> starter(t.squad.size(), 0);
    // Empty slots hold -1 and are skipped before they index the flags.
    for (int i : current)
        if (i >= 0 && i < (int)starter.size()) starter[i] = 1;
    drawTextPx("N°  P   Joueur", 16, 76, 10, C_DIM);
    for (const Column& c : RATINGS) drawTextPx(c.head, c.offset, 76, 10, C_DIM);
    drawTextPx("COND", 440, 76, 10, C_DIM);
    if (rules) drawTextPx("MOR", 474, 76, 10, C_DIM);
    // The goals header has a key of its own: a bare "B" is also the controls' key name.
    drawTextPx(i18n::label("squad.col.goals", "B"), 504, 76, 10, C_DIM);
    drawTextPx("PD", 522, 76, 10, C_DIM);
    if (rules && t.kind != 0) drawTextPx("CONTRAT", 546, 76, 10, C_DIM);
    const int chosen = listRun(
        g_squadLW, (int)t.squad.size(), 12, 88, 616, 19, 12,
        [&](int i, int x, int y, bool selected) { drawRow(team, t.squad[i], x, y, selected, starter[i], rules); },
        true);
    // Comes after the list is drawn with the old flags, so a changed line-up shows from the next
    // frame.
    if (chosen >= 0 && chosen < (int)t.squad.size()) activate(t, current, chosen);

    if (club && n >= 2) {
        // Read again because listRun may have moved the selection since sel was taken at the top.
        const int row = g_squadLW.sel;
        if (row >= 0 && row < (int)t.squad.size()) {
            const bool first = team == g_career.userTeam;
            // A first-team player goes to the club's first listed side; from any side the one
            // destination is the first team.
            const int target = first ? teams[1] : g_career.userTeam;
            const std::string label = first ? "Envoyer en " + g_world.teams[target].shortName
                                            : std::string("Rappeler en équipe première");
            if (button(440, 328, 188, 13, label, false, true)) movePlayer(team, row, target);
        }
        drawTextPx("PgPréc/PgSuiv : équipe", 170, 330, 10, C_DIM);
    }
    drawFooter(g_squadPick > 0 ? "Choisissez le joueur qui entre dans le onze   (Retour : annuler)"
                               : "Clic/OK : titulaire/remplaçant   Tab : système   F : fiche du joueur   Capitaine : "
                                 "joueur puis bouton");
    if (IN.back) {
        // The first Back only drops the marked starter; without a mark it leaves for the hub.
        if (g_squadPick > 0) g_squadPick = 0;
        else openHub();
    }
}
