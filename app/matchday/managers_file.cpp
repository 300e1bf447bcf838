// The managers file's lines: their reading, checked as the other edit files'
// are, and their writing (see managers.h).
#include "app/matchday/managers.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "editor/edit_lines.h"
#include "world/text.h"

const char* const MANAGERS_HEADER =
    "# managers : nom|pays (code)|peau (0-3)|cheveux (0-4)|âge|jour|mois|lieu de naissance|"
    "diplôme (0 Pro, 1 A, 2 B, 3 aucun)|genre (0 homme, 1 femme)\n";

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

// A number field brought into lo..hi; `changed` names the field when it was not
// a number within the range.
int ranged(const std::string& field, int lo, int hi, const char* what, std::string& changed) {
    const int v = number(field);
    const int kept = clampTo(v, lo, hi);
    if ((kept != v || !editInt(field)) && changed.empty())
        changed = fmt("%s \"%s\" brought within %d..%d", what, field.c_str(), lo, hi);
    return kept;
}

// The profile of a line's fields; false when they give none (an empty name).
// `changed` tells the first value that was not taken as written.
bool parseFields(const std::vector<std::string>& f, ManagerDef& out, std::string& changed) {
    const size_t n = f.size();
    ManagerDef m;
    // Names are kept as long as the managers' screen lets one be typed.
    m.name = editName(f[0], MANAGER_NAME_MAX);
    if (m.name != f[0]) changed = "name cut or mended";
    if (n >= 2) m.nation = editName(f[1], MANAGER_NAME_MAX);
    if (n >= 3) m.skin = wrapTo(number(f[2]), SKIN_COUNT);
    if (n >= 4) m.hair = wrapTo(number(f[3]), HAIR_COUNT);
    if (n >= 5) m.age = ranged(f[4], 25, 85, "age", changed);
    if (n >= 9) {
        m.birthDay = ranged(f[5], 1, 31, "day", changed);
        m.birthMonth = ranged(f[6], 1, 12, "month", changed);
        m.birthplace = editName(f[7], MANAGER_NAME_MAX);
        if (m.birthplace != f[7] && changed.empty()) changed = "birthplace cut or mended";
        m.diploma = number(f[8]) & 3;
    }
    if (n >= 10) m.gender = number(f[9]) != 0 ? 1 : 0;
    if (m.name.empty()) return false;
    out = std::move(m);
    return true;
}

}  // namespace

bool parseManagerLine(const std::string& line, ManagerDef& out) {
    if (line.empty() || line[0] == '#') return false;
    std::string changed;
    return parseFields(splitOn(line.c_str(), '|'), out, changed);
}

void readManagers(std::FILE* in, std::vector<ManagerDef>& out) {
    forEachEditLine(in, MANAGERS_FILE, MANAGER_LINE_MAX, [&out](const EditLine& line) -> std::string {
        const std::vector<std::string>& f = line.fields;
        // The file is written with its header first: a comment that no line
        // feed ends is a file cut within it, whose profiles are lost.
        if (!f[0].empty() && f[0][0] == '#') return line.lineFeed ? std::string() : std::string("a comment line");
        if ((int)out.size() >= MAX_MANAGERS) return fmt("more than %d profiles", MAX_MANAGERS);
        ManagerDef m;
        std::string changed;
        if (!parseFields(f, m, changed)) return "no manager name";
        if (!changed.empty()) logEditLine(line.file, line.number, changed);
        out.push_back(std::move(m));
        return {};
    });
}

std::string managerLine(const ManagerDef& m) {
    return m.name + "|" + m.nation + "|" +
           fmt("%d|%d|%d|%d|%d|", m.skin, m.hair, m.age, m.birthDay, m.birthMonth) + m.birthplace +
           fmt("|%d|%d", m.diploma, m.gender);
}

