// Screen 13, the save slots: saves the running career into one of five slots,
// or loads the automatic save or a slot. The save file itself is the career
// save's; this screen chooses the file, writes the slot's one-line
// description, asks before overwriting and, after a load, puts the career
// hub's state in order.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/clean_slate.h"
#include "app/confirm.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/shell_screens.h"
#include "career/career.h"
#include "career/international/intl.h"
#include "platform/paths.h"
#include "render/text.h"
#include "world/text.h"
#include "world/world.h"

bool g_slotSave = true;
ListW g_slotLW;

namespace {

bool careerSave(const std::string& path) { return g_career.save(path); }
bool careerLoad(const std::string& path) { return g_career.load(path); }

constexpr char SAVE_FOLDER[] = "saves";
constexpr char AUTO_SAVE[] = "saves/auto.sav";
constexpr char AUTO_DESCRIPTION[] = "saves/auto.txt";
constexpr char EMPTY_SLOT[] = "(vide)";
constexpr size_t DESCRIPTION_MAX = 255;  // bytes of a description's first line that are read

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

// The description line of the running career, by its mode.
std::string slotDescription(const Career& c) {
    if (c.mode == MODE_NATIONAL) {
        bool known = c.intlType >= 0 && c.intlType < NUM_INTL_TYPES;
        return fmt("%s %d", known ? INTL_NAMES[c.intlType] : "Tournoi international", c.year);
    }
    if (c.mode == MODE_CUSTOM) return c.customDef.name.empty() ? "Tournoi personnalisé" : c.customDef.name;
    std::string club = g_world.validTeam(c.userTeam) ? g_world.teams[c.userTeam].name : "";
    return fmt("%s - saison %d-%02d", club.c_str(), c.year, (c.year + 1) % 100);
}

void toast(const char* text) {
    g_toast = text;
    g_toastT = TOAST_SECONDS;
}

bool coachingNation() { return g_career.coachMode && g_career.mode == MODE_NATIONAL; }

void saveSlot(int n) {
    if (!g_slotSaveFn(slotPath(n, "sav"))) {
        toast("Erreur de sauvegarde");
        return;
    }
    // The save counts as done even when its description cannot be written.
    std::string txt = slotPath(n, "txt");
    if (!writeFileReplacing(txt, slotDescription(g_career) + "\n"))
        std::fprintf(stderr, "SAVE: could not write [%s]\n", txt.c_str());
    toast("Partie sauvegardée");
    ++g_lvlStampCounter;
    g_screen = SCR_HUB;
    if (coachingNation()) g_career.coachApplySquad();
}

void loadFrom(const std::string& path) {
    // A failed load leaves the running career (the loader's rule) and the shell's flags as they were.
    if (!loadOnCleanSlate([&path] { return g_slotLoadFn(path); })) {
        toast("Impossible de charger cet emplacement (sauvegarde absente ou d'une ancienne version)");
        return;
    }
    g_careerActive = true;
    g_needAdvance = true;
    g_hubNotice = "Partie chargée";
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

bool (*g_slotSaveFn)(const std::string& path) = careerSave;
bool (*g_slotLoadFn)(const std::string& path) = careerLoad;

void appSetSlotSave(bool save) { g_slotSave = save; }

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
        drawTextPx(fitText(rows[r], 540, 10), x + 8, y + 7, 10, ink);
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
    loadFrom(r == 0 ? std::string(AUTO_SAVE) : slotPath(r, "sav"));
}
