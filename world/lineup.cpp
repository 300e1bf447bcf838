// World::pickLineup: who plays in which slot, and who sits on the bench.
//
// Goals: keep the eleven the user saved when enough of them can play; respect
// suspensions, injuries and the non-EU quota of French clubs; fit players to
// the formation's slots (under career rules also by familiarity with the
// slot's detailed position and current condition); give French women's clubs
// enough locally trained players on the sheet. A slot nobody can fill stays -1.

#include <algorithm>
#include <string_view>

#include "club/quota.h"
#include "competition/condition.h"
#include "competition/season_access.h"
#include "world/positions.h"
#include "world/world.h"

namespace {

constexpr int BENCH_OUTFIELD = 8;   // bench places after the substitute goalkeeper

// Fixed family per slot 1..10 when the saved eleven leaves slots empty.
int fallbackFamily(int formation, int slot) {
    const std::string_view name = FORMATIONS[formation].name;
    switch (slot) {
        case 4: return (name == "3-5-2" || name == "3-4-3") ? 2 : 1;
        case 5: return name == "5-3-2" ? 1 : 2;
        case 6:
        case 7: return 2;
        case 8: return (name == "4-3-3" || name == "3-4-3") ? 3 : 2;
        case 9: return name == "4-5-1" ? 2 : 3;
        case 10: return 3;
        default: return 1;   // slots 1 to 3
    }
}

// Per-player arrays of one choice. Line-ups are picked for every simulated
// match, so one set is kept per thread and refilled rather than reallocated.
struct ChoiceBuffers {
    std::vector<uint8_t> chosen;
    std::vector<uint8_t> quota;      // counts against the non-EU quota
    std::vector<uint8_t> fitToPlay;  // neither suspended nor injured
    std::vector<uint8_t> family;     // general position
    std::vector<int> cond;           // condition at the current date
    std::vector<int> ovr;            // overall rating
    std::vector<int8_t> fam;         // familiarity per player and position, -1 not read yet
};

// The state of one choice: who is chosen and how many quota players are.
// Ratings and familiarities are read once per player.
struct Chooser {
    int team;
    const std::vector<Player>& squad;
    RuleProfile rules;
    int limit;                       // non-EU limit, NO_NON_EU_LIMIT none
    ChoiceBuffers& b;
    std::vector<uint8_t>& chosen;
    std::vector<uint8_t>& quota;
    int quotaCount = 0;

    Chooser(int t, const Team& owner, RuleProfile r, ChoiceBuffers& buffers)
        : team(t), squad(owner.squad), rules(r), limit(nonEuLimit(t)), b(buffers), chosen(buffers.chosen),
          quota(buffers.quota) {
        const std::vector<Player>& s = squad;
        const size_t n = s.size();
        b.chosen.assign(n, 0);
        b.quota.assign(n, 0);
        b.fitToPlay.assign(n, 0);
        b.family.assign(n, 0);
        b.cond.assign(n, 0);
        b.ovr.assign(n, 0);
        const double last = owner.lastMatchDate, date = currentSeasonDate();
        const float rate = last >= 0 ? recoveryRate(t) : 0.0f;
        for (size_t i = 0; i < n; ++i) {
            b.quota[i] = limit < NO_NON_EU_LIMIT && isNonEU(s[i], t);
            b.cond[i] = conditionAt(s[i], last, date, rate);
            b.ovr[i] = s[i].overall();
            b.fitToPlay[i] = s[i].suspension == 0 && s[i].injury == 0;
            b.family[i] = s[i].pos;
        }
        if (r == CareerRules) b.fam.assign(n * NUM_DETAILED_POS, -1);
    }

    int familiarity(int i, int position) const {
        int p = std::clamp(position, 0, NUM_DETAILED_POS - 1);
        int8_t& f = b.fam[(size_t)i * NUM_DETAILED_POS + p];
        if (f < 0) f = (int8_t)positionFamiliarity(squad[i], p);
        return f;
    }

    int size() const { return static_cast<int>(squad.size()); }
    bool fit(int i) const { return b.fitToPlay[i] != 0; }
    bool available(int i) const { return !chosen[i] && fit(i) && (!quota[i] || quotaCount < limit); }

    void choose(int i) {
        chosen[i] = 1;
        if (quota[i]) ++quotaCount;
    }

    // F + 4 x overall - the condition missing below 72; F, the familiarity with
    // the slot's position, counts under career rules only.
    int score(int i, int position) const {
        int f = rules == CareerRules ? familiarity(i, position) : 0;
        return f + 4 * b.ovr[i] - std::max(0, 72 - b.cond[i]);
    }

    // Best available player by score among those the filter accepts; the lower
    // squad index on equal scores. -1 when none.
    template <class Filter>
    int best(int position, Filter accept) const {
        int found = -1, top = 0;
        for (int i = 0; i < size(); ++i) {
            if (!available(i) || !accept(b.family[i])) continue;
            int s = score(i, position);
            if (found < 0 || s > top) found = i, top = s;
        }
        return found;
    }

    // One player for a slot of general position `wanted` whose detailed
    // position is `position`: of that family, else any outfield player, else
    // anyone not chosen yet (even unavailable); marked chosen. -1 when the
    // squad is exhausted.
    int pick(int wanted, int position) {
        int i = best(position, [wanted](int f) { return f == wanted; });
        if (i < 0) i = best(position, [](int f) { return f != 0; });
        if (i < 0) {
            for (int k = 0; k < size() && i < 0; ++k)
                if (!chosen[k]) i = k;
        }
        if (i >= 0) choose(i);
        return i;
    }
};

// Slot s's detailed position and general family under the rules.
struct SlotInfo {
    int position;
    int family;
};

SlotInfo slotInfo(int team, int formation, int slot, RuleProfile rules) {
    if (rules == CareerRules) {
        int p = teamSlotPosition(team, formation, slot);
        return {p, positionFamily(p)};
    }
    return {slotPosition(formation, slot), FORMATIONS[formation].slots[slot - 1].line};
}

// Squad indices of the saved eleven's players who can play, in saved order;
// of those counting against the quota only the first `limit`.
std::vector<int> savedCandidates(const Team& t, const Chooser& c) {
    std::vector<int> out;
    if (t.savedEleven.size() != 11) return out;
    int quotaKept = 0;
    for (int32_t id : t.savedEleven) {
        for (int i = 0; i < c.size(); ++i) {
            if (t.squad[i].id != id) continue;
            if (!c.fit(i) || std::find(out.begin(), out.end(), i) != out.end()) break;
            if (c.quota[i]) {
                if (quotaKept >= c.limit) break;
                ++quotaKept;
            }
            out.push_back(i);
            break;
        }
    }
    return out;
}

void fillFromSaved(std::vector<int>& lineup, Chooser& c, const std::vector<int>& cand,
                   int team, int formation, RuleProfile rules) {
    for (int i : cand) {
        if (c.squad[i].pos == 0) {
            lineup[0] = i;
            c.choose(i);
            break;
        }
    }
    if (lineup[0] < 0) lineup[0] = c.pick(0, POS_GB);

    for (int pass = 0; pass < 2; ++pass) {
        for (int s = 1; s <= 10; ++s) {
            if (lineup[s] >= 0) continue;
            SlotInfo si = slotInfo(team, formation, s, rules);
            int taken = -1, top = 0;
            for (int i : cand) {
                const Player& p = c.squad[i];
                if (p.pos == 0 || !c.available(i)) continue;
                if (pass == 0 && p.pos != si.family) continue;
                if (rules != CareerRules) { taken = i; break; }
                int sc = c.score(i, si.position);
                if (taken < 0 || sc > top) taken = i, top = sc;
            }
            if (taken >= 0) {
                lineup[s] = taken;
                c.choose(taken);
            }
        }
    }

    for (int s = 1; s <= 10; ++s) {
        if (lineup[s] >= 0) continue;
        SlotInfo si = slotInfo(team, formation, s, rules);
        lineup[s] = c.pick(fallbackFamily(formation, s), si.position);
    }
}

void fillBench(std::vector<int>& lineup, Chooser& c) {
    for (int i = 0; i < c.size(); ++i) {
        if (c.squad[i].pos == 0 && c.available(i)) {
            lineup.push_back(i);
            c.choose(i);
            break;
        }
    }
    std::vector<int> rest;
    for (int i = 0; i < c.size(); ++i)
        if (c.available(i)) rest.push_back(i);
    std::stable_sort(rest.begin(), rest.end(), [&](int a, int b) { return c.b.ovr[a] > c.b.ovr[b]; });
    int added = 0;
    for (int i : rest) {
        if (added == BENCH_OUTFIELD) break;
        if (!c.available(i)) continue;   // the quota may have filled up meanwhile
        lineup.push_back(i);
        c.choose(i);
        ++added;
    }
}

// Replaces players who are not locally trained, from the end of the sheet
// backwards (never the goalkeeper of slot 0, never a goalkeeper), until the
// sheet holds `needed` locally trained players or no replacement is left.
void ensureLocalPlayers(std::vector<int>& lineup, Chooser& c, int team, int formation, RuleProfile rules,
                        int needed) {
    int local = 0;
    for (int i : lineup)
        if (i >= 0 && isJfl(c.squad[i], team)) ++local;
    for (int k = static_cast<int>(lineup.size()) - 1; k >= 1 && local < needed; --k) {
        int cur = lineup[k];
        if (cur < 0 || isJfl(c.squad[cur], team) || c.squad[cur].pos == 0) continue;
        // A bench entry has no slot: a replacement is judged at his own position.
        int slotPos = k <= 10 ? slotInfo(team, formation, k, rules).position : -1;
        int found = -1, top = 0;
        for (int i = 0; i < c.size(); ++i) {
            const Player& p = c.squad[i];
            if (p.pos == 0 || c.chosen[i] || !c.fit(i) || !isJfl(p, team)) continue;
            int sc = c.score(i, slotPos >= 0 ? slotPos : naturalPosition(p));
            if (found < 0 || sc > top) found = i, top = sc;
        }
        if (found < 0) return;
        c.chosen[cur] = 0;
        if (c.quota[cur]) --c.quotaCount;
        c.choose(found);
        lineup[k] = found;
        ++local;
    }
}

}  // namespace

// The whole choice; without the bench only when the bench cannot change the
// eleven (no minimum of locally trained players to reach).
static std::vector<int> chooseLineup(const World& world, int team, int formation, RuleProfile rules,
                                     bool withBench) {
    std::vector<int> lineup(11, -1);
    if (!world.validTeam(team)) return lineup;
    formation = std::clamp(formation, 0, NUM_FORMATIONS - 1);
    const Team& t = world.teams[team];
    thread_local ChoiceBuffers buffers;
    Chooser c(team, t, rules, buffers);

    std::vector<int> cand = savedCandidates(t, c);
    if (!cand.empty()) {
        fillFromSaved(lineup, c, cand, team, formation, rules);
    } else {
        lineup[0] = c.pick(0, POS_GB);
        for (int s = 1; s <= 10; ++s) {
            SlotInfo si = slotInfo(team, formation, s, rules);
            lineup[s] = c.pick(si.family, si.position);
        }
    }
    int needed = jflMin(team);
    if (!withBench && needed <= 0) return lineup;
    fillBench(lineup, c);
    if (needed > 0 && lineup.size() > 1) ensureLocalPlayers(lineup, c, team, formation, rules, needed);
    if (!withBench) lineup.resize(11);
    return lineup;
}

std::vector<int> World::pickLineup(int team, int formation, RuleProfile rules) {
    return chooseLineup(*this, team, formation, rules, true);
}

std::vector<int> World::pickEleven(int team, int formation, RuleProfile rules) {
    return chooseLineup(*this, team, formation, rules, false);
}
