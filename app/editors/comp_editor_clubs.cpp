// The competition editor's clubs of a division: its pools (view 13), the
// clubs of one pool (view 3), a club's new division (view 4) and the clubs
// of the other divisions that may join it (view 5).
//
// The sorted clubs of the pool and the candidates of view 5 are kept
// between frames: they are made again when the pyramid, division or pool
// shown changes, after an edit (g_ceEdits) and after a world build.
#include <algorithm>

#include "app/editors/comp_editor.h"
#include "app/editors/comp_editor_views.h"
#include "app/editors/editor_forms.h"
#include "app/screen_frame.h"
#include "app/shell.h"
#include "app/text_utils.h"
#include "editor/pyramid_edit.h"
#include "platform/localization.h"
#include "render/text.h"
#include "world/pyramid.h"
#include "world/text.h"
#include "world/world.h"
#include "world/world_builds.h"

namespace {

// What a kept list was made from.
struct ListSource {
    // The address tells a career's pyramids from the templates, so switching between the two makes
    // the lists stale even when the indices match. It is compared, not dereferenced.
    const void* list = nullptr;   // the edited list (templates or a career's)
    int pyr = -1, tier = -1, pool = -1;
    unsigned edits = 0;
    // Starts unlike a real source: list is null here, while sourceNow stores the address of a live
    // vector, so the first request fills the list.
    int builds = -1;
    bool operator==(const ListSource&) const = default;
};

// Reads the globals rather than the pyramid handed to the caller. cePoolClubs and ceCandidates
// therefore need p to be the pyramid g_cePyr names; with another p they could return lists made
// for the wrong one.
ListSource sourceNow(int pool) {
    return {&ceEditedPyramids(), g_cePyr, g_ceTier, pool, g_ceEdits, g_worldBuilds};
}

struct {
    ListSource source;
    std::vector<int> clubs;
} g_poolClubs;

struct {
    ListSource source;
    std::vector<CeCandidate> rows;
} g_candidates;

// The view the clubs return to: the pools when the division has several.
int poolsOrRules(const Pyramid& p) { return cePoolsForTier(p, g_ceTier).size() >= 2 ? CE_POOLS : CE_RULES; }

// Returns a reference without copying; the static empty string gives an index that names no team
// something lasting to refer to.
const std::string& teamName(int team) {
    static const std::string none;
    return g_world.validTeam(team) ? g_world.teams[team].name : none;
}

}  // namespace

// Returns a reference into the kept list: its contents change at the first call after the source
// changed, so copy what must outlive an edit.
const std::vector<int>& cePoolClubs(const Pyramid& p) {
    const ListSource now = sourceNow(g_cePool);
    if (!(g_poolClubs.source == now)) {
        g_poolClubs.clubs.clear();
        // Cleared beforehand and filled when g_cePool is in range, so a pool index of -1 gives an
        // empty list. The pool's teams are copied because the sort must not reorder the pyramid
        // itself.
        if (g_cePool >= 0 && g_cePool < (int)p.pools.size()) g_poolClubs.clubs = p.pools[g_cePool].teams;
        sortTeamsByName(g_poolClubs.clubs);
        g_poolClubs.source = now;
    }
    return g_poolClubs.clubs;
}

// Walks the pools outside g_ceTier and keeps one row per valid club, with the division it was
// found in. Like cePoolClubs, it hands out a reference to storage that the next rebuild
// overwrites.
const std::vector<CeCandidate>& ceCandidates(const Pyramid& p) {
    // The pool shown does not change the candidates.
    const ListSource now = sourceNow(-1);
    if (g_candidates.source == now) return g_candidates.rows;
    std::vector<CeCandidate>& rows = g_candidates.rows;
    rows.clear();
    std::vector<char> taken(g_world.teams.size(), 0);
    for (const Pool& pool : p.pools) {
        if (pool.tier == g_ceTier) continue;
        for (int32_t team : pool.teams) {
            // Validity is tested first because team then indexes taken. A club listed in two pools
            // gets one row, with the tier of the pool met first.
            if (!g_world.validTeam(team) || taken[team]) continue;
            taken[team] = 1;
            // The sort key is stored in the row so it is computed once per club, not at each
            // comparison of the sort.
            rows.push_back({team, pool.tier, sortKey(g_world.teams[team].name)});
        }
    }
    // Division first, then name: (tier 2, b), (tier 1, z), (tier 1, a) become 1a, 1z, 2b. Clubs
    // equal on both keep the order of the pools.
    std::stable_sort(rows.begin(), rows.end(), [](const CeCandidate& a, const CeCandidate& b) {
        return a.tier != b.tier ? a.tier < b.tier : a.key < b.key;
    });
    g_candidates.source = now;
    return rows;
}

// Returns zero-based division indices in pyramid order, leaving out the club's own division and
// those tierClubsEditable refuses. The result can be empty.
std::vector<int> ceDestinations(const Pyramid& p, int tier) {
    std::vector<int> destinations;
    for (int d = 0; d < (int)p.tiers.size(); ++d)
        if (d != tier && tierClubsEditable(p, d)) destinations.push_back(d);
    return destinations;
}

// Rows 0 to n - 1 are the pools and row n is the way back. p.tiers is indexed with g_ceTier
// unchecked, so a valid division must be set before this view runs.
void cePoolsView(Pyramid& p) {
    const TierConf& tier = p.tiers[g_ceTier];
    const std::vector<int> pools = cePoolsForTier(p, g_ceTier);
    const int n = (int)pools.size();
    ceHeading("Poule de " + tier.name);
    const int chosen = listRun(
        g_ceLW, n + 1, 60, 58, 520, 18, 18,
        [&](int i, int x, int y, bool sel) {
            if (i == n) {
                drawTextPx("Retour", x + 8, y + 4, 10, sel ? BLACK : C_HI);
                return;
            }
            drawTextInWidth(cePoolName(p, pools[i]), x + 8, y + 4, 300, 10, sel ? BLACK : C_TXT);
            drawTextPx(fmt("%d club%s", (int)p.pools[pools[i]].teams.size(), i18n::plural((int)p.pools[pools[i]].teams.size(), "", "s")), x + 330, y + 4, 10,
                       sel ? BLACK : C_DIM);
        },
        true);
    drawFooter("OK : gérer les clubs de cette région / district   Retour");
    if (chosen >= 0 && chosen < n) {
        // The row is a position within the division, while g_cePool indexes all the pyramid's
        // pools: with pools {4, 5, 6}, row 1 stores 5.
        g_cePool = pools[chosen];
        g_ceMode = CE_POOL_CLUBS;
        ceReset(g_ceLW2);
    } else if (chosen == n || IN.back) {
        g_ceMode = CE_RULES;
        ceReset(g_ceLW);
    }
}

// Row 0 adds a club, rows 1 to n are the clubs and row n + 1 goes back, hence the i - 1 and chosen
// - 1 below. With 18 clubs, row 18 is clubs[17] and row 19 is the way back.
void cePoolClubsView(Pyramid& p) {
    const std::vector<int>& clubs = cePoolClubs(p);
    const int n = (int)clubs.size();
    ceHeading(fmt("%s - %s : %d club%s", p.tiers[g_ceTier].name.c_str(), cePoolName(p, g_cePool).c_str(), n,
                  i18n::plural(n, "", "s")));
    const int chosen = listRun(
        g_ceLW2, n + 2, 40, 56, 560, 16, 16,
        [&](int i, int x, int y, bool sel) {
            if (i == 0 || i == n + 1) {
                drawTextPx(i == 0 ? "+ Ajouter un club d'une autre division" : "Retour", x + 6, y + 2, 10,
                           sel ? BLACK : C_HI);
                return;
            }
            const int team = clubs[i - 1];
            drawTextInWidth(teamName(team), x + 6, y + 2, 300, 10, sel ? BLACK : C_TXT);
            drawTextPx(fmt("note %d", (int)g_world.teams[team].strength), x + 330, y + 2, 10, sel ? BLACK : C_DIM);
        },
        true);
    drawFooter("OK : déplacer le club vers une autre division   Retour");
    if (chosen == 0) {
        g_ceMode = CE_ADD_CLUB;
        // Views 4 and 5 run on g_ceLW, so that one is reset; g_ceLW2 is left alone and this list
        // keeps its place when they return.
        ceReset(g_ceLW);
    } else if (chosen == n + 1 || IN.back) {
        // Every change is already saved: a division too short to play is only told.
        if (n < 2) editorToast("Une division doit compter au moins deux clubs");
        // With several pools the way back is the pool list; with a single one that step is skipped
        // and the rules come next.
        g_ceMode = poolsOrRules(p);
    } else if (chosen > 0 && chosen <= n) {
        g_ceClub = clubs[chosen - 1];
        g_ceMode = CE_MOVE_CLUB;
        ceReset(g_ceLW);
    }
}

// Needs g_cePool to be a valid index, as the pool is read before any test. The destinations are
// worked out again each frame from the pyramid as it stands.
void ceMoveClubView(Pyramid& p) {
    const Pool& pool = p.pools[g_cePool];
    if (std::find(pool.teams.begin(), pool.teams.end(), g_ceClub) == pool.teams.end()) {
        // The club is no longer in the pool shown.
        g_ceMode = CE_POOL_CLUBS;
        return;
    }
    ceHeading(teamName(g_ceClub) + " : nouvelle division");
    const std::vector<int> destinations = ceDestinations(p, g_ceTier);
    const int chosen = listRun(
        g_ceLW, (int)destinations.size(), 140, 60, 360, 14, 18,
        [&](int i, int x, int y, bool sel) {
            const int d = destinations[i];
            // Divisions are numbered from 1 on screen and from 0 in the code: d = 0 shows as "1.
            // ".
            drawTextInWidth(fmt("%d. ", d + 1) + p.tiers[d].name, x + 8, y + 4, 344, 10, sel ? BLACK : C_TXT);
        },
        true);
    drawFooter("OK : déplacer   Retour");
    if (chosen >= 0 && chosen < (int)destinations.size()) {
        const int d = destinations[chosen];
        pyrMoveClub(p, g_ceClub, d);
        // The move is already made in memory here. If the write fails, ceChanged has shown its own
        // message, so the success message is held back, but the view still returns to the pool.
        if (ceChanged(p)) editorToast(teamName(g_ceClub) + " passe en " + p.tiers[d].name);
        g_ceMode = CE_POOL_CLUBS;
    } else if (IN.back) {
        g_ceMode = CE_POOL_CLUBS;
    }
}

void ceAddClubView(Pyramid& p) {
    const int t = g_ceTier;
    const std::vector<CeCandidate>& rows = ceCandidates(p);
    ceHeading("Ajouter à " + p.tiers[t].name + " / " + cePoolName(p, g_cePool));
    const int chosen = listRun(
        g_ceLW, (int)rows.size(), 40, 56, 560, 16, 16,
        [&](int i, int x, int y, bool sel) {
            drawTextInWidth(teamName(rows[i].team), x + 6, y + 2, 300, 10, sel ? BLACK : C_TXT);
            const int tier = rows[i].tier;
            // The candidate's tier comes from its pool, so it is checked before it indexes the
            // divisions; otherwise the row shows the name alone.
            if (p.validTier(tier))
                drawTextInWidth(p.tiers[tier].name, x + 330, y + 2, 220, 10, sel ? BLACK : C_DIM);
        },
        true);
    drawFooter("OK : ajouter (la région/district du club détermine sa poule)   Retour");
    if (chosen >= 0 && chosen < (int)rows.size()) {
        // Copied out of the kept list, so the value stays usable after the edit below makes that
        // list stale.
        const int club = rows[chosen].team;
        pyrMoveClub(p, club, t);
        // The mode is left unchanged, so several clubs can be added in a row. ceChanged raises
        // g_ceEdits, which makes ceCandidates rebuild next frame without the club just added.
        if (ceChanged(p)) editorToast(teamName(club) + " rejoint " + p.tiers[t].name);
        // The club may have landed in another pool than the one opened. The division's pools are
        // searched for it and g_cePool follows, so the heading and the list behind this view show
        // where it went.
        for (int pool : cePoolsForTier(p, t)) {
            const std::vector<int32_t>& teams = p.pools[pool].teams;
            if (std::find(teams.begin(), teams.end(), club) != teams.end()) g_cePool = pool;
        }
    } else if (IN.back) {
        g_ceMode = CE_POOL_CLUBS;
    }
}
