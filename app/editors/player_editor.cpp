// Screen 53, the player editor (see player_editor.h).
#include "app/editors/player_editor.h"

#include <algorithm>

#include "app/club_screens/player_card.h"
#include "app/editors/edit_menu.h"
#include "app/editors/editor_forms.h"
#include "app/matchday/match_sheet.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "career/career.h"
#include "career/save/codec.h"
#include "club/money.h"
#include "editor/edit_files.h"
#include "editor/edit_lines.h"
#include "platform/input.h"
#include "render/render.h"
#include "render/text.h"
#include "render/text_verbatim.h"
#include "world/names.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_builds.h"
#include "world/world_tables.h"

Player g_pe;
int g_peRow = 0;
int g_peTyping = -1;
bool g_peNew = false;

namespace {

// The kind decides what input does to a row: TEXT opens typing on confirm, NUMBER is clamped by
// left and right, NATION wraps around, and ACTION answers only to confirm or a click.
enum Kind { TEXT, NUMBER, ACTION, NATION };

struct RowDef {
    const char* label;
    Kind kind;
    // Inclusive bounds applied by playerEditStep; unused for TEXT and ACTION rows.
    int lo, hi;
};

// Indexed by PeRow, so the order here must match that enum. The floor of 5 on the ratings also
// keeps a stepped override away from 0, which openPlayerEditorFwd reads as not set.
constexpr RowDef ROWS[PE_ROWS] = {
    {"Nom", TEXT, 0, 0},
    {"Genre", NUMBER, 0, 1},
    {"Couleur de peau", NUMBER, 0, NUM_SKINS - 1},
    {"Cheveux", NUMBER, 0, NUM_HAIRS - 1},
    {"Poste", NUMBER, 0, 3},
    {"Numéro", NUMBER, 1, 99},
    {"Âge", NUMBER, 13, 45},
    {"Jour de naissance", NUMBER, 1, 31},
    {"Mois de naissance", NUMBER, 1, 12},
    {"Lieu de naissance", TEXT, 0, 0},
    {"Nationalité", NATION, -1, NUM_NATIONS - 1},
    {"Vitesse", NUMBER, 5, 99},
    {"Tir", NUMBER, 5, 99},
    {"Passe", NUMBER, 5, 99},
    {"Tacle", NUMBER, 5, 99},
    {"Dribble", NUMBER, 5, 99},
    {"Jeu de tête", NUMBER, 5, 99},
    {"Placement", NUMBER, 5, 99},
    {"Sang-froid", NUMBER, 5, 99},
    {"Endurance", NUMBER, 5, 99},
    {"Gardien", NUMBER, 5, 99},
    {"Potentiel", NUMBER, 5, 99},
    {">>> ENREGISTRER <<<", ACTION, 0, 0},
    {"Annuler", ACTION, 0, 0},
};

const char* const POSITIONS[4] = {"Gardien", "Défenseur", "Milieu", "Attaquant"};

constexpr int TEXT_MAX = 40;
// A name typed here or read from the players' edit file is one a save holds.
static_assert((uint64_t)TEXT_MAX <= SAVE_MAX_NAME && EDIT_NAME_MAX <= SAVE_MAX_NAME);
// Shared by drawRows and the click test in screenPlayerEdit, so bars and clickable areas stay
// together. The text positions in drawRows are fixed numbers: 212 is the bar's middle, 12 + 400 /
// 2, and must be changed along with these.
constexpr int ROW_X = 12, ROW_Y = 44, ROW_H = 12, ROW_W = 400;

int g_peBuild = -1;   // the world build the edited player belongs to

// The byte of g_pe a number or choice row changes.
uint8_t* field(int row) {
    switch (row) {
        case PE_SKIN: return &g_pe.skin;
        case PE_HAIR: return &g_pe.hair;
        case PE_POS: return &g_pe.pos;
        case PE_NUMBER: return &g_pe.number;
        case PE_AGE: return &g_pe.age;
        case PE_DAY: return &g_pe.birthDay;
        case PE_MONTH: return &g_pe.birthMonth;
        case PE_PACE: return &g_pe.pace;
        case PE_SHOOTING: return &g_pe.shooting;
        case PE_PASSING: return &g_pe.passing;
        case PE_TACKLING: return &g_pe.tackling;
        case PE_DRIB: return &g_pe.dribOverride;
        case PE_HEAD: return &g_pe.headOverride;
        case PE_POSI: return &g_pe.posiOverride;
        case PE_COMP: return &g_pe.compOverride;
        case PE_STAMINA: return &g_pe.stamina;
        case PE_KEEPING: return &g_pe.goalkeeping;
        case PE_POTENTIAL: return &g_pe.potential;
        // Gender, nationality, text and action rows have no byte here; callers handle them before
        // dereferencing the result.
        default: return nullptr;
    }
}

// The edited player is still there: same build of the world, a squad place.
bool editedPlayerValid() {
    // The build and the team are checked before the squad is indexed, as g_plTeam may not exist in
    // a rebuilt world.
    return g_peBuild == g_worldBuilds && g_world.validTeam(g_plTeam) && g_plIdx >= 0 &&
           g_plIdx < (int)g_world.teams[g_plTeam].squad.size();
}

// The name or birth place being typed: stored in the shared text store
// only when the field is left, not at every keystroke.
std::string g_peText;

// Every row but PE_NAME maps to the birth place, so pass only the two TEXT rows.
SharedText& typedField(int row) { return row == PE_NAME ? g_pe.name : g_pe.birthPlace; }

void startTyping(int row) {
    g_peTyping = row;
    // Typing works on this copy; the player's own field stays unchanged until endTyping.
    g_peText = typedField(row).str();
    formStartTyping();
}

// Leaves typing without storing g_peText, which is how abandon drops it; endTyping stores first.
void stopTyping() {
    g_peTyping = -1;
    g_textMode = false;
}

// The field left: what was typed becomes its text.
void endTyping() {
    // Must run before stopTyping, which resets the row to -1. The test matters because
    // typedField(-1) would be the birth place.
    if (g_peTyping >= 0) typedField(g_peTyping) = g_peText;
    stopTyping();
}

void abandon() {
    stopTyping();
    // newPlayerFor has already put a new player in the squad, so cancelling takes it out again and
    // returns to g_plBack, since the card would have no player to show. An existing player needs
    // no undoing: only the copy g_pe was changed.
    if (g_peNew) {
        std::vector<Player>& squad = g_world.teams[g_plTeam].squad;
        squad.erase(squad.begin() + g_plIdx);
        g_peNew = false;
        g_screen = g_plBack;
        return;
    }
    g_screen = SCR_PLAYER;
}

void save() {
    Team& team = g_world.teams[g_plTeam];
    for (int i = 0; i < (int)team.squad.size(); ++i) {
        // The player's own place is skipped, or keeping the same number would clash with itself.
        // On a real clash nothing is written and the editor stays open.
        if (i != g_plIdx && team.squad[i].number == g_pe.number) {
            editorToast(fmt("Le numéro %d est déjà pris", g_pe.number));
            return;
        }
    }
    // Day and month are stepped independently, so the pair is only settled here: day 31 with April
    // becomes 30. The corrected day is in g_pe before it is copied to the squad.
    g_pe.birthDay = (uint8_t)std::min<int>(g_pe.birthDay, monthLength(g_pe.birthMonth));
    team.squad[g_plIdx] = g_pe;
    // In a career the file is not written and the success toast shows. Outside one, a failed write
    // changes only the toast: the squad already holds the player and the card still opens.
    if (!g_careerActive && !savePlayerEdit(team, g_plIdx)) saveFailedToast(PLAYERS_EDIT_FILE);
    else editorToast(g_pe.name + (g_peNew ? " : nouveau joueur créé" : " : modifications enregistrées"));
    editorsChanged();
    // Cleared only after the toast above has used it to choose its wording.
    g_peNew = false;
    g_screen = SCR_PLAYER;
}

// Confirming a NUMBER or NATION row does nothing; those change through playerEditStep.
void act(int row) {
    if (ROWS[row].kind == TEXT) {
        startTyping(row);
    } else if (row == PE_SAVE) {
        save();
    } else if (row == PE_CANCEL) {
        abandon();
    }
}

void drawRows() {
    for (int i = 0; i < PE_ROWS; ++i) {
        const int y = ROW_Y + ROW_H * i;
        const bool sel = i == g_peRow;
        // One pixel less than the row height leaves a gap between bars.
        drawFormBar(ROW_X, y, ROW_W, ROW_H - 1, sel);
        const Color ink = sel ? BLACK : C_TXT;
        if (ROWS[i].kind == ACTION) {
            drawTextCentered(ROWS[i].label, 212, y, 10, sel ? BLACK : C_HI, false);
            continue;
        }
        drawTextPx(ROWS[i].label, 18, y, 10, ink);
        const Color valueInk = g_peTyping == i ? (sel ? BLACK : C_HI) : ink;
        // What the player typed is drawn as typed.
        if (ROWS[i].kind == TEXT) drawTextVerbatim(playerEditValue(i), 162, y, 10, valueInk);
        else drawTextPx(playerEditValue(i), 162, y, 10, valueInk);
    }
}

void drawPanel(const Team& team) {
    // Rating, value and portrait are computed from the working copy, so they follow each change
    // before it is saved.
    drawTextPx(fmt("Note générale : %d", g_pe.overall()), 430, 50, 10, C_HI);
    drawTextPx(fmt("Valeur : %s", money(g_pe.value()).c_str()), 430, 64, 10, C_TXT);
    drawPortrait(556, 130, 72, g_pe.skin % NUM_SKINS, g_pe.hair % NUM_HAIRS, g_pe.female ? 1 : 0, team.kits[0],
                 (unsigned)g_pe.id);
    if (g_careerActive) {
        drawTextPx("Modification enregistrée", 430, 214, 10, C_DIM);
        drawTextPx("dans la sauvegarde de la carrière.", 430, 226, 10, C_DIM);
    } else {
        drawTextPx("Modification enregistrée dans", 430, 214, 10, C_DIM);
        drawTextPx("joueurs_perso.txt (appliquée", 430, 226, 10, C_DIM);
        drawTextPx("à chaque nouvelle partie).", 430, 238, 10, C_DIM);
    }
}

}  // namespace

int monthLength(int month) {
    static constexpr int DAYS[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1 to 12, such as an unset 0, gives 31 and so limits no day.
    return month >= 1 && month <= 12 ? DAYS[month - 1] : 31;
}

void openPlayerEditorFwd() {
    if (!g_world.validTeam(g_plTeam) || g_plIdx < 0 || g_plIdx >= (int)g_world.teams[g_plTeam].squad.size()) return;
    const Team& team = g_world.teams[g_plTeam];
    g_pe = team.squad[g_plIdx];
    // An override of 0 means the rating is derived. Replacing it with the present derived value
    // gives the row a real number to show and step from; saving then fixes it.
    if (g_pe.dribOverride == 0) g_pe.dribOverride = (uint8_t)g_pe.drib();
    if (g_pe.headOverride == 0) g_pe.headOverride = (uint8_t)g_pe.head();
    if (g_pe.posiOverride == 0) g_pe.posiOverride = (uint8_t)g_pe.posi();
    if (g_pe.compOverride == 0) g_pe.compOverride = (uint8_t)g_pe.comp();
    int day = 0, month = 0, year = 0;
    std::string place;
    // Supplies a birth day, month and place for the player; only the parts still unset are taken
    // from it below.
    playerBirth(g_pe, g_careerActive ? g_career.year : 2026, day, month, year, place, team.culture, team.department);
    if (g_pe.birthDay == 0) g_pe.birthDay = (uint8_t)day;
    if (g_pe.birthMonth == 0) g_pe.birthMonth = (uint8_t)month;
    if (g_pe.birthPlace.empty()) g_pe.birthPlace = place;
    g_peBuild = g_worldBuilds;
    g_peRow = 0;
    // Ends any typing left from before, so a caller that wants a field open must call startTyping
    // after this function, as newPlayerFor does.
    stopTyping();
    g_screen = SCR_PLAYER_EDIT;
}

void newPlayerFor(int team, int female) {
    if (!g_world.validTeam(team)) return;
    // The squad has to be there before its size is tested and a player is appended.
    g_world.ensureSquad(team);
    Team& t = g_world.teams[team];
    if ((int)t.squad.size() >= MAX_EDIT_SQUAD) {
        editorToast(fmt("Effectif complet (%d joueurs)", MAX_EDIT_SQUAD));
        return;
    }
    const bool women = t.category == CAT_WOMEN;
    // A women's side takes only female 1 and every other side refuses it; any value but 1 counts
    // as male.
    if ((female == 1) != women) {
        editorToast(female == 1 ? "Une joueuse évolue dans une équipe féminine (sélection ou club féminin)"
                                : "Équipe féminine : seules des joueuses peuvent y être créées");
        return;
    }
    // The level asked for is three below the side's strength, but at least 20: strength 60 gives
    // 57, strength 21 gives 20.
    Player p = g_world.makeYouth(team, 2, std::max(t.strength - 3.0f, 20.0f));
    p.female = female == 1;
    p.name = p.female ? "Nouvelle joueuse" : "Nouveau joueur";
    // Each category step within this range takes two years off: category 0 gives 20, category 2
    // gives 16. Categories outside the range give 20.
    p.age = (uint8_t)(t.category >= CAT_SENIOR && t.category <= CAT_U15 ? 20 - 2 * t.category : 20);
    p.nation = (int16_t)t.nation;
    t.squad.push_back(p);
    // The editor finds its player through these card globals, so they must point at the appended
    // place before it opens.
    g_plTeam = team;
    g_plIdx = (int)t.squad.size() - 1;
    g_plBack = SCR_EDIT_DB;
    openPlayerEditorFwd();
    // From here on, cancelling removes the player from the squad.
    g_peNew = true;
    startTyping(PE_NAME);
}

// The row being typed shows the buffer, the others the working copy. Text is fitted to 240 pixels
// before the cursor is added, so a long name cannot push the cursor out. The row must be a valid
// PeRow, since the last case dereferences field(row).
std::string playerEditValue(int row) {
    const std::string cursor = g_peTyping == row ? formCursor() : "";
    switch (row) {
        case PE_NAME: return fitTextVerbatim(g_peTyping == row ? g_peText : g_pe.name.str(), 240, 10) + cursor;
        case PE_PLACE:
            return fitTextVerbatim(g_peTyping == row ? g_peText : g_pe.birthPlace.str(), 240, 10) + cursor;
        case PE_SAVE:
        case PE_CANCEL: return "";
        default: break;
    }
    std::string v;
    switch (row) {
        case PE_GENDER: v = g_pe.female ? "Femme" : "Homme"; break;
        case PE_SKIN: v = SKIN_NAMES[g_pe.skin % NUM_SKINS]; break;
        case PE_HAIR: v = HAIR_NAMES[g_pe.hair % NUM_HAIRS]; break;
        // Stored values are bounded before indexing the name tables: here a position above 3 reads
        // as the last one, and a month of 0 as the first.
        case PE_POS: v = POSITIONS[std::min<int>(g_pe.pos, 3)]; break;
        case PE_MONTH: v = MONTHS_FR2[std::clamp<int>(g_pe.birthMonth, 1, 12)]; break;
        case PE_NATION:
            v = g_pe.nation >= 0 && g_pe.nation < NUM_NATIONS ? sanitize(NATIONS[g_pe.nation].name)
                                                               : std::string("(celle du club)");
            break;
        default: v = fmt("%d", (int)*field(row)); break;
    }
    return "< " + v + " >";
}

void playerEditStep(int row, int step) {
    if (row < 0 || row >= PE_ROWS) return;
    const RowDef& d = ROWS[row];
    if (d.kind == NATION) {
        int n = g_pe.nation + step;
        // Passing either end lands on the other end, whatever the step: from nation 3 a step of
        // -10 gives -7, hence the last nation. -1 is a stop of its own, shown as the club's
        // nationality.
        if (n < -1) n = d.hi;
        else if (n > d.hi) n = -1;
        g_pe.nation = (int16_t)n;
    } else if (d.kind == NUMBER) {
        if (row == PE_GENDER) g_pe.female = std::clamp((g_pe.female ? 1 : 0) + step, d.lo, d.hi) == 1;
        else *field(row) = (uint8_t)std::clamp(*field(row) + step, d.lo, d.hi);
    }
}

void screenPlayerEdit() {
    // Checked first because everything below indexes the squad, abandon and save included. A
    // pending new player is only forgotten, not erased, as its place may no longer be its own.
    if (!editedPlayerValid()) {
        // The world was rebuilt or the squad changed under the editor.
        stopTyping();
        g_peNew = false;
        g_screen = SCR_EDIT_DB;
        return;
    }
    const Team& team = g_world.teams[g_plTeam];
    drawBackground("Éditeur de joueur");
    drawTextInWidth(team.name, 12, 30, 400, 10, C_HI);

    if (g_peTyping >= 0) {
        textEdit(g_peText, TEXT_MAX);
        // Enter, Escape and back all keep the typed text. The early return below stops the same
        // key from also saving or cancelling the form.
        if (formTypingEnds()) endTyping();
        drawRows();
        drawPanel(team);
        drawFooter("Saisissez le texte   Entrée : valider");
        return;
    }

    // Adding PE_ROWS keeps the remainder from going negative: up from row 0 gives 23.
    if (IN.up) g_peRow = (g_peRow + PE_ROWS - 1) % PE_ROWS;
    if (IN.down) g_peRow = (g_peRow + 1) % PE_ROWS;
    const int clicked = formClickRow(ROW_X, ROW_Y, ROW_W, ROW_H, PE_ROWS);
    if (clicked >= 0) g_peRow = clicked;
    // Drawn before the input below is applied, so a changed value appears in the next frame.
    drawRows();
    drawPanel(team);
    drawFooter("OK : modifier / valider   Gauche/Droite : changer (Maj : +/-10)   Retour : annuler");

    if (IN.back) {
        abandon();
        // Returning keeps a confirm in the same frame from acting on a player that abandon may
        // have just erased.
        return;
    }
    if (IN.left || IN.right) playerEditStep(g_peRow, (IN.right ? 1 : -1) * (shiftHeld() ? 10 : 1));
    // A click selects a row and acts on it at once: one click opens a text field or saves, while
    // on a number row it only moves the highlight.
    if (IN.ok || clicked >= 0) act(g_peRow);
}
