/*
 * Checks a finished French pyramid and returns its faults as readable messages instead of stopping
 * at the first. Each pool is checked on its own, while two shared sets of teams and names catch
 * duplicates across pools. Reserve links are checked only after that, when the set of assigned
 * teams is complete. On request, the official table is then compared row by row with the groups.
 * Teams are read from the global world, so the pyramid's indices must refer to it.
 */
#include "world/france_validate.h"

#include <cstring>
#include <set>

#include "world/france_tables.h"
#include "world/geography.h"
#include "world/pyramid.h"
#include "world/text.h"
#include "world/world.h"

namespace {

constexpr int FIRST_DEPARTMENTAL = 8;

// Folds only A to Z; the bytes of accented letters pass through unchanged.
std::string lowerAscii(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
    return out;
}

struct Check {
    // Held by reference, so the pyramid must outlive the check.
    const Pyramid& pyramid;
    bool checkTargets;
    std::vector<std::string> problems;
    std::set<int> assigned;              // every team met in a pool so far
    std::set<std::string> seenNames;     // their names, lowered

    void add(const char* text) { problems.emplace_back(text); }
    void add(const char* text, const std::string& name) { problems.push_back(text + name); }

    void checkTeam(const Pool& pool, const TierConf& tier, int t, std::set<int>& poolMembers) {
        // A failed insert means an earlier pool, or this one, already held the team.
        if (!assigned.insert(t).second) add("Team assigned twice: ", g_world.teams[t].name);
        poolMembers.insert(t);
        const Team& team = g_world.teams[t];
        std::string lowered = lowerAscii(team.name);
        // Duplicates are found without regard to ASCII case, and an empty name is reported without
        // entering the set.
        if (lowered.empty() || !seenNames.insert(lowered).second) add("Empty/duplicate name: ", team.name);
        // The range test comes first because districtRegion is then asked only about a valid
        // district.
        if (team.region < 0 || team.region >= NUM_REGIONS || team.district < 0 || team.district >= numDistricts())
            add("Invalid geography: ", team.name);
        else if (districtRegion(team.district) != team.region)
            add("District/region mismatch: ", team.name);
        // A pool's key is a region or a district depending on the division's scope. National pools
        // have no such key to compare.
        if (tier.scope == SCOPE_REGIONAL && pool.key != team.region) add("Wrong league: ", team.name);
        if (tier.scope == SCOPE_DISTRICT && pool.key != team.district) add("Wrong district: ", team.name);
    }

    void checkPool(const Pool& pool) {
        // Nothing more can be checked here, as the tier number indexes the list of divisions next.
        if (!pyramid.validTier(pool.tier)) {
            add("Invalid tier");
            return;
        }
        const TierConf& tier = pyramid.tiers[pool.tier];
        // Exact sizes are not demanded of divisions grouped by size or of open bottom pools, whose
        // number of groups depends on their clubs, nor when the caller turns targets off.
        bool strict = !tier.groupsBySize && !pool.openBottom && checkTargets;
        for (int size : pool.nextGroupSizes)
            if (size < 1) add("Invalid next-season group target");
        if (strict && poolTarget(pyramid, pool) != (int)pool.teams.size()) add("Next-season pool target not reached");

        std::set<int> poolMembers;
        std::set<int> grouped;
        for (int t : pool.teams) {
            // An invalid ID must not index the team list. It also stays out of poolMembers, so its
            // place in a group is reported as well.
            if (!g_world.validTeam(t)) {
                add("Invalid club ID");
                continue;
            }
            checkTeam(pool, tier, t, poolMembers);
        }
        if (poolGroupCount(pyramid, pool) != (int)pool.groups.size()) add("Incorrect group count");
        for (size_t i = 0; i < pool.groups.size(); ++i) {
            const std::vector<int32_t>& group = pool.groups[i];
            int members = (int)group.size();
            if (strict) {
                // Without a size list each group should have the pool's regular size. With one,
                // group i takes entry i: {16, 16, 17} expects 17 in group 2. A group beyond the
                // list gets -1, which no member count equals.
                int target = pool.groupSizes.empty() ? pool.groupSize
                             : i < pool.groupSizes.size() ? pool.groupSizes[i] : -1;
                if (target != members) add("Next-season group target not reached");
            }
            if (group.empty()) add("Empty group");
            // Fixed groups must match their listed sizes even when the strict test is off.
            if (!pool.groupSizes.empty() && pool.fixedGroups && i < pool.groupSizes.size() &&
                pool.groupSizes[i] != members)
                add("Incomplete official group");
            // Reports a member that is not among the pool's teams, or that already sits in a group
            // of this pool.
            for (int m : group)
                if (!poolMembers.count(m) || !grouped.insert(m).second) add("Missing/duplicate group member");
        }
        // Strangers never enter grouped, so the sets differ only when a club of the pool is in no
        // group.
        if (grouped != poolMembers) add("Club without a group");
    }

    // An official row that places the reserve side `t` of `parent` in its own district.
    static bool listedInDistrict(const Team& t, const Team& parent) {
        // Scans the whole table, but runs only for a reserve side whose district differs from its
        // parent's.
        for (const OfficialClubRow& row : FR_OFFICIAL_2627)
            if (row.district[0] && sanitize(row.name) == t.name && sanitize(row.parentName) == parent.name &&
                districtIndex(sanitize(row.district)) == t.district)
                return true;
        return false;
    }

    void checkReserves() {
        for (int t : assigned) {
            const Team& team = g_world.teams[t];
            int p = team.parent;
            if (p < 0) continue;
            // The first team must itself play in this pyramid, and a team cannot be its own
            // parent.
            if (!assigned.count(p) || p == t) {
                add("Orphan reserve: ", team.name);
                continue;
            }
            const Team& parent = g_world.teams[p];
            // Reserve links are one level deep: the parent must be a first team of the same
            // region.
            bool valid = parent.parent < 0 && team.reserveRank >= 1 && parent.region == team.region &&
                         (parent.district == team.district || listedInDistrict(team, parent));
            if (!valid) add("Invalid reserve link: ", team.name);
        }
    }

    void checkOfficialRow(const OfficialClubRow& row) {
        // Forms the key as the builder does, by region above the departmental divisions and by
        // district index from there down.
        int key = row.tier < FIRST_DEPARTMENTAL ? row.region : districtIndex(sanitize(row.district));
        int p = pyramid.poolIndex(row.tier, key);
        if (p < 0) {
            add("Missing official pool");
            return;
        }
        const Pool& pool = pyramid.pools[p];
        if (!pool.fixedGroups || row.group < 0 || row.group >= (int)pool.groups.size()) {
            add("Official groups lost");
            return;
        }
        std::string name = sanitize(row.name);
        int found = -1;
        // Searches only the published group, so a team placed in another group counts as missing.
        for (int m : pool.groups[row.group])
            if (g_world.validTeam(m) && g_world.teams[m].name == name) found = m;
        if (found < 0) {
            add("Missing published team: ", row.name);
            return;
        }
        const Team& team = g_world.teams[found];
        if (row.teamNumber != team.reserveRank + 1) add("Wrong reserve number: ", team.name);
        if (row.teamNumber > 1 &&
            !(g_world.validTeam(team.parent) && g_world.teams[team.parent].name == sanitize(row.parentName)))
            add("Wrong official parent: ", team.name);
        // The department must be in range before its code is read.
        if (!(team.department >= 0 && team.department < NUM_DEPTS &&
              std::strcmp(DEPTS[team.department].code, row.deptCode) == 0))
            add("Wrong department: ", team.name);
    }
};

}  // namespace

std::vector<std::string> validateFrancePyramid(const Pyramid& pyramid, bool checkOfficial, bool checkTargets) {
    // The initialisers follow the order of the fields, so a field added to Check must be matched
    // here.
    Check check{pyramid, checkTargets, {}, {}, {}};
    for (const Pool& pool : pyramid.pools) check.checkPool(pool);
    if (!check.assigned.empty()) check.checkReserves();
    if (checkOfficial)
        for (const OfficialClubRow& row : FR_OFFICIAL_2627) check.checkOfficialRow(row);
    return check.problems;
}
