// Short league labels and the team and club texts (see career_labels.h).
#include "app/career_screens/career_labels.h"

#include <algorithm>

#include "app/career_screens/hub.h"
#include "career/career.h"
#include "render/text.h"
#include "world/geography.h"
#include "world/pyramid.h"
#include "world/text.h"
#include "world/world.h"

std::vector<std::string> g_lvlCache;
int64_t g_lvlStamp = -1;

// ---------------------------------------------------------------------------
// Short league labels
// ---------------------------------------------------------------------------

static bool clubCareerRuns() {
    // A euroOnly career counts as no club career here, so its labels and divisions come from the
    // default pyramids.
    return g_careerActive && g_career.mode == MODE_CLUB && !g_career.euroOnly;
}

// The stamp the cache must carry now: the counter, then the career's year and
// whether it is a club career, each in its own digits.
static int64_t currentStamp() {
    // With the counter at 3, a club career in 2026 gives 30000 + 26 + 5000 = 35026, another mode
    // in 2026 gives 30026, and no career gives 30000. The digits stay apart as long as the year
    // lies between 2000 and 6999.
    int64_t stamp = (int64_t)g_lvlStampCounter * 10000;
    if (g_careerActive) stamp += (int64_t)g_career.year - 2000 + (clubCareerRuns() ? 5000 : 0);
    return stamp;
}

// rfind with position 0 tests only the start of the text, without searching the rest.
static bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
static bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// The last decimal digit character of the text, 0 when it has none.
static char lastDigit(const std::string& s) {
    // The index is unsigned, so it is tested before it is decremented; an empty text never enters
    // the loop. The result is the character '1', not the number 1.
    for (size_t i = s.size(); i-- > 0;)
        if (s[i] >= '0' && s[i] <= '9') return s[i];
    return 0;
}

static std::string poolShortLabel(const Pyramid& pyramid, const Pool& pool) {
    const std::string& key = pyramid.key;
    const std::string name = pyramid.validTier(pool.tier) ? pyramid.tiers[pool.tier].name : std::string();
    if (key == "FRA") {
        // The fragments "gional" and "partemental" leave out the accented letters of "Régional"
        // and "Départemental", so the match does not depend on how those are written.
        const char* letter = startsWith(name, "Ligue")        ? "L"
                             : startsWith(name, "National")   ? "N"
                             : contains(name, "gional")       ? "R"
                             : contains(name, "partemental")  ? "D"
                                                              : nullptr;
        const char digit = lastDigit(name);
        // Both parts are needed: "National 2" becomes "N2", while a bare "National" has no digit
        // and keeps its full name.
        if (!letter || !digit) return name;
        return std::string(pyramid.region >= 0 ? "DOM " : "") + letter + digit;
    }
    // U15 is left out on purpose of this test: its top tier goes through the rule below and is
    // labelled R or D.
    if ((key == "U19" || key == "U17") && pool.tier == 0) return "Nat. " + key;
    if (key == "U19" || key == "U17" || key == "U15") {
        // The level digit stands before the category code ("Régional 1 U19"),
        // never inside it.
        const size_t code = name.rfind(key);
        const char digit = lastDigit(code == std::string::npos ? name : name.substr(0, code));
        // Anything not regional counts as district. Without a level digit the label is just the
        // letter and the category, as in "R U17".
        std::string label = contains(name, "gional") ? "R" : "D";
        if (digit) label += digit;
        return label + " " + key;
    }
    // Tiers count from 0, so the top division of key "ESP" reads "ESP 1".
    return key + " " + std::to_string(pool.tier + 1);
}

static void rebuildLabels(int64_t stamp) {
    g_lvlStamp = stamp;
    // Clears the old labels and gives every team an empty one, so a team that has left all pools
    // does not keep its former label.
    g_lvlCache.assign(g_world.teams.size(), std::string());
    const std::vector<Pyramid>& pyramids = clubCareerRuns() ? g_career.pyramids : g_basePyramids;
    for (const Pyramid& pyramid : pyramids)
        for (const Pool& pool : pyramid.pools) {
            const std::string label = poolShortLabel(pyramid, pool);
            // Indexes outside the world are skipped. A later pool overwrites an earlier one, so
            // the order of the pyramids decides for a team listed twice.
            for (int32_t team : pool.teams)
                if (team >= 0 && team < (int)g_lvlCache.size()) g_lvlCache[team] = label;
        }
}

std::string shortLevel(int team) {
    if (team < 0) return std::string();
    const int64_t stamp = currentStamp();
    // The size test catches teams added or removed while the stamp stayed the same. A team moved
    // between pools changes neither, so its label stays old until g_lvlStampCounter moves.
    if (stamp != g_lvlStamp || g_lvlCache.size() != g_world.teams.size()) rebuildLabels(stamp);
    return team < (int)g_lvlCache.size() ? g_lvlCache[team] : std::string();
}

std::string nameLvl(int team) {
    if (!g_world.validTeam(team)) return std::string();
    const std::string label = shortLevel(team);
    const std::string& name = g_world.teams[team].name;
    return label.empty() ? name : name + " (" + label + ")";
}

std::string nameLvlIn(int team, int width, int size) {
    const std::string whole = nameLvl(team);
    // A fittingSize result above 0 means the text fits at some size between the wanted one and 8.
    // The short name at the end is returned without that test, so it may still be too wide.
    if (whole.empty() || fittingSize(whole, width, size, 8) > 0) return whole;
    const Team& t = g_world.teams[team];
    if (fittingSize(t.name, width, size, 8) > 0) return t.name;
    const std::string label = shortLevel(team);
    return label.empty() ? t.shortName : t.shortName + " (" + label + ")";
}

// ---------------------------------------------------------------------------
// Team and club texts
// ---------------------------------------------------------------------------

// Rule 4 of divisionOf: the pool of a user-made club's area in the
// metropolitan French pyramid where a career will start it: its chosen
// division when that is one of its area's own, else the deepest district
// pool of its district; "" when there is none. The group within the pool is
// drawn when the season starts, so none is named.
static std::string futureDistrictPool(int index) {
    const Team& team = g_world.teams[index];
    for (const Pyramid& pyramid : g_basePyramids) {
        // Skips the overseas pyramids, which have a region of 0 or more. The first metropolitan
        // one settles the answer, since every path below it returns.
        if (pyramid.key != "FRA" || pyramid.region >= 0) continue;
        if (startDivisionAllowed(pyramid, team, team.baseTier)) {
            // A negative index means the chosen division has no pool for this club's area; the
            // search then falls back to the district pools.
            const int q = pyramid.poolIndex(team.baseTier, pyramid.keyFor(team.baseTier, index));
            if (q >= 0) return "Débutera en " + poolLabel(pyramid, pyramid.pools[q], -1);
        }
        const Pool* best = nullptr;
        for (const Pool& pool : pyramid.pools) {
            if (!pyramid.validTier(pool.tier) || pyramid.tiers[pool.tier].scope != SCOPE_DISTRICT) continue;
            if (pool.key != team.district) continue;
            // A larger tier is a lower division. With district pools at tiers 9 and 11, the one at
            // 11 is kept; between equal tiers the first one found stays.
            if (!best || pool.tier > best->tier) best = &pool;
        }
        if (best) return "Débutera en " + poolLabel(pyramid, *best, -1);
        return std::string();
    }
    return std::string();
}

std::string divisionOf(int team) {
    if (!g_world.validTeam(team)) return std::string();
    const Team& t = g_world.teams[team];
    // Kind 1 marks a club; any other kind is treated as a national team.
    if (t.kind != 1) return "Sélection nationale";
    if (clubCareerRuns()) {
        // An empty level means the career's pyramids do not place this team, so the pending clubs
        // and then the default pyramids are tried.
        std::string level = g_career.teamLevelName(team);
        if (!level.empty()) return level;
        const std::vector<int32_t>& pending = g_career.pendingClubs;
        if (std::find(pending.begin(), pending.end(), team) != pending.end())
            return "Nouveau club : débutera la saison prochaine";
    }
    // Searches the groups, not pool.teams, because the label names the group. The first match wins
    // here, whereas the label cache keeps the last pool.
    for (const Pyramid& pyramid : g_basePyramids)
        for (const Pool& pool : pyramid.pools)
            for (int g = 0; g < (int)pool.groups.size(); ++g)
                if (std::find(pool.groups[g].begin(), pool.groups[g].end(), team) != pool.groups[g].end())
                    return poolLabel(pyramid, pool, g);
    // Reached only when no default group holds the club. One without a French department skips
    // this and gets its nation's championship.
    if (t.customClub && t.department >= 0) {
        std::string future = futureDistrictPool(team);
        if (!future.empty()) return future;
    }
    if (!g_world.validTeam(t.nation)) return "-";
    return "Championnat de " + g_world.teams[t.nation].name;
}

std::string deptName(int department) {
    if (department < 0 || department >= NUM_DEPTS) return std::string();
    const DeptDef& d = DEPTS[department];
    return fmt("%s (%s)", sanitize(d.name).c_str(), d.code);
}

std::string sectionName(int team, int firstTeam) {
    // Compared before the index is checked, so the first team gets its title without being looked
    // up.
    if (team == firstTeam) return "Équipe première";
    if (!g_world.validTeam(team)) return std::string();
    const Team& t = g_world.teams[team];
    // Tested before the age codes, so a women's side with "U19" in its name is still "Section
    // féminine".
    if (t.category == CAT_WOMEN) return "Section féminine";
    for (const char* code : {"U19", "U17", "U15"})
        if (contains(t.name, code)) return code;
    return t.reserveRank > 1 ? "Équipe C" : "Réserve";
}

std::vector<int> clubFamily(int team) {
    std::vector<int> family;
    if (!g_world.validTeam(team)) return family;
    family.push_back(team);
    // Scans every team of the world, so calling this for each team in a loop would cost the square
    // of their number. The t != team test keeps a club that is its own parent from being listed
    // twice.
    for (int t = 0; t < (int)g_world.teams.size(); ++t)
        if (g_world.teams[t].parent == team && t != team) family.push_back(t);
    // The women's section may also have the club as its parent and be in the list already; the
    // find below keeps it from appearing twice.
    auto women = g_world.clubWomen.find(team);
    if (women != g_world.clubWomen.end() && g_world.validTeam(women->second) &&
        std::find(family.begin(), family.end(), women->second) == family.end())
        family.push_back(women->second);
    return family;
}

std::string stripUpperAccents(const std::string& text) {
    static const char* const ACCENTED[][2] = {
        {"É", "E"}, {"È", "E"}, {"Ê", "E"}, {"À", "A"}, {"Â", "A"},
        {"Î", "I"}, {"Ô", "O"}, {"Û", "U"}, {"Ù", "U"}, {"Ç", "C"},
    };
    std::string out = text;
    for (const auto& [from, to] : ACCENTED) {
        const std::string f = from;
        // In UTF-8 the accented capital is two bytes and its replacement one, hence f.size() and
        // not 1. The search resumes just after the new letter: "ÉÉ" becomes "EÉ", then the second
        // is found at 1.
        for (size_t at = out.find(f); at != std::string::npos; at = out.find(f, at + 1)) out.replace(at, f.size(), to);
    }
    return out;
}
