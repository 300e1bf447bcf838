/*
 * Breaks a valid French pyramid in one place at a time and checks which problem texts
 * validateFrancePyramid returns, and in what order. A table of mutations drives the main test:
 * each entry edits a copy of the pyramid, the global team list or both, and returns the texts it
 * expects. The loop then validates, compares and puts the teams back, so that no entry sees the
 * damage of another. The helpers pick teams whose change should bring no follow-up problems,
 * because many entries compare the whole list. A last test covers reserves that play in another
 * district than their first team.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../support/world_fixture.h"
#include "world/france_tables.h"
#include "world/france_validate.h"
#include "world/french_clubs.h"
#include "world/geography.h"
#include "world/pyramid.h"
#include "world/text.h"
#include "world/world.h"

namespace {

// Builds the world once per test; each mutation works on a copy of the French
// pyramid and on the world's teams, which are put back after it.
struct ValidateTest : BuiltWorldTest {};

// The name is sanitized before the lookup, so callers can write it with accents. The index also
// serves as the pool key from division 8 down.
int district(const char* name) { return districtIndex(sanitize(name)); }

// The reference points into p.pools, so adding or erasing a pool makes it invalid.
Pool& poolOf(Pyramid& p, int tier, int key) {
    int i = p.poolIndex(tier, key);
    EXPECT_GE(i, 0) << tier << "/" << key;
    return p.pools[i];
}

const std::string& nameOf(int team) { return g_world.teams[team].name; }

// A first team without reserve sides in a generated pool of divisions `from` to
// `to`, and that pool.
std::pair<int, Pool*> loneFirstTeam(Pyramid& p, int from, int to) {
    // Holds the parent of each placed team, so a team found in it has at least one reserve side.
    // First teams add -1, which matches no team index.
    std::set<int> parents;
    for (const Pool& q : p.pools)
        for (int t : q.teams) parents.insert(g_world.teams[t].parent);
    for (Pool& pool : p.pools) {
        // Pools with fixedGroups are held against the official rows as well, so a change there
        // could bring more problems than the one under test.
        if (pool.tier < from || pool.tier > to || pool.fixedGroups || pool.openBottom) continue;
        // Both conditions are needed: the team has no sides and is not a side itself. Otherwise
        // moving or removing it could also upset a reserve link.
        for (int t : pool.teams)
            if (!parents.count(t) && g_world.teams[t].parent < 0) return {t, &pool};
    }
    ADD_FAILURE() << "no first team without sides in divisions " << from << " to " << to;
    return {-1, nullptr};
}

// A district of another region than `region`.
int districtElsewhere(int region) { return districtRegion(0) == region ? numDistricts() - 1 : 0; }

// Names are compared exactly, so a name from the official table has to go through sanitize first.
int poolTeamNamed(const Pyramid& p, const std::string& name) {
    for (const Pool& pool : p.pools)
        for (int t : pool.teams)
            if (nameOf(t) == name) return t;
    ADD_FAILURE() << name << " is in no pool";
    return -1;
}

// The first official row of a departmental division with that team number.
const OfficialClubRow& officialRow(int teamNumber) {
    // Rows above division 8 are passed over even when their team number fits.
    for (const OfficialClubRow& row : FR_OFFICIAL_2627)
        if (row.teamNumber == teamNumber && row.tier >= 8) return row;
    return FR_OFFICIAL_2627[0];
}

// The first official first team of a departmental division without further teams.
const OfficialClubRow& officialLoneClub() {
    // Renaming a club that other rows give as their parent could disturb those rows too, while the
    // renaming entry expects a single problem.
    std::set<std::string> parents;
    for (const OfficialClubRow& row : FR_OFFICIAL_2627) parents.insert(row.parentName);
    for (const OfficialClubRow& row : FR_OFFICIAL_2627)
        if (row.teamNumber == 1 && row.tier >= 8 && !parents.count(row.name)) return row;
    return FR_OFFICIAL_2627[0];
}

// The run must appear unbroken and in order. An empty run is found in any list, so an entry that
// expects no problems has to set `alone`.
bool containsRun(const std::vector<std::string>& problems, const std::vector<std::string>& run) {
    return std::search(problems.begin(), problems.end(), run.begin(), run.end()) != problems.end();
}

// Keeps a failure message readable: 12 problems are printed in full, while 13 give the first 12
// and an ellipsis.
std::string describe(const std::vector<std::string>& problems) {
    std::string s;
    for (size_t i = 0; i < problems.size() && i < 12; ++i) s += "\n  " + problems[i];
    if (problems.size() > 12) s += "\n  ...";
    return s;
}

struct Mutation {
    const char* what;
    // Passed on as the last argument of validateFrancePyramid, which turns on the comparison with
    // next season's pool and group sizes.
    bool checkTargets;
    bool alone;   // the expected problems are the whole list
    // Breaks the pyramid (and maybe teams of the world); returns the problems
    // that must follow, one after the other.
    std::function<std::vector<std::string>(Pyramid&)> apply;
};

}  // namespace

TEST_F(ValidateTest, FreshPyramidMeetsItsTargetsToo) {
    EXPECT_EQ(validateFrancePyramid(g_basePyramids[0], true, true), std::vector<std::string>());
    // Without pools there is one problem per official row and nothing else, even with the targets
    // checked.
    EXPECT_EQ(validateFrancePyramid(Pyramid(), true, true).size(), (size_t)NUM_FR_OFFICIAL_2627);
}

// The lambdas run in the loop below, not while the table is built, so each one meets a fresh copy
// of the pyramid and restored teams.
TEST_F(ValidateTest, EachProblemForTheFixtureThatCausesIt) {
    const int paris = district("Paris");
    const Mutation mutations[] = {
        {"invalid tier alone", false, true, [](Pyramid& p) {
             Pool bad;
             bad.tier = 99;
             // Team index -1 would be a problem of its own in a pool with a valid tier. Expecting
             // the tier alone shows that the teams of such a pool are not looked at.
             bad.teams = {-1, 999999};
             p.pools.push_back(bad);
             return std::vector<std::string>{"Invalid tier"};
         }},
        {"planned group size below 1", false, true, [](Pyramid& p) {
             // This is reported although checkTargets is false: a planned size has to be valid
             // even when nobody compares it with the actual groups.
             poolOf(p, 10, district("Finistère")).nextGroupSizes[0] = 0;
             return std::vector<std::string>{"Invalid next-season group target"};
         }},
        {"a club short of the targets", true, true, [](Pyramid& p) {
             auto [t, where] = loneFirstTeam(p, 5, 15);
             Pool& pool = *where;
             pool.teams.erase(std::find(pool.teams.begin(), pool.teams.end(), t));
             // The club leaves its group as well as the team list. Left in the group, it would be
             // a member the pool doesn't have and bring a membership problem on top of the two
             // targets.
             for (auto& g : pool.groups) g.erase(std::remove(g.begin(), g.end(), t), g.end());
             return std::vector<std::string>{"Next-season pool target not reached",
                                             "Next-season group target not reached"};
         }},
        {"targets are not checked unless asked", false, true, [](Pyramid& p) {
             auto [t, where] = loneFirstTeam(p, 5, 15);
             Pool& pool = *where;
             pool.teams.erase(std::find(pool.teams.begin(), pool.teams.end(), t));
             // The same damage as in the entry before, so the empty list comes from checkTargets
             // alone.
             for (auto& g : pool.groups) g.erase(std::remove(g.begin(), g.end(), t), g.end());
             return std::vector<std::string>{};
         }},
        {"a team index outside the world", false, true, [paris](Pyramid& p) {
             // The index joins the team list but no group, and still no membership problem is
             // expected beside the invalid ID.
             poolOf(p, 8, paris).teams.push_back(-1);
             return std::vector<std::string>{"Invalid club ID"};
         }},
        {"a team listed twice", false, false, [paris](Pyramid& p) {
             int t = poolOf(p, 8, paris).teams[0];
             // The second listing repeats the name along with the team, hence two problems in a
             // row for one cause.
             poolOf(p, 8, paris).teams.push_back(t);
             return std::vector<std::string>{"Team assigned twice: " + nameOf(t), "Empty/duplicate name: " + nameOf(t)};
         }},
        {"names differing only in ASCII case", false, true, [](Pyramid& p) {
             int a = p.pools[0].teams[0];
             int b = p.pools[1].teams[0];
             std::string swapped = nameOf(a);
             // Flipping bit 0x20 swaps the case of an ASCII letter: 'A' is 0x41 and becomes 0x61,
             // 'a'. The bytes of accented letters lie outside both ranges and stay as they are.
             for (char& c : swapped)
                 if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) c ^= 0x20;
             g_world.teams[b].name = swapped;
             return std::vector<std::string>{"Empty/duplicate name: " + swapped};
         }},
        {"names differing only in an accented capital", false, true, [](Pyramid& p) {
             // Case is ignored for ASCII letters only, so É and é keep these two names apart and
             // no problem follows.
             g_world.teams[p.pools[0].teams[0]].name = "Équipe Témoin";
             g_world.teams[p.pools[1].teams[0]].name = "équipe Témoin";
             return std::vector<std::string>{};
         }},
        {"district -1", false, true, [](Pyramid& p) {
             int t = loneFirstTeam(p, 5, 7).first;
             // A district of -1 is reported as invalid geography only, without a district/region
             // mismatch as well.
             g_world.teams[t].district = -1;
             return std::vector<std::string>{"Invalid geography: " + nameOf(t)};
         }},
        {"district of another region", false, true, [](Pyramid& p) {
             int t = loneFirstTeam(p, 5, 7).first;
             // The region stays as it was, so the club still fits its regional pool and only its
             // district contradicts it.
             g_world.teams[t].district = districtElsewhere(g_world.teams[t].region);
             return std::vector<std::string>{"District/region mismatch: " + nameOf(t)};
         }},
        {"regional club of another region", false, true, [](Pyramid& p) {
             int t = loneFirstTeam(p, 5, 7).first;
             // Chosen before the region is overwritten, since districtElsewhere needs the old one.
             // District and region then move together, which leaves the geography consistent and
             // only the league wrong.
             int d = districtElsewhere(g_world.teams[t].region);
             g_world.teams[t].district = d;
             g_world.teams[t].region = districtRegion(d);
             return std::vector<std::string>{"Wrong league: " + nameOf(t)};
         }},
        {"district club of another district", false, true, [](Pyramid& p) {
             int t = loneFirstTeam(p, 8, 15).first;
             int d = g_world.teams[t].district;
             // Takes the first other district of the same region. A district from another region
             // would be reported as a mismatch instead of a wrong district.
             for (int other = 0; other < numDistricts(); ++other)
                 if (other != d && districtRegion(other) == districtRegion(d)) {
                     g_world.teams[t].district = other;
                     break;
                 }
             return std::vector<std::string>{"Wrong district: " + nameOf(t)};
         }},
        {"a pool without groups", false, true, [paris](Pyramid& p) {
             poolOf(p, 8, paris).groups.clear();
             // The missing group is reported once for the pool, not once for each of its clubs.
             return std::vector<std::string>{"Incorrect group count", "Club without a group"};
         }},
        {"an empty group more", false, true, [paris](Pyramid& p) {
             poolOf(p, 8, paris).groups.push_back({});
             return std::vector<std::string>{"Incorrect group count", "Empty group"};
         }},
        {"a member of another pool in a group", false, true, [paris](Pyramid& p) {
             int other = poolOf(p, 9, paris).teams[0];
             // The team stays in its own pool and group, so only the pool that gained a stranger
             // is at fault.
             poolOf(p, 8, paris).groups[0].push_back(other);
             return std::vector<std::string>{"Missing/duplicate group member"};
         }},
        {"a member listed twice in the groups", false, true, [paris](Pyramid& p) {
             Pool& pool = poolOf(p, 8, paris);
             pool.groups[0].push_back(pool.groups[0][0]);
             return std::vector<std::string>{"Missing/duplicate group member"};
         }},
        {"an official group changed", false, false, [](Pyramid& p) {
             Pool& pool = poolOf(p, 8, district("Alsace"));
             // Moving a club keeps the pool's members and group count right. Both groups now
             // differ from the official ones, so the problem comes twice.
             pool.groups[1].push_back(pool.groups[0].back());
             pool.groups[0].pop_back();
             return std::vector<std::string>{"Incomplete official group", "Incomplete official group"};
         }},
        {"a reserve whose first team is in no pool", false, false, [paris](Pyramid& p) {
             for (int t : poolOf(p, 12, paris).teams)
                 if (g_world.teams[t].parent >= 0) {
                     g_world.teams[t].parent = 0;   // a national team
                     return std::vector<std::string>{"Orphan reserve: " + nameOf(t)};
                 }
             // Returned when the pool holds no reserve. An empty list would pass containsRun and
             // hide that the entry tested nothing.
             return std::vector<std::string>{"no reserve found"};
         }},
        {"a reserve naming itself", false, false, [paris](Pyramid& p) {
             for (int t : poolOf(p, 12, paris).teams)
                 if (g_world.teams[t].parent >= 0) {
                     // The parent is now a team that does play in a pool, yet a side can't be its
                     // own first team, so it counts as an orphan too.
                     g_world.teams[t].parent = t;
                     return std::vector<std::string>{"Orphan reserve: " + nameOf(t)};
                 }
             return std::vector<std::string>{"no reserve found"};
         }},
        {"a reserve of a reserve", false, false, [](Pyramid& p) {
             const OfficialClubRow& row = officialRow(2);
             int reserve = poolTeamNamed(p, sanitize(row.name));
             int first = g_world.teams[reserve].parent;
             int other = poolTeamNamed(p, sanitize(officialRow(1).name));
             // Giving the first team a parent turns it into a reserve, so the link runs over two
             // steps. The problem names the side at the end of the chain.
             g_world.teams[first].parent = other;
             return std::vector<std::string>{"Invalid reserve link: " + nameOf(reserve)};
         }},
        {"an official pool missing", false, false, [](Pyramid& p) {
             p.pools.erase(p.pools.begin() + p.poolIndex(10, district("Meuse")));
             return std::vector<std::string>{"Missing official pool"};
         }},
        {"an official pool formed anew", false, false, [](Pyramid& p) {
             poolOf(p, 8, district("Alsace")).fixedGroups = false;
             std::vector<std::string> lost;
             // One text is expected for each official row of the pool: three rows would give three
             // equal texts, which containsRun wants directly after one another.
             for (const OfficialClubRow& row : FR_OFFICIAL_2627)
                 if (row.tier == 8 && std::string(row.district) == "Alsace") lost.push_back("Official groups lost");
             return lost;
         }},
        {"an official team renamed", false, true, [](Pyramid& p) {
             const OfficialClubRow& row = officialLoneClub();
             int t = poolTeamNamed(p, sanitize(row.name));
             g_world.teams[t].name = "Nom Inventé";
             // The text carries the published name from the row, not the new one, because the
             // search starts from the official table.
             return std::vector<std::string>{"Missing published team: " + std::string(row.name)};
         }},
        {"a wrong reserve number", false, true, [](Pyramid& p) {
             int t = poolTeamNamed(p, sanitize(officialRow(1).name));
             // Ranks run one below team numbers: a first team has rank 0 and a second team rank 1.
             g_world.teams[t].reserveRank = 1;
             return std::vector<std::string>{"Wrong reserve number: " + nameOf(t)};
         }},
        {"a wrong official parent", false, true, [](Pyramid& p) {
             const OfficialClubRow& row = officialRow(2);
             int t = poolTeamNamed(p, sanitize(row.name));
             // Another first team of the same district and department.
             for (const OfficialClubRow& other : FR_OFFICIAL_2627)
                 if (other.teamNumber == 1 && std::string(other.district) == row.district &&
                     std::string(other.deptCode) == row.deptCode && std::string(other.name) != row.parentName) {
                     g_world.teams[t].parent = poolTeamNamed(p, sanitize(other.name));
                     break;
                 }
             return std::vector<std::string>{"Wrong official parent: " + nameOf(t)};
         }},
        {"a wrong department", false, true, [](Pyramid& p) {
             const OfficialClubRow& row = officialRow(1);
             int t = poolTeamNamed(p, sanitize(row.name));
             // The modulo wraps the last department round to 0, so the index stays valid and is
             // merely the wrong one.
             g_world.teams[t].department = (g_world.teams[t].department + 1) % NUM_DEPTS;
             return std::vector<std::string>{"Wrong department: " + nameOf(t)};
         }},
    };

    for (const Mutation& m : mutations) {
        // Saved before apply runs, because the entries write to g_world directly. The pyramid
        // needs no such care, since p is a new copy each time.
        std::vector<Team> teams = g_world.teams;
        Pyramid p = g_basePyramids[0];
        std::vector<std::string> expected = m.apply(p);
        std::vector<std::string> problems = validateFrancePyramid(p, true, m.checkTargets);
        if (m.alone)
            EXPECT_EQ(problems, expected) << m.what << describe(problems);
        else
            EXPECT_TRUE(containsRun(problems, expected)) << m.what << describe(problems);
        // The EXPECT checks above don't leave the test on failure, so this line is reached and the
        // next entry starts from intact teams.
        g_world.teams = std::move(teams);
    }
}

TEST_F(ValidateTest, AReserveAwayFromItsFirstTeamNeedsItsOfficialRow) {
    // An official further team in its own district passes when its first team (a
    // regional club) plays elsewhere only because its row lists it there.
    std::map<std::string, int> tierOf;
    for (const OfficialClubRow& r : FR_OFFICIAL_2627)
        if (r.teamNumber == 1) tierOf[r.name] = r.tier;
    const OfficialClubRow* found = nullptr;
    // Looks for a second team in a district division whose first team plays above division 8. A
    // parent that is missing from the map reads as division 0 and so counts as above.
    for (const OfficialClubRow& r : FR_OFFICIAL_2627)
        if (!found && r.teamNumber == 2 && r.tier >= 8 && tierOf[r.parentName] < 8) found = &r;
    ASSERT_NE(found, nullptr);
    const OfficialClubRow& row = *found;
    int reserve = -1, first = -1;
    for (const Pool& pool : g_basePyramids[0].pools)
        for (int t : pool.teams) {
            if (nameOf(t) == sanitize(row.name)) reserve = t;
            if (nameOf(t) == sanitize(row.parentName)) first = t;
        }
    ASSERT_GE(reserve, 0);
    ASSERT_GE(first, 0);
    int elsewhere = -1;
    // The region stays the same, so the first team still belongs to its regional league after the
    // move. Without a break, the last fitting district is taken.
    for (int d = 0; d < numDistricts(); ++d)
        if (d != g_world.teams[first].district && districtRegion(d) == g_world.teams[first].region) elsewhere = d;
    ASSERT_GE(elsewhere, 0);
    g_world.teams[first].district = elsewhere;
    // The empty list shows that the official row excuses the distance between the two sides.
    EXPECT_EQ(validateFrancePyramid(g_basePyramids[0], true, false), std::vector<std::string>());

    // A generated reserve in the same position has no row and fails.
    int genReserve = -1;
    // Pools without fixedGroups are searched, because the reserve must have no official row to
    // excuse it.
    for (const Pool& pool : g_basePyramids[0].pools)
        for (int t : pool.teams)
            if (genReserve < 0 && !pool.fixedGroups && pool.tier >= 8 && pool.key == district("Paris") &&
                g_world.teams[t].parent >= 0)
                genReserve = t;
    ASSERT_GE(genReserve, 0);
    int genFirst = g_world.teams[genReserve].parent;
    for (int d = 0; d < numDistricts(); ++d)
        if (d != g_world.teams[genFirst].district && districtRegion(d) == g_world.teams[genFirst].region) {
            g_world.teams[genFirst].district = d;
            break;
        }
    std::vector<std::string> problems = validateFrancePyramid(g_basePyramids[0], true, false);
    // Only the run is checked: if the moved first team plays in a district pool, it can cause a
    // problem of its own.
    EXPECT_TRUE(containsRun(problems, {"Invalid reserve link: " + nameOf(genReserve)})) << describe(problems);
}
