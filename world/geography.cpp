#include "world/geography.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>

#include "world/text.h"
#include "world/world.h"

namespace {

// Population shares of the four shared departments, in SPLITS order: the part of
// the listed district, then the part of the department's other district.
struct SplitShare {
    double listed;
    double other;
};
constexpr SplitShare SPLIT_SHARES[] = {
    {0.38, 0.62},   // 59 Nord: Escaut / Flandres
    {0.40, 0.60},   // 62 Pas-de-Calais: Côte d'Opale / Artois
    {0.16, 0.84},   // 13 Bouches-du-Rhône: Grand Vaucluse / Provence
    {0.15, 0.85},   // 01 Ain: Haute-Savoie Pays de Gex / Ain
};
static_assert(std::size(SPLIT_SHARES) == NUM_SPLITS);

int deptIndexOfCode(const char* code) {
    for (int i = 0; i < NUM_DEPTS; ++i)
        if (std::strcmp(DEPTS[i].code, code) == 0) return i;
    return -1;
}

// Everything derived from the constant tables, built once at first use.
struct Derived {
    std::vector<int> depts[NUM_DISTRICTS];       // department indices of each district
    int splitOfDept[NUM_DEPTS];                  // row of SPLITS, -1 for a whole department
    int splitDistrict[NUM_SPLITS];               // district taking the listed towns, -1 none
    std::vector<std::string> splitKeys[NUM_SPLITS];  // keyOfTown of each listed town
    std::set<std::string> otherTownKeys[NUM_SPLITS];  // keys of the department's other towns

    Derived() {
        for (int d = 0; d < NUM_DISTRICTS; ++d)
            for (const std::string& code : splitOn(DISTRICTS_DEF[d].depts, ',')) {
                int dept = deptIndexOfCode(code.c_str());
                if (dept >= 0) depts[d].push_back(dept);
            }
        for (int& s : splitOfDept) s = -1;
        for (int s = 0; s < NUM_SPLITS; ++s) {
            int dept = deptIndexOfCode(SPLITS[s].dept);
            if (dept >= 0) splitOfDept[dept] = s;
            splitDistrict[s] = districtIndex(sanitize(SPLITS[s].district));
            for (const std::string& town : splitOn(SPLITS[s].towns, ';'))
                splitKeys[s].push_back(keyOfTown(sanitize(town.c_str())));
            if (dept < 0) continue;
            for (const std::string& entry : splitOn(DEPTS[dept].towns, ';')) {
                std::string key = keyOfTown(sanitize(entry.substr(0, entry.find('|')).c_str()));
                const std::vector<std::string>& listed = splitKeys[s];
                if (!key.empty() && std::find(listed.begin(), listed.end(), key) == listed.end())
                    otherTownKeys[s].insert(key);
            }
        }
    }
};

const Derived& derived() {
    static const Derived geo;
    return geo;
}

bool validDistrict(int d) { return d >= 0 && d < NUM_DISTRICTS; }

}  // namespace

int regionDeptCount(int region) {
    int n = 0;
    for (const DeptDef& dept : DEPTS)
        if (dept.region == region) ++n;
    return n;
}

int numDistricts() { return NUM_DISTRICTS; }

std::string districtName(int d) {
    return validDistrict(d) ? sanitize(DISTRICTS_DEF[d].shortName) : std::string();
}

std::string districtFullName(int d) {
    return validDistrict(d) ? sanitize(DISTRICTS_DEF[d].fullName) : std::string();
}

int districtRegion(int d) { return validDistrict(d) ? DISTRICTS_DEF[d].region : -1; }

const std::vector<int>& districtDepts(int d) {
    static const std::vector<int> none;
    return validDistrict(d) ? derived().depts[d] : none;
}

int districtPopulation(int d) {
    if (!validDistrict(d)) return 0;
    const Derived& geo = derived();
    double sum = 0;
    for (int dept : geo.depts[d]) {
        double share = 1.0;
        int s = geo.splitOfDept[dept];
        if (s >= 0) share = geo.splitDistrict[s] == d ? SPLIT_SHARES[s].listed : SPLIT_SHARES[s].other;
        sum += DEPTS[dept].population * share;
    }
    return (int)sum;
}

int districtIndex(const std::string& name) {
    // Kick-off rules ask for a district by name for every match of a
    // departmental cup: the sanitized names are made once.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (int d = 0; d < NUM_DISTRICTS; ++d) out.push_back(sanitize(DISTRICTS_DEF[d].shortName));
        return out;
    }();
    for (int d = 0; d < NUM_DISTRICTS; ++d)
        if (names[d] == name) return d;
    return -1;
}

std::string keyOfTown(const std::string& s) {
    std::string key;
    key.reserve(s.size());
    for (unsigned char c : s) {
        if (c >= 128)
            key += (char)c;
        else if (c >= 'A' && c <= 'Z')
            key += (char)(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            key += (char)c;
    }
    return key;
}

int districtFor(int dept, const std::string& town, const std::string& name) {
    if (dept < 0 || dept >= NUM_DEPTS) return -1;
    const Derived& geo = derived();
    int s = geo.splitOfDept[dept];
    int splitOff = -1;   // the district taking the listed towns of a shared department
    if (s >= 0) {
        splitOff = geo.splitDistrict[s];
        std::string townKey = keyOfTown(town);
        std::string nameKey = keyOfTown(name);
        // A club of one of the department's own towns off the list belongs to the
        // other district, even when its name holds a listed town ("Péronnas" holds
        // "Péron").
        if (!geo.otherTownKeys[s].count(townKey)) {
            for (const std::string& key : geo.splitKeys[s]) {
                if (key.empty()) continue;
                // Short keys ("gex") would turn up inside unrelated names: town only.
                if (key == townKey || (key.size() >= 5 && nameKey.find(key) != std::string::npos))
                    return splitOff;
            }
        }
    }
    for (int d = 0; d < NUM_DISTRICTS; ++d) {
        if (d == splitOff) continue;
        for (int covered : geo.depts[d])
            if (covered == dept) return d;
    }
    return -1;
}

void assignDistricts(World& world) { assignDistricts(world, officialTeamDistricts()); }

void assignDistricts(World& world, const std::map<std::string, int>& officialDistricts) {
    for (Team& team : world.teams) {
        if (team.kind != 1) {
            team.district = -1;
            continue;
        }
        if (team.department < 0) continue;
        auto named = officialDistricts.find(team.name);
        if (named != officialDistricts.end()) {
            team.district = named->second;
            continue;
        }
        // Reserve and youth sides play where their first team does.
        if (world.validTeam(team.parent) && world.teams[team.parent].district >= 0) {
            team.district = world.teams[team.parent].district;
            continue;
        }
        // A district past the built-in ones is one the player made: his to keep.
        if (team.district >= numDistricts()) continue;
        if (!validDistrict(team.district) || districtRegion(team.district) != team.region)
            team.district = districtFor(team.department, team.town, team.name);
    }
}
