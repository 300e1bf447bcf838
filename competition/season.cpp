// The season schedule: the calendar that plays every competition of a season
// round by round, and the small career functions that share its unit.
//
// Goals: every round in the order of the calendar a player is shown: by its
// week, then its first kick-off (competition order, then stage order when
// those are equal); the computer matches of the player's round that kick off
// before his own are played first, the rest after it; a finished round
// closes, a finished stage leads to the next by the competition's format, and
// the career hears of both. A season that can never close a round stops with
// a logged ADVANCE_STUCK instead of spinning.

#include "competition/season.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>

#include "career/career.h"
#include "career/modes/departmental_cups.h"
#include "career/news_prefixes.h"
#include "career/save/ballon.h"
#include "career/stage_end.h"
#include "club/extensions/museum_span.h"
#include "club/extensions/supporters_index.h"
#include "competition/comp_internal.h"
#include "competition/events.h"
#include "competition/kickoff.h"
#include "competition/simulation.h"
#include "platform/crashlog.h"
#include "world/positions.h"
#include "world/pyramid.h"
#include "world/text.h"
#include "world/world.h"

std::vector<const Competition*>* g_competitionChanges = nullptr;
uint64_t g_competitionEdits = 0;

uint64_t Season::nextSeasonSerial() {
    static uint64_t last = 0;
    return ++last;
}
bool g_calendarCheck = false;
long g_calendarMisses = 0;

namespace {

constexpr int64_t MINUTES_PER_WEEK = 7 * 1440;

// The open round that comes first in the calendar.
struct OpenRound {
    int competition = -1;
    int stage = -1;
    int round = -1;
    double date = 0;
    int64_t start = 0;   // its first kick-off, in minutes from week 0
};

// Where a round starts on the shown calendar: its week, plus the first
// kick-off of its matches. Rounds are played in this order, so that the
// kick-offs a team is shown follow the order its matches are played in (a
// Tuesday European night dated 8.3 comes before the league round of that
// week's weekend, dated 8.09).
int64_t roundStart(const Season& season, int c, int stage, int round) {
    const Round& r = season.competitions[c].stages[stage].rounds[round];
    return (int64_t)std::floor(r.date) * MINUTES_PER_WEEK + roundFirstKickoff(season, c, stage, round);
}

// True when a stage has a round to play.
bool stageOpen(const Stage& st) {
    return !st.finished && st.openRound >= 0 && st.openRound < (int)st.rounds.size();
}

// The earliest open round of one competition: its stages in order, the
// earlier stage winning an equal start. `start` gives a round's start.
template <typename Start>
OpenRound earliestOf(const Competition& comp, int c, Start start) {
    OpenRound best;
    const std::vector<Stage>& stages = comp.stages;
    for (int s = 0; s < (int)stages.size(); ++s) {
        const Stage& st = stages[s];
        if (!stageOpen(st)) continue;
        const int64_t at = start(s, st.openRound);
        if (best.competition < 0 || at < best.start) best = {c, s, st.openRound, st.rounds[st.openRound].date, at};
    }
    return best;
}

OpenRound earliestOpenRound(const Season& season) {
    OpenRound best;
    for (int c = 0; c < (int)season.competitions.size(); ++c) {
        OpenRound own = earliestOf(season.competitions[c], c,
                                   [&](int s, int r) { return roundStart(season, c, s, r); });
        if (own.competition >= 0 && (best.competition < 0 || own.start < best.start)) best = own;
    }
    return best;
}

bool sameRound(const OpenRound& a, const OpenRound& b) {
    return a.competition == b.competition && a.stage == b.stage && a.round == b.round;
}

// The open rounds of every competition kept in calendar order while one
// advance runs, so that a pass looks again only at the competition it played
// and at those noted as changed while it ran (the career's stage and
// competition hooks may change others). A list that grew or moved is looked
// at in full. A round's start is worked out once: its fixtures never change.
class Calendar {
public:
    explicit Calendar(const Season& season) : season_(season) {}

    // Every competition looked at again but the finished ones, which never
    // open a round again (they leave the list of live competitions for good);
    // the order is touched only where a competition's earliest open round
    // moved, so that a rebuild (each advance starts with one) stays cheap.
    void rebuild() {
        const size_t count = season_.competitions.size();
        if (count < own_.size()) {   // only ever appended to; start again all the same
            own_.clear();
            order_.clear();
            known_.clear();
            done_.clear();
            live_.clear();
        }
        if (own_.size() != count) {
            for (size_t c = own_.size(); c < count; ++c) live_.push_back((int)c);
            own_.resize(count, OpenRound{});
            known_.resize(count);
            done_.resize(count, 0);
        }
        // The last stage of the competition a few places ahead is asked for
        // while this one is looked at: the stages lie apart in memory, and
        // the walk would otherwise wait for each in turn. A competition found
        // finished with nothing open leaves the list.
        const Competition* comps = season_.competitions.data();
        const size_t live = live_.size();
        size_t kept = 0;
        for (size_t i = 0; i < live; ++i) {
            const int c = live_[i];
            if (i + PREFETCH_AHEAD < live) prefetchLastStage(comps[live_[i + PREFETCH_AHEAD]]);
            if (!onlyOpenRound(comps[c], own_[c])) {
                reconsider(c);
                if (done_[c]) continue;
            }
            live_[kept++] = c;
        }
        live_.resize(kept);
    }
    // One competition looked at again.
    void refresh(int c) {
        if (!onlyOpenRound(season_.competitions[c], own_[c])) reconsider(c);
    }
    // The competitions of a change list looked at again: those of the
    // season's list (the same list, neither grown nor moved since the
    // changes were noted); others (one being built) are passed over.
    void refresh(const std::vector<const Competition*>& changed) {
        const uintptr_t base = reinterpret_cast<uintptr_t>(season_.competitions.data());
        const uintptr_t end = base + season_.competitions.size() * sizeof(Competition);
        for (const Competition* comp : changed) {
            const uintptr_t at = reinterpret_cast<uintptr_t>(comp);
            if (at >= base && at < end) refresh((int)((at - base) / sizeof(Competition)));
        }
    }
    // Every competition worked out in full and compared with what is known:
    // the number of those whose change went unnoticed, each mended and logged.
    long check() {
        long missed = 0;
        for (int c = 0; c < (int)own_.size(); ++c) {
            const Competition& comp = season_.competitions[c];
            if (onlyOpenRound(comp, own_[c])) continue;
            const OpenRound now = earliestOf(comp, c, [&](int s, int r) { return start(c, s, r); });
            if (sameRound(now, own_[c])) continue;
            std::fprintf(stderr, "SEASON: calendar missed a change of \"%s\"\n", comp.name.c_str());
            ++missed;
            reconsider(c);
        }
        return missed;
    }
    // The earliest open round; on equal starts the earlier competition.
    // Entries of the order that no longer hold (the competition's known
    // start moved since) are dropped as they come to the top.
    OpenRound first() {
        while (!order_.empty()) {
            const auto [at, c] = order_.front();
            if (own_[c].competition >= 0 && own_[c].start == at) return own_[c];
            std::pop_heap(order_.begin(), order_.end(), std::greater<>());
            order_.pop_back();
        }
        return OpenRound{};
    }
    size_t size() const { return own_.size(); }

private:
    static constexpr size_t PREFETCH_AHEAD = 8;

    // The fields of a competition's last stage that tell whether it is open
    // (its rounds, its flag and open round: the stage's last 32 bytes): a
    // league has one stage, a cup plays its last. Only addresses are worked
    // out, nothing is read there.
    static void prefetchLastStage(const Competition& comp) {
        const uintptr_t end = reinterpret_cast<uintptr_t>(comp.stages.data() + comp.stages.size());
        __builtin_prefetch(reinterpret_cast<const void*>(end - 32), 0, 3);
        __builtin_prefetch(reinterpret_cast<const void*>(end - 1), 0, 3);
    }

    // True when the round known for a competition is still open and no other
    // stage has one: it is still the competition's earliest open round. The
    // usual case of a rebuild, which then needs no start worked out.
    static bool onlyOpenRound(const Competition& comp, const OpenRound& known) {
        if (known.competition < 0) return false;
        const Stage* stages = comp.stages.data();
        const size_t count = comp.stages.size(), k = (size_t)known.stage;
        if (k >= count || !stageOpen(stages[k]) || stages[k].openRound != known.round) return false;
        for (size_t s = 0; s < k; ++s)
            if (stageOpen(stages[s])) return false;
        for (size_t s = k + 1; s < count; ++s)
            if (stageOpen(stages[s])) return false;
        return true;
    }

    // The competition's earliest open round worked out again, and its place
    // in the order moved when it changed.
    __attribute__((noinline)) void reconsider(int c) {
        const Competition& comp = season_.competitions[c];
        const OpenRound now = earliestOf(comp, c, [&](int s, int r) { return start(c, s, r); });
        if (now.competition < 0 && comp.finished) done_[c] = 1;
        if (sameRound(now, own_[c])) return;
        own_[c] = now;
        if (now.competition < 0) return;
        order_.push_back({now.start, c});
        std::push_heap(order_.begin(), order_.end(), std::greater<>());
    }

    // The starts worked out last for a competition: a league has one stage
    // open at a time, a knock-out tournament at most a final and its
    // third-place match.
    struct Known {
        int stage[2] = {-1, -1};
        int round[2] = {-1, -1};
        int64_t start[2] = {0, 0};
        int next = 0;
    };
    int64_t start(int c, int s, int r) {
        Known& k = known_[c];
        for (int i = 0; i < 2; ++i)
            if (k.stage[i] == s && k.round[i] == r) return k.start[i];
        const int i = k.next;
        k.next ^= 1;
        k.stage[i] = s;
        k.round[i] = r;
        return k.start[i] = roundStart(season_, c, s, r);
    }

    const Season& season_;
    std::vector<OpenRound> own_;                   // per competition
    // (start, competition), least first: a heap whose entries stand while the
    // competition's known start is theirs; several may name one competition.
    std::vector<std::pair<int64_t, int>> order_;
    std::vector<Known> known_;                     // per competition
    std::vector<uint8_t> done_;                    // per competition: finished, nothing open
    std::vector<int> live_;                        // competitions not known to be done, in index order
};

bool validMatch(const Competition& comp, int m) {
    return m >= 0 && m < (int)comp.matches.size();
}

// What checkRound can change, to tell a pass that moved nothing.
struct Progress {
    size_t stages = 0;
    int currentStage = 0;
    bool finished = false;
    long openRounds = 0;
    int finishedStages = 0;

    bool operator==(const Progress&) const = default;
};

Progress progressOf(const Competition& comp) {
    Progress p{comp.stages.size(), comp.currentStage, comp.finished, 0, 0};
    for (const Stage& s : comp.stages) {
        p.openRounds += s.openRound;
        p.finishedStages += s.finished;
    }
    return p;
}

// The outcome of a fixture for one side: +1 win, -1 defeat, 0 draw; a shoot-out
// counts as a win or a defeat.
int sideResult(const MatchRes& m, bool home) {
    int own = home ? m.homeGoals : m.awayGoals, other = home ? m.awayGoals : m.homeGoals;
    if (own != other) return own > other ? 1 : -1;
    if (m.homePens < 0) return 0;
    int ownPens = home ? m.homePens : m.awayPens, otherPens = home ? m.awayPens : m.homePens;
    return ownPens > otherPens ? 1 : -1;
}

// The news prefix of a result of the user club's side of that category.
const char* reservePrefix(int category) {
    switch (category) {
        case CAT_U19: return NEWS_U19;
        case CAT_U17: return NEWS_U17;
        case CAT_U15: return NEWS_U15;
        default: return NEWS_RESERVE;
    }
}

}  // namespace

bool Season::isCareerSeason() const {
    return this == &g_career.season;
}

// One computer match: prepared, simulated, recorded, given its events.
static void playComputerMatch(Season& season, int c, int m) {
    if (season.isCareerSeason()) g_career.supportersPrepareMatch(c, m, -1);
    Competition& comp = season.competitions[c];
    simulateMatch(comp.matches[m], &comp);
    season.recordResult(c, m, false);
    genMatchEvents(season.competitions[c], m);
}

static bool controlled(const Season& season, int team) {
    return team >= 0 &&
           std::find(season.controlledTeams.begin(), season.controlledTeams.end(), team) !=
               season.controlledTeams.end();
}

static bool controlledMatch(const Season& season, const MatchRes& m) {
    return controlled(season, m.home) || controlled(season, m.away);
}

static bool closeRounds(Season& season, int c);

namespace {

// A match of a controlled side in an open round, with its kick-off in minutes
// from week 0.
struct PlayerMatch {
    int competition = -1;
    int stage = -1;
    int round = -1;
    int match = -1;
    int64_t at = 0;
};

// The earliest unplayed match of a controlled side in one round (the first in
// the round's order at equal times); none when the round holds none.
// `kickoffs` receives the round's kick-offs when it holds one.
PlayerMatch playerMatchOfRound(const Season& season, int c, int stage, int round, std::vector<int>& kickoffs) {
    PlayerMatch best;
    const Competition& comp = season.competitions[c];
    const Round& r = comp.stages[stage].rounds[round];
    kickoffs.clear();
    for (size_t k = 0; k < r.matches.size(); ++k) {
        const int32_t m = r.matches[k];
        if (!validMatch(comp, m) || comp.matches[m].played || !controlledMatch(season, comp.matches[m])) continue;
        if (kickoffs.empty()) roundKickoffs(season, c, stage, round, kickoffs);
        const int64_t at = (int64_t)std::floor(r.date) * MINUTES_PER_WEEK + kickoffs[k];
        if (best.match >= 0 && at >= best.at) continue;
        best = {c, stage, round, m, at};
    }
    return best;
}

// The player's matches come in the order of their kick-offs whatever their
// competition: a round that starts earlier (a cup round opening on Saturday
// afternoon) may hold his match after one of another round that starts later
// (his league match on Saturday evening). The earliest match of a controlled
// side in the other open rounds that kicks off before `own`, or none; rounds
// dated at or past `before` are not looked at. Equal times keep `own`.
PlayerMatch earlierPlayerMatch(const Season& season, const PlayerMatch& own, double before) {
    PlayerMatch best;
    std::vector<int> kickoffs;
    const int64_t ownWeek = own.at / MINUTES_PER_WEEK;
    for (int c = 0; c < (int)season.competitions.size(); ++c) {
        const Competition& comp = season.competitions[c];
        for (int s = 0; s < (int)comp.stages.size(); ++s) {
            const Stage& st = comp.stages[s];
            if (!stageOpen(st) || (c == own.competition && s == own.stage)) continue;
            const Round& r = st.rounds[st.openRound];
            // No kick-off of a later week can come first.
            if ((int64_t)std::floor(r.date) > ownWeek || r.date >= before) continue;
            const PlayerMatch found = playerMatchOfRound(season, c, s, st.openRound, kickoffs);
            if (found.match < 0 || found.at >= own.at) continue;
            if (best.match < 0 || found.at < best.at) best = found;
        }
    }
    return best;
}

// Plays the computer matches of a round that kick off before `until` (minutes
// from week 0); the number played.
int playComputerMatchesBefore(Season& season, int c, int stage, int round, int64_t until) {
    const std::vector<int32_t> matches = season.competitions[c].stages[stage].rounds[round].matches;
    const int64_t week = (int64_t)std::floor(season.competitions[c].stages[stage].rounds[round].date);
    std::vector<int> kickoffs;
    roundKickoffs(season, c, stage, round, kickoffs);
    int simulated = 0;
    for (size_t k = 0; k < matches.size() && k < kickoffs.size(); ++k) {
        const Competition& comp = season.competitions[c];
        const int32_t m = matches[k];
        if (!validMatch(comp, m) || comp.matches[m].played || controlledMatch(season, comp.matches[m])) continue;
        if (week * MINUTES_PER_WEEK + kickoffs[k] >= until) continue;
        playComputerMatch(season, c, m);
        ++simulated;
    }
    return simulated;
}

}  // namespace

FixtureRef Season::advance(bool simulateAll) {
    const bool career = isCareerSeason();
    const SupporterProfileIndex supporterIndex(career ? &g_career : nullptr);
    const MuseumTrackingSpan museumSpan(career ? &g_career : nullptr);
    Calendar calendar(*this);
    calendar.rebuild();
    // The competitions changed while a pass runs (its matches, its stage ends
    // and the career's hooks), listened for until this call returns.
    std::vector<const Competition*> changed;
    struct Listening {
        std::vector<const Competition*>* const saved = g_competitionChanges;
        ~Listening() { g_competitionChanges = saved; }
    } listening;
    g_competitionChanges = &changed;
    for (int pass = 0; pass < ADVANCE_PASS_LIMIT; ++pass) {
        changed.clear();
        const Competition* const listAt = competitions.data();
        const OpenRound open = calendar.first();
        if (open.competition < 0) {
            finished = 1;
            return ADVANCE_FINISHED;
        }
        const int c = open.competition;

        // The date, and the annual award when the round lies past its date.
        double lookBefore = INFINITY;   // rounds dated from here on wait for the award
        if (career) {
            const double award = ballonDate(year);
            const bool awardHeld = std::any_of(g_career.ballonEditions.begin(), g_career.ballonEditions.end(),
                                               [this](const BallonEdition& e) { return e.year == year; });
            if (!simulateAll && g_career.ballonEnabled() && date < award && open.date >= award && !awardHeld) {
                date = award;
                if (g_career.ballonTick()) return ADVANCE_AWARD;
            }
            date = std::max(date, open.date);
            if (g_career.ballonEnabled() && !awardHeld && date < award) lookBefore = award;
            g_career.ballonTick();
        } else {
            date = std::max(date, open.date);
        }

        // The player's match and its kick-off: the earliest of the round's
        // matches of a controlled side (the first in order at equal times),
        // whichever side plays it.
        const std::vector<int32_t> roundMatches = competitions[c].stages[open.stage].rounds[open.round].matches;
        int playerKickoff = -1;
        FixtureRef playerMatch = NO_FIXTURE;
        std::vector<int> kickoffs;
        if (!simulateAll) {
            roundKickoffs(*this, c, open.stage, open.round, kickoffs);
            for (size_t k = 0; k < roundMatches.size(); ++k) {
                const Competition& comp = competitions[c];
                const int32_t m = roundMatches[k];
                if (!validMatch(comp, m) || comp.matches[m].played || !controlledMatch(*this, comp.matches[m]))
                    continue;
                if (playerKickoff >= 0 && kickoffs[k] >= playerKickoff) continue;
                playerKickoff = kickoffs[k];
                playerMatch = makeFixtureRef(c, m);
            }
        }
        // A match of his in another round that kicks off before this one
        // comes first: this round is played up to its kick-off.
        PlayerMatch earlier;
        if (playerMatch != NO_FIXTURE) {
            const int64_t week = (int64_t)std::floor(open.date) * MINUTES_PER_WEEK;
            const PlayerMatch own{c, open.stage, open.round, fixtureMatch(playerMatch), week + playerKickoff};
            earlier = earlierPlayerMatch(*this, own, lookBefore);
            if (earlier.match >= 0) playerKickoff = (int)(earlier.at - week);
        }

        int simulated = 0;
        // The first fixtures' teams and squads, asked for before the loop
        // asks for those of the fixtures after them.
        for (size_t k = 0; k < 2 && k < roundMatches.size(); ++k) {
            if (!validMatch(competitions[c], roundMatches[k])) continue;
            const MatchRes& first = competitions[c].matches[roundMatches[k]];
            g_world.prefetchTeam(first.home);
            g_world.prefetchTeam(first.away);
        }
        if (!roundMatches.empty() && validMatch(competitions[c], roundMatches[0])) {
            const MatchRes& first = competitions[c].matches[roundMatches[0]];
            g_world.prefetchSquad(first.home);
            g_world.prefetchSquad(first.away);
        }
        for (size_t k = 0; k < roundMatches.size(); ++k) {
            const int32_t m = roundMatches[k];
            const Competition& comp = competitions[c];
            // The next fixtures' squads and teams are asked for now, so that
            // they are at hand when their turn comes.
            if (k + 1 < roundMatches.size() && validMatch(comp, roundMatches[k + 1])) {
                const MatchRes& next = comp.matches[roundMatches[k + 1]];
                g_world.prefetchSquad(next.home);
                g_world.prefetchSquad(next.away);
            }
            if (k + 2 < roundMatches.size() && validMatch(comp, roundMatches[k + 2])) {
                const MatchRes& after = comp.matches[roundMatches[k + 2]];
                g_world.prefetchTeam(after.home);
                g_world.prefetchTeam(after.away);
            }
            if (!validMatch(comp, m) || comp.matches[m].played) continue;
            if (!simulateAll && controlledMatch(*this, comp.matches[m])) continue;
            if (playerKickoff >= 0 && kickoffs[k] >= playerKickoff) continue;
            playComputerMatch(*this, c, m);
            ++simulated;
        }
        if (earlier.match >= 0) {
            playComputerMatchesBefore(*this, earlier.competition, earlier.stage, earlier.round, earlier.at);
            date = std::max(date, competitions[earlier.competition].stages[earlier.stage].rounds[earlier.round].date);
            return makeFixtureRef(earlier.competition, earlier.match);
        }
        if (playerMatch != NO_FIXTURE) return playerMatch;

        const Progress before = progressOf(competitions[c]);
        const bool stageEnded = closeRounds(*this, c);
        if (calendar.size() != competitions.size() || competitions.data() != listAt) {
            calendar.rebuild();
        } else {
            calendar.refresh(c);
            calendar.refresh(changed);
        }
        if (g_calendarCheck && stageEnded) g_calendarMisses += calendar.check();
        // Nothing played and nothing closed: the next pass would be this one
        // again, forever.
        if (simulated == 0 && c < (int)competitions.size() && progressOf(competitions[c]) == before) {
            std::fprintf(stderr, "SEASON: round \"%s\" of \"%s\" can never close\n",
                         competitions[c].stages[open.stage].rounds[open.round].name.c_str(),
                         competitions[c].name.c_str());
            crashMark("saison bloquée : %s", competitions[c].name.c_str());
            return ADVANCE_STUCK;
        }
    }
    std::fprintf(stderr, "SEASON: %d passes without reaching the end of the season\n", ADVANCE_PASS_LIMIT);
    crashMark("saison : limite de %d passages atteinte", ADVANCE_PASS_LIMIT);
    return ADVANCE_STUCK;
}

FixtureRef Season::peekNext() const {
    const OpenRound open = earliestOpenRound(*this);
    if (open.competition < 0) return NO_FIXTURE;
    std::vector<int> kickoffs;
    const PlayerMatch own = playerMatchOfRound(*this, open.competition, open.stage, open.round, kickoffs);
    if (own.match < 0) return NO_FIXTURE;
    const PlayerMatch earlier = earlierPlayerMatch(*this, own, INFINITY);
    const PlayerMatch& next = earlier.match >= 0 ? earlier : own;
    return makeFixtureRef(next.competition, next.match);
}

void Season::recordResult(int c, int match, bool playedLive) {
    if (c < 0 || c >= (int)competitions.size() || !validMatch(competitions[c], match)) return;
    if (isCareerSeason()) {
        const MatchRes& sides = competitions[c].matches[match];
        if (!museumUntrackedFixture(g_career, sides.home, sides.away)) g_career.museumMatch(c, match);
        g_career.supportersOnMatchEnd(c, match);
        g_career.personalityMatchEnd(c, match);
        if (g_career.sporting.active) g_career.sportingMatch(c, match);
    }
    const Competition& comp = competitions[c];
    const MatchRes m = comp.matches[match];

    // A reserve or youth side of the career's club: one news line.
    const int club = g_career.userTeam;
    if (g_career.mode == MODE_CLUB && m.played && g_world.validTeam(m.home) && g_world.validTeam(m.away) &&
        club >= 0) {
        int side = g_world.teams[m.home].parent == club ? 0 : g_world.teams[m.away].parent == club ? 1 : -1;
        if (side >= 0) {
            const Team& reserve = g_world.teams[side == 0 ? m.home : m.away];
            const int own = side == 0 ? m.homeGoals : m.awayGoals, other = side == 0 ? m.awayGoals : m.homeGoals;
            const char* outcome = own > other ? "victoire" : own < other ? "défaite" : "nul";
            if (m.homePens >= 0) {
                const int ownPens = side == 0 ? m.homePens : m.awayPens;
                const int otherPens = side == 0 ? m.awayPens : m.homePens;
                outcome = ownPens > otherPens ? "qualifié aux tirs au but" : "éliminé aux tirs au but";
            }
            const std::string& compName = comp.shortName.empty() ? comp.name : comp.shortName;
            news.push_back(fmt("%s%s : %s %d - %d %s (%s)", reservePrefix(reserve.category), compName.c_str(),
                               g_world.teams[m.home].name.c_str(), m.homeGoals, m.awayGoals,
                               g_world.teams[m.away].name.c_str(), outcome));
        }
    }

    const int minutes = comp.kind == KIND_YOUTH_CENTRE ? 40 : m.extraTime ? 120 : 90;
    const bool learn = !playedLive && careerRules() == CareerRules;
    for (int side = 0; side < 2; ++side) {
        const int team = side == 0 ? m.home : m.away;
        if (!g_world.validTeam(team) || !g_world.teams[team].squadReady) continue;
        bool nowFit = false;   // someone served the last match of a ban or injury
        for (Player& p : g_world.teams[team].squad) {
            if ((p.suspension | p.injury) == 0) continue;
            if (p.suspension > 0) --p.suspension;
            if (p.injury > 0) --p.injury;
            nowFit |= (p.suspension | p.injury) == 0;
        }
        // The elevens chosen for this match stand for its load and its
        // learning unless someone can play again, or the load moved a
        // condition the career choice counts; then they are chosen again from
        // the squad as the match read it, with its conditions and bans now.
        Team& t = g_world.teams[team];
        const KeptElevens* kept = keptElevens(team);
        std::array<int, 11> plain{}, lineup{};
        const bool plainKnown = kept && (!nowFit || g_world.pickElevenAgain(team, t.formation, PlainRules, plain));
        if (kept && !nowFit) plain = kept->plain;
        const bool shortfallMoved = loadAfterMatch(team, sideResult(m, side == 0), plainKnown ? &plain : nullptr);
        const bool careerKept = kept && kept->career && !nowFit && !shortfallMoved;
        if (careerKept) lineup = kept->careerEleven;
        forgetKeptElevens(team);
        if (!learn) continue;
        if (!careerKept && !(kept && g_world.pickElevenAgain(team, t.formation, CareerRules, lineup)))
            lineup = g_world.pickElevenArray(team, t.formation, CareerRules);
        learnEleven(t.squad.data(), lineup, teamSlotPositions(t, t.formation), minutes);
    }
}

void Season::finishRoundOthers(int c, int match) {
    if (c < 0 || c >= (int)competitions.size()) return;
    const int stage = competitions[c].stageOfMatch(match);
    if (stage < 0) return;
    const std::vector<Round> rounds = competitions[c].stages[stage].rounds;
    std::vector<int> kickoffs;
    for (int ri = 0; ri < (int)rounds.size(); ++ri) {
        const Round& r = rounds[ri];
        if (std::find(r.matches.begin(), r.matches.end(), match) == r.matches.end()) continue;
        // Another of the player's matches still to come in the round: only
        // the matches before its kick-off are played now.
        int nextPlayer = -1;
        for (size_t k = 0; k < r.matches.size(); ++k) {
            const Competition& comp = competitions[c];
            const int32_t m = r.matches[k];
            if (m == match || !validMatch(comp, m) || comp.matches[m].played || !controlledMatch(*this, comp.matches[m]))
                continue;
            if (kickoffs.empty()) roundKickoffs(*this, c, stage, ri, kickoffs);
            if (k < kickoffs.size() && (nextPlayer < 0 || kickoffs[k] < nextPlayer)) nextPlayer = kickoffs[k];
        }
        for (size_t k = 0; k < r.matches.size(); ++k) {
            const int32_t m = r.matches[k];
            const Competition& comp = competitions[c];
            if (m == match || !validMatch(comp, m) || comp.matches[m].played) continue;
            if (controlledMatch(*this, comp.matches[m])) continue;
            if (nextPlayer >= 0 && k < kickoffs.size() && kickoffs[k] >= nextPlayer) continue;
            playComputerMatch(*this, c, m);
        }
    }
}

// Season::checkRound; true when a stage ended (the career's hooks may then
// have changed other competitions too, each noted as it changed).
static bool closeRounds(Season& season, int c) {
    std::vector<Competition>& competitions = season.competitions;
    if (c < 0 || c >= (int)competitions.size()) return false;
    const bool career = season.isCareerSeason();
    bool stageEnded = false;
    for (;;) {
        Competition& comp = competitions[c];
        bool restart = false;
        for (int s = 0; !restart && s < (int)comp.stages.size(); ++s) {
            Stage& stage = comp.stages[s];
            if (stage.finished) continue;
            while (stage.openRound < (int)stage.rounds.size()) {
                Round& round = stage.rounds[stage.openRound];
                // A Marne cup's round that nobody plays closes on its date, not
                // when it is drawn: the clubs its cup takes in meanwhile join
                // the next draw.
                if (round.matches.empty() && round.date > season.date && marneCupPart(comp) >= 0) break;
                bool complete = std::all_of(round.matches.begin(), round.matches.end(), [&](int32_t m) {
                    return validMatch(comp, m) && comp.matches[m].played;
                });
                if (!complete) break;
                round.closed = true;
                ++stage.openRound;
            }
            if (stage.openRound < (int)stage.rounds.size()) continue;

            stageEnded = true;
            if (s == comp.currentStage) {
                const bool wasFinished = comp.finished;
                comp.onStageFinished();
                if (career) onStageDoneHook(c, s);
                // The hook may have grown the list: look the competition up again.
                if (competitions[c].finished && !wasFinished) {
                    if (career) onCompetitionDoneHook(c);
                    return true;
                }
                const Competition& after = competitions[c];
                if (after.currentStage == s && !after.stages[s].finished) {
                    std::fprintf(stderr, "SEASON: stage %d of \"%s\" did not end\n", s, after.name.c_str());
                    return true;
                }
            } else {
                // A knock-out stage that completes while another is current (a
                // third-place match played before the final) keeps its winners.
                stage.finished = true;
                if (stage.type == STAGE_KNOCKOUT)
                    for (Tie& tie : stage.ties)
                        if (tie.winner < 0) tie.winner = comp.tieWinner(tie);
            }
            restart = true;
        }
        if (!restart) return stageEnded;
    }
}

void Season::checkRound(int c) {
    closeRounds(*this, c);
}

int Competition::stageOfMatch(int match) const {
    for (int s = (int)stages.size() - 1; s >= 0; --s)
        for (const Round& r : stages[s].rounds)
            for (int32_t m : r.matches)
                if (m == match) return s;
    return -1;
}

int lowestLocalTier(const Pyramid& pyramid, int team) {
    int lowest = -1;
    for (const Pool& pool : pyramid.pools) {
        if (!pyramid.validTier(pool.tier)) continue;
        if (pool.key == pyramid.keyFor(pool.tier, team)) lowest = std::max(lowest, pool.tier);
    }
    return lowest;
}

void Career::markClubDebut(int club, int year) {
    for (const ClubDebut& debut : clubDebuts)
        if (debut.club == club) return;
    clubDebuts.push_back({club, year});
}

bool clubFirstSeason(int team) {
    if (!g_world.validTeam(team) || g_career.clubDebuts.empty()) return false;
    const int parent = g_world.teams[team].parent;
    for (const ClubDebut& debut : g_career.clubDebuts)
        if (debut.year == g_career.year && (debut.club == team || (parent >= 0 && debut.club == parent))) return true;
    return false;
}
