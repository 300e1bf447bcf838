// The sporting-director career's section of the raw save: the whole
// SportingCareer, from files of version 31 on.
//
// Order: the active and attached bytes, the profile, policy and scouting
// blocks, nineteen integers (contractSeasons .. coachChangeApproved), the
// project's three targets, its start year and approval, the six budgets, the
// status text, then the ten vectors (coaches, plans, network, agents, posts,
// trades, journal, jobs, partners, fixtures seen). A plain file (31 to 34)
// stores each block as its bytes, the status text as its 220 bytes and each
// vector as a 32-bit count of at most 200,000 and its raw records; a packed
// one packs the words, writes the status text as its length and bytes and the
// fixtures seen as a set. A fresh career writes the same bytes as before the
// career existed, so every earlier file still loads.
//
// The loader keeps what it read and fails on any value the career or its
// screens could not use as they stand (the values used as table rows
// included); nothing is repaired.
#include <cstring>
#include <set>
#include <vector>

#include "career/career.h"
#include "career/save/codec.h"
#include "career/save/extension_sections.h"
#include "world/world.h"

namespace {

constexpr uint64_t SPORTING_PLAIN_MAX = 200000;   // records of a plain vector
constexpr size_t STATUS_BYTES = sizeof(SportingCareer::statusText);
constexpr int LAST_NATION = 210;
constexpr int LAST_POSITION = 14;
constexpr int LAST_REGION = 17;
constexpr int LAST_FORMATION = 6;

// The nineteen integers between the scouting block and the project, in file order.
template <class S, class F>
void forIntegers(S& s, F f) {
    for (auto* v : {&s.contractSeasons, &s.salary, &s.presidentConfidence, &s.coachRelation, &s.power, &s.objective,
                    &s.lastTickMonth, &s.lastTickYear, &s.lastReviewYear, &s.leaveScheduled, &s.jobsStamp,
                    &s.coachRequestPosition, &s.coachRequestStatus, &s.coachRequestYear, &s.coachRequestMonth,
                    &s.approvedPlayer, &s.approvedFee, &s.approvedWage, &s.coachChangeApproved})
        f(*v);
}

// The six budgets, in file order.
template <class S, class F>
void forMoney(S& s, F f) {
    for (auto* v : {&s.transferBudget, &s.staffBudget, &s.scoutingBudget, &s.youthBudget, &s.wageBillReference,
                    &s.incomeTenth})
        f(*v);
}

// The ten vectors, in file order.
template <class S, class F>
void forVectors(S& s, F f) {
    f(s.coaches), f(s.playerPlans), f(s.network), f(s.agents), f(s.history);
    f(s.trades), f(s.journal), f(s.jobs), f(s.partners), f(s.seenFixtures);
}

template <class T>
void readVector(Reader& r, std::vector<T>& v) {
    v.clear();
    if (!r.ok) return;
    if (r.packed) {
        r.vpod(v);
        return;
    }
    const uint64_t n = r.count(SPORTING_PLAIN_MAX, sizeof(T));
    if (!r.ok) return;
    v.resize((size_t)n);
    r.raw(v.data(), (size_t)n * sizeof(T));
}

// The status text: a packed file's length of at most 220 and its bytes, a
// plain file's 220 bytes; the last byte is a zero whatever was stored.
void readStatus(Reader& r, char (&text)[STATUS_BYTES]) {
    std::memset(text, 0, STATUS_BYTES);
    if (!r.ok) return;
    const uint64_t n = r.packed ? r.count(STATUS_BYTES, 1) : STATUS_BYTES;
    r.raw(text, (size_t)n);
    text[STATUS_BYTES - 1] = 0;
}

template <size_t N>
void endText(char (&text)[N]) {
    text[N - 1] = 0;
}

bool in(int value, int low, int high) { return value >= low && value <= high; }

bool profileOk(const SportingProfile& p) {
    bool ok = in(p.age, 20, 120) && in(p.nation, 0, LAST_NATION) && in(p.reputation, 0, 99) &&
              in(p.philosophy, 0, 11) && in(p.speciality, 0, 14);
    for (uint8_t skill : p.skills) ok &= skill <= 100;
    return ok;
}

bool policyOk(const SportingPolicy& p) {
    return in(p.targetAge, 18, 32) && in(p.youthPriority, 0, 100) && in(p.localPriority, 0, 100) &&
           in(p.maxOver30, 0, 15) && in(p.loanStrategy, 0, 2) && in(p.salesStrategy, 0, 2) &&
           in(p.wageWeight, 0, 100);
}

bool scoutingOk(const SportingScouting& m) {
    return in(m.missionNation, -1, LAST_NATION) && in(m.missionRegion, -1, LAST_REGION) &&
           in(m.missionPosition, -1, LAST_POSITION) && m.minAge >= 13 && m.maxAge <= 50 && m.maxAge >= m.minAge;
}

bool coachesOk(const std::vector<SportingCoach>& coaches) {
    std::set<int> clubs;
    for (const SportingCoach& c : coaches)
        if (!g_world.validTeam(c.club) || !clubs.insert(c.club).second || !in(c.formation, 0, LAST_FORMATION) ||
            c.wage < 0 || !in(c.approach, 0, 2))
            return false;
    return true;
}

template <class T>
bool clubsValid(const std::vector<T>& rows) {
    for (const T& row : rows)
        if (!g_world.validTeam(row.club)) return false;
    return true;
}

bool sportingChecks(const SportingCareer& s) {
    bool ok = s.active <= 1 && s.attached <= 1 && in(s.power, 0, 3) && in(s.objective, 0, 7) &&
              in(s.presidentConfidence, 0, 100) && in(s.coachRelation, 0, 100) &&
              in(s.coachRequestPosition, -1, LAST_POSITION);
    ok &= profileOk(s.profile) && policyOk(s.policy) && scoutingOk(s.scouting) && coachesOk(s.coaches);
    for (const SportingNetwork& n : s.network) ok &= in(n.nation, 0, LAST_NATION) && in(n.knowledge, 0, 100);
    ok &= clubsValid(s.history) && clubsValid(s.jobs) && clubsValid(s.partners);
    return ok;
}

}  // namespace

void sportingSave(Writer& w, const Career& career) {
    const SportingCareer& s = career.sporting;
    w.u8(s.active);
    w.u8(s.attached);
    w.pod(s.profile);
    w.pod(s.policy);
    w.pod(s.scouting);
    forIntegers(s, [&](const int32_t& v) { w.i32(v); });
    w.i32(s.projectTargets);
    w.i32(s.projectStartYear);
    w.i32(s.projectApproved);
    forMoney(s, [&](const int64_t& v) { w.i64(v); });
    w.pod(s.statusText);
    forVectors(s, [&](const auto& v) { w.vpod(v); });
}

void sportingLoad(Reader& r, Career& career) {
    SportingCareer& s = career.sporting;
    s = SportingCareer{};
    r.u8(s.active);
    r.u8(s.attached);
    r.pod(s.profile);
    r.pod(s.policy);
    r.pod(s.scouting);
    forIntegers(s, [&](int32_t& v) { r.i32(v); });
    r.i32(s.projectTargets);
    r.i32(s.projectStartYear);
    r.i32(s.projectApproved);
    forMoney(s, [&](int64_t& v) { r.i64(v); });
    readStatus(r, s.statusText);
    forVectors(s, [&](auto& v) { readVector(r, v); });
    endText(s.profile.firstName);
    endText(s.profile.lastName);
    for (SportingCoach& c : s.coaches) endText(c.name);
    for (SportingAgent& a : s.agents) endText(a.name);
    for (SportingMeeting& m : s.journal) endText(m.text);
    for (SportingTrade& t : s.trades) endText(t.playerName);
    if (r.ok && !sportingChecks(s)) r.fail();
}
