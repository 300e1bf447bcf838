// The supporters' section of the raw save.
//
// Packed layout (files of version 35 and later, every file written now): the
// `initialised` flag and the profile count, one word each; then per profile
// in ascending club order 38 words (club .. recordOpponent), the record date
// (two words), 11 words (lastCrowd .. tier), the six texts as length and
// bytes, the season-ticket receipts (two words), the five record vectors as a
// count and one packed group per record, and the four fixture-key sets.
// Plain layout (versions 32 to 34): the same values as their memory images,
// the texts as fixed buffers of 96, 64, 64, 96, 64 and 64 bytes, counts as
// 32-bit numbers. A plain writer writes it too (for tests).
//
// A popularity row is saved as six words; the prepared fixtures are the keys
// of the gates.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

#include "career/career.h"
#include "career/save/codec.h"
#include "career/save/extension_sections.h"
#include "career/save/packed_skip.h"
#include "career/save/profile.h"
#include "club/extensions/supporters.h"
#include "club/extensions/supporters_index.h"
#include "platform/progress.h"
#include "world/world.h"

namespace {

// Most records of one vector or keys of one set a profile may hold in a file.
constexpr uint32_t MAX_ELEMENTS = 10000;

// A popularity row as the file holds it (24 bytes).
struct PopularityRec {
    int32_t playerId = 0;
    int32_t popularityValue = 0;
    int32_t year = 0;
    int32_t goalsCounted = 0;
    int32_t appearances = 0;
    int32_t seasonsSeen = 0;
};
static_assert(sizeof(PopularityRec) == 24);

// An event as the file holds it (224 bytes): its text in a zero-ended buffer.
struct EventRec {
    int32_t eventKind = 0;
    int32_t year = 0;
    int32_t magnitude = 0;
    int32_t value = 0;
    int32_t key1 = -1;
    int32_t key2 = -1;
    int32_t key3 = 0;
    uint8_t reserved0[4] = {};
    double date = 0;
    int32_t shown = 0;
    char text[180] = {};
};
static_assert(sizeof(EventRec) == 224);

// The profile's words before the record date, then after it, in file order.
template <class P, class F>
void forHeadWords(P& p, F f) {
    for (auto* v : {&p.club, &p.fanBase, &p.seasonTicketHolders, &p.waitingList, &p.reservedCapacity,
                    &p.activeCore, &p.occasionalFans, &p.longtimeFans, &p.internationalFans, &p.loyalty,
                    &p.fervour, &p.demand, &p.patience, &p.localIdentity, &p.satisfaction, &p.coachTrust,
                    &p.boardTrust, &p.transferTrust, &p.atmosphere, &p.protest, &p.boycottMatches,
                    &p.crisisMatches, &p.defeatStreak, &p.winStreak, &p.grievance, &p.grievanceYear,
                    &p.fixtureYear, &p.campaignYear, &p.seasonEndYear, &p.homeMatches, &p.homeAttendance,
                    &p.bestAttendance, &p.lowestAttendance, &p.recordAttendance, &p.recordYear,
                    &p.recordCompetition, &p.recordMatch, &p.recordOpponent})
        f(*v);
}

template <class P, class F>
void forTailWords(P& p, F f) {
    for (auto* v : {&p.lastCrowd, &p.lastVisitors, &p.lastChant, &p.lastTifo, &p.newStadiumPending,
                    &p.celebration, &p.homeLeagueMatches, &p.europeanHomeSeen, &p.knownCapacity,
                    &p.knownTicketPrice, &p.tier})
        f(*v);
}

// The six texts with their buffer sizes, in file order.
template <class P, class F>
void forTexts(P& p, F f) {
    f(p.recordCompetitionName, std::integral_constant<size_t, 96>{});
    f(p.recordOpponentName, std::integral_constant<size_t, 64>{});
    f(p.recordKickoff, std::integral_constant<size_t, 64>{});
    f(p.stadiumName, std::integral_constant<size_t, 96>{});
    f(p.town, std::integral_constant<size_t, 64>{});
    f(p.managerName, std::integral_constant<size_t, 64>{});
}

std::vector<uint64_t> preparedKeys(const SupporterProfile& p) {
    std::vector<uint64_t> keys;
    keys.reserve(p.gates.size());
    for (const SupporterGate& g : p.gates) keys.push_back(supporter::fixtureKey(g.competition, g.match));
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

void writeProfile(Put& out, const SupporterProfile& p) {
    forHeadWords(p, [&out](int32_t v) { out.i32(v); });
    out.f64(p.recordDate);
    forTailWords(p, [&out](int32_t v) { out.i32(v); });
    forTexts(p, [&out](const std::string& s, auto size) {
        char buffer[decltype(size)::value] = {};
        std::memcpy(buffer, s.data(), std::min(s.size(), sizeof(buffer) - 1));
        out.pod(buffer);
    });
    out.i64(p.seasonTicketReceipts);
    out.vpod(p.rivalries);
    out.vpod(p.attendanceHistory);
    std::vector<EventRec> events(p.events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        const SupporterEvent& e = p.events[i];
        EventRec& rec = events[i];
        rec.eventKind = e.eventKind;
        rec.year = e.year;
        rec.magnitude = e.magnitude;
        rec.value = e.value;
        rec.key1 = e.key1;
        rec.key2 = e.key2;
        rec.key3 = e.key3;
        rec.date = e.date;
        rec.shown = e.shown;
        const std::string_view text = e.text.view();
        std::memcpy(rec.text, text.data(), std::min(text.size(), sizeof rec.text - 1));
    }
    out.vpod(events);
    out.vpod(p.gates);
    std::vector<PopularityRec> rows;
    rows.reserve(p.popularity.size());
    for (const SupporterPopularity& r : p.popularity)
        rows.push_back({r.playerId, r.popularityValue, r.year, r.goalsCounted, r.appearances, r.seasonsSeen});
    out.vpod(rows);
    out.vpod(p.seenFixtures);
    out.vpod(p.countedGates);
    out.vpod(preparedKeys(p));
    out.vpod(p.bookedGates);
}

// One text: a packed length of at most the buffer's size, or the raw buffer;
// kept up to its first zero byte and at most size - 1 bytes.
void readText(Reader& r, bool packed, std::string& s, size_t size) {
    if (packed) {
        PackR{&r}.str(s, size);
    } else {
        std::string buffer(size, '\0');
        r.raw(buffer.data(), size);
        s = std::move(buffer);
    }
    if (!r.ok) {
        s.clear();
        return;
    }
    s.resize(std::min(strnlen(s.data(), s.size()), size - 1));
}

// One record vector of the plain layout: a count of at most MAX_ELEMENTS
// whose records the bytes left hold, then the raw records.
template <class T>
void readPlainVector(Reader& r, std::vector<T>& v) {
    uint32_t n = 0;
    r.u32(n);
    v.clear();
    if (!r.ok) return;
    if (n > MAX_ELEMENTS || (uint64_t)n * sizeof(T) > r.left()) {
        r.fail();
        return;
    }
    v.resize(n);
    r.raw(v.data(), (size_t)n * sizeof(T));
}

template <class T>
void readVector(Reader& r, bool packed, std::vector<T>& v) {
    if (packed) PackR{&r}.vpod(v, MAX_ELEMENTS);
    else readPlainVector(r, v);
}

bool ascending(const std::vector<uint64_t>& keys) {
    for (size_t i = 1; i < keys.size(); ++i)
        if (keys[i] <= keys[i - 1]) return false;
    return true;
}

bool percent(int32_t v) { return (uint32_t)v <= 100; }

// The values the hooks, the set-up and the screens index with or keep in
// narrower fields.
bool valuesOk(const SupporterProfile& p, const std::vector<PopularityRec>& rows) {
    for (int32_t v : {p.loyalty, p.fervour, p.demand, p.patience, p.localIdentity, p.satisfaction, p.coachTrust,
                      p.boardTrust, p.transferTrust, p.atmosphere})
        if (!percent(v)) return false;
    if (p.lastChant < 0 || p.lastChant > 6 || p.lastTifo < -1 || p.lastTifo > 9) return false;
    if (p.celebration < 0 || p.celebration > 3 || p.homeLeagueMatches < 0 || p.homeLeagueMatches > 1000) return false;
    for (const SupporterRivalry& r : p.rivalries)
        if (!percent(r.intensity) || r.rivalryKind < 0 || r.rivalryKind > 3) return false;
    for (const SupporterEvent& e : p.events)
        if ((uint32_t)e.eventKind > 11 || !percent(e.magnitude)) return false;
    for (const SupporterGate& g : p.gates)
        if (g.chant < 0 || g.chant > 6 || g.tifo < -1 || g.tifo > 9) return false;
    for (const PopularityRec& r : rows) {
        if (!percent(r.popularityValue)) return false;
        for (int32_t v : {r.year, r.goalsCounted, r.appearances, r.seasonsSeen})
            if (v < INT16_MIN || v > INT16_MAX) return false;
    }
    return true;
}

}  // namespace

std::vector<std::function<void(Writer& w)>> supportersSaveParts(const Career& career, size_t parts,
                                                                std::vector<std::function<void()>>* prepare) {
    // The profiles saved, listed once, by the first part that needs them or
    // by the step a save makes first.
    struct Saved {
        std::once_flag listed;
        std::vector<const SupporterProfile*> profiles;

        const std::vector<const SupporterProfile*>& list(const SupporterState& state) {
            std::call_once(listed, [&] {
                for (const auto& [club, p] : state.profiles)
                    if (club == p.club && supporterEligible(club)) profiles.push_back(&p);
            });
            return profiles;
        }
    };
    const SupporterState& state = career.supporters;
    auto saved = std::make_shared<Saved>();
    if (prepare) prepare->push_back([saved, &state] { saved->list(state); });
    parts = std::max<size_t>(1, std::min(parts, state.profiles.size()));
    std::vector<std::function<void(Writer& w)>> out;
    for (size_t k = 0; k < parts; ++k) {
        out.push_back([initialised = state.initialised, &state, saved, k, parts](Writer& w) {
            const std::vector<const SupporterProfile*>& profiles = saved->list(state);
            const size_t n = profiles.size();
            if (k == 0) {
                w.i32(initialised);
                w.u32((uint32_t)n);
            }
            const size_t first = n * k / parts, last = n * (k + 1) / parts;
            if (first == last) return;
            // One run of writes for all the part's profiles.
            Put out(w, 65536);
            for (size_t i = first; i < last; ++i) writeProfile(out, *profiles[i]);
        });
    }
    return out;
}

void supportersSave(Writer& w, const Career& career) {
    for (const std::function<void(Writer&)>& part : supportersSaveParts(career, 1)) part(w);
}

namespace {

// The profiles are read in this many runs side by side (fewer when there are
// fewer profiles).
constexpr uint32_t PROFILE_RUNS = 16;

// A profile as the file holds it, before its checks.
struct ReadProfile {
    SupporterProfile p;
    std::vector<PopularityRec> rows;
    std::vector<EventRec> events;
    std::vector<uint64_t> prepared;
};

// One profile read whole into `in`, whose vectors and texts keep their room.
void readProfile(Reader& r, bool packed, ReadProfile& in) {
    SupporterProfile& p = in.p;
    p.club = -1;
    forHeadWords(p, [&r](int32_t& v) { r.i32(v); });
    r.f64(p.recordDate);
    forTailWords(p, [&r](int32_t& v) { r.i32(v); });
    forTexts(p, [&r, packed](std::string& s, auto size) { readText(r, packed, s, decltype(size)::value); });
    r.i64(p.seasonTicketReceipts);
    readVector(r, packed, p.rivalries);
    readVector(r, packed, p.attendanceHistory);
    readVector(r, packed, in.events);
    readVector(r, packed, p.gates);
    readVector(r, packed, in.rows);
    for (std::vector<uint64_t>* keys : {&p.seenFixtures, &p.countedGates, &in.prepared, &p.bookedGates})
        readVector(r, packed, *keys);
}

// The pass over one packed profile: where it ends.
void passProfile(Reader& r) {
    save_skip::records(r, 4, 38);
    save_skip::records(r, sizeof(SupporterProfile::recordDate), 1);
    save_skip::records(r, 4, 11);
    static const SupporterProfile sizes;
    forTexts(sizes, [&r](const std::string&, auto size) {
        save_skip::bytes(r, save_skip::count(r, decltype(size)::value));
    });
    save_skip::records(r, sizeof(SupporterProfile::seasonTicketReceipts), 1);
    save_skip::records(r, sizeof(SupporterRivalry), save_skip::count(r, MAX_ELEMENTS));
    save_skip::records(r, sizeof(SupporterAttendance), save_skip::count(r, MAX_ELEMENTS));
    save_skip::records(r, sizeof(EventRec), save_skip::count(r, MAX_ELEMENTS));
    save_skip::records(r, sizeof(SupporterGate), save_skip::count(r, MAX_ELEMENTS));
    save_skip::records(r, sizeof(PopularityRec), save_skip::count(r, MAX_ELEMENTS));
    for (int set = 0; set < 4; ++set) save_skip::varints(r, save_skip::count(r, MAX_ELEMENTS));
}

void sayRejected(const SupporterProfile& p, bool valid, bool duplicate) {
    std::fprintf(stderr,
                 "SUPPORTERS rejected(1) club=%d valid=%d dup=%d tsup=%d sth=%d cap=%d wl=%d boy=%d "
                 "prot=%d recOpp=%d riv=%zu att=%zu ev=%zu\n",
                 p.club, valid ? 1 : 0, duplicate ? 1 : 0, p.fanBase, p.seasonTicketHolders, p.reservedCapacity,
                 p.waitingList, p.boycottMatches, p.protest, p.recordOpponent, p.rivalries.size(),
                 p.attendanceHistory.size(), p.events.size());
}

// Checks a profile read whole and makes it what the state keeps (rivalries
// with clubs that cannot have one dropped, texts ended, popularity rows
// narrowed); false when the file cannot be loaded. Whether another profile
// has its club is the caller's check.
bool takeProfile(ReadProfile& in, bool profile) {
    SupporterProfile& p = in.p;
    const bool valid = p.club >= 0 && p.club < (int)g_world.teams.size() && supporterEligible(p.club);
    if (!valid || p.fanBase > 20000000 || p.seasonTicketHolders < 0 || p.seasonTicketHolders > p.reservedCapacity ||
        p.waitingList < 0 || p.boycottMatches > 3 || p.protest > 5 || p.recordOpponent >= (int)g_world.teams.size() ||
        p.rivalries.size() > 16 || p.attendanceHistory.size() > 80 || in.events.size() > 120) {
        if (profile) sayRejected(p, valid, false);
        return false;
    }
    std::erase_if(p.rivalries, [&p](const SupporterRivalry& x) {
        return !supporterEligible(x.otherClub) || x.otherClub == p.club;
    });
    p.events.resize(in.events.size());
    for (size_t i = 0; i < p.events.size(); ++i) {
        const EventRec& rec = in.events[i];
        SupporterEvent& e = p.events[i];
        e.eventKind = rec.eventKind;
        e.year = rec.year;
        e.magnitude = rec.magnitude;
        e.value = rec.value;
        e.key1 = rec.key1;
        e.key2 = rec.key2;
        e.key3 = rec.key3;
        e.date = rec.date;
        e.shown = rec.shown;
        e.text.assign(std::string_view(rec.text, strnlen(rec.text, sizeof rec.text - 1)));
    }
    bool ok = valuesOk(p, in.rows);
    for (const std::vector<uint64_t>* keys : {&p.seenFixtures, &p.countedGates, &in.prepared, &p.bookedGates})
        ok = ok && ascending(*keys);
    if (!ok) {
        if (profile)
            std::fprintf(stderr, "SUPPORTERS rejected club=%d tsup=%d sth=%d cap=%d wl=%d riv=%zu att=%zu ev=%zu\n",
                         p.club, p.fanBase, p.seasonTicketHolders, p.reservedCapacity, p.waitingList,
                         p.rivalries.size(), p.attendanceHistory.size(), p.events.size());
        return false;
    }
    p.popularity.reserve(in.rows.size());
    for (const PopularityRec& row : in.rows) {
        SupporterPopularity x;
        x.playerId = row.playerId;
        x.popularityValue = (uint8_t)row.popularityValue;
        x.year = (int16_t)row.year;
        x.goalsCounted = (int16_t)row.goalsCounted;
        x.appearances = (int16_t)row.appearances;
        x.seasonsSeen = (int16_t)row.seasonsSeen;
        p.popularity.push_back(x);
    }
    return true;
}

using Profiles = decltype(SupporterState::profiles);

// Puts a checked profile in `profiles`; false when its club has one already.
bool keepProfile(Profiles& profiles, SupporterProfile&& p, bool profile) {
    if (profiles.count(p.club) > 0) {
        if (profile) sayRejected(p, true, true);
        return false;
    }
    const int club = p.club;
    profiles.emplace(club, std::move(p));
    return true;
}

// Reads the profiles [first, last) of a run that begins at `from` into
// `profiles`; false when one is refused or the run does not end at `end`.
bool readRun(Reader r, const unsigned char* end, uint32_t first, uint32_t last, bool packed, bool profile,
             Profiles& profiles) {
    ReadProfile in;
    for (uint32_t k = first; k < last; ++k) {
        in.p = SupporterProfile{};
        readProfile(r, packed, in);
        if (!r.ok || !takeProfile(in, profile) || !keepProfile(profiles, std::move(in.p), profile)) return false;
    }
    return r.at == end;
}

}  // namespace

std::function<bool()> supportersLoadParts(Reader& r, Career& career, int version, const LoadPartAdder& add) {
    career.supporters = SupporterState{};
    SupporterProfileIndex::forgetAll();
    const bool packed = version >= 35;
    const bool profile = saveProfileEnabled();
    int32_t initialised = 0;
    uint32_t n = 0;
    r.i32(initialised);
    r.u32(n);
    if (!r.ok || n > g_world.teams.size() || (initialised != 0 && initialised != 1)) {
        r.fail();
        return nullptr;
    }
    career.supporters.initialised = initialised;
    // A pass reads the profiles through, one after the other into one
    // scratch profile, and gives each run as soon as it is found; the runs
    // read their profiles again, check them and keep them in maps of their
    // own, whose entries then move into the state's.
    const uint32_t runSize = std::max(1u, (n + PROFILE_RUNS - 1) / PROFILE_RUNS);
    auto runs = std::make_shared<std::vector<Profiles>>((n + runSize - 1) / runSize);
    ReadProfile scratch;
    for (uint32_t first = 0; first < n; first += runSize) {
        const uint32_t last = std::min(n, first + runSize);
        const Reader from = r;
        for (uint32_t k = first; k < last && r.ok; ++k) {
            if (packed) passProfile(r);
            else readProfile(r, packed, scratch);
        }
        if (!r.ok) return nullptr;
        add([runs, run = first / runSize, from, end = r.at, first, last, packed, profile] {
            return readRun(from, end, first, last, packed, profile, (*runs)[run]);
        });
        progressPoint();
    }
    return [runs, &state = career.supporters, profile] {
        for (Profiles& run : *runs) {
            state.profiles.merge(run);
            if (!run.empty()) {  // a club of the run had a profile already
                if (profile) sayRejected(run.begin()->second, true, true);
                return false;
            }
        }
        return true;
    };
}

void supportersLoad(Reader& r, Career& career, int version) {
    if (!makePartsAtOnce([&](const LoadPartAdder& add) { return supportersLoadParts(r, career, version, add); }))
        r.fail();
}
