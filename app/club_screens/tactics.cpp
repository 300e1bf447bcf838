// The tactics screen (see tactics.h).
#include "app/club_screens/tactics.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/career_screens/user_matches.h"
#include "app/club_screens/player_card.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "match/match.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/raylib/raylib.h"
#include "render/text.h"
#include "world/positions.h"
#include "world/roles.h"
#include "world/text.h"
#include "world/world.h"

// Edits the tactics of the user's team in place, on two pages that g_rolePlayerTab chooses
// between. The collective page builds a list of rows from the team and the manager state, and
// passes the kind of the selected row to stepRow, which changes the matching field. The role plan
// works on t.slotTactics, one entry for each of the eleven formation slots, and shows the player
// picked for each slot with the effects of the choices. The two pages are tied by t.tacticsSet:
// changing the system clears it, and the role plan then fills the slots again for the new
// formation before it reads them.
int g_tacRow = 0;
int g_roleSlot = 0;
int g_roleInstr = 0;

namespace {

const char* const LVL3[3] = {"Faible", "Normal", "Fort"};
const char* const LINE[3] = {"Basse", "Médiane", "Haute"};
const char* const WID[3] = {"Resserré", "Normal", "Large"};
const char* const TEMPO[3] = {"Lent (possession)", "Normal", "Rapide"};
const char* const PASS[3] = {"Courtes", "Mixtes", "Longues"};
const char* const DUTY[3] = {"Défense", "Soutien", "Attaque"};
// Indexed by RoleEffects::behaviour. Entry 0 stands for no special behaviour and is not drawn, so
// a new text needs a new index and a wider range test in screenRolePlan.
const char* const BH[9] = {
    "",
    "Faux neuf : décroche entre les lignes, libère l'axe pour les ailiers, attaque la profondeur par moments.",
    "Attaquant intérieur : appels vers l'axe et dans la surface, laisse le couloir au latéral.",
    "Latéral offensif : dépasse côté ballon, appels extérieurs, repli rapide à la perte.",
    "Latéral inversé : rentre dans le milieu à la relance, ressort sur son côté sans le ballon.",
    "Mezzala : occupe le demi-espace, courses en diagonale vers la surface.",
    "Stoppeur : sort au contact de l'attaquant qui décroche devant lui.",
    "Couverture : reste juste derrière la ligne, côté ballon.",
    "Libéro : dernier homme sans le ballon, monte d'un cran pour relancer.",
};

constexpr Color AMBER{240, 200, 60, 255};
constexpr Color DARK_BLUE{44, 72, 124, 255};

// A stored value outside 0..2 shows the nearest label instead of reading past the table.
const char* of3(const char* const* table, int v) { return table[std::clamp(v, 0, 2)]; }

// The collective rows: what each is, by kind.
enum RowKind { R_SYSTEM, R_MENTALITY, R_PRESSING, R_LINE, R_WIDTH, R_TEMPO, R_PASSING, R_TRAINING, R_SUBS, R_FULL };

// The kind travels with the text so that a row still reaches its own field after collectiveRows
// has filtered the list and shifted the positions.
struct Row {
    RowKind kind;
    std::string label, value, help;
};

std::vector<Row> collectiveRows(const Team& t, bool rules) {
    const ManagerState& m = g_career.manager;
    const int formation = std::clamp((int)t.formation, 0, NUM_FORMATIONS - 1);
    std::vector<Row> rows = {
        {R_SYSTEM, "Système", FORMATIONS[formation].name, "Disposition des joueurs sur le terrain."},
        {R_MENTALITY, "Mentalité", mentalityName(t.mentality),
         "Du plus défensif au plus offensif : nombre de joueurs qui montent, prise de risque."},
        {R_PRESSING, "Pressing", of3(LVL3, t.pressing),
         "Intensité et distance du pressing sur le porteur du ballon (fatigue plus vite si fort)."},
        {R_LINE, "Ligne défensive", of3(LINE, t.defLine),
         "Hauteur du bloc : haute = équipe compacte mais espace dans le dos."},
        {R_WIDTH, "Largeur", of3(WID, t.width), "Écartement des joueurs : large = jeu sur les ailes, resserré = axe."},
        {R_TEMPO, "Tempo", of3(TEMPO, t.tempo),
         "Vitesse de circulation du ballon : rapide = plus de passes vers l'avant et de tirs."},
        {R_PASSING, i18n::label("tactics.row.passing", "Passes"), of3(PASS, t.passStyle),
         "Style de passe préféré (courtes, mixtes ou longues vers les attaquants)."},
        {R_TRAINING, "Adjoint : entraînement", m.assistantTraining ? "délégué à l'adjoint" : "géré par vous",
         "L'adjoint choisit chaque mois le thème et l'intensité selon l'état de l'effectif."},
        {R_SUBS, "Adjoint : remplacements", m.assistantSubs ? "délégués à l'adjoint" : "gérés par vous",
         "Pendant vos matchs, l'adjoint effectue les changements (fatigue, blessures, score)."},
        {R_FULL, "Mode Full Manager", m.fullManagerMode ? "activé (match complet)" : "désactivé",
         "Vous ne jouez plus les matchs : vous les regardez en entier (durée au choix) et donnez vos consignes."},
    };
    // Without career rules five of the ten rows remain: system, mentality, pressing, width and
    // passing. The defensive line, the tempo and the manager options cannot then be changed from
    // here.
    if (!rules) {
        std::vector<Row> plain;
        for (const Row& r : rows)
            if (r.kind == R_SYSTEM || r.kind == R_MENTALITY || r.kind == R_PRESSING || r.kind == R_WIDTH ||
                r.kind == R_PASSING)
                plain.push_back(r);
        return plain;
    }
    return rows;
}

// Adding 3 before the modulo keeps a step back from going negative: 0 with d = -1 gives 2, and 2
// with d = 1 gives 0.
uint8_t step3(int v, int d) { return (uint8_t)((v + d + 3) % 3); }

void stepRow(Team& t, RowKind kind, int d, bool rules) {
    ManagerState& m = g_career.manager;
    switch (kind) {
        case R_SYSTEM:
            t.formation = (t.formation + d + NUM_FORMATIONS) % NUM_FORMATIONS;
            // The saved eleven and the slot tactics belong to the former system. Clearing the flag
            // makes screenRolePlan reset the slots at its next visit, which discards the
            // individual roles and instructions chosen there.
            t.savedEleven.clear();
            t.tacticsSet = false;
            break;
        // Career rules cycle through five mentalities, 0..4; otherwise the cycle stays within
        // 1..3. There, 3 with d = 1 gives 6 % 3 + 1 = 1, and 1 with d = -1 gives 2 % 3 + 1 = 3.
        case R_MENTALITY: t.mentality = rules ? (t.mentality + d + 5) % 5 : (t.mentality + d + 2) % 3 + 1; break;
        case R_PRESSING: t.pressing = step3(t.pressing, d); break;
        case R_LINE: t.defLine = step3(t.defLine, d); break;
        case R_WIDTH: t.width = step3(t.width, d); break;
        case R_TEMPO: t.tempo = step3(t.tempo, d); break;
        case R_PASSING: t.passStyle = step3(t.passStyle, d); break;
        // The last three kinds are switches, so a step in either direction flips them.
        case R_TRAINING: m.assistantTraining = !m.assistantTraining; break;
        case R_SUBS: m.assistantSubs = !m.assistantSubs; break;
        case R_FULL: m.fullManagerMode = !m.fullManagerMode; break;
    }
}

void collectivePage(Team& t, bool rules) {
    drawBackground("Consignes tactiques");
    if (rules && button(296, 18, 220, 14, "Postes / rôles individuels", false, true)) {
        g_rolePlayerTab = 1;
        return;
    }
    const std::vector<Row> rows = collectiveRows(t, rules);
    const int count = (int)rows.size();
    // The remembered row may come from the longer list: row 8 becomes row 3 when five rows are
    // shown. The second modulo also brings a negative value into range.
    g_tacRow = ((g_tacRow % count) + count) % count;
    if (IN.up) g_tacRow = (g_tacRow + count - 1) % count;
    if (IN.down) g_tacRow = (g_tacRow + 1) % count;
    if (IN.click)
        for (int k = 0; k < count; ++k)
            if (IN.mouseX >= 20 && IN.mouseX < 620 && IN.mouseY >= 38 + 26 * k && IN.mouseY < 62 + 26 * k) g_tacRow = k;
    for (int k = 0; k < count; ++k) {
        const bool selected = k == g_tacRow;
        const int y = 38 + 26 * k;
        DrawRectangle(20, y, 600, 23, selected ? AMBER : DARK_BLUE);
        drawTextPx(rows[k].label, 28, y + 1, 10, selected ? BLACK : C_TXT);
        drawTextPx("< " + i18n::text(rows[k].value) + " >", 220, y + 1, 10, selected ? BLACK : C_HI);
        drawTextInWidth(rows[k].help, 28, y + 12, 580, 10, selected ? Color{40, 40, 40, 255} : C_DIM);
    }
    drawFooter("Haut/Bas : consigne   Gauche/Droite ou OK : changer   Retour");
    // A click counts as a step forward. The selection was moved earlier in the frame, so a clicked
    // row is selected and changed by the same click; its new value appears in the next frame, as
    // the texts were built before the step.
    const bool clicked = IN.click && IN.mouseY >= 40 && IN.mouseY < 40 + 26 * count;
    const int d = IN.left ? -1 : (IN.right || IN.ok || clicked) ? 1 : 0;
    if (d != 0) stepRow(t, rows[g_tacRow].kind, d, rules);
    if (IN.back) g_screen = SCR_SQUAD;
}

void resetSlots(Team& t, int model) {
    for (int i = 0; i < 11; ++i) t.slotTactics[i] = defaultSlotTactic(slotPosition(t.formation, i), model, i);
}

}  // namespace

// Works in two passes: first the unplayed fixture with the lowest index in each competition, then
// the squads of those opponents. The map orders the result by competition index. The pointers go
// straight into the teams' squads, so they must not be kept once a squad may be rebuilt or
// reordered; screenRolePlan asks for them afresh and stores the player's id.
std::vector<const Player*> markingCandidates() {
    const int user = g_career.userTeam;
    std::map<int, int> first;  // competition -> its first unplayed fixture of the user
    for (const auto& [c, m] : userMatches(false)) {
        const MatchRes& r = g_career.season.competitions[c].matches[m];
        if (r.played || (r.home != user && r.away != user)) continue;
        auto it = first.find(c);
        if (it == first.end() || m < it->second) first[c] = m;
    }
    std::vector<const Player*> players;
    for (const auto& [c, m] : first) {
        const MatchRes& r = g_career.season.competitions[c].matches[m];
        const int opponent = r.home == user ? r.away : r.home;
        if (!g_world.validTeam(opponent)) continue;
        // The squad must exist before the loop below takes the addresses of its players.
        g_world.ensureSquad(opponent);
        for (const Player& p : g_world.teams[opponent].squad) players.push_back(&p);
    }
    return players;
}

// The table has to stay symmetric, so that whichever of two opposed instructions is switched on
// clears the other. Instructions 4, 5, 10, 13 and 14 have no opposite.
int oppositeInstruction(int instruction) {
    switch (instruction) {
        case 0: return 1;
        case 1: return 0;
        case 2: return 3;
        case 3: return 2;
        case 6: return 7;
        case 7: return 6;
        case 8: return 9;
        case 9: return 8;
        case 11: return 12;
        case 12: return 11;
        case 15: return 16;
        case 16: return 15;
        default: return -1;
    }
}

// The team must be an element of g_world.teams, as its index is worked out from its address. The
// buttons act as they are drawn, so a change made high on the page is seen by what is computed
// further down in the same frame, while a button's own label follows in the next.
void screenRolePlan(Team& t) {
    const int club = (int)(&t - g_world.teams.data());
    // First visit, or first since the system changed: an odd team id starts on model 1 and an even
    // one on model 0. Unlike the model button, this leaves pressing, line, tempo and passing as
    // they are.
    if (!t.tacticsSet) {
        resetSlots(t, (int)(t.id & 1));
        t.tacticModel = (uint8_t)(t.id & 1);
        t.tacticsSet = true;
    }
    drawBackground("Carrière : postes, rôles et consignes");
    if (button(12, 31, 180, 14, "< Consignes collectives", false, true)) {
        g_rolePlayerTab = 0;
        return;
    }
    if (button(200, 31, 210, 14,
               std::string("Modèle : ") + (t.tacticModel ? "Direct compact" : "Possession"), false, true)) {
        // Switching the model replaces the tactics of all eleven slots and also overwrites four
        // collective settings. Direct play takes weak pressing, a low line, a fast tempo and long
        // passes; possession takes the opposite end of each scale.
        t.tacticModel = t.tacticModel ? 0 : 1;
        resetSlots(t, t.tacticModel);
        const bool direct = t.tacticModel == 1;
        t.pressing = direct ? 0 : 2;
        t.defLine = direct ? 0 : 2;
        t.tempo = direct ? 2 : 0;
        t.passStyle = direct ? 2 : 0;
    }
    // Needed before the selection, whose entries are used as indices into the squad.
    g_world.ensureSquad(club);
    const std::vector<int> eleven = g_world.pickEleven(club, t.formation, CareerRules);
    if (IN.up) g_roleSlot = (g_roleSlot + 10) % 11;
    if (IN.down) g_roleSlot = (g_roleSlot + 1) % 11;
    g_roleSlot = std::clamp(g_roleSlot, 0, 10);
    // The eleven may be shorter than the formation or hold an index outside the squad; such a slot
    // gives null and is drawn as a dash.
    auto playerAt = [&](int slot) -> const Player* {
        const int i = slot < (int)eleven.size() ? eleven[slot] : -1;
        return i >= 0 && i < (int)t.squad.size() ? &t.squad[i] : nullptr;
    };
    // Clicks are handled in a loop of their own before drawing, so that the highlight and the
    // right-hand panel agree in the same frame.
    for (int i = 0; i < 11; ++i) {
        const int y = 53 + 18 * i;
        if (IN.click && IN.mouseX < 300 && IN.mouseY >= y && IN.mouseY < y + 17) g_roleSlot = i;
    }
    for (int i = 0; i < 11; ++i) {
        const int y = 53 + 18 * i;
        const bool selected = i == g_roleSlot;
        DrawRectangle(12, y, 285, 17, selected ? AMBER : DARK_BLUE);
        const int pos = teamSlotPosition(t, t.formation, i);
        const Player* p = playerAt(i);
        // The font is proportional: the names start at one x rather than after padded positions.
        const Color text = selected ? BLACK : C_TXT;
        drawTextPx(fmt("%2d ", i) + i18n::text(detailedPositionName(pos)), 18, y + 3, 10, text);
        drawTextPx(p ? fitText(p->name, 145, 10) : "-", 66, y + 3, 10, text);
        if (p) drawTextPx(fmt("%d%%", positionFamiliarity(*p, pos)), 253, y + 3, 10, selected ? BLACK : C_HI);
    }

    SlotTactic& s = t.slotTactics[g_roleSlot];
    const int pos = teamSlotPosition(t, t.formation, g_roleSlot);
    const Player* player = playerAt(g_roleSlot);
    if (button(315, 51, 300, 17, std::string("Poste du slot : ") + detailedPositionName(pos), false, true)) {
        // The family comes from the formation's own position for the slot, not from the current
        // override, so repeated clicks stay among the positions of that family. The search wraps
        // round and, at k = NUM_DETAILED_POS, comes back to the current position if no other one
        // fits.
        const int family = positionFamily(slotPosition(t.formation, g_roleSlot));
        for (int k = 1; k <= NUM_DETAILED_POS; ++k) {
            const int next = (pos + k) % NUM_DETAILED_POS;
            if (positionFamily(next) == family) {
                s.posOverride = (uint8_t)next;
                // A role is an index into the list of its position, so the old index could mean
                // another role, or none, at the new position.
                s.role = 0;
                break;
            }
        }
    }
    // Read again because the button above may have just changed the override; the role count,
    // aptitude and effects below must use the new position.
    const int p2 = teamSlotPosition(t, t.formation, g_roleSlot);
    if (button(315, 72, 300, 17, fitText(std::string("Rôle : ") + tacticalRoleName(p2, s.role), 286, 10),
               false, true))
        s.role = (uint8_t)((s.role + 1) % tacticalRoleCount(p2));
    if (button(315, 93, 300, 17, std::string("Tâche : ") + DUTY[s.intent % 3], false, true))
        s.intent = (uint8_t)((s.intent + 1) % 3);
    if (player)
        drawTextPx(fmt("Aptitude %d / 100 (caractéristiques)", roleAptitude(*player, p2, s.role)), 315, 115, 10,
                   C_GOOD);
    else
        drawTextPx("-", 315, 115, 10, C_GOOD);
    drawTextPx("Vitesse / passe / placement / endurance", 315, 129, 10, C_DIM);
    if (button(315, 150, 300, 17, std::string("Consigne : ") + tacticalInstructionName(g_roleInstr), false, true))
        g_roleInstr = (g_roleInstr + 1) % 17;
    // One bit per instruction, 0..16, so the flags need at least 17 bits. The bit is taken before
    // the arrow keys are read, so that the switch acts on the instruction shown.
    const uint32_t bit = 1u << g_roleInstr;
    if (button(315, 172, 300, 17, (s.instrFlags & bit) ? "Activée : désactiver" : "Désactivée : activer", false,
               true)) {
        s.instrFlags ^= bit;
        const int opposite = oppositeInstruction(g_roleInstr);
        // Clears the opposite only on activation. With instruction 3 on, the flags are 8;
        // switching on 2 gives 12, and clearing 3 leaves 4. Switching an instruction off does not
        // turn its opposite on.
        if ((s.instrFlags & bit) && opposite >= 0) s.instrFlags &= ~(1u << opposite);
    }
    if (IN.left) g_roleInstr = (g_roleInstr + 16) % 17;
    if (IN.right) g_roleInstr = (g_roleInstr + 1) % 17;
    // Instruction 10 is the one that needs a target. A stored target who is not among the next
    // opponents' players matches no candidate, so the label asks for a choice again.
    if (g_roleInstr == 10) {
        const std::vector<const Player*> candidates = markingCandidates();
        int current = -1;
        for (int i = 0; i < (int)candidates.size(); ++i)
            if ((uint32_t)candidates[i]->id == s.markTargetId) current = i;
        const std::string label = current >= 0 ? "Cible : " + candidates[current]->name : "Cible : à choisir";
        if (button(315, 195, 300, 16, fitText(label, 280, 10), false, true) && !candidates.empty())
            s.markTargetId = (uint32_t)candidates[(current >= 0 ? current + 1 : 1) % candidates.size()]->id;
    }
    const RoleEffects e = roleEffects(p2, s);
    drawTextPx(fmt("Pressing x%.2f  Tir x%.2f", e.pressingMul, e.shootingMul), 315, 219, 10, C_DIM);
    drawTextPx(fmt("Largeur x%.2f  Risque x%.2f", e.widthMul, e.riskMul), 315, 233, 10, C_DIM);
    if (e.behaviour >= 1 && e.behaviour <= 8) {
        const std::vector<std::string> lines = wrapTextSz(BH[e.behaviour], 300, 10);
        // At most three lines are drawn, which keeps a long text clear of the footer.
        for (int j = 0; j < (int)lines.size() && j < 3; ++j) drawTextPx(lines[j], 315, 251 + 12 * j, 10, C_GOOD);
    }
    drawFooter("Haut/Bas : emplacement   Gauche/Droite : consigne   Retour");
    if (IN.back) {
        // The tab variable is shared with the player card, so it is put back to the first page on
        // leaving.
        g_rolePlayerTab = 0;
        g_screen = SCR_SQUAD;
    }
}

void screenTactics() {
    if (!g_world.validTeam(g_career.userTeam)) {
        g_screen = SCR_SQUAD;
        return;
    }
    Team& t = g_world.teams[g_career.userTeam];
    const bool rules = careerRules() == CareerRules;
    // Outside career rules the collective page is shown whatever the tab holds, since another
    // screen may have left it at 1.
    if (rules && g_rolePlayerTab != 0) screenRolePlan(t);
    else collectivePage(t, rules);
}
