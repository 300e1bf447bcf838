// Screen 18, the editor menu (see edit_menu.h).
#include "app/editors/edit_menu.h"

#include <algorithm>
#include <vector>

#include "app/editors/anthems_editor.h"
#include "app/editors/comp_editor.h"
#include "app/editors/database.h"
#include "app/matchday/picker.h"
#include "app/media/ads_editor.h"
#include "app/media/walk_music.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/text.h"
#include "render/text_verbatim.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_builds.h"

// Starts at the list's default selection. Since nothing here resets it, the highlighted row
// survives a trip into an editor and back.
ListW g_edMenuLW;

namespace {

// Indexed by entry, like LABELS and DESC below: a new entry needs its place in all three and in
// editMenuOpen's switch. Entries of one group must stay adjacent, because editMenuGroupHead finds
// a group by comparing neighbours.
constexpr int GRP[EDIT_MENU_ENTRIES] = {0, 0, 0, 1, 1, 2, 2, 2, 2, 2, 3};
// GN and GC hold groups 0 to 2 only. Group 3, the back entry, has no name or colour there, so code
// must test for it before indexing either.
const char* const GN[3] = {"CLUBS", "PERSONNES", "COMPÉTITIONS"};
constexpr Color GC[3] = {{80, 150, 240, 255}, {60, 190, 90, 255}, {240, 190, 50, 255}};
constexpr Color BACK_HEADER{150, 160, 180, 255};

// Entry 1 alone is a format, filled with the created count by editMenuLabel; the others are used
// as plain text.
const char* const LABELS[EDIT_MENU_ENTRIES] = {
    "Créer un nouveau club",
    "Mes clubs créés (%d)",
    "Modifier un club existant",
    "Joueurs, présidents, staff",
    "Managers",
    "Compétitions de carrière",
    "Sponsors",
    "Hymnes nationaux",
    "Musiques d'entrée",
    "Publicités (images)",
    "Retour",
};

const char* const DESC[EDIT_MENU_ENTRIES] = {
    "Nom, pays, région, district, division de départ, couleurs, stade et président. Un club peut être créé "
    "dans toute pyramide masculine éditable.",
    "Reprendre une carrière avec un club créé, le modifier ou le supprimer.",
    "Renommer un club, changer ses maillots (dont un 3e maillot), son stade et son président.",
    "Créer de nouveaux joueurs ou joueuses, modifier les caractéristiques, l'apparence (6 couleurs de peau) et "
    "le staff.",
    "Créer votre manager (obligatoire en carrière) : nom, nationalité, apparence, diplôme.",
    "Divisions nationales/régionales/district, régions et districts par pays, points "
    "victoire/nul/défaite/forfait, coupes et qualifications nationales/européennes.",
    "Ajouter des sponsors (nom et logo PNG/JPG) proposés aux clubs.",
    "Écouter les hymnes et associer à une sélection un fichier musical (OGG, MP3, WAV, FLAC) joué avant ses "
    "matchs.",
    "Associer à une compétition existante une musique (OGG, MP3, WAV, FLAC) jouée quand les équipes entrent "
    "sur le terrain.",
    "Ajouter vos images : panneaux autour du terrain (taille conseillée 276 x 40 px) et pages de publicité des "
    "matchs télévisés (640 x 360 px).",
    "Revenir au menu principal.",
};

constexpr int CLUB_EDIT_PICK = 6;   // the picker's club-editing purpose

// The counts and what they were taken for.
struct CountCache {
    // The three keys start at -1, which neither a team count nor the change counter can equal at
    // first, so the first call of editCounts always counts.
    EditCounts counts;
    int teams = -1;
    int builds = -1;
    int edits = -1;
};
CountCache g_counts;
int g_editorChanges = 0;

Color withAlpha(Color c, unsigned char a) {
    c.a = a;
    return c;
}

}  // namespace

EditCounts editCounts() {
    const int n = (int)g_world.teams.size();
    // All three keys matter: a rename leaves the team count as it was, and a rebuilt world can
    // have as many teams as the one before.
    if (g_counts.teams != n || g_counts.builds != g_worldBuilds || g_counts.edits != g_editorChanges) {
        EditCounts c;
        for (const Team& t : g_world.teams) {
            // The created flag is tested first, so a created club that was edited later counts
            // once, as created.
            if (t.customClub) ++c.created;
            else if (t.editedClub) ++c.modified;
        }
        g_counts = CountCache{c, n, g_worldBuilds, g_editorChanges};
    }
    return g_counts.counts;
}

void editorsChanged() { ++g_editorChanges; }

int editorChanges() { return g_editorChanges; }

std::string editCountLine(const EditCounts& c) {
    // One suffix serves both the noun and the participle: created 1 and modified 3 give "1 club
    // créé   -   3 clubs modifiés".
    const char* s1 = i18n::plural(c.created, "", "s");
    const char* s2 = i18n::plural(c.modified, "", "s");
    return fmt("%d club%s créé%s   -   %d club%s modifié%s", c.created, s1, s1, c.modified, s2, s2);
}

// Out-of-range entries take the nearest end: -4 gives group 0 and 50 gives group 3.
int editMenuGroup(int entry) { return GRP[std::clamp(entry, 0, EDIT_MENU_ENTRIES - 1)]; }

bool editMenuGroupHead(int entry) {
    // True for entries 0, 3 and 5. The range test and entry == 0 come before GRP[entry - 1], which
    // would otherwise read below the table. The back entry also differs from its neighbour, but is
    // left out because it has no group name to draw.
    return entry >= 0 && entry < EDIT_MENU_ENTRIES - 1 && (entry == 0 || GRP[entry - 1] != GRP[entry]);
}

std::string editMenuLabel(int entry, int created) {
    entry = std::clamp(entry, 0, EDIT_MENU_ENTRIES - 1);
    return entry == 1 ? fmt(LABELS[1], created) : std::string(LABELS[entry]);
}

void editMenuOpen(int entry) {
    switch (entry) {
        case 0: openClubEditor(-1, false, SCR_EDIT_MENU); break;
        case 1: g_screen = SCR_CUSTOM_LIST; break;
        case 2: openPick(CLUB_EDIT_PICK); break;
        case 3: openEditDbFwd(); break;
        case 4: g_screen = SCR_MANAGERS; break;
        case 5: openCompEditor(); break;
        case 6: g_screen = SCR_SPONSORS; break;
        case 7: openAnthems(); break;
        case 8:
            // The walk music and adverts screens keep their list and selection in globals, so
            // these are cleared before the switch; otherwise the last visit's choice would still
            // be selected.
            g_wmLW = ListW{};
            g_wmName.clear();
            g_screen = SCR_WALK_MUSIC;
            break;
        case 9:
            g_aeLW = ListW{};
            g_aeSel = -1;
            g_aeBrowse = -1;
            g_screen = SCR_ADS_EDIT;
            break;
        default: g_screen = SCR_MAIN; break;
    }
}

void screenEditMenu() {
    drawBackground("Éditeurs");
    const EditCounts counts = editCounts();
    drawTextCentered(editCountLine(counts), 320, 32, 10, C_DIM, true);

    std::string labels[EDIT_MENU_ENTRIES];
    // Built before listRun because the row callback reads them by reference, and rebuilt every
    // frame so that entry 1 follows the created count.
    for (int i = 0; i < EDIT_MENU_ENTRIES; ++i) labels[i] = editMenuLabel(i, counts.created);

    constexpr int ROW_W = 290;
    const int chosen = listRun(
        g_edMenuLW, EDIT_MENU_ENTRIES, 40, 50, ROW_W, EDIT_MENU_ENTRIES, 20,
        [&](int r, int x, int y, bool hl) {
            drawTextPx(labels[r], x + 16, y + 5, 10, hl ? BLACK : C_TXT);
            const int g = GRP[r];
            // The back row stops here, before GC and GN are indexed with 3.
            if (g == 3) return;
            DrawRectangle(x + 4, y + 5, 6, 9, hl ? BLACK : GC[g]);
            // The group name is right-aligned, ending 8 pixels before the row's edge, on the first
            // row of its group only.
            if (editMenuGroupHead(r))
                drawTextPx(GN[g], x + ROW_W - 8 - textWidth(GN[g], 10), y + 5, 10,
                           hl ? Color{90, 60, 10, 255} : withAlpha(GC[g], 170));
        },
        true);

    // The selection indexes labels, GRP and DESC below, so it is held within 0 to 10.
    const int s = std::clamp(g_edMenuLW.sel, 0, EDIT_MENU_ENTRIES - 1);
    const int g = GRP[s];
    const Color header = g == 3 ? BACK_HEADER : GC[g];
    DrawRectangle(346, 50, 278, 220, Color{6, 12, 28, 200});
    DrawRectangle(346, 50, 278, 16, header);
    if (g != 3) drawTextPx(GN[g], 352, 53, 10, BLACK);
    DrawRectangleLines(346, 50, 278, 220, header);
    drawTextInWidth(labels[s], 354, 74, 266, 10, C_HI);
    // Lines are 12 pixels apart from y 92, and nothing cuts them at the panel's bottom edge, y
    // 270. That leaves room for 14 lines, the last one drawn at y 248, so keep a new description
    // within that.
    const std::vector<std::string> lines = wrapTextSz(DESC[s], 260, 10);
    for (size_t i = 0; i < lines.size(); ++i) drawTextVerbatim(lines[i], 354, 92 + 12 * (int)i, 10, C_TXT);

    drawTextCentered("Clubs, pays/régions/districts et compétitions personnalisés sont conservés dans les fichiers "
                     "perso à côté du jeu.",
                     320, 280, 10, C_DIM, false);
    drawTextCentered("Joueurs et présidents : joueurs_perso.txt ; staff : staff_perso.txt ; managers : managers.txt.",
                     320, 293, 10, C_DIM, false);
    drawTextCentered("Les joueurs se modifient avant de lancer une carrière ; un club créé en cours de carrière joue "
                     "la saison suivante.",
                     320, 306, 10, C_DIM, false);
    drawFooter("OK : valider   Retour");

    // The chosen >= 0 test is needed: in a frame without a choice, passing a negative entry to
    // editMenuOpen would reach its default case and leave for the main menu.
    if (chosen == EDIT_MENU_ENTRIES - 1 || IN.back) g_screen = SCR_MAIN;
    else if (chosen >= 0) editMenuOpen(chosen);
}
