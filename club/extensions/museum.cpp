// The club museums (see museum.h): opening a club's museum and its season
// row, records, timeline entries, refreshing a club from its data, crediting
// players, summarising fixtures; the match, transfer and departure hooks;
// trophies and the two season-end passes.
#include "club/extensions/museum.h"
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
#include "club/extensions/personality.h"
#include "world/positions.h"
#include "world/text.h"
#include "world/world.h"

bool g_museumHooksOn = true;

namespace {

// Moves on whenever what the hooks remember from one call to the next may no
// longer stand: a tracking span starts or ends, or the museums were replaced.
uint64_t g_seenGeneration = 1;

constexpr const char* CATEGORY_NAMES[] = {
    "Tous",                  // 0
    "Trophées",              // 1
    "Montées / descentes",   // 2
    "Joueurs",               // 3
    "Stades",                // 4
    "Records",               // 5
    "Europe",                // 6
    "Direction",             // 7
};
static_assert(std::size(CATEGORY_NAMES) == NUM_MUSEUM_CATEGORIES);

constexpr const char* RECORD_NAMES[] = {
    "Apparitions",                    // 0
    "Buts",                           // 1
    "Passes décisives",               // 2
    "Matchs sans encaisser (G)",      // 3
    "Saisons au club",                // 4
    "Plus jeune joueur",              // 5
    "Plus vieux joueur",              // 6
    "Plus jeune buteur",              // 7
    "Plus vieux buteur",              // 8
    "Plus large victoire (écart)",    // 9
    "Plus large défaite (écart)",     // 10
    "Buts dans un match",             // 11
    "Série sans défaite",             // 12
    "Série de victoires",             // 13
    "Série sans encaisser",           // 14
    "Points en championnat",          // 15
    "Victoires en championnat",       // 16
    "Buts en championnat",            // 17
    "Moins de buts encaissés",        // 18
    "Différence de buts",             // 19
    "Affluence",                      // 20
    "Transfert entrant (kEUR)",       // 21
    "Transfert sortant (kEUR)",       // 22
    "Budget (kEUR)",                  // 23
    "Valeur d'effectif (kEUR)",       // 24
    "Buts d'un joueur / saison",      // 25
};
static_assert(std::size(RECORD_NAMES) == NUM_MUSEUM_RECORDS);

enum RecordKind : int {
    REC_APPS = 0, REC_GOALS = 1, REC_ASSISTS = 2, REC_CLEAN_SHEETS = 3, REC_SEASONS = 4,
    REC_YOUNGEST = 5, REC_OLDEST = 6, REC_YOUNGEST_SCORER = 7, REC_OLDEST_SCORER = 8,
    REC_WIN_MARGIN = 9, REC_LOSS_MARGIN = 10, REC_MATCH_GOALS = 11,
    REC_UNBEATEN = 12, REC_WINS_RUN = 13, REC_CLEAN_RUN = 14,
    REC_POINTS = 15, REC_LEAGUE_WINS = 16, REC_LEAGUE_GOALS = 17, REC_FEWEST_CONCEDED = 18, REC_GOAL_DIFF = 19,
    REC_ATTENDANCE = 20, REC_FEE_IN = 21, REC_FEE_OUT = 22, REC_BUDGET = 23, REC_SQUAD_VALUE = 24,
    REC_SEASON_GOALS = 25,
};

constexpr int FRIENDLY_KIND = 12;
constexpr size_t SEASON_FIXTURES = 64;   // more than most clubs play in a season

bool lowerIsBetter(int kind) {
    return kind == REC_YOUNGEST || kind == REC_YOUNGEST_SCORER || kind == REC_FEWEST_CONCEDED;
}

// The last record entry of a kind, found where it was last seen when it is
// still there (entries are only ever appended), else searched for.
[[gnu::noinline]] MuseumRecord* searchRecord(ClubHistory& h, int kind) {
    const bool cached = kind >= 0 && kind < NUM_MUSEUM_RECORDS;
    for (size_t i = h.records.size(); i-- > 0;)
        if (h.records[i].kind == kind) {
            if (cached && i < 255) h.recordSlot[kind] = (uint8_t)(i + 1);
            return &h.records[i];
        }
    return nullptr;
}

inline MuseumRecord* findRecord(ClubHistory& h, int kind) {
    if (kind >= 0 && kind < NUM_MUSEUM_RECORDS) {
        const size_t slot = h.recordSlot[kind];
        if (slot > 0 && slot <= h.records.size() && h.records[slot - 1].kind == kind) return &h.records[slot - 1];
    }
    return searchRecord(h, kind);
}

// A club's record values by kind (the last entry of each kind, as
// findRecord reads them), kept while a season advances: a fixture offers a
// dozen records of each side and most change nothing, so these few lines
// answer instead of a record entry each. Made again when the records were
// added to, dropped or moved, at a span's start or end and after a load;
// museumOfferRecord, the one writer of a value, writes here too.
struct RecordValues {
    uint64_t generation = 0;             // g_seenGeneration when made; 0 never
    const ClubHistory* history = nullptr;
    const MuseumRecord* records = nullptr;   // the records' storage and count when made
    size_t count = 0;
    uint32_t held = 0;                   // by kind: someone holds it
    int64_t values[NUM_MUSEUM_RECORDS];
};
// By team, in blocks of 64 teams made as a team of theirs is first asked
// for: a world has tens of thousands of teams and a few hundred museums.
constexpr size_t VALUES_BLOCK = 64;
std::vector<std::unique_ptr<RecordValues[]>> g_recordValues;

[[gnu::noinline]] RecordValues* makeValuesBlock(size_t team) {
    const size_t block = team / VALUES_BLOCK;
    if (block >= g_recordValues.size()) g_recordValues.resize(block + 1);
    std::unique_ptr<RecordValues[]>& values = g_recordValues[block];
    if (!values) values = std::make_unique<RecordValues[]>(VALUES_BLOCK);
    return &values[team % VALUES_BLOCK];
}

[[gnu::always_inline]] inline RecordValues* valuesOf(size_t team, bool make) {
    const size_t block = team / VALUES_BLOCK;
    if (block < g_recordValues.size() && g_recordValues[block]) [[likely]]
        return &g_recordValues[block][team % VALUES_BLOCK];
    return make ? makeValuesBlock(team) : nullptr;
}

[[gnu::noinline]] void makeRecordValues(RecordValues& v, const ClubHistory& h) {
    v.generation = g_seenGeneration;
    v.history = &h;
    v.records = h.records.data();
    v.count = h.records.size();
    v.held = 0;
    for (const MuseumRecord& rec : h.records)
        if (rec.kind >= 0 && rec.kind < NUM_MUSEUM_RECORDS) {
            v.held |= uint32_t{1} << rec.kind;
            v.values[rec.kind] = rec.value;
        }
}

// The club's values while a span lives, else null (records are then read).
RecordValues* recordValues(const ClubHistory& h) {
    const MuseumTrackingSpan* const span = MuseumTrackingSpan::current();
    if (!span || h.club < 0 || (size_t)h.club >= g_world.teams.size()) return nullptr;
    RecordValues* const v = valuesOf((size_t)h.club, true);
    if (v->generation != g_seenGeneration || v->history != &h || v->records != h.records.data() ||
        v->count != h.records.size()) [[unlikely]]
        makeRecordValues(*v, h);
    return v;
}

// The value a kind's record holds, false when nobody holds it: from the
// club's values when given (recordValues), else from the records.
[[gnu::always_inline]] inline bool recordValue(ClubHistory& h, const RecordValues* values, int kind,
                                               int64_t& value) {
    if (values && kind >= 0 && kind < NUM_MUSEUM_RECORDS) {
        value = values->values[kind];
        return values->held >> kind & 1;
    }
    const MuseumRecord* rec = findRecord(h, kind);
    if (rec) value = rec->value;
    return rec != nullptr;
}

// True when offering the value would change the kind's record: nobody holds
// it yet, or the value is better. Most offers change nothing; asking first
// spares making the holder's texts.
[[gnu::always_inline]] inline bool improves(ClubHistory& h, const RecordValues* values, int kind, int64_t value) {
    int64_t held;
    return !recordValue(h, values, kind, held) || (lowerIsBetter(kind) ? value < held : value > held);
}

bool managedByUser(const ClubHistory& h) { return !h.managers.empty(); }

bool periodOpen(const ClubHistory& h) { return !h.managers.empty() && h.managers.back().lastSeason == 0; }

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

bool validCompetition(const Career& c, int competition) {
    return competition >= 0 && competition < (int)c.season.competitions.size();
}

// The career's regional rounds of the national cup and its Intertoto cup:
// neither crowns anybody nor plays a final of its own.
bool minorCup(const Career& c, int competition) {
    if (competition == c.intertotoComp) return true;
    return std::find(c.cdfRegionalComps.begin(), c.cdfRegionalComps.end(), competition) != c.cdfRegionalComps.end();
}

bool europeanCup(const Career& c, int competition) {
    if (competition < 0) return false;
    return competition == c.uclComp || competition == c.uelComp || competition == c.ueclComp ||
           competition == c.euroSuperCupComp || competition == c.intertotoComp;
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

// The museum of a tracked team, opened (with its archive entry) and its
// season row of the current year opened.
ClubHistory& openHistory(Career& c, int team);

// Where each team stands in the career's pyramids (pyramid, pool, group and
// place in the group), made once for the many season rows a year opens:
// walking every pyramid for each row cost more than the rest of opening it.
// An answer is used only after checking that the group still holds the team
// at that place; anything else asks Career::tierOfTeam.
struct GroupPlace {
    int32_t pyramid = -1, pool = -1, group = -1, at = -1;
};
struct TierIndex {
    const Career* career = nullptr;
    int year = 0;
    const Pyramid* pyramids = nullptr;   // the career's pyramid list it was made from
    size_t pyramidCount = 0;
    std::vector<GroupPlace> places;   // by team; pyramid -1 unknown or met twice
};
TierIndex g_tierIndex;

void buildTierIndex(const Career& c) {
    TierIndex& index = g_tierIndex;
    index.career = &c;
    index.year = c.year;
    index.pyramids = c.pyramids.data();
    index.pyramidCount = c.pyramids.size();
    index.places.assign(g_world.teams.size(), GroupPlace{});
    std::vector<uint8_t> met(g_world.teams.size(), 0);
    for (int p = 0; p < (int)c.pyramids.size(); ++p)
        for (int q = 0; q < (int)c.pyramids[p].pools.size(); ++q) {
            const Pool& pool = c.pyramids[p].pools[q];
            for (int g = 0; g < (int)pool.groups.size(); ++g)
                for (int at = 0; at < (int)pool.groups[g].size(); ++at) {
                    const int32_t team = pool.groups[g][at];
                    if (team < 0 || team >= (int)met.size()) continue;
                    if (met[team]) {
                        index.places[team] = GroupPlace{};   // met twice: the career answers
                    } else {
                        met[team] = 1;
                        index.places[team] = GroupPlace{p, q, g, at};
                    }
                }
        }
}

// The place of the team the index holds, when the pyramids still agree.
bool indexedPlace(const Career& c, int team, GroupPlace& out) {
    const TierIndex& index = g_tierIndex;
    if (team < 0 || (size_t)team >= index.places.size()) return false;
    const GroupPlace& place = index.places[team];
    if (place.pyramid < 0 || place.pyramid >= (int)c.pyramids.size()) return false;
    const Pyramid& pyramid = c.pyramids[place.pyramid];
    if (place.pool >= (int)pyramid.pools.size()) return false;
    const Pool& pool = pyramid.pools[place.pool];
    if (place.group >= (int)pool.groups.size() || place.at >= (int)pool.groups[place.group].size()) return false;
    if (pool.groups[place.group][place.at] != team) return false;
    out = place;
    return true;
}

// Career::tierOfTeam, through the index when it knows the team. The index is
// made again for a new year, and when a team it knows is no longer where it
// was (the pyramids changed).
int rowTier(const Career& c, int team, int* pyramidOut, int* poolOut, int* groupOut) {
    if (c.euroOnly) return -1;
    const TierIndex& index = g_tierIndex;
    if (index.career != &c || index.year != c.year || index.pyramids != c.pyramids.data() ||
        index.pyramidCount != c.pyramids.size())
        buildTierIndex(c);
    GroupPlace place;
    bool known = indexedPlace(c, team, place);
    if (!known && team >= 0 && (size_t)team < g_tierIndex.places.size() && g_tierIndex.places[team].pyramid >= 0) {
        buildTierIndex(c);
        known = indexedPlace(c, team, place);
    }
    if (!known) return c.tierOfTeam(team, pyramidOut, poolOut, groupOut);
    *pyramidOut = place.pyramid;
    *poolOut = place.pool;
    *groupOut = place.group;
    return c.pyramids[place.pyramid].pools[place.pool].tier;
}

// The current season row, opened when the year's row is missing; a new year
// also empties the key sets.
MuseumSeason& activeRow(Career& c, ClubHistory& h) {
    if (h.seasons.empty() || h.seasons.back().season != c.year) {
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
    if (h.seenSeason != c.year) {
        h.seenSeason = c.year;
        h.seenMatches.clear();
        h.seenEvents.clear();
        h.seenGates.clear();
        // Room for a season's fixtures, made once instead of by doubling.
        h.seenMatches.reserve(SEASON_FIXTURES);
        h.seenEvents.reserve(SEASON_FIXTURES);
        h.seenGates.reserve(SEASON_FIXTURES / 2);
    }
    return h.seasons.back();
}

// The museums the hooks found while the span living now began, by team: a
// season finds each tracked club's museum twice a fixture. Museums are only
// added while a span lives; a span's start or end, or new museums (a load),
// make the table start again.
struct FoundMuseums {
    uint64_t generation = 0;             // g_seenGeneration when filled
    const Career* career = nullptr;
    std::vector<ClubHistory*> byTeam;
};
FoundMuseums g_foundMuseums;

ClubHistory* foundMuseum(const Career& c, int team) {
    const FoundMuseums& found = g_foundMuseums;
    if (found.generation != g_seenGeneration || found.career != &c || (size_t)team >= found.byTeam.size())
        return nullptr;
    return found.byTeam[team];
}

void noteFound(const Career& c, int team, ClubHistory& h) {
    const MuseumTrackingSpan* const span = MuseumTrackingSpan::current();
    if (!span || span->career != &c || team < 0 || (size_t)team >= g_world.teams.size()) return;
    FoundMuseums& found = g_foundMuseums;
    if (found.generation != g_seenGeneration || found.career != &c) {
        found.generation = g_seenGeneration;
        found.career = &c;
        found.byTeam.assign(g_world.teams.size(), nullptr);
    }
    if (found.byTeam.size() < g_world.teams.size()) found.byTeam.resize(g_world.teams.size(), nullptr);
    found.byTeam[team] = &h;
}

void museumKeyAdded(const Career& c, int team);

ClubHistory& openHistory(Career& c, int team) {
    if (ClubHistory* known = foundMuseum(c, team)) {
        activeRow(c, *known);
        return *known;
    }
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

// A new entry for the player at the hall's end.
MuseumPlayer& appendPlayer(ClubHistory& h, const Player& p) {
    MuseumPlayer e;
    e.id = p.id;
    setText(e.name, p.name);
    h.players.push_back(e);
    h.playerHint = (uint32_t)h.players.size();
    return h.players.back();
}

MuseumPlayer& playerEntry(ClubHistory& h, const Player& p) {
    if (MuseumPlayer* e = findPlayerEntry(h, p.id)) return *e;
    return appendPlayer(h, p);
}

// The club's records as offers to them stand, read once per kind for a pass
// over a squad instead of once per offer: most players of a pass improve on
// none of them.
class RecordBars {
public:
    explicit RecordBars(ClubHistory& h) : h_(h), recordValues_(recordValues(h)) {
        // The club's values, kept while a span lives, are every bar at once.
        if (recordValues_) {
            known_ = (uint32_t{1} << NUM_MUSEUM_RECORDS) - 1;
            held_ = recordValues_->held;
            std::memcpy(values_, recordValues_->values, sizeof values_);
        }
    }

    // Offers the player's value (see museumOfferRecord) when it would change
    // the record. His name is read only then: it lies on a line of his record
    // that a simulated match does not read.
    [[gnu::always_inline]] void offer(int kind, int64_t value, int year, double date, const Player& holder) {
        const uint32_t bit = uint32_t{1} << kind;
        if (!(known_ & bit)) read(kind);
        if ((held_ & bit) && (lowerIsBetter(kind) ? value >= values_[kind] : value <= values_[kind])) return;
        store(kind, value, year, date, holder);
    }

private:
    [[gnu::noinline]] void read(int kind) {
        int64_t value = 0;
        const bool held = recordValue(h_, recordValues_, kind, value);
        known_ |= uint32_t{1} << kind;
        held_ = held ? held_ | uint32_t{1} << kind : held_ & ~(uint32_t{1} << kind);
        values_[kind] = held ? value : 0;
    }
    [[gnu::noinline]] void store(int kind, int64_t value, int year, double date, const Player& holder) {
        museumOfferRecord(h_, kind, value, year, date, holder.name, "", holder.id);
        held_ |= uint32_t{1} << kind;
        values_[kind] = value;
    }

    static_assert(NUM_MUSEUM_RECORDS <= 32);
    ClubHistory& h_;
    const RecordValues* recordValues_;   // the club's values while a span lives, else null
    uint32_t known_ = 0, held_ = 0;   // by kind: read, and held by someone
    int64_t values_[NUM_MUSEUM_RECORDS];
};

// Credits the growth of the player's season counters since the museum last
// saw them, and offers the player records.
void observeEntry(Career& c, const Player& p, MuseumPlayer& e, RecordBars& bars) {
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

// What the last squad pass of a club saw, while a season advances (a
// MuseumTrackingSpan lives): by squad place, the player's id and season
// counters and where his hall entry stands (-1 none). A club's squad is
// passed twice a fixture and mostly holds what the last pass saw: a player
// whose id and counters are as they were then has nothing to credit (his
// entry, or his having none, is as that pass left it), and a player whose
// counters moved finds his entry without a search. Only the hooks here write
// an entry's season counters; a hall that grew or moved, a new year, another
// squad size, a span's start or end, or new museums (a load) make the pass
// read everything again.
struct SeenPlayer {
    uint64_t key;        // seenKey
    int32_t assists, at;
};
// The player's id, goals and apps in one number.
[[gnu::always_inline]] inline uint64_t seenKey(const Player& p) {
    return (uint64_t)(uint32_t)p.id | (uint64_t)(uint16_t)p.goals << 32 | (uint64_t)(uint16_t)p.apps << 48;
}
struct SeenSquad {
    uint64_t generation = 0;             // g_seenGeneration when made; 0 never
    const ClubHistory* history = nullptr;
    const MuseumPlayer* hall = nullptr;  // the hall's storage and size after the pass
    size_t hallSize = 0;
    int32_t year = 0;
    std::vector<SeenPlayer> players;     // by squad place
};
std::vector<SeenSquad> g_seenSquads;     // by team

// The memory of the team's squad while a span of the career lives, else null.
SeenSquad* seenSquadOf(const Career& c, int team) {
    const MuseumTrackingSpan* span = MuseumTrackingSpan::current();
    if (!span || span->career != &c || team < 0 || (size_t)team >= g_world.teams.size()) return nullptr;
    if (g_seenSquads.size() < g_world.teams.size()) g_seenSquads.resize(g_world.teams.size());
    return &g_seenSquads[team];
}

// The pass over a squad the memory does not stand for: every player is
// looked up (the hall mostly follows the squad's order: players enter it in
// squad order as they first play, so the entry after the last one found is
// tried first, and an index is made at the first player it misses). Notes
// where each one stands into `seen` when given.
void observeSquadWhole(Career& c, ClubHistory& h, const Team& t, SeenPlayer* seen, RecordBars& bars) {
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

// Credits every squad player's growth (see observeEntry). Returns, by squad
// place, what the pass saw (where each entry stands) while a span lives,
// else null.
const SeenPlayer* observeSquad(Career& c, ClubHistory& h, int team) {
    const Team& t = g_world.teams[team];
    if (!t.squadReady) return nullptr;
    SeenSquad* seen = seenSquadOf(c, team);
    const size_t n = t.squad.size();
    RecordBars bars(h);
    if (!seen || seen->generation != g_seenGeneration || seen->history != &h || seen->hall != h.players.data() ||
        seen->hallSize != h.players.size() || seen->year != c.year || seen->players.size() != n) {
        if (seen) seen->players.resize(n);
        observeSquadWhole(c, h, t, seen ? seen->players.data() : nullptr, bars);
    } else {
        bool grown = false;   // an entry added by this pass (a later place may then find his)
        for (size_t i = 0; i < n; ++i) {
            const Player& p = t.squad[i];
            SeenPlayer& s = seen->players[i];
            const uint64_t key = seenKey(p);
            if (key == s.key && p.assists == s.assists) continue;
            int32_t at = s.at;
            if (p.id != (int32_t)(uint32_t)s.key || (at < 0 && grown) || (at >= 0 && h.players[at].id != p.id)) {
                const MuseumPlayer* e = findPlayerEntry(h, p.id);
                at = e ? (int32_t)(e - h.players.data()) : -1;
            }
            if (at < 0 && (p.apps > 0 || p.goals > 0 || p.assists > 0)) {
                at = (int32_t)h.players.size();
                appendPlayer(h, p);
                grown = true;
            }
            s = {key, p.assists, at};
            if (at < 0) continue;
            h.playerHint = (uint32_t)(at + 1);
            observeEntry(c, p, h.players[at], bars);
        }
    }
    if (!seen) return nullptr;
    seen->generation = g_seenGeneration;
    seen->history = &h;
    seen->hall = h.players.data();
    seen->hallSize = h.players.size();
    seen->year = c.year;
    return seen->players.data();
}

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

// The summary with its elevens, as it is stored.
MuseumMatch withElevens(MuseumMatch m) {
    fillEleven(m, 0, m.home);
    fillEleven(m, 1, m.away);
    return m;
}

int32_t stadiumCapacity(const Team& t) {
    int32_t places = 0;
    for (const StandInfo& s : t.stadiumInfo.stands) places += s.capacity + s.vipSeats;
    return places;
}

MuseumShirt shirtOf(const Career& c, const Team& t) {
    MuseumShirt s;
    s.season = c.year;
    for (int k = 0; k < 3; ++k) {
        s.shirtColour[k] = t.kits[k].shirt;
        s.secondColour[k] = t.kits[k].second;
        s.thirdColour[k] = t.kits[k].shorts;
        s.patternColour[k] = t.kits[k].socks;
        s.pattern[k] = t.kits[k].pattern;
    }
    s.thirdKit = t.hasThirdKit ? 1 : 0;
    setText(s.sponsor, t.shirtSponsor);
    return s;
}

bool sameShirt(const MuseumShirt& a, const MuseumShirt& b) {
    return std::memcmp(&a, &b, offsetof(MuseumShirt, sponsor)) == 0 && textOf(a.sponsor) == textOf(b.sponsor);
}

void refreshStadium(Career& c, ClubHistory& h, const Team& t) {
    const int32_t capacity = stadiumCapacity(t);
    if (h.stadiums.empty() || textOf(h.stadiums.back().name) != utf8Cut(t.stadium, sizeof(MuseumStadium::name) - 1)) {
        if (!h.stadiums.empty()) h.stadiums.back().lastSeason = c.year;
        MuseumStadium s;
        s.firstSeason = c.year;
        s.capacityStart = s.capacity = capacity;
        setText(s.name, t.stadium);
        setText(s.town, t.town);
        h.stadiums.push_back(s);
        museumAddEvent(h, c.year, c.season.date, MUSEUM_STADIUMS, "Stade : " + t.stadium);
    } else if (h.stadiums.back().capacity != capacity) {
        museumAddEvent(h, c.year, c.season.date, MUSEUM_STADIUMS,
                       fmt("Capacité du stade : %d -> %d places", h.stadiums.back().capacity, capacity));
        h.stadiums.back().capacity = capacity;
    }
}

void refreshManager(Career& c, ClubHistory& h, MuseumSeason& row, const Team& t) {
    const int64_t budget = c.manager.cash;
    if (!row.budgetKnown) {
        row.budgetStart = budget;
        row.budgetKnown = 1;
    }
    row.budgetEnd = budget;
    if (budget > 0) museumOfferRecord(h, REC_BUDGET, budget, c.year, c.season.date, t.name, "", 0);
    const std::string name = c.managerName.empty() ? std::string("Manager du joueur") : c.managerName;
    const std::string_view kept = utf8Cut(name, sizeof(MuseumManager::name) - 1);
    if (h.managers.empty() || h.managers.back().lastSeason != 0 || textOf(h.managers.back().name) != kept) {
        MuseumManager m;
        m.firstSeason = c.year;
        setText(m.name, name);
        h.managers.push_back(m);
        museumAddEvent(h, c.year, c.season.date, MUSEUM_DIRECTION, "Arrivée : " + name);
    }
    // Adding entries may have moved nothing of `seasons`, but take the row again.
    setText(h.seasons.back().manager, name);
}

// The legendary flags of a result, and the timeline's European milestones.
uint32_t europeanMilestones(Career& c, ClubHistory& h, const MuseumMatch& s, bool won) {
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
        return museumOfferRecord(h, kind, value, year, date, holder.text(opponent(), own, opp), compName(), 0);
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
    auto keep = [&]() -> const MuseumMatch& {
        if (!stored) stored = withElevens(summary.full());
        return *stored;
    };
    if (s.isFinal) {
        h.finals.push_back(keep());
        h.finals.back().legend = 0;
        museumAddEvent(h, year, date, MUSEUM_TROPHIES,
                       "Finale : " + std::string(compName()) + " contre " + std::string(opponent()) +
                           scoreText(own, opp));
    }
    uint32_t flags = 0;
    if (s.isFinal) flags |= LEGEND_FINAL;
    if (s.homeGoals > 4 || s.awayGoals > 4) flags |= LEGEND_FIVE_GOALS;
    if (s.homePens >= 0) flags |= LEGEND_SHOOT_OUT;
    if (resultRecord && big) flags |= LEGEND_RECORD;
    if (europeanCup(c, competition)) flags |= europeanMilestones(c, h, summary.full(), won);
    if (g_world.teams[team].status == 0 && !(h.milestones & MILESTONE_PRO)) {
        h.milestones |= MILESTONE_PRO;
        museumAddEvent(h, year, date, MUSEUM_GENERAL, "Premier match avec le statut professionnel");
    }
    if (flags) {
        h.legendary.push_back(keep());
        h.legendary.back().legend = flags;
    }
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
    if (opp == 0) {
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

// The trophy of a finished competition in its winner's museum.
void storeTrophy(Career& c, int competition) {
    const Competition& comp = c.season.competitions[competition];
    const int winner = comp.winner;
    ClubHistory& h = openHistory(c, winner);
    for (const MuseumTrophy& t : h.trophies)
        if (t.season == c.year && t.competition == competition) return;
    MuseumTrophy trophy;
    trophy.season = c.year;
    trophy.competition = competition;
    trophy.kind = comp.kind;
    trophy.date = c.season.date;
    setText(trophy.competitionName, comp.name);
    // Only a match of a last stage of one tie can be a final: the last one
    // found, in match order, is the deciding one.
    bool fromFixtures = false;
    if (!comp.stages.empty() && comp.stages.back().ties.size() == 1) {
        std::vector<int32_t> last;
        for (const Round& r : comp.stages.back().rounds) last.insert(last.end(), r.matches.begin(), r.matches.end());
        std::sort(last.begin(), last.end());
        for (int32_t m : last) {
            if (m < 0 || m >= (int)comp.matches.size() || !comp.matches[m].played) continue;
            const MuseumMatch s = museumSummary(c, competition, m);
            if (s.isFinal) trophy.final = s, fromFixtures = true;
        }
    }
    if (fromFixtures) trophy.final = withElevens(trophy.final);
    bool stored = false;
    for (const MuseumMatch& f : h.finals)
        if (f.season == c.year && f.competition == competition) trophy.final = f, stored = true;
    if (stored) trophy.final.winner = winner;
    h.trophies.push_back(trophy);
    ++h.seasons.back().trophyCount;
    museumAddEvent(h, c.year, c.season.date, MUSEUM_TROPHIES, "Vainqueur : " + comp.name);
    if (periodOpen(h)) ++h.managers.back().trophyCount;
    const Team& t = g_world.teams[winner];
    if (t.squadReady)
        for (const Player& p : t.squad)
            if (p.apps >= 1) ++playerEntry(h, p).trophyCount;
    for (int finalist : {trophy.final.home, trophy.final.away}) {
        auto it = c.museums.find(finalist);
        if (it == c.museums.end()) continue;
        for (std::vector<MuseumMatch>* list : {&it->second.finals, &it->second.legendary})
            for (MuseumMatch& m : *list)
                if (m.season == c.year && m.competition == competition && m.isFinal) m.winner = winner;
    }
}

// The final table line of the club's league this season.
void copyLeagueTable(const Career& c, MuseumSeason& row, int team) {
    if (!validCompetition(c, row.league)) return;
    const Competition& comp = c.season.competitions[row.league];
    if (comp.stages.empty() || comp.stages[0].groups.empty()) return;
    for (int g = 0; g < (int)comp.stages[0].groups.size(); ++g) {
        const std::vector<int32_t>& group = comp.stages[0].groups[g];
        if (std::find(group.begin(), group.end(), team) == group.end()) continue;
        const std::vector<Standing> table = comp.table(0, g);
        for (int rank = 0; rank < (int)table.size(); ++rank) {
            const Standing& s = table[rank];
            if (s.team != team) continue;
            row.position = rank + 1;
            row.played = s.played;
            row.won = s.won;
            row.drawn = s.drawn;
            row.lost = s.lost;
            row.goalsFor = s.goalsFor;
            row.goalsAgainst = s.goalsAgainst;
            row.points = s.points;
            return;
        }
    }
}

int legendScore(const Career& c, const MuseumPlayer& p, int club) {
    return 25 * p.seasonCount + p.apps + 50 * p.trophyCount + 2 * (p.captaincies + p.assists) +
           3 * (p.cleanSheets + p.goals) + 60 * p.awards + personalityLegendBonus(c, p.id, club);
}

// Seasons, the season's best players, awards and the hall of fame.
void closePlayers(Career& c, ClubHistory& h, MuseumSeason& row) {
    const int year = c.year;
    const double date = c.season.date;
    int keyScore = -1;
    for (MuseumPlayer& p : h.players) {
        if (p.countedSeason != year || p.seasonApps <= 0) continue;
        if (p.lastCountedSeason != year) {
            p.lastCountedSeason = year;
            ++p.seasonCount;
        }
        const MuseumPlayer now = p;
        museumOfferRecord(h, REC_SEASONS, now.seasonCount, year, date, textOf(now.name), "", now.id);
        if (now.clubSeasonGoals > row.topScorerGoals) {
            row.topScorer = now.id;
            row.topScorerGoals = now.clubSeasonGoals;
            setText(row.topScorerName, textOf(now.name));
        }
        if (now.seasonAssists > row.topAssisterAssists) {
            row.topAssister = now.id;
            row.topAssisterAssists = now.seasonAssists;
            setText(row.topAssisterName, textOf(now.name));
        }
        const int score = now.seasonGoals * 3 + now.seasonApps + now.seasonAssists * 2;
        if (score > keyScore) {
            keyScore = score;
            row.keyPlayer = now.id;
            setText(row.keyPlayerName, textOf(now.name));
        }
    }
    for (const SeasonAwards& awards : c.seasonAwards) {
        if (awards.year != year) continue;
        for (int k = 0; k < 6; ++k) {
            if (!awards.awarded[k] || awards.winners[k].team != h.club) continue;
            for (MuseumPlayer& p : h.players)
                if (p.id == awards.winners[k].playerId && p.id != 0) {
                    ++p.awards;
                    ++row.awards;
                    break;
                }
        }
        break;
    }
    int inducted = 0;
    for (const MuseumPlayer& p : h.players) inducted += p.hallOfFame ? 1 : 0;
    for (MuseumPlayer& p : h.players) {
        if (inducted >= 12) break;
        if (p.hallOfFame) continue;
        if (legendScore(c, p, h.club) > 1499 || (p.seasonCount >= 12 && p.apps >= 150)) {
            p.hallOfFame = 1;
            ++inducted;
            museumAddEvent(h, year, date, MUSEUM_PLAYERS, "Entrée au panthéon : " + std::string(textOf(p.name)));
        }
    }
}

void closeRow(Career& c, ClubHistory& h) {
    const int year = c.year;
    const double date = c.season.date;
    MuseumSeason& row = h.seasons.back();
    row.closed = 1;
    row.tierEnd = c.tierOfTeam(h.club);
    setText(row.levelEnd, c.teamLevelName(h.club));
    if (row.tierStart >= 0) {
        row.relegated = row.tierStart < row.tierEnd;
        row.promoted = row.tierEnd >= 0 && row.tierEnd < row.tierStart;
        if (row.promoted || row.relegated)
            museumAddEvent(h, year, date, MUSEUM_MOVES,
                           std::string(row.promoted ? "Promotion : " : "Relégation : ") +
                               std::string(textOf(row.levelStart)) + " -> " + std::string(textOf(row.levelEnd)));
    }
    if (row.promoted && periodOpen(h)) ++h.managers.back().promotions;
    closePlayers(c, h, h.seasons.back());
    museumTrim(h, year);
    MuseumSeason& closed = h.seasons.back();
    if (closed.played > 0) {
        const std::string league(textOf(closed.leagueName));
        bool changed = false;
        changed |= museumOfferRecord(h, REC_POINTS, closed.points, year, date, league, "", 0);
        changed |= museumOfferRecord(h, REC_LEAGUE_WINS, closed.won, year, date, league, "", 0);
        changed |= museumOfferRecord(h, REC_LEAGUE_GOALS, closed.goalsFor, year, date, league, "", 0);
        changed |= museumOfferRecord(h, REC_FEWEST_CONCEDED, closed.goalsAgainst, year, date, league, "", 0);
        changed |= museumOfferRecord(h, REC_GOAL_DIFF, closed.goalsFor - closed.goalsAgainst, year, date, league,
                                     "", 0);
        if (changed || closed.promoted || closed.trophyCount >= 1) closed.memorable = 1;
        if (closed.lost == 0) museumAddEvent(h, year, date, MUSEUM_GENERAL, "Saison de championnat invaincue");
    }
}

}  // namespace

// --- Names and shared operations ------------------------------------------------------

const char* museumCategoryName(int category) {
    return CATEGORY_NAMES[std::clamp(category, 0, NUM_MUSEUM_CATEGORIES - 1)];
}

const char* museumRecordName(int kind) { return RECORD_NAMES[std::clamp(kind, 0, NUM_MUSEUM_RECORDS - 1)]; }

void museumAddEvent(ClubHistory& history, int season, double date, int category, std::string_view text) {
    MuseumEvent e;
    e.season = season;
    e.category = category;
    e.date = date;
    setText(e.text, text);
    history.timeline.push_back(e);
}

namespace {

// The club's values when they stand for its records as they are, else null.
RecordValues* standingValues(const ClubHistory& h) {
    RecordValues* const v = h.club >= 0 ? valuesOf((size_t)h.club, false) : nullptr;
    if (!v || v->generation != g_seenGeneration || v->history != &h || v->records != h.records.data() ||
        v->count != h.records.size())
        return nullptr;
    return v;
}

}  // namespace

bool museumOfferRecord(ClubHistory& h, int kind, int64_t value, int season, double date, std::string_view holder,
                       std::string_view detail, int holderId) {
    MuseumRecord* rec = findRecord(h, kind);
    if (rec) {
        const bool better = lowerIsBetter(kind) ? value < rec->value : value > rec->value;
        if (!better) return false;
    }
    // The club's values follow the change when they stood for the records.
    RecordValues* const values = standingValues(h);
    if (!rec) {
        h.records.emplace_back();
        rec = &h.records.back();
        if (kind >= 0 && kind < NUM_MUSEUM_RECORDS && h.records.size() < 256) h.recordSlot[kind] = (uint8_t)h.records.size();
    }
    if (values) {
        values->records = h.records.data();
        values->count = h.records.size();
        if (kind >= 0 && kind < NUM_MUSEUM_RECORDS) {
            values->held |= uint32_t{1} << kind;
            values->values[kind] = value;
        }
    }
    rec->kind = kind;
    rec->value = value;
    rec->season = season;
    rec->date = date;
    rec->holderId = holderId;
    setText(rec->holder, holder);
    setText(rec->detail, detail);
    if (!managedByUser(h)) return true;

    const std::string prefix = std::string(museumRecordName(kind)) + " : ";
    const std::string text = prefix + std::string(textOf(rec->holder)) + fmt(" (%lld)", (long long)value);
    for (auto it = h.timeline.rbegin(); it != h.timeline.rend() && it->season == season; ++it) {
        if (it->category != MUSEUM_RECORDS || textOf(it->text).substr(0, prefix.size()) != prefix) continue;
        it->date = date;
        setText(it->text, text);
        return true;
    }
    museumAddEvent(h, season, date, MUSEUM_RECORDS, text);
    return true;
}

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
}

[[gnu::noinline]] bool rememberTracked(MuseumTrackingSpan& span, const Career& c, int team) {
    const bool tracked = workOutTracked(c, team);
    span.answers[team] = tracked ? 2 : 1;
    if (!tracked && (size_t)team / 64 < span.untracked.size()) span.untracked[team / 64] |= uint64_t{1} << (team % 64);
    return tracked;
}

// museumTracked, inlined into the hooks that ask it for every fixture.
[[gnu::always_inline]] inline bool trackedNow(const Career& c, int team) {
    MuseumTrackingSpan* const span = MuseumTrackingSpan::current();
    if (!span || span->career != &c || team < 0) return workOutTracked(c, team);
    if (span->userTeam != c.userTeam || span->answers.size() != g_world.teams.size()) [[unlikely]]
        restartSpan(*span, c);
    if ((size_t)team >= span->answers.size()) return false;   // no such team
    const uint8_t known = span->answers[team];
    if (known) [[likely]] return known == 2;
    return rememberTracked(*span, c, team);
}

}  // namespace

bool museumTracked(const Career& c, int team) { return trackedNow(c, team); }

bool museumKept(const Career& c, int club) { return hasMuseum(c, club); }

namespace {

// True when the span living now already knows that neither side of the
// fixture is tracked: the answer for most fixtures of the world, given
// twice each with a few reads before anything else (the answers' bits: a
// world's clubs fit in a few lines of them). A team made since the answers
// has no bit: its fixtures go the long way, which starts the span again.
[[gnu::always_inline]] inline bool untrackedFixture(const Career& c, int competition, int match) {
    const MuseumTrackingSpan* const span = MuseumTrackingSpan::current();
    if (!span || span->career != &c || span->userTeam != c.userTeam) return false;
    if ((size_t)(uint32_t)competition >= c.season.competitions.size()) return false;
    const Competition& comp = c.season.competitions[competition];
    if ((size_t)(uint32_t)match >= comp.matches.size()) return false;
    const MatchRes& m = comp.matches[match];
    const uint64_t* const bits = span->untracked.data();
    const size_t words = span->untracked.size();
    const size_t home = (uint32_t)m.home, away = (uint32_t)m.away;
    return home / 64 < words && away / 64 < words && (bits[home / 64] >> (home % 64) & 1) &&
           (bits[away / 64] >> (away % 64) & 1);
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
    for (int st = 0; st < (int)comp.stages.size() && stageOf < 0; ++st)
        for (int round = 0; round < (int)comp.stages[st].rounds.size(); ++round) {
            const Round& r = comp.stages[st].rounds[round];
            if (std::find(r.matches.begin(), r.matches.end(), match) != r.matches.end()) {
                s.date = r.date;
                stageOf = st;
                hint = {st, round};
                break;
            }
        }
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

// --- State -------------------------------------------------------------------------------

void Career::museumState(int team) {
    if (!g_museumHooksOn || !museumTracked(*this, team)) return;
    ClubHistory& h = openHistory(*this, team);
    const Team& t = g_world.teams[team];
    refreshStadium(*this, h, t);
    if (team == userTeam) refreshManager(*this, h, h.seasons.back(), t);
    if (t.squadReady) {
        int64_t value = 0;
        for (const Player& p : t.squad) value += p.value();
        if (value > 0) museumOfferRecord(h, REC_SQUAD_VALUE, value, year, season.date, t.name, "", 0);
    }
    const MuseumShirt shirt = shirtOf(*this, t);
    if (h.shirts.empty() || h.shirts.back().season != year || !sameShirt(h.shirts.back(), shirt))
        h.shirts.push_back(shirt);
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

template <class F>
void eachNextSide(const Career& c, int competition, int match, F apply) {
    const Competition& comp = c.season.competitions[competition];
    if ((size_t)match + 1 >= comp.matches.size()) return;
    const MatchRes& next = comp.matches[match + 1];
    for (int team : {(int)next.home, (int)next.away})
        if (ClubHistory* h = foundMuseum(c, team)) apply(team, *h);
}

void prefetchNextMuseums(const Career& c, int competition, int match) {
    eachNextSide(c, competition, match, [](int team, const ClubHistory& h) {
        prefetchLines(&h, sizeof h);
        if ((size_t)team < g_seenSquads.size()) __builtin_prefetch(&g_seenSquads[team]);
        if (const RecordValues* v = valuesOf((size_t)team, false)) prefetchLines(v, sizeof *v);
    });
}

void prefetchNextRows(const Career& c, int competition, int match) {
    eachNextSide(c, competition, match, [](int team, const ClubHistory& h) {
        if (!h.seasons.empty()) __builtin_prefetch(&h.seasons.back());
        if (!h.seenMatches.empty()) __builtin_prefetch(&h.seenMatches.back());
        if (!h.seenEvents.empty()) __builtin_prefetch(&h.seenEvents.back());
        if (!h.seenGates.empty()) __builtin_prefetch(&h.seenGates.back());
        if ((size_t)team < g_seenSquads.size()) {
            const std::vector<SeenPlayer>& seen = g_seenSquads[team].players;
            prefetchLines(seen.data(), seen.size() * sizeof(SeenPlayer));
        }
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

void Career::museumLeave(int team) {
    auto it = museums.find(team);
    if (it == museums.end() || !periodOpen(it->second)) return;
    ClubHistory& h = it->second;
    MuseumManager& m = h.managers.back();
    m.lastSeason = year;
    setText(m.reason, "Changement de club");
    museumAddEvent(h, year, season.date, MUSEUM_DIRECTION, "Départ : " + std::string(textOf(m.name)));
}

// --- Trophies and season end --------------------------------------------------------------

void Career::museumCompetition(int competition) {
    if (!g_museumHooksOn || !validCompetition(*this, competition)) return;
    const Competition& comp = season.competitions[competition];
    if (!comp.finished || comp.winner < 0 || comp.kind == FRIENDLY_KIND || minorCup(*this, competition)) return;
    if (!museumTracked(*this, comp.winner)) return;
    storeTrophy(*this, competition);
}

void Career::museumSeasonEnd(bool afterMoves) {
    if (!g_museumHooksOn || !museumEnabled()) return;
    if (!afterMoves) {
        museumState(userTeam);
        for (auto& [team, h] : museums) {
            if (h.seasons.empty() || h.seasons.back().season != year || !g_world.validTeam(team)) continue;
            observeSquad(*this, h, team);
            copyLeagueTable(*this, h.seasons.back(), team);
            if (team == userTeam) h.seasons.back().budgetEnd = manager.cash;
        }
        return;
    }
    for (int competition = 0; competition < (int)season.competitions.size(); ++competition)
        museumCompetition(competition);
    for (auto& [team, h] : museums) {
        if (h.seasons.empty() || h.seasons.back().season != year || h.seasons.back().closed) continue;
        if (!g_world.validTeam(team)) continue;
        closeRow(*this, h);
    }
}
