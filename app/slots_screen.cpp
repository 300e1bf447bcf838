// Screen 13, the save slots: saves the running career into one of five slots,
// or loads the automatic save or a slot. The save file itself is the career
// save's; this screen chooses the file, writes the slot's one-line
// description, asks before overwriting and, after a load, puts the career
// hub's state in order.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/autosave.h"
#include "app/career_screens/hub.h"
#include "app/clean_slate.h"
#include "app/confirm.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/shell_screens.h"
#include "career/career.h"
#include "career/international/intl.h"
#include "career/save/container.h"
#include "career/save/load_report.h"
#include "platform/paths.h"
#include "platform/progress.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

bool g_slotSave = true;
ListW g_slotLW;

namespace {

// The slot last saved to or loaded from on this screen in the run, as the
// load list counts its rows: 0 the automatic save, 1..5 the slots; -1 none.
int g_slotLast = -1;

bool careerSave(const std::string& path, WriteFailure& failure) { return g_career.save(path, &failure); }
bool careerLoad(const std::string& path, LoadReport& report) { return g_career.load(path, &report); }

constexpr char SAVE_FOLDER[] = "saves";
constexpr char AUTO_SAVE[] = "saves/auto.sav";
constexpr char AUTO_DESCRIPTION[] = "saves/auto.txt";
constexpr char EMPTY_SLOT[] = "(vide)";
constexpr size_t DESCRIPTION_MAX = 255;  // bytes of a description's first line that are read
constexpr float MESSAGE_SECONDS = 6.0f;   // a failure or a backup loaded: longer to read than a plain toast

std::string slotPath(int n, const char* ext) { return fmt("saves/partie%d.%s", n, ext); }

// The first line of a description file, without its line end; false when the
// file does not exist. A file whose first line cannot be read gives "".
bool readDescription(const std::string& path, std::string& out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char line[DESCRIPTION_MAX + 1];
    out = std::fgets(line, sizeof line, f) ? line : "";
    std::fclose(f);
    // A line cut at the byte limit must not end inside a character.
    if (out.size() == DESCRIPTION_MAX) {
        size_t lead = out.size();
        while (lead > 0 && ((unsigned char)out[lead - 1] & 0xC0) == 0x80) --lead;
        if (lead > 0 && (unsigned char)out[lead - 1] >= 0xC0) {
            unsigned char c = (unsigned char)out[lead - 1];
            size_t need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            if (out.size() - (lead - 1) < need) out.resize(lead - 1);
        }
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return true;
}

void toast(const std::string& text, float seconds = TOAST_SECONDS) {
    g_toast = text;
    g_toastT = seconds;
}

bool coachingNation() { return g_career.coachMode && g_career.mode == MODE_NATIONAL; }

// A folder as the player finds it: from the root of the file system.
std::string shownFolder(const std::string& folder) {
    if (!folder.empty() && folder[0] == '/') return folder;
    char here[4096];
    if (!getcwd(here, sizeof here)) return folder;
    return folder == "." ? std::string(here) : std::string(here) + "/" + folder;
}

std::string baseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void saveSlot(int n) {
    const std::string path = slotPath(n, "sav");
    WriteFailure failure;
    bool saved;
    {
        ProgressTask task("Sauvegarde de la partie");
        saved = g_slotSaveFn(path, failure);
    }
    if (!saved) {
        toast(saveFailureText(failure, path), MESSAGE_SECONDS);
        return;
    }
    // The save counts as done even when its description cannot be written.
    std::string txt = slotPath(n, "txt");
    if (!writeFileReplacing(txt, saveDescription(g_career) + "\n"))
        std::fprintf(stderr, "SAVE: could not write [%s]\n", txt.c_str());
    toast("Partie sauvegardée");
    g_slotLast = n;
    ++g_lvlStampCounter;
    g_screen = SCR_HUB;
    if (coachingNation()) g_career.coachApplySquad();
}

// Loads the load list's row: 0 the automatic save, 1..5 a slot.
void loadRow(int row) {
    const std::string path = row == 0 ? std::string(AUTO_SAVE) : slotPath(row, "sav");
    LoadReport report;
    bool loaded;
    {
        ProgressTask task("Chargement de la partie");
        // A failed load leaves the running career (the loader's rule) and the shell's flags as they were.
        loaded = loadOnCleanSlate([&path, &report] { return g_slotLoadFn(path, report); });
    }
    if (!loaded && report.runningLost) {
        // The refused file took the running career with it: the game starts
        // again from its main menu, every save on disk as it was.
        cleanSlate();
        g_screen = SCR_MAIN;
        toast("Chargement refusé et partie en cours perdue (mémoire insuffisante) : retour au menu principal, "
              "les sauvegardes sont intactes",
              MESSAGE_SECONDS);
        return;
    }
    if (!loaded) {
        toast(loadFailureText(report.fault), MESSAGE_SECONDS);
        return;
    }
    g_slotLast = row;
    g_careerActive = true;
    g_needAdvance = true;
    g_hubNotice = "Partie chargée";
    if (report.fromBackup) {
        // Said twice: the hub's line is cut to its panel, the toast is whole.
        g_hubNotice = backupLoadedText(report.fault, seasonDateText(g_career.season.date, g_career.season.year));
        toast(g_hubNotice, MESSAGE_SECONDS);
    }
    ++g_lvlStampCounter;
    // Only draws made after the load are announced.
    const std::vector<Competition>& comps = g_career.season.competitions;
    for (int i = 0; i < (int)comps.size(); ++i) g_drawSeen[i] = (int)comps[i].stages.size();
    g_drawSeenYear = g_career.year;
    ++g_lvlStampCounter;
    g_screen = SCR_HUB;
    if (coachingNation()) g_career.coachApplySquad();
}

}  // namespace

bool (*g_slotSaveFn)(const std::string& path, WriteFailure& failure) = careerSave;
bool (*g_slotLoadFn)(const std::string& path, LoadReport& report) = careerLoad;

std::string saveFailureText(const WriteFailure& failure, const std::string& savePath) {
    switch (failure.fault) {
    case WriteFault::DiskFull: return "Erreur de sauvegarde : disque plein";
    case WriteFault::NoPermission:
        return fmt("Erreur de sauvegarde : pas le droit d'écrire dans %s", shownFolder(failure.path).c_str());
    case WriteFault::FolderInTheWay:
        if (failure.path == savePath) return "Erreur de sauvegarde : un dossier porte le nom de la sauvegarde";
        return fmt("Erreur de sauvegarde : un dossier porte le nom de %s", baseName(failure.path).c_str());
    case WriteFault::NotAFile:
        return "Erreur de sauvegarde : l'emplacement est bloqué par un fichier qui n'est pas une sauvegarde";
    case WriteFault::None:
    case WriteFault::Other: break;
    }
    return "Erreur de sauvegarde";
}

std::string loadFailureText(LoadFault fault) {
    switch (fault) {
    case LoadFault::Absent: return "Impossible de charger cet emplacement : sauvegarde absente";
    case LoadFault::Newer: return "Impossible de charger cet emplacement : sauvegarde d'une version plus récente du jeu";
    case LoadFault::TooOld: return "Impossible de charger cet emplacement : sauvegarde trop ancienne pour cette version";
    case LoadFault::NotAFile: return "Impossible de charger cet emplacement : ce n'est pas un fichier";
    case LoadFault::Unreadable: return "Impossible de charger cet emplacement : lecture du fichier refusée";
    case LoadFault::None:
    case LoadFault::Damaged: break;
    }
    return "Impossible de charger cet emplacement : sauvegarde endommagée";
}

std::string backupLoadedText(LoadFault fault, std::string date) {
    // A month in running French text takes no capital.
    if (!date.empty() && date[0] >= 'A' && date[0] <= 'Z') date[0] = (char)(date[0] - 'A' + 'a');
    const char* cause = "Sauvegarde endommagée";
    switch (fault) {
    case LoadFault::Absent: cause = "Sauvegarde absente"; break;
    case LoadFault::Newer: cause = "Sauvegarde d'une version plus récente"; break;
    case LoadFault::TooOld: cause = "Sauvegarde trop ancienne"; break;
    case LoadFault::NotAFile: cause = "Sauvegarde introuvable"; break;
    case LoadFault::Unreadable: cause = "Sauvegarde illisible"; break;
    case LoadFault::None:
    case LoadFault::Damaged: break;
    }
    return fmt("%s : sauvegarde précédente chargée (%s)", cause, date.c_str());
}

void recoverSaveFolder() {
    std::vector<std::string> saves = {AUTO_SAVE};
    for (int n = 1; n <= SLOT_COUNT; ++n) saves.push_back(slotPath(n, "sav"));
    for (const std::string& save : saves) {
        if (saveContainerRecover(save) == SaveLeftover::Restored)
            std::fprintf(stderr, "SAVE: [%s] restored from the save interrupted before its end\n", save.c_str());
        // The description written beside it.
        const std::string description = save.substr(0, save.size() - 3) + "txt.tmp";
        struct stat st;
        if (lstat(description.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) unlink(description.c_str());
    }
}

void appSetSlotSave(bool save) { g_slotSave = save; }

void openLoadSlots() {
    g_slotSave = false;
    g_slotLW = ListW{g_slotLast < 0 ? 0 : g_slotLast, 0, -1.0f};
    g_screen = SCR_SLOTS;
}

std::string slotInfo(int i) {
    std::string d;
    return readDescription(slotPath(i + 1, "txt"), d) ? d : EMPTY_SLOT;
}

void screenSlots() {
    const bool saving = g_slotSave;
    drawBackground(saving ? "Sauvegarder" : "Charger une partie");
    std::vector<std::string> rows;
    if (!saving) {
        std::string autoLine;
        if (!readDescription(AUTO_DESCRIPTION, autoLine) || autoLine.empty()) autoLine = EMPTY_SLOT;
        rows.push_back("Sauvegarde automatique : " + autoLine);
    }
    for (int n = 1; n <= SLOT_COUNT; ++n) rows.push_back(fmt("Emplacement %d : %s", n, slotInfo(n - 1).c_str()));
    const int count = (int)rows.size();
    auto drawRow = [&](int r, int x, int y, bool highlighted) {
        Color ink = highlighted ? BLACK : (!saving && r == 0) ? C_HI : C_TXT;
        drawTextInWidth(rows[r], x + 8, y + 7, 540, 10, ink);
    };
    int r = listRun(g_slotLW, count, 40, 50, 560, count, 24, drawRow, true);
    if (saving)
        drawTextCentered("La partie est aussi sauvegardée automatiquement après chaque match.", 320, 60 + 24 * count,
                         10, Color{150, 170, 210, 255}, false);
    drawFooter("OK : valider   Retour");

    if (IN.back) {
        g_screen = saving ? SCR_HUB : SCR_MAIN;
        return;
    }
    if (r < 0) return;
    ensureDir(SAVE_FOLDER);  // when it cannot be made, the save or load fails and says so
    if (saving) {
        int n = r + 1;
        if (slotInfo(r) == EMPTY_SLOT) {
            saveSlot(n);
            return;
        }
        askConfirm(fmt("Écraser la sauvegarde de l'emplacement %d ?", n), [n] { saveSlot(n); }, "Écraser", "Annuler",
                   nullptr);
        return;
    }
    loadRow(r);
}
