// The career extensions' sections of the raw save. The museum's is complete
// (museumSave, museumLoad, museumPruneUntracked), the personalities' are in
// personality_section.cpp. The others are placeholders
// until their extensions are built: each writes its owner's encoding of a
// fresh state, so that the files stay readable once the owners land, and its
// loader accepts exactly that state (anything else is data this build cannot
// hold, and the load fails rather than drop it).
//
// Placeholders (owned by the career extensions):
//   directorSave / directorLoad          the fresh director automation state
//   sportingSave / sportingLoad          the fresh sporting-director career; the
//                                        active and attached flags and the posts
//                                        (SportingCareer's members) are kept
//   supportersSave / supportersLoad      not initialised, no profile
#include "career/save/extension_sections.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "career/career.h"
#include "career/save/codec.h"
#include "career/save/profile.h"
#include "world/world.h"

namespace {

// The director automation's fixed blocks, fresh.
struct DirectorProfileRec {
    char name[32] = {};
    int32_t age = 0;
    int32_t nation = -1;
    int32_t wage = 0;
    int32_t contractYears = 3;
    int32_t reputation = 0;
    int32_t experience = 0;
    int32_t level = 0;
    uint8_t skills[12] = {};
    uint8_t philosophy = 2;
    uint8_t pad[3] = {};
};
static_assert(sizeof(DirectorProfileRec) == 76);

struct DirectorLimitsRec {
    int32_t maxFee = 0;
    int32_t maxWage = 0;
    int32_t minAge = 16;
    int32_t maxAge = 34;
    int32_t budgetShare = 35;
    uint8_t initialised = 0;
    uint8_t pad[3] = {};
    int64_t envelopeBase = 0;
    int64_t envelopeUsed = 0;
    int64_t presidentFeeCap = 0;
    int64_t wageCeiling = 0;
    int64_t presidentWageCap = 0;
};
static_assert(sizeof(DirectorLimitsRec) == 64);

struct DirectorRequestRec {
    int32_t position = -1;
    int32_t role = -1;
    int32_t minAge = 16;
    int32_t maxAge = 34;
    int32_t minLevel = 0;
    int32_t philosophy = -1;
    int32_t loanWageShare = 50;
};
static_assert(sizeof(DirectorRequestRec) == 28);

constexpr int DIRECTOR_VECTORS = 7;

// The sporting-director career's fixed blocks, fresh.
struct SportingPolicyRec {
    int32_t values[8] = {25, 50, 50, 20, 5, 1, 1, 1};
};
struct SportingScoutingRec {
    int32_t values[6] = {-1, -1, -1, 16, 30, 0};
};
// contractSeasons .. coachChangeApproved
constexpr std::array<int32_t, 19> SPORTING_INTS = {3, 0, 50, 50, 0, 0, -1, 0, 0, 0, -1, -1, 0, 0, -1, 0, 0, 0, 0};
constexpr std::array<int32_t, 3> SPORTING_PROJECT_TARGETS = {0, 1, 2};
constexpr std::array<int32_t, 2> SPORTING_PROJECT = {2026, 0};
constexpr int SPORTING_MONEY = 6;
constexpr int SPORTING_VECTORS_BEFORE_HISTORY = 4;  // coaches, plans, network, agents
constexpr int SPORTING_VECTORS_AFTER_HISTORY = 4;   // trades, journal, jobs, partners

// Reads a block and fails the reader unless it holds exactly `fresh`.
template <class T>
void expectFresh(Reader& r, const T& fresh) {
    T read{};
    r.pod(read);
    if (r.ok && std::memcmp(&read, &fresh, sizeof(T)) != 0) r.fail();
}

// An empty vector's count; any other count fails the reader.
void expectEmpty(Reader& r) {
    if (!r.ok) return;
    if (r.count(SAVE_MAX_VPOD, 1) != 0) r.fail();
}

void writeEmpty(Writer& w) { w.count(0, SAVE_MAX_VPOD); }

}  // namespace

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
    r.pod(n);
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

void museumSave(Writer& w, const Career& career) {
    const bool profile = saveProfileEnabled();
    if (profile) museumProfile(career, stderr);
    std::array<size_t, MUSEUM_VECTORS> written{};
    w.pod((uint32_t)career.museums.size());
    for (const auto& [team, h] : career.museums) {
        for (int32_t v : {h.club, h.firstSeason, h.seenSeason, h.unbeatenRun, h.winRun, h.cleanSheetRun})
            w.pod(v);
        w.pod(h.milestones);
        forMuseumVectors(h, [&](int i, const auto& v) {
            const size_t before = w.bytes.size();
            w.vpod(v);
            written[i] += w.bytes.size() - before;
        });
    }
    if (!profile) return;
    std::fprintf(stderr, "MUSEUM packed :");
    for (int i = 0; i < MUSEUM_VECTORS; ++i)
        std::fprintf(stderr, " %s %.1f", MUSEUM_LABELS[i], (double)written[i] / 1048576.0);
    std::fprintf(stderr, "\n");
}

void museumLoad(Reader& r, Career& career, int version) {
    career.museums.clear();
    museumKeysChanged();
    const bool packed = version >= 35;
    uint32_t clubs = 0;
    r.pod(clubs);
    if (!r.ok) return;
    if (clubs > g_world.teams.size() || (packed && (uint64_t)clubs * MUSEUM_MIN_CLUB_BYTES > r.left())) {
        r.fail();
        return;
    }
    for (uint32_t k = 0; k < clubs && r.ok; ++k) {
        ClubHistory h;
        for (int32_t* v : {&h.club, &h.firstSeason, &h.seenSeason, &h.unbeatenRun, &h.winRun, &h.cleanSheetRun})
            r.pod(*v);
        r.pod(h.milestones);
        forMuseumVectors(h, [&](int, auto& v) {
            if (packed) PackR{&r}.vpod(v, MUSEUM_MAX_ELEMENTS);
            else readPlainVector(r, v);
            for (auto& e : v) endTexts(e);
        });
        if (!r.ok) return;
        if (!g_world.validTeam(h.club) || career.museums.count(h.club)) {
            r.fail();
            return;
        }
        const bool valuesOk = museumValuesOk(h);
        const int club = h.club;
        career.museums.emplace(club, std::move(h));
        if (!valuesOk) r.fail();
    }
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

void directorSave(Writer& w, const Career&) {
    for (int32_t v : {-1, 0, 0, 0}) w.pod(v);
    w.pod(-100.0);
    w.pod(-100.0);
    w.pod((uint64_t)0x0D1AEC70);
    w.pod(DirectorProfileRec{});
    w.pod(DirectorLimitsRec{});
    w.pod(DirectorRequestRec{});
    w.pod(std::array<uint8_t, 15>{});
    for (int i = 0; i < DIRECTOR_VECTORS; ++i) writeEmpty(w);
}

void directorLoad(Reader& r, Career& career) {
    career.director = DirectorState{};
    for (int32_t v : {-1, 0, 0, 0}) expectFresh(r, v);
    expectFresh(r, -100.0);
    expectFresh(r, -100.0);
    expectFresh(r, (uint64_t)0x0D1AEC70);
    expectFresh(r, DirectorProfileRec{});
    expectFresh(r, DirectorLimitsRec{});
    expectFresh(r, DirectorRequestRec{});
    expectFresh(r, std::array<uint8_t, 15>{});
    for (int i = 0; i < DIRECTOR_VECTORS; ++i) expectEmpty(r);
}

void sportingSave(Writer& w, const Career& career) {
    const SportingCareer& s = career.sporting;
    w.pod(s.active);
    w.pod(s.attached);
    w.pod(SportingProfile{});
    w.pod(SportingPolicyRec{});
    w.pod(SportingScoutingRec{});
    for (int32_t v : SPORTING_INTS) w.pod(v);
    w.pod(SPORTING_PROJECT_TARGETS);
    for (int32_t v : SPORTING_PROJECT) w.pod(v);
    for (int i = 0; i < SPORTING_MONEY; ++i) w.pod((int64_t)0);
    char statusText[220] = {};
    w.pod(statusText);
    for (int i = 0; i < SPORTING_VECTORS_BEFORE_HISTORY; ++i) writeEmpty(w);
    w.vpod(s.history);
    for (int i = 0; i < SPORTING_VECTORS_AFTER_HISTORY; ++i) writeEmpty(w);
    w.vpod(std::vector<uint64_t>{});  // fixtures seen
}

void sportingLoad(Reader& r, Career& career) {
    SportingCareer& s = career.sporting;
    s = SportingCareer{};
    r.pod(s.active);
    r.pod(s.attached);
    if (s.active > 1 || s.attached > 1) r.fail();
    expectFresh(r, SportingProfile{});
    expectFresh(r, SportingPolicyRec{});
    expectFresh(r, SportingScoutingRec{});
    for (int32_t v : SPORTING_INTS) expectFresh(r, v);
    expectFresh(r, SPORTING_PROJECT_TARGETS);
    for (int32_t v : SPORTING_PROJECT) expectFresh(r, v);
    for (int i = 0; i < SPORTING_MONEY; ++i) expectFresh(r, (int64_t)0);
    char statusText[220] = {};
    r.pod(statusText);
    if (r.ok && statusText[0] != 0) r.fail();
    for (int i = 0; i < SPORTING_VECTORS_BEFORE_HISTORY; ++i) expectEmpty(r);
    r.vpod(s.history);
    for (const SportingHistory& post : s.history)
        if (!g_world.validTeam(post.club)) r.fail();
    for (int i = 0; i < SPORTING_VECTORS_AFTER_HISTORY; ++i) expectEmpty(r);
    std::vector<uint64_t> seen;
    r.vpod(seen);
    if (!seen.empty()) r.fail();
}

void supportersSave(Writer& w, const Career&) {
    w.pod((int32_t)0);   // not initialised
    w.pod((uint32_t)0);  // no profile
}

void supportersLoad(Reader& r, Career& career, int) {
    career.supporters = SupporterState{};
    int32_t initialised = 0;
    uint32_t profiles = 0;
    r.pod(initialised);
    r.pod(profiles);
    if (initialised < 0 || initialised > 1 || profiles != 0) r.fail();
}
