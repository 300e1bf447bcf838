// The edit files' readers on any bytes: the first byte chooses the club, the
// player or the staff file, the rest is the file. Every value read must lie
// within its bounds, what follows the reader in a world build (the district
// check, the presidents, a squad's generation) must run clean, and the
// written file, read again, must be written back to the same bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "editor/edit_files.h"
#include "editor/geo_names.h"
#include "world/geography.h"
#include "world/world.h"

namespace {

World g_base;   // a few national teams and French clubs, one with a reserve

// Stops the run at a broken expectation, saying which line holds it.
void fail(int line) {
    std::fprintf(stderr, "edit_files_fuzz: check failed at line %d\n", line);
    std::abort();
}
#define check(ok) ((ok) ? (void)0 : fail(__LINE__))

void addTeam(const char* nation, int kind, const char* name, int department, int parent) {
    Team t;
    t.name = name;
    t.kind = kind;
    t.nation = World::nationIndex(nation);
    t.department = department;
    t.region = department >= 0 ? DEPTS[department].region : -1;
    t.parent = parent;
    t.strength = 55;
    g_base.teams.push_back(t);
}

// Reads `text` as the club file into a copy of the base world.
World readClubs(const std::string& text) {
    World w = g_base;
    std::string bytes = text;
    if (std::FILE* in = bytes.empty() ? nullptr : fmemopen(bytes.data(), bytes.size(), "rb")) {
        readCustomClubs(w, in);
        std::fclose(in);
    }
    return w;
}

void clubFile(const std::string& text) {
    World w = readClubs(text);
    int created = 0;
    for (const Team& t : w.teams) {
        check(t.department >= -1 && t.department < NUM_DEPTS);
        check(t.region >= -1 && t.region <= MAX_GEO_ID && t.district >= -1 && t.district <= MAX_GEO_ID);
        check(std::isfinite(t.strength) && t.strength >= 1 && t.strength <= 99);
        for (const Kit& k : t.kits)
            check(k.pattern >= 0 && k.pattern < NUM_KIT_PATTERNS && k.shirt >= 0 && k.shirt <= 0xFFFFFF &&
                  k.second >= 0 && k.second <= 0xFFFFFF && k.shorts >= 0 && k.shorts <= 0xFFFFFF);
        const StadiumInfo& s = t.stadiumInfo;
        check(s.barLevel <= 5 && s.shopLevel <= 5 && s.lightingLevel <= 4 && s.stands[0].comfort <= 2);
        if (t.customClub && t.category == CAT_SENIOR) {
            ++created;
            check(!s.initialised || (stadiumCapacity(s) >= 150 && stadiumCapacity(s) <= 152000));
        }
    }
    check(created <= MAX_CUSTOM_CLUBS);
    assignDistricts(w);
    const std::string once = customClubsText(w);
    check(customClubsText(readClubs(once)) == once);
}

void readPlayers(const std::string& text) {
    g_pedits.clear();
    g_pres.clear();
    g_peditsLoaded = true;
    std::string bytes = text;
    if (std::FILE* in = bytes.empty() ? nullptr : fmemopen(bytes.data(), bytes.size(), "rb")) {
        readPlayerEdits(in);
        std::fclose(in);
    }
}

void playerFile(const std::string& text) {
    readPlayers(text);
    for (const PlayerEditRec& r : g_pedits) check(r.slot >= 0 && r.slot < MAX_EDIT_SQUAD);
    for (const PresRec& p : g_pres)
        check((p.age == 0 || (p.age >= 18 && p.age <= 99)) && p.name.size() <= 40 && p.place.size() <= 40);
    World w = g_base;
    applyPresidents(w);
    for (int i = w.firstClub; i < (int)w.teams.size(); ++i) {
        w.generateSquad(w.teams[i]);
        check(w.teams[i].squad.size() <= (size_t)MAX_EDIT_SQUAD);
        for (const Player& p : w.teams[i].squad)
            check(p.pos <= 3 && p.number >= 1 && p.number <= 99 && p.age >= 13 && p.nation >= -1 &&
                  p.nation < NUM_NATIONS && p.birthMonth <= 12 && p.birthDay <= 31 && p.name.size() <= 40);
    }
    const std::string once = playerEditsText();
    readPlayers(once);
    check(playerEditsText() == once);
}

void staffFile(const std::string& text) {
    std::vector<CustomStaff> staff;
    std::string bytes = text;
    if (std::FILE* in = bytes.empty() ? nullptr : fmemopen(bytes.data(), bytes.size(), "rb")) {
        readCustomStaff(in, staff);
        std::fclose(in);
    }
    for (const CustomStaff& m : staff)
        check(m.role >= 0 && m.role <= 7 && m.level >= 1 && m.level <= 5 && m.age >= 0 && m.age <= 150 &&
              m.name.size() <= 40);
    const std::string once = customStaffText(staff);
    std::vector<CustomStaff> again;
    if (std::FILE* in = once.empty() ? nullptr : fmemopen(const_cast<char*>(once.data()), once.size(), "rb")) {
        readCustomStaff(in, again);
        std::fclose(in);
    }
    check(customStaffText(again) == once);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const char* code : {"FRA", "ESP", "GER"}) addTeam(code, 0, code, -1, -1);
    g_base.firstClub = (int)g_base.teams.size();
    addTeam("FRA", 1, "Club 0", 7, -1);
    addTeam("FRA", 1, "Club 1", 58, -1);
    addTeam("FRA", 1, "Club 1 B", 58, g_base.firstClub + 1);
    addTeam("ESP", 1, "Club 3", -1, -1);
    g_base.builtinCount = (int)g_base.teams.size();
    for (const Team& t : g_base.teams) g_base.builtinNames.push_back(t.name);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0: clubFile(text); break;
    case 1: playerFile(text); break;
    default: staffFile(text); break;
    }
    return 0;
}
