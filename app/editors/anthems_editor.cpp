// Screen 70, the anthem editor (see anthems_editor.h).
#include "app/editors/anthems_editor.h"

#include <algorithm>
#include <string>

#include "app/editors/editor_forms.h"
#include "app/french_names.h"
#include "app/media/anthem_files.h"
#include "app/media/media_files.h"
#include "app/media/walk_music.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "audio/audio.h"
#include "career/international/intl.h"
#include "platform/input.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "render/text.h"
#include "render/text_verbatim.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_tables.h"

// Lets the user hear a nation's anthem and attach a music file to it or take it off again.
// screenAnthems runs once a frame and shows one of three views: the nations while g_anSel is
// negative, the file browser while g_anBrowse is set, else the chosen nation's page. The browser
// and a file dropped on the window both end in assign, which checks, stores and saves. g_anSel
// indexes both NATIONS and g_world.teams, so it must be in range for the two.
int g_anSel = -1;
bool g_anBrowse = false;
// Shared by the list of nations and the page's menu, hence the resets when passing from one to the
// other.
ListW g_anLW;
FileBrowser g_anFiles;

namespace {

constexpr const char* GENERIC_PREFIX = "Hymne de la sélection";
constexpr Color MENU_DARK{20, 20, 40, 255};

// Searching backwards from position 0 can match only at the start, which makes this a prefix test.
bool generic(const std::string& name) { return name.rfind(GENERIC_PREFIX, 0) == 0; }

// Gives the nation's anthem the file and tells how it went.
void assign(const std::string& code, const std::string& path, const std::string& shown) {
    // Both checks come before any change, so a refused file leaves the old assignment in place and
    // the browser, if open, stays open.
    if (!mediaPathFits(MediaList::Anthems, code, path)) {
        editorToast("Chemin de fichier trop long ou invalide");
        return;
    }
    const size_t most = mediaListFile(MediaList::Anthems).maxEntries;
    // A full list refuses only a nation that has no file yet; replacing a file adds no entry.
    if (audioAnthemFile(code).empty() && audioAnthemFiles().size() >= most) {
        editorToast(fmt("Liste pleine : %d au plus", (int)most));
        return;
    }
    // Set before saving: if the save fails, the toast says so but the file stays assigned in the
    // running game.
    audioSetAnthemFile(code, path);
    g_anBrowse = false;
    if (saveAnthemFiles()) editorToast("Hymne associé : " + shown);
    else saveFailedToast(ANTHEM_FILES_FILE);
}

void takeDrop() {
    if (!IsFileDropped()) return;
    FilePathList files = LoadDroppedFiles();
    // Copied before UnloadDroppedFiles frees the list. Only the first of several dropped files is
    // used.
    const std::string path = files.count > 0 ? files.paths[0] : "";
    UnloadDroppedFiles(files);
    if (path.empty()) return;
    // This runs before screenAnthems corrects g_anSel, so it makes its own range check before
    // indexing NATIONS.
    if (g_anSel < 0 || g_anSel >= NUM_NATIONS) editorToast("Choisissez d'abord une sélection");
    else if (!isMusicFile(path)) editorToast("Format non reconnu (OGG, MP3, WAV, FLAC)");
    else assign(NATIONS[g_anSel].code, path, GetFileName(path.c_str()));
}

void listView(const std::vector<int>& nations) {
    drawTextInWidthCentered(fmt("Hymnes réels : %d sélections ; 6 hymnes originaux pour les autres.",
                                 realAnthemCount(nations)), 320, 30, 620, 10, C_DIM);
    const int chosen = listRun(
        g_anLW, (int)nations.size(), 20, 44, 600, 18, 14,
        [&](int i, int x, int y, bool sel) {
            // i is a place in the sorted list, not a nation's index; the tables need n.
            const int n = nations[i];
            const std::string code = NATIONS[n].code;
            const std::string anthem = audioAnthemName(code);
            const std::string file = audioAnthemFile(code);
            drawTextInWidth(g_world.teams[n].name, x + 6, y + 2, 190, 10, sel ? BLACK : C_TXT);
            // A real score's title is its own name; the generic ones are the game's texts.
            // The title runs to the row's end, or to the chosen file's name.
            const int titleWidth = file.empty() ? 600 - 216 : 176;
            if (generic(anthem)) drawTextPx(anthem, x + 210, y + 2, 10, sel ? BLACK : C_DIM);
            else drawTextVerbatim(fitTextVerbatim(anthem, titleWidth, 10), x + 210, y + 2, 10, sel ? BLACK : C_HI);
            if (!file.empty())
                drawTextVerbatim(fitTextVerbatim(GetFileName(file.c_str()), 200, 10), x + 390, y + 2, 10,
                                 sel ? BLACK : C_GOOD);
        },
        true);
    drawFooter("OK : écouter / choisir un fichier   Retour");
    if (IN.back) {
        audioStopAnthem();
        g_screen = SCR_EDIT_MENU;
        return;
    }
    if (chosen >= 0 && chosen < (int)nations.size()) {
        g_anSel = nations[chosen];
        // Otherwise the page's four-item menu would open with the cursor of the nation list.
        g_anLW = ListW{};
    }
}

void leavePage(const std::vector<int>& nations) {
    audioStopAnthem();
    // Kept before g_anSel is cleared, to put the cursor back on the nation just left. If it is no
    // longer in the list, the cursor stays where a fresh ListW has it.
    const int left = g_anSel;
    g_anSel = -1;
    g_anLW = ListW{};
    const auto at = std::find(nations.begin(), nations.end(), left);
    if (at != nations.end()) g_anLW.sel = (int)(at - nations.begin());
}

void pageView(const std::vector<int>& nations) {
    const std::string code = NATIONS[g_anSel].code;
    const Team& team = g_world.teams[g_anSel];
    const std::string file = audioAnthemFile(code);
    drawKitIcon(team.kits[0], 40, 44, 3);
    drawTextPx(team.name, 72, 46, 20, C_HI);
    const std::string anthem = audioAnthemName(code);
    if (generic(anthem)) {
        drawTextPx("Hymne intégré : " + anthem, 72, 70, 10, C_TXT);
    } else {
        // The label and the title are drawn apart so that the title goes out verbatim; the label's
        // measured width plus 4 pixels places it.
        const int w = textWidth("Hymne intégré :", 10) + 4;
        drawTextPx("Hymne intégré :", 72, 70, 10, C_TXT);
        drawTextVerbatim(anthem, 72 + w, 70, 10, C_TXT);
    }
    if (!file.empty()) {
        const int w = textWidth("Fichier musical :", 10) + 4;
        drawTextPx("Fichier musical :", 72, 84, 10, C_GOOD);
        // Label and path share 540 pixels from x 72, so a longer label leaves less room for the
        // path.
        drawTextVerbatim(fitTextVerbatim(file, 540 - w, 10), 72 + w, 84, 10, C_GOOD);
        // Checked while drawing, so a file moved away is reported here, though its assignment is
        // kept.
        if (!FileExists(file.c_str()))
            drawTextPx("Fichier introuvable : l'hymne intégré sera joué.", 72, 96, 10, C_BAD);
    } else {
        drawTextPx("Fichier musical : aucun (l'hymne intégré est joué)", 72, 84, 10, C_DIM);
    }
    // Built anew each frame, so the first entry follows the playback. The order must match the
    // switch below and the test for 3.
    const std::string items[4] = {audioAnthemPlaying() ? "Arrêter l'écoute" : "Écouter l'hymne",
                                  "Choisir un fichier musical...", "Retirer le fichier (hymne intégré)", "Retour"};
    const int chosen = listRun(
        g_anLW, 4, 170, 130, 300, 4, 20,
        [&](int i, int x, int y, bool sel) {
            drawTextInWidthCentered(items[i], x + 150, y + 5, 288, 10, sel ? MENU_DARK : C_TXT);
        },
        true);
    drawTextCentered("Formats : OGG, MP3, WAV, FLAC. Les hymnes sont joués même si la musique est coupée.", 320, 316,
                     10, C_DIM, false);
    drawFooter("OK : valider   Retour   (glisser-déposer un fichier sur la fenêtre : l'associer)");
    // Tested before the switch, because leavePage sets g_anSel to -1 and the page is then over.
    if (IN.back || chosen == 3) {
        leavePage(nations);
        return;
    }
    switch (chosen) {
        case 0:
            if (audioAnthemPlaying()) audioStopAnthem();
            else audioAnthemCode(code);
            break;
        case 1:
            g_anBrowse = true;
            // Only the browser's list state is reset; whatever else g_anFiles holds is kept from
            // the last visit.
            g_anFiles.lw = ListW{};
            break;
        case 2:
            audioSetAnthemFile(code, "");
            if (saveAnthemFiles()) editorToast("Hymne intégré rétabli");
            else saveFailedToast(ANTHEM_FILES_FILE);
            break;
        default: break;
    }
}

void browserView() {
    const std::string code = NATIONS[g_anSel].code;
    const Ent* file = fileBrowserRun(g_anFiles, "hymnes", isMusicFile,
                                     "Hymne " + teamInSentence(g_anSel, NameRole::OF) + " : choisir un fichier musical",
                                     "Aucun fichier OGG, MP3, WAV ou FLAC dans ce dossier.");
    drawFooter("OK : ouvrir / choisir   Retour   (vous pouvez aussi glisser-déposer un fichier sur la fenêtre)");
    // Goes back to the nation's page, not to the list, since g_anSel is untouched.
    if (IN.back) {
        g_anBrowse = false;
        return;
    }
    if (file) {
        // A copy, so that the strings handed to assign do not depend on the entry the browser
        // points to.
        const Ent chosen = *file;
        assign(code, chosen.path, chosen.label);
    }
}

}  // namespace

std::vector<int> anthemNations() {
    std::vector<int> nations;
    // Stops at the shorter of the two tables, since the indices returned are used in both.
    for (int n = 0; n < NUM_NATIONS && n < (int)g_world.teams.size(); ++n)
        if (nationEligible(n)) nations.push_back(n);
    // Sorted by name for display; teams with equal names stay in index order.
    std::stable_sort(nations.begin(), nations.end(),
                     [](int a, int b) { return g_world.teams[a].name < g_world.teams[b].name; });
    return nations;
}

// Counts the nations whose built-in anthem has a title of its own; files attached by the user play
// no part.
int realAnthemCount(const std::vector<int>& nations) {
    int real = 0;
    for (int n : nations)
        if (!generic(audioAnthemName(NATIONS[n].code))) ++real;
    return real;
}

// Clears the selection and the browser flag, so the editor opens on the list whatever was shown
// before.
void openAnthems() {
    g_anLW = ListW{};
    g_anSel = -1;
    g_anBrowse = false;
    g_screen = SCR_ANTHEMS;
}

void screenAnthems() {
    // Comes before anything here reads or changes the assignments.
    loadAnthemFiles();
    drawBackground("Éditeur d'hymnes");
    const std::vector<int> nations = anthemNations();
    // Handled before the view is drawn, so a dropped file shows on the page in the same frame.
    takeDrop();
    // A selection beyond either table falls back to the list, because the page and the browser
    // index with it unchecked.
    if (g_anSel >= NUM_NATIONS || g_anSel >= (int)g_world.teams.size()) g_anSel = -1;
    if (g_anSel < 0) listView(nations);
    else if (g_anBrowse) browserView();
    else pageView(nations);
}
