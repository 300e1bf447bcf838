// The computer sporting director's section of the career save: the whole
// state round-trips in both layouts, texts end in a zero byte, and values the
// director could not hold fail the load.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "career/save/codec.h"
#include "career/save/extension_sections.h"
#include "club/extensions/director.h"
#include "club/staff.h"
#include "tests/career/save_career_fixture.h"
#include "world/rng.h"

namespace {

// N is deduced from the array, so all N bytes are written whatever the field's size. Until a save
// and load has put a zero byte back, such a field must not be read as a C string.
template <size_t N>
void fillText(char (&text)[N], char c) {
    std::memset(text, c, N);   // no zero byte at all
}

// A director state holding one record of every kind, texts without their zero byte.
void fillDirector(DirectorState& d, int club) {
    // Starting from a new state drops what an earlier load or a damaged case left behind, so each
    // call gives the same content.
    d = DirectorState{};
    d.club = club;
    d.budgetYear = 2026;
    d.staffYear = 2026;
    d.adviceYear = 2025;
    d.lastSearch = 3.5;
    d.lastTick = 7.25;
    // This needs more than 32 bits, as does envelopeBase below (5000000000 is above 4294967296),
    // so a field saved too narrow would show in the round trip.
    d.rngState = 0x123456789ABCDEF0ull;
    std::strcpy(d.profile.name, "Directeur Test");
    d.profile.age = 52;
    d.profile.level = 3;
    // Many of the values here sit on the last accepted step: skill 100, philosophy 11, position
    // 14, role 6, delegation 3. The failing cases further down go one past them, so a tightened
    // limit breaks the good load and a loosened one breaks the bad load.
    d.profile.skills[11] = 100;
    d.profile.philosophy = 11;
    d.limits.maxFee = 250;
    d.limits.envelopeBase = 5000000000ll;
    d.limits.envelopeUsed = 12;
    d.limits.initialised = 1;
    d.request.position = 14;
    d.request.role = 6;
    d.request.philosophy = 0;
    d.delegation[0] = 3;
    d.delegation[14] = 2;
    DirectorNeed need;
    need.position = 7;
    need.priority = 140;
    fillText(need.reason, 'n');
    DirectorTarget target;
    target.playerId = 99;
    target.position = 14;
    target.loanable = 1;
    fillText(target.reason, 't');
    DirectorNegotiation file;
    file.phase = 7;
    file.years = 5;
    file.loan = 1;
    file.loanWageShare = 100;
    file.nextStep = 4.5;
    fillText(file.message, 'm');
    DirectorPlayerPolicy policy;
    policy.playerId = 5;
    policy.status = 5;
    policy.protect = 1;
    DirectorContract review;
    review.playerId = 6;
    review.monthsLeft = 11;
    fillText(review.reason, 'c');
    DirectorLoanTerms terms;
    terms.playerId = 7;
    terms.season = 2026;
    DirectorStaffContract staff;
    staff.role = 7;
    staff.yearsLeft = 2;
    fillText(staff.name, 's');
    // Two needs let the round trip check an element past the first. The other lists hold one
    // record, and the damage functions index [0], so the lists they touch must not be left empty.
    d.needs = {need, need};
    d.targets = {target};
    d.negotiations = {file};
    d.policies = {policy};
    d.contracts = {review};
    d.loanTerms = {terms};
    d.staffContracts = {staff};
    // The report is filled only so that finding it empty after a load proves it was not carried by
    // the save.
    d.report = {"pas enregistré"};
}

// Writes whatever g_career.director holds at the call, so set that state first. The bytes can only
// be read back with the same packed flag.
std::string directorSectionBytes(bool packed) {
    Writer w;
    w.packed = packed;
    directorSave(w, g_career);
    return w.bytes;
}

// Loads a section into the career; true when the reader is content and at the end.
bool loadDirectorSection(const std::string& bytes, bool packed) {
    // The load goes straight into g_career and replaces the state there. Asking for nothing left
    // over also catches a loader that reads fewer bytes than directorSave wrote, even if every
    // value passed its checks.
    Reader r = makeReader(bytes, packed);
    directorLoad(r, g_career);
    return r.ok && r.left() == 0;
}

}  // namespace

TEST(SaveDirector, TheWholeStateRoundTripsInEveryLayout) {
    SmallCareer small;
    const int user = g_career.userTeam;
    // A fresh state writes what the placeholder wrote: the defaults.
    g_career.director = DirectorState{};
    for (bool packed : {false, true}) {
        ASSERT_TRUE(loadDirectorSection(directorSectionBytes(packed), packed));
        EXPECT_EQ(g_career.director.club, -1);
        EXPECT_EQ(g_career.director.rngState, 0x0D1AEC70u);
    }
    fillDirector(g_career.director, user);
    // Version 30 is the oldest that brings the director back; 29, tried at the end, does not.
    for (uint32_t version : {30u, 34u, 35u, SAVE_VERSION}) {
        SCOPED_TRACE(version);
        // The previous pass loaded its own save, which cut the texts and emptied the report, so
        // the full state has to be rebuilt before each version.
        fillDirector(g_career.director, user);
        const std::string bytes = SmallCareer::save(version);
        ASSERT_TRUE(SmallCareer::load(bytes));
        const DirectorState& d = g_career.director;
        EXPECT_EQ(d.club, user);
        EXPECT_EQ(d.adviceYear, 2025);
        // Exact comparison is fine for the dates: 3.5, 7.25 and 4.5 have exact binary forms.
        EXPECT_EQ(d.lastSearch, 3.5);
        EXPECT_EQ(d.lastTick, 7.25);
        EXPECT_EQ(d.rngState, 0x123456789ABCDEF0ull);
        EXPECT_STREQ(d.profile.name, "Directeur Test");
        EXPECT_EQ(d.profile.skills[11], 100);
        EXPECT_EQ(d.limits.envelopeBase, 5000000000ll);
        EXPECT_EQ(d.request.role, 6);
        EXPECT_EQ(d.delegation[14], 2);
        ASSERT_EQ(d.needs.size(), 2u);
        EXPECT_EQ(d.needs[1].priority, 140);
        ASSERT_EQ(d.negotiations.size(), 1u);
        EXPECT_EQ(d.negotiations[0].nextStep, 4.5);
        ASSERT_EQ(d.staffContracts.size(), 1u);
        EXPECT_EQ(d.staffContracts[0].yearsLeft, 2);
        EXPECT_TRUE(d.report.empty());
        // Texts saved without their zero byte come back cut to their field less one.
        EXPECT_EQ(std::string(d.needs[0].reason), std::string(127, 'n'));
        EXPECT_EQ(std::string(d.targets[0].reason), std::string(159, 't'));
        EXPECT_EQ(std::string(d.negotiations[0].message), std::string(179, 'm'));
        EXPECT_EQ(std::string(d.contracts[0].reason), std::string(119, 'c'));
        EXPECT_EQ(std::string(d.staffContracts[0].name), std::string(31, 's'));
        // Saving one state twice must give identical bytes, so nothing undefined or changing may
        // reach the file.
        EXPECT_EQ(SmallCareer::save(version), SmallCareer::save(version));
    }
    // A file from before the director's section leaves the fresh state.
    fillDirector(g_career.director, user);
    ASSERT_TRUE(SmallCareer::load(SmallCareer::save(29)));
    EXPECT_EQ(g_career.director.club, -1);
    EXPECT_TRUE(g_career.director.staffContracts.empty());
}

TEST(SaveDirector, ValuesItCannotHoldFailTheLoad) {
    SmallCareer small;
    const int user = g_career.userTeam;
    // damage is a plain function pointer, so the lambdas cannot capture anything. That is why the
    // first case reads g_career.userTeam instead of the local user.
    struct Case {
        const char* what;
        void (*damage)(DirectorState&);
    };
    // Each entry spoils one field of a state that otherwise loads. File years are tried on both
    // sides of their range, 0 and 6. The "oldest below youngest" case sets only maxAge to 15 and
    // relies on the default minAge, which fillDirector leaves alone, being higher.
    const Case cases[] = {
        {"another club", [](DirectorState& d) { d.club = g_career.userTeam + 1; }},
        {"a club past the teams", [](DirectorState& d) { d.club = (int)g_world.teams.size(); }},
        {"club -2", [](DirectorState& d) { d.club = -2; }},
        {"philosophy 12", [](DirectorState& d) { d.profile.philosophy = 12; }},
        {"skill 101", [](DirectorState& d) { d.profile.skills[3] = 101; }},
        {"youngest age 12", [](DirectorState& d) { d.limits.minAge = 12; }},
        {"oldest age 51", [](DirectorState& d) { d.limits.maxAge = 51; }},
        {"oldest below youngest", [](DirectorState& d) { d.limits.maxAge = 15; }},
        {"budget share 101", [](DirectorState& d) { d.limits.budgetShare = 101; }},
        {"request position 15", [](DirectorState& d) { d.request.position = 15; }},
        {"request role 7", [](DirectorState& d) { d.request.role = 7; }},
        {"request philosophy -2", [](DirectorState& d) { d.request.philosophy = -2; }},
        {"loan wage share 101", [](DirectorState& d) { d.request.loanWageShare = 101; }},
        {"a date not finite", [](DirectorState& d) { d.lastTick = 1.0 / 0.0; }},
        {"delegation level 4", [](DirectorState& d) { d.delegation[7] = 4; }},
        {"file phase 8", [](DirectorState& d) { d.negotiations[0].phase = 8; }},
        {"file years 0", [](DirectorState& d) { d.negotiations[0].years = 0; }},
        {"file years 6", [](DirectorState& d) { d.negotiations[0].years = 6; }},
        {"file loan 2", [](DirectorState& d) { d.negotiations[0].loan = 2; }},
        {"file fee -1", [](DirectorState& d) { d.negotiations[0].fee = -1; }},
        {"file opened not finite", [](DirectorState& d) { d.negotiations[0].opened = 0.0 / 0.0; }},
        {"policy status 6", [](DirectorState& d) { d.policies[0].status = 6; }},
        {"policy protect 2", [](DirectorState& d) { d.policies[0].protect = 2; }},
        {"need position 15", [](DirectorState& d) { d.needs[0].position = 15; }},
        {"target position -1", [](DirectorState& d) { d.targets[0].position = -1; }},
        {"staff role 8", [](DirectorState& d) { d.staffContracts[0].role = 8; }},
    };
    for (bool packed : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (packed ? " packed" : " plain"));
            fillDirector(g_career.director, user);
            // The undamaged state must load first; otherwise the failure expected below could have
            // a cause other than the damage.
            ASSERT_TRUE(loadDirectorSection(directorSectionBytes(packed), packed));
            c.damage(g_career.director);
            // directorSave has to write the bad value as it stands. If it clamped it, the load
            // would succeed and the check would fail.
            const std::string bad = directorSectionBytes(packed);
            EXPECT_FALSE(loadDirectorSection(bad, packed));
        }
    }
    // -1 is accepted: the next synchronisation makes the state the club's.
    fillDirector(g_career.director, -1);
    EXPECT_TRUE(loadDirectorSection(directorSectionBytes(false), false));

    // A plain file: at most 3000 records a vector, all within the file.
    g_career.director = DirectorState{};
    // The limit is inclusive: 3000 default records load and 3001 do not.
    g_career.director.needs.resize(3000);
    std::string bytes = directorSectionBytes(false);
    EXPECT_TRUE(loadDirectorSection(bytes, false));
    g_career.director.needs.resize(3001);
    EXPECT_FALSE(loadDirectorSection(directorSectionBytes(false), false));
    g_career.director = DirectorState{};
    g_career.director.needs.resize(2);
    bytes = directorSectionBytes(false);
    // The cut is 6 * 4 + 1 = 25 bytes. The other six lists are empty, so each adds just a
    // four-byte count, and the extra byte leaves the second need incomplete though the count still
    // says 2. Saving another list after the needs would move this cut.
    bytes.resize(bytes.size() - 6 * 4 - 1);   // the six counts after the needs and their last byte
    EXPECT_FALSE(loadDirectorSection(bytes, false));
}

TEST(SaveDirector, AStepAfterALoadDrawsAsTheRunningCareerWould) {
    SmallCareer small;
    StaffMember director;
    std::strcpy(director.name, "Directeur Test");
    director.role = STAFF_DIRECTOR;
    director.level = 3;
    g_career.manager.staff.push_back(director);
    // The staff member must be in the list before the sync, which the availability check then
    // confirms. The skill, delegation and stream are set afterwards, so the sync cannot overwrite
    // them.
    g_career.directorSync();
    ASSERT_TRUE(directorAvailable(g_career));
    DirectorState& d = g_career.director;
    d.profile.skills[11] = 60;
    d.delegation[13] = 3;   // he hires the missing staff, drawn from his stream
    d.rngState = 0x5EEDull;
    g_career.directorTick();
    // Each step here adds one person at the back of the list: a scout now, the academy post on the
    // next step. The save is taken between the two.
    ASSERT_EQ(g_career.manager.staff.back().role, STAFF_SCOUT);
    const std::string saved = SmallCareer::save();

    // The running career's next step, then the same step after loading the save.
    const double date = g_career.season.date;
    g_career.season.date = date + 0.1;
    g_career.directorTick();
    // The hire and the stream are copied by value, since the load overwrites the staff list and
    // the director state that references would point into.
    const StaffMember hired = g_career.manager.staff.back();
    const uint64_t stream = d.rngState;
    ASSERT_EQ(hired.role, STAFF_ACADEMY);
    ASSERT_TRUE(SmallCareer::load(saved));
    // Checked before the next step moves the stream again. The first step advanced the state by
    // three increments from where Rng starts on 0x5EED, in wrapping 64-bit arithmetic. A hire that
    // draws more or fewer times changes the factor 3.
    EXPECT_EQ(g_career.director.rngState, Rng(0x5EEDull).state + 3 * 0x9E3779B97F4A7C15ull);
    g_career.season.date = date + 0.1;
    g_career.directorTick();
    // An equal stream shows the same number of draws, and the equal name and age show they were
    // used the same way. Before this step the last entry was the scout, so the academy role proves
    // a new hire took place.
    EXPECT_EQ(g_career.director.rngState, stream);
    EXPECT_EQ(g_career.manager.staff.back().role, STAFF_ACADEMY);
    EXPECT_STREQ(g_career.manager.staff.back().name, hired.name);
    EXPECT_EQ(g_career.manager.staff.back().age, hired.age);
}
