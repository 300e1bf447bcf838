// The personalities' section of the raw save. Each record is written as
// differences from what the loader rebuilds from the squads loaded before it
// (the previous record's id, the side where the player now plays, the season,
// his age, name and generated traits, a new bond's values), so an untouched
// record is mostly runs of zero words. Files of versions 33 and 34 hold the
// records at fixed widths and are still read; a plain writer writes them.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>

#include "career/career.h"
#include "career/save/codec.h"
#include "career/save/extension_sections.h"
#include "career/save/packed_skip.h"
#include "club/extensions/personality.h"
#include "club/extensions/personality_internal.h"
#include "platform/progress.h"
#include "world/world.h"

using personality_detail::activeClub;

namespace {

constexpr uint64_t MAX_RECORDS = 2000000;
constexpr uint64_t MAX_OLD_KEYS = 2000000;
constexpr size_t NAME_BYTES = PERSONALITY_NAME_BYTES;
constexpr size_t TEXT_BYTES = sizeof(PersonalityEvent::text);
constexpr int BOND_WORDS = 21;
constexpr int EVENT_WORDS = 3;
static_assert(sizeof(PersonalityEvent) == 4 * EVENT_WORDS + TEXT_BYTES, "an event is saved as 172 bytes");

// A record as the files hold it, before it joins the state.
struct LoadedRecord {
    PersonalityPlayer head;   // its links unused
    char name[NAME_BYTES] = {};
    std::vector<PlayerClubRelation> relations;
    std::vector<PersonalityEvent> events;
};

enum NameFlag : uint8_t { NAME_NO_PLAYER = 0, NAME_FROM_PLAYER = 1, NAME_DIFFERS = 2, NAME_SAME = 3 };

// The first bond values a new bond gets with `club` (the XOR mask of a bond).
void bondMask(int32_t (&mask)[BOND_WORDS], int club, int year) {
    static constexpr int32_t BASE[BOND_WORDS] = {0, 20, 20, 60, 30, 100, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, 0, -1, 0};
    std::copy(std::begin(BASE), std::end(BASE), mask);
    mask[0] = club;
    mask[6] = year;
}

void xorWords(int32_t* w, const int32_t* mask, int n) {
    for (int i = 0; i < n; ++i) w[i] ^= mask[i];
}

// Whether a word fits the member it is read into, then stores it.
template <class T>
bool fits(T& field, int32_t word) {
    if (word < (int32_t)std::numeric_limits<T>::min() || word > (int32_t)std::numeric_limits<T>::max()) return false;
    field = (T)word;
    return true;
}

void traitWords(const PlayerPersonality& t, int32_t (&w)[10]) {
    for (int i = 0; i < 10; ++i) w[i] = personalityTrait(t, i);
}

// The traits of ten words; false when one is outside 0..100.
bool traitsOf(const int32_t (&w)[10], PlayerPersonality& t) {
    for (int i = 0; i < 10; ++i) {
        if (w[i] < 0 || w[i] > 100) return false;
        personalitySetTrait(t, i, w[i]);
    }
    return true;
}

void bondWords(const PlayerClubRelation& b, int32_t (&w)[BOND_WORDS]) {
    const int32_t words[BOND_WORDS] = {b.club,           b.attachment, b.popularity,  b.coachBond,      b.influence,
                                       b.adaptation,     b.firstSeason, b.seasons,    b.captain,        b.mentorId,
                                       b.onLoan,         b.lastMonth,  b.lastAppearances, b.lastGoals,  b.benchMonths,
                                       b.wantsMove,      b.lastLevel,  b.stagnation,  b.clubTrained,    b.lastDecisionMonth,
                                       b.coachHash};
    std::copy(std::begin(words), std::end(words), w);
}

// The bond of 21 words; false when a value is beyond what a bond can hold (no
// build writes one).
bool bondOf(const int32_t (&w)[BOND_WORDS], PlayerClubRelation& b) {
    b.club = w[0];
    b.mentorId = w[9];
    b.coachHash = w[20];
    return fits(b.attachment, w[1]) && fits(b.popularity, w[2]) && fits(b.coachBond, w[3]) &&
           fits(b.influence, w[4]) && fits(b.adaptation, w[5]) && fits(b.firstSeason, w[6]) && fits(b.seasons, w[7]) &&
           fits(b.captain, w[8]) && fits(b.onLoan, w[10]) && fits(b.lastMonth, w[11]) &&
           fits(b.lastAppearances, w[12]) && fits(b.lastGoals, w[13]) && fits(b.benchMonths, w[14]) &&
           fits(b.wantsMove, w[15]) && fits(b.lastLevel, w[16]) && fits(b.stagnation, w[17]) &&
           fits(b.clubTrained, w[18]) && fits(b.lastDecisionMonth, w[19]);
}

// The head of seven words (id, club, retired, observation, precision, next
// season end, age) into a record; false when one cannot be held.
bool headOf(const int32_t (&h)[7], LoadedRecord& loaded) {
    PersonalityPlayer& rec = loaded.head;
    rec.playerId = h[0];
    rec.club = h[1];
    return fits(rec.retired, h[2]) && fits(rec.scoutObservation, h[3]) && fits(rec.scoutPrecision, h[4]) &&
           fits(rec.nextSeasonEnd, h[5]) && fits(rec.age, h[6]);
}

// The stored length of a fixed text: up to its first zero byte.
std::string_view fixedText(const char* text, size_t size) {
    return std::string_view(text, strnlen(text, size));
}

// Sorts `v` by the signed 32-bit `id(e)`, keeping the order of equal ids: a
// radix sort in three passes of eleven bits, through `room`.
template <class T, class Id>
void sortById(std::vector<T>& v, std::vector<T>& room, Id id) {
    constexpr unsigned BITS = 11, BUCKETS = 1u << BITS;
    const auto key = [&id](const T& e) { return (uint32_t)id(e) ^ 0x80000000u; };
    room.resize(v.size());
    size_t starts[BUCKETS];
    for (unsigned shift = 0; shift < 32; shift += BITS) {
        std::fill(std::begin(starts), std::end(starts), 0);
        for (const T& e : v) ++starts[(key(e) >> shift) & (BUCKETS - 1)];
        if (std::find(std::begin(starts), std::end(starts), v.size()) != std::end(starts)) continue;  // one digit for all
        size_t at = 0;
        for (size_t& start : starts) at += std::exchange(start, at);
        for (const T& e : v) room[starts[(key(e) >> shift) & (BUCKETS - 1)]++] = e;
        v.swap(room);
    }
}

// A record and its id, for the sort.
struct RecordEntry {
    int32_t id;
    const PersonalityPlayer* record;
};

// The lists a save's pieces share and the room of their sorts, kept from one
// save to the next: the pages the first save writes stay mapped, with no page
// fault for the next ones.
struct OrderLists {
    std::vector<const PersonalityPlayer*> byId;
    std::vector<PersonalitySquadEntry> index, indexRoom;
    std::vector<RecordEntry> records, recordsRoom;
};
std::mutex g_listsLock;
std::vector<std::unique_ptr<OrderLists>> g_lists;  // not in use

std::unique_ptr<OrderLists> takeLists() {
    std::lock_guard<std::mutex> hold(g_listsLock);
    if (g_lists.empty()) return std::make_unique<OrderLists>();
    std::unique_ptr<OrderLists> lists = std::move(g_lists.back());
    g_lists.pop_back();
    return lists;
}

void giveLists(std::unique_ptr<OrderLists> lists) {
    std::lock_guard<std::mutex> hold(g_listsLock);
    if (g_lists.empty()) g_lists.push_back(std::move(lists));  // one kept: saves come one at a time
}

// The records in increasing id (each id is held once) into `lists.byId`.
void recordsById(const PersonalityState& state, OrderLists& lists) {
    std::vector<RecordEntry>& entries = lists.records;
    entries.clear();
    entries.reserve(state.players.size());
    for (const PersonalityPlayer& r : state.players) entries.push_back({r.playerId, &r});
    sortById(entries, lists.recordsRoom, [](const RecordEntry& e) { return e.id; });
    lists.byId.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) lists.byId[i] = entries[i].record;
}

// squadIndex() into `index`, sorted through `room`.
void makeSquadIndex(std::vector<PersonalitySquadEntry>& index, std::vector<PersonalitySquadEntry>& room) {
    size_t players = 0;
    for (const Team& t : g_world.teams) players += t.squad.size();
    index.clear();
    index.reserve(players);
    // The later teams first, each squad in its order; sorted by id keeping
    // that order, so that the later team comes first among equal ids, then
    // one kept per id.
    for (int t = (int)g_world.teams.size() - 1; t >= 0; --t)
        for (const Player& p : g_world.teams[t].squad) index.push_back({p.id, t, &p});
    sortById(index, room, [](const PersonalitySquadEntry& e) { return e.id; });
    index.erase(std::unique(index.begin(), index.end(),
                            [](const PersonalitySquadEntry& a, const PersonalitySquadEntry& b) { return a.id == b.id; }),
                index.end());
}

// The squad entry of player `id`, or null. `from` is where the search of
// the id read before ended: the records of a run come in increasing id, so
// that the entry is found a few steps after it, among entries the search
// before brought into the cache; an id below those looked at is searched in
// the whole index. `from` then holds where this search ended.
const PersonalitySquadEntry* findLive(const std::vector<PersonalitySquadEntry>& index, int32_t id, size_t& from) {
    const size_t n = index.size();
    size_t low = from <= n && from > 0 && index[from - 1].id < id ? from : 0;  // every entry before `low` is below id
    size_t high = low, step = 1;
    while (high < n && index[high].id < id) {
        low = high + 1;
        high = low + step;
        step *= 2;
    }
    const auto it = std::lower_bound(index.begin() + (ptrdiff_t)low, index.begin() + (ptrdiff_t)std::min(high + 1, n), id,
                                     [](const PersonalitySquadEntry& l, int32_t v) { return l.id < v; });
    from = (size_t)(it - index.begin());
    return it != index.end() && it->id == id ? &*it : nullptr;
}

bool validRecord(const LoadedRecord& loaded, int32_t teams) {
    const PersonalityPlayer& r = loaded.head;
    const auto in100 = [](int v) { return v >= 0 && v <= 100; };
    if (r.playerId < 1 || r.club < -1 || r.club >= teams || r.retired > 1) return false;
    if (!in100(r.scoutObservation) || !in100(r.scoutPrecision)) return false;
    for (int i = 0; i < 10; ++i)
        if (!in100(personalityTrait(r.traits, i))) return false;
    const std::vector<PlayerClubRelation>& relations = loaded.relations;
    if ((int)relations.size() > PERSONALITY_MAX_BONDS || (int)loaded.events.size() > PERSONALITY_MAX_EVENTS)
        return false;
    for (size_t i = 0; i < relations.size(); ++i) {
        const PlayerClubRelation& b = relations[i];
        if (!activeClub(b.club)) return false;
        for (size_t j = 0; j < i; ++j)
            if (relations[j].club == b.club) return false;
        if (b.mentorId < 0 || b.mentorId == r.playerId || b.onLoan > 1) return false;
        if (!in100(b.attachment) || !in100(b.popularity) || !in100(b.coachBond) || !in100(b.influence) ||
            !in100(b.adaptation))
            return false;
    }
    // A season is kept in 16 bits.
    for (const PersonalityEvent& e : loaded.events)
        if (e.club < -1 || e.club >= teams || e.kind < 0 || e.kind > 10 || e.season != (int16_t)e.season) return false;
    return true;
}

// Puts a read record in the state; clears the reader's flag when it is invalid,
// holds a value it cannot keep (`held` false) or its id was loaded before.
// With `place`, the record goes there instead, its name, bonds and history
// in the lists of `state`, which holds a part of the records (appended to
// the whole state later, which finds the ids loaded twice).
void keepRecord(Reader& r, PersonalityState& state, LoadedRecord& loaded, bool held, bool debug,
                PersonalityPlayer* place = nullptr) {
    for (PersonalityEvent& e : loaded.events) e.text[TEXT_BYTES - 1] = 0;
    loaded.name[NAME_BYTES - 1] = 0;
    const int32_t id = loaded.head.playerId;
    const bool valid = r.ok && held && validRecord(loaded, (int32_t)g_world.teams.size()) &&
                       (place || !personalityFind(state, id));
    if (!valid) {
        if (debug)
            std::fprintf(stderr, "Rejected pid=%d active=%d relations=%zu events=%zu\n", id, loaded.head.club,
                         loaded.relations.size(), loaded.events.size());
        r.fail();
        return;
    }
    PersonalityPlayer& rec = place ? *place : personalityAdd(state, id);
    rec = loaded.head;
    personalitySetName(state, rec, loaded.name);
    for (const PlayerClubRelation& b : loaded.relations) personalityAppendBond(state, rec, b);
    for (const PersonalityEvent& e : loaded.events) personalityAppendEvent(state, rec, e);
}

// Calls `f` with each bond of a record, oldest first.
template <class F>
void eachBond(const PersonalityState& state, const PersonalityPlayer& rec, F f) {
    if (rec.bondCount == 0) return;
    f(rec.bond);
    for (int32_t at = rec.moreBonds; at >= 0; at = state.bonds[at].next) f(state.bonds[at].bond);
}

void saveFixed(Writer& w, const PersonalityState& state) {
    std::string& out = w.bytes;
    const auto put = [&out](const void* data, size_t n) { out.append((const char*)data, n); };
    put(&state.seenYear, 4);
    const std::vector<uint64_t> seen = personalitySeenKeys(state);
    const uint32_t keys = (uint32_t)seen.size();
    put(&keys, 4);
    put(seen.data(), 8 * seen.size());
    const uint32_t records = (uint32_t)state.players.size();
    put(&records, 4);
    for (const PersonalityPlayer* rec : personalityById(state)) {
        const int32_t head[7] = {rec->playerId,       rec->club,          rec->retired, rec->scoutObservation,
                                 rec->scoutPrecision, rec->nextSeasonEnd, rec->age};
        put(head, sizeof head);
        char name[NAME_BYTES] = {};
        const std::string_view stored = personalityName(state, *rec);
        std::memcpy(name, stored.data(), std::min(stored.size(), NAME_BYTES - 1));
        put(name, NAME_BYTES);
        int32_t traits[10];
        traitWords(rec->traits, traits);
        put(traits, sizeof traits);
        const uint32_t bonds = rec->bondCount;
        put(&bonds, 4);
        eachBond(state, *rec, [&](const PlayerClubRelation& b) {
            int32_t words[BOND_WORDS];
            bondWords(b, words);
            put(words, sizeof words);
        });
        const std::vector<PersonalityEvent> history = personalityHistory(state, *rec);
        const uint32_t events = (uint32_t)history.size();
        put(&events, 4);
        put(history.data(), sizeof(PersonalityEvent) * events);
    }
}

// A 4-byte count of elements of `size` bytes each, checked against the limit
// and the bytes left.
uint32_t fixedCount(Reader& r, uint64_t limit, size_t size) {
    uint32_t n = 0;
    r.raw(&n, 4);
    if (!r.ok || n > limit || (uint64_t)n * size > r.left()) {
        r.fail();
        return 0;
    }
    return n;
}

void loadFixed(Reader& r, PersonalityState& state, bool debug) {
    r.raw(&state.seenYear, 4);
    const uint32_t keys = fixedCount(r, MAX_OLD_KEYS, 8);
    std::vector<uint64_t> seen(keys);
    r.raw(seen.data(), 8 * (size_t)keys);
    if (r.ok && !personalitySetSeen(state, seen)) r.fail();
    const uint32_t records = fixedCount(r, MAX_RECORDS, 7 * 4 + NAME_BYTES + 40 + 8);
    for (uint32_t k = 0; k < records && r.ok; ++k) {
        LoadedRecord rec;
        int32_t head[7] = {}, traits[10] = {};
        r.raw(head, sizeof head);
        bool held = headOf(head, rec);
        r.raw(rec.name, NAME_BYTES);
        r.raw(traits, sizeof traits);
        held = traitsOf(traits, rec.head.traits) && held;
        rec.relations.resize(fixedCount(r, PERSONALITY_MAX_BONDS, 4 * BOND_WORDS));
        for (PlayerClubRelation& b : rec.relations) {
            int32_t words[BOND_WORDS] = {};
            r.raw(words, sizeof words);
            held = bondOf(words, b) && held;
        }
        rec.events.resize(fixedCount(r, PERSONALITY_MAX_EVENTS, sizeof(PersonalityEvent)));
        r.raw(rec.events.data(), sizeof(PersonalityEvent) * rec.events.size());
        keepRecord(r, state, rec, held, debug);
    }
}

// A name or text of the packed layout read for a fixed field of `field` bytes
// (kept cut to field - 1). One stored longer than the field cannot be held:
// the load is refused with a message saying so.
void fixedString(Reader& r, char* out, size_t field, const char* what, int32_t playerId) {
    bool ok = r.ok;
    const uint64_t n = ok ? packGetVF(r, ok) : 0;
    if (!ok || n > r.left()) {
        r.fail();
        return;
    }
    if (n > field) {
        std::fprintf(stderr,
                     "Sauvegarde refusée : %s du joueur %d fait %llu octets dans la section des personnalités "
                     "(%zu au plus).\n",
                     what, playerId, (unsigned long long)n, field);
        r.fail();
        return;
    }
    const std::string_view text((const char*)r.at, (size_t)n);
    r.at += n;
    personality_detail::setText(out, field, text);
}

// A varint read into `ok`'s reader; the reader's flag cleared on a failure.
uint64_t varint(Reader& r) {
    bool ok = r.ok;
    const uint64_t v = ok ? packGetVF(r, ok) : 0;
    if (!ok) r.fail();
    return v;
}

}  // namespace

std::vector<PersonalitySquadEntry> squadIndex() {
    std::vector<PersonalitySquadEntry> index, room;
    makeSquadIndex(index, room);
    return index;
}

namespace {

// Traits XORed member by member (the saved words of the result are the XOR of
// both records' words, each trait a byte).
PlayerPersonality xorTraits(const PlayerPersonality& a, const PlayerPersonality& b) {
    static_assert(std::is_trivially_copyable_v<PlayerPersonality> && sizeof(PlayerPersonality) == 10,
                  "ten traits of a byte each");
    unsigned char x[sizeof(PlayerPersonality)], y[sizeof(PlayerPersonality)];
    std::memcpy(x, &a, sizeof x);
    std::memcpy(y, &b, sizeof y);
    for (size_t i = 0; i < sizeof x; ++i) x[i] ^= y[i];
    PlayerPersonality out;
    std::memcpy(&out, x, sizeof x);
    return out;
}

// The records [first, last) of `byId` in the packed layout, the id before the
// first being that of the record before it.
void saveRecords(Writer& w, const Career& career, const std::vector<const PersonalityPlayer*>& byId,
                 const std::vector<PersonalitySquadEntry>& index, size_t first, size_t last) {
    const PersonalityState& state = career.personality;
    const int32_t baseYear = career.year;
    int32_t previousId = first > 0 ? byId[first - 1]->playerId : 0;
    // Encoded in place (a record takes about a hundred bytes).
    Put out(w, (last - first) * 128);
    const auto packed = [&out](const void* data, size_t n) {
        out.room(save_detail::packedMaxBytes(n));
        out.at = save_detail::putPacked(out.at, (const unsigned char*)data, n);
    };
    const auto text = [&out](std::string_view s) {
        out.varint(s.size());
        out.raw(s.data(), s.size());
    };
    // The records and the index go up in id together: the squad entry of each
    // record is found walking forward from the last one's.
    auto entry = first < last ? std::lower_bound(index.begin(), index.end(), byId[first]->playerId,
                                                 [](const PersonalitySquadEntry& l, int32_t v) { return l.id < v; })
                              : index.end();
    for (size_t k = first; k < last; ++k) {
        const PersonalityPlayer* rec = byId[k];
        const int32_t id = rec->playerId;
        while (entry != index.end() && entry->id < id) ++entry;
        const PersonalitySquadEntry* live = entry != index.end() && entry->id == id ? &*entry : nullptr;
        const int32_t team = live ? live->team : -1;
        const int32_t head[7] = {id - previousId,       rec->club - team,      rec->retired,
                                 rec->scoutObservation, rec->scoutPrecision,   rec->nextSeasonEnd - baseYear,
                                 live ? rec->age - live->player->age : rec->age};
        previousId = id;
        packed(head, sizeof head);
        const std::string_view name = personalityName(state, *rec);
        const uint8_t flag = !live ? NAME_NO_PLAYER : live->player->name == name ? NAME_SAME : NAME_DIFFERS;
        out.byte(flag);
        if (flag != NAME_SAME) text(name);
        int32_t traits[10];
        traitWords(live ? xorTraits(rec->traits, generatePersonality(*live->player)) : rec->traits, traits);
        packed(traits, sizeof traits);
        out.varint(rec->bondCount);
        eachBond(state, *rec, [&](const PlayerClubRelation& bond) {
            const int32_t club = bond.club - team;
            packed(&club, 4);
            int32_t words[BOND_WORDS], mask[BOND_WORDS];
            bondWords(bond, words);
            bondMask(mask, bond.club, baseYear);
            xorWords(words, mask, BOND_WORDS);
            packed(words, sizeof words);
        });
        if (rec->eventCount == 0) {
            out.varint(0);
            continue;
        }
        const std::vector<PersonalityEvent> history = personalityHistory(state, *rec);
        out.varint(history.size());
        for (const PersonalityEvent& e : history) {
            packed(&e, 4 * EVENT_WORDS);
            text(fixedText(e.text, TEXT_BYTES));
        }
    }
}

// The order of the records and the squad index a save's pieces share, each
// made once, by the first piece that needs it (the pieces ask for them in
// turns of order, so that two pieces make them side by side) or by the steps
// a save makes first.
struct SaveOrder {
    std::once_flag sorted, indexed;
    std::unique_ptr<OrderLists> lists = takeLists();

    ~SaveOrder() { giveLists(std::move(lists)); }
    void sort(const PersonalityState& state) {
        std::call_once(sorted, [&] { recordsById(state, *lists); });
    }
    void squads() {
        std::call_once(indexed, [&] { makeSquadIndex(lists->index, lists->indexRoom); });
    }
    void make(const PersonalityState& state, bool indexFirst) {
        if (indexFirst) squads();
        sort(state);
        squads();
    }
};

}  // namespace

std::vector<std::function<void(Writer& w)>> personalitySaveParts(const Career& career, size_t parts,
                                                                 std::vector<std::function<void()>>* prepare) {
    const size_t n = career.personality.players.size();
    parts = std::max<size_t>(1, std::min(parts, n));
    auto order = std::make_shared<SaveOrder>();
    if (prepare) {
        const PersonalityState& state = career.personality;
        prepare->push_back([order, &state] { order->sort(state); });
        prepare->push_back([order] { order->squads(); });
    }
    std::vector<std::function<void(Writer& w)>> out;
    for (size_t k = 0; k < parts; ++k) {
        const size_t first = n * k / parts, last = n * (k + 1) / parts;
        out.push_back([&career, order, first, last, k](Writer& w) {
            const PersonalityState& state = career.personality;
            if (!w.packed) {
                if (first == 0) saveFixed(w, state);
                return;
            }
            if (first == 0) {
                w.i32(state.seenYear);
                w.vpod(personalitySeenKeys(state));
                w.i32((int32_t)state.players.size());
            }
            if (first == last) return;
            order->make(state, k % 2 == 1);
            saveRecords(w, career, order->lists->byId, order->lists->index, first, last);
        });
    }
    return out;
}

void personalitySave(Writer& w, const Career& career) {
    for (const std::function<void(Writer&)>& part : personalitySaveParts(career, 1)) part(w);
}

namespace {

// The records are read in this many runs side by side (fewer when there are
// fewer records).
constexpr int32_t RECORD_RUNS = 32;

// The packed records read in runs side by side, each run's records aside
// with its names, bonds and history in lists of its own, which the finishing
// step's parts put in the state's in file order. The squad index (the load's
// own, when it gave one) is made once, by the first part that needs it, and
// each block of the records' room by the first run that writes in it.
struct PersonalityRuns {
    PersonalityState* state = nullptr;
    int32_t records = 0;
    int32_t runSize = 1;  // records in every run but the last
    int32_t baseYear = 0;
    bool debug = false;
    std::unique_ptr<std::once_flag[]> blockMade;  // per block of the records' room
    std::shared_ptr<LoadSquadIndex> index;
    std::vector<PersonalityState> lists;  // one per run, its records unused

    const std::vector<PersonalitySquadEntry>& squads() { return index->get(); }
    // The records' room, its blocks to be made as the runs reach them.
    void openPlaces() { blockMade = std::make_unique<std::once_flag[]>(state->players.openBlocks((size_t)records)); }
    // The records [first, first + count), their blocks made.
    PersonalityRecords& places(int32_t first, int32_t count) {
        constexpr size_t BLOCK = PersonalityRecords::BLOCK;
        for (size_t block = (size_t)first / BLOCK; block * BLOCK < (size_t)(first + count); ++block)
            std::call_once(blockMade[block], [this, block] { state->players.makeBlock(block); });
        return state->players;
    }
};

// One packed record read into `rec` (the id before it in `previousId`), as
// far as the reader's flag allows; `held` false when a value cannot be held.
// `searched` is where the squad index's search of the id before ended.
void readRecord(Reader& r, const std::vector<PersonalitySquadEntry>& index, int32_t baseYear, int32_t& previousId,
                size_t& searched, LoadedRecord& rec, bool& held) {
    int32_t head[7] = {};
    packBytesRF(r, head, sizeof head);
    head[0] = (int32_t)((uint32_t)head[0] + (uint32_t)previousId);  // wrapping, as a damaged file may
    previousId = head[0];
    const PersonalitySquadEntry* live = findLive(index, head[0], searched);
    const int32_t team = live ? live->team : -1;
    head[1] += team;
    head[5] += baseYear;
    head[6] += live ? live->player->age : 0;
    held = headOf(head, rec);
    uint8_t flag = 0;
    r.raw(&flag, 1);
    if (flag > NAME_SAME || (flag >= NAME_DIFFERS && !live) || (flag == NAME_FROM_PLAYER && !live)) r.fail();
    if (flag == NAME_FROM_PLAYER || flag == NAME_SAME) {
        if (live) personality_detail::setText(rec.name, NAME_BYTES, live->player->name);
    } else {
        fixedString(r, rec.name, NAME_BYTES, "le nom", rec.head.playerId);
    }
    int32_t traits[10] = {};
    packBytesRF(r, traits, sizeof traits);
    if (live && flag >= NAME_DIFFERS) {
        int32_t generated[10];
        traitWords(generatePersonality(*live->player), generated);
        xorWords(traits, generated, 10);
    }
    held = traitsOf(traits, rec.head.traits) && held;
    // The smallest bond is four bytes (two runs of zero words), the
    // smallest event three (a run and an empty text).
    const uint64_t bonds = varint(r);
    if (bonds > (uint64_t)PERSONALITY_MAX_BONDS || bonds * 4 > r.left()) r.fail();
    for (uint64_t b = 0; b < bonds && r.ok; ++b) {
        int32_t club = 0;
        packBytesRF(r, &club, 4);
        club += team;
        int32_t words[BOND_WORDS] = {}, mask[BOND_WORDS];
        packBytesRF(r, words, sizeof words);
        bondMask(mask, club, baseYear);
        xorWords(words, mask, BOND_WORDS);
        PlayerClubRelation bond;
        held = bondOf(words, bond) && held;
        rec.relations.push_back(bond);
    }
    const uint64_t events = varint(r);
    if (events > (uint64_t)PERSONALITY_MAX_EVENTS || events * 3 > r.left()) r.fail();
    for (uint64_t e = 0; e < events && r.ok; ++e) {
        PersonalityEvent event;
        packBytesRF(r, &event, 4 * EVENT_WORDS);
        fixedString(r, event.text, TEXT_BYTES, "un texte de l'historique", rec.head.playerId);
        rec.events.push_back(event);
    }
}

// A name or text of the packed layout passed over, refused as fixedString
// refuses it.
void passString(Reader& r, size_t field, const char* what, int32_t playerId) {
    const Reader start = r;
    bool ok = r.ok;
    const uint64_t n = ok ? packGetVF(r, ok) : 0;
    if (!ok || n > r.left()) {
        r.fail();
        return;
    }
    if (n > field) {
        char text[TEXT_BYTES];
        r = start;  // read again by fixedString, which says why it is refused
        fixedString(r, text, field, what, playerId);
        r.fail();
        return;
    }
    r.at += n;
}

// The pass over one packed record that finds where it ends and its id, with
// every count, length and word checked as readRecord checks them.
void passRecord(Reader& r, int32_t& previousId) {
    int32_t head[7] = {};
    packBytesRF(r, head, sizeof head);
    previousId = (int32_t)((uint32_t)head[0] + (uint32_t)previousId);
    uint8_t flag = 0;
    r.raw(&flag, 1);
    if (flag > NAME_SAME) r.fail();
    if (flag == NAME_NO_PLAYER || flag == NAME_DIFFERS) passString(r, NAME_BYTES, "le nom", previousId);
    save_skip::records(r, 40, 1);
    const uint64_t bonds = varint(r);
    if (bonds > (uint64_t)PERSONALITY_MAX_BONDS || bonds * 4 > r.left()) r.fail();
    for (uint64_t b = 0; b < bonds && r.ok; ++b) {
        save_skip::records(r, 4, 1);
        save_skip::records(r, 4 * BOND_WORDS, 1);
    }
    const uint64_t events = varint(r);
    if (events > (uint64_t)PERSONALITY_MAX_EVENTS || events * 3 > r.left()) r.fail();
    for (uint64_t e = 0; e < events && r.ok; ++e) {
        save_skip::records(r, 4 * EVENT_WORDS, 1);
        passString(r, TEXT_BYTES, "un texte de l'historique", previousId);
    }
}

// Reads the `count` records of a run that begins at `from` (the id before
// it `previousId`) into their places from `first` on, their names, bonds
// and histories into the run's lists, for placeRun; false when one is
// refused or the run does not end at `end`. Read straight into their places,
// the records are held once: read aside, then copied, a five-season career's
// forty megabytes of records were held twice as the load peaked.
bool readRun(PersonalityRuns& runs, size_t run, Reader from, const unsigned char* end, int32_t previousId,
             int32_t first, int32_t count) {
    const std::vector<PersonalitySquadEntry>& index = runs.squads();
    PersonalityState& lists = runs.lists[run];
    PersonalityRecords& places = runs.places(first, count);
    Reader r = from;
    LoadedRecord rec;  // its bonds and events keep their room from one record to the next
    size_t searched = 0;
    for (int32_t k = 0; k < count && r.ok; ++k) {
        rec.head = PersonalityPlayer{};
        std::memset(rec.name, 0, sizeof rec.name);
        rec.relations.clear();
        rec.events.clear();
        bool held = true;
        readRecord(r, index, runs.baseYear, previousId, searched, rec, held);
        keepRecord(r, lists, rec, held, runs.debug, &places[(size_t)(first + k)]);
    }
    return r.ok && r.at == end;
}

// Where a run's names, texts, bonds and history go in the state's lists.
struct RunPlace {
    size_t names = 0, texts = 0, bonds = 0, history = 0;
};

// Indexes the records of a run, read into their places from `first` on, and
// copies its lists into the state's at `place`, each link moved by the
// lengths of the lists before it; false when one of its ids has a record
// already. Runs are placed side by side: each writes its own records and its
// own part of the lists, and takes the slots of its small ids one at a time
// (the other ids were taken before).
bool placeRun(PersonalityState& state, PersonalityState& lists, int32_t first, int32_t count, const RunPlace& place,
              bool debug) {
    const auto moved = [](int32_t link, size_t by) { return link < 0 ? link : link + (int32_t)by; };
    for (int32_t at = first; at < first + count; ++at) {
        PersonalityPlayer& rec = state.players[(size_t)at];
        const int32_t id = rec.playerId;
        if (id >= 0 && id < personality_detail::SMALL_IDS) {
            int32_t none = -1;
            if (!std::atomic_ref<int32_t>(state.slotOfId[(size_t)id]).compare_exchange_strong(none, at)) {
                if (debug) std::fprintf(stderr, "Rejected pid=%d (twice)\n", id);
                return false;
            }
        }
        rec.name = moved(rec.name, place.names);
        rec.moreBonds = moved(rec.moreBonds, place.bonds);
        rec.firstEvent = moved(rec.firstEvent, place.history);
    }
    size_t at = place.bonds;
    for (const PersonalityBondLink& link : lists.bonds) state.bonds[at++] = {link.bond, moved(link.next, place.bonds)};
    at = place.history;
    for (PersonalityHistoryEntry h : lists.history) {
        h.next = moved(h.next, place.history);
        h.text = moved(h.text, place.texts);
        state.history[at++] = h;
    }
    std::copy(lists.names.begin(), lists.names.end(), state.names.begin() + (ptrdiff_t)place.names);
    std::copy(lists.texts.begin(), lists.texts.end(), state.texts.begin() + (ptrdiff_t)place.texts);
    lists = PersonalityState();  // freed here, side by side
    return true;
}

}  // namespace

std::function<bool()> personalityLoadParts(Reader& r, Career& career, int version, const LoadPartAdder& add,
                                           const unsigned char* fileStart, std::shared_ptr<LoadSquadIndex> squads) {
    const bool debug = std::getenv("VRLX_PERSONALITY_DEBUG") != nullptr;
    if (debug)
        std::fprintf(stderr, "Personality input valid=%d position=%ld\n", r.ok ? 1 : 0,
                     fileStart ? (long)(r.at - fileStart) : 0L);
    career.personality = PersonalityState{};
    PersonalityState& state = career.personality;
    if (version < 35 || !r.packed) {
        loadFixed(r, state, debug);
        return [] { return true; };
    }
    auto runs = std::make_shared<PersonalityRuns>();
    runs->state = &state;
    runs->index = squads ? std::move(squads) : std::make_shared<LoadSquadIndex>();
    runs->baseYear = career.year;
    runs->debug = debug;
    r.i32(state.seenYear);
    std::vector<uint64_t> seen;
    r.vpod(seen);
    int32_t records = 0;
    r.i32(records);
    if (records < 0 || (uint64_t)records > MAX_RECORDS || (uint64_t)records * 7 > r.left()) r.fail();
    if (r.ok && !personalitySetSeen(state, seen)) r.fail();
    if (!r.ok) return nullptr;
    const int32_t runSize = std::max(1, (records + RECORD_RUNS - 1) / RECORD_RUNS);
    runs->records = records;
    runs->runSize = runSize;
    runs->lists.resize((size_t)((records + runSize - 1) / runSize));
    // The squad index is made first, beside the pass.
    runs->openPlaces();
    if (records > 0) {
        add([runs] {
            runs->squads();
            return true;
        });
    }
    int32_t previousId = 0, largest = -1;
    std::vector<int32_t> far;  // the records whose ids are not small ones
    for (int32_t first = 0; first < records; first += runSize) {
        progressAt((uint64_t)first, (uint64_t)records);
        const int32_t count = std::min(runSize, records - first);
        const Reader from = r;
        const int32_t before = previousId;
        for (int32_t k = 0; k < count && r.ok; ++k) {
            passRecord(r, previousId);
            if (previousId < personality_detail::SMALL_IDS) largest = std::max(largest, previousId);
            if (previousId < 0 || previousId >= personality_detail::SMALL_IDS) far.push_back(first + k);
        }
        if (!r.ok) return nullptr;
        const size_t run = (size_t)(first / runSize);
        add([runs, run, from, end = r.at, before, first, count] {
            return readRun(*runs, run, from, end, before, first, count);
        });
    }
    // Once every run is read: the lists' room is made and the runs placed
    // side by side, as parts.
    return [runs, largest, far = std::move(far), add] {
        PersonalityState& state = *runs->state;
        state.slotOfId.assign((size_t)(largest + 1), -1);
        for (const int32_t at : far) {
            const int32_t id = state.players[(size_t)at].playerId;
            if (!state.farIds.try_emplace(id, at).second) {
                if (runs->debug) std::fprintf(stderr, "Rejected pid=%d (twice)\n", id);
                return false;
            }
        }
        progressPoint();
        std::vector<RunPlace> places(runs->lists.size());
        RunPlace end{state.names.size(), state.texts.size(), state.bonds.size(), state.history.size()};
        for (size_t run = 0; run < runs->lists.size(); ++run) {
            const PersonalityState& lists = runs->lists[run];
            places[run] = end;
            end.names += lists.names.size();
            end.texts += lists.texts.size();
            end.bonds += lists.bonds.size();
            end.history += lists.history.size();
        }
        state.names.resize(end.names);
        state.texts.resize(end.texts);
        progressPoint();
        state.bonds.resize(end.bonds);
        state.history.resize(end.history);
        progressPoint();
        for (size_t run = 0; run < runs->lists.size(); ++run) {
            const int32_t first = (int32_t)run * runs->runSize;
            const int32_t count = std::min(runs->runSize, runs->records - first);
            add([runs, run, first, count, place = places[run]] {
                return placeRun(*runs->state, runs->lists[run], first, count, place, runs->debug);
            });
        }
        return true;
    };
}

void personalityLoad(Reader& r, Career& career, int version, const unsigned char* fileStart) {
    // The finishing step gives the parts that put the records in place.
    if (!makePartsAtOnce(
            [&](const LoadPartAdder& add) { return personalityLoadParts(r, career, version, add, fileStart); }))
        r.fail();
}
