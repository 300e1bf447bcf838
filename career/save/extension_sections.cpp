// The career extensions' sections of the raw save: the museum's
// (museumSave, museumLoad, museumPruneUntracked) and the director's
// (directorSave, directorLoad, the whole state but its report lines); the
// sporting-director career's is in sporting_section.cpp, the personalities'
// in personality_section.cpp, the supporters' in supporters_section.cpp.
#include "career/save/extension_sections.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <type_traits>

#include "career/career.h"
#include "career/save/codec.h"
#include "career/save/packed_skip.h"
#include "career/save/profile.h"
#include "club/extensions/museum_internal.h"
#include "platform/heap.h"
#include "world/world.h"

// --- Museum ----------------------------------------------------------------------------
//
// Per club, in ascending team index: the seven header fields, the ten record
// vectors (each record its byte image) and the three key sets. Packed files
// write each header field as one word, each vector as a count and packed
// words, each key set delta-coded; the plain layout of files 29 to 34 has
// 4-byte counts, raw images and raw 8-byte keys. An empty museum is the
// club count 0 alone.

namespace {

constexpr uint64_t MUSEUM_MAX_ELEMENTS = 1000000;
constexpr int MUSEUM_VECTORS = 13;
constexpr const char* MUSEUM_LABELS[MUSEUM_VECTORS] = {
    "seasons", "trophies", "finals", "legendary", "records", "timeline", "players",
    "managers", "stadiums", "shirts", "seenMatches", "seenEvents", "seenGates",
};
// The least bytes a club takes in a packed section: seven header words and
// thirteen counts.
constexpr size_t MUSEUM_MIN_CLUB_BYTES = 7 + MUSEUM_VECTORS;

// Calls `f(index, vector)` for the thirteen vectors of a museum, in file order.
template <class H, class F>
void forMuseumVectors(H& h, F f) {
    f(0, h.seasons), f(1, h.trophies), f(2, h.finals), f(3, h.legendary), f(4, h.records);
    f(5, h.timeline), f(6, h.players), f(7, h.managers), f(8, h.stadiums), f(9, h.shirts);
    f(10, h.seenMatches), f(11, h.seenEvents), f(12, h.seenGates);
}

// Zero-ends a fixed text read from a file, whatever the file held after it.
template <size_t N>
void endText(char (&text)[N]) {
    text[N - 1] = 0;
}

void endTexts(MuseumSeason& s) {
    endText(s.leagueName), endText(s.levelStart), endText(s.levelEnd), endText(s.manager);
    endText(s.topScorerName), endText(s.topAssisterName), endText(s.keyPlayerName);
}
void endTexts(MuseumMatch& m) {
    endText(m.competitionName), endText(m.homeName), endText(m.awayName), endText(m.venue);
    endText(m.homeCaptain), endText(m.awayCaptain);
    for (auto& name : m.playerNames) endText(name);
}
void endTexts(MuseumTrophy& t) {
    endText(t.competitionName);
    endTexts(t.final);
}
void endTexts(MuseumRecord& r) { endText(r.holder), endText(r.detail); }
void endTexts(MuseumEvent& e) { endText(e.text); }
void endTexts(MuseumPlayer& p) { endText(p.name); }
void endTexts(MuseumManager& m) { endText(m.name), endText(m.reason); }
void endTexts(MuseumStadium& s) { endText(s.name), endText(s.town); }
void endTexts(MuseumShirt& s) { endText(s.sponsor); }
void endTexts(uint64_t&) {}

// What the museum screen and the hooks index with must be in range: record
// kinds, timeline categories, kit patterns; key sets strictly increasing.
bool museumValuesOk(const ClubHistory& h) {
    for (const MuseumRecord& r : h.records)
        if (r.kind < 0 || r.kind >= NUM_MUSEUM_RECORDS) return false;
    for (const MuseumEvent& e : h.timeline)
        if (e.category < 0 || e.category >= NUM_MUSEUM_CATEGORIES) return false;
    for (const MuseumShirt& s : h.shirts)
        for (int32_t pattern : s.pattern)
            if (pattern < 0 || pattern >= NUM_KIT_PATTERNS) return false;
    for (const std::vector<uint64_t>* keys : {&h.seenMatches, &h.seenEvents, &h.seenGates})
        for (size_t i = 1; i < keys->size(); ++i)
            if ((*keys)[i] <= (*keys)[i - 1]) return false;
    return true;
}

// One vector of the plain layout: a 4-byte count of at most a million whose
// records fit in the bytes left, then the raw images.
template <class T>
void readPlainVector(Reader& r, std::vector<T>& v) {
    v.clear();
    if (!r.ok) return;
    if (r.packed) {
        r.vpod(v);
        return;
    }
    uint32_t n = 0;
    r.u32(n);
    if (!r.ok || n > MUSEUM_MAX_ELEMENTS || (uint64_t)n * sizeof(T) > r.left()) {
        r.fail();
        return;
    }
    v.resize(n);
    r.raw(v.data(), (size_t)n * sizeof(T));
}

void museumProfileLines(const Career& career, FILE* out) {
    std::array<size_t, MUSEUM_VECTORS> counts{}, sizes{};
    for (const auto& [team, h] : career.museums)
        forMuseumVectors(h, [&](int i, const auto& v) {
            counts[i] += v.size();
            sizes[i] = sizeof(v[0]);
        });
    std::fprintf(out, "MUSEUM detail (%zu clubs)\n", career.museums.size());
    for (int i = 0; i < MUSEUM_VECTORS; ++i)
        std::fprintf(out, "  %-12s %9.2f MB  count %zu\n", MUSEUM_LABELS[i],
                     (double)(counts[i] * sizes[i]) / 1048576.0, counts[i]);
}

}  // namespace

void museumProfile(const Career& career, FILE* out) { museumProfileLines(career, out); }

std::vector<std::function<void(Writer& w)>> museumSaveParts(const Career& career, size_t parts) {
    // The bytes of each vector, added up over the parts for the profile's
    // line, which the last part to end prints.
    struct Written {
        std::array<std::atomic<size_t>, MUSEUM_VECTORS> bytes{};
        std::atomic<size_t> partsLeft{0};
    };
    const bool profile = saveProfileEnabled();
    const size_t n = career.museums.size();
    parts = std::max<size_t>(1, std::min(parts, n));
    auto written = std::make_shared<Written>();
    written->partsLeft = parts;
    std::vector<std::function<void(Writer& w)>> out;
    auto at = career.museums.begin();
    for (size_t k = 0; k < parts; ++k) {
        const auto from = at;
        std::advance(at, (long)(n * (k + 1) / parts - n * k / parts));
        out.push_back([&career, from, to = at, k, profile, written](Writer& w) {
            if (k == 0) {
                if (profile) museumProfile(career, stderr);
                w.u32((uint32_t)career.museums.size());
            }
            std::array<size_t, MUSEUM_VECTORS> bytes{};
            for (auto entry = from; entry != to; ++entry) {
                const ClubHistory& h = entry->second;
                for (int32_t v : {h.club, h.firstSeason, h.seenSeason, h.unbeatenRun, h.winRun, h.cleanSheetRun})
                    w.i32(v);
                w.u32(h.milestones);
                forMuseumVectors(h, [&](int i, const auto& v) {
                    const size_t before = w.bytes.size();
                    w.vpod(v);
                    bytes[i] += w.bytes.size() - before;
                });
            }
            if (!profile) return;
            for (int i = 0; i < MUSEUM_VECTORS; ++i) written->bytes[i] += bytes[i];
            if (--written->partsLeft > 0) return;
            std::fprintf(stderr, "MUSEUM packed :");
            for (int i = 0; i < MUSEUM_VECTORS; ++i)
                std::fprintf(stderr, " %s %.1f", MUSEUM_LABELS[i], (double)written->bytes[i] / 1048576.0);
            std::fprintf(stderr, "\n");
        });
    }
    return out;
}

void museumSave(Writer& w, const Career& career) {
    for (const std::function<void(Writer&)>& part : museumSaveParts(career, 1)) part(w);
}

namespace {

// Runs of clubs of a packed museum section, read side by side.
constexpr uint32_t MUSEUM_RUNS = 16;

// One club's museum as the section holds it, its texts zero-ended and its
// manager periods mended; false when the club or a value is refused.
bool readMuseumClub(Reader& r, bool packed, ClubHistory& h) {
    for (int32_t* v : {&h.club, &h.firstSeason, &h.seenSeason, &h.unbeatenRun, &h.winRun, &h.cleanSheetRun})
        r.i32(*v);
    r.u32(h.milestones);
    forMuseumVectors(h, [&](int, auto& v) {
        if (packed) PackR{&r}.vpod(v, MUSEUM_MAX_ELEMENTS);
        else readPlainVector(r, v);
        for (auto& e : v) endTexts(e);
    });
    if (!r.ok) return false;
    museum::mendManagerPeriods(h);
    return g_world.validTeam(h.club) && museumValuesOk(h);
}

// A vector of a packed club passed through as PackR::vpod reads it, nothing kept.
template <class T>
void passMuseumVector(Reader& r) {
    if (!r.ok) return;
    const uint64_t n = packGetVF(r, r.ok);
    const uint64_t minBytes = SaveSetValue<T> ? 1 : sizeof(T) < 4 ? sizeof(T) : save_detail::packedMinBytes(sizeof(T));
    if (!r.ok || n > MUSEUM_MAX_ELEMENTS || n > r.left() / minBytes) {
        r.fail();
        return;
    }
    if constexpr (SaveSetValue<T>) save_skip::varints(r, n);
    else if constexpr (sizeof(T) < 4) save_skip::bytes(r, n * sizeof(T));
    else save_skip::records(r, sizeof(T), (size_t)n);
}

// One packed club passed through, its layout checked.
void passMuseumClub(Reader& r) {
    save_skip::fixed<int32_t>(r, 6);
    save_skip::fixed<uint32_t>(r);
    static const ClubHistory shape;  // only its vectors' types are read
    forMuseumVectors(shape, [&r](int, const auto& v) {
        passMuseumVector<typename std::decay_t<decltype(v)>::value_type>(r);
    });
}

}  // namespace

std::function<bool()> museumLoadParts(Reader& r, Career& career, int version, const LoadPartAdder& add) {
    career.museums.clear();
    museumKeysChanged();
    const bool packed = version >= 35;
    uint32_t clubs = 0;
    r.u32(clubs);
    if (!r.ok) return nullptr;
    if (clubs > g_world.teams.size() || (packed && (uint64_t)clubs * MUSEUM_MIN_CLUB_BYTES > r.left())) {
        r.fail();
        return nullptr;
    }
    // A plain section is read at once, club after club.
    if (!packed) {
        for (uint32_t k = 0; k < clubs; ++k) {
            ClubHistory h;
            const bool valid = readMuseumClub(r, false, h);
            if (!r.ok || !g_world.validTeam(h.club) || career.museums.count(h.club)) {
                r.fail();
                return nullptr;
            }
            const int club = h.club;
            career.museums.emplace(club, std::move(h));
            if (!valid) {
                r.fail();
                return nullptr;
            }
        }
        return [] { return true; };
    }
    // A pass reads the clubs through and gives each run as soon as it has
    // passed it; the runs read their clubs again, check them and keep them in
    // lists of their own, which then move into the career in file order.
    const uint32_t runSize = std::max(1u, (clubs + MUSEUM_RUNS - 1) / MUSEUM_RUNS);
    auto runs = std::make_shared<std::vector<std::vector<ClubHistory>>>((clubs + runSize - 1) / runSize);
    for (uint32_t first = 0; first < clubs; first += runSize) {
        const uint32_t count = std::min(runSize, clubs - first);
        const Reader from = r;
        for (uint32_t k = 0; k < count && r.ok; ++k) passMuseumClub(r);
        if (!r.ok) return nullptr;
        add([runs, out = &(*runs)[first / runSize], from, end = r.at, count] {
            const MainArenaAllocation arena;  // the main thread grows them season after season
            Reader in = from;
            out->resize(count);
            for (ClubHistory& h : *out)
                if (!readMuseumClub(in, true, h)) return false;
            return in.ok && in.at == end;
        });
    }
    return [runs, &museums = career.museums] {
        for (std::vector<ClubHistory>& run : *runs) {
            for (ClubHistory& h : run) {
                const size_t before = museums.size();
                const int club = h.club;
                museums.emplace_hint(museums.end(), club, std::move(h));
                if (museums.size() == before) return false;  // a club with two museums
            }
        }
        runs->clear();
        return true;
    };
}

void museumLoad(Reader& r, Career& career, int version) {
    if (!makePartsAtOnce([&](const LoadPartAdder& add) { return museumLoadParts(r, career, version, add); }))
        r.fail();
}

void museumPruneUntracked(Career& career) {
    const int user = career.userTeam;
    if (!g_world.validTeam(user)) return;
    const int nation = g_world.teams[user].nation;
    std::erase_if(career.museums, [user, nation](const auto& entry) {
        const ClubHistory& h = entry.second;
        if (h.club == user || !h.managers.empty()) return false;
        if (!g_world.validTeam(h.club)) return true;
        const Team& t = g_world.teams[h.club];
        if (t.parent == user) return false;
        return !(t.parent < 0 && t.nation == nation && teamLevel(h.club) < 6);
    });
}

// --- Director ---------------------------------------------------------------------------
//
// The whole state but the report lines: eleven blocks, then seven record
// vectors. A plain file's vectors hold at most 3000 records that must fit in
// what is left of the file.

namespace {

constexpr uint64_t DIRECTOR_PLAIN_MAX = 3000;

template <class T>
void directorVector(Reader& r, std::vector<T>& v) {
    v.clear();
    if (!r.ok) return;
    if (r.packed) {
        r.vpod(v);
        return;
    }
    const uint64_t n = r.count(DIRECTOR_PLAIN_MAX, sizeof(T));
    if (!r.ok) return;
    v.resize((size_t)n);
    r.raw(v.data(), (size_t)n * sizeof(T));
}

bool directorChecks(const DirectorState& d, int userTeam) {
    bool ok = d.club >= -1 && d.club < (int)g_world.teams.size() && (d.club == -1 || d.club == userTeam);
    ok &= d.profile.philosophy <= 11;
    for (uint8_t skill : d.profile.skills) ok &= skill <= 100;
    const DirectorLimits& l = d.limits;
    ok &= l.minAge >= 13 && l.maxAge <= 50 && l.maxAge >= l.minAge && l.budgetShare >= 0 && l.budgetShare <= 100;
    const DirectorRequest& q = d.request;
    ok &= q.position >= -1 && q.position <= 14 && q.loanWageShare >= 0 && q.loanWageShare <= 100;
    ok &= q.philosophy >= -1 && q.philosophy <= 11 && q.role >= -1 && q.role <= 6;
    ok &= std::isfinite(d.lastSearch) && std::isfinite(d.lastTick);
    for (uint8_t level : d.delegation) ok &= level <= 3;
    for (const DirectorNegotiation& f : d.negotiations)
        ok &= f.phase >= 0 && f.phase <= 7 && (f.loan == 0 || f.loan == 1) && f.fee >= 0 && f.wage >= 0 &&
              f.loanWageShare >= 0 && f.loanWageShare <= 100 && f.years >= 1 && f.years <= 5 &&
              std::isfinite(f.nextStep) && std::isfinite(f.opened);
    for (const DirectorPlayerPolicy& p : d.policies) ok &= p.status >= 0 && p.status <= 5 && p.protect <= 1;
    for (const DirectorNeed& n : d.needs) ok &= n.position >= 0 && n.position <= 14;
    for (const DirectorTarget& t : d.targets) ok &= t.position >= 0 && t.position <= 14;
    for (const DirectorStaffContract& c : d.staffContracts) ok &= c.role >= 0 && c.role <= 7;
    return ok;
}

}  // namespace

void directorSave(Writer& w, const Career& career) {
    const DirectorState& d = career.director;
    w.i32(d.club);
    w.i32(d.budgetYear);
    w.i32(d.staffYear);
    w.i32(d.adviceYear);
    w.f64(d.lastSearch);
    w.f64(d.lastTick);
    w.u64(d.rngState);
    w.pod(d.profile);
    w.pod(d.limits);
    w.pod(d.request);
    std::array<uint8_t, DIRECTOR_DOMAINS> delegation;
    std::memcpy(delegation.data(), d.delegation, DIRECTOR_DOMAINS);
    w.pod(delegation);
    w.vpod(d.needs);
    w.vpod(d.targets);
    w.vpod(d.negotiations);
    w.vpod(d.policies);
    w.vpod(d.contracts);
    w.vpod(d.loanTerms);
    w.vpod(d.staffContracts);
}

void directorLoad(Reader& r, Career& career) {
    career.director = DirectorState{};
    DirectorState& d = career.director;
    r.i32(d.club);
    r.i32(d.budgetYear);
    r.i32(d.staffYear);
    r.i32(d.adviceYear);
    r.f64(d.lastSearch);
    r.f64(d.lastTick);
    r.u64(d.rngState);
    r.pod(d.profile);
    r.pod(d.limits);
    r.pod(d.request);
    std::array<uint8_t, DIRECTOR_DOMAINS> delegation{};
    r.pod(delegation);
    std::memcpy(d.delegation, delegation.data(), DIRECTOR_DOMAINS);
    directorVector(r, d.needs);
    directorVector(r, d.targets);
    directorVector(r, d.negotiations);
    directorVector(r, d.policies);
    directorVector(r, d.contracts);
    directorVector(r, d.loanTerms);
    directorVector(r, d.staffContracts);
    endText(d.profile.name);
    for (DirectorStaffContract& c : d.staffContracts) endText(c.name);
    for (DirectorNegotiation& f : d.negotiations) endText(f.message);
    for (DirectorNeed& n : d.needs) endText(n.reason);
    for (DirectorTarget& t : d.targets) endText(t.reason);
    for (DirectorContract& c : d.contracts) endText(c.reason);
    if (r.ok && !directorChecks(d, career.userTeam)) r.fail();
    if (!r.ok) career.director = DirectorState{};
}
