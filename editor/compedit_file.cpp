// The competition edits file: its reader, applied to the base pyramids while
// the world is built, and its writer.
//
// Lines, in the order the writer puts them:
//   # comment (the header first)
//   REGION|nation|id|name
//   DISTRICT|nation|id|region|name
//   PYR|key|divisions                      then per division: TIER, its CLUBS
//   TIER|index|name|promoted|relegated|playoff kind|tie-break|win points|meetings|
//        no reserves|scope|group count|group size|draw points|loss points|forfeit points
//   CLUBS|division|pool key|club;club;...
//        (a pyramid whose structure is fixed writes only the pools whose
//        clubs differ from the pyramid as built)
//   CUP|key|played|extra time|neutral final|European place|clubs
//   XCUP|id|nation|name|scope|area|top division|bottom division|clubs|qualification|
//        active|extra time|neutral final
// A pyramid's section is applied once it is over (at the next PYR, CUP or
// XCUP line or the end of the file), so REGION and DISTRICT lines anywhere
// before that count for it.
#include <algorithm>
#include <set>
#include <unordered_map>

#include "editor/compedit.h"
#include "editor/edit_lines.h"
#include "editor/geo_names.h"
#include "editor/pyramid_edit.h"
#include "platform/paths.h"
#include "world/text.h"
#include "world/world.h"

namespace {

const char* const HEADER = "# Compétitions, régions, districts et coupes personnalisés (Zorvane)";

constexpr int MAX_COUNT = 99;           // promoted, relegated; divisions of a club list; extra-cup divisions
constexpr int MAX_PLAYOFF_KIND = 3;     // 0 none, 1 barrage, 2 play-offs, 3 ladder
constexpr int MAX_TIE_BREAK = 5;
constexpr int MAX_GROUPS = 64;
constexpr int MAX_GROUP_SIZE = 999;
constexpr int MAX_CUP_CLUBS = 512;
constexpr int MAX_QUALIFICATION = 5;
constexpr int OLD_TIER_FIELDS = 10;     // a TIER line without scope, groups and the other points
constexpr int TIER_FIELDS = 16;
constexpr size_t DIVISION_NAME_MAX = 40;   // bytes of a division's name, as the editor lets one be typed
constexpr int MAX_LIST_CLUBS = 2000;       // names of one CLUBS line
constexpr int MAX_FILE_LIST_CLUBS = 100000;   // names of all CLUBS lines of a file

// One CLUBS line of the pending section.
struct ClubList {
    int division = 0;
    int key = 0;
    std::vector<std::string> names;
    int line = 0;
};

// The pyramid section being read: applied when it ends.
struct Section {
    int pyramid = -1;                   // index in g_basePyramids; -1 none (lines skipped)
    bool structural = false;            // its divisions may be replaced
    std::vector<TierConf> tiers;
    std::vector<ClubList> lists;
};

int clampTo(int64_t v, int lo, int hi) { return (int)std::clamp<int64_t>(v, lo, hi); }

// Fields first..last as whole numbers; the refusal when one is not.
std::string readNumbers(const std::vector<std::string>& f, size_t first, size_t last, std::vector<int64_t>& out) {
    out.clear();
    for (size_t i = first; i <= last; ++i) {
        const std::optional<int64_t> v = editInt(f[i]);
        if (!v) return fmt("field %zu is not a number", i + 1);
        out.push_back(*v);
    }
    return {};
}

// A name as the file holds it: the separators of its lines and fields become spaces.
std::string fileName(const std::string& name) {
    std::string out = name;
    for (char& c : out)
        if (c == '|' || c == ';' || c == '\n' || c == '\r') c = ' ';
    return out;
}

// An empty pool of division `tier` as the file's divisions make them.
Pool filePool(const Pyramid& p, int tier, int key) {
    Pool pool;
    pool.tier = tier;
    pool.key = key;
    pool.groupCount = std::max(1, p.tiers[tier].defaultGroups);
    pool.groupSize = std::max(2, p.tiers[tier].groupSize);
    return pool;
}

// A nation key as the writer puts it, so that two spellings of one key in a
// file cannot become two entries that are written as the same key.
std::string fileKey(const std::string& field) { return cleanEditText(editText(field)); }

bool hasGeography(const std::string& key) { return g_regions.count(key) || g_districts.count(key); }

// A line read whose sense can only be checked once the whole file is read
// (the geography it names may come later).
struct LaterCheck {
    int line = 0;
    std::string nation;
    int id = 0;   // district id, or extra-cup id
};

struct CompEditsReader {
    World& world;
    Section section;
    std::unordered_map<int, std::vector<int32_t>> nationClubs;   // nation -> its first teams, world order
    bool nationClubsMade = false;
    const EditLine* current = nullptr;   // the line being read
    int listedClubs = 0;                 // names of the CLUBS lines read so far
    std::set<std::pair<std::string, int>> regionIds = {}, districtIds = {};   // (nation, id) given by the file
    std::vector<LaterCheck> districtLines = {}, cupLines = {};

    // v brought within lo..hi; a value outside is logged against the line.
    int clamp(int64_t v, int lo, int hi, const char* what) {
        if ((v < lo || v > hi) && current)
            logEditLine(current->file, current->number,
                        fmt("%s %lld brought within %d..%d", what, (long long)v, lo, hi));
        return clampTo(v, lo, hi);
    }

    const std::vector<int32_t>& clubsOfNation(int nation) {
        if (!nationClubsMade) {
            nationClubsMade = true;
            for (int i = 0; i < (int)world.teams.size(); ++i) {
                const Team& t = world.teams[i];
                if (t.kind == 1 && t.parent < 0 && t.nation >= 0) nationClubs[t.nation].push_back(i);
            }
        }
        static const std::vector<int32_t> none;
        auto it = nationClubs.find(nation);
        return it == nationClubs.end() ? none : it->second;
    }

    std::string line(const EditLine& line);
    std::string geographyKey(const std::string& key);
    std::string region(const std::vector<std::string>& f);
    std::string district(const std::vector<std::string>& f);
    std::string pyramid(const std::vector<std::string>& f);
    std::string tier(const std::vector<std::string>& f);
    std::string clubs(const EditLine& line);
    std::string cup(const std::vector<std::string>& f);
    std::string extraCup(const std::vector<std::string>& f);
    void apply();
    void applyStructure(Pyramid& p);
    void applyRules(Pyramid& p);
    void applyClubMoves(Pyramid& p);
    void checkLater();
};

// A pyramid has this key: the geography of no other nation is ever used.
bool pyramidKey(const std::string& key) {
    return std::any_of(g_basePyramids.begin(), g_basePyramids.end(), [&](const Pyramid& p) { return p.key == key; });
}

// The geography of a key: refused for no nation's key, kept and reported
// for a nation without a pyramid, which never uses it.
std::string CompEditsReader::geographyKey(const std::string& key) {
    if (pyramidKey(key)) return {};
    if (World::nationIndex(key.c_str()) < 0) return "no nation of that key";
    if (current) logEditLine(current->file, current->number, "no pyramid of that nation: kept, not used");
    return {};
}

std::string CompEditsReader::line(const EditLine& l) {
    current = &l;
    const std::vector<std::string>& f = l.fields;
    const size_t n = f.size();
    const std::string& tag = f[0];
    if (!tag.empty() && tag[0] == '#') return {};
    if (tag == "REGION" && n >= 4) return region(f);
    if (tag == "DISTRICT" && n >= 5) return district(f);
    if (tag == "PYR" && n >= 3) return pyramid(f);
    if (tag == "TIER" && n >= (size_t)OLD_TIER_FIELDS) return tier(f);
    if (tag == "CLUBS" && n >= 3) return clubs(l);
    if (tag == "CUP" && n >= 5) return cup(f);
    if (tag == "XCUP" && n >= 13) return extraCup(f);
    return "no line of a known kind with its fields";
}

std::string CompEditsReader::region(const std::vector<std::string>& f) {
    std::vector<int64_t> v;
    if (std::string refused = readNumbers(f, 2, 2, v); !refused.empty()) return refused;
    if (v[0] < 0 || v[0] > MAX_GEO_ID) return fmt("region %lld outside 0..%d", (long long)v[0], MAX_GEO_ID);
    if (std::string refused = geographyKey(fileKey(f[1])); !refused.empty()) return refused;
    std::map<int, std::string>& regions = g_regions[fileKey(f[1])];
    if (!regions.count((int)v[0]) && (int)regions.size() >= MAX_GEO_ENTRIES)
        return fmt("more than %d regions", MAX_GEO_ENTRIES);
    if (!regionIds.insert({fileKey(f[1]), (int)v[0]}).second)
        logEditLine(current->file, current->number, fmt("region %d given twice: this name kept", (int)v[0]));
    regions[(int)v[0]] = editName(f[3]);
    return {};
}

std::string CompEditsReader::district(const std::vector<std::string>& f) {
    std::vector<int64_t> v;
    if (std::string refused = readNumbers(f, 2, 3, v); !refused.empty()) return refused;
    if (v[0] < 0 || v[0] > MAX_GEO_ID) return fmt("district %lld outside 0..%d", (long long)v[0], MAX_GEO_ID);
    if (v[1] < 0 || v[1] > MAX_GEO_ID) return fmt("region %lld outside 0..%d", (long long)v[1], MAX_GEO_ID);
    if (std::string refused = geographyKey(fileKey(f[1])); !refused.empty()) return refused;
    std::map<int, std::pair<int, std::string>>& districts = g_districts[fileKey(f[1])];
    if (!districts.count((int)v[0]) && (int)districts.size() >= MAX_GEO_ENTRIES)
        return fmt("more than %d districts", MAX_GEO_ENTRIES);
    if (!districtIds.insert({fileKey(f[1]), (int)v[0]}).second)
        logEditLine(current->file, current->number, fmt("district %d given twice: this one kept", (int)v[0]));
    districts[(int)v[0]] = {(int)v[1], editName(f[4])};
    districtLines.push_back({current->number, fileKey(f[1]), (int)v[0]});
    return {};
}

std::string CompEditsReader::pyramid(const std::vector<std::string>& f) {
    apply();
    for (int i = (int)g_basePyramids.size() - 1; i >= 0; --i) {
        const Pyramid& p = g_basePyramids[i];
        if (p.key != f[1] || !pyrEditable(p)) continue;
        section.pyramid = i;
        section.structural = pyrStructEditable(p);
        return {};
    }
    return "no editable pyramid of that key";
}

std::string CompEditsReader::tier(const std::vector<std::string>& f) {
    if (section.pyramid < 0) return "in the section of a refused PYR line";
    if ((int)section.tiers.size() > MAX_COUNT) return fmt("more than %d divisions", MAX_COUNT + 1);
    const bool full = f.size() >= (size_t)TIER_FIELDS;
    std::vector<int64_t> v;
    if (std::string refused = readNumbers(f, 3, full ? TIER_FIELDS - 1 : OLD_TIER_FIELDS - 1, v); !refused.empty())
        return refused;
    TierConf t;
    t.name = editName(f[2], DIVISION_NAME_MAX);
    if (t.name != f[2]) logEditLine(current->file, current->number, "division name cut or mended");
    t.promoted = clamp(v[0], 0, MAX_COUNT, "promoted");
    t.relegated = clamp(v[1], 0, MAX_COUNT, "relegated");
    t.playoffPlaces = clamp(v[2], 0, MAX_PLAYOFF_KIND, "play-off kind");
    t.tieBreak = clamp(v[3], 0, MAX_TIE_BREAK, "tie-break");
    t.winPoints = clamp(v[4], -10, 20, "win points");
    t.meetings = clamp(v[5], 1, 4, "meetings");
    t.noReserves = v[6] != 0;
    if (full) {
        t.scope = clamp(v[7], SCOPE_NATIONAL, SCOPE_DISTRICT, "scope");
        t.defaultGroups = clamp(v[8], -1, MAX_GROUPS, "groups");
        t.groupSize = clamp(v[9], 2, MAX_GROUP_SIZE, "group size");
        t.drawPoints = clamp(v[10], -10, 20, "draw points");
        t.lossPoints = clamp(v[11], -10, 20, "loss points");
        t.forfeitPoints = clamp(v[12], -20, 20, "forfeit points");
    } else {
        t.scope = SCOPE_NATIONAL;
        t.defaultGroups = 1;
        t.groupSize = 16;
        t.drawPoints = 1;
        t.lossPoints = 0;
        t.forfeitPoints = 0;
    }
    section.tiers.push_back(std::move(t));
    return {};
}

std::string CompEditsReader::clubs(const EditLine& l) {
    if (section.pyramid < 0) return "in the section of a refused PYR line";
    const std::vector<std::string>& f = l.fields;
    const bool keyed = f.size() >= 4;
    std::vector<int64_t> v;
    if (std::string refused = readNumbers(f, 1, keyed ? 2 : 1, v); !refused.empty()) return refused;
    if (v[0] < 0 || v[0] > MAX_COUNT) return fmt("division %lld outside 0..%d", (long long)v[0], MAX_COUNT);
    const int64_t key = keyed ? v[1] : 0;
    if (key < 0 || key > MAX_GEO_ID) return fmt("pool key %lld outside 0..%d", (long long)key, MAX_GEO_ID);
    ClubList list{(int)v[0], (int)key, {}, l.number};
    int dropped = 0;
    for (std::string& name : splitOn(f[keyed ? 3 : 2].c_str(), ';')) {
        if (name.empty()) continue;
        if ((int)list.names.size() >= MAX_LIST_CLUBS || listedClubs >= MAX_FILE_LIST_CLUBS) {
            ++dropped;
            continue;
        }
        list.names.push_back(std::move(name));
        ++listedClubs;
    }
    if (dropped > 0) logEditLine(l.file, l.number, fmt("%d names past the most a file lists, dropped", dropped));
    section.lists.push_back(std::move(list));
    return {};
}

std::string CompEditsReader::cup(const std::vector<std::string>& f) {
    apply();
    const size_t n = f.size();
    std::vector<int64_t> v;
    if (std::string refused = readNumbers(f, 2, std::min<size_t>(n, 7) - 1, v); !refused.empty()) return refused;
    const bool known = std::any_of(g_basePyramids.begin(), g_basePyramids.end(),
                                   [&](const Pyramid& p) { return p.key == f[1]; });
    if (!known) return "no pyramid of that key";
    CupRule rule;
    rule.played = v[0] != 0;
    rule.extraTime = v[1] != 0;
    rule.neutralFinal = v[2] != 0;
    rule.europeanPlace = n >= 6 ? v[3] != 0 : 1;
    rule.finalClubs = n >= 7 ? clamp(v[4], 0, MAX_CUP_CLUBS, "clubs") : 0;
    g_cupRules[f[1]] = rule;
    return {};
}

std::string CompEditsReader::extraCup(const std::vector<std::string>& f) {
    apply();
    std::vector<int64_t> id, v;
    if (std::string refused = readNumbers(f, 1, 1, id); !refused.empty()) return refused;
    if (std::string refused = readNumbers(f, 4, 12, v); !refused.empty()) return refused;
    if (id[0] < 1 || id[0] > MAX_EDITOR_CUP_ID)
        return fmt("cup id %lld outside 1..%d", (long long)id[0], MAX_EDITOR_CUP_ID);
    if (v[1] < -1 || v[1] > MAX_GEO_ID) return fmt("area %lld outside -1..%d", (long long)v[1], MAX_GEO_ID);
    if (editorCupById((int)id[0])) return fmt("cup id %lld repeated", (long long)id[0]);
    if ((int)g_editorCups.size() >= MAX_EDITOR_CUPS) return fmt("more than %d extra cups", MAX_EDITOR_CUPS);
    EditorCupDef cup;
    cup.id = (int)id[0];
    cup.nation = fileKey(f[2]);
    if (!std::any_of(g_basePyramids.begin(), g_basePyramids.end(), [&](const Pyramid& p) { return p.key == cup.nation; }))
        return "no pyramid of that key";
    cup.name = editName(f[3], DIVISION_NAME_MAX);
    if (cup.name != f[3]) logEditLine(current->file, current->number, "cup name cut or mended");
    cup.scope = clamp(v[0], 0, 2, "scope");
    cup.area = (int)v[1];
    cup.topTier = clamp(v[2], 0, MAX_COUNT, "top division");
    cup.bottomTier = clamp(v[3], cup.topTier, MAX_COUNT, "bottom division");
    cup.finalClubs = clamp(v[4], 2, MAX_CUP_CLUBS, "clubs");
    cup.qualification = clamp(v[5], 0, MAX_QUALIFICATION, "qualification");
    cup.active = v[6] != 0;
    cup.extraTime = v[7] != 0;
    cup.neutralFinal = v[8] != 0;
    cupLines.push_back({current->number, cup.nation, cup.id});
    g_editorCups.push_back(std::move(cup));
    g_nextCupId = std::max(g_nextCupId, (int)id[0] + 1);
    return {};
}

void CompEditsReader::applyRules(Pyramid& p) {
    for (size_t j = 0; j < p.tiers.size(); ++j) {
        TierConf t = section.tiers[j];
        const TierConf& kept = p.tiers[j];
        // The divisions' shape is the build's: only their rules change.
        t.scope = kept.scope;
        t.defaultGroups = kept.defaultGroups;
        t.groupSize = kept.groupSize;
        t.groupsBySize = kept.groupsBySize;
        p.tiers[j] = std::move(t);
    }
}

// In a pyramid whose structure is fixed a list moves the clubs it names that
// stand in another division of the pyramid into its own, each into the pool
// of its area; the clubs no list names stay where the build put them.
void CompEditsReader::applyClubMoves(Pyramid& p) {
    std::unordered_map<std::string, int32_t> byName;
    std::unordered_map<int32_t, int> tierOf;
    for (const Pool& pool : p.pools)
        for (int32_t t : pool.teams)
            if (world.validTeam(t)) {
                byName[world.teams[t].name] = t;
                tierOf[t] = pool.tier;
            }
    std::stable_sort(section.lists.begin(), section.lists.end(), [](const ClubList& a, const ClubList& b) {
        return a.division != b.division ? a.division < b.division : a.key < b.key;
    });
    std::unordered_map<int32_t, char> named;
    for (const ClubList& list : section.lists) {
        if (!p.validTier(list.division)) {
            logEditLine(COMP_EDITS_FILE, list.line, fmt("no division %d", list.division));
            continue;
        }
        int unknown = 0, twice = 0;
        for (const std::string& name : list.names) {
            auto found = byName.find(name);
            if (found == byName.end()) {
                ++unknown;
                continue;
            }
            const int32_t t = found->second;
            if (named[t]++) {
                ++twice;
                continue;
            }
            if (tierOf[t] != list.division && pyrPlaceClub(p, t, list.division, world)) tierOf[t] = list.division;
        }
        if (unknown > 0) logEditLine(COMP_EDITS_FILE, list.line, fmt("%d names of no club of the pyramid", unknown));
        if (twice > 0) logEditLine(COMP_EDITS_FILE, list.line, fmt("%d clubs already listed, dropped", twice));
    }
}

void CompEditsReader::applyStructure(Pyramid& p) {
    std::unordered_map<std::string, int32_t> byName;
    std::vector<int32_t> before;
    std::unordered_map<int32_t, int> tierBefore;
    for (const Pool& pool : p.pools)
        for (int32_t t : pool.teams)
            if (world.validTeam(t)) {
                byName[world.teams[t].name] = t;
                before.push_back(t);
                tierBefore[t] = pool.tier;
            }
    for (int32_t t : clubsOfNation(World::nationIndex(p.key.c_str()))) byName[world.teams[t].name] = t;

    p.tiers = std::move(section.tiers);
    p.pools.clear();
    for (int j = 0; j < (int)p.tiers.size(); ++j)
        for (int key : geoKeysFor(p, p.tiers[j].scope)) p.pools.push_back(filePool(p, j, key));

    std::stable_sort(section.lists.begin(), section.lists.end(), [](const ClubList& a, const ClubList& b) {
        return a.division != b.division ? a.division < b.division : a.key < b.key;
    });
    std::vector<char> placed(world.teams.size(), 0);
    for (const ClubList& list : section.lists) {
        if (!p.validTier(list.division)) {
            logEditLine(COMP_EDITS_FILE, list.line, fmt("no division %d", list.division));
            continue;
        }
        const int scope = p.tiers[list.division].scope;
        const bool areas = scope == SCOPE_REGIONAL || scope == SCOPE_DISTRICT;
        const int key = areas ? list.key : 0;
        int poolIndex = p.poolIndex(list.division, key);
        if (poolIndex < 0) {
            // A pool whose area is gone kept its clubs when written: so it does
            // again (the refresh removes it if none of them is found).
            p.pools.push_back(filePool(p, list.division, key));
            poolIndex = (int)p.pools.size() - 1;
        }
        Pool& pool = p.pools[poolIndex];
        int unknown = 0, twice = 0;
        for (const std::string& name : list.names) {
            auto found = byName.find(name);
            if (found == byName.end()) ++unknown;
            else if (placed[found->second]) ++twice;
            if (found == byName.end() || placed[found->second]) continue;
            const int32_t t = found->second;
            placed[t] = 1;
            pool.teams.push_back(t);
            if (scope == SCOPE_REGIONAL) world.teams[t].region = key;
            if (scope == SCOPE_DISTRICT) world.teams[t].district = key;
        }
        if (unknown > 0) logEditLine(COMP_EDITS_FILE, list.line, fmt("%d names of no club of the pyramid", unknown));
        if (twice > 0) logEditLine(COMP_EDITS_FILE, list.line, fmt("%d clubs already listed, dropped", twice));
    }

    std::stable_sort(p.pools.begin(), p.pools.end(),
                     [](const Pool& a, const Pool& b) { return a.tier != b.tier ? a.tier < b.tier : a.key < b.key; });

    // No club of the pyramid is lost: those no list names (a name the file
    // misses, say) stay in the division they were in where it still has a
    // pool for them, else they go to the bottom.
    const int bottom = (int)p.tiers.size() - 1;
    const bool national = p.tiers[bottom].scope == SCOPE_NATIONAL;
    for (int32_t t : before) {
        if (placed[t]) continue;
        placed[t] = 1;
        const int was = tierBefore[t];
        if (p.validTier(was)) {
            const int kept = p.poolIndex(was, p.tiers[was].scope == SCOPE_NATIONAL ? 0 : pyrKeyOf(p, was, t, world));
            if (kept >= 0) {
                p.pools[kept].teams.push_back(t);
                continue;
            }
        }
        int index = p.poolIndex(bottom, national ? 0 : pyrKeyOf(p, bottom, t, world));
        if (index < 0)
            for (int i = 0; i < (int)p.pools.size() && index < 0; ++i)
                if (p.pools[i].tier == bottom) index = i;
        if (index >= 0) p.pools[index].teams.push_back(t);
    }
}

void CompEditsReader::apply() {
    if (section.pyramid >= 0) {
        Pyramid& p = g_basePyramids[section.pyramid];
        if (section.structural && !section.tiers.empty()) {
            applyStructure(p);
            pyrRelink(p, -1, false);   // the top promotes nobody, the bottom relegates nobody
        }
        else if (!section.tiers.empty() && section.tiers.size() == p.tiers.size()) {
            applyRules(p);
            applyClubMoves(p);
        }
        else if (!section.tiers.empty())
            logEditLine(COMP_EDITS_FILE, current ? current->number : 0,
                        fmt("a section of %d divisions for a pyramid of %d whose divisions are fixed: not used",
                            (int)section.tiers.size(), (int)p.tiers.size()));
        refreshPools(p, world);
        markPyrEdited(p.key);
    }
    section = Section();
}

// What the lines kept name once the whole file is read: a district's region,
// an extra cup's area and divisions. The lines stay as read.
void CompEditsReader::checkLater() {
    for (const LaterCheck& d : districtLines) {
        auto nation = g_districts.find(d.nation);
        if (nation == g_districts.end() || !nation->second.count(d.id)) continue;
        const int region = nation->second.at(d.id).first;
        const std::vector<GeoRegionDef> regions = geoRegions(d.nation);
        if (std::none_of(regions.begin(), regions.end(), [region](const GeoRegionDef& r) { return r.id == region; }))
            logEditLine(COMP_EDITS_FILE, d.line, fmt("region %d of the district exists nowhere", region));
    }
    for (const LaterCheck& c : cupLines) {
        const EditorCupDef* cup = editorCupById(c.id);
        if (!cup) continue;
        if (cup->scope == 1 || cup->scope == 2) {
            bool found = false;
            if (cup->scope == 1)
                for (const GeoRegionDef& r : geoRegions(cup->nation)) found |= r.id == cup->area;
            else
                for (const GeoDistrictDef& d : geoDistricts(cup->nation, -1)) found |= d.id == cup->area;
            if (!found)
                logEditLine(COMP_EDITS_FILE, c.line,
                            fmt("area %d is no %s of the nation: the cup has no club", cup->area,
                                cup->scope == 1 ? "region" : "district"));
        }
        int divisions = 0;
        for (const Pyramid& p : g_basePyramids)
            if (p.key == cup->nation && pyrEditable(p)) divisions = (int)p.tiers.size();
        if (cup->topTier >= divisions)
            logEditLine(COMP_EDITS_FILE, c.line,
                        fmt("divisions %d..%d past the %d of the pyramid: the cup has no club", cup->topTier + 1,
                            cup->bottomTier + 1, divisions));
    }
}

// Forgets the previous file: no geography, edits, rules or cups, and the
// editable pyramids as built kept aside.
void resetCompEdits() {
    g_origPyr.clear();
    for (const Pyramid& p : g_basePyramids)
        if (pyrEditable(p)) g_origPyr[p.key] = p;
    g_cupRules.clear();
    g_editedPyr.clear();
    g_regions.clear();
    g_districts.clear();
    g_editorCups.clear();
    g_nextCupId = 1;
}

void applyCompEdits(World& world, std::FILE* in) {
    EditReport report(COMP_EDITS_FILE);
    CompEditsReader reader{world, {}, {}, false};
    forEachEditLine(in, COMP_EDITS_FILE, COMP_EDITS_LINE_MAX,
                    [&reader](const EditLine& line) { return reader.line(line); });
    reader.current = nullptr;
    reader.apply();
    reader.checkLater();
    // The pyramids the file touches meet the geography it leaves; the others stay as built.
    for (Pyramid& p : g_basePyramids)
        if (pyrEditable(p) && (pyrEdited(p.key) || hasGeography(p.key))) pyrRefreshGeo(p, world);
}

std::string tierLine(int index, const TierConf& t) {
    return fmt("TIER|%d|", index) + fileName(t.name) +
           fmt("|%d|%d|%d|%d|%d|%d|%d|%d|%d|%d|%d|%d|%d\n", t.promoted, t.relegated, t.playoffPlaces, t.tieBreak,
               t.winPoints, t.meetings, t.noReserves ? 1 : 0, t.scope, t.defaultGroups, t.groupSize, t.drawPoints,
               t.lossPoints, t.forfeitPoints);
}

std::vector<int32_t> sortedTeams(const std::vector<int32_t>& teams) {
    std::vector<int32_t> sorted = teams;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// Whether a pool holds other clubs than it had as built (a pool the build did
// not make differs once it holds any).
bool poolChanged(const Pyramid& built, const Pool& pool) {
    const int index = built.poolIndex(pool.tier, pool.key);
    if (index < 0) return !pool.teams.empty();
    return sortedTeams(built.pools[index].teams) != sortedTeams(pool.teams);
}

// A pyramid whose structure may change is written whole; one whose structure
// is fixed gets its rules and the pools the player changed, the rest being
// the build's.
void appendSection(std::string& out, const Pyramid& p, const World& world) {
    out += "PYR|" + cleanEditText(p.key) + fmt("|%d\n", (int)p.tiers.size());
    auto built = g_origPyr.find(p.key);
    const Pyramid* asBuilt = !pyrStructEditable(p) && built != g_origPyr.end() ? &built->second : nullptr;
    for (int i = 0; i < (int)p.tiers.size(); ++i) {
        out += tierLine(i, p.tiers[i]);
        for (const Pool& pool : p.pools) {
            if (pool.tier != i || (asBuilt && !poolChanged(*asBuilt, pool))) continue;
            out += fmt("CLUBS|%d|%d|", i, pool.key);
            bool first = true;
            for (int32_t t : pool.teams) {
                if (!world.validTeam(t)) continue;
                if (!first) out += ';';
                out += fileName(world.teams[t].name);
                first = false;
            }
            out += '\n';
        }
    }
}

}  // namespace

void loadCompEdits(World& world) {
    resetCompEdits();
    std::FILE* in = openEditFile(COMP_EDITS_FILE);
    if (!in) return;
    applyCompEdits(world, in);
    std::fclose(in);
}

void readCompEdits(World& world, std::FILE* in) {
    resetCompEdits();
    if (in) applyCompEdits(world, in);
}

std::string compEditsText(const World& world) {
    std::string out = std::string(HEADER) + "\n";
    for (const auto& [key, regions] : g_regions)
        for (const auto& [id, name] : regions) out += "REGION|" + cleanEditText(key) + fmt("|%d|", id) + fileName(name) + "\n";
    for (const auto& [key, districts] : g_districts)
        for (const auto& [id, entry] : districts)
            out += "DISTRICT|" + cleanEditText(key) + fmt("|%d|%d|", id, entry.first) + fileName(entry.second) + "\n";
    // Only the editable pyramids are written: the overseas ones share the key
    // "FRA" but the editor never changes them.
    for (const Pyramid& p : g_basePyramids)
        if (pyrEditable(p) && pyrEdited(p.key)) appendSection(out, p, world);
    for (const auto& [key, r] : g_cupRules)
        out += "CUP|" + cleanEditText(key) + fmt("|%d|%d|%d|%d|%d\n", r.played, r.extraTime, r.neutralFinal,
                                                 r.europeanPlace, r.finalClubs);
    for (const EditorCupDef& c : g_editorCups)
        out += fmt("XCUP|%d|", c.id) + cleanEditText(c.nation) + "|" + fileName(c.name) +
               fmt("|%d|%d|%d|%d|%d|%d|%d|%d|%d\n", c.scope, c.area, c.topTier, c.bottomTier, c.finalClubs,
                   c.qualification, c.active, c.extraTime, c.neutralFinal);
    return out;
}

bool saveCompEdits() {
    if (writeFileReplacing(COMP_EDITS_FILE, compEditsText(g_world))) return true;
    std::fprintf(stderr, "EDIT: could not write [%s]\n", COMP_EDITS_FILE);
    return false;
}
