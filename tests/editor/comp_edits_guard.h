// The competition editor's module state (geography, edited pyramids and
// their start-up copies, cup rules, extra cups) saved by a test and put back
// at its end, and a pyramid written out as text so that two can be compared
// with a readable difference.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "editor/compedit.h"
#include "editor/geo_names.h"
#include "editor/pyramid_edit.h"
#include "world/pyramid.h"
#include "world/text.h"

struct CompEditsGuard {
    std::map<std::string, std::map<int, std::string>> regions = g_regions;
    std::map<std::string, std::map<int, std::pair<int, std::string>>> districts = g_districts;
    std::map<std::string, CupRule> rules = g_cupRules;
    std::vector<EditorCupDef> cups = g_editorCups;
    int nextCupId = g_nextCupId;
    std::set<std::string> edited = g_editedPyr;
    std::map<std::string, Pyramid> orig = g_origPyr;

    CompEditsGuard() {
        g_regions.clear();
        g_districts.clear();
        g_cupRules.clear();
        g_editorCups.clear();
        g_nextCupId = 1;
        g_editedPyr.clear();
        g_origPyr.clear();
    }
    ~CompEditsGuard() {
        g_regions = regions;
        g_districts = districts;
        g_cupRules = rules;
        g_editorCups = cups;
        g_nextCupId = nextCupId;
        g_editedPyr = edited;
        g_origPyr = orig;
    }
    CompEditsGuard(const CompEditsGuard&) = delete;
    CompEditsGuard& operator=(const CompEditsGuard&) = delete;
};

inline std::string intsText(const std::vector<int32_t>& v) {
    std::string out;
    for (int32_t x : v) out += fmt("%d,", x);
    return out;
}

// Every division rule and every pool member, one line each.
inline std::string pyramidText(const Pyramid& p) {
    std::string out = p.key + "|" + p.name + fmt("|%d|%d\n", p.officialFrance, p.region);
    for (const TierConf& t : p.tiers)
        out += t.name + fmt("|%d|%d|%d|%d|%d|%d|%d|%d|%d|%d|%d|%d|%d|%d\n", t.scope, t.defaultGroups, t.groupSize,
                            t.promoted, t.relegated, t.groupsBySize, t.noReserves, t.tieBreak, t.playoffPlaces,
                            t.winPoints, t.drawPoints, t.lossPoints, t.forfeitPoints, t.meetings);
    for (const Pool& pool : p.pools) {
        out += fmt("pool %d/%d groups %d size %d up %d open %d fixed %d teams ", pool.tier, pool.key, pool.groupCount,
                   pool.groupSize, pool.promoted, pool.openBottom, pool.fixedGroups) +
               intsText(pool.teams) + " sizes " + intsText(pool.groupSizes) + " next " + intsText(pool.nextGroupSizes);
        for (const std::vector<int32_t>& g : pool.groups) out += " [" + intsText(g) + "]";
        out += "\n";
    }
    return out;
}
