// The player and president edit file: P lines change a squad place of a
// club, PRES lines its president. Read once per run, on first need.
#include <algorithm>
#include <mutex>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "editor/edit_files.h"
#include "editor/edit_lines.h"
#include "platform/paths.h"
#include "world/text.h"
#include "world/world.h"

std::vector<PlayerEditRec> g_pedits;
std::vector<PresRec> g_pres;
bool g_peditsLoaded = false;

namespace {

constexpr int P_MIN_FIELDS = 4;
constexpr int PRES_FIELDS = 5;
constexpr int PRES_GENDER_FIELD = 5;
constexpr int RECORD_VALUES = 19;       // values of a P record that applies
constexpr int MIN_PRES_AGE = 18, MAX_PRES_AGE = 99;
constexpr int MAX_RECORD_VALUES = 32;    // values a P record keeps; the file's lines hold 19
constexpr int MAX_P_RECORDS = 50000;     // P lines read: far more than every squad place a player edits
constexpr int MAX_PRES_RECORDS = 50000;

// Value positions of a P record.
enum PlayerValue : int {
    V_NAME, V_POS, V_NUMBER, V_AGE, V_PACE, V_SHOOTING, V_PASSING, V_TACKLING, V_GOALKEEPING, V_STAMINA,
    V_DRIB, V_HEAD, V_POSI, V_COMP, V_DAY, V_MONTH, V_PLACE, V_NATION, V_POTENTIAL,
};
static_assert(V_POTENTIAL + 1 == RECORD_VALUES);

std::mutex g_loadLock;     // the first read may come from a world built on another thread

// The records of each club name, so that a squad's generation does not
// compare its name with every record. Rebuilt when the list was read or saved
// or changed size; an entry is checked again when it is used.
struct ClubIndex {
    std::unordered_map<std::string, std::vector<int>> byClub;
    size_t builtFor = SIZE_MAX;      // g_pedits.size() it was built for
    uint64_t version = 0;            // g_peditsVersion it was built for
};
ClubIndex g_index;
uint64_t g_peditsVersion = 1;        // counts the reads and saves of the list
std::mutex g_indexLock;

void listChanged() {
    std::lock_guard<std::mutex> lock(g_indexLock);
    ++g_peditsVersion;
}

std::vector<int> recordsOf(const std::string& club) {
    std::lock_guard<std::mutex> lock(g_indexLock);
    if (g_index.version != g_peditsVersion || g_index.builtFor != g_pedits.size()) {
        g_index.byClub.clear();
        for (int i = 0; i < (int)g_pedits.size(); ++i) g_index.byClub[g_pedits[i].club].push_back(i);
        g_index.builtFor = g_pedits.size();
        g_index.version = g_peditsVersion;
    }
    std::vector<int> records;
    auto it = g_index.byClub.find(club);
    if (it != g_index.byClub.end())
        for (int r : it->second)
            if (r < (int)g_pedits.size() && g_pedits[r].club == club) records.push_back(r);
    return records;
}

bool textValue(int value) { return value == V_NAME || value == V_PLACE; }

std::string readPLine(const EditLine& line) {
    const std::vector<std::string>& f = line.fields;
    if ((int)g_pedits.size() >= MAX_P_RECORDS) return fmt("more than %d P lines", MAX_P_RECORDS);
    const auto slot = editInt(f[2]);
    if (!slot) return fmt("slot \"%s\" is no number", f[2].c_str());
    if (*slot < 0 || *slot >= MAX_EDIT_SQUAD)
        return fmt("slot %lld outside 0..%d", (long long)*slot, MAX_EDIT_SQUAD - 1);
    PlayerEditRec rec;
    rec.club = editText(f[1]);
    rec.slot = (int32_t)*slot;
    const size_t values = std::min<size_t>(f.size() - 3, MAX_RECORD_VALUES);
    rec.values.reserve(values);
    for (size_t i = 3; i < 3 + values; ++i) {
        const int value = (int)(i - 3);
        const bool number = value < RECORD_VALUES && !textValue(value);
        if (number && !editInt(f[i])) return fmt("value %d \"%s\" is no number", value + 1, f[i].c_str());
        // A number is plain ASCII: only the texts need their bytes checked;
        // a name is kept as long as the player editor lets one be typed.
        rec.values.push_back(number ? f[i] : textValue(value) ? editName(f[i]) : editText(f[i]));
    }
    rec.line = line.number;
    if (f.size() - 3 > values) logEditLine(line.file, line.number, fmt("values past the %dth dropped", MAX_RECORD_VALUES));
    else if (values < (size_t)RECORD_VALUES)
        logEditLine(line.file, line.number, fmt("%d values of the %d a player needs: kept, never applied", (int)values, RECORD_VALUES));
    g_pedits.push_back(std::move(rec));
    return {};
}

std::string readPresLine(const EditLine& line) {
    const std::vector<std::string>& f = line.fields;
    if ((int)g_pres.size() >= MAX_PRES_RECORDS) return fmt("more than %d PRES lines", MAX_PRES_RECORDS);
    const auto age = editInt(f[3]);
    if (!age) return fmt("age \"%s\" is no number", f[3].c_str());
    PresRec rec;
    rec.club = editText(f[1]);
    rec.name = editName(f[2]);
    rec.age = *age <= 0 ? 0 : (int32_t)std::clamp<int64_t>(*age, MIN_PRES_AGE, MAX_PRES_AGE);
    rec.place = editName(f[4]);
    rec.female = (int)f.size() > PRES_GENDER_FIELD && f[PRES_GENDER_FIELD] == "1";
    rec.line = line.number;
    if (*age > 0 && rec.age != *age)
        logEditLine(line.file, line.number, fmt("age %lld brought within %d..%d", (long long)*age, MIN_PRES_AGE, MAX_PRES_AGE));
    g_pres.push_back(std::move(rec));
    return {};
}

int valueAt(const PlayerEditRec& rec, int value, int lo, int hi) {
    return (int)std::clamp<int64_t>(editInt(rec.values[value]).value_or(0), lo, hi);
}

// A person's name or place as the interface draws it, of 40 bytes at most.
std::string drawnName(const std::string& text) {
    return std::string(utf8Cut(sanitize(text.c_str()), EDIT_NAME_MAX));
}

void applyRecord(const PlayerEditRec& rec, Player& p) {
    p.name = drawnName(rec.values[V_NAME]);
    p.pos = (uint8_t)valueAt(rec, V_POS, 0, 3);
    p.number = (uint8_t)valueAt(rec, V_NUMBER, 1, 99);
    p.age = (uint8_t)valueAt(rec, V_AGE, 13, 45);
    uint8_t* ratings[] = {&p.pace, &p.shooting, &p.passing, &p.tackling, &p.goalkeeping, &p.stamina,
                          &p.dribOverride, &p.headOverride, &p.posiOverride, &p.compOverride};
    for (int k = 0; k < (int)std::size(ratings); ++k) *ratings[k] = (uint8_t)valueAt(rec, V_PACE + k, 0, 99);
    p.birthDay = (uint8_t)valueAt(rec, V_DAY, 0, 31);
    p.birthMonth = (uint8_t)valueAt(rec, V_MONTH, 0, 12);
    p.birthPlace = drawnName(rec.values[V_PLACE]);
    p.nation = (int16_t)valueAt(rec, V_NATION, -1, NUM_NATIONS - 1);
    p.potential = (uint8_t)valueAt(rec, V_POTENTIAL, 0, 99);
}

PlayerEditRec recordOf(const Team& team, int slot) {
    const Player& p = team.squad[slot];
    PlayerEditRec rec;
    rec.club = team.name;
    rec.slot = slot;
    rec.values = {p.name};
    for (int v : {(int)p.pos, (int)p.number, (int)p.age, (int)p.pace, (int)p.shooting, (int)p.passing,
                  (int)p.tackling, (int)p.goalkeeping, (int)p.stamina, (int)p.dribOverride, (int)p.headOverride,
                  (int)p.posiOverride, (int)p.compOverride, (int)p.birthDay, (int)p.birthMonth})
        rec.values.push_back(fmt("%d", v));
    rec.values.push_back(p.birthPlace);
    rec.values.push_back(fmt("%d", (int)p.nation));
    rec.values.push_back(fmt("%d", (int)p.potential));
    return rec;
}

}  // namespace

void readPlayerEdits(std::FILE* in) {
    listChanged();
    // Of two records of one squad place, or of one club's president, the
    // later one wins: its line is named.
    std::set<std::pair<std::string, int32_t>> places;
    std::unordered_set<std::string> presidents;
    forEachEditLine(in, PLAYERS_EDIT_FILE, PLAYERS_LINE_MAX, [&](const EditLine& line) -> std::string {
        const std::vector<std::string>& f = line.fields;
        if ((int)f.size() >= P_MIN_FIELDS && f[0] == "P") {
            std::string refused = readPLine(line);
            if (!refused.empty()) return refused;
            const PlayerEditRec& rec = g_pedits.back();
            if ((int)rec.values.size() >= RECORD_VALUES && !places.insert({rec.club, rec.slot}).second)
                logEditLine(line.file, line.number,
                            fmt("squad place %d of that club given again: this line wins", rec.slot));
            return {};
        }
        if ((int)f.size() >= PRES_FIELDS && f[0] == "PRES") {
            std::string refused = readPresLine(line);
            if (refused.empty() && !presidents.insert(g_pres.back().club).second)
                logEditLine(line.file, line.number, "president of that club given again: this line wins");
            return refused;
        }
        return fmt("no P line of %d fields or PRES line of %d", P_MIN_FIELDS, PRES_FIELDS);
    });
}

void loadPlayerEdits() {
    std::lock_guard<std::mutex> lock(g_loadLock);
    if (g_peditsLoaded) return;
    g_peditsLoaded = true;
    std::FILE* in = openEditFile(PLAYERS_EDIT_FILE);
    if (!in) return;
    readPlayerEdits(in);
    std::fclose(in);
}

// Logs the records read from the file that name no team of the world: kept
// (a club may come back under that name), never applied.
static void reportUnknownClubs(const World& world) {
    if (g_pres.empty() && g_pedits.empty()) return;
    std::unordered_set<std::string> names;
    names.reserve(world.teams.size());
    for (const Team& team : world.teams) names.insert(team.name);
    EditReport report(PLAYERS_EDIT_FILE);
    for (const PlayerEditRec& rec : g_pedits)
        if (rec.line > 0 && !names.count(rec.club)) logEditLine(PLAYERS_EDIT_FILE, rec.line, "no team of that name");
    for (const PresRec& rec : g_pres)
        if (rec.line > 0 && !names.count(rec.club)) logEditLine(PLAYERS_EDIT_FILE, rec.line, "no club of that name");
}

void applyPresidents(World& world) {
    loadPlayerEdits();
    reportUnknownClubs(world);
    if (g_pres.empty()) return;
    // Of two records of one club the later one wins.
    std::unordered_map<std::string, const PresRec*> byClub;
    // The lengths of the names recorded let most teams pass without hashing
    // their name.
    std::vector<bool> recordedLength;
    for (const PresRec& rec : g_pres) {
        byClub[rec.club] = &rec;
        if (rec.club.size() >= recordedLength.size()) recordedLength.resize(rec.club.size() + 1);
        recordedLength[rec.club.size()] = true;
    }
    for (Team& team : world.teams) {
        if (team.parent >= 0) continue;
        if (team.name.size() >= recordedLength.size() || !recordedLength[team.name.size()]) continue;
        auto it = byClub.find(team.name);
        if (it == byClub.end()) continue;
        team.presName = it->second->name;
        team.presAge = it->second->age;
        team.presPlace = it->second->place;
        team.presFemale = it->second->female;
    }
}

void applyPlayerEdits(World& world, Team& team, int index) {
    loadPlayerEdits();
    const std::vector<int> records = recordsOf(team.name);
    if (records.empty()) return;
    // Places just past the squad are made again, one after another, up to
    // the squad's room; a record of fewer than 19 values makes none.
    std::vector<int> slots;
    for (int r : records)
        if ((int)g_pedits[r].values.size() >= RECORD_VALUES && g_pedits[r].slot >= (int)team.squad.size())
            slots.push_back(g_pedits[r].slot);
    std::sort(slots.begin(), slots.end());
    for (int s : slots) {
        if (s != (int)team.squad.size() || s >= MAX_EDIT_SQUAD) continue;
        Player p;
        p.id = index >= 0 && index < ID_TEAMS ? squadPlaceId(index, s) : world.nextPlayerId++;
        p.contractKind = team.category != CAT_SENIOR ? 2 : 0;
        team.squad.push_back(std::move(p));
    }
    for (int r : records) {
        const PlayerEditRec& rec = g_pedits[r];
        if (rec.slot < (int)team.squad.size() && (int)rec.values.size() >= RECORD_VALUES)
            applyRecord(rec, team.squad[rec.slot]);
    }
}

void playerEditsChanged() { listChanged(); }

std::string playerEditsText() {
    std::string bytes;
    for (const PlayerEditRec& rec : g_pedits) {
        bytes += "P|" + cleanEditText(rec.club) + fmt("|%d", rec.slot);
        for (const std::string& v : rec.values) bytes += "|" + cleanEditText(v);
        bytes += "\n";
    }
    for (const PresRec& rec : g_pres)
        bytes += "PRES|" + cleanEditText(rec.club) + "|" + cleanEditText(rec.name) + fmt("|%d|", rec.age) +
                 cleanEditText(rec.place) + (rec.female ? "|1\n" : "|0\n");
    return bytes;
}

bool writePlayerEdits() {
    if (writeFileReplacing(PLAYERS_EDIT_FILE, playerEditsText())) return true;
    std::fprintf(stderr, "EDIT: could not write [%s]\n", PLAYERS_EDIT_FILE);
    return false;
}

bool savePresident(const Team& team) {
    loadPlayerEdits();
    // The first record of the club is replaced; later ones would win over it
    // at the next start, so they go.
    auto same = [&team](const PresRec& r) { return r.club == team.name; };
    auto first = std::find_if(g_pres.begin(), g_pres.end(), same);
    if (first != g_pres.end()) g_pres.erase(std::remove_if(first + 1, g_pres.end(), same), g_pres.end());
    PresRec* rec = first != g_pres.end() ? &*first : nullptr;
    if (!rec) {
        g_pres.emplace_back();
        rec = &g_pres.back();
        rec->club = team.name;
    }
    rec->name = team.presName;
    rec->age = team.presAge;
    rec->place = team.presPlace;
    rec->female = team.presFemale;
    return writePlayerEdits();
}

bool savePlayerEdit(const Team& team, int slot) {
    loadPlayerEdits();
    if (slot < 0 || slot >= (int)team.squad.size() || slot >= MAX_EDIT_SQUAD) return false;
    PlayerEditRec rec = recordOf(team, slot);
    // The first record of the place is replaced; later ones would win over it
    // at the next start, so they go.
    auto same = [&team, slot](const PlayerEditRec& r) { return r.club == team.name && r.slot == slot; };
    auto first = std::find_if(g_pedits.begin(), g_pedits.end(), same);
    if (first == g_pedits.end()) {
        g_pedits.push_back(std::move(rec));
    } else {
        *first = std::move(rec);
        g_pedits.erase(std::remove_if(first + 1, g_pedits.end(), same), g_pedits.end());
    }
    listChanged();
    return writePlayerEdits();
}
