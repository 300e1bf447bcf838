// The picker's levels and their rows (see picker_levels.h).
#include "app/matchday/picker_levels.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/matchday/menu_links.h"
#include "app/matchday/picker.h"
#include "app/mode_screens/custom_comp.h"
#include "app/text_utils.h"
#include "career/career.h"
#include "career/international/intl.h"
#include "career/international/youth_intl.h"
#include "career/modes/women.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/geography.h"
#include "world/pyramid.h"
#include "world/text.h"
#include "world/world.h"

// Produces the rows of the level on show. buildItems switches on the node's kind and hands an
// empty vector to one builder, which appends rows in display order. A row's type is either the
// kind of the level it opens or a special action, and childNode copies its p1 to p3 into that
// level's node, so the builder that writes a row and the one that reads the node must agree on
// what each parameter means. Pyramid, tier, pool and group parameters are indices into the list
// pickPyramids returns, so they keep their meaning only while that list stays the same.
const char* const CONF_NAMES[6] = {
    "UEFA (Europe)",                            // 0
    "CONMEBOL (Amérique du Sud)",               // 1
    "CONCACAF (Amérique du Nord et centrale)",  // 2
    "CAF (Afrique)",                            // 3
    "AFC (Asie)",                               // 4
    "OFC (Océanie)",                            // 5
};
const char* const CFN[6] = {
    "Europe (UEFA)",                            // 0
    "Amérique du Sud (CONMEBOL)",               // 1
    "Amérique du Nord et centrale (CONCACAF)",  // 2
    "Afrique (CAF)",                            // 3
    "Asie (AFC)",                               // 4
    "Océanie (OFC)",                            // 5
};
const char* const CATN[4] = {
    "Sélection A (Coupe du monde, championnat continental)",  // 0 senior
    "Espoirs (Euro Espoirs et tournoi olympique)",            // 1
    "U19 (Euro U19, Europe uniquement)",                      // 2
    "U17 (Euro U17, Europe uniquement)",                      // 3
};

namespace {

// Node kinds with a builder of their own.
enum Kind : int {
    // The numbers left out, 11, 12, 16 and 18, and also 24, belong to PickRowType. Both enums
    // share Item::type, so a new kind must avoid them. K_MODE3 is opened by no row built here.
    K_ROOT = 0, K_NATIONS = 1, K_CONF = 2, K_CLUBS = 3, K_PYRAMID = 4, K_TIER = 5, K_REGION = 6,
    K_POOL = 7, K_GROUP = 8, K_EURO_COUNTRIES = 9, K_OVERSEAS = 10, K_MODE3 = 13, K_CREATED = 14,
    K_WORLD_POOL = 15, K_COUNTRY = 17, K_MEN_CONF = 19, K_WOMEN = 20, K_WOMEN_NATIONS = 21,
    K_MEN = 22, K_MY_CLUBS = 23,
};

const char* plural(int count) { return i18n::plural(count, "", "s"); }

// Leaves Item::team at -1, so a caller that makes a PICK_TEAM row has to set the team itself
// afterwards.
Item row(std::string label, std::string detail, int type, int p1 = 0, int p2 = 0, int p3 = 0) {
    Item it;
    it.label = std::move(label);
    it.detail = std::move(detail);
    it.type = type;
    it.p1 = p1;
    it.p2 = p2;
    it.p3 = p3;
    return it;
}

// One team row per team, by name.
void appendTeams(std::vector<Item>& out, std::vector<int> teams) {
    // The vector is taken by value, so sorting it leaves the caller's list, such as a pool's teams
    // or g_intlCandidates, in its own order.
    sortTeamsByName(teams);
    for (int t : teams) {
        // An index that names no team gives no row, so the list can be shorter than the count
        // shown on the row that opened it.
        if (!g_world.validTeam(t)) continue;
        Item it = row(g_world.teams[t].name, "", PICK_TEAM);
        it.team = t;
        out.push_back(std::move(it));
    }
}

// Rows in the order of their labels' sort keys, as the labels are shown (a
// country's name is translated); equal keys keep their order.
void sortByLabel(std::vector<Item>& rows) {
    // Each key is computed once and kept beside its row, instead of being translated again at
    // every comparison.
    std::vector<std::pair<std::string, Item>> keyed;
    keyed.reserve(rows.size());
    // std::move is only a cast here: the row is moved inside emplace_back, after the key has been
    // made from its label.
    for (Item& it : rows) keyed.emplace_back(sortKey(i18n::text(it.label)), std::move(it));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = std::move(keyed[i].second);
}

// A key that is no nation's code gives -1, which matches no confederation 0 to 5.
// buildMenConfederation drops such a pyramid for that reason, and buildMen decides itself whether
// to list it.
int confOfCode(const std::string& code) {
    const int n = World::nationIndex(code.c_str());
    return n >= 0 ? NATIONS[n].confed : -1;
}

// The pointer leads into the pyramid's own vector, so it must not outlive a change to that list. A
// bad index gives null, which the callers test.
const Pool* poolAt(const Pyramid& pyr, int pool) {
    return pool >= 0 && pool < (int)pyr.pools.size() ? &pyr.pools[pool] : nullptr;
}

// One row per group of a pool (type 8).
void appendGroups(std::vector<Item>& out, int p, const Pyramid& pyr, int poolIndex) {
    // The pool index is not checked here: buildTier passes its loop index and buildPool one that
    // poolAt has accepted.
    const Pool& pool = pyr.pools[poolIndex];
    for (int g = 0; g < (int)pool.groups.size(); ++g)
        out.push_back(row(poolLabel(pyr, pool, g), fmt("%d équipe%s", (int)pool.groups[g].size(), plural((int)pool.groups[g].size())), K_GROUP, p,
                          poolIndex, g));
}

void buildRoot(std::vector<Item>& out) {
    // Mode 5 puts the validate row first, with the size of g_customSel, and shows the created
    // clubs' row even at 0, since buildMyClubs has a note for that case.
    if (g_pickMode == 5) {
        const int n = (int)g_customSel.size();
        out.push_back(row(fmt(">>> VALIDER (%d équipe%s) <<<", n, plural(n)), "", PICK_VALIDATE));
        out.push_back(row("Mes clubs créés", fmt("%d", (int)createdClubs().size()), K_MY_CLUBS));
    }
    out.push_back(row("Sélections nationales", "", K_NATIONS));
    out.push_back(row("Clubs", "", K_CLUBS));
    out.push_back(row("Sélections nationales féminines", "", K_WOMEN_NATIONS));
}

// The count beside a men's confederation covers its entries in NATIONS, whether or not each has a
// valid team. The women's rows show no count.
void buildConfederations(std::vector<Item>& out, bool women) {
    for (int c = 0; c < 6; ++c) {
        std::string detail;
        if (!women) {
            int count = 0;
            for (int n = 0; n < NUM_NATIONS; ++n) count += NATIONS[n].confed == c;
            detail = fmt("%d", count);
        }
        // p2 carries the women's flag to buildConfNations, which is the only thing that tells the
        // two K_CONF levels apart.
        out.push_back(row(CONF_NAMES[c], detail, K_CONF, c, women ? 1 : 0));
    }
}

void buildConfNations(std::vector<Item>& out, const Node& node) {
    std::vector<int> teams;
    for (int n = 0; n < NUM_NATIONS; ++n) {
        if (NATIONS[n].confed != node.p1) continue;
        if (g_coachModePick && !nationEligible(n)) continue;
        // A nation's index is also the index of its senior men's team in g_world.teams, so n
        // serves as both. The women's level looks its team up through youthNationTeam instead, and
        // the result is checked before use.
        const int team = node.p2 == 1 ? youthNationTeam(n, 5) : n;
        if (g_world.validTeam(team)) teams.push_back(team);
    }
    if (!g_coachModePick) {
        appendTeams(out, std::move(teams));
        return;
    }
    // A coach's choice is ranked by strength, strongest first, and equal teams keep the order of
    // NATIONS. The number in the label is this rank, so the sort must come before the rows are
    // made.
    std::stable_sort(teams.begin(), teams.end(),
                     [](int a, int b) { return g_world.teams[a].strength > g_world.teams[b].strength; });
    for (int i = 0; i < (int)teams.size(); ++i) {
        const Team& t = g_world.teams[teams[i]];
        Item it = row(fmt("%2d. %s", i + 1, t.name.c_str()), fmt("niveau %d", (int)t.strength), PICK_TEAM);
        it.team = teams[i];
        out.push_back(std::move(it));
    }
}

// The mode decides the extra rows: 8 counts the invited clubs in a validate row, 2 offers club
// creation, and 4 hides the clubs made in the editor.
void buildClubs(std::vector<Item>& out) {
    if (g_pickMode == 8) {
        const int n = (int)g_inviteSel.size();
        out.push_back(row(fmt(">>> VALIDER (%d club%s invité%s) <<<", n, plural(n), plural(n)), "", PICK_VALIDATE));
    }
    if (g_pickMode == 2)
        out.push_back(row("+ Créer mon propre club (débute en dernière division de son district)", "", PICK_CREATE_CLUB));
    out.push_back(row("Football masculin", "France, puis par fédération", K_MEN));
    out.push_back(row("Football féminin", g_pickMode == 2 ? "carrière manager ou joueuse" : "", K_WOMEN));
    if (g_pickMode != 4) {
        const int created = (int)createdClubs().size();
        if (created > 0) out.push_back(row("Clubs créés avec l'éditeur", fmt("%d", created), K_CREATED));
    }
}

// Team and group totals are added up over the pools of each tier, since one tier can be spread
// over several pools.
void buildPyramid(std::vector<Item>& out, const std::vector<Pyramid>& pyrs, int p) {
    if (p < 0 || p >= (int)pyrs.size()) return;
    const Pyramid& pyr = pyrs[p];
    for (int tier = 0; tier < (int)pyr.tiers.size(); ++tier) {
        int teams = 0, groups = 0;
        for (const Pool& pool : pyr.pools) {
            if (pool.tier != tier) continue;
            teams += (int)pool.teams.size();
            groups += (int)pool.groups.size();
        }
        // An empty tier is skipped, so p2 has to be the tier's index and not the row's position in
        // the list.
        if (teams == 0) continue;
        // Groups are mentioned from two upwards: 28 teams in 2 groups read "28 équipes / 2
        // poules", while the same teams in one group show only the team count.
        std::string detail = groups < 2 ? fmt("%d équipe%s", teams, plural(teams))
                                         : fmt("%d équipe%s / %d poules", teams, plural(teams), groups);
        out.push_back(row(pyr.tiers[tier].name, std::move(detail), K_TIER, p, tier));
    }
}

std::string regionName(int region) {
    return region >= 0 && region < NUM_REGIONS ? sanitize(REGIONS[region].name) : std::string();
}

// A tier opens in one of three shapes: by region for districts, by pool for other tiers below
// national level, or straight to groups or teams. The scope of the tier picks the shape.
void buildTier(std::vector<Item>& out, const std::vector<Pyramid>& pyrs, const Node& node) {
    const int p = node.p1, tier = node.p2;
    if (p < 0 || p >= (int)pyrs.size() || !pyrs[p].validTier(tier)) return;
    const Pyramid& pyr = pyrs[p];
    const int scope = pyr.tiers[tier].scope;
    if (scope == SCOPE_DISTRICT) {
        std::vector<int> regions;
        for (const Pool& pool : pyr.pools) {
            // Pools of other tiers and keys without a region both end as -1 and are dropped. Pools
            // in regions 3, 1 and 3 give two rows, 1 then 3.
            const int r = pool.tier == tier ? districtRegion(pool.key) : -1;
            if (r >= 0 && std::find(regions.begin(), regions.end(), r) == regions.end()) regions.push_back(r);
        }
        std::sort(regions.begin(), regions.end());
        for (int r : regions) out.push_back(row(regionName(r), "", K_REGION, p, tier, r));
        return;
    }
    for (int i = 0; i < (int)pyr.pools.size(); ++i) {
        const Pool& pool = pyr.pools[i];
        if (pool.tier != tier) continue;
        // An overseas pyramid, with region 0 or more, skips the row per pool and goes on to its
        // groups or teams, whatever the scope.
        if (scope != SCOPE_NATIONAL && pyr.region < 0) {
            std::string label = scope == SCOPE_ZONE ? zoneName(pool.key) : regionName(pool.key);
            out.push_back(row(std::move(label), fmt("%d équipe%s", (int)pool.teams.size(), plural((int)pool.teams.size())), K_POOL, p, i));
        } else if (pool.groups.size() >= 2) {
            appendGroups(out, p, pyr, i);
        } else if (g_pickMode == 4) {
            // Mode 4 stops at groups, so a pool that isn't split still gets a group row here
            // instead of its teams. buildPool makes the same exception.
            out.push_back(row(poolLabel(pyr, pool, 0), "", K_GROUP, p, i, 0));
        } else {
            appendTeams(out, pool.teams);
        }
    }
}

void buildRegion(std::vector<Item>& out, const std::vector<Pyramid>& pyrs, const Node& node) {
    if (node.p1 < 0 || node.p1 >= (int)pyrs.size()) return;
    const Pyramid& pyr = pyrs[node.p1];
    for (int i = 0; i < (int)pyr.pools.size(); ++i) {
        const Pool& pool = pyr.pools[i];
        // Tier and region must both match. p3 is compared through the same districtRegion that
        // buildTier used to gather the regions, so every region row finds its pools.
        if (pool.tier != node.p2 || districtRegion(pool.key) != node.p3) continue;
        // i is the position in the pyramid's whole pool list, not among the rows shown, because
        // buildPool looks it up there.
        out.push_back(row(districtFullName(pool.key), fmt("%d équipe%s", (int)pool.teams.size(), plural((int)pool.teams.size())), K_POOL, node.p1, i));
    }
}

// Follows the last branches of buildTier: groups when there are at least two or in mode 4,
// otherwise the teams at once.
void buildPool(std::vector<Item>& out, const std::vector<Pyramid>& pyrs, const Node& node) {
    if (node.p1 < 0 || node.p1 >= (int)pyrs.size()) return;
    const Pool* pool = poolAt(pyrs[node.p1], node.p2);
    if (!pool) return;
    if (pool->groups.size() >= 2 || g_pickMode == 4)
        appendGroups(out, node.p1, pyrs[node.p1], node.p2);
    else
        appendTeams(out, pool->teams);
}

void buildGroup(std::vector<Item>& out, const std::vector<Pyramid>& pyrs, const Node& node) {
    if (node.p1 < 0 || node.p1 >= (int)pyrs.size()) return;
    const Pool* pool = poolAt(pyrs[node.p1], node.p2);
    // Pyramid, pool and group are each checked before indexing, so a node that no longer fits the
    // list gives an empty level.
    if (pool && node.p3 >= 0 && node.p3 < (int)pool->groups.size()) appendTeams(out, pool->groups[node.p3]);
}

void buildEuroCountries(std::vector<Item>& out) {
    for (const auto& [code, clubs] : g_world.countryClubs) {
        const int n = World::nationIndex(code.c_str());
        // Confederation 0 is UEFA. The team at index n must be valid because the row takes its
        // name from that national team.
        if (n < 0 || NATIONS[n].confed != 0 || !g_world.validTeam(n)) continue;
        out.push_back(row(g_world.teams[n].name, fmt("%d club%s", (int)clubs.size(), plural((int)clubs.size())), K_COUNTRY, n));
    }
    // The rows were collected in the container's order, so they are sorted at the end by the name
    // as shown.
    sortByLabel(out);
}

void buildOverseas(std::vector<Item>& out, const std::vector<Pyramid>& pyrs) {
    for (int p = 0; p < (int)pyrs.size(); ++p)
        if (pyrs[p].region >= 0) out.push_back(row(pyrs[p].name, "", K_PYRAMID, p));
}

// Without the coach flag this level takes several teams, ticked into g_intlSel. With it, only the
// first entry of g_intlSel counts, and the candidates are reached by confederation.
void buildMode3(std::vector<Item>& out) {
    if (!g_coachModePick) {
        const int n = (int)g_intlSel.size();
        out.push_back(row(fmt(">>> VALIDER (%d sélectionnée%s) <<<", n, plural(n)), "", PICK_VALIDATE));
        appendTeams(out, g_intlCandidates);
        return;
    }
    const int chosen = g_intlSel.empty() ? -1 : g_intlSel.front();
    out.push_back(row(g_world.validTeam(chosen) ? ">>> COMMENCER AVEC : " + g_world.teams[chosen].name + " <<<"
                                                : std::string(">>> VALIDER (aucune sélection choisie) <<<"),
                      "", PICK_VALIDATE));
    // Brings any integer into 0 to 3, negative ones too: -1 % 4 is -1, plus 4 is 3, so -1 gives
    // category 3, and 5 gives 1.
    const int cat = ((g_coachCatPick % 4) + 4) % 4;
    out.push_back(row(std::string("Catégorie : ") + CATN[cat], "changer", PICK_COACH_CAT));
    int counts[6] = {};
    for (int t : g_intlCandidates) {
        if (!g_world.validTeam(t)) continue;
        const int n = g_world.teams[t].nation;
        if (n >= 0 && n < NUM_NATIONS) ++counts[NATIONS[n].confed];
    }
    // The count comes from g_intlCandidates, while the level behind the row filters with
    // nationEligible, so the two must agree for the number to match the list.
    for (int c = 0; c < 6; ++c)
        if (counts[c] > 0) out.push_back(row(CONF_NAMES[c], fmt("%d sélection%s", counts[c], plural(counts[c])), K_CONF, c, 0));
}

void buildCountry(std::vector<Item>& out, int nation) {
    if (nation < 0 || nation >= NUM_NATIONS) return;
    // find is used instead of operator[], which would add an empty entry for a country without
    // clubs. Such a country gives an empty level.
    auto it = g_world.countryClubs.find(NATIONS[nation].code);
    if (it != g_world.countryClubs.end()) appendTeams(out, it->second);
}

void buildMenConfederation(std::vector<Item>& out, const std::vector<Pyramid>& pyrs, int conf) {
    const int france = frenchPyramid(pyrs);
    for (int p = 0; p < (int)pyrs.size(); ++p) {
        const Pyramid& pyr = pyrs[p];
        // These are the same tests buildMen counts with, so the number on a confederation's row
        // equals the rows listed here.
        if (p == france || pyr.region >= 0 || confOfCode(pyr.key) != conf) continue;
        std::string detail;
        if (!pyr.tiers.empty()) {
            detail = fitText(pyr.tiers[0].name, 200, 10);
            // The tiers below the first are counted after the name has been through fitText, so
            // the count is never cut. Three tiers add "(+2)".
            if (pyr.tiers.size() >= 2) detail += fmt(" (+%d)", (int)pyr.tiers.size() - 1);
        }
        out.push_back(row(pyr.name, std::move(detail), K_PYRAMID, p));
    }
    sortByLabel(out);
}

void buildWomen(std::vector<Item>& out, const std::vector<Pyramid>& pyrs) {
    for (int p = 0; p < (int)pyrs.size(); ++p)
        if (isWomenPyramid(pyrs[p]))
            out.push_back(row(pyrs[p].name, pyrs[p].tiers.empty() ? "" : pyrs[p].tiers[0].name, K_PYRAMID, p));
}

void buildMen(std::vector<Item>& out, const std::vector<Pyramid>& pyrs) {
    const int france = frenchPyramid(pyrs);
    if (france >= 0) out.push_back(row("France (pyramide complète)", "Ligue 1 au district", K_PYRAMID, france));
    out.push_back(row("France - Outre-mer", "", K_OVERSEAS));
    int counts[6] = {};
    for (int p = 0; p < (int)pyrs.size(); ++p) {
        const Pyramid& pyr = pyrs[p];
        if (p == france || pyr.region >= 0) continue;
        const int conf = confOfCode(pyr.key);
        if (conf >= 0)
            ++counts[conf];
        else if (!isWomenPyramid(pyr) && g_pickMode != 2)
            out.push_back(row(pyr.name, "", K_PYRAMID, p));
    }
    for (int c = 0; c < 6; ++c)
        if (counts[c] > 0) out.push_back(row(CFN[c], fmt("%d championnat%s", counts[c], plural(counts[c])), K_MEN_CONF, c));
    // These two rows lead to plain club lists outside the pyramids, so modes 2 and 4 are offered
    // pyramid clubs alone.
    if (g_pickMode != 2 && g_pickMode != 4) {
        out.push_back(row("Autres clubs européens (par pays)", "", K_EURO_COUNTRIES));
        out.push_back(row("Autres clubs du monde", "", K_WORLD_POOL));
    }
}

void buildMyClubs(std::vector<Item>& out) {
    const std::vector<int> created = createdClubs();
    if (created.empty())
        out.push_back(row("Aucun club créé (Éditeur > Créer un nouveau club)", "", PICK_NOTE));
    else
        appendTeams(out, created);
}

}  // namespace

// Both conditions matter: a running career of another mode still reads the default pyramids.
// Indices held in a node belong to the list that was current when its row was built.
const std::vector<Pyramid>& pickPyramids() {
    return g_careerActive && g_career.mode == MODE_CLUB ? g_career.pyramids : g_basePyramids;
}

int frenchPyramid(const std::vector<Pyramid>& pyramids) {
    // The key alone is not enough, since an overseas pyramid is told apart by its region and not
    // by its key. The first match wins.
    for (int p = 0; p < (int)pyramids.size(); ++p)
        if (pyramids[p].key == "FRA" && pyramids[p].region < 0) return p;
    return -1;
}

std::vector<int> createdClubs() {
    std::vector<int> clubs;
    // The scan starts at firstClub, so entries below it are never offered, whatever their flag
    // says.
    for (int t = g_world.firstClub; t < (int)g_world.teams.size(); ++t)
        if (g_world.teams[t].customClub) clubs.push_back(t);
    return clubs;
}

// The row's detail and team are not carried over. A builder sees only the kind and the three
// parameters.
Node childNode(const Item& item) {
    Node n;
    n.kind = item.type;
    n.p1 = item.p1;
    n.p2 = item.p2;
    n.p3 = item.p3;
    n.title = item.label;
    return n;
}

// A new level needs three things: a value in Kind, a case here and a row that carries that value
// as its type. K_CONF is shared by the men's, women's and coach's levels.
std::vector<Item> buildItems(const Node& node) {
    const std::vector<Pyramid>& pyrs = pickPyramids();
    std::vector<Item> out;
    switch (node.kind) {
        case K_ROOT: buildRoot(out); break;
        case K_NATIONS: buildConfederations(out, false); break;
        case K_CONF: buildConfNations(out, node); break;
        case K_CLUBS: buildClubs(out); break;
        case K_PYRAMID: buildPyramid(out, pyrs, node.p1); break;
        case K_TIER: buildTier(out, pyrs, node); break;
        case K_REGION: buildRegion(out, pyrs, node); break;
        case K_POOL: buildPool(out, pyrs, node); break;
        case K_GROUP: buildGroup(out, pyrs, node); break;
        case K_EURO_COUNTRIES: buildEuroCountries(out); break;
        case K_OVERSEAS: buildOverseas(out, pyrs); break;
        case K_MODE3: buildMode3(out); break;
        case K_CREATED: appendTeams(out, createdClubs()); break;
        case K_WORLD_POOL: appendTeams(out, g_world.worldPool); break;
        case K_COUNTRY: buildCountry(out, node.p1); break;
        case K_MEN_CONF: buildMenConfederation(out, pyrs, node.p1); break;
        case K_WOMEN: buildWomen(out, pyrs); break;
        case K_WOMEN_NATIONS: buildConfederations(out, true); break;
        case K_MEN: buildMen(out, pyrs); break;
        case K_MY_CLUBS: buildMyClubs(out); break;
        default: break;
    }
    return out;
}
