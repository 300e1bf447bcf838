// genMatchEvents: the statistics of a match that only has a score.
//
// Goals: scorers, assisters and bookings that look like football (forwards
// score, defenders get booked, a strict referee books more, the home crowd
// sways him a little) and move the same player counters a played match does,
// bans and injuries included. Every draw is a step of g_rng, in a fixed order.

#include "competition/events.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <vector>

#include "career/career.h"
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

// A squad as pickPlayer reads it, worked out once for a match: each player's
// weight before his position's factor (overall squared times the rating), his
// position and id, and whether he can still be chosen (a card or an injury of
// the match takes him out). Draws from it are the draws pickPlayer makes.
struct DrawSquad {
    int team = -1;
    int n = 0;
    float byShooting[PICK_LIMIT];
    float byPassing[PICK_LIMIT];
    uint8_t pos[PICK_LIMIT];
    int32_t id[PICK_LIMIT];
    bool open[PICK_LIMIT];

    DrawSquad() {}   // the tables are filled by read, not cleared first

    void read(int t, const Team& owner) {
        const std::vector<Player>& squad = owner.squad;
        team = t;
        n = std::min((int)squad.size(), PICK_LIMIT);
        for (int i = 0; i < n; ++i) {
            const Player& p = squad[i];
            const float ovr = (float)p.overall();
            byShooting[i] = ovr * ovr * (float)p.shooting;
            byPassing[i] = ovr * ovr * (float)p.passing;
            pos[i] = (uint8_t)std::min<int>(p.pos, 3);
            id[i] = p.id;
            open[i] = available(p);
        }
    }
    void close(int i) {
        if (i >= 0 && i < n) open[i] = false;
    }
    // pickPlayer's draw over this reading.
    // Each player's weight is worked out apart from the sum, with no branch,
    // so that the compiler may do several at once; the sum adds them in squad
    // order as before (a player who cannot be chosen adds nothing).
    int pick(Rng& rng, const float* weights, bool useShooting, int excludedId) const {
        float w[PICK_LIMIT];
        float factor[PICK_LIMIT];
        const float* base = useShooting ? byShooting : byPassing;
        for (int i = 0; i < n; ++i) factor[i] = weights[pos[i]];
        for (int i = 0; i < n; ++i) {
            const float weight = base[i] * factor[i] / 4000.0f;
            const float bench = i >= BENCH_FROM ? weight * 0.3f : weight;
            w[i] = (id[i] != excludedId) & open[i] ? bench : 0.0f;
        }
        float total = 0;
        for (int i = 0; i < n; ++i) total += w[i];   // adding a zero changes nothing
        if (total <= 0) return -1;
        float r = rng.uniform() * total;
        int last = -1;
        for (int i = 0; i < n; ++i) {
            if (w[i] <= 0) continue;   // never a player who cannot be chosen
            last = i;
            r -= w[i];
            if (r <= 0) return i;
        }
        return last;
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
        for (DrawSquad& d : draws)
            if (d.team == team) return d;
        DrawSquad& d = draws[0].team < 0 ? draws[0] : draws[1];
        d.read(team, g_world.teams[team]);
        return d;
    }
};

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

constexpr size_t EVENTS_PER_MATCH = 6;        // goals, bookings and injuries of a simulated match, about
constexpr size_t EVENTS_ROOM_PER_MATCH = 64;  // more than one match ever makes

constexpr int APPEARING = 13;         // ten starters and up to three substitutes
constexpr int RANKED_SQUAD = 64;      // outfield players ranked pairwise; more are sorted

// Squad indices of the first `want` of the outfield players by (score, squad
// index), in that order; their count. Few players: each one's place is the
// number of those before him, which needs no branch and no buffer.
int firstByScore(const std::vector<std::pair<int, int>>& outfield, int want, int* first) {
    const int n = (int)outfield.size();
    want = std::min(want, n);
    if (n == 0) return 0;
    if (n > RANKED_SQUAD || outfield.back().second >= 65536) {
        std::vector<std::pair<int, int>> sorted = outfield;
        std::sort(sorted.begin(), sorted.end());
        for (int k = 0; k < want; ++k) first[k] = sorted[k].second;
        return want;
    }
    // (score, squad index) as one number: scores are small (a rating is a
    // byte) and indices below 65536, so the order of the pairs is the order
    // of the numbers. They are counted eight at a time over a table padded
    // with numbers above every key, which the compiler turns into a few
    // vector compares.
    int key[RANKED_SQUAD];
    const int padded = (n + 7) / 8 * 8;
    for (int i = 0; i < padded; ++i) key[i] = i < n ? outfield[i].first * 65536 + outfield[i].second : INT_MAX;
    for (int i = 0; i < n; ++i) {
        int place = 0;
        for (int j0 = 0; j0 < padded; j0 += 8)
            for (int j = 0; j < 8; ++j) place += key[j0 + j] < key[i];
        if (place < want) first[place] = outfield[i].second;
    }
    return want;
}

// Appearances: the best available goalkeeper, ten outfield players chosen
// mostly by rating with some luck, and up to three substitutes.
void giveAppearances(Team& t) {
    int keeper = -1;
    thread_local std::vector<std::pair<int, int>> outfield;   // (score, squad index); kept for its capacity
    outfield.clear();
    for (int i = 0; i < (int)t.squad.size(); ++i) {
        const Player& p = t.squad[i];
        if (!available(p)) continue;
        if (p.pos == 0) {
            if (keeper < 0 || p.goalkeeping > t.squad[keeper].goalkeeping) keeper = i;
        } else {
            outfield.emplace_back(4 - p.overall() - raw(9), i);
        }
    }
    if (keeper >= 0) ++t.squad[keeper].apps;
    int first[APPEARING];
    const int appearing = firstByScore(outfield, APPEARING, first);
    for (int k = 0; k < appearing; ++k) {
        if (k < 10 || g_rng.uniform() < 0.7f) ++t.squad[first[k]].apps;
    }
}

void scoreGoals(EventCtx& ctx, const SideCtx& s) {
    Team& t = g_world.teams[s.team];
    Team* o = g_world.validTeam(s.opponent) ? &g_world.teams[s.opponent] : nullptr;
    for (int g = 0; g < s.goals; ++g) {
        int minute;
        if (ctx.extraTime && g_rng.uniform() < 0.25f) minute = 91 + raw(30);
        else minute = 1 + raw(ctx.shortMatch ? 40 : 90);

        if (g_rng.uniform() < OWN_GOAL_CHANCE && o && !o->squad.empty()) {
            int scorer = ctx.squad(s.opponent).pick(g_rng, WEIGHTS_ASSIST, false, NO_EXCLUDED_PLAYER);
            if (scorer >= 0)
                ctx.comp.events.push_back(
                    makeEvent(ctx.match, o->squad[scorer], s.opponent, MEvKind::OwnGoal, minute, s.side));
            continue;
        }
        int scorer = ctx.squad(s.team).pick(g_rng, WEIGHTS_SCORER, true, NO_EXCLUDED_PLAYER);
        if (scorer < 0) continue;
        Player& p = t.squad[scorer];
        ++p.goals;
        MEv e = makeEvent(ctx.match, p, s.team, MEvKind::Goal, minute, s.side);
        e.penalty = g_rng.uniform() < PENALTY_CHANCE ? 1 : 0;
        if (!e.penalty && g_rng.uniform() < ASSIST_CHANCE) {
            int giver = ctx.squad(s.team).pick(g_rng, WEIGHTS_ASSIST, false, p.id);
            if (giver >= 0) {
                ++t.squad[giver].assists;
                e.assistId = t.squad[giver].id;
            }
        }
        ctx.comp.events.push_back(e);
    }
}

void giveCards(EventCtx& ctx, const SideCtx& s, double strictness) {
    Team& t = g_world.teams[s.team];
    int cautions = (int)(g_rng.uniform() * 3.2 * strictness);
    thread_local std::vector<int32_t> cautioned;   // player ids booked for this side in this match
    cautioned.clear();
    DrawSquad& draws = ctx.squad(s.team);
    for (int k = 0; k < cautions; ++k) {
        int i = draws.pick(g_rng, WEIGHTS_CAUTION, false, NO_EXCLUDED_PLAYER);
        if (i < 0) continue;
        Player& p = t.squad[i];
        int minute = 5 + raw(ctx.shortMatch ? 36 : 86);
        if (std::find(cautioned.begin(), cautioned.end(), p.id) == cautioned.end()) {
            cautioned.push_back(p.id);
            ctx.comp.events.push_back(makeEvent(ctx.match, p, s.team, MEvKind::Yellow, minute, s.side));
            ++p.yellows;
            ++p.yellowsOfSeason;
            // At the limit or past it (a limit lowered since): banned for a match.
            if (p.yellows >= ctx.comp.cardsPerBan) {
                p.suspension = 1;
                p.yellows = 0;
                draws.close(i);
            }
        } else {
            ctx.comp.events.push_back(makeEvent(ctx.match, p, s.team, MEvKind::Red, minute, s.side));
            p.suspension = 1;
            ++p.redsOfSeason;
            draws.close(i);
        }
    }

    if (g_rng.uniform() < RED_CHANCE * strictness) {
        int i = draws.pick(g_rng, WEIGHTS_SENDING_OFF, false, NO_EXCLUDED_PLAYER);
        if (i >= 0) {
            Player& p = t.squad[i];
            int minute = 20 + raw(ctx.shortMatch ? 21 : 71);
            ctx.comp.events.push_back(makeEvent(ctx.match, p, s.team, MEvKind::Red, minute, s.side));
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
    int i = draws.pick(g_rng, WEIGHTS_INJURY, false, NO_EXCLUDED_PLAYER);
    if (i < 0) return;
    Player& p = t.squad[i];
    int minute = 1 + raw(ctx.shortMatch ? 40 : 90);
    ctx.comp.events.push_back(makeEvent(ctx.match, p, s.team, MEvKind::Injury, minute, s.side));
    p.injury = (uint8_t)std::max(1, raw(5) + 1 - injuryReduction(s.team));
    draws.close(i);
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
    // Room for a whole competition's events at once (about six a match), rather
    // than growing the list step by step through its thousands of events.
    if (comp.events.capacity() - comp.events.size() < EVENTS_ROOM_PER_MATCH)
        comp.events.reserve(std::max(2 * comp.events.size(),
                                     comp.events.size() + EVENTS_PER_MATCH * comp.matches.size() + EVENTS_ROOM_PER_MATCH));
    const size_t first = comp.events.size();
    for (int side = 0; side < 2; ++side) {
        SideCtx s{side, side == 0 ? m.home : m.away, side == 0 ? m.away : m.home,
                  std::max(0, (int)(side == 0 ? m.homeGoals : m.awayGoals))};
        if (!g_world.validTeam(s.team)) continue;
        g_world.ensureSquad(s.team);
        giveAppearances(g_world.teams[s.team]);
        scoreGoals(ctx, s);
        double strictness = ref.severity / 60.0 * (side == 0 ? 1.0 - sway : 1.0 + sway);
        giveCards(ctx, s, strictness);
        injure(ctx, s);
    }
    sortByMinute(comp.events.data() + first, comp.events.data() + comp.events.size());
    if (careerIndex >= 0) g_career.museumEvents(careerIndex, match);
}
