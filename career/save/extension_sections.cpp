// The career extensions' sections of the raw save, as placeholders until the
// extensions themselves are built: each writes its owner's encoding of a fresh
// state, so that the files stay readable once the owners land, and its loader
// accepts exactly that state (anything else is data this build cannot hold,
// and the load fails rather than drop it).
//
// Placeholders (owned by the career extensions):
//   museumSave / museumLoad              an empty museum map (club count 0)
//   museumPruneUntracked                 nothing to prune: the map is always empty
//   directorSave / directorLoad          the fresh director automation state
//   sportingSave / sportingLoad          the fresh sporting-director career; the
//                                        active and attached flags and the posts
//                                        (SportingCareer's members) are kept
//   supportersSave / supportersLoad      not initialised, no profile
//   personalitySave / personalityLoad    no record, no fixture seen
#include "career/save/extension_sections.h"

#include <array>
#include <cstring>

#include "career/career.h"
#include "career/save/codec.h"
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

void museumSave(Writer& w, const Career&) { w.pod((uint32_t)0); }

void museumLoad(Reader& r, Career& career, int) {
    career.museums.clear();
    uint32_t clubs = 0;
    r.pod(clubs);
    if (clubs != 0) r.fail();
}

void museumPruneUntracked(Career&) {}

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

void personalitySave(Writer& w, const Career&) {
    w.pod((int32_t)0);                  // season year of the fixtures seen
    w.vpod(std::vector<uint64_t>{});    // fixtures seen
    w.pod((uint32_t)0);                 // no record
}

void personalityLoad(Reader& r, Career& career, int) {
    career.personality = PersonalityState{};
    int32_t seenYear = 0;
    std::vector<uint64_t> seen;
    uint32_t records = 0;
    r.pod(seenYear);
    r.vpod(seen);
    r.pod(records);
    for (size_t i = 1; i < seen.size(); ++i)
        if (seen[i] <= seen[i - 1]) r.fail();
    if (records != 0) r.fail();
}
