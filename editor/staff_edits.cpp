// The staff file: the staff members the player made, read once per run.
#include <algorithm>
#include <mutex>
#include <unordered_set>

#include "editor/edit_files.h"
#include "editor/edit_lines.h"
#include "platform/paths.h"
#include "world/text.h"
#include "world/world.h"

// Staff lines become CustomStaff records in one shared list, and the list can be turned back into
// the same line format. customStaff() fills the list on first use through readCustomStaff(), and
// saveCustomStaff() goes through it too, so the file is read before it can be replaced. Numbers
// and names are bounded on reading.
std::vector<CustomStaff> g_cstaff;
bool g_cstaffLoaded = false;

namespace {

constexpr int STAFF_FIELDS = 7;
constexpr int MAX_ROLE = 7;
constexpr int MIN_LEVEL = 1, MAX_LEVEL = 5;
constexpr int MAX_AGE = 150;
constexpr int MAX_STAFF = 10000;   // members read from the file

std::mutex g_loadLock;

}  // namespace

// Appends to out without clearing it, and entries already there count towards MAX_STAFF. With a
// null world the club check is skipped.
void readCustomStaff(std::FILE* in, std::vector<CustomStaff>& out, const World* world) {
    std::unordered_set<std::string> clubs;
    if (world)
        for (const Team& t : world->teams)
            if (t.kind == 1) clubs.insert(t.name);
    forEachEditLine(in, STAFF_EDIT_FILE, STAFF_LINE_MAX, [&](const EditLine& line) -> std::string {
        const std::vector<std::string>& f = line.fields;
        if ((int)f.size() < STAFF_FIELDS || f[0] != "S") return fmt("no S line of %d fields", STAFF_FIELDS);
        if ((int)out.size() >= MAX_STAFF) return fmt("more than %d members", MAX_STAFF);
        const auto role = editInt(f[2]), level = editInt(f[3]), age = editInt(f[4]);
        if (!role || !level || !age) return "role, level or age is no number";
        // An age out of range drops the line, whereas role and level are clamped below.
        if (*age < 0 || *age > MAX_AGE) return fmt("age %lld outside 0..%d", (long long)*age, MAX_AGE);
        CustomStaff member;
        member.name = editName(f[1]);
        // Clamping in 64 bits before the cast keeps huge values from wrapping: role 4294967297
        // gives 7, not 1.
        member.role = (int32_t)std::clamp<int64_t>(*role, 0, MAX_ROLE);
        member.level = (int32_t)std::clamp<int64_t>(*level, MIN_LEVEL, MAX_LEVEL);
        member.age = (int32_t)*age;
        member.place = editName(f[5]);
        member.club = editName(f[6], EDIT_CLUB_NAME_MAX);
        if (member.role != *role || member.level != *level)
            logEditLine(line.file, line.number, "role or level brought within its range");
        if (member.name != f[1] || member.place != f[5] || member.club != f[6])
            logEditLine(line.file, line.number, "a name cut or mended");
        // An unknown club is only logged; the member is kept with that name.
        if (world && !member.club.empty() && !clubs.count(member.club))
            logEditLine(line.file, line.number,
                        fmt("club \"%s\" is no club's name: the member joins no staff", member.club.c_str()));
        out.push_back(std::move(member));
        return {};
    });
}

std::vector<CustomStaff>& customStaff() {
    std::lock_guard<std::mutex> lock(g_loadLock);
    if (!g_cstaffLoaded) {
        // Set before opening, so a file that can't be opened isn't tried again.
        g_cstaffLoaded = true;
        if (std::FILE* in = openEditFile(STAFF_EDIT_FILE)) {
            // With no teams loaded every club would look unknown, so no world is passed.
            readCustomStaff(in, g_cstaff, g_world.teams.empty() ? nullptr : &g_world);
            std::fclose(in);
        }
    }
    return g_cstaff;
}

std::string customStaffText(const std::vector<CustomStaff>& staff) {
    std::string bytes;
    // Field order must match the indices read above: S, name, role, level, age, place, club.
    for (const CustomStaff& m : staff)
        bytes += "S|" + cleanEditText(m.name) + fmt("|%d|%d|%d|", m.role, m.level, m.age) + cleanEditText(m.place) +
                 "|" + cleanEditText(m.club) + "\n";
    return bytes;
}

bool saveCustomStaff() {
    if (writeFileReplacing(STAFF_EDIT_FILE, customStaffText(customStaff()))) return true;
    std::fprintf(stderr, "EDIT: could not write [%s]\n", STAFF_EDIT_FILE);
    return false;
}
