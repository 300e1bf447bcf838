// The competitions browser, screen 7 (see comps_screens.h).
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/career_screens/comp_view.h"
#include "app/career_screens/comps_screens.h"
#include "app/career_screens/hub.h"
#include "app/career_screens/hub_checks.h"
#include "app/matchday/picker.h"
#include "app/openers.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "career/international/confed_cups.h"
#include "career/modes/women.h"
#include "editor/compedit.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/geography.h"
#include "world/text.h"
#include "world/world.h"

int g_compsCat = 0;
int g_compsSub = 0;
// -1 stands for no choice yet: viewArea then starts from the region of the user's team, or from 0
// when that is outside 0..12. Values 0..12 index REGIONS and 13 is the extra "Outre-mer" choice.
int g_compsRegion = -1;
// A district's own index, not its position in the sorted list. viewArea turns it into a position
// for the selector and back again afterwards.
int g_compsDept = -1;
ListW g_compsLW;
CompsSelectors g_compsSel;
// Rebuilt on each call of screenComps. drawCompsRow reads it by row number and looks at the row
// before, so it has to stay complete until listRun has returned.
std::vector<CompsRow> g_compsRows;

// Both label tables share the index g_compsSub with M_COUNTRY and M_CUPS in screenComps, so the
// four must keep the same order.
static const char* const SUBF[4] = {"National", "Régional", "District", "Jeunes"};
static const char* const SUBC[4] = {"Coupes nationales", "Coupes régionales", "Coupes de district", "Coupes jeunes"};
// The confederations by their short names (the picker's CFN names them in full).
namespace browser {
// The position is the confederation number itself: it is compared with NATIONS[].confed and with
// the contextId of continental competitions. Reordering the names would put them over the wrong
// lists.
const char* const CFN[6] = {"UEFA", "CONMEBOL", "CONCACAF", "CAF", "AFC", "OFC"};
}  // namespace browser
// Six colours, matching the remainder by 6 in groupColourIndex; a change in their number has to be
// made in both places.
static const Color GCOL[6] = {{80, 150, 240, 255}, {240, 160, 60, 255}, {110, 210, 120, 255},
                              {220, 100, 200, 255}, {240, 220, 80, 255}, {120, 220, 230, 255}};

// View kinds.
enum CompsView { V_MINE = 0, V_NATIONAL, V_CUPS, V_CONTINENT, V_OTHERS, V_REGION, V_DISTRICT, V_YOUTH, V_BROWSE, V_WOMEN };

// ---------------------------------------------------------------------------
// The player's competitions, kept between frames
// ---------------------------------------------------------------------------

namespace {
// The first four fields are the key the cache was built for. matchesSeen and stagesSeen record,
// per competition, how much has already been scanned; member holds what was found, and list the
// same result as ascending indices.
struct UserCompsCache {
    int serial = -1, year = 0;
    const Season* season = nullptr;
    std::vector<int32_t> controlled;
    std::vector<size_t> matchesSeen, stagesSeen;
    std::vector<char> member;
    std::vector<int> list;
};
UserCompsCache g_userComps;
}  // namespace

static bool controlledTeam(int team) {
    const std::vector<int32_t>& c = g_career.season.controlledTeams;
    return team >= 0 && std::find(c.begin(), c.end(), team) != c.end();
}

// Scans what was added since the last call, so it can run every frame. The returned reference
// points into the cache and its content changes when a later call rebuilds it. The list is in
// ascending order, which the binary searches in screenComps and rowsFromList depend on.
const std::vector<int>& userCompetitions() {
    UserCompsCache& k = g_userComps;
    const Season& s = g_career.season;
    const size_t n = s.competitions.size();
    // The vectors are indexed by competition position, so another career, year, season object or
    // set of controlled teams makes them meaningless. Fewer competitions than before is also taken
    // as a new list.
    if (k.serial != g_careerSerial || k.year != s.year || k.season != &s || k.controlled != s.controlledTeams ||
        k.member.size() > n) {
        k = UserCompsCache{};
        k.serial = g_careerSerial;
        k.year = s.year;
        k.season = &s;
        k.controlled = s.controlledTeams;
    }
    // resize keeps the progress of known competitions and gives added ones a zero, so these are
    // scanned from their first match.
    k.matchesSeen.resize(n, 0);
    k.stagesSeen.resize(n, 0);
    k.member.resize(n, 0);
    bool grew = false;
    for (size_t c = 0; c < n; ++c) {
        const Competition& comp = s.competitions[c];
        if (comp.matches.size() < k.matchesSeen[c] || comp.stages.size() < k.stagesSeen[c]) {
            k.matchesSeen[c] = k.stagesSeen[c] = 0;  // replaced in place: look again
        }
        // Once a competition is known to be the player's, its matches are not looked at again; for
        // the others the scan resumes at the first unseen match. The counters below move on in
        // both cases.
        if (!k.member[c]) {
            for (size_t m = k.matchesSeen[c]; m < comp.matches.size() && !k.member[c]; ++m)
                if (controlledTeam(comp.matches[m].home) || controlledTeam(comp.matches[m].away)) k.member[c] = 1;
            // A team drawn into a group counts even if none of its matches is in the competition's
            // list.
            for (size_t st = k.stagesSeen[c]; st < comp.stages.size() && !k.member[c]; ++st)
                for (const std::vector<int32_t>& g : comp.stages[st].groups)
                    if (std::any_of(g.begin(), g.end(), controlledTeam)) k.member[c] = 1;
            grew |= k.member[c] != 0;
        }
        k.matchesSeen[c] = comp.matches.size();
        k.stagesSeen[c] = comp.stages.size();
    }
    // The list is collected again only after a new find, or while it is still empty. Walking the
    // indices upwards is what keeps it sorted.
    if (grew || k.list.empty()) {
        k.list.clear();
        for (size_t c = 0; c < n; ++c)
            if (k.member[c]) k.list.push_back((int)c);
    }
    return k.list;
}

// ---------------------------------------------------------------------------
// Row texts
// ---------------------------------------------------------------------------

LabelSplit splitGroupLabel(const std::string& label) {
    // Cuts at the first " - Groupe ", else at " - Poule ". Skipping 3 characters drops the dash
    // and its spaces but keeps the word: "X - Groupe B" gives base "X" and group "Groupe B". A
    // label with neither comes back whole, with an empty group.
    size_t at = label.find(" - Groupe ");
    if (at == std::string::npos) at = label.find(" - Poule ");
    if (at == std::string::npos) return {label, ""};
    return {label.substr(0, at), label.substr(at + 3)};
}

// Takes the first character after the last space. "Groupe A" gives (65 + 1) % 6 = 0, B gives 1,
// and G is back at 0. "Poule 1" gives (49 + 1) % 6 = 2, and "Poule 12" the same, since the second
// digit is not read. Without a space, or with nothing after it, the colour is 0.
int groupColourIndex(const std::string& group) {
    const size_t sp = group.rfind(' ');
    if (sp == std::string::npos || sp + 1 >= group.size()) return 0;
    // The unsigned cast keeps the remainder at 0 or above for bytes over 127, where a signed char
    // could give a negative index into GCOL.
    return ((unsigned char)group[sp + 1] + 1) % 6;
}

// The index is used unchecked, so callers test it with validComp first, as drawCompsRow does.
std::string compStatusText(int comp) {
    const Competition& c = g_career.season.competitions[comp];
    if (c.finished) {
        // A competition can be marked finished without a valid winner; the name is then not looked
        // up.
        if (!g_world.validTeam(c.winner)) return "terminé";
        return fmt("Vainqueur : %s", g_world.teams[c.winner].shortName.c_str());
    }
    return c.stages.empty() ? "à venir" : "en cours";
}

// ---------------------------------------------------------------------------
// Lists of the views
// ---------------------------------------------------------------------------

namespace {
// The ordered competitions of a view and the country prefix of some.
struct ViewList {
    // The order here becomes the order of the rows. Repeats are allowed, because rowsFromList
    // keeps the first occurrence and drops the others.
    std::vector<int> comps;
    std::map<int, std::string> prefix;
    // A league the season left out (none) is no row: it would open nothing.
    void add(int c) {
        if (c >= 0) comps.push_back(c);
    }
    void addAll(const std::vector<int32_t>& list) {
        for (int c : list) add(c);
    }
};
}  // namespace

static const std::vector<Competition>& seasonComps() { return g_career.season.competitions; }

static bool validComp(int c) { return c >= 0 && c < (int)seasonComps().size(); }

// What contextId means depends on the kind of competition: a pyramid, a region or a district, for
// example. The value for an invalid index is far from -1, which this code uses for "no pyramid" or
// "no region", so a bad index does not match a missing selection.
static int keyOf(int c) { return validComp(c) ? seasonComps()[c].contextId : -1000000; }

// The league competitions of the pools of pyramid p that `keep` accepts.
template <class Keep>
static void poolLeagues(ViewList& out, int p, Keep keep) {
    // An unknown pyramid adds nothing, so callers may pass the -1 of a failed lookup.
    if (p < 0 || p >= (int)g_career.pyramids.size()) return;
    const Pyramid& y = g_career.pyramids[p];
    for (const Pool& pool : y.pools) {
        if (!keep(y, pool)) continue;
        out.addAll(pool.leagueComps);
    }
}

static bool anyPool(const Pyramid&, const Pool&) { return true; }

// The extra cups of the competitions editor played by the clubs of pyramid p.
static void editorCupsOf(ViewList& out, int p) {
    if (p < 0 || p >= (int)g_career.pyramids.size()) return;
    const std::string& key = g_career.pyramids[p].key;
    // For these cups contextId is the id of the editor's definition, so the country is found
    // through editorCupById. A cup whose definition can't be found is left out.
    for (int c : g_career.editorCupComps) {
        if (!validComp(c) || seasonComps()[c].kind != KIND_EDITOR_CUP) continue;
        const EditorCupDef* cup = editorCupById(seasonComps()[c].contextId);
        if (cup && cup->nation == key) out.add(c);
    }
}

// Gives -1 for a tier number the pyramid does not have, instead of indexing tiers out of range.
static int tierScope(const Pyramid& y, const Pool& pool) {
    return y.validTier(pool.tier) ? y.tiers[pool.tier].scope : -1;
}

// A selector line at y: "<" and ">" around the choice; moves `cursor` over
// 0..count - 1 with wrapping, then shows the text of the choice it stands on.
// True when it moved.
static bool selectorLine(int y, const std::function<std::string(int)>& text, int& cursor, int count) {
    // Adding count - 1 steps back without going negative: with 14 choices, 0 goes to (0 + 13) % 14
    // = 13. The text is asked for after the move, and also when count is 0, so a callback must
    // cope with an empty list. A move also resets the list widget, since the rows below are about
    // to change.
    bool moved = false;
    if (button(144, y, 22, 14, "<", false, true) || (IN.left && count > 0)) {
        cursor = count > 0 ? (cursor + count - 1) % count : 0;
        moved = true;
    }
    if (button(474, y, 22, 14, ">", false, true) || (IN.right && count > 0)) {
        cursor = count > 0 ? (cursor + 1) % count : 0;
        moved = true;
    }
    DrawRectangle(170, y, 300, 14, Color{44, 72, 124, 255});
    drawTextInWidthCentered(text(cursor), 320, y + 2, 290, 10, C_HI);
    if (moved) g_compsLW = ListW{};
    return moved;
}

// Other countries (K = 4).
static void viewOthers(ViewList& out, int P, int& T) {
    // Adds two control lines, the confederation tabs and the country selector, and moves T down by
    // 36 so that the list starts below them.
    CompsSelectors& s = g_compsSel;
    for (int j = 0; j < 6; ++j)
        if (button(20 + 100 * j, T, 96, 14, browser::CFN[j], j == s.cfSel, true)) {
            // cfCountry is a position in the country list of one confederation, so it goes back to
            // "all" when the confederation changes.
            s.cfSel = j;
            s.cfCountry = 0;
            g_compsLW = ListW{};
        }
    std::vector<int> countries;
    for (int p = 0; p < (int)g_career.pyramids.size(); ++p) {
        const Pyramid& y = g_career.pyramids[p];
        // Leaves out the user's own pyramid, those tied to a region, which viewArea shows under
        // "Outre-mer", and the youth ones, which have their own view.
        if (p == P || y.region >= 0 || y.key == "U19" || y.key == "U17" || y.key == "U15") continue;
        const int nation = World::nationIndex(y.key.c_str());
        if (nation < 0 || NATIONS[nation].confed != s.cfSel) continue;
        countries.push_back(p);
    }
    std::stable_sort(countries.begin(), countries.end(), [](int a, int b) {
        return sortKey(g_career.pyramids[a].name) < sortKey(g_career.pyramids[b].name);
    });
    const int n = (int)countries.size();
    // Choice 0 stands for all first divisions and choice k for countries[k - 1], so n is a valid
    // value and the selector gets n + 1 choices.
    if (s.cfCountry > n || s.cfCountry < 0) s.cfCountry = 0;
    selectorLine(
        T + 18,
        [&](int k) {
            return k == 0 ? fmt("%s : toutes les premières divisions (%d pays)", browser::CFN[s.cfSel], n)
                          : g_career.pyramids[countries[k - 1]].name;
        },
        s.cfCountry, n + 1);
    if (s.cfCountry == 0) {
        for (int c = 0; c < (int)seasonComps().size(); ++c)
            if (isContinentalKind(seasonComps()[c].kind) && seasonComps()[c].contextId == s.cfSel) out.add(c);
        for (int p : countries) {
            // A separate list for each country, because the prefix has to be attached to exactly
            // the leagues that country contributed. Without it, first divisions with the same name
            // could not be told apart.
            ViewList tier0;
            poolLeagues(tier0, p, [](const Pyramid&, const Pool& pool) { return pool.tier == 0; });
            for (int c : tier0.comps) {
                out.add(c);
                out.prefix[c] = g_career.pyramids[p].name + " - ";
            }
        }
    } else {
        const int Q = countries[s.cfCountry - 1];
        poolLeagues(out, Q, anyPool);
        for (int c : g_career.foreignCupComps)
            if (keyOf(c) == Q) out.add(c);
        editorCupsOf(out, Q);
        for (int c : g_career.womenComps)
            if (keyOf(c) == Q) out.add(c);
        // For kind 10 the pyramid is contextId / 100: with Q = 3, the ids 300 to 399 match.
        // screenComps uses the same rule for the national view.
        for (int c = 0; c < (int)seasonComps().size(); ++c)
            if (seasonComps()[c].kind == 10 && seasonComps()[c].contextId / 100 == Q) out.add(c);
    }
    T += 36;
}

// The metropolitan districts sorted by region, then name.
static std::vector<int> sortedDistricts() {
    std::vector<int> list;
    for (int d = 0; d < numDistricts(); ++d) {
        // Districts whose region is outside 0..12 are dropped, so they can't be reached with the
        // district selector.
        const int r = districtRegion(d);
        if (r >= 0 && r <= 12) list.push_back(d);
    }
    std::stable_sort(list.begin(), list.end(), [](int a, int b) {
        const int ra = districtRegion(a), rb = districtRegion(b);
        if (ra != rb) return ra < rb;
        return sortKey(districtName(a)) < sortKey(districtName(b));
    });
    return list;
}

static std::string regionText(int r) { return r >= 0 && r < NUM_REGIONS ? sanitize(REGIONS[r].name) : std::string(); }

// Regions (K = 5) and districts (K = 6).
static void viewArea(ViewList& out, int K, bool frenchMen, bool leagues, int P, int& T) {
    // Outside a French men's career there is no selector: all regional or district leagues of the
    // pyramid are listed together and T stays where it was. Cups add nothing here.
    if (!frenchMen) {
        if (leagues && P >= 0)
            poolLeagues(out, P, [K](const Pyramid& y, const Pool& pool) {
                return tierScope(y, pool) == (K == V_REGION ? SCOPE_REGIONAL : SCOPE_DISTRICT);
            });
        return;
    }
    const bool user = g_world.validTeam(g_career.userTeam);
    const int R0 = user ? g_world.teams[g_career.userTeam].region : -1;
    const int D0 = user ? g_world.teams[g_career.userTeam].district : -1;
    const std::vector<int> districts = sortedDistricts();
    if (g_compsRegion < 0 || g_compsRegion > 13) g_compsRegion = R0 >= 0 && R0 <= 12 ? R0 : 0;
    // The stored district must be in the sorted list, not just in range. Otherwise the user's own
    // district is taken, then the first in the list, and -1 if the list is empty.
    if (g_compsDept < 0 || g_compsDept >= numDistricts() ||
        std::find(districts.begin(), districts.end(), g_compsDept) == districts.end())
        g_compsDept = D0 >= 0 && std::find(districts.begin(), districts.end(), D0) != districts.end()
                          ? D0
                          : (districts.empty() ? -1 : districts[0]);
    int cursor = 0, count = 0;
    if (K == V_REGION) {
        cursor = g_compsRegion;
        count = 14;
    } else {
        // selectorLine moves over positions, so the district index is translated here and written
        // back after the call. A district that isn't found gives the position count, which the
        // check below turns into 0.
        cursor = (int)(std::find(districts.begin(), districts.end(), g_compsDept) - districts.begin());
        count = (int)districts.size();
    }
    if (cursor >= count) cursor = 0;
    selectorLine(
        T,
        [&](int k) {
            if (K == V_REGION) return k == 13 ? std::string("Outre-mer") : regionText(k);
            if (count == 0) return std::string();
            return districtFullName(districts[k]) + " (" + regionText(districtRegion(districts[k])) + ")";
        },
        cursor, count);
    if (K == V_REGION) g_compsRegion = cursor;
    else if (count > 0) g_compsDept = districts[cursor];
    T += 18;
    // "Outre-mer" gathers several areas at once: the leagues of every pyramid tied to a region, or
    // the regional cup competitions whose key is above 99. The key for an invalid index is
    // negative and so fails that test.
    if (K == V_REGION && cursor == 13) {
        if (leagues) {
            for (int p = 0; p < (int)g_career.pyramids.size(); ++p)
                if (g_career.pyramids[p].region >= 0) poolLeagues(out, p, anyPool);
        } else {
            for (int c : g_career.cdfRegionalComps)
                if (keyOf(c) > 99) out.add(c);
        }
        return;
    }
    if (leagues) {
        if (P >= 0)
            poolLeagues(out, P, [K, cursor](const Pyramid& y, const Pool& pool) {
                return K == V_REGION ? tierScope(y, pool) == SCOPE_REGIONAL && pool.key == cursor
                                     : tierScope(y, pool) == SCOPE_DISTRICT && pool.key == g_compsDept;
            });
        return;
    }
    if (K == V_REGION) {
        for (const std::vector<int32_t>* list :
             {&g_career.regionalCupComps, &g_career.cdfRegionalComps, &g_career.regionSuperCups})
            for (int c : *list)
                if (validComp(c) && keyOf(c) == cursor) out.add(c);
        // Added whichever region is chosen; add drops it when the index is negative.
        out.add(g_career.megaCupComp);
    } else {
        for (int c : g_career.districtCupComps)
            if (keyOf(c) == g_compsDept) out.add(c);
    }
}

// Youth (K = 7).
static void viewYouth(ViewList& out, bool frenchMen, bool leagues, bool cups, int& T) {
    if (!frenchMen) return;
    CompsSelectors& s = g_compsSel;
    // Comes before the age tabs are read, so it heads the cup list for each of the three ages.
    if (cups && g_career.poleCupComp >= 0) out.add(g_career.poleCupComp);
    static const char* const AGES[3] = {"U19", "U17", "U15"};
    for (int a = 0; a < 3; ++a)
        if (button(12 + 44 * a, T, 40, 14, AGES[a], a == s.ageSel, true)) {
            s.ageSel = a;
            g_compsLW = ListW{};
        }
    const int Y = s.ageSel == 0 ? g_career.u19Pyramid() : s.ageSel == 1 ? g_career.u17Pyramid() : g_career.u15Pyramid();
    // u19Sel is shared by the three ages: 0 is the national level and 1..13 are regions 0..12.
    // Coming to U15 from a national choice therefore lands on region 0.
    if (s.ageSel == 2 && s.u19Sel == 0) s.u19Sel = 1;
    // U15 has to skip choice 0 while the selector still wraps over 14. The position before the
    // move tells the direction: left from 1 reaches 0 and must become 13, right from 13 reaches 0
    // and must become 1. The callback makes the same correction because it draws the text before
    // u19Sel is put right.
    const int before = s.u19Sel;
    selectorLine(
        T,
        [&](int k) -> std::string {
            if (s.ageSel == 2 && k == 0) k = before == 1 ? 13 : 1;  // U15 has no national level
            if (k == 0)
                return s.ageSel == 1 ? "National (National U17)" : "National (National U19, Tolmière, Ligue des champions U19)";
            return "Ligue " + regionText(k - 1);
        },
        s.u19Sel, 14);
    if (s.ageSel == 2 && s.u19Sel == 0) s.u19Sel = before == 1 ? 13 : 1;
    T += 18;
    if (Y < 0) return;
    if (s.u19Sel > 0) {
        const int r = s.u19Sel - 1;
        if (!cups) {
            // Tier 0 of U19 and U17 is the national one and is listed under choice 0; U15 has no
            // such level, so its regional leagues start at tier 0.
            const int first = s.ageSel == 2 ? 0 : 1;
            const Pyramid& y = g_career.pyramids[Y];
            // One pass per tier puts the rows in tier order, whatever the order of the pools.
            for (int m = first; m < (int)y.tiers.size(); ++m)
                poolLeagues(out, Y, [m, r](const Pyramid& py, const Pool& pool) {
                    if (pool.tier != m) return false;
                    // A regional pool's key is the region itself; any other pool is taken by
                    // district and mapped to its region, so the district leagues appear under the
                    // region they belong to.
                    const int area = tierScope(py, pool) == SCOPE_REGIONAL ? pool.key : districtRegion(pool.key);
                    return area == r;
                });
        }
        if (s.ageSel == 0 && !leagues) {
            for (int c : g_career.u19CupRegionalComps)
                if (keyOf(c) == r) out.add(c);
            for (int c : g_career.u19DistrictCupComps) {
                if (!validComp(c)) continue;
                const Competition& comp = seasonComps()[c];
                // The list mixes two kinds: for 18 contextId is a district, which has to be mapped
                // to its region, and for 17 it already is the region.
                if ((comp.kind == 18 && districtRegion(comp.contextId) == r) || (comp.kind == 17 && comp.contextId == r))
                    out.add(c);
            }
        }
        return;
    }
    // The category calling this view sets exactly one of leagues and cups, so the national level
    // shows either the top tier with its final competition or, for U19, the cups.
    if (!cups) poolLeagues(out, Y, [](const Pyramid&, const Pool& pool) { return pool.tier == 0; });
    if (s.ageSel == 1 && !cups) out.add(g_career.u17FinalComp);
    if (s.ageSel == 0) {
        if (!cups) out.add(g_career.u19FinalComp);
        if (!leagues) {
            out.add(g_career.u19CupComp);
            out.add(g_career.youthUclPrelimComp);
            out.add(g_career.youthUclComp);
        }
    }
}

// Women (K = 9).
static void viewWomen(ViewList& out, int& T) {
    CompsSelectors& s = g_compsSel;
    std::vector<int> women;
    for (int p = 0; p < (int)g_career.pyramids.size(); ++p)
        if (isWomenPyramid(g_career.pyramids[p])) women.push_back(p);
    const int n = (int)women.size();
    // Choice 0 is Europe and choice k is women[k - 1], which makes n the highest valid value.
    if (s.wSel > n || s.wSel < 0) s.wSel = 0;
    selectorLine(
        T,
        [&](int k) {
            return k == 0 ? std::string("Europe (Ligue des champions féminine)") : g_career.pyramids[women[k - 1]].name;
        },
        s.wSel, n + 1);
    T += 18;
    const std::vector<Competition>& comps = seasonComps();
    if (s.wSel == 0) {
        for (int c = 0; c < (int)comps.size(); ++c)
            if (comps[c].kind == KIND_WOMEN_CUP) out.add(c);
        return;
    }
    const int W = women[s.wSel - 1];
    poolLeagues(out, W, anyPool);
    for (int c = 0; c < (int)comps.size(); ++c) {
        // Kinds 41, 42 and 44 hold the pyramid in contextId. Kind 40 holds the index of another
        // competition, whose own contextId / 100000 is the pyramid: with W = 7, 700000 to 799999
        // match. That index is checked before it is followed.
        const int kind = comps[c].kind, key = comps[c].contextId;
        if ((kind == 41 || kind == 42 || kind == 44) && key == W) out.add(c);
        else if (kind == 40 && validComp(key) && comps[key].contextId / 100000 == W) out.add(c);
    }
}

// ---------------------------------------------------------------------------
// The screen
// ---------------------------------------------------------------------------

static void drawCompsRow(int i, int x, int y, bool selected) {
    // Called by listRun for one row at a time. The separators come from comparing the row with the
    // one before it in g_compsRows, so they stay right when the list is scrolled.
    const CompsRow& row = g_compsRows[i];
    const LabelSplit here = splitGroupLabel(row.label);
    const LabelSplit prev = i > 0 ? splitGroupLabel(g_compsRows[i - 1].label) : LabelSplit{};
    const Color sep{240, 200, 60, 160};
    if (!here.group.empty()) {
        DrawRectangle(x, y, 4, 12, GCOL[groupColourIndex(here.group)]);
        // Drawn where a new division begins, so the groups of one division stay together under a
        // single line.
        if (here.base != prev.base) DrawRectangle(x, y - 1, 600, 1, sep);
    } else if (i > 0 && !prev.group.empty()) {
        // Closes a block of groups when the next row has no group.
        DrawRectangle(x, y - 1, 600, 1, sep);
    }
    const Color ink = selected ? BLACK : (!row.label.empty() && row.label[0] == '*') ? C_HI : C_TXT;
    drawTextInWidth(row.label, x + 8, y + 1, 500, 10, ink);
    // The row that opens the nation picker has comp -1 and so gets no status.
    if (row.comp >= 0 && validComp(row.comp)) {
        const std::string status = compStatusText(row.comp);
        drawTextPx(status, x + 594 - textWidth(status, 10), y + 1, 10, selected ? BLACK : C_DIM);
    }
}

// Brings the selection state into range (it outlives seasons and loads).
static void clampState() {
    // Limits that don't depend on the season are handled here. The country, women's, region and
    // district choices are checked in their views, once the lists they point into have been built.
    if (g_compsCat < 0 || g_compsCat > 6) g_compsCat = 0;
    if (g_compsSub < 0 || g_compsSub > 3) g_compsSub = 0;
    CompsSelectors& s = g_compsSel;
    if (s.cfSel < 0 || s.cfSel > 5) s.cfSel = 0;
    if (s.ageSel < 0 || s.ageSel > 2) s.ageSel = 0;
    if (s.u19Sel < 0 || s.u19Sel > 13) s.u19Sel = 0;
}

// Rows of the view from its ordered list: invalid and repeated indices dropped.
static void rowsFromList(const ViewList& view, const std::vector<int>& mine) {
    std::vector<char> seen(seasonComps().size(), 0);
    for (int c : view.comps) {
        if (!validComp(c) || seen[c]) continue;
        seen[c] = 1;
        // The star marks the player's own competitions and comes before the country prefix,
        // because drawCompsRow picks the highlight colour from the first character of the label.
        std::string label = std::binary_search(mine.begin(), mine.end(), c) ? "* " : "";
        auto it = view.prefix.find(c);
        if (it != view.prefix.end()) label += it->second;
        label += seasonComps()[c].name;
        g_compsRows.push_back({label, c, false});
    }
}

// The widths of tabs side by side over `total` pixels, `gap` apart: each
// its label as drawn (in the current language) with a margin, the room left
// shared out evenly; short of room, the widest labels give way first, down
// to a width they all keep.
static std::vector<int> tabWidths(const std::vector<std::string>& labels, int total, int gap) {
    constexpr int MARGIN = 8;  // the button keeps 2 pixels each side; 2 more for air
    const int n = (int)labels.size();
    if (n == 0) return {};
    // Seven tabs over 620 pixels with gaps of 2 leave 620 - 12 = 608 for the tabs themselves.
    const int room = total - gap * (n - 1);
    std::vector<int> want(n);
    for (int i = 0; i < n; ++i) want[i] = textWidth(labels[i], 10) + MARGIN;
    auto sumUpTo = [&](int cap) {
        int sum = 0;
        for (int w : want) sum += std::min(w, cap);
        return sum;
    };
    int cap = *std::max_element(want.begin(), want.end());
    // The sum grows with the cap, so the largest cap that fits can be found by halving. With
    // wanted widths 50, 100 and 200 and room for 300, it ends at 150: the two narrow tabs keep
    // their size and the wide one gives way.
    if (sumUpTo(cap) > room) {
        int lo = 0, hi = cap;  // the widest common cap that fits
        while (lo < hi) {
            // Rounding up matters: with lo and hi one apart, rounding down would give mid = lo and
            // the loop could repeat forever.
            const int mid = (lo + hi + 1) / 2;
            if (sumUpTo(mid) <= room) lo = mid;
            else hi = mid - 1;
        }
        cap = lo;
    }
    std::vector<int> widths(n);
    for (int i = 0; i < n; ++i) widths[i] = std::min(want[i], cap);
    // Spare pixels go out evenly, then one by one from the left. With 10 left over 7 tabs each
    // gets 1 and the first three get another, so the row fills its room exactly.
    int left = room - sumUpTo(cap);
    const int share = left / n;
    for (int i = 0; i < n; ++i) widths[i] += share;
    left -= share * n;
    for (int i = 0; left > 0; i = (i + 1) % n, --left) ++widths[i];
    return widths;
}

// The sub-tabs (national, regional, district, youth) a country or cup
// category offers: all of them in a French men's career; elsewhere the
// national one, with the regional and district leagues only where the
// pyramid has such divisions (regional and district cups and the youth
// competitions are France's own).
static std::array<bool, 4> offeredSubTabs(bool cups, bool frenchMen, int P) {
    if (frenchMen) return {true, true, true, true};
    std::array<bool, 4> offered{true, false, false, false};
    if (cups || P < 0 || P >= (int)g_career.pyramids.size()) return offered;
    const Pyramid& y = g_career.pyramids[P];
    for (const Pool& pool : y.pools) {
        const int scope = tierScope(y, pool);
        if (scope == SCOPE_REGIONAL) offered[1] = true;
        if (scope == SCOPE_DISTRICT) offered[2] = true;
    }
    return offered;
}

// Draws the screen and handles its input in one pass. The tabs are read before the rows are built,
// so a click shows its new list in the same frame. Each view may move T down for its own controls,
// and the list takes the height that remains.
void screenComps() {
    clampState();
    drawBackground("Classements et résultats");
    const std::vector<int>& mine = userCompetitions();
    g_compsRows.clear();
    int T = 34;
    // Other modes have no categories: the player's competitions come first with a star, then the
    // rest in season order.
    if (g_career.mode != MODE_CLUB) {
        for (int c : mine) g_compsRows.push_back({"* " + seasonComps()[c].name, c, false});
        for (int c = 0; c < (int)seasonComps().size(); ++c)
            if (!std::binary_search(mine.begin(), mine.end(), c)) g_compsRows.push_back({seasonComps()[c].name, c, false});
    } else {
        const int P = g_career.selectedPyramid();
        const std::string code = g_career.selectedCountryCode();
        const bool frenchMen = code == "FRA" && !isWomenTeam(g_career.userTeam);
        const int domestic = g_career.domesticCup(-1);
        const std::string cupLabel = frenchMen           ? std::string("Coupe de France")
                                     : !validComp(domestic) ? std::string("Coupes nationales")
                                                            : seasonComps()[domestic].shortName;
        const std::vector<std::string> labels = {"Mes compétitions", g_career.selectedCountryName(), cupLabel, "Continent",
                                                 "Autres pays", "Féminin", "Parcourir"};
        const std::vector<int> widths = tabWidths(labels, 620, 2);
        // x has to advance before i does, because it needs the width of the tab just drawn.
        for (int i = 0, x = 10; i < 7; x += widths[i] + 2, ++i)
            if (button(x, 34, widths[i], 16, labels[i], i == g_compsCat, true)) {
                g_compsCat = i;
                g_compsLW = ListW{};
            }
        if (IN.pageUp) {
            // Adding 6 modulo 7 is one step back: from 0 it goes to 6.
            g_compsCat = (g_compsCat + 6) % 7;
            g_compsLW = ListW{};
        }
        if (IN.pageDown) {
            g_compsCat = (g_compsCat + 1) % 7;
            g_compsLW = ListW{};
        }
        T = 54;
        if (g_compsCat == 1 || g_compsCat == 2) {
            const std::array<bool, 4> offered = offeredSubTabs(g_compsCat == 2, frenchMen, P);
            // The choice may come from the other category or from another career, so a sub-tab
            // that isn't offered falls back to the national one.
            if (!offered[g_compsSub]) g_compsSub = 0;
            // With a single choice the strip is not drawn and the list keeps its higher start at
            // 54.
            if (std::count(offered.begin(), offered.end(), true) > 1) {
                DrawRectangle(10, 52, 620, 18, Color{16, 26, 52, 255});
                for (int m = 0, x = 20; m < 4; ++m) {
                    if (!offered[m]) continue;
                    if (button(x, 54, 146, 14, g_compsCat == 1 ? SUBF[m] : SUBC[m], m == g_compsSub, true)) {
                        g_compsSub = m;
                        g_compsLW = ListW{};
                    }
                    x += 150;
                }
                T = 72;
            }
        }
        static const int M_COUNTRY[4] = {V_NATIONAL, V_REGION, V_DISTRICT, V_YOUTH};
        static const int M_CUPS[4] = {V_CUPS, V_REGION, V_DISTRICT, V_YOUTH};
        // The two -1 entries are not read: categories 1 and 2 take their view from the tables
        // above.
        static const int BY_CAT[7] = {V_MINE, -1, -1, V_CONTINENT, V_OTHERS, V_WOMEN, V_BROWSE};
        const int K = g_compsCat == 1 ? M_COUNTRY[g_compsSub] : g_compsCat == 2 ? M_CUPS[g_compsSub] : BY_CAT[g_compsCat];
        const bool leagues = g_compsCat == 1, cups = g_compsCat == 2;
        ViewList view;
        switch (K) {
            case V_MINE: view.comps = mine; break;
            case V_NATIONAL:
                // In a French men's career the national view stops at tier 4. A user's team below
                // that still gets its own league, added by the next line.
                poolLeagues(view, P, [frenchMen](const Pyramid&, const Pool& pool) { return !frenchMen || pool.tier <= 4; });
                if (g_career.tierOfTeam(g_career.userTeam) > 4) view.add(userLeague());
                for (int c = 0; c < (int)seasonComps().size(); ++c)
                    if (seasonComps()[c].kind == 10 && seasonComps()[c].contextId / 100 == P) view.add(c);
                break;
            case V_CUPS:
                if (frenchMen) {
                    view.add(g_career.cdfNationalComp);
                    view.add(g_career.leagueCupComp);
                } else {
                    view.add(domestic);
                }
                editorCupsOf(view, P);
                for (int c : g_career.womenComps)
                    if (keyOf(c) == P) view.add(c);
                // While there is no national cup competition, its regional ones are shown in its
                // place.
                if (frenchMen && g_career.cdfNationalComp < 0) view.addAll(g_career.cdfRegionalComps);
                break;
            case V_CONTINENT: {
                const int nation = World::nationIndex(code.c_str());
                // A country that isn't found is treated like one of confederation 0, UEFA. A
                // women's pyramid then gets the women's cups; the others get a fixed order of
                // European competitions, where those with a negative index are dropped by add.
                if (nation < 0 || NATIONS[nation].confed == 0) {
                    if (P >= 0 && isWomenPyramid(g_career.pyramids[P])) {
                        for (int c = 0; c < (int)seasonComps().size(); ++c)
                            if (seasonComps()[c].kind == KIND_WOMEN_CUP) view.add(c);
                    } else {
                        for (int c : {g_career.uclComp, g_career.uelComp, g_career.ueclComp, g_career.intertotoComp,
                                      g_career.euroSuperCupComp, g_career.youthUclPrelimComp, g_career.youthUclComp})
                            view.add(c);
                    }
                } else {
                    for (int c = 0; c < (int)seasonComps().size(); ++c)
                        if (isContinentalKind(seasonComps()[c].kind) && seasonComps()[c].contextId == NATIONS[nation].confed)
                            view.add(c);
                }
                break;
            }
            case V_OTHERS: viewOthers(view, P, T); break;
            case V_REGION:
            case V_DISTRICT: viewArea(view, K, frenchMen, leagues, P, T); break;
            case V_YOUTH: viewYouth(view, frenchMen, leagues, cups, T); break;
            case V_WOMEN: viewWomen(view, T); break;
            default: break;
        }
        if (K == V_BROWSE) g_compsRows.push_back({"Parcourir les championnats de toutes les nations", -1, true});
        else rowsFromList(view, mine);
    }
    // Rows are 13 pixels high and end by 342: from T = 54 there is room for 288 / 13 = 22 rows,
    // from 72 for 20.
    const int chosen = listRun(g_compsLW, (int)g_compsRows.size(), 20, T, 600, (342 - T) / 13, 13, drawCompsRow, true);
    if (g_compsRows.empty())
        drawTextCentered("Aucune compétition dans cette catégorie", 320, T + 20, 10, C_DIM, true);
    drawFooter("OK : afficher   LB/RB : catégorie   Retour");
    // Going back is handled before the chosen row, so if both come in the same frame the hub opens
    // and the row is ignored.
    if (IN.back) {
        openHub();
        return;
    }
    // Covers the frames without a choice; a row index is used only after this check.
    if (chosen < 0 || chosen >= (int)g_compsRows.size()) return;
    if (g_compsRows[chosen].browse) openPick(4);
    else openCompView(g_compsRows[chosen].comp, -1, -1);
}
