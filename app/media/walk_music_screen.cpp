// Screen 83, the walk-out music: the competitions offered, a competition's
// page to listen to its music, choose a file (from the browser or dropped on
// the window) or remove it. Every change is written at once; its toast is
// shown only once the file was written.
#include <algorithm>
#include <string>
#include <vector>

#include "app/editors/editor_forms.h"
#include "app/media/media_files.h"
#include "app/media/walk_music.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "audio/audio.h"
#include "platform/input.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "render/text.h"
#include "render/text_verbatim.h"
#include "world/text.h"

namespace {

// Runs the walk-out music screen as three views: the list of competitions, the page of one
// competition and a file browser over that page. g_wmName and g_wmBrowse decide which view is
// drawn, so moving between them means changing those two. A file reaches the table through assign,
// whether it was dropped on the window or picked in the browser. Drops are handled before the view
// is chosen, so the view drawn already shows their effect.
constexpr Color MENU_DARK{20, 20, 40, 255};
constexpr Color NO_MUSIC{70, 80, 100, 255};

// Gives the open competition the file and tells how it went.
void assign(const std::string& path, const std::string& shown) {
    // Checked before the table is touched, so a refused path leaves the previous music in place.
    if (!mediaPathFits(MediaList::WalkMusic, g_wmName, path)) {
        editorToast("Chemin de fichier trop long ou invalide");
        return;
    }
    const size_t most = mediaListFile(MediaList::WalkMusic).maxEntries;
    // The limit stops new keys only; with a full table, a competition that already has music can
    // still change it.
    if (!g_walkFiles.count(g_wmName) && g_walkFiles.size() >= most) {
        editorToast(fmt("Liste pleine : %d au plus", (int)most));
        return;
    }
    g_walkFiles[g_wmName] = path;
    // Closed whether or not the write succeeds: the table has the new path either way, and a
    // failed write shows its own toast.
    g_wmBrowse = false;
    if (saveWalkMusic()) editorToast("Musique associée : " + shown);
}

void takeDrop(int index) {
    if (!IsFileDropped()) return;
    FilePathList files = LoadDroppedFiles();
    // Copied before the unload, which frees raylib's strings. Of several files dropped together,
    // the first is used.
    const std::string path = files.count > 0 ? files.paths[0] : "";
    // Unloading also ends the drop; otherwise IsFileDropped would stay true on the next frame.
    // That is why it comes before the refusals below.
    UnloadDroppedFiles(files);
    if (path.empty()) return;
    // A negative index means no competition's page is open to receive the file.
    if (index < 0) editorToast("Choisissez d'abord une compétition");
    else if (!isMusicFile(path)) editorToast("Format non reconnu (OGG, MP3, WAV, FLAC)");
    else assign(path, GetFileName(path.c_str()));
}

void listView(const std::vector<std::string>& names) {
    drawTextCentered("Choisissez une compétition : sa musique sera jouée à l'entrée des joueurs.", 320, 30, 10, C_DIM,
                     false);
    const int chosen = listRun(
        g_wmLW, (int)names.size(), 20, 44, 600, 18, 14,
        [&](int i, int x, int y, bool sel) {
            const auto entry = g_walkFiles.find(names[i]);
            const bool has = entry != g_walkFiles.end();
            DrawRectangle(x + 4, y + 3, 6, 9, sel ? BLACK : has ? C_GOOD : NO_MUSIC);
            drawTextInWidth(names[i], x + 16, y + 2, 280, 10, sel ? BLACK : C_TXT);
            if (has)
                drawTextVerbatim(fitTextVerbatim(GetFileName(entry->second.c_str()), 280, 10), x + 310, y + 2, 10,
                                 sel ? BLACK : C_GOOD);
        },
        true);
    drawFooter("OK : choisir   Retour");
    if (IN.back) {
        // Music started on a page must not play on after the screen is left.
        audioWalkoutStop();
        g_screen = SCR_EDIT_MENU;
        return;
    }
    if (chosen >= 0 && chosen < (int)names.size()) {
        // The name is kept rather than the row, because rows shift when the list is rebuilt.
        g_wmName = names[chosen];
        g_wmMenuLW = ListW{};
    }
}

void leavePage() {
    audioWalkoutStop();
    g_wmName.clear();
    g_wmMenuLW = ListW{};
}

void pageView() {
    const auto entry = g_walkFiles.find(g_wmName);
    // A copy, empty when the competition has no music; it does not depend on the map entry, which
    // the removal below erases.
    const std::string path = entry != g_walkFiles.end() ? entry->second : "";
    DrawRectangle(20, 40, 600, 64, Color{6, 12, 28, 200});
    DrawRectangle(20, 40, 4, 64, C_HI);
    drawTextInWidth(g_wmName, 34, 48, 570, 20, C_HI);
    if (!path.empty()) {
        const int w = textWidth("Musique :", 10) + 4;
        drawTextPx("Musique :", 34, 74, 10, C_GOOD);
        drawTextVerbatim(fitTextVerbatim(path, 570 - w, 10), 34 + w, 74, 10, C_GOOD);
        // The entry is kept even when its file is missing, so the page warns and leaves the choice
        // to the player.
        if (!FileExists(path.c_str())) drawTextPx("Fichier introuvable.", 34, 88, 10, C_BAD);
    } else {
        drawTextPx("Aucune musique : entrée des joueurs avec le bruit du stade.", 34, 74, 10, C_DIM);
    }
    // The first row is a switch: its label follows the player's state, as does its action in case
    // 0.
    const std::string items[4] = {audioWalkoutPlaying() ? "Arrêter l'écoute" : "Écouter la musique",
                                  "Choisir un fichier musical...", "Retirer la musique", "Retour"};
    const int chosen = listRun(
        g_wmMenuLW, 4, 170, 124, 300, 4, 20,
        [&](int i, int x, int y, bool sel) {
            drawTextInWidthCentered(items[i], x + 150, y + 5, 288, 10, sel ? MENU_DARK : C_TXT);
        },
        true);
    drawTextCentered("La musique démarre quand les équipes sortent du tunnel et s'efface avant les hymnes ou le "
                     "coup d'envoi.",
                     320, 304, 10, C_DIM, false);
    drawTextCentered("Le nom vaut aussi pour les groupes et les journées de la compétition (« Ligue 1 » couvre "
                     "« Ligue 1 - Groupe A »).",
                     320, 316, 10, C_DIM, false);
    drawFooter("OK : valider   Retour   (glisser-déposer un fichier sur la fenêtre : l'associer)");
    if (IN.back || chosen == 3) {
        leavePage();
        return;
    }
    switch (chosen) {
        case 0:
            // Playing is tested first, so listening can be stopped even when the competition has
            // no path any more.
            if (audioWalkoutPlaying()) audioWalkoutStop();
            else if (!path.empty()) audioWalkoutPlay(path);
            else editorToast("Aucune musique associée");
            break;
        case 1:
            g_wmBrowse = true;
            // The cursor starts afresh, while the folder last visited is left as it was.
            g_wmFiles.lw = ListW{};
            g_wmFiles.listed.clear();   // read the folder again
            break;
        case 2:
            g_walkFiles.erase(g_wmName);
            // The file being listened to may be the one just removed.
            audioWalkoutStop();
            if (saveWalkMusic()) editorToast("Musique retirée");
            break;
        default: break;
    }
}

void browserView() {
    const Ent* file = fileBrowserRun(g_wmFiles, "musiques", isMusicFile,
                                     g_wmName + " : choisir la musique d'entrée",
                                     "Aucun fichier OGG, MP3, WAV ou FLAC dans ce dossier.");
    drawFooter("OK : ouvrir / choisir   Retour   (glisser-déposer un fichier sur la fenêtre)");
    if (IN.back) {
        // Back closes the browser alone; g_wmName still holds the competition, so its page returns
        // on the next frame.
        g_wmBrowse = false;
        return;
    }
    if (file) {
        // Copied so that the path and label do not hang on the browser's own list while assign
        // runs.
        const Ent chosen = *file;
        assign(chosen.path, chosen.label);
    }
}

}  // namespace

void screenWalkMusic() {
    loadWalkMusic();
    drawBackground("Musiques d'entrée");
    const std::vector<std::string>& names = walkCompetitions();
    // Both an empty name and one no longer offered end up as -1 for the drop.
    const auto at = g_wmName.empty() ? names.end() : std::find(names.begin(), names.end(), g_wmName);
    takeDrop(at == names.end() ? -1 : (int)(at - names.begin()));
    // A name offered only because it was a key of the table disappears once its music is removed;
    // its page then gives way to the list.
    if (g_wmName.empty() || std::find(names.begin(), names.end(), g_wmName) == names.end()) {
        g_wmName.clear();
        listView(walkCompetitions());
    } else if (g_wmBrowse) {
        browserView();
    } else {
        pageView();
    }
}
