// The club museums' hooks (see museum.h): which fixtures reach a museum,
// opening a club's museum and its season row, crediting players, summarising
// fixtures, and the match, events, gate, enrichment and transfer hooks.
#include "club/extensions/museum.h"
#include "club/extensions/museum_internal.h"
#include "club/extensions/museum_span.h"

#include <algorithm>
#include <cstdint>
#include <array>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "career/career.h"
#include "career/save/fixed_text.h"
#include "competition/comp_internal.h"
#include "world/positions.h"
#include "world/text.h"
#include "world/world.h"

using namespace museum;

bool g_museumHooksOn = true;

uint64_t museum::g_seenGeneration = 1;

namespace {

constexpr size_t SEASON_FIXTURES = 64;   // more than most clubs play in a season

// Inserts a key into a sorted set; false when it was already there.
bool insertKey(std::vector<uint64_t>& keys, uint64_t key) {
    // A club's fixtures mostly come in key order: the end is looked at first.
    if (keys.empty() || keys.back() < key) {
        keys.push_back(key);
        return true;
    }
    auto it = std::lower_bound(keys.begin(), keys.end(), key);
    if (it != keys.end() && *it == key) return false;
    keys.insert(it, key);
    return true;
}

std::string scoreText(int own, int opponent) { return fmt(" (%d-%d)", own, opponent); }

// "<opponent> (<own>-<opponent's>)" as scoreText writes it, made in place the
// first time it is asked for.
class ScoreHolder {
public:
    std::string_view text(std::string_view opponent, int own, int opp) {
        if (size_ == 0) {
            const size_t name = std::min(opponent.size(), sizeof buffer_ - 32);
            std::memcpy(buffer_, opponent.data(), name);
            size_ = name;
            put(" (");
            number(own);
            put("-");
            number(opp);
            put(")");
        }
        return std::string_view(buffer_, size_);
    }

private:
    void put(const char* s) {
        while (*s) buffer_[size_++] = *s++;
    }
    void number(int v) {
        char digits[12];
        int n = 0;
        unsigned u = v < 0 ? 0u - (unsigned)v : (unsigned)v;
        do digits[n++] = (char)('0' + u % 10);
        while (u /= 10);
        if (v < 0) buffer_[size_++] = '-';
        while (n > 0) buffer_[size_++] = digits[--n];
    }
    char buffer_[sizeof MuseumMatch::homeName + 32];
    size_t size_ = 0;
};

// The current year's season row, at the end of the club's rows.
[[gnu::cold, gnu::noinline]] void openRow(Career& c, ClubHistory& h) {
    MuseumSeason row;
    row.season = c.year;
    int pyramid = -1, pool = -1, group = -1;
    const int tier = rowTier(c, h.club, &pyramid, &pool, &group);
    row.tierStart = row.tierEnd = tier;
    if (tier >= 0) {
        const Pool& p = c.pyramids[pyramid].pools[pool];
        setText(row.levelStart, poolLabel(c.pyramids[pyramid], p, group));
        if (group < (int)p.leagueComps.size() && validCompetition(c, p.leagueComps[group])) {
            row.league = p.leagueComps[group];
            setText(row.leagueName, c.season.competitions[row.league].name);
        }
    }
    h.seasons.push_back(row);
}

// The key sets of a new year, empty.
[[gnu::cold, gnu::noinline]] void newKeySets(Career& c, ClubHistory& h) {
    h.seenSeason = c.year;
    h.seenMatches.clear();
    h.seenEvents.clear();
    h.seenGates.clear();
    // Room for a season's fixtures, made once instead of by doubling.
    h.seenMatches.reserve(SEASON_FIXTURES);
    h.seenEvents.reserve(SEASON_FIXTURES);
    h.seenGates.reserve(SEASON_FIXTURES / 2);
}

// The current season row, opened when the year's row is missing; a new year
// also empties the key sets.
inline MuseumSeason& activeRow(Career& c, ClubHistory& h) {
    if (h.seasons.empty() || h.seasons.back().season != c.year) [[unlikely]]
        openRow(c, h);
    if (h.seenSeason != c.year) [[unlikely]]
        newKeySets(c, h);
    return h.seasons.back();
}

// The museum the hooks found of a club the span living now tracks, from its
// block: a season finds each tracked club's museum twice a fixture. Museums
// are only added while a span lives; a span's start or end, or new museums
// (a load), make the blocks forget what they found.
ClubHistory* foundMuseum(const Career& c, int team) {
    const ClubBlock* const block = team >= 0 ? blockOf(MuseumTrackingSpan::current(), (size_t)team) : nullptr;
    if (!block || block->generation != g_seenGeneration || block->career != &c) return nullptr;
    return block->history;
}

void noteFound(const Career& c, int team, ClubHistory& h) {
    MuseumTrackingSpan* const span = MuseumTrackingSpan::current();
    if (!span || span->career != &c || team < 0) return;
    if (ClubBlock* const block = blockOf(span, (size_t)team)) {
        block->generation = g_seenGeneration;
        block->career = &c;
        block->history = &h;
    }
}

void museumKeyAdded(const Career& c, int team);

// openHistory for a museum the span has not found yet.
[[gnu::noinline]] ClubHistory& findHistory(Career& c, int team) {
    ClubHistory& h = c.museums[team];
    if (h.club == -1) {
        h.club = team;
        h.firstSeason = c.year;
        museumKeyAdded(c, team);
        // Room for what a season brings, made once instead of by doubling.
        h.records.reserve(NUM_MUSEUM_RECORDS);
        h.players.reserve(48);
        museumAddEvent(h, c.year, c.season.date, MUSEUM_GENERAL,
                       g_world.teams[team].customClub ? "Création du club / début des archives"
                                                      : "Début des archives de la carrière");
    }
    noteFound(c, team, h);
    activeRow(c, h);
    return h;
}

}  // namespace

ClubHistory& museum::openHistory(Career& c, int team) {
    if (ClubHistory* known = foundMuseum(c, team)) [[likely]] {
        activeRow(c, *known);
        return *known;
    }
    return findHistory(c, team);
}

namespace {

// The club's entry for a player, found from where the last lookup ended
// (squads are met in the same order each time), or nullptr.
MuseumPlayer* findPlayerEntry(ClubHistory& h, int id) {
    const size_t n = h.players.size();
    size_t at = h.playerHint < n ? h.playerHint : 0;
    for (size_t k = 0; k < n; ++k, ++at) {
        if (at == n) at = 0;
        if (h.players[at].id == id) {
            h.playerHint = (uint32_t)(at + 1);
            return &h.players[at];
        }
    }
    return nullptr;
}

// Where the club's entry for a player stands, -1 none.
[[gnu::noinline]] int32_t entryIndex(ClubHistory& h, int id) {
    const MuseumPlayer* const e = findPlayerEntry(h, id);
    return e ? (int32_t)(e - h.players.data()) : -1;
}

// A new entry for the player at the hall's end.
[[gnu::noinline]] MuseumPlayer& appendPlayer(ClubHistory& h, const Player& p) {
    MuseumPlayer e;
    e.id = p.id;
    setText(e.name, p.name);
    h.players.push_back(e);
    h.playerHint = (uint32_t)h.players.size();
    return h.players.back();
}

}  // namespace

MuseumPlayer& museum::playerEntry(ClubHistory& h, const Player& p) {
    if (MuseumPlayer* e = findPlayerEntry(h, p.id)) return *e;
    return appendPlayer(h, p);
}

namespace {

// The club's records as offers to them stand, read once for a pass over a
// squad instead of once per offer: most players of a pass improve on none of
// them. By kind, the bar a value must pass to change the record: the held
// value, or noRecordBar when nobody holds it.
class RecordBars {
public:
    explicit RecordBars(ClubHistory& h) : h_(h) {
        // While a span lives the club's values are the bars, and
        // museumOfferRecord keeps them as the records change.
        if (RecordValues* const values = recordValues(h)) {
            bars_ = values->values;
            return;
        }
        for (int kind = 0; kind < NUM_MUSEUM_RECORDS; ++kind) {
            const MuseumRecord* const rec = findRecord(h, kind);
            own_[kind] = rec ? rec->value : noRecordBar(kind);
        }
        bars_ = own_;
    }
    RecordBars(const RecordBars&) = delete;
    RecordBars& operator=(const RecordBars&) = delete;

    // Offers the player's value (see museumOfferRecord) when it would change
    // the record. His name is read only then: it lies on a line of his record
    // that a simulated match does not read.
    [[gnu::always_inline]] void offer(int kind, int64_t value, int year, double date, const Player& holder) {
        if (lowerIsBetter(kind) ? value < bars_[kind] : value > bars_[kind]) store(kind, value, year, date, holder);
    }

private:
    [[gnu::noinline]] void store(int kind, int64_t value, int year, double date, const Player& holder) {
        museumOfferRecord(h_, kind, value, year, date, holder.name, "", holder.id);
        bars_[kind] = value;
    }

    ClubHistory& h_;
    int64_t* bars_;                      // the club's values, or own_
    int64_t own_[NUM_MUSEUM_RECORDS];    // outside a span
};

// Credits the growth of the player's season counters since the museum last
// saw them, and offers the player records. Inlined into the squad passes,
// whose values (the year, the date, the bars) then stay in registers.
[[gnu::always_inline]] inline void observeEntry(Career& c, const Player& p, MuseumPlayer& e, RecordBars& bars) {
    if (e.countedSeason != c.year) {
        e.countedSeason = c.year;
        e.seasonApps = e.seasonGoals = e.seasonAssists = e.clubSeasonGoals = 0;
    }
    const int appsDelta = std::max(0, p.apps - e.seasonApps);
    const int goalsDelta = std::max(0, p.goals - e.seasonGoals);
    const int assistsDelta = std::max(0, p.assists - e.seasonAssists);
    e.apps += appsDelta;
    e.goals += goalsDelta;
    e.assists += assistsDelta;
    e.clubSeasonGoals += goalsDelta;
    e.seasonApps = p.apps;
    e.seasonGoals = p.goals;
    e.seasonAssists = p.assists;
    // Nothing grew: every offer below was made with these values before.
    if (appsDelta == 0 && goalsDelta == 0 && assistsDelta == 0) return;
    // The entry may move while records are offered: copy what they read.
    const struct {
        int32_t apps, goals, assists, clubSeasonGoals;
    } now{e.apps, e.goals, e.assists, e.clubSeasonGoals};
    const int year = c.year;
    const double date = c.season.date;
    auto offer = [&](int kind, int64_t value) __attribute__((always_inline)) { bars.offer(kind, value, year, date, p); };
    if (appsDelta > 0) {
        offer(REC_YOUNGEST, p.age);
        offer(REC_OLDEST, p.age);
    }
    if (goalsDelta > 0) {
        offer(REC_YOUNGEST_SCORER, p.age);
        offer(REC_OLDEST_SCORER, p.age);
        offer(REC_SEASON_GOALS, now.clubSeasonGoals);
    }
    if (now.apps != 0) offer(REC_APPS, now.apps);
    if (now.goals != 0) offer(REC_GOALS, now.goals);
    if (now.assists != 0) offer(REC_ASSISTS, now.assists);
}

void observe(Career& c, ClubHistory& h, const Player& p) {
    MuseumPlayer* found = findPlayerEntry(h, p.id);
    if (!found && p.apps <= 0 && p.goals <= 0 && p.assists <= 0) return;
    RecordBars bars(h);
    observeEntry(c, p, found ? *found : playerEntry(h, p), bars);
}

// Where each id of a hall of players stands, for one pass over a squad: the
// positions by id in an open-addressed table, made in one walk of the hall.
// A pass looks up every squad player, most of them more than once a week;
// walking the hall for each one cost more than the rest of the pass.
class HallIndex {
public:
    HallIndex(const ClubHistory& h, size_t newcomers) : players_(h.players) {
        size_t size = 64;
        int bits = 6;
        while (size < 2 * (h.players.size() + newcomers)) size *= 2, ++bits;
        shift_ = 32 - bits;
        mask_ = size - 1;
        slots_.assign(size, -1);
        for (size_t i = 0; i < h.players.size(); ++i) add(h.players[i].id, (int32_t)i);
    }
    // The position of the id's first entry, -1 none.
    int32_t find(int id) const {
        for (size_t s = slot(id);; s = (s + 1) & mask_) {
            const int32_t at = slots_[s];
            if (at < 0 || players_[at].id == id) return at;
        }
    }
    // Notes an entry (the first of its id counts).
    void add(int id, int32_t at) {
        size_t s = slot(id);
        for (; slots_[s] >= 0; s = (s + 1) & mask_)
            if (players_[slots_[s]].id == id) return;
        slots_[s] = at;
    }

private:
    size_t slot(int id) const { return ((uint32_t)id * 0x9E3779B1u) >> shift_; }
    const std::vector<MuseumPlayer>& players_;
    int shift_ = 26;
    size_t mask_ = 63;
    static thread_local inline std::vector<int32_t> slots_;   // reused from pass to pass
};

}  // namespace

// What the last squad pass of a club saw, while a season advances (a
// MuseumTrackingSpan lives, SeenSquad in the club's block): by squad place,
// the player's id and season counters and where his hall entry stands (-1
// none). A club's squad is passed twice a fixture and mostly holds what the
// last pass saw: a player whose id and counters are as they were then has
// nothing to credit (his entry, or his having none, is as that pass left
// it), and a player whose counters moved finds his entry without a search.
// Only the hooks here write an entry's season counters; a hall that grew or
// moved, a new year, another squad size, a span's start or end, or new
// museums (a load) make the pass read everything again.

namespace {

// The player's id, goals and apps in one number.
[[gnu::always_inline]] inline uint64_t seenKey(const Player& p) {
    return (uint64_t)(uint32_t)p.id | (uint64_t)(uint16_t)p.goals << 32 | (uint64_t)(uint16_t)p.apps << 48;
}

// The memory of the team's squad while a span of the career lives and
// tracks the team, else null.
SeenSquad* seenSquadOf(const Career& c, int team) {
    MuseumTrackingSpan* const span = MuseumTrackingSpan::current();
    if (!span || span->career != &c || team < 0) return nullptr;
    ClubBlock* const block = blockOf(span, (size_t)team);
    return block ? &block->seen : nullptr;
}

// The pass over a squad the memory does not stand for: every player is
// looked up (the hall mostly follows the squad's order: players enter it in
// squad order as they first play, so the entry after the last one found is
// tried first, and an index is made at the first player it misses). Notes
// where each one stands into `seen` when given.
[[gnu::cold, gnu::noinline]] void observeSquadWhole(Career& c, ClubHistory& h, const Team& t, SeenPlayer* seen,
                                                    RecordBars& bars) {
    std::optional<HallIndex> index;
    for (size_t i = 0; i < t.squad.size(); ++i) {
        const Player& p = t.squad[i];
        const size_t next = h.playerHint;
        int32_t at = -1;
        if (next < h.players.size() && h.players[next].id == p.id) {
            at = (int32_t)next;
        } else {
            if (!index) index.emplace(h, t.squad.size());
            at = index->find(p.id);
        }
        if (at < 0 && (p.apps > 0 || p.goals > 0 || p.assists > 0)) {
            at = (int32_t)h.players.size();
            appendPlayer(h, p);
            if (index) index->add(p.id, at);
        }
        if (seen) seen[i] = {seenKey(p), p.assists, at};
        // No entry and nothing to credit: he stays out of the hall.
        if (at < 0) continue;
        h.playerHint = (uint32_t)(at + 1);
        observeEntry(c, p, h.players[at], bars);
    }
}

}  // namespace

// Credits every squad player's growth (see observeEntry). Returns, by squad
// place, what the pass saw (where each entry stands) while a span lives,
// else null.
const SeenPlayer* museum::observeSquad(Career& c, ClubHistory& h, int team) {
    const Team& t = g_world.teams[team];
    if (!t.squadReady) return nullptr;
    SeenSquad* seen = seenSquadOf(c, team);
    const size_t n = t.squad.size();
    if (seen && n > SEEN_PLACES) [[unlikely]] {
        seen->generation = 0;   // no room: the squad is passed whole each time
        seen = nullptr;
    }
    // Most passes while a span lives find nothing grown: the bars are read
    // at the first player who needs them.
    std::optional<RecordBars> bars;
    if (!seen || seen->generation != g_seenGeneration || seen->history != &h || seen->hall != h.players.data() ||
        seen->hallSize != h.players.size() || seen->year != c.year || seen->places != n) {
        if (seen) seen->places = (uint32_t)n;
        observeSquadWhole(c, h, t, seen ? seen->players : nullptr, bars.emplace(h));
    } else {
        bool grown = false;   // an entry added by this pass (a later place may then find his)
        for (size_t i = 0; i < n; ++i) {
            const Player& p = t.squad[i];
            SeenPlayer& s = seen->players[i];
            const uint64_t key = seenKey(p);
            if (key == s.key && p.assists == s.assists) continue;
            int32_t at = s.at;
            if (p.id != (int32_t)(uint32_t)s.key || (at < 0 && grown) || (at >= 0 && h.players[at].id != p.id))
                [[unlikely]] at = entryIndex(h, p.id);
            if (at < 0 && (p.apps > 0 || p.goals > 0 || p.assists > 0)) [[unlikely]] {
                at = (int32_t)h.players.size();
                appendPlayer(h, p);
                grown = true;
            }
            s = {key, p.assists, at};
            if (at < 0) continue;
            h.playerHint = (uint32_t)(at + 1);
            observeEntry(c, p, h.players[at], bars ? *bars : bars.emplace(h));
        }
    }
    if (!seen) return nullptr;
    seen->generation = g_seenGeneration;
    seen->history = &h;
    seen->hall = h.players.data();
    seen->hallSize = h.players.size();
    seen->year = c.year;
    return seen->players;
}

namespace {

// The entry of the squad's player at place i, where the pass that returned
// `seen` found it when it still holds him, else looked up or added.
MuseumPlayer& squadEntry(ClubHistory& h, const Player& p, const SeenPlayer* seen, size_t i) {
    if (seen) {
        const int32_t at = seen[i].at;
        if (at >= 0 && (size_t)at < h.players.size() && h.players[at].id == p.id) {
            h.playerHint = (uint32_t)(at + 1);
            return h.players[at];
        }
    }
    return playerEntry(h, p);
}

// The picked eleven of the team into the match's home (side 0) or away half:
// ids, names and the captain.
void fillEleven(MuseumMatch& m, int side, int team) {
    if (!g_world.validTeam(team)) return;
    const Team& t = g_world.teams[team];
    if (!t.squadReady || t.squad.size() <= 10) return;
    const RuleProfile rules = careerRules();
    std::array<int, 11> eleven;
    // A match simulated while a season advances is recorded before anything
    // moves its squads: the elevens its simulation chose are those a choice
    // would give now.
    const MuseumTrackingSpan* span = MuseumTrackingSpan::current();
    const KeptElevens* kept = span && span->career == &g_career ? keptElevens(team) : nullptr;
    if (kept && rules == PlainRules) eleven = kept->plain;
    else if (kept && kept->career) eleven = kept->careerEleven;
    else eleven = g_world.pickElevenArray(team, t.formation, rules);
    for (int slot = 0; slot < 11; ++slot) {
        const int index = eleven[slot];
        if (index < 0 || index >= (int)t.squad.size()) continue;
        const Player& p = t.squad[index];
        m.playerIds[side * 11 + slot] = p.id;
        setText(m.playerNames[side * 11 + slot], p.name);
        if (p.id == t.captainId && t.captainId != 0) setText(side == 0 ? m.homeCaptain : m.awayCaptain, p.name);
    }
}

}  // namespace

// The summary with its elevens, as it is stored.
MuseumMatch museum::withElevens(MuseumMatch m) {
    fillEleven(m, 0, m.home);
    fillEleven(m, 1, m.away);
    return m;
}

namespace {

// The legendary flags of a result, and the timeline's European milestones.
[[gnu::cold, gnu::noinline]] uint32_t europeanMilestones(Career& c, ClubHistory& h, const MuseumMatch& s, bool won) {
    uint32_t flags = 0;
    const std::string name = s.competitionName;
    if (!(h.milestones & MILESTONE_EUROPE)) {
        h.milestones |= MILESTONE_EUROPE;
        museumAddEvent(h, c.year, s.date, MUSEUM_EUROPE, "Premier match européen : " + name);
        flags |= LEGEND_FIRST_EUROPE;
    }
    if (won && !(h.milestones & MILESTONE_EURO_WIN)) {
        h.milestones |= MILESTONE_EURO_WIN;
        museumAddEvent(h, c.year, s.date, MUSEUM_EUROPE, "Première victoire européenne : " + name);
        flags |= LEGEND_FIRST_EURO_WIN;
    }
    return flags;
}

bool summaryFigures(const Career& c, int competition, int match, MuseumMatch& s);
void summaryTexts(const Career& c, MuseumMatch& s);

// A fixture's summary whose texts are written when first read: most
// fixtures change no record and keep no match.
class LazySummary {
public:
    LazySummary(const Career& c, MuseumMatch& s) : c_(c), s_(s) {}
    const MuseumMatch& figures() const { return s_; }
    const MuseumMatch& full() {
        if (!texts_) {
            summaryTexts(c_, s_);
            texts_ = true;
        }
        return s_;
    }

private:
    const Career& c_;
    MuseumMatch& s_;
    bool texts_ = false;
};

// The summary with its elevens, made once for the lists that keep it.
const MuseumMatch& kept(LazySummary& summary, std::optional<MuseumMatch>& stored) {
    if (!stored) stored = withElevens(summary.full());
    return *stored;
}

// A result record offered with its holder text, the opponent and the score.
[[gnu::cold, gnu::noinline]] bool offerResultRecord(ClubHistory& h, int kind, int64_t value, int year, double date,
                                                    ScoreHolder& holder, std::string_view opponent, int own, int opp,
                                                    std::string_view competition) {
    return museumOfferRecord(h, kind, value, year, date, holder.text(opponent, own, opp), competition, 0);
}

// A final of the club: kept, with its timeline entry.
[[gnu::cold, gnu::noinline]] void keepFinal(ClubHistory& h, LazySummary& summary, std::optional<MuseumMatch>& stored,
                                            int side, int own, int opp) {
    h.finals.push_back(kept(summary, stored));
    h.finals.back().legend = 0;
    const MuseumMatch& full = summary.full();
    const std::string_view opponent = side == 0 ? textOf(full.awayName) : textOf(full.homeName);
    museumAddEvent(h, full.season, full.date, MUSEUM_TROPHIES,
                   "Finale : " + std::string(textOf(full.competitionName)) + " contre " + std::string(opponent) +
                       scoreText(own, opp));
}

[[gnu::cold, gnu::noinline]] void keepLegendary(ClubHistory& h, LazySummary& summary,
                                                std::optional<MuseumMatch>& stored, uint32_t flags) {
    h.legendary.push_back(kept(summary, stored));
    h.legendary.back().legend = flags;
}

[[gnu::cold, gnu::noinline]] void firstProfessionalMatch(ClubHistory& h, int year, double date) {
    h.milestones |= MILESTONE_PRO;
    museumAddEvent(h, year, date, MUSEUM_GENERAL, "Premier match avec le statut professionnel");
}

// One side of a recorded fixture in its club's museum.
ClubHistory& matchSide(Career& c, const Competition& comp, int competition, LazySummary& summary, int side) {
    const MuseumMatch& s = summary.figures();
    const int team = side == 0 ? s.home : s.away;
    ClubHistory& h = openHistory(c, team);
    if (!insertKey(h.seenMatches, museumFixtureKey(competition, s.match))) return h;
    const int own = side == 0 ? s.homeGoals : s.awayGoals;
    const int opp = side == 0 ? s.awayGoals : s.homeGoals;
    auto opponent = [&] {
        const MuseumMatch& full = summary.full();
        return side == 0 ? textOf(full.awayName) : textOf(full.homeName);
    };
    auto compName = [&] { return textOf(summary.full().competitionName); };
    const bool won = own > opp, lost = own < opp;
    const int year = c.year;
    const double date = s.date;

    MuseumSeason& row = h.seasons.back();
    if (competition == row.league) {
        ++row.played;
        row.goalsFor += own;
        row.goalsAgainst += opp;
        if (won) ++row.won, row.points += comp.pointsWin;
        else if (lost) ++row.lost, row.points += comp.pointsLoss;
        else ++row.drawn, row.points += comp.pointsDraw;
    }

    h.unbeatenRun = lost ? 0 : h.unbeatenRun + 1;
    h.winRun = won ? h.winRun + 1 : 0;
    h.cleanSheetRun = opp == 0 ? h.cleanSheetRun + 1 : 0;
    const RecordValues* const values = recordValues(h);   // museumOfferRecord keeps them
    for (const auto& [kind, run] : {std::pair{REC_UNBEATEN, h.unbeatenRun}, std::pair{REC_WINS_RUN, h.winRun},
                                    std::pair{REC_CLEAN_RUN, h.cleanSheetRun}})
        if (improves(h, values, kind, run)) museumOfferRecord(h, kind, run, year, date, compName(), "", 0);

    // The opponent and the score, written when a result record changes.
    ScoreHolder holder;
    auto offerResult = [&](int kind, int64_t value) {
        if (!improves(h, values, kind, value)) return false;
        return offerResultRecord(h, kind, value, year, date, holder, opponent(), own, opp, compName());
    };
    const int margin = std::abs(own - opp), total = own + opp;
    bool resultRecord = false;
    if (won) resultRecord |= offerResult(REC_WIN_MARGIN, margin);
    if (lost) resultRecord |= offerResult(REC_LOSS_MARGIN, margin);
    resultRecord |= offerResult(REC_MATCH_GOALS, total);
    const bool big = margin >= 4 || total >= 7;

    if (periodOpen(h)) {
        MuseumManager& m = h.managers.back();
        ++m.matches;
        if (won) ++m.wins;
        else if (lost) ++m.losses;
        else ++m.draws;
    }

    std::optional<MuseumMatch> stored;   // the summary with its elevens, made once when kept
    if (s.isFinal) [[unlikely]]
        keepFinal(h, summary, stored, side, own, opp);
    uint32_t flags = 0;
    if (s.isFinal) flags |= LEGEND_FINAL;
    if (s.homeGoals > 4 || s.awayGoals > 4) flags |= LEGEND_FIVE_GOALS;
    if (s.homePens >= 0) flags |= LEGEND_SHOOT_OUT;
    if (resultRecord && big) flags |= LEGEND_RECORD;
    if (europeanCup(c, competition)) [[unlikely]]
        flags |= europeanMilestones(c, h, summary.full(), won);
    if (g_world.teams[team].status == 0 && !(h.milestones & MILESTONE_PRO)) [[unlikely]]
        firstProfessionalMatch(h, year, date);
    if (flags) [[unlikely]]
        keepLegendary(h, summary, stored, flags);
    // The entries the fixture's events will credit, asked for while the
    // events are made: a hall is read a round apart, long out of the caches.
    if (const SeenPlayer* seen = observeSquad(c, h, team)) {
        const size_t places = g_world.teams[team].squad.size(), hall = h.players.size();
        for (size_t i = 0; i < places; ++i)
            if (seen[i].at >= 0 && (size_t)seen[i].at < hall) {
                const char* entry = reinterpret_cast<const char*>(&h.players[seen[i].at]);
                __builtin_prefetch(entry);
                __builtin_prefetch(entry + offsetof(MuseumPlayer, clubSeasonGoals));
            }
    }
    return h;
}

// The goals a club scored in a fixture, from the competition's events, into
// its players' league, cup and European counts.
void creditGoals(Career& c, ClubHistory& h, const Competition& comp, int competition, int match, int team,
                 int goals, const SeenPlayer* seen) {
    if (goals <= 0) return;
    const Team& t = g_world.teams[team];
    const bool league = competition == h.seasons.back().league;
    const bool europe = !league && europeanCup(c, competition);
    // A fixture's events are stored together, most often last: read from the
    // end until the club's goals are all found.
    int found = 0;
    for (auto it = comp.events.rbegin(); it != comp.events.rend() && found < goals; ++it) {
        const MEv& e = *it;
        if (e.match != match || e.kind != MEvKind::Goal || e.team != team) continue;
        ++found;
        for (size_t i = 0; i < t.squad.size(); ++i) {
            const Player& p = t.squad[i];
            if (p.id != e.playerId) continue;
            MuseumPlayer& entry = squadEntry(h, p, seen, i);
            if (league) ++entry.leagueGoals;
            else if (europe) ++entry.europeGoals;
            else ++entry.cupGoals;
            break;
        }
    }
}

// A match without conceding, to the eleven's goalkeeper.
[[gnu::noinline]] void creditCleanSheet(Career& c, ClubHistory& h, int team, const SeenPlayer* seen) {
    const Team& t = g_world.teams[team];
    bool eleven = false;
    std::array<int, 11> picked{};
    for (size_t i = 0; i < t.squad.size(); ++i) {
        const Player& p = t.squad[i];
        if (p.pos != 0 || p.apps < 1) continue;
        // The reading the match's own choice kept serves when there is one.
        if (!eleven && !g_world.pickElevenAgain(team, t.formation, PlainRules, picked))
            picked = g_world.pickElevenArray(team, t.formation, PlainRules);
        eleven = true;
        if (picked[0] != (int)i) continue;
        MuseumPlayer& e = squadEntry(h, p, seen, i);
        ++e.cleanSheets;
        museumOfferRecord(h, REC_CLEAN_SHEETS, e.cleanSheets, c.year, c.season.date, p.name, "", p.id);
    }
}

// One side of a fixture's events in its club's museum, opened.
void eventsSide(Career& c, ClubHistory& h, const Competition& comp, int competition, int match, int side) {
    const MatchRes& m = comp.matches[match];
    const int team = side == 0 ? m.home : m.away;
    if (!insertKey(h.seenEvents, museumFixtureKey(competition, match))) return;
    const Team& t = g_world.teams[team];
    const SeenPlayer* const seen = observeSquad(c, h, team);
    if (!t.squadReady) return;
    const int opp = side == 0 ? m.awayGoals : m.homeGoals;
    const int own = side == 0 ? m.homeGoals : m.awayGoals;
    if (opp == 0) creditCleanSheet(c, h, team, seen);
    if (t.captainId != 0)
        for (size_t i = 0; i < t.squad.size(); ++i)
            if (t.squad[i].id == t.captainId) {
                ++squadEntry(h, t.squad[i], seen, i).captaincies;
                break;
            }
    creditGoals(c, h, comp, competition, match, team, own, seen);
}

// Finals and legendary matches of the fixture this season, each given `apply`.
template <class F>
void storedMatchesOf(ClubHistory& h, int year, int competition, int match, F apply) {
    for (std::vector<MuseumMatch>* list : {&h.finals, &h.legendary})
        for (MuseumMatch& m : *list)
            if (m.season == year && m.competition == competition && m.match == match) apply(m);
}

}  // namespace

namespace {

// The teams that have a museum, as bits: the tracking test runs for both sides
// of every match of the world, where walking the map cost more than the rest
// of the museums together. Museums are only ever added, or all dropped (a new
// career, a load, the pruning of an old file's museums), so the bits are made
// again whenever the number of museums changes, and after a load refills the
// map.
struct MuseumKeys {
    const void* map = nullptr;
    size_t count = SIZE_MAX;
    std::vector<uint64_t> bits;
};
MuseumKeys g_museumKeys;

// Kept out of the tracking test, which runs with far fewer registers to save.
[[gnu::noinline]] void remakeKeys(const Career& c) {
    MuseumKeys& keys = g_museumKeys;
    keys.map = &c.museums;
    keys.count = c.museums.size();
    keys.bits.clear();
    for (const auto& entry : c.museums) {
        const int32_t key = entry.first;
        if (key < 0) continue;
        if ((size_t)key / 64 >= keys.bits.size()) keys.bits.resize((size_t)key / 64 + 1, 0);
        keys.bits[(size_t)key / 64] |= uint64_t{1} << (key % 64);
    }
}

bool hasMuseum(const Career& c, int team) {
    const MuseumKeys& keys = g_museumKeys;
    if (keys.map != &c.museums || keys.count != c.museums.size()) remakeKeys(c);
    return (size_t)team / 64 < keys.bits.size() && (keys.bits[(size_t)team / 64] >> (team % 64) & 1);
}

// A museum the hooks just opened, into bits that stood for the map before it.
void museumKeyAdded(const Career& c, int team) {
    MuseumKeys& keys = g_museumKeys;
    if (keys.map != &c.museums || keys.count + 1 != c.museums.size() || team < 0) return;
    if ((size_t)team / 64 >= keys.bits.size()) keys.bits.resize((size_t)team / 64 + 1, 0);
    keys.bits[(size_t)team / 64] |= uint64_t{1} << (team % 64);
    keys.count = c.museums.size();
}

} // namespace

void museumKeysChanged() {
    g_museumKeys.count = SIZE_MAX;
    ++g_seenGeneration;
    for (MuseumTrackingSpan* span = MuseumTrackingSpan::current(); span; span = span->outer) {
        span->answers.clear();
        span->untracked.clear();
        span->blocks.clear();
    }
}

namespace {

bool workOutTracked(const Career& c, int team) {
    if (!g_world.validTeam(team) || !c.museumEnabled()) return false;
    // The usual answer, an untracked club of another nation, reads only the
    // team record's first fields.
    const Team& t = g_world.teams[team];
    if (t.kind != 1) return false;
    if (team != c.userTeam && !hasMuseum(c, team)) {
        if (!g_world.validTeam(c.userTeam)) return false;
        if (t.parent != c.userTeam &&
            (t.parent >= 0 || t.nation != g_world.teams[c.userTeam].nation || teamLevel(team) >= 6))
            return false;
    }
    return !t.freeAgentPool && t.category != CAT_YOUTH_CENTRE;
}

}  // namespace

MuseumTrackingSpan::MuseumTrackingSpan(const Career* of) : career(of), outer(current_) {
    current_ = this;
    ++g_seenGeneration;
}

MuseumTrackingSpan::~MuseumTrackingSpan() {
    current_ = outer;
    ++g_seenGeneration;
}

namespace {

[[gnu::noinline]] void restartSpan(MuseumTrackingSpan& span, const Career& c) {
    span.userTeam = c.userTeam;
    span.answers.assign(g_world.teams.size(), 0);
    span.untracked.assign((g_world.teams.size() + 63) / 64, 0);
    span.blocks.clear();
}

[[gnu::noinline]] bool rememberTracked(MuseumTrackingSpan& span, const Career& c, int team) {
    const bool tracked = workOutTracked(c, team);
    if (tracked) {
        // A new block moves the others: the hooks take pointers to blocks
        // only once both sides of a fixture have been answered.
        span.answers[team] = (uint32_t)(2 + span.blocks.size());
        span.blocks.emplace_back();
    } else {
        span.answers[team] = 1;
        if ((size_t)team / 64 < span.untracked.size()) span.untracked[team / 64] |= uint64_t{1} << (team % 64);
    }
    return tracked;
}

// museumTracked, inlined into the hooks that ask it for every fixture.
[[gnu::always_inline]] inline bool trackedNow(const Career& c, int team) {
    MuseumTrackingSpan* const span = MuseumTrackingSpan::current();
    if (!span || span->career != &c || team < 0) return workOutTracked(c, team);
    if (span->userTeam != c.userTeam || span->answers.size() != g_world.teams.size()) [[unlikely]]
        restartSpan(*span, c);
    if ((size_t)team >= span->answers.size()) return false;   // no such team
    const uint32_t known = span->answers[team];
    if (known) [[likely]] return known >= 2;
    return rememberTracked(*span, c, team);
}

}  // namespace

bool museumTracked(const Career& c, int team) { return trackedNow(c, team); }

bool museumKept(const Career& c, int club) { return hasMuseum(c, club); }

namespace {

// True when the span living now already knows that neither side of the
// fixture is tracked (museumUntrackedFixture), for the hooks' other callers.
[[gnu::always_inline]] inline bool untrackedFixture(const Career& c, int competition, int match) {
    if ((size_t)(uint32_t)competition >= c.season.competitions.size()) return false;
    const Competition& comp = c.season.competitions[competition];
    if ((size_t)(uint32_t)match >= comp.matches.size()) return false;
    const MatchRes& m = comp.matches[match];
    return museumUntrackedFixture(c, m.home, m.away);
}

// The fixture museumMatch handled last while a span lived, and the museums
// of its tracked sides (null untracked): the events of the same fixture,
// which follow at once, take them instead of looking them up again.
struct LastFixture {
    uint64_t generation = 0;             // g_seenGeneration then; 0 none
    const Career* career = nullptr;
    int32_t competition = -1, match = -1, year = 0;
    size_t museumCount = 0;              // the number of museums then
    ClubHistory* sides[2] = {};
};
LastFixture g_lastFixture;

void rememberFixture(const Career& c, int competition, int match, ClubHistory* home, ClubHistory* away) {
    const MuseumTrackingSpan* const span = MuseumTrackingSpan::current();
    if (!span || span->career != &c) return;
    g_lastFixture = {g_seenGeneration, &c, competition, match, c.year, c.museums.size(), {home, away}};
}

// The sides museumMatch found for the fixture, when nothing since can have
// moved them; null otherwise.
const LastFixture* lastFixture(const Career& c, int competition, int match) {
    const LastFixture& f = g_lastFixture;
    if (f.generation != g_seenGeneration || f.career != &c || f.competition != competition || f.match != match ||
        f.year != c.year || f.museumCount != c.museums.size())
        return nullptr;
    const MuseumTrackingSpan* const span = MuseumTrackingSpan::current();
    return span && span->career == &c ? &f : nullptr;
}

// Where museumSummary last found a fixture of each competition (by index).
struct RoundHint {
    int32_t stage = -1, round = -1;
};
std::vector<RoundHint> g_roundHints;

}  // namespace

namespace {

// The stage of the round that holds the fixture (-1 none), its date into
// the summary and its place into the hint.
[[gnu::noinline]] int searchRound(const Competition& comp, int match, MuseumMatch& s, RoundHint& hint) {
    for (int st = 0; st < (int)comp.stages.size(); ++st)
        for (int round = 0; round < (int)comp.stages[st].rounds.size(); ++round) {
            const Round& r = comp.stages[st].rounds[round];
            if (std::find(r.matches.begin(), r.matches.end(), match) != r.matches.end()) {
                s.date = r.date;
                hint = {st, round};
                return st;
            }
        }
    return -1;
}

// museumSummary without its texts (competition, clubs, venue): false, and
// nothing written, for a fixture the career does not have.
bool summaryFigures(const Career& c, int competition, int match, MuseumMatch& s) {
    if (!validCompetition(c, competition)) return false;
    const Competition& comp = c.season.competitions[competition];
    if (match < 0 || match >= (int)comp.matches.size()) return false;
    const MatchRes& m = comp.matches[match];
    s.season = c.year;
    s.competition = competition;
    s.match = match;
    s.home = m.home;
    s.away = m.away;
    s.homeGoals = std::max<int>(0, m.homeGoals);
    s.awayGoals = std::max<int>(0, m.awayGoals);
    s.homePens = m.homePens;
    s.awayPens = m.awayPens;
    s.extraTime = m.extraTime ? 1 : 0;
    s.date = c.season.date;
    // A fixture belongs to one round, and a competition's fixtures are
    // summarised round after round: the round of the competition's last
    // summary is looked at before the others.
    if (g_roundHints.size() < c.season.competitions.size()) g_roundHints.resize(c.season.competitions.size());
    RoundHint& hint = g_roundHints[competition];
    int stageOf = -1;
    if (hint.stage >= 0 && hint.stage < (int)comp.stages.size() &&
        hint.round < (int)comp.stages[hint.stage].rounds.size()) {
        const Round& r = comp.stages[hint.stage].rounds[hint.round];
        if (std::find(r.matches.begin(), r.matches.end(), match) != r.matches.end()) {
            s.date = r.date;
            stageOf = hint.stage;
        }
    }
    if (stageOf < 0) [[unlikely]]
        stageOf = searchRound(comp, match, s, hint);
    if (s.homeGoals != s.awayGoals) s.winner = s.homeGoals > s.awayGoals ? m.home : m.away;
    else if (m.homePens >= 0) s.winner = m.homePens > m.awayPens ? m.home : m.away;
    const int last = (int)comp.stages.size() - 1;
    if (stageOf >= 0 && stageOf == last && comp.stages[last].ties.size() == 1 && !minorCup(c, competition)) {
        const std::string& name = comp.stages[last].name;
        if (comp.finished || name.find("Finale") != std::string::npos || name == "Final") s.isFinal = 1;
    }
    return true;
}

// The texts of a summary summaryFigures wrote.
void summaryTexts(const Career& c, MuseumMatch& s) {
    const int competition = s.competition;
    const Competition& comp = c.season.competitions[competition];
    const MatchRes& m = comp.matches[s.match];
    setText(s.competitionName, comp.name);
    if (g_world.validTeam(m.home)) setText(s.homeName, g_world.teams[m.home].name);
    if (g_world.validTeam(m.away)) setText(s.awayName, g_world.teams[m.away].name);
    if (m.neutral) {
        auto venue = c.finalVenues.find(competition);
        setText(s.venue, venue != c.finalVenues.end() ? std::string_view(venue->second)
                                                      : std::string_view("Terrain neutre (non renseigné)"));
    } else if (g_world.validTeam(m.home)) {
        setText(s.venue, g_world.teams[m.home].stadium);
    }
}

}  // namespace

MuseumMatch museumSummary(const Career& c, int competition, int match) {
    MuseumMatch s;
    if (summaryFigures(c, competition, match, s)) summaryTexts(c, s);
    return s;
}

bool Career::museumEnabled() const { return mode == MODE_CLUB && !opts[OPT_PLAY_ONLY] && !euroOnly; }

// --- Hooks ---------------------------------------------------------------------------------

namespace {

// The next fixture's hooks, asked for ahead: the fixture after a tracked
// one is mostly another of the same round of a tracked league, and its
// clubs' museums were last read a round ago. The museum's record and key
// lines first, then (at the events, when those lines are in) what they
// point to. Only museums already found in the span are asked for.
void prefetchLines(const void* at, size_t bytes) {
    const char* const p = static_cast<const char*>(at);
    for (size_t offset = 0; offset < bytes; offset += 64) __builtin_prefetch(p + offset);
}

// The next fixture's sides whose museums the span has found, with their blocks.
template <class F>
void eachNextSide(const Career& c, int competition, int match, F apply) {
    const Competition& comp = c.season.competitions[competition];
    if ((size_t)match + 1 >= comp.matches.size()) return;
    const MatchRes& next = comp.matches[match + 1];
    MuseumTrackingSpan* const span = MuseumTrackingSpan::current();
    for (int team : {(int)next.home, (int)next.away}) {
        const ClubBlock* const block = team >= 0 ? blockOf(span, (size_t)team) : nullptr;
        if (block && block->generation == g_seenGeneration && block->career == &c && block->history)
            apply(*block, *block->history);
    }
}

void prefetchNextMuseums(const Career& c, int competition, int match) {
    eachNextSide(c, competition, match, [](const ClubBlock& block, const ClubHistory& h) {
        prefetchLines(&h, offsetof(ClubHistory, trophies));
        prefetchLines(&block, offsetof(ClubBlock, seen.players));
    });
}

void prefetchNextRows(const Career& c, int competition, int match) {
    eachNextSide(c, competition, match, [](const ClubBlock& block, const ClubHistory& h) {
        if (!h.seasons.empty()) __builtin_prefetch(&h.seasons.back());
        if (!h.seenMatches.empty()) __builtin_prefetch(&h.seenMatches.back());
        if (!h.seenEvents.empty()) __builtin_prefetch(&h.seenEvents.back());
        if (!h.seenGates.empty()) __builtin_prefetch(&h.seenGates.back());
        const size_t places = std::min<size_t>(block.seen.places, SEEN_PLACES);
        prefetchLines(block.seen.players, places * sizeof(SeenPlayer));
    });
}

[[gnu::noinline]] void matchHook(Career& c, int competition, int match) {
    if (!c.museumEnabled() || !validCompetition(c, competition)) return;
    const Competition& comp = c.season.competitions[competition];
    if (comp.kind == FRIENDLY_KIND || match < 0 || match >= (int)comp.matches.size()) return;
    const MatchRes& m = comp.matches[match];
    if (!m.played || m.home < 0 || m.away < 0) return;
    const bool home = trackedNow(c, m.home), away = trackedNow(c, m.away);
    if (!home && !away) return;
    MuseumMatch s;
    summaryFigures(c, competition, match, s);
    LazySummary summary(c, s);
    ClubHistory* const homeMuseum = home ? &matchSide(c, comp, competition, summary, 0) : nullptr;
    ClubHistory* const awayMuseum = away ? &matchSide(c, comp, competition, summary, 1) : nullptr;
    rememberFixture(c, competition, match, homeMuseum, awayMuseum);
    prefetchNextMuseums(c, competition, match);
}

[[gnu::noinline]] void eventsHook(Career& c, int competition, int match) {
    if (!c.museumEnabled() || !validCompetition(c, competition)) return;
    const Competition& comp = c.season.competitions[competition];
    if (comp.kind == FRIENDLY_KIND || match < 0 || match >= (int)comp.matches.size()) return;
    const MatchRes& m = comp.matches[match];
    if (!m.played) return;
    if (const LastFixture* f = lastFixture(c, competition, match)) {
        for (int side = 0; side < 2; ++side)
            if (f->sides[side]) eventsSide(c, *f->sides[side], comp, competition, match, side);
    } else {
        for (int side = 0; side < 2; ++side) {
            const int team = side == 0 ? m.home : m.away;
            if (trackedNow(c, team)) eventsSide(c, openHistory(c, team), comp, competition, match, side);
        }
    }
    prefetchNextRows(c, competition, match);
}

}  // namespace

namespace {

// The fixture museumMatch found untracked last: its events, which follow at
// once, need not ask again.
struct LastUntracked {
    uint64_t generation = 0;             // g_seenGeneration then
    const Career* career = nullptr;
    int32_t userTeam = -1, competition = -1, match = -1;
};
LastUntracked g_lastUntracked;

}  // namespace

void Career::museumMatch(int competition, int match) {
    if (!g_museumHooksOn) return;
    if (untrackedFixture(*this, competition, match)) {
        g_lastUntracked = {g_seenGeneration, this, userTeam, competition, match};
        return;
    }
    matchHook(*this, competition, match);
}

void Career::museumEvents(int competition, int match) {
    if (!g_museumHooksOn) return;
    const LastUntracked& last = g_lastUntracked;
    if (last.match == match && last.competition == competition && last.career == this &&
        last.generation == g_seenGeneration && last.userTeam == userTeam)
        return;
    if (!untrackedFixture(*this, competition, match)) eventsHook(*this, competition, match);
}

void Career::museumAttendance(int competition, int match, int attendance) {
    if (!g_museumHooksOn || competition < 0 || attendance < 0 || !validCompetition(*this, competition)) return;
    const Competition& comp = season.competitions[competition];
    if (match < 0 || match >= (int)comp.matches.size()) return;
    const int team = comp.matches[match].home;
    if (!museumTracked(*this, team)) return;
    ClubHistory& h = openHistory(*this, team);
    if (!insertKey(h.seenGates, museumFixtureKey(competition, match))) return;
    MuseumSeason& row = h.seasons.back();
    row.attendanceTotal += attendance;
    ++row.homeGates;
    row.avgAttendance = row.attendanceTotal / row.homeGates;
    row.maxAttendance = std::max(row.maxAttendance, attendance);
    museumOfferRecord(h, REC_ATTENDANCE, attendance, year, season.date, g_world.teams[team].stadium, comp.name, 0);
    if (!h.stadiums.empty())
        h.stadiums.back().recordAttendance = std::max(h.stadiums.back().recordAttendance, attendance);
    storedMatchesOf(h, year, competition, match, [attendance](MuseumMatch& m) { m.attendance = attendance; });
}

void Career::museumEnrich(int competition, int match, const MuseumMatch& detail) {
    if (!g_museumHooksOn || !museumEnabled() || !validCompetition(*this, competition)) return;
    const Competition& comp = season.competitions[competition];
    if (match < 0 || match >= (int)comp.matches.size()) return;
    const MatchRes& m = comp.matches[match];
    for (int team : {(int)m.home, (int)m.away}) {
        auto it = museums.find(team);
        if (team < 0 || it == museums.end()) continue;
        ClubHistory& h = it->second;
        if (detail.attendance >= 0)
            museumOfferRecord(h, REC_ATTENDANCE, detail.attendance, year, season.date, textOf(detail.venue),
                              comp.name, 0);
        storedMatchesOf(h, year, competition, match, [&detail](MuseumMatch& s) {
            s.liveLineups = detail.liveLineups;
            std::memcpy(s.playerIds, detail.playerIds, sizeof s.playerIds);
            std::memcpy(s.playerNames, detail.playerNames, sizeof s.playerNames);
            std::memcpy(s.homeCaptain, detail.homeCaptain, sizeof s.homeCaptain);
            std::memcpy(s.awayCaptain, detail.awayCaptain, sizeof s.awayCaptain);
            s.attendance = detail.attendance;
            std::memcpy(s.venue, detail.venue, sizeof s.venue);
        });
    }
}

void Career::museumTransfer(const Player& player, int fromClub, int toClub, int fee) {
    if (!g_museumHooksOn) return;
    if (museumTracked(*this, fromClub)) {
        ClubHistory& h = openHistory(*this, fromClub);
        observe(*this, h, player);
        if (fee > 0) museumOfferRecord(h, REC_FEE_OUT, fee, year, season.date, player.name, "", 0);
    }
    if (museumTracked(*this, toClub)) {
        ClubHistory& h = openHistory(*this, toClub);
        if (fee > 0) museumOfferRecord(h, REC_FEE_IN, fee, year, season.date, player.name, "", 0);
    }
}
