// genMatchEvents: the statistics of a match that only has a score.
//
// Goals: scorers, assisters and bookings that look like football (forwards
// score, defenders get booked, a strict referee books more, the home crowd
// sways him a little) and move the same player counters a played match does,
// bans and injuries included. Every draw is a step of g_rng, in a fixed order.

#include "competition/events.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "career/career.h"
#include "club/extensions/museum_span.h"
#include "club/referees.h"
#include "club/staff.h"
#include "competition/competition.h"
#include "competition/season_access.h"
#include "world/rng.h"
#include "world/world.h"

const float WEIGHTS_SCORER[4] = {0.02f, 0.5f, 1.6f, 4.0f};
const float WEIGHTS_ASSIST[4] = {0.05f, 0.9f, 3.0f, 2.2f};
const float WEIGHTS_CAUTION[4] = {0.1f, 2.2f, 1.6f, 0.9f};
const float WEIGHTS_SENDING_OFF[4] = {0.1f, 2.4f, 1.4f, 0.8f};
const float WEIGHTS_INJURY[4] = {0.2f, 1.0f, 1.0f, 1.0f};

namespace {

constexpr int PICK_LIMIT = 30;        // only the first 30 of a squad take part
constexpr int BENCH_FROM = 18;        // from here on a player is rarely on the pitch
constexpr int PICK_ROOM = 32;         // PICK_LIMIT rounded up to whole vectors (of four)
constexpr double OWN_GOAL_CHANCE = 0.035;
constexpr double PENALTY_CHANCE = 0.09;
constexpr double ASSIST_CHANCE = 0.72;
constexpr double RED_CHANCE = 0.035;  // times the referee's strictness
constexpr double INJURY_CHANCE = 0.04;

bool available(const Player& p) {
    return p.suspension == 0 && p.injury == 0;
}

int raw(uint64_t n) {
    return (int)(g_rng.next() % n);
}

// One side of the fixture as genMatchEvents walks it.
struct SideCtx {
    int side;         // 0 home, 1 away
    int team;         // T
    int opponent;     // O
    int goals;        // G
};

// The weights tables of the match's draws, and the rating each one weighs.
enum PickKind { PICK_SCORER, PICK_ASSIST, PICK_CAUTION, PICK_SENDING_OFF, PICK_INJURY, PICK_KINDS };
// A player's weight is x 0.3 from the bench on (x 1 changes nothing).
constexpr float BENCH_SCALE[PICK_LIMIT] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,   // the first BENCH_FROM
    0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f};
static_assert(BENCH_FROM == 18 && PICK_LIMIT == 30, "BENCH_SCALE lists each place");

const float* const PICK_WEIGHTS[PICK_KINDS] = {WEIGHTS_SCORER, WEIGHTS_ASSIST, WEIGHTS_CAUTION, WEIGHTS_SENDING_OFF,
                                               WEIGHTS_INJURY};

// A squad as pickPlayer reads it, worked out once for a match: each player's
// weight before his position's factor (overall squared times the rating), his
// position and id, and whether he can still be chosen (a card or an injury of
// the match takes him out). Draws from it are the draws pickPlayer makes.
//
// A match draws a few times from the same weights (two scorers, three
// bookings...), so each weights table's player weights and their running
// sums in squad order are kept for the match: a draw then only walks the
// weights. Taking a player out zeroes his weight in every table and marks the
// sums from him on to be added again; sums before him stay what they were.
struct DrawSquad {
    struct Table {
        int summed;                    // before[0..summed] are up to date
        float w[PICK_LIMIT];           // the weight pick gives each player, 0 for whoever cannot be chosen
        float before[PICK_LIMIT + 1];  // sum of w[0..i-1], added in squad order from 0
    };
    int team = -1;
    int n = 0;
    bool plainIds = true;   // no player carries the id that means "nobody excluded"
    int orIds = 0;          // while reading: the ids or'ed together (negative when one is)
    unsigned ready = 0;     // bit k: tables[k] is worked out
    float byShooting[PICK_LIMIT];
    float byPassing[PICK_LIMIT];
    // The bench factor for a player who can be chosen, 0 for one who cannot:
    // x 0.3 then x 1 is x 0.3, and x 0 either way gives 0 (weights are finite).
    float scale[PICK_LIMIT];
    uint8_t pos[PICK_LIMIT];
    // Past n the ids are PADDING_ID, which no draw excludes (a draw only
    // excludes one of the first n), so that the search for an excluded
    // player has a fixed length the compiler can do several at a time.
    static constexpr int32_t PADDING_ID = INT32_MIN;
    int32_t id[PICK_ROOM];
    Table tables[PICK_KINDS];

    DrawSquad() {}   // the tables are filled by read, not cleared first

    void read(int t, const Team& owner) {
        start(t, (int)owner.squad.size());
        for (int i = 0; i < n; ++i) take(i, owner.squad[i], owner.squad[i].overall());
        finish();
    }
    // A reading player by player, for a walk over the squad made anyway:
    // start, take each of the first n players in order, finish.
    void start(int t, int squadSize) {
        team = t;
        n = std::min(squadSize, PICK_LIMIT);
        orIds = 0;
    }
    void take(int i, const Player& p, int overall) {
        const float ovr = (float)overall;
        byShooting[i] = ovr * ovr * (float)p.shooting;
        byPassing[i] = ovr * ovr * (float)p.passing;
        pos[i] = (uint8_t)std::min<int>(p.pos, 3);
        id[i] = p.id;
        orIds |= p.id;
        scale[i] = available(p) ? BENCH_SCALE[i] : 0.0f;
    }
    void finish() {
        for (int i = n; i < PICK_ROOM; ++i) id[i] = PADDING_ID;
        plainIds = orIds >= 0;   // no negative id, so none is NO_EXCLUDED_PLAYER
        ready = 0;
    }
    void close(int i) {
        if (i < 0 || i >= n) return;
        scale[i] = 0.0f;
        for (unsigned left = ready; left; left &= left - 1) {
            Table& tb = tables[__builtin_ctz(left)];
            tb.w[i] = 0.0f;
            tb.summed = std::min(tb.summed, i);
        }
    }
    // pickPlayer's draw over this reading.
    int pick(Rng& rng, const float* weights, bool useShooting, int excludedId) const {
        float w[PICK_LIMIT];
        float before[PICK_LIMIT + 1];
        weigh(w, before, weights, useShooting);
        for (int i = 0; i < n; ++i)
            if (id[i] == excludedId) w[i] = 0.0f;
        float total = 0;
        for (int i = 0; i < n; ++i) total += w[i];   // adding a zero changes nothing
        if (total <= 0) return -1;
        return walk(w, rng.uniform() * total);
    }
    // The same draw with the kept weights of one table.
    int pick(Rng& rng, PickKind kind, int excludedId) {
        if (!plainIds) return pick(rng, PICK_WEIGHTS[kind], kind == PICK_SCORER, excludedId);
        Table& tb = tables[kind];
        if (!(ready >> kind & 1)) {
            weigh(tb.w, tb.before, PICK_WEIGHTS[kind], kind == PICK_SCORER);
            tb.summed = n;
            ready |= 1u << kind;
        } else if (tb.summed < n) {
            const int size = n;
            float sum = tb.before[tb.summed];
            for (int i = tb.summed; i < size; ++i) {
                sum += tb.w[i];
                tb.before[i + 1] = sum;
            }
            tb.summed = size;
        }
        int excluded = -1;
        if (excludedId != NO_EXCLUDED_PLAYER) {
            int count = 0, where = 0;
            for (int i = 0; i < PICK_ROOM; ++i) {
                const bool hit = id[i] == excludedId;
                count += hit;
                where += hit ? i : 0;
            }
            if (count > 1) return pick(rng, PICK_WEIGHTS[kind], kind == PICK_SCORER, excludedId);
            if (count == 1) excluded = where;
        }
        if (excluded < 0) {
            const float total = tb.before[n];
            if (total <= 0) return -1;
            return walk(tb.w, rng.uniform() * total);
        }
        // One excluded player: the sum before him, then the others after him
        // (his zero changes nothing), and a walk that passes him over.
        float total = tb.before[excluded];
        for (int i = excluded + 1; i < n; ++i) total += tb.w[i];
        if (total <= 0) return -1;
        const float kept = tb.w[excluded];
        tb.w[excluded] = 0.0f;
        const int chosen = walk(tb.w, rng.uniform() * total);
        tb.w[excluded] = kept;
        return chosen;
    }

private:
    // Each player's weight: overall² x rating x the position's factor / 4000,
    // x 0.3 on the bench, x 0 when he cannot be chosen (multiplying by one
    // changes nothing, and a weight is never negative): x scale; and the
    // running sums of the weights in squad order.
    void weigh(float* __restrict w, float* __restrict before, const float* weights, bool useShooting) const {
        const float* base = useShooting ? byShooting : byPassing;
        float sum = 0.0f;
        before[0] = sum;
        for (int i = 0; i < n; ++i) {
            w[i] = base[i] * weights[pos[i]] / 4000.0f * scale[i];
            sum += w[i];
            before[i + 1] = sum;
        }
        if (n % 2) w[n] = 0.0f;   // so that a walk can take the weights two at a time
    }
    // The player where r, less the weights in squad order, reaches zero.
    // While r is above zero a player who weighs nothing leaves it as it is,
    // so only a draw of zero needs him passed over: it gives the first player
    // who can be chosen. When rounding leaves a remainder, the last one.
    int walk(const float* w, float r) const {
        if (r > 0) {
            for (int i = 0; i < n; i += 2) {
                r -= w[i];
                if (r <= 0) return i;
                r -= w[i + 1];
                if (r <= 0) return i + 1;
            }
            for (int i = n - 1; i >= 0; --i)
                if (w[i] > 0) return i;
        }
        for (int i = 0; i < n; ++i)
            if (w[i] > 0) return i;
        return -1;
    }
};

struct EventCtx {
    Competition& comp;
    int match;
    bool shortMatch;  // the youth-centre cup's 40-minute matches
    bool extraTime;
    DrawSquad draws[2];   // the squads of the match's teams, read on first need

    // The reading of a team's squad (one of the match's two teams).
    DrawSquad& squad(int team) {
        DrawSquad* d = unread(team);
        if (d) d->read(team, g_world.teams[team]);
        return d ? *d : draws[0].team == team ? draws[0] : draws[1];
    }
    // Where a team's squad is to be read; null when it is read already.
    DrawSquad* unread(int team) {
        for (DrawSquad& d : draws)
            if (d.team == team) return nullptr;
        return draws[0].team < 0 ? &draws[0] : &draws[1];
    }
};

// Room for a competition's events is taken for all its fixtures still to
// play at about 5.5 events each (the season's average is a little above 5),
// plus a little for the match in hand: close to what the competition ends up
// holding, since each page of the list is new memory the first time it is
// written. A list that fills up early takes room for the rest the same way,
// or an eighth more, whichever is larger.
constexpr size_t EVENTS_PER_TWO_MATCHES = 11;
constexpr size_t EVENTS_SLACK = 16;

__attribute__((noinline)) void makeRoom(Competition& comp) {
    size_t unplayed = 0;
    for (const MatchRes& m : comp.matches) unplayed += m.played == 0;
    const size_t size = comp.events.size();
    comp.events.reserve(size + std::max(unplayed * EVENTS_PER_TWO_MATCHES / 2 + EVENTS_SLACK, size / 8));
}

// Appends an event, taking room as above when the list is full.
void addEvent(EventCtx& ctx, const MEv& e) {
    if (ctx.comp.events.size() == ctx.comp.events.capacity()) makeRoom(ctx.comp);
    ctx.comp.events.push_back(e);
}

MEv makeEvent(int match, const Player& p, int team, MEvKind kind, int minute, int side) {
    MEv e{};
    e.match = match;
    e.playerId = p.id;
    e.team = team;
    e.kind = kind;
    e.minute = (uint8_t)minute;
    e.side = (uint8_t)side;
    return e;
}

constexpr int APPEARING = 13;         // ten starters and up to three substitutes
constexpr int RANKED_SQUAD = 64;      // squads up to this size are ranked through score rows; more are sorted

// Scores for appearances: 4 - overall - luck, with an overall of 0..255 and a
// luck of 0..8.
constexpr int LOWEST_SCORE = 4 - 255 - 8;
constexpr int SCORE_ROWS = 4 - LOWEST_SCORE + 1;

constexpr uint64_t NOBODY_BIT = uint64_t{1} << 63;   // or'ed in to read an empty row safely

int lowestBit(uint64_t bits) {
    return __builtin_ctzll(bits);
}

// Whether p is the better goalkeeper than the squad's `keeper` so far (-1 none).
bool betterKeeper(const Team& t, const Player& p, int keeper) {
    return keeper < 0 || p.goalkeeping > t.squad[keeper].goalkeeping;
}

// Appearances of a big squad: its best goalkeeper, then the outfield players
// sorted by (score, squad index), the first `want` of them.
int firstBySorting(Team& t, int& keeper, int want, int* first) {
    thread_local std::vector<std::pair<int, int>> outfield;   // (score, squad index); kept for its capacity
    outfield.clear();
    for (int i = 0; i < (int)t.squad.size(); ++i) {
        const Player& p = t.squad[i];
        if (!available(p)) continue;
        if (p.pos == 0) {
            if (betterKeeper(t, p, keeper)) keeper = i;
        } else {
            outfield.emplace_back(4 - p.overall() - raw(9), i);
        }
    }
    want = std::min(want, (int)outfield.size());
    std::partial_sort(outfield.begin(), outfield.begin() + want, outfield.end());
    for (int k = 0; k < want; ++k) first[k] = outfield[k].second;
    return want;
}

// Appearances: the best available goalkeeper, ten outfield players chosen
// mostly by rating with some luck, and up to three substitutes.
//
// The outfield players are ranked by (score, squad index). In a squad of up
// to 64 a player's squad index is a bit of his score's row: the rows read in
// score order, each from its lowest bit up, give that order with no sorting.
// The same walk over the squad reads it for the match's draws when nothing
// has read it yet (nothing the draws read changes before they would).
void giveAppearances(EventCtx& ctx, int team) {
    Team& t = g_world.teams[team];
    const int size = (int)t.squad.size();
    DrawSquad* reading = ctx.unread(team);
    int keeper = -1;
    int first[APPEARING + 1];   // one spare place for a row's second player past the 13th
    int appearing = 0;
    if (size > RANKED_SQUAD) {
        if (reading) reading->read(team, t);
        appearing = firstBySorting(t, keeper, APPEARING, first);
    } else {
        thread_local uint64_t rows[SCORE_ROWS];   // all zero between calls
        int low = SCORE_ROWS, high = -1;          // the rows holding somebody are between these
        Rng rng = g_rng;                          // the luck draws, kept apart from the stores below
        auto rank = [&](int i, const Player& p, int overall) {
            if (!available(p)) return;
            if (p.pos == 0) {
                if (betterKeeper(t, p, keeper)) keeper = i;
                return;
            }
            const int row = 4 - overall - (int)(rng.next() % 9) - LOWEST_SCORE;
            rows[row] |= uint64_t{1} << i;
            low = std::min(low, row);
            high = std::max(high, row);
        };
        int i = 0;
        if (reading) {
            reading->start(team, size);
            for (; i < reading->n; ++i) {
                const Player& p = t.squad[i];
                const int overall = p.overall();
                reading->take(i, p, overall);
                rank(i, p, overall);
            }
            reading->finish();
        }
        for (; i < size; ++i) rank(i, t.squad[i], t.squad[i].overall());
        g_rng = rng;
        // Most rows hold nobody or one player, a few two: each row gives its
        // first two players with no test of whether they are there (the
        // count moves only for those who are, and a spare place takes what
        // passes the 13th), so the walk does not hang on a guess per row.
        int row = low;
        for (; row <= high && appearing < APPEARING; ++row) {
            uint64_t players = rows[row];
            rows[row] = 0;
            for (int k = 0; k < 2; ++k) {
                first[appearing] = lowestBit(players | NOBODY_BIT);
                appearing += players != 0;
                players &= players - 1;
            }
            for (; players && appearing < APPEARING; players &= players - 1) first[appearing++] = lowestBit(players);
        }
        appearing = std::min(appearing, APPEARING);
        for (; row <= high; ++row) rows[row] = 0;
    }
    if (keeper >= 0) ++t.squad[keeper].apps;
    const int starters = std::min(appearing, 10);
    for (int k = 0; k < starters; ++k) ++t.squad[first[k]].apps;
    for (int k = starters; k < appearing; ++k)
        if (g_rng.uniform() < 0.7f) ++t.squad[first[k]].apps;
}

void scoreGoals(EventCtx& ctx, const SideCtx& s) {
    Team& t = g_world.teams[s.team];
    Team* o = g_world.validTeam(s.opponent) ? &g_world.teams[s.opponent] : nullptr;
    for (int g = 0; g < s.goals; ++g) {
        int minute;
        if (ctx.extraTime && g_rng.uniform() < 0.25f) minute = 91 + raw(30);
        else minute = 1 + raw(ctx.shortMatch ? 40 : 90);

        if (g_rng.uniform() < OWN_GOAL_CHANCE && o && !o->squad.empty()) {
            int scorer = ctx.squad(s.opponent).pick(g_rng, PICK_ASSIST, NO_EXCLUDED_PLAYER);
            if (scorer >= 0)
                addEvent(ctx, makeEvent(ctx.match, o->squad[scorer], s.opponent, MEvKind::OwnGoal, minute, s.side));
            continue;
        }
        int scorer = ctx.squad(s.team).pick(g_rng, PICK_SCORER, NO_EXCLUDED_PLAYER);
        if (scorer < 0) continue;
        Player& p = t.squad[scorer];
        ++p.goals;
        MEv e = makeEvent(ctx.match, p, s.team, MEvKind::Goal, minute, s.side);
        e.penalty = g_rng.uniform() < PENALTY_CHANCE ? 1 : 0;
        if (!e.penalty && g_rng.uniform() < ASSIST_CHANCE) {
            int giver = ctx.squad(s.team).pick(g_rng, PICK_ASSIST, p.id);
            if (giver >= 0) {
                ++t.squad[giver].assists;
                e.assistId = t.squad[giver].id;
            }
        }
        addEvent(ctx, e);
    }
}

void giveCards(EventCtx& ctx, const SideCtx& s, double strictness) {
    Team& t = g_world.teams[s.team];
    int cautions = (int)(g_rng.uniform() * 3.2 * strictness);
    thread_local std::vector<int32_t> cautioned;   // player ids booked for this side in this match
    cautioned.clear();
    DrawSquad& draws = ctx.squad(s.team);
    for (int k = 0; k < cautions; ++k) {
        int i = draws.pick(g_rng, PICK_CAUTION, NO_EXCLUDED_PLAYER);
        if (i < 0) continue;
        Player& p = t.squad[i];
        int minute = 5 + raw(ctx.shortMatch ? 36 : 86);
        if (std::find(cautioned.begin(), cautioned.end(), p.id) == cautioned.end()) {
            cautioned.push_back(p.id);
            addEvent(ctx, makeEvent(ctx.match, p, s.team, MEvKind::Yellow, minute, s.side));
            ++p.yellows;
            ++p.yellowsOfSeason;
            // At the limit or past it (a limit lowered since): banned for a match.
            if (p.yellows >= ctx.comp.cardsPerBan) {
                p.suspension = 1;
                p.yellows = 0;
                draws.close(i);
            }
        } else {
            addEvent(ctx, makeEvent(ctx.match, p, s.team, MEvKind::Red, minute, s.side));
            p.suspension = 1;
            ++p.redsOfSeason;
            draws.close(i);
        }
    }

    if (g_rng.uniform() < RED_CHANCE * strictness) {
        int i = draws.pick(g_rng, PICK_SENDING_OFF, NO_EXCLUDED_PLAYER);
        if (i >= 0) {
            Player& p = t.squad[i];
            int minute = 20 + raw(ctx.shortMatch ? 21 : 71);
            addEvent(ctx, makeEvent(ctx.match, p, s.team, MEvKind::Red, minute, s.side));
            p.suspension = (uint8_t)(1 + raw(3));
            ++p.redsOfSeason;
            draws.close(i);
        }
    }
}

void injure(EventCtx& ctx, const SideCtx& s) {
    if (g_rng.uniform() >= INJURY_CHANCE) return;
    Team& t = g_world.teams[s.team];
    DrawSquad& draws = ctx.squad(s.team);
    int i = draws.pick(g_rng, PICK_INJURY, NO_EXCLUDED_PLAYER);
    if (i < 0) return;
    Player& p = t.squad[i];
    int minute = 1 + raw(ctx.shortMatch ? 40 : 90);
    addEvent(ctx, makeEvent(ctx.match, p, s.team, MEvKind::Injury, minute, s.side));
    p.injury = (uint8_t)std::max(1, raw(5) + 1 - injuryReduction(s.team));
    draws.close(i);
}

// The minutes are drawn event by event, so a player could score, give a pass
// or be booked after his sending off or his injury. His leaving takes the
// latest of his minutes and the event that had it takes the leaving's: the
// match keeps the same minutes, in an order that can happen.
void leaveLast(MEv* first, MEv* last) {
    for (MEv* out = first; out != last; ++out) {
        if (out->kind != MEvKind::Red && out->kind != MEvKind::Injury) continue;
        MEv* latest = out;
        for (MEv* e = first; e != last; ++e) {
            const bool his = e->playerId == out->playerId || (e->assistId != 0 && e->assistId == out->playerId);
            if (his && e->minute > latest->minute) latest = e;
        }
        std::swap(out->minute, latest->minute);
    }
}

// A match's few events in minute order, equal minutes kept in the order they
// were drawn: an insertion sort, which needs no buffer.
void sortByMinute(MEv* first, MEv* last) {
    for (MEv* it = first + (first != last); it < last; ++it) {
        const MEv e = *it;
        MEv* hole = it;
        for (; hole != first && e.minute < hole[-1].minute; --hole) *hole = hole[-1];
        *hole = e;
    }
}

}  // namespace

int pickPlayer(const Team& team, Rng& rng, const float* weights, bool useShooting, int excludedId) {
    DrawSquad draws;
    draws.read(-1, team);
    return draws.pick(rng, weights, useShooting, excludedId);
}

void genMatchEvents(Competition& comp, int match) {
    if (match < 0 || match >= (int)comp.matches.size()) return;
    const MatchRes m = comp.matches[match];
    if (!m.played) return;

    const int careerIndex = seasonCompetitionIndex(comp);
    const int refereeIndex = refereeFor(careerIndex >= 0 ? careerIndex : 0, match);
    const Referee& ref = REFEREES[std::clamp(refereeIndex, 0, NUM_REFEREES - 1)];
    const double sway = (ref.crowdInfluence - 50) / 250.0;

    EventCtx ctx{comp, match, comp.kind == KIND_YOUTH_CENTRE, m.extraTime != 0, {}};
    const size_t first = comp.events.size();
    for (int side = 0; side < 2; ++side) {
        SideCtx s{side, side == 0 ? m.home : m.away, side == 0 ? m.away : m.home,
                  std::max(0, (int)(side == 0 ? m.homeGoals : m.awayGoals))};
        if (!g_world.validTeam(s.team)) continue;
        g_world.ensureSquad(s.team);
        giveAppearances(ctx, s.team);
        scoreGoals(ctx, s);
        double strictness = ref.severity / 60.0 * (side == 0 ? 1.0 - sway : 1.0 + sway);
        giveCards(ctx, s, strictness);
        injure(ctx, s);
    }
    leaveLast(comp.events.data() + first, comp.events.data() + comp.events.size());
    sortByMinute(comp.events.data() + first, comp.events.data() + comp.events.size());
    if (careerIndex >= 0 && !museumUntrackedFixture(g_career, m.home, m.away))
        g_career.museumEvents(careerIndex, match);
}
