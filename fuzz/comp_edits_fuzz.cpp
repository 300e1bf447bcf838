// The competition edits file's reader on any bytes, applied to small
// pyramids: a German one whose structure may change, a French one and a
// women's one whose rules only may change, a youth one and an overseas one
// never edited. Every value read must lie within its bounds, no club of a
// pyramid may be lost or placed twice, the geography refresh and the pool
// labels must run clean on every pyramid, and the written file, read again
// from the pyramids as built, must be written back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "editor/compedit.h"
#include "editor/geo_names.h"
#include "editor/pyramid_edit.h"
#include "world/pyramid.h"
#include "world/world.h"

namespace {

// A base world and a set of pyramids are built once, then copied into the program's globals before
// each read, so no input inherits the teams or pools of the one before. Each input is read,
// checked, refreshed, checked again and written to text. That text is read from the same starting
// point and must come out unchanged. A failed check aborts the process, which the fuzz driver sees
// as a crash.
World g_base;
std::vector<Pyramid> g_builtPyramids;

void fail(int line) {
    std::fprintf(stderr, "comp_edits_fuzz: check failed at line %d\n", line);
    std::abort();
}
// A macro, so that __LINE__ names the failing check. Its condition is evaluated in every build,
// which the set inserts inside the checks rely on.
#define check(ok) ((ok) ? (void)0 : fail(__LINE__))

// Returns the club's index in g_base.teams, which pools and parent links hold. The district is
// three times the region, so region 1 gives district 3, matching the district pool keys made in
// pyramid().
int addClub(const char* nation, const std::string& name, int region, int parent = -1) {
    Team t;
    t.name = name;
    t.nation = World::nationIndex(nation);
    t.region = region;
    t.district = region * 3;
    t.parent = parent;
    t.strength = 50;
    g_base.teams.push_back(t);
    return (int)g_base.teams.size() - 1;
}

// Also adds the clubs to g_base. Tiers above the last are national with one pool; a last tier of
// narrower scope gets two. Three tiers ending in districts with 3 clubs per pool make 1 + 1 + 2
// pools and 12 clubs.
Pyramid pyramid(const char* key, int tiers, int scopeOfLast, int clubsPerPool, const char* nation) {
    Pyramid p;
    p.key = key;
    for (int t = 0; t < tiers; ++t) {
        TierConf conf;
        conf.name = std::string(key) + " " + std::to_string(t + 1);
        conf.scope = t == tiers - 1 ? scopeOfLast : SCOPE_NATIONAL;
        // The top tier promotes nobody and the last relegates nobody; at the other boundaries two
        // go each way.
        conf.promoted = t > 0 ? 2 : 0;
        conf.relegated = t < tiers - 1 ? 2 : 0;
        p.tiers.push_back(conf);
        const int pools = conf.scope == SCOPE_NATIONAL ? 1 : 2;
        for (int k = 0; k < pools; ++k) {
            Pool pool;
            pool.tier = t;
            pool.key = conf.scope == SCOPE_DISTRICT ? 3 * k : k;
            for (int c = 0; c < clubsPerPool; ++c)
                pool.teams.push_back(addClub(nation, std::string(key) + " club " + std::to_string(t) + "." +
                                                         std::to_string(k) + "." + std::to_string(c), k));
            p.pools.push_back(pool);
        }
    }
    return p;
}

// Reads `text` as the file into the pyramids and world as built.
void readText(const std::string& text) {
    // Only the world and the pyramids are reset here; the geography and cup tables are left to
    // readCompEdits().
    g_world = g_base;
    g_basePyramids = g_builtPyramids;
    std::string bytes = text;
    // Opening an empty buffer can fail in fmemopen, so empty text is passed as a null file and the
    // reader still runs. The buffer must outlive the stream, which reads from it directly.
    std::FILE* in = bytes.empty() ? nullptr : fmemopen(bytes.data(), bytes.size(), "rb");
    readCompEdits(g_world, in);
    if (in) std::fclose(in);
}

void checkState() {
    for (const auto& [key, regions] : g_regions) {
        check(regions.size() <= (size_t)MAX_GEO_ENTRIES);
        for (const auto& [id, name] : regions) check(id >= 0 && id <= MAX_GEO_ID && name.size() <= 40);
    }
    for (const auto& [key, districts] : g_districts) {
        check(districts.size() <= (size_t)MAX_GEO_ENTRIES);
        for (const auto& [id, entry] : districts)
            check(id >= 0 && id <= MAX_GEO_ID && entry.first >= 0 && entry.first <= MAX_GEO_ID &&
                  entry.second.size() <= 40);
    }
    for (const auto& [key, r] : g_cupRules)
        check(r.played <= 1 && r.extraTime <= 1 && r.neutralFinal <= 1 && r.europeanPlace <= 1 && r.finalClubs >= 0 &&
              r.finalClubs <= 512);
    check(g_editorCups.size() <= (size_t)MAX_EDITOR_CUPS);
    std::set<int> ids;
    for (const EditorCupDef& c : g_editorCups) {
        // The insert fails on a repeated id. Every id must also lie below g_nextCupId, so the next
        // number handed out can't collide with a cup already read.
        check(c.id >= 1 && c.id <= MAX_EDITOR_CUP_ID && ids.insert(c.id).second && c.id < g_nextCupId);
        check(c.scope >= 0 && c.scope <= 2 && c.area >= -1 && c.area <= MAX_GEO_ID && c.topTier >= 0 &&
              c.topTier <= c.bottomTier && c.bottomTier <= 99 && c.finalClubs >= 2 && c.finalClubs <= 512 &&
              c.qualification >= 0 && c.qualification <= 5 && c.active <= 1 && c.extraTime <= 1 &&
              c.neutralFinal <= 1 && c.name.size() <= 40);
    }
    // Pyramids are compared by position with those built, so reading must keep their order.
    for (size_t i = 0; i < g_basePyramids.size(); ++i) {
        const Pyramid& p = g_basePyramids[i];
        check(!p.tiers.empty());
        for (const TierConf& t : p.tiers)
            check(t.scope >= 0 && t.scope <= 3 && t.defaultGroups >= -1 && t.defaultGroups <= 64 && t.groupSize >= 2 &&
                  t.groupSize <= 999 && t.promoted >= 0 && t.promoted <= 99 && t.relegated >= 0 && t.relegated <= 99 &&
                  t.playoffPlaces >= 0 && t.playoffPlaces <= 3 && t.tieBreak >= 0 && t.tieBreak <= 5 &&
                  t.meetings >= 1 && t.meetings <= 4 && t.winPoints >= -10 && t.winPoints <= 20 &&
                  t.drawPoints >= -10 && t.drawPoints <= 20 && t.lossPoints >= -10 && t.lossPoints <= 20 &&
                  t.forfeitPoints >= -20 && t.forfeitPoints <= 20);
        // Both sets start afresh for each pyramid: a tier and key pair names one pool, and a club
        // sits in one pool. The same club in two different pyramids is not checked here.
        std::set<std::pair<int, int>> areas;
        std::set<int> clubs;
        for (const Pool& pool : p.pools) {
            check(p.validTier(pool.tier) && areas.insert({pool.tier, pool.key}).second);
            for (int t : pool.teams) check(g_world.validTeam(t) && clubs.insert(t).second);
        }
        // No club of the pyramid as built is lost.
        for (const Pool& pool : g_builtPyramids[i].pools)
            for (int t : pool.teams) check(clubs.count(t));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // National teams go in first, because firstClub marks the index where clubs begin, here 3.
    for (const char* code : {"FRA", "GER", "ESP"}) {
        Team national;
        national.name = code;
        national.kind = 0;
        national.nation = World::nationIndex(code);
        g_base.teams.push_back(national);
    }
    g_base.firstClub = (int)g_base.teams.size();
    Pyramid overseas = pyramid("FRA", 1, SCOPE_NATIONAL, 3, "FRA");
    // This pyramid shares the key FRA with the main French one; the region tells them apart.
    overseas.region = 14;
    g_builtPyramids = {pyramid("FRA", 3, SCOPE_DISTRICT, 3, "FRA"), overseas, pyramid("U19", 2, SCOPE_REGIONAL, 2, "FRA"),
                       pyramid("GER", 3, SCOPE_REGIONAL, 3, "GER"), pyramid("F:FRA", 2, SCOPE_REGIONAL, 2, "FRA")};
    // These two clubs are in no pool as built, so the loss check in checkState() doesn't require
    // them to be placed.
    addClub("GER", "Verein Neu", 0);
    addClub("GER", "Verein Reserve", 0, g_base.firstClub);
    g_world = g_base;
    // The refresh works on g_world, so the result is copied back to g_base; otherwise each reset
    // would pair refreshed pyramids with an unrefreshed world.
    for (Pyramid& p : g_builtPyramids) refreshPools(p, g_world);
    g_base = g_world;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    readText(std::string(reinterpret_cast<const char*>(data), size));
    checkState();
    for (Pyramid& p : g_basePyramids) {
        if (pyrEditable(p)) pyrRefreshGeo(p, g_world);
        // The label itself is discarded: the call is made only to run the code on each pool.
        for (const Pool& pool : p.pools) (void)poolLabel(p, pool, 0);
    }
    // The refresh can change pyramids and world, so the same bounds must hold again before
    // writing.
    checkState();
    // Compared with the second writing rather than with the input, since arbitrary bytes may hold
    // lines the reader drops or mends.
    const std::string once = compEditsText(g_world);
    readText(once);
    const std::string twice = compEditsText(g_world);
    if (twice != once) std::fprintf(stderr, "written:\n%s\nwritten again:\n%s\n", once.c_str(), twice.c_str());
    check(twice == once);
    return 0;
}
