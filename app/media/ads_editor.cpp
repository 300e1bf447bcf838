// Screen 85, the advertising editor (see ads_editor.h).
#include "app/media/ads_editor.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <vector>

#include "app/editors/editor_forms.h"
#include "app/matchday/custom_ads.h"
#include "app/media/media_files.h"
#include "app/screen_frame.h"
#include "app/screens.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "platform/input.h"
#include "platform/raylib/raylib.h"
#include "render/render.h"
#include "render/text.h"
#include "render/text_verbatim.h"
#include "world/text.h"

// Runs the advertising editor as one of three views chosen from shared state: the file browser
// while g_aeBrowse is 0 or 1, the menu of one image while g_aeSel points into g_customAds, and
// otherwise the list. Dropped files are taken before the view is chosen. Additions, changes of
// kind and removals all alter g_customAds first and then call saveCustomAds, which writes the list
// and updates the boards even when the writing fails.
ListW g_aeLW;
int g_aeSel = -1;
int g_aeBrowse = -1;
ListW g_aeMenuLW;
FileBrowser g_aeFiles;

namespace {

constexpr Color DARK_BOX{10, 14, 30, 230};
constexpr Color PANEL_FRAME{230, 230, 240, 255};
constexpr Color PANEL_INNER{244, 244, 244, 255};
constexpr Color MENU_DARK{20, 20, 40, 255};
constexpr float PANEL_RATIO = 276.0f / 40.0f;
constexpr float TV_RATIO = 16.0f / 9.0f;

// Draws the texture scaled to fit (w, h) and centred from (x, y).
void drawFit(const Texture2D& tex, int x, int y, int w, int h) {
    // The smaller of the two ratios keeps the whole image visible. A 276 x 40 panel in a 420 x 60
    // box gets min(1.52, 1.5) = 1.5, so it is drawn 414 x 60 with 3 pixels free on each side.
    const float s = std::min((float)w / tex.width, (float)h / tex.height);
    const float dw = tex.width * s, dh = tex.height * s;
    DrawTexturePro(tex, Rectangle{0, 0, (float)tex.width, (float)tex.height},
                   Rectangle{x + (w - dw) / 2, y + (h - dh) / 2, dw, dh}, Vector2{0, 0}, 0, WHITE);
}

// Adds an image of the kind being browsed (a panel when the browser is
// closed) and tells how it went.
void addImage(const std::string& path, const std::string& shown) {
    const bool tv = g_aeBrowse == 1;
    // The path and the list length are both checked before anything is added, so a refused image
    // leaves the list and its file untouched.
    if (!mediaPathFits(MediaList::Ads, tv ? "TV" : "PANNEAU", path)) {
        editorToast("Chemin de fichier trop long ou invalide");
        return;
    }
    const size_t most = mediaListFile(MediaList::Ads).maxEntries;
    if (g_customAds.size() >= most) {
        editorToast(fmt("Liste pleine : %d au plus", (int)most));
        return;
    }
    g_customAds.push_back(CustomAd{tv, path});
    // The success message waits for the write; on failure saveCustomAds has already shown its own
    // message, and the image stays in the list.
    if (saveCustomAds()) editorToast("Image ajoutée : " + shown);
}

// Dropped images are added, the first frame they come, in every view.
void takeDrop() {
    if (!IsFileDropped()) return;
    FilePathList files = LoadDroppedFiles();
    // The paths are copied into strings because UnloadDroppedFiles frees the ones raylib returned.
    std::vector<std::string> paths(files.paths, files.paths + files.count);
    UnloadDroppedFiles(files);
    // Files that are not images are skipped without a message. Each accepted one is saved
    // separately, so a full list stops the later ones but keeps those already added.
    for (const std::string& path : paths)
        if (isImageFile(path)) addImage(path, GetFileName(path.c_str()));
    // The browser is closed after the loop because addImage reads g_aeBrowse to tell a television
    // page from a panel.
    g_aeBrowse = -1;
}

void browserView() {
    const bool tv = g_aeBrowse == 1;
    // The result is null in frames where no file has been chosen, so the preview and footer below
    // keep being drawn while the user browses.
    const Ent* file = fileBrowserRun(g_aeFiles, "pubs", isImageFile,
                                     tv ? "Page de pub TV : taille conseillée 640 x 360 px (16:9)"
                                        : "Panneau du stade : taille conseillée 276 x 40 px (7:1)",
                                     "Aucune image PNG, JPG ou BMP dans ce dossier.", 360, 16);
    const std::vector<Ent>& rows = g_aeFiles.rows;
    const int hl = std::clamp(g_aeFiles.lw.sel, 0, (int)rows.size() - 1);
    if (!rows.empty() && !rows[hl].isDir) {
        DrawRectangle(392, 56, 234, 140, DARK_BOX);
        if (const Texture2D* tex = adTexture(rows[hl].path)) {
            drawFit(*tex, 396, 60, 226, 132);
            drawTextCentered(fmt("%d x %d px", tex->width, tex->height), 509, 202, 10, C_TXT, false);
        }
    }
    drawFooter("OK : ouvrir / choisir   Retour   (glisser-déposer une image sur la fenêtre)");
    // Going back wins over a file chosen in the same frame, and nothing is added.
    if (IN.back) {
        g_aeBrowse = -1;
        return;
    }
    if (file) {
        const Ent chosen = *file;
        addImage(chosen.path, chosen.label);
        g_aeBrowse = -1;
    }
}

void closeMenu() {
    g_aeSel = -1;
    // The menu's list state is reset too, so the next image's menu does not inherit this one's
    // selected row.
    g_aeMenuLW = ListW{};
}

void menuView() {
    // This reference points into g_customAds and dies with the erase below. It is taken afresh
    // each frame, after takeDrop may have grown the vector and moved its elements.
    CustomAd& ad = g_customAds[g_aeSel];
    // The kind is copied so that the whole frame is laid out for one kind; a switch shows from the
    // next frame.
    const bool tv = ad.tv;
    drawTextPx(tv ? "PAGE DE PUB TV" : "PANNEAU DU STADE", 20, 34, 10, C_HI);
    drawTextVerbatim(fitTextVerbatim(ad.image, 600, 10), 20, 48, 10, C_DIM);
    const Rectangle inner = tv ? Rectangle{160, 66, 320, 180} : Rectangle{110, 66, 420, 60};
    if (tv) {
        DrawRectangle(158, 64, 324, 184, PANEL_FRAME);
        DrawRectangle(160, 66, 320, 180, BLACK);
    } else {
        DrawRectangle(108, 64, 424, 64, PANEL_FRAME);
        DrawRectangle(110, 66, 420, 60, PANEL_INNER);
    }
    if (const Texture2D* tex = adTexture(ad.image)) {
        drawFit(*tex, (int)inner.x, (int)inner.y, (int)inner.width, (int)inner.height);
        // A height below 2 counts as 1, which rules out a division by zero.
        const float ratio = (float)tex->width / (tex->height < 2 ? 1 : tex->height);
        const float advised = tv ? TV_RATIO : PANEL_RATIO;
        // The ratio is shown as good within 20 % of the advised one. For a television page that is
        // 1.78 give or take 0.36, so 16:10 (1.60) passes and 4:3 (1.33) does not.
        const bool close = std::abs(ratio - advised) < 0.2f * advised;
        drawTextCentered(fmt("Image : %d x %d px  (rapport %.2f, conseillé %.2f)", tex->width, tex->height, ratio,
                             advised),
                         320, tv ? 256 : 136, 10, close ? C_GOOD : C_HI, false);
    } else {
        drawTextCentered("Image introuvable", 320, tv ? 151 : 91, 10, C_BAD, false);
    }
    drawTextCentered(tv ? "Taille conseillée : 640 x 360 px (ou 1280 x 720). Affichée en plein écran pendant les "
                          "pauses publicitaires."
                        : "Taille conseillée : 276 x 40 px (rapport 7:1). Affichée sur les panneaux autour du "
                          "terrain (69 x 10 pixels).",
                     320, tv ? 270 : 150, 10, C_DIM, false);
    // The first item names the kind the image would become, not the one it has.
    const std::string items[3] = {tv ? "Utiliser comme panneau du stade" : "Utiliser comme page de pub TV",
                                  "Retirer cette publicité", "Retour"};
    const int chosen = listRun(
        g_aeMenuLW, 3, 170, tv ? 290 : 170, 300, 3, 20,
        [&](int i, int x, int y, bool sel) {
            drawTextInWidthCentered(items[i], x + 150, y + 5, 288, 10, sel ? MENU_DARK : C_TXT);
        },
        true);
    drawFooter("OK : valider   Retour");
    if (IN.back || chosen == 2) {
        closeMenu();
        return;
    }
    if (chosen == 0) {
        ad.tv = !ad.tv;
        // The result can be ignored because saveCustomAds reports a failure itself; the menu stays
        // open on the same image.
        saveCustomAds();
    } else if (chosen == 1) {
        g_customAds.erase(g_customAds.begin() + g_aeSel);
        // After the erase g_aeSel would point at the next image or past the end, so the menu must
        // close.
        closeMenu();
        if (saveCustomAds()) editorToast("Publicité retirée");
    }
}

void listView() {
    drawTextCentered("Images affichées sur les panneaux du stade et pendant les pages de publicité des matchs "
                     "télévisés.",
                     320, 30, 10, C_DIM, false);
    const int n = (int)g_customAds.size();
    // Rows 0 and 1 add an image, rows 2 to n + 1 are the images and row n + 2 goes back. With
    // three images, row 4 is image 2 and row 5 is the way back.
    const int chosen = listRun(
        g_aeLW, n + 3, 20, 46, 340, 13, 18,
        [&](int i, int x, int y, bool sel) {
            if (i == 0) drawTextPx("+ Ajouter une image de panneau (276 x 40 px)", x + 6, y + 4, 10, sel ? BLACK : C_GOOD);
            else if (i == 1) drawTextPx("+ Ajouter une page de pub TV (640 x 360 px)", x + 6, y + 4, 10, sel ? BLACK : C_GOOD);
            else if (i == n + 2) drawTextPx("Retour", x + 6, y + 4, 10, sel ? BLACK : C_TXT);
            else {
                const CustomAd& ad = g_customAds[i - 2];
                drawTextPx(ad.tv ? "TV" : "PAN.", x + 6, y + 4, 10, sel ? BLACK : C_HI);
                drawTextVerbatim(fitTextVerbatim(GetFileName(ad.image.c_str()), 270, 10), x + 52, y + 4, 10,
                                 sel ? BLACK : C_TXT);
            }
        },
        true);
    DrawRectangle(372, 46, 254, 234, DARK_BOX);
    // The rows that are not images give an index below 0 or equal to n, so no texture is looked up
    // and the advice text is shown, as it is for an image that cannot be loaded.
    const int hl = g_aeLW.sel - 2;
    const Texture2D* tex = hl >= 0 && hl < n ? adTexture(g_customAds[hl].image) : nullptr;
    if (tex) {
        const bool tv = g_customAds[hl].tv;
        drawFit(*tex, 378, 52, 242, tv ? 136 : 36);
        drawTextCentered(fmt("%d x %d px", tex->width, tex->height), 499, tv ? 194 : 96, 10, C_TXT, false);
    } else {
        const std::vector<std::string> lines = wrapTextSz(
            "Panneaux : rapport 7:1, par exemple 276 x 40 px (affiché sur 69 x 10 pixels du terrain, un panneau sur "
            "deux). Pages TV : 640 x 360 px ou 1280 x 720 px, ajoutées aux publicités de la chaîne. Formats PNG, "
            "JPG ou BMP. Les images peuvent être rangées dans un dossier « pubs » à côté du jeu.",
            236, 10);
        for (size_t i = 0; i < lines.size(); ++i) drawTextVerbatim(lines[i], 380, 56 + 12 * (int)i, 10, C_TXT);
    }
    drawFooter("OK : choisir   Retour   (glisser-déposer des images sur la fenêtre : panneaux)");
    if (IN.back || chosen == n + 2) {
        g_screen = SCR_EDIT_MENU;
        return;
    }
    if (chosen == 0 || chosen == 1) {
        // The row number doubles as the browser mode: 0 for a panel, 1 for a television page.
        // Reordering the first two rows would swap the kinds.
        g_aeBrowse = chosen;
        g_aeFiles.lw = ListW{};
        g_aeFiles.listed.clear();   // read the folder again
    } else if (chosen >= 2 && chosen < n + 2) {
        g_aeSel = chosen - 2;
        g_aeMenuLW = ListW{};
    }
}

}  // namespace

bool saveCustomAds() {
    std::vector<MediaPair> entries;
    for (const CustomAd& ad : g_customAds) entries.push_back(MediaPair{ad.tv ? "TV" : "PANNEAU", ad.image});
    const bool written = saveMediaList(MediaList::Ads, entries);
    // The boards are updated before the result is looked at, so they match the list in memory even
    // if the file could not be written.
    applyCustomAds();
    if (!written) saveFailedToast(mediaListFile(MediaList::Ads).name);
    return written;
}

bool isImageFile(const std::string& path) {
    static const char* const EXTENSIONS[] = {".png", ".jpg", ".jpeg", ".bmp"};
    // A dot in front of the last slash belongs to a folder: in "pubs.v2/logo" the dot is at 4 and
    // the slash at 7, so the path has no extension. Both slash styles count as separators.
    const size_t dot = path.rfind('.');
    const size_t slash = path.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
    std::string ext = path.substr(dot);
    // The unsigned char parameter matters, since tolower is undefined for negative values, which
    // accented bytes could give.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    return std::any_of(std::begin(EXTENSIONS), std::end(EXTENSIONS), [&](const char* e) { return ext == e; });
}

void screenAdsEdit() {
    // Loading comes before takeDrop, which appends to the list and saves it; the other way round,
    // a drop could be saved without the entries not yet loaded.
    loadCustomAds();
    drawBackground("Publicités (images)");
    takeDrop();
    if (g_aeBrowse >= 0) browserView();
    else if (g_aeSel >= 0 && g_aeSel < (int)g_customAds.size()) menuView();
    else listView();
}
