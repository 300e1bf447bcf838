// Manager profiles and their file (see managers.h).
#include "app/matchday/managers.h"

#include <cstdio>

#include "app/shell.h"
#include "career/career.h"
#include "editor/edit_lines.h"
#include "platform/paths.h"
#include "platform/raylib/raylib.h"
#include "world/text.h"
#include "world/world.h"

// Holds the manager profiles in memory and passes the chosen one to a career. loadManagers reads
// the file once into g_managers, and saveManagers writes the whole list back. requireManager, the
// gate before a career starts, and applyChosenManager, which copies the choice into g_career, both
// load first, so callers need not do it.
std::vector<ManagerDef> g_managers;
int g_managerSel = -1;
bool g_managersLoaded = false;

int g_mgEdit = -1;
int g_mgField = 0;
bool g_mgTyping = false;
ListW g_mgLW;
int g_mgReturn = -1;
void (*g_mgResume)() = nullptr;

void loadManagers() {
    if (g_managersLoaded) return;
    // Set before the file is opened, so a missing file is not looked for again, and a second call
    // can't append the same profiles twice.
    g_managersLoaded = true;
    std::FILE* file = openEditFile(MANAGERS_FILE);
    if (!file) return;
    readManagers(file, g_managers);
    std::fclose(file);
}

void saveManagers() {
    std::string bytes = MANAGERS_HEADER;
    for (const ManagerDef& m : g_managers) bytes += managerLine(m) + "\n";
    if (!writeFileReplacing(MANAGERS_FILE, bytes))
        std::fprintf(stderr, "MANAGERS: cannot write the profiles, the saved ones are kept [%s]\n", MANAGERS_FILE);
}

bool requireManager(int back, void (*resume)()) {
    loadManagers();
    // An unset or outdated selection fails this test; if there are profiles, it ends up replaced
    // by index 0 below.
    if (g_managerSel >= 0 && g_managerSel < (int)g_managers.size()) return true;
    if (g_managers.empty()) {
        ManagerDef m;
        m.name = "Nouveau manager";
        g_managers.push_back(m);
        g_managerSel = g_mgEdit = (int)g_managers.size() - 1;
        g_mgField = 0;
        g_mgTyping = true;
        g_textMode = true;
        g_mgLW = ListW{};
        // Empties raylib's queue of typed characters, or keys pressed before the screen opened
        // could land in the name.
        while (GetCharPressed() != 0) {
        }
        saveManagers();
        g_mgReturn = back;
        g_mgResume = resume;
        g_screen = SCR_MANAGERS;
        g_toast = "Un entraîneur est obligatoire : créez votre manager";
        g_toastT = TOAST_SECONDS;
        return false;
    }
    g_managerSel = 0;
    g_toast = "Manager : " + g_managers[0].name + " (modifiable dans les options de carrière)";
    g_toastT = TOAST_SECONDS;
    return true;
}

void applyChosenManager() {
    const int sel = g_managerSel;
    loadManagers();
    Career& c = g_career;
    if (sel < 0 || sel >= (int)g_managers.size()) {
        c.managerName.clear();
        c.managerNation = -1;
        return;
    }
    const ManagerDef& m = g_managers[sel];
    c.managerName = m.name;
    c.managerNation = World::nationIndex(m.nation.c_str());
    c.managerSkin = (uint8_t)m.skin;
    c.managerHair = (uint8_t)m.hair;
    c.managerAge = m.age;
    c.managerBirthDay = (uint8_t)m.birthDay;
    c.managerBirthMonth = (uint8_t)m.birthMonth;
    c.managerBirthplace = m.birthplace;
    c.managerGender = (uint8_t)m.gender;
}
