// Manager profiles and their file (see managers.h).
#include "app/matchday/managers.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "app/shell.h"
#include "career/career.h"
#include "platform/paths.h"
#include "platform/raylib/raylib.h"
#include "world/text.h"
#include "world/world.h"

const char* const MANAGERS_HEADER =
    "# managers : nom|pays (code)|peau (0-3)|cheveux (0-4)|âge|jour|mois|lieu de naissance|"
    "diplôme (0 Pro, 1 A, 2 B, 3 aucun)|genre (0 homme, 1 femme)\n";

std::vector<ManagerDef> g_managers;
int g_managerSel = -1;
bool g_managersLoaded = false;

int g_mgEdit = -1;
int g_mgField = 0;
bool g_mgTyping = false;
ListW g_mgLW;
int g_mgReturn = -1;

namespace {

constexpr int SKIN_COUNT = 6;   // SKIN_NAMES
constexpr int HAIR_COUNT = 7;   // HAIR_NAMES

// A number field as the format reads it: its leading integer, 0 when it has
// none, held within the range of an int.
int number(const std::string& field) {
    const long v = std::strtol(field.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return (int)v;
}

int clampTo(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }
int wrapTo(int v, int count) { return ((v % count) + count) % count; }

// The next whole line of the file, its line ends removed; tooLong when it
// held more than MANAGER_LINE_MAX bytes. False at the end of the file.
bool readLine(std::FILE* file, std::string& line, bool& tooLong) {
    line.clear();
    int c = 0;
    bool any = false;
    while ((c = std::fgetc(file)) != EOF) {
        any = true;
        if (c == '\n') break;
        line.push_back((char)c);
    }
    if (!any) return false;
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    tooLong = line.size() > (size_t)MANAGER_LINE_MAX;
    return true;
}

}  // namespace

bool parseManagerLine(const std::string& line, ManagerDef& out) {
    if (line.empty() || line[0] == '#') return false;
    const std::vector<std::string> f = splitOn(line.c_str(), '|');
    const size_t n = f.size();
    ManagerDef m;
    m.name = f[0];
    if (n >= 2) m.nation = f[1];
    if (n >= 3) m.skin = wrapTo(number(f[2]), SKIN_COUNT);
    if (n >= 4) m.hair = wrapTo(number(f[3]), HAIR_COUNT);
    if (n >= 5) m.age = clampTo(number(f[4]), 25, 85);
    if (n >= 9) {
        m.birthDay = clampTo(number(f[5]), 1, 31);
        m.birthMonth = clampTo(number(f[6]), 1, 12);
        m.birthplace = f[7];
        m.diploma = number(f[8]) & 3;
    }
    if (n >= 10) m.gender = number(f[9]) != 0 ? 1 : 0;
    if (m.name.empty()) return false;
    out = std::move(m);
    return true;
}

std::string managerLine(const ManagerDef& m) {
    return m.name + "|" + m.nation + "|" +
           fmt("%d|%d|%d|%d|%d|", m.skin, m.hair, m.age, m.birthDay, m.birthMonth) + m.birthplace +
           fmt("|%d|%d", m.diploma, m.gender);
}

void loadManagers() {
    if (g_managersLoaded) return;
    g_managersLoaded = true;
    std::FILE* file = std::fopen(MANAGERS_FILE, "rb");
    if (!file) return;
    std::string line;
    bool tooLong = false;
    int lineNumber = 0;
    while (readLine(file, line, tooLong)) {
        ++lineNumber;
        if (tooLong) {
            std::fprintf(stderr, "MANAGERS: line %d longer than %d bytes, skipped [%s]\n", lineNumber,
                         MANAGER_LINE_MAX, MANAGERS_FILE);
            continue;
        }
        ManagerDef m;
        if (parseManagerLine(line, m)) g_managers.push_back(std::move(m));
    }
    std::fclose(file);
}

void saveManagers() {
    std::string bytes = MANAGERS_HEADER;
    for (const ManagerDef& m : g_managers) bytes += managerLine(m) + "\n";
    if (!writeFileReplacing(MANAGERS_FILE, bytes))
        std::fprintf(stderr, "MANAGERS: cannot write the profiles, the saved ones are kept [%s]\n", MANAGERS_FILE);
}

bool requireManager(int back) {
    loadManagers();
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
        while (GetCharPressed() != 0) {
        }
        saveManagers();
        g_mgReturn = back;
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
