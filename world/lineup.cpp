// World::pickLineup: who plays in which slot, and who sits on the bench.
//
// Goals: keep the eleven the user saved when enough of them can play; respect
// suspensions, injuries and the non-EU quota of French clubs; fit players to
// the formation's slots (under career rules also by familiarity with the
// slot's detailed position and current condition); give French women's clubs
// enough locally trained players on the sheet. A slot nobody can fill stays -1.
//
// Every simulated match chooses several line-ups per side, so a choice reads
// each player once into a compact reading, looks for a slot's player only
// among the players of its general position (kept as sets of bits: who is
// left is a word), and allocates nothing once its buffers have grown.

#include <algorithm>
#include <array>
#include <cassert>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "club/quota.h"
#include "competition/condition.h"
#include "competition/season_access.h"
#include "world/positions.h"
#include "world/world.h"

namespace {

constexpr int BENCH_OUTFIELD = 8;   // bench places after the substitute goalkeeper
constexpr int MAX_SHEET = 11 + 1 + BENCH_OUTFIELD;
constexpr int NUM_FAMILIES = 4;     // general positions 0..3
constexpr int OUTFIELD_LIST = NUM_FAMILIES;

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

constexpr uint8_t CHOSEN = 1;
constexpr uint8_t UNFIT = 2;     // suspended or injured
constexpr uint8_t QUOTA = 4;     // counts against the non-EU quota

// What a choice knows of a squad member, read once per reading.
struct Candidate {
    int32_t base;                      // 4 x overall - the condition missing below 72
    int32_t packed;                    // base and squad index packed (see packed below)
    int16_t ovr;                       // overall rating
    uint8_t family;                    // general position
    uint8_t state;                     // CHOSEN, UNFIT, QUOTA
    const uint8_t* fam;                // familiarity per detailed position; zeros when not read
};

const uint8_t NO_FAMILIARITY[NUM_DETAILED_POS] = {};

// A score and a squad index packed in one number, the greater number the
// better player: the higher score, then the lower index. A score is at least
// -72 (4 x overall less at most 72 points of condition).
constexpr int32_t PACKED_INDICES = 1023;   // squads up to this size are packed
constexpr int32_t PACKED_BASE = 128;       // added to a score to keep it positive
constexpr int PACKED_SHIFT = 10;           // log2(PACKED_INDICES + 1)

// The packed number of squad index i whose score is `base` (the plain score);
// a familiarity f adds f x (PACKED_INDICES + 1). Meaningless past
// PACKED_INDICES, where it is not read.
int32_t packed(int32_t base, int i) {
    return (base + PACKED_BASE) * (PACKED_INDICES + 1) + (PACKED_INDICES - i);
}

// The squad index and the score a packed number (with or without
// familiarity) stands for.
int indexOf(int32_t packedNumber) {
    return PACKED_INDICES - (packedNumber & PACKED_INDICES);
}
int32_t baseOf(int32_t packedNumber) {
    return (packedNumber >> PACKED_SHIFT) - PACKED_BASE;
}

// The players of each general position in a block of places of their own,
// in squad order; a set of places is a bit per place, so that a choice keeps
// who is available in a few words. A reading places its squad when every
// block fits its places and every player has a general position (`valid`);
// its candidates are then worked out from the places only when a choice
// walks them.
constexpr int BLOCK_PLACES = 16;   // places per general position
constexpr int PLACES = NUM_FAMILIES * BLOCK_PLACES;
constexpr int PLACE_BITS = 6;      // a place 0..PLACES - 1

// A place's score is the plain score plus PACKED_BASE, so never below 56 and
// at most 4 x 255 + PACKED_BASE: with a familiarity (at most 255) added it
// still fits 16 bits. A place nobody open to a choice holds reads NOT_OPEN,
// which stays negative with any familiarity added.
constexpr int16_t NOT_OPEN = -1024;

struct Places {
    bool valid = false;
    int count[NUM_FAMILIES] = {};
    // By place: the score of a player who can play, NOT_OPEN for one who
    // cannot and past a block's count. A block is one aligned run of 16.
    alignas(16) int16_t open[PLACES];
    int16_t score[PLACES];           // by place, whether he can play or not
    int16_t top[PLACES];             // 4 x overall + PACKED_BASE: the score in full condition
    uint8_t indexAt[PLACES];         // squad index
    const uint8_t* fam[PLACES];
    uint64_t unfit = 0;              // places of players who cannot play
    uint64_t quota = 0;              // places of players counting against the quota

    uint64_t block(int family) const {
        return ((uint64_t{1} << count[family]) - 1) << (family * BLOCK_PLACES);
    }
    // The packed number of the player at a place.
    int32_t key(int place) const { return (int32_t)score[place] << PACKED_SHIFT | (PACKED_INDICES - indexAt[place]); }
    int index(int place) const { return indexAt[place]; }

    void clear(int squadSize) {
        std::fill(count, count + NUM_FAMILIES, 0);
        std::fill(open, open + PLACES, NOT_OPEN);
        unfit = quota = 0;
        valid = squadSize <= PLACES;
    }
    // Puts squad index i of score s at the place p (his bits in the masks
    // are the caller's).
    __attribute__((always_inline)) void set(int p, int i, int32_t s, bool fit) {
        score[p] = (int16_t)s;
        open[p] = fit ? (int16_t)s : NOT_OPEN;
        indexAt[p] = (uint8_t)i;
    }
};

// A squad as the choices of one moment read it, refilled rather than
// reallocated.
struct Reading {
    int n = 0;                         // squad size
    Places places;
    // Every player by squad index (candidates(): worked out from the places
    // when they are valid, else read by the reading itself).
    std::vector<Candidate> cand;
    bool candRead = false;
    // Runs of squad indices in squad order, a run of up to n per list: the
    // players of each general position (list 0..3), then every
    // non-goalkeeper (list 4) (readRuns).
    std::vector<int> runs;
    int count[NUM_FAMILIES + 1] = {};
    bool runsRead = false;
    std::vector<int> rest;             // bench candidates

    int size() const { return n; }
    const int* begin(int list) const { return runs.data() + (size_t)list * n; }
    const int* end(int list) const { return begin(list) + count[list]; }
};

// The candidates of a reading, by squad index.
std::vector<Candidate>& candidates(Reading& b) {
    if (b.candRead) return b.cand;
    assert(b.places.valid);
    const Places& r = b.places;
    b.cand.resize(b.n);
    for (int f = 0; f < NUM_FAMILIES; ++f) {
        for (int place = f * BLOCK_PLACES; place < f * BLOCK_PLACES + r.count[f]; ++place) {
            const int32_t key = r.key(place);
            const uint8_t state = (uint8_t)(((r.unfit >> place) & 1) * UNFIT | ((r.quota >> place) & 1) * QUOTA);
            const int16_t ovr = (int16_t)((r.top[place] - PACKED_BASE) / 4);
            b.cand[indexOf(key)] = {baseOf(key), key, ovr, (uint8_t)f, state, r.fam[place]};
        }
    }
    b.candRead = true;
    return b.cand;
}

void readRuns(Reading& b) {
    if (b.runsRead) return;
    const std::vector<Candidate>& cand = candidates(b);
    const int n = b.size();
    b.runs.resize((size_t)n * (NUM_FAMILIES + 1));
    int* runs = b.runs.data();
    int count[NUM_FAMILIES] = {}, outfield = 0;
    for (int i = 0; i < n; ++i) {
        const int family = cand[i].family;
        if (family < NUM_FAMILIES) runs[(size_t)family * n + count[family]++] = i;
        if (family != 0) runs[(size_t)OUTFIELD_LIST * n + outfield++] = i;
    }
    std::copy(count, count + NUM_FAMILIES, b.count);
    b.count[OUTFIELD_LIST] = outfield;
    b.runsRead = true;
}

// The condition a score takes off below 72 (the ceiling of 100 conditionAt
// puts on a condition is left out: it never reaches below 72). `recovered`:
// the points recovered since the team's last match, as conditionAt works them
// out; none adds nothing.
__attribute__((always_inline)) inline int shortfallOf(const Player& p, bool recovers, double recovered) {
    const int cond = recovers ? static_cast<int>(p.condition + recovered) : p.condition;
    return std::max(0, 72 - cond);
}

// What a reading reads of each player, with what is the same for the whole
// team worked out once.
struct SquadReader {
    const Player* players;
    int team;
    double recovered;                // the points recovered since the last match (see shortfallOf)
    bool recovers;                   // some were
    bool quotaRule;
    bool familiarity;                // read familiarities (career-rules choices follow)
    // Whether a player counts against the quota depends on his nation alone
    // (the team being one): asked again only when the nation changes.
    int lastNation = -2;
    bool lastNonEU = false;

    SquadReader(int teamIndex, const Team& owner, int limit, bool withFamiliarity)
        : players(owner.squad.data()), team(teamIndex),
          recovered(owner.lastMatchDate >= 0
                        ? recoveredSince(owner.lastMatchDate, currentSeasonDate(), recoveryRate(teamIndex))
                        : 0.0),
          recovers(recovered != 0.0),
          quotaRule(limit < NO_NON_EU_LIMIT), familiarity(withFamiliarity) {}

    // The plain score of squad index i whose overall is ovr.
    __attribute__((always_inline)) int32_t base(int i, int ovr) const {
        return 4 * ovr - shortfallOf(players[i], recovers, recovered);
    }
    __attribute__((always_inline)) bool fit(int i) const {
        return (players[i].suspension | players[i].injury) == 0;
    }
    __attribute__((always_inline)) uint8_t state(int i, bool nonEU) const {
        return (uint8_t)((nonEU ? QUOTA : 0) | (fit(i) ? 0 : UNFIT));
    }
    __attribute__((always_inline)) bool nonEU(int i) {
        if (!quotaRule) return false;
        const Player& p = players[i];
        if (p.nation != lastNation) {
            lastNation = p.nation;
            lastNonEU = isNonEU(p, team);
        }
        return lastNonEU;
    }
    __attribute__((always_inline)) const uint8_t* fam(int i) const {
        return familiarity ? familiarityRow(players[i]) : NO_FAMILIARITY;
    }
    __attribute__((always_inline)) Candidate read(int i) {
        const int ovr = players[i].overall();
        const int32_t b = base(i, ovr);
        return {b, packed(b, i), (int16_t)ovr, players[i].pos, state(i, nonEU(i)), fam(i)};
    }
};

// Reads every player once: into places, or when the squad cannot be placed
// into the candidates. Familiarities are read only when a career-rules
// choice will follow.
void readSquad(Reading& b, int team, const Team& owner, int limit, bool familiarity) {
    const int n = (int)owner.squad.size();
    b.n = n;
    b.candRead = false;
    b.runsRead = false;
    SquadReader reader(team, owner, limit, familiarity);
    Places& places = b.places;
    places.clear(n);
    // The counts, the masks and the validity are kept in locals while the
    // places fill (the stores to the places would otherwise make them be
    // read again).
    int count[NUM_FAMILIES] = {};
    uint64_t unfit = 0, quota = 0;
    bool valid = places.valid;
    for (int i = 0; i < n && valid; ++i) {
        const int family = reader.players[i].pos;
        if (family >= NUM_FAMILIES || count[family] == BLOCK_PLACES) {
            valid = false;
            break;
        }
        const int ovr = reader.players[i].overall();
        const int place = family * BLOCK_PLACES + count[family]++;
        const bool fit = reader.fit(i);
        places.set(place, i, reader.base(i, ovr) + PACKED_BASE, fit);
        places.top[place] = (int16_t)(4 * ovr + PACKED_BASE);
        places.fam[place] = reader.fam(i);
        if (!fit) unfit |= uint64_t{1} << place;             // few players
        if (reader.nonEU(i)) quota |= uint64_t{1} << place;  // few teams
    }
    std::copy(count, count + NUM_FAMILIES, places.count);
    for (int f = 0; f < NUM_FAMILIES; ++f)
        std::fill(places.fam + f * BLOCK_PLACES + count[f], places.fam + (f + 1) * BLOCK_PLACES, NO_FAMILIARITY);
    places.unfit = unfit;
    places.quota = quota;
    places.valid = valid;
    if (valid) return;
    SquadReader again(team, owner, limit, familiarity);
    b.cand.resize(n);
    for (int i = 0; i < n; ++i) b.cand[i] = again.read(i);
    b.candRead = true;
}

// The places' scores and fitness read again (see rereadFitness); the
// places of players who cannot play.
template <bool Recovers>
uint64_t rescore(Places& places, const Player* players, double recovered) {
    uint64_t unfit = 0;
    for (int f = 0; f < NUM_FAMILIES; ++f) {
        const int end = f * BLOCK_PLACES + places.count[f];
        for (int place = f * BLOCK_PLACES; place < end; ++place) {
            const Player& p = players[places.indexAt[place]];
            const int s = places.top[place] - shortfallOf(p, Recovers, recovered);
            const bool fit = (p.suspension | p.injury) == 0;
            places.score[place] = (int16_t)s;
            places.open[place] = fit ? (int16_t)s : NOT_OPEN;
            if (!fit) unfit |= uint64_t{1} << place;   // few players
        }
    }
    return unfit;
}

// Reads again what a match moves: every player's condition at the current
// date and whether he can play. The rest of the reading (ratings, quota,
// familiarities) stays as it was read.
void rereadFitness(Reading& b, int team, const Team& owner) {
    const SquadReader reader(team, owner, NO_NON_EU_LIMIT, false);
    Places& places = b.places;
    if (!places.valid) {
        for (int i = 0; i < b.n; ++i) {
            Candidate& c = b.cand[i];
            c.base = reader.base(i, c.ovr);
            c.packed = packed(c.base, i);
            c.state = reader.state(i, c.state & QUOTA);
        }
        return;
    }
    b.candRead = false;
    places.unfit = reader.recovers ? rescore<true>(places, reader.players, reader.recovered)
                                   : rescore<false>(places, reader.players, reader.recovered);
}

// The team sheet being filled: 0 goalkeeper, 1..10 slots, then the bench.
struct Sheet {
    int at[MAX_SHEET];
    int size = 11;

    Sheet() { std::fill(at, at + MAX_SHEET, -1); }
    void push(int i) {
        assert(size < MAX_SHEET);
        at[size++] = i;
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
struct Saved {
    int at[11];
    int size = 0;

    bool holds(int i) const { return std::find(at, at + size, i) != at + size; }
};

Saved savedCandidates(const Team& t, Reading& b, int limit) {
    Saved out;
    if (t.savedEleven.size() != 11) return out;
    const std::vector<Candidate>& cand = candidates(b);
    int quotaKept = 0;
    for (int32_t id : t.savedEleven) {
        for (int i = 0; i < b.size(); ++i) {
            if (t.squad[i].id != id) continue;
            if ((cand[i].state & UNFIT) || out.holds(i)) break;
            if (cand[i].state & QUOTA) {
                if (quotaKept >= limit) break;
                ++quotaKept;
            }
            out.at[out.size++] = i;
            break;
        }
    }
    return out;
}

// The familiarity rows a career choice from places gathers: one per block
// and detailed position its slots ask for (slot 0 the goalkeeper's), and
// which row each slot adds.
struct RowPlan {
    int rows = 0;
    uint8_t family[11] = {}, position[11] = {};   // by row
    uint8_t rowOf[11] = {};                       // by slot
};

RowPlan rowPlan(const SlotInfo* slots) {
    RowPlan plan;
    for (int s = 0; s <= 10; ++s) {
        const int f = s == 0 ? 0 : slots[s].family;
        const int p = s == 0 ? POS_GB : std::clamp(slots[s].position, 0, NUM_DETAILED_POS - 1);
        int row = 0;
        while (row < plan.rows && (plan.family[row] != f || plan.position[row] != p)) ++row;
        if (row == plan.rows) {
            plan.family[row] = (uint8_t)f;
            plan.position[row] = (uint8_t)p;
            ++plan.rows;
        }
        plan.rowOf[s] = (uint8_t)row;
    }
    return plan;
}

// Everything an eleven is chosen from besides the reading.
struct ElevenInput {
    RuleProfile rules;
    int formation;                   // clamped
    int limit;                       // non-EU limit, NO_NON_EU_LIMIT none
    SlotInfo slots[11];
    Saved saved;
    RowPlan plan;                    // under career rules
};

// Slots 0..10 of a (clamped) formation. Under plain rules, and under career
// rules for a team that set no tactics, they depend on the formation alone:
// a table of what slotInfo gives a team without tactics.
void fillSlots(SlotInfo* slots, RowPlan& plan, int team, int formation, RuleProfile rules) {
    const bool career = rules == CareerRules;
    if (career && g_world.validTeam(team) && g_world.teams[team].tacticsSet) {
        slots[0] = {POS_GB, 0};
        for (int s = 1; s <= 10; ++s) slots[s] = slotInfo(team, formation, s, rules);
        plan = rowPlan(slots);
        return;
    }
    struct Entry {
        SlotInfo slots[11];
        RowPlan plan;
    };
    static const auto table = [] {
        std::array<std::array<Entry, 2>, NUM_FORMATIONS> t{};
        for (int f = 0; f < NUM_FORMATIONS; ++f)
            for (int r = 0; r < 2; ++r) {
                Entry& e = t[f][r];
                e.slots[0] = {POS_GB, 0};
                for (int s = 1; s <= 10; ++s) e.slots[s] = slotInfo(-1, f, s, (RuleProfile)r);
                if (r == CareerRules) e.plan = rowPlan(e.slots);
            }
        return t;
    }();
    const Entry& e = table[formation][career];
    std::copy_n(e.slots, 11, slots);
    plan = e.plan;
}

ElevenInput elevenInput(const Team& t, Reading& b, int team, int formation, RuleProfile rules, int limit) {
    ElevenInput in{rules, formation, limit, {}, {}, {}};
    fillSlots(in.slots, in.plan, team, formation, rules);
    in.saved = savedCandidates(t, b, limit);
    return in;
}

// The candidates of a reading, with its runs made for a walk over them.
Candidate* walked(Reading& b) {
    readRuns(b);
    return candidates(b).data();
}

// The state of one choice over a reading: who is chosen and how many quota
// players are. It reads nothing but the reading and the input.
struct Chooser {
    Reading& b;
    Candidate* cand;
    const ElevenInput& in;
    int limit;
    uint8_t famMask;                 // 0xFF: familiarity counts (career rules); 0: it does not
    int quotaCount = 0;

    // Starts with nobody chosen: a reading leaves every choice with nobody
    // chosen (release).
    Chooser(Reading& reading, const ElevenInput& input)
        : b(reading), cand(walked(reading)), in(input), limit(input.limit),
          famMask(input.rules == CareerRules ? 0xFF : 0) {}

    int size() const { return b.size(); }
    bool fit(int i) const { return (cand[i].state & UNFIT) == 0; }
    bool chosen(int i) const { return (cand[i].state & CHOSEN) != 0; }
    bool quota(int i) const { return (cand[i].state & QUOTA) != 0; }
    // The state bits that keep a player out: chosen, unfit, and a quota
    // player once the quota is full.
    uint8_t refused() const { return CHOSEN | UNFIT | (quotaCount >= limit ? QUOTA : 0); }
    bool available(int i) const { return (cand[i].state & refused()) == 0; }

    void choose(int i) {
        cand[i].state |= CHOSEN;
        if (quota(i)) ++quotaCount;
    }
    void unchoose(int i) {
        cand[i].state &= (uint8_t)~CHOSEN;
        if (quota(i)) --quotaCount;
    }
    // The choice is over: everyone chosen is on the sheet; nobody stays chosen.
    void release(const Sheet& sheet) {
        for (int k = 0; k < sheet.size; ++k)
            if (sheet.at[k] >= 0) cand[sheet.at[k]].state &= (uint8_t)~CHOSEN;
    }

    // F + 4 x overall - the condition missing below 72; F, the familiarity with
    // the slot's position, counts under career rules only.
    int score(int i, int position) const {
        return (cand[i].fam[std::clamp(position, 0, NUM_DETAILED_POS - 1)] & famMask) + cand[i].base;
    }

    // Best available player by score among list `list` of the reading; the
    // lower squad index on equal scores. -1 when none. Score and index are
    // packed in one number whose greatest is that player, so that the walk
    // over the list keeps the greatest without a branch to mispredict.
    int best(int list, int position) const {
        const uint8_t out = refused();
        const int* first = b.begin(list);
        const int* last = b.end(list);
        if (size() > PACKED_INDICES) return bestUnpacked(first, last, out, position);
        int32_t top = -1;
        if (famMask == 0) {
            for (const int* it = first; it != last; ++it) {
                const Candidate& c = cand[*it];
                top = (c.state & out) ? top : std::max(top, c.packed);
            }
        } else {
            const int p = std::clamp(position, 0, NUM_DETAILED_POS - 1);
            for (const int* it = first; it != last; ++it) {
                const Candidate& c = cand[*it];
                const int32_t key = c.packed + c.fam[p] * (PACKED_INDICES + 1);
                top = (c.state & out) ? top : std::max(top, key);
            }
        }
        return top < 0 ? -1 : PACKED_INDICES - top % (PACKED_INDICES + 1);
    }
    // The same for squads too large to pack.
    int bestUnpacked(const int* first, const int* last, uint8_t out, int position) const {
        int top = -1, topScore = 0;
        for (const int* it = first; it != last; ++it) {
            const int i = *it;
            if (cand[i].state & out) continue;
            const int sc = score(i, position);
            if (top < 0 || sc > topScore || (sc == topScore && i < top)) top = i, topScore = sc;
        }
        return top;
    }

    // One player for a slot of general position `wanted` whose detailed
    // position is `position`: of that family, else any outfield player, else
    // anyone not chosen yet (even unavailable); marked chosen. -1 when the
    // squad is exhausted.
    int pick(int wanted, int position) {
        assert(wanted >= 0 && wanted < NUM_FAMILIES);
        int i = best(wanted, position);
        if (i < 0) i = best(OUTFIELD_LIST, position);
        if (i < 0) {
            for (int k = 0; k < size() && i < 0; ++k)
                if (!chosen(k)) i = k;
        }
        if (i >= 0) choose(i);
        return i;
    }
};

void fillFromSaved(Sheet& sheet, Chooser& c) {
    const ElevenInput& in = c.in;
    const int* first = in.saved.at;
    const int* end = in.saved.at + in.saved.size;
    for (const int* it = first; it != end; ++it) {
        if (c.cand[*it].family == 0) {
            sheet.at[0] = *it;
            c.choose(*it);
            break;
        }
    }
    if (sheet.at[0] < 0) sheet.at[0] = c.pick(0, POS_GB);

    for (int pass = 0; pass < 2; ++pass) {
        for (int s = 1; s <= 10; ++s) {
            if (sheet.at[s] >= 0) continue;
            const SlotInfo& si = in.slots[s];
            int taken = -1, top = 0;
            for (const int* it = first; it != end; ++it) {
                const int i = *it;
                const int family = c.cand[i].family;
                if (family == 0 || !c.available(i)) continue;
                if (pass == 0 && family != si.family) continue;
                if (in.rules != CareerRules) { taken = i; break; }
                int sc = c.score(i, si.position);
                if (taken < 0 || sc > top) taken = i, top = sc;
            }
            if (taken >= 0) {
                sheet.at[s] = taken;
                c.choose(taken);
            }
        }
    }

    for (int s = 1; s <= 10; ++s) {
        if (sheet.at[s] >= 0) continue;
        sheet.at[s] = c.pick(fallbackFamily(in.formation, s), in.slots[s].position);
    }
}

// Slots 0..10 of the sheet: from the saved eleven when any of it can play,
// else slot by slot.
void fillEleven(Sheet& sheet, Chooser& c) {
    if (c.in.saved.size > 0) {
        fillFromSaved(sheet, c);
        return;
    }
    sheet.at[0] = c.pick(0, POS_GB);
    for (int s = 1; s <= 10; ++s) sheet.at[s] = c.pick(c.in.slots[s].family, c.in.slots[s].position);
}

void fillBench(Sheet& sheet, Chooser& c) {
    for (int i = 0; i < c.size(); ++i) {
        if (c.cand[i].family == 0 && c.available(i)) {
            sheet.push(i);
            c.choose(i);
            break;
        }
    }
    std::vector<int>& rest = c.b.rest;
    rest.clear();
    for (int i = 0; i < c.size(); ++i)
        if (c.available(i)) rest.push_back(i);
    std::stable_sort(rest.begin(), rest.end(), [&](int a, int b) { return c.cand[a].ovr > c.cand[b].ovr; });
    int added = 0;
    for (int i : rest) {
        if (added == BENCH_OUTFIELD) break;
        if (!c.available(i)) continue;   // the quota may have filled up meanwhile
        sheet.push(i);
        c.choose(i);
        ++added;
    }
}

// Replaces players who are not locally trained, from the end of the sheet
// backwards (never the goalkeeper of slot 0, never a goalkeeper), until the
// sheet holds `needed` locally trained players or no replacement is left.
void ensureLocalPlayers(Sheet& sheet, Chooser& c, const std::vector<Player>& squad, int team, int needed) {
    int local = 0;
    for (int k = 0; k < sheet.size; ++k)
        if (sheet.at[k] >= 0 && isJfl(squad[sheet.at[k]], team)) ++local;
    for (int k = sheet.size - 1; k >= 1 && local < needed; --k) {
        int cur = sheet.at[k];
        if (cur < 0 || isJfl(squad[cur], team) || squad[cur].pos == 0) continue;
        // A bench entry has no slot: a replacement is judged at his own position.
        int slotPos = k <= 10 ? c.in.slots[k].position : -1;
        int found = -1, top = 0;
        for (int i = 0; i < c.size(); ++i) {
            const Player& p = squad[i];
            if (p.pos == 0 || c.chosen(i) || !c.fit(i) || !isJfl(p, team)) continue;
            int sc = c.score(i, slotPos >= 0 ? slotPos : naturalPosition(p));
            if (found < 0 || sc > top) found = i, top = sc;
        }
        if (found < 0) return;
        c.unchoose(cur);
        c.choose(found);
        sheet.at[k] = found;
        ++local;
    }
}

// The place of the greatest key among the places of `from` (not empty): the
// packed number, plus the familiarity with detailed position p under career
// rules; with the place below it, so that equal keys cannot tie.
template <bool Career>
int bestPlace(const Places& r, uint64_t from, int p) {
    int32_t top = -1;
    for (; from; from &= from - 1) {
        const int place = __builtin_ctzll(from);
        const int32_t key = Career ? r.key(place) + (r.fam[place][p] << PACKED_SHIFT) : r.key(place);
        top = std::max(top, key << PLACE_BITS | place);
    }
    return top & (PLACES - 1);
}

// When a slot's general position has nobody available: the best available
// outfield player, else anyone not chosen yet (even unavailable), the lowest
// squad index first; -1 when everyone is chosen.
template <bool Career>
int fallbackPlace(const Places& r, uint64_t refused, uint64_t chosen, int p) {
    const uint64_t outfield = r.block(1) | r.block(2) | r.block(3);
    if (outfield & ~refused) return bestPlace<Career>(r, outfield & ~refused, p);
    int lowest = -1;
    for (uint64_t left = (r.block(0) | outfield) & ~chosen; left; left &= left - 1) {
        const int place = __builtin_ctzll(left);
        if (lowest < 0 || r.index(place) < r.index(lowest)) lowest = place;
    }
    return lowest;
}

// The best of a block's 16 places for a slot: the greatest key (the open
// score, plus the familiarity `add` when given), the lowest place of equal
// keys, which is the lower squad index as places keep squad order. -1 when
// no place is open. The same choice as the packed numbers make.
#if defined(__SSE2__)
[[gnu::always_inline]] inline int bestLane(__m128i lo, __m128i hi) {
    __m128i top = _mm_max_epi16(lo, hi);
    top = _mm_max_epi16(top, _mm_shuffle_epi32(top, _MM_SHUFFLE(1, 0, 3, 2)));
    top = _mm_max_epi16(top, _mm_shuffle_epi32(top, _MM_SHUFFLE(2, 3, 0, 1)));
    top = _mm_max_epi16(top, _mm_shufflelo_epi16(top, _MM_SHUFFLE(2, 3, 0, 1)));
    if ((int16_t)_mm_cvtsi128_si32(top) < 0) return -1;
    top = _mm_shuffle_epi32(_mm_shufflelo_epi16(top, 0), 0);
    const int equal = _mm_movemask_epi8(_mm_packs_epi16(_mm_cmpeq_epi16(lo, top), _mm_cmpeq_epi16(hi, top)));
    return __builtin_ctz(equal);
}
[[gnu::always_inline]] inline int bestOpen(const int16_t* keys) {
    return bestLane(_mm_load_si128((const __m128i*)keys), _mm_load_si128((const __m128i*)(keys + 8)));
}
[[gnu::always_inline]] inline int bestOpen(const int16_t* keys, const int16_t* add) {
    return bestLane(_mm_add_epi16(_mm_load_si128((const __m128i*)keys), _mm_load_si128((const __m128i*)add)),
                    _mm_add_epi16(_mm_load_si128((const __m128i*)(keys + 8)),
                                  _mm_load_si128((const __m128i*)(add + 8))));
}
#else
int bestOpen(const int16_t* keys, const int16_t* add = nullptr) {
    int top = 0;
    int16_t topKey = add ? keys[0] + add[0] : keys[0];
    for (int k = 1; k < BLOCK_PLACES; ++k) {
        const int16_t key = add ? keys[k] + add[k] : keys[k];
        if (key > topKey) top = k, topKey = key;
    }
    return topKey < 0 ? -1 : top;
}
#endif

// Familiarities by place of a block, for the career choice of a slot: a row
// per block and detailed position the slots ask for. Rows are only ever
// written with familiarities (0..255), so that a place past a block's count,
// which reads NOT_OPEN, stays negative with whatever its row holds.
struct FamiliarityRows {
    alignas(16) int16_t row[11][BLOCK_PLACES] = {};
};

FamiliarityRows& familiarityRows() {
    thread_local FamiliarityRows rows;
    return rows;
}

// The eleven alone from places, with no saved eleven: the choice fillEleven
// makes slot by slot, the same players in the same slots. Who is open is a
// copy of the reading's open scores where every place taken or refused reads
// NOT_OPEN; under career rules each slot adds its row of familiarities.
template <bool Career>
Sheet choosePlaced(const Places& r, const ElevenInput& in) {
    Sheet sheet;
    alignas(16) int16_t live[PLACES];
    std::copy_n(r.open, PLACES, live);
    uint64_t chosen = 0;
    int quotaCount = 0;
    uint64_t quotaFull = 0;          // quota players refused
    auto refuseQuota = [&] {
        quotaFull = r.quota;
        for (uint64_t left = r.quota; left; left &= left - 1) live[__builtin_ctzll(left)] = NOT_OPEN;
    };
    if (quotaCount >= in.limit) refuseQuota();

    const RowPlan& plan = in.plan;
    FamiliarityRows& rows = familiarityRows();
    if constexpr (Career) {
        for (int k = 0; k < plan.rows; ++k) {
            const int f = plan.family[k], p = plan.position[k];
            const uint8_t* const* fam = r.fam + f * BLOCK_PLACES;
            int16_t* row = rows.row[k];
            for (int lane = 0; lane < r.count[f]; ++lane) row[lane] = fam[lane][p];
        }
    }

    for (int s = 0; s <= 10; ++s) {
        // Slot 0 is the goalkeeper's whatever the slots say.
        const int f = s == 0 ? 0 : in.slots[s].family;
        const int16_t* keys = live + f * BLOCK_PLACES;
        const int lane = Career ? bestOpen(keys, rows.row[plan.rowOf[s]]) : bestOpen(keys);
        int place = f * BLOCK_PLACES + lane;
        if (lane < 0) {
            const int p = s == 0 ? POS_GB : std::clamp(in.slots[s].position, 0, NUM_DETAILED_POS - 1);
            place = fallbackPlace<Career>(r, chosen | r.unfit | quotaFull, chosen, p);
            if (place < 0) continue;   // the slot stays -1
        }
        chosen |= uint64_t{1} << place;
        live[place] = NOT_OPEN;
        if (((r.quota >> place) & 1) && ++quotaCount >= in.limit) refuseQuota();
        sheet.at[s] = r.index(place);
    }
    return sheet;
}

// The eleven alone (no bench, no minimum of locally trained players).
Sheet chooseEleven(Reading& b, const ElevenInput& in) {
    if (b.places.valid && in.saved.size == 0)
        return in.rules == CareerRules ? choosePlaced<true>(b.places, in) : choosePlaced<false>(b.places, in);
    Sheet sheet;
    Chooser c(b, in);
    fillEleven(sheet, c);
    c.release(sheet);
    return sheet;
}

// Line-ups are picked for every simulated match: one set of buffers per thread.
Reading& choiceReading() {
    thread_local Reading reading;
    return reading;
}

// The readings of the last teams whose two elevens were chosen together (the
// two sides of a simulated match), with what they were read under: the
// choices that follow the match, once conditions and bans have moved, are
// made again from them instead of reading the squad again. A reading of two
// elevens is made in place here.
struct KeptReading {
    int team = -1;
    const Player* squad = nullptr;
    size_t size = 0;
    int formation = 0;
    double date = 0;
    int limit = 0;
    std::vector<int32_t> savedEleven;
    SlotInfo slots[2][11];           // by rules
    RowPlan plan[2];
    Reading reading;
};

struct KeptReadings {
    KeptReading slot[2];
    int next = 0;
};

KeptReadings& keptReadings() {
    thread_local KeptReadings kept;
    return kept;
}

// The kept reading a new reading of the team goes into: the team's own, else
// the older of the two.
KeptReading& keptSlot(int team) {
    KeptReadings& all = keptReadings();
    return all.slot[all.slot[0].team == team ? 0 : all.slot[1].team == team ? 1 : (all.next ^= 1)];
}

// What the kept reading was read under.
void keepReading(KeptReading& k, int team, const Team& t, const ElevenInput& plain, const ElevenInput& career) {
    k.team = team;
    k.squad = t.squad.data();
    k.size = t.squad.size();
    k.formation = plain.formation;
    k.date = currentSeasonDate();
    k.limit = plain.limit;
    k.savedEleven = t.savedEleven;
    std::copy_n(plain.slots, 11, k.slots[PlainRules]);
    std::copy_n(career.slots, 11, k.slots[CareerRules]);
    k.plan[PlainRules] = plain.plan;
    k.plan[CareerRules] = career.plan;
}

// The whole choice; without the bench only when the bench cannot change the
// eleven (no minimum of locally trained players to reach).
Sheet chooseLineup(const World& world, int team, int formation, RuleProfile rules, bool withBench) {
    if (!world.validTeam(team)) return Sheet();
    formation = std::clamp(formation, 0, NUM_FORMATIONS - 1);
    const Team& t = world.teams[team];
    Reading& b = choiceReading();
    const int limit = nonEuLimit(team);
    readSquad(b, team, t, limit, rules == CareerRules);
    const ElevenInput in = elevenInput(t, b, team, formation, rules, limit);
    const int needed = jflMin(team);
    if (!withBench && needed <= 0) return chooseEleven(b, in);

    Sheet sheet;
    Chooser c(b, in);
    fillEleven(sheet, c);
    fillBench(sheet, c);
    if (needed > 0 && sheet.size > 1) ensureLocalPlayers(sheet, c, t.squad, team, needed);
    c.release(sheet);
    if (!withBench) sheet.size = 11;
    return sheet;
}

std::array<int, 11> elevenOf(const Sheet& sheet) {
    std::array<int, 11> eleven;
    std::copy(sheet.at, sheet.at + 11, eleven.begin());
    return eleven;
}

}  // namespace

std::vector<int> World::pickLineup(int team, int formation, RuleProfile rules) {
    const Sheet sheet = chooseLineup(*this, team, formation, rules, true);
    return std::vector<int>(sheet.at, sheet.at + sheet.size);
}

std::array<int, 11> World::pickElevenArray(int team, int formation, RuleProfile rules) const {
    return elevenOf(chooseLineup(*this, team, formation, rules, false));
}

// Nothing changes between the two choices, so one reading of the squad serves
// both: the plain choice does not look at the familiarities.
void World::pickElevenBoth(int team, int formation, std::array<int, 11>& plain,
                           std::array<int, 11>& career) const {
    if (!validTeam(team) || jflMin(team) > 0) {
        plain = pickElevenArray(team, formation, PlainRules);
        career = pickElevenArray(team, formation, CareerRules);
        return;
    }
    formation = std::clamp(formation, 0, NUM_FORMATIONS - 1);
    const Team& t = teams[team];
    KeptReading& kept = keptSlot(team);
    Reading& b = kept.reading;
    const int limit = nonEuLimit(team);
    readSquad(b, team, t, limit, true);
    const ElevenInput plainInput = elevenInput(t, b, team, formation, PlainRules, limit);
    const ElevenInput careerInput = elevenInput(t, b, team, formation, CareerRules, limit);
    plain = elevenOf(chooseEleven(b, plainInput));
    career = elevenOf(chooseEleven(b, careerInput));
    keepReading(kept, team, t, plainInput, careerInput);
}

bool World::pickElevenAgain(int team, int formation, RuleProfile rules, std::array<int, 11>& eleven) const {
    if (!validTeam(team)) return false;
    formation = std::clamp(formation, 0, NUM_FORMATIONS - 1);
    const Team& t = teams[team];
    for (KeptReading& k : keptReadings().slot) {
        if (k.team != team || k.squad != t.squad.data() || k.size != t.squad.size() || k.formation != formation ||
            k.date != currentSeasonDate() || k.savedEleven != t.savedEleven)
            continue;
        Reading& b = k.reading;
        rereadFitness(b, team, t);
        ElevenInput in{rules, formation, k.limit, {}, savedCandidates(t, b, k.limit), {}};
        std::copy_n(k.slots[rules == CareerRules], 11, in.slots);
        in.plan = k.plan[rules == CareerRules];
        eleven = elevenOf(chooseEleven(b, in));
        return true;
    }
    return false;
}

std::vector<int> World::pickEleven(int team, int formation, RuleProfile rules) {
    const std::array<int, 11> eleven = pickElevenArray(team, formation, rules);
    return std::vector<int>(eleven.begin(), eleven.end());
}

void World::prefetchSquad(int team) const {
    if (!validTeam(team)) return;
    // The first two lines of every player: the first holds all that a match
    // reads and writes of most players, the second the learning points the
    // starters' position learning moves after the match (see Player).
    const std::vector<Player>& squad = teams[team].squad;
    for (const Player& p : squad) {
        __builtin_prefetch(&p, 0, 1);
        __builtin_prefetch(p.learnPoints, 0, 1);
    }
}

void World::prefetchTeam(int team) const {
    if (!validTeam(team)) return;
    const Team& t = teams[team];
    for (const void* field : {(const void*)&t.tacticsSet, (const void*)&t.kind, (const void*)&t.id,
                              (const void*)&t.squad, (const void*)&t.savedEleven, (const void*)&t.status,
                              (const void*)&t.lastMatchDate, (const void*)&t.category})
        __builtin_prefetch(field, 0, 1);
}
