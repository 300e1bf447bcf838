// The supporters' section of the career save: round trips in both layouts,
// the empty state's bytes, the refusals of damaged files, long texts, runs of
// zeros across records, and the trimming before a save.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "career/save/codec.h"
#include "career/save/extension_sections.h"
#include "club/extensions/supporters.h"
#include "tests/career/save_career_fixture.h"
#include "tests/support/save_pieces.h"

namespace {

// The section's bytes of the running career in a layout.
std::string supportersSectionBytes(bool packed) {
    // Saves the state as it stands at the call, so tests keep the returned string and compare it
    // with a later one.
    Writer w;
    w.packed = packed;
    supportersSave(w, g_career);
    return w.bytes;
}

// A profile with every field and vector given a value.
SupporterProfile filledProfile(int club, int other, int seed) {
    SupporterProfile p = supporter::initial(club, 2026, 1);
    // The seed goes into the fan base and the ticket receipts, so the profiles of two clubs differ
    // and a mix-up between them would show.
    p.fanBase = 40000 + seed;
    p.seasonTicketHolders = 3000;
    // Must not be below the season ticket holders, or the load refuses the profile. The damaged
    // case of 14001 holders is one more than this.
    p.reservedCapacity = 14000;
    p.waitingList = 12;
    p.satisfaction = 44, p.coachTrust = 51, p.boardTrust = 33, p.transferTrust = 71, p.atmosphere = 66;
    p.protest = 2, p.boycottMatches = 1, p.crisisMatches = 7, p.defeatStreak = 3, p.winStreak = 0;
    p.grievance = 1, p.grievanceYear = 2025, p.campaignYear = 2026, p.seasonEndYear = 2025;
    p.homeMatches = 4, p.homeAttendance = 52000, p.bestAttendance = 16000, p.lowestAttendance = 9000;
    p.recordAttendance = 17000, p.recordYear = 2026, p.recordCompetition = 0, p.recordMatch = 3;
    // The opponent has to be an existing team, as the load refuses an index past the teams. The
    // date of 12.75 has an exact binary form, so it can come back unchanged.
    p.recordOpponent = other, p.recordDate = 12.75;
    p.lastCrowd = 15000, p.lastVisitors = 800, p.lastChant = 4, p.lastTifo = 1, p.newStadiumPending = 1;
    p.celebration = 2, p.homeLeagueMatches = 19, p.europeanHomeSeen = 1;
    p.recordCompetitionName = "Ligue test";
    p.recordOpponentName = "Club adverse";
    p.recordKickoff = "samedi 21:00";
    p.managerName = "Manager du joueur";
    // Above the range of 32 bits, so a receipt cut to one word would not survive the round trip.
    p.seasonTicketReceipts = 5000000000LL + seed;
    p.rivalries = {{other, 60, 0, 4, 2026}, {other + 1, 45, 3, 1, 2025}};
    p.attendanceHistory = {{2024, 19, 200000, 15000, 6000, 20000, 3000}, {2025, 18, 190000, 14000, 7000, 20000, 2900}};
    SupporterEvent e;
    e.eventKind = 3, e.year = 2026, e.magnitude = 75, e.value = 1, e.key1 = 0, e.date = 30.5;
    e.text = "Fête du titre.";
    // Two copies of one event, the second then given another kind and marked as shown, so the two
    // records are not alike.
    p.events = {e, e};
    p.events[1].eventKind = 10, p.events[1].shown = 1;
    p.gates = {{2026, 0, 3, 15000, 800, 66, 4, 1}, {2026, 0, 9, 12000, 0, 50, 0, -1}};
    SupporterPopularity row;
    row.playerId = 41, row.popularityValue = 72, row.year = 2026, row.goalsCounted = 6, row.appearances = 20;
    row.seasonsSeen = 2;
    p.popularity = {row, row};
    p.popularity[1].playerId = 7;
    // Keys must rise without repeats, or the load fails. The last is 4294967301, one that needs
    // more than 32 bits.
    p.seenFixtures = {3, 9, (uint64_t)1 << 32 | 5};
    p.countedGates = {3, 9};
    p.bookedGates = {9};
    return p;
}

// Starts from an empty state, so profiles left by an earlier case are gone, then gives two clubs a
// profile each. Every key of the map equals the club stored in its profile.
void fillSupporters(const SmallCareer& small) {
    g_career.supporters = SupporterState{};
    g_career.supporters.initialised = 1;
    g_career.supporters.profiles[small.clubs[0]] = filledProfile(small.clubs[0], small.clubs[1], 1);
    g_career.supporters.profiles[small.clubs[4]] = filledProfile(small.clubs[4], small.clubs[2], 2);
}

}  // namespace

TEST(SaveSupporters, EveryLayoutRoundTripsAndAnEmptyStateIsTwoZeroRuns) {
    SmallCareer small;
    fillSupporters(small);
    // Both layouts are taken before the first load and serve as the reference for every version
    // below.
    const std::string packed = supportersSectionBytes(true), plain = supportersSectionBytes(false);
    // 34 has the plain layout and 35 the packed one. The state is not filled again between turns,
    // so a value lost by one version would still be missing in the next.
    for (uint32_t version : {32u, 34u, 35u, SAVE_VERSION}) {
        SCOPED_TRACE(version);
        const std::string bytes = SmallCareer::save(version);
        ASSERT_TRUE(SmallCareer::load(bytes));
        EXPECT_EQ(g_career.supporters.profiles.size(), 2u);
        EXPECT_EQ(supportersSectionBytes(true), packed);
        EXPECT_EQ(supportersSectionBytes(false), plain);
        // Saving the loaded state must give back the very bytes it was loaded from.
        EXPECT_EQ(SmallCareer::save(version), bytes);
    }
    // Refers into the map of the last loaded state, so it may not be used after the reset further
    // down.
    const SupporterProfile& p = g_career.supporters.profiles.at(small.clubs[0]);
    EXPECT_EQ(p.recordKickoff, "samedi 21:00");
    EXPECT_EQ(p.seasonTicketReceipts, 5000000001LL);
    EXPECT_EQ(p.popularity[1].playerId, 7);
    EXPECT_EQ(p.popularity[0].popularityValue, 72);
    // The plain layout's size: two words, then per profile 38 + 2 + 11 words,
    // 448 text bytes, 8, and the counted vectors and sets.
    const size_t profileBytes = 51 * 4 + 448 + 8 + 9 * 4 + 2 * 20 + 2 * 28 + 2 * 224 + 2 * 32 + 2 * 24 + (3 + 2 + 2 + 1) * 8;
    EXPECT_EQ(plain.size(), 8 + 2 * profileBytes);

    g_career.supporters = SupporterState{};
    const std::string bytes = SmallCareer::save();
    // Asked right after the save whose bytes it cuts, since it is given only the section's name
    // and not the bytes.
    const auto [from, to] = SmallCareer::sectionSpan("SUPPORTERS");
    // Each pair of zero bytes is a run of one zero word: first the initialised mark, then the
    // count of profiles. The length of 4 is given because the literal would otherwise end at its
    // first zero.
    EXPECT_EQ(bytes.substr(from, to - from), std::string("\0\0\0\0", 4));
    ASSERT_TRUE(SmallCareer::load(bytes));
    EXPECT_TRUE(g_career.supporters.profiles.empty());
    EXPECT_EQ(g_career.supporters.initialised, 0);
}

TEST(SaveSupporters, DamagedProfilesFailTheLoad) {
    SmallCareer small;
    const int user = small.clubs[0], other = small.clubs[4];
    struct Case {
        const char* what;
        // A plain function pointer is enough, as none of the cases captures anything.
        void (*damage)(SupporterProfile&);
    };
    // Each row breaks one rule of a profile that otherwise loads. Keys of 9, 3 and of 3, 3 are
    // both refused, so they must strictly rise. The 17 rivalries are filled up with copies of a
    // valid one, and 1 << 20 is far past the teams of this small world.
    const Case cases[] = {
        {"holders above the reserved places", [](SupporterProfile& p) { p.seasonTicketHolders = 14001; }},
        {"negative holders", [](SupporterProfile& p) { p.seasonTicketHolders = -1; }},
        {"a negative waiting list", [](SupporterProfile& p) { p.waitingList = -1; }},
        {"a boycott of 4", [](SupporterProfile& p) { p.boycottMatches = 4; }},
        {"protest 6", [](SupporterProfile& p) { p.protest = 6; }},
        {"a fan base past 20 millions", [](SupporterProfile& p) { p.fanBase = 20000001; }},
        {"loyalty 101", [](SupporterProfile& p) { p.loyalty = 101; }},
        {"a negative trust", [](SupporterProfile& p) { p.boardTrust = -1; }},
        {"chant 7", [](SupporterProfile& p) { p.lastChant = 7; }},
        {"tifo 10", [](SupporterProfile& p) { p.lastTifo = 10; }},
        {"tifo -2", [](SupporterProfile& p) { p.lastTifo = -2; }},
        {"a gate's chant 7", [](SupporterProfile& p) { p.gates[0].chant = 7; }},
        {"a gate's tifo 10", [](SupporterProfile& p) { p.gates[1].tifo = 10; }},
        {"celebration 4", [](SupporterProfile& p) { p.celebration = 4; }},
        {"1001 home league matches", [](SupporterProfile& p) { p.homeLeagueMatches = 1001; }},
        {"rivalry kind -1", [](SupporterProfile& p) { p.rivalries[0].rivalryKind = -1; }},
        {"rivalry kind 4", [](SupporterProfile& p) { p.rivalries[0].rivalryKind = 4; }},
        {"rivalry intensity 101", [](SupporterProfile& p) { p.rivalries[1].intensity = 101; }},
        {"event kind 12", [](SupporterProfile& p) { p.events[0].eventKind = 12; }},
        {"event magnitude 101", [](SupporterProfile& p) { p.events[1].magnitude = 101; }},
        {"popularity 101", [](SupporterProfile& p) { p.popularity[0].popularityValue = 101; }},
        {"unsorted keys", [](SupporterProfile& p) { p.seenFixtures = {9, 3}; }},
        {"a repeated key", [](SupporterProfile& p) { p.countedGates = {3, 3}; }},
        {"17 rivalries", [](SupporterProfile& p) { p.rivalries.resize(17, p.rivalries[0]); }},
        {"81 attendance lines", [](SupporterProfile& p) { p.attendanceHistory.resize(81); }},
        {"a record opponent past the teams", [](SupporterProfile& p) { p.recordOpponent = 1 << 20; }},
    };
    for (uint32_t version : {34u, SAVE_VERSION}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " v" + std::to_string(version));
            fillSupporters(small);
            const std::string good = SmallCareer::save(version);
            // Loading the undamaged save first shows that the refusal below comes from the damage
            // and not from the sample.
            ASSERT_TRUE(SmallCareer::load(good));
            c.damage(g_career.supporters.profiles.at(other));
            const std::string bad = SmallCareer::save(version);
            // The save stores the damaged value without checking it; the load has to catch it.
            EXPECT_FALSE(SmallCareer::load(bad));
        }
        // One profile's bytes, and a section holding them twice.
        fillSupporters(small);
        // Keeps a whole save with both profiles, into which the changed sections are put in place
        // of its own.
        const std::string bytes = SmallCareer::save(version);
        const bool packed = version >= 35;
        // With one profile left, the section is its head followed by that profile alone, so
        // cutting off the head gives the profile's bytes.
        g_career.supporters.profiles.erase(other);
        Writer single;
        single.packed = packed;
        supportersSave(single, g_career);
        // The head holds the initialised mark and the count, both 1 here: one byte each when
        // packed, four bytes each when plain.
        const size_t head = packed ? 2 : 8;
        const std::string profileBytes = single.bytes.substr(head);
        Writer twice;
        twice.packed = packed;
        // A new head that announces two profiles, so the count agrees with the doubled bytes and
        // only the repeated club is wrong.
        twice.i32((int32_t)1);
        twice.u32((uint32_t)2);
        EXPECT_FALSE(SmallCareer::load(SmallCareer::spliced(bytes, "SUPPORTERS", twice.bytes + profileBytes + profileBytes)))
            << "a repeated club v" << version;
        // The same splice with the profile once does load, which rules out the splicing itself as
        // the cause of the refusal above.
        EXPECT_TRUE(SmallCareer::load(SmallCareer::spliced(bytes, "SUPPORTERS", single.bytes))) << "once v" << version;
        EXPECT_EQ(g_career.supporters.profiles.size(), 1u);
    }
    // A youth-centre side: its profile is never written, so the save loads.
    fillSupporters(small);
    // The centre's profile is in the map before the save. It is gone after the load only if the
    // save leaves it out and the load replaces the old map.
    g_career.supporters.profiles[small.made.centre] = filledProfile(small.made.centre, user, 3);
    ASSERT_TRUE(SmallCareer::load(SmallCareer::save()));
    EXPECT_EQ(g_career.supporters.profiles.count(small.made.centre), 0u);
    EXPECT_EQ(g_career.supporters.profiles.size(), 2u);
}

TEST(SaveSupporters, RunsOfProfilesMadeInAnyOrderGiveTheProfilesOfTheFile) {
    SmallCareer small;
    fillSupporters(small);
    for (int i : {1, 2, 3, 5})
        if (supporterEligible(small.clubs[i]))
            g_career.supporters.profiles[small.clubs[i]] = filledProfile(small.clubs[i], small.clubs[1], 10 + i);
    // Enough profiles are needed for the load to split them into several parts.
    ASSERT_GT(g_career.supporters.profiles.size(), 3u);
    const std::string bytes = supportersSectionBytes(true);
    // Loads the section in one go first; the state saved from that is what the load in parts has
    // to match.
    Reader once = makeReader(bytes, true);
    supportersLoad(once, g_career, SAVE_VERSION);
    ASSERT_TRUE(once.ok);
    const std::string loaded = supportersSectionBytes(true);
    const size_t profiles = g_career.supporters.profiles.size();
    // The parts kept, then made last first, as threads may make them.
    std::vector<std::function<bool()>> parts;
    // A second reader over the same bytes, which stay in place until all the parts have run.
    Reader r = makeReader(bytes, true);
    // The callback only keeps each part, so none runs until this call has returned. The parts
    // therefore have to work on their own later, in whatever order they are called.
    const std::function<bool()> finish = supportersLoadParts(
        r, g_career, SAVE_VERSION, [&parts](const std::function<bool()>& part) { parts.push_back(part); });
    // Checked before use, because calling an empty function object throws.
    ASSERT_TRUE(finish);
    // The reader is already at the end although no profile has been made yet: finding the parts
    // passes over all the bytes.
    EXPECT_EQ(r.left(), 0u);
    ASSERT_GT(parts.size(), 2u);
    // Last to first, the reverse of the order in which they were handed over. Each part reports
    // its own success, and all have run before finish is called.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) EXPECT_TRUE((*part)());
    ASSERT_TRUE(finish());
    EXPECT_EQ(g_career.supporters.profiles.size(), profiles);
    EXPECT_EQ(supportersSectionBytes(true), loaded);
}

TEST(SaveSupporters, PiecesWrittenInAnyOrderJoinIntoTheSectionInBothLayouts) {
    SmallCareer small;
    fillSupporters(small);
    for (int i : {1, 2, 3, 5})
        if (supporterEligible(small.clubs[i]))
            g_career.supporters.profiles[small.clubs[i]] = filledProfile(small.clubs[i], small.clubs[1], 10 + i);
    for (bool packed : {true, false}) {
        const std::string whole = supportersSectionBytes(packed);
        // 100 asks for more pieces than there are profiles; the number of pieces then stays within
        // the number of profiles.
        for (size_t parts : {1u, 2u, 4u, 100u}) {
            SCOPED_TRACE(std::to_string(parts) + (packed ? " packed" : " plain"));
            const std::vector<std::function<void(Writer&)>> pieces = supportersSaveParts(g_career, parts);
            EXPECT_LE(pieces.size(), g_career.supporters.profiles.size());
            EXPECT_EQ(joinSavePieces(pieces, packed, true), whole);
        }
        // The list the pieces share made first by the step a save puts ahead.
        std::vector<std::function<void()>> prepare;
        // Given a list of steps, the call adds to it the making of what the pieces share.
        const std::vector<std::function<void(Writer&)>> pieces = supportersSaveParts(g_career, 3, &prepare);
        ASSERT_EQ(prepare.size(), 1u);
        // Has to run before any piece is written, since the pieces use the list it makes.
        prepare[0]();
        EXPECT_EQ(joinSavePieces(pieces, packed, false), whole) << (packed ? "packed" : "plain");
    }
}

TEST(SaveSupporters, ALongTextLoadsCutAndARunAcrossRecordsFails) {
    SmallCareer small;
    fillSupporters(small);
    SupporterProfile& p = g_career.supporters.profiles.at(small.clubs[0]);
    p.recordCompetitionName = std::string(95, 'Q');
    // The first gate ends in 1, 0 and the second starts with 0, 11, so two zero words meet exactly
    // where one record ends and the next begins.
    p.gates = {{2026, 7, 9, 1234, 56, 77, 1, 0}, {0, 11, 13, 100, 0, 20, 0, -1}};
    const std::string bytes = SmallCareer::save();
    const auto [from, to] = SmallCareer::sectionSpan("SUPPORTERS");
    std::string section = bytes.substr(from, to - from);

    // The text stored with 96 bytes loads as its first 95.
    const std::string text = std::string(1, '\x5f') + std::string(95, 'Q');
    const size_t at = section.find(text);
    ASSERT_NE(at, std::string::npos);
    std::string longer = section;
    // Length byte and letters grow together to 96, so everything after the text still decodes.
    longer.replace(at, text.size(), std::string(1, '\x60') + std::string(96, 'Q'));
    ASSERT_TRUE(SmallCareer::load(SmallCareer::spliced(bytes, "SUPPORTERS", longer)));
    EXPECT_EQ(g_career.supporters.profiles.at(small.clubs[0]).recordCompetitionName, std::string(95, 'Q'));
    std::string tooLong = section;
    // With 97 letters the text is past what the field can take, and the load refuses it instead of
    // cutting it.
    tooLong.replace(at, text.size(), std::string(1, '\x61') + std::string(97, 'Q'));
    EXPECT_FALSE(SmallCareer::load(SmallCareer::spliced(bytes, "SUPPORTERS", tooLong)));

    // The first gate's last zero word and the second's first as one run.
    const std::string seam("\x02\x00\x00\x00\x00\x16", 6);
    const size_t joint = section.find(seam);
    ASSERT_NE(joint, std::string::npos);
    std::string across = section;
    // 00 01 is a run of two zeros. It stands for the same words as before, but the run starts in
    // one gate and ends in the next, and a run may not leave its record.
    across.replace(joint, seam.size(), std::string("\x02\x00\x01\x16", 4));
    EXPECT_FALSE(SmallCareer::load(SmallCareer::spliced(bytes, "SUPPORTERS", across)));
    // The unchanged save still loads, which also puts a good state back after the refusals.
    ASSERT_TRUE(SmallCareer::load(bytes));
    EXPECT_EQ(g_career.supporters.profiles.at(small.clubs[0]).gates.size(), 2u);

    // An event's text of 179 bytes comes back whole; one that fills its
    // buffer of 180 without an ending zero (an older plain file) loads as its
    // first 179 bytes.
    g_career.supporters.profiles.at(small.clubs[0]).events[0].text = std::string(179, 'Y');
    ASSERT_TRUE(SmallCareer::load(SmallCareer::save()));
    EXPECT_EQ(g_career.supporters.profiles.at(small.clubs[0]).events[0].text.str(), std::string(179, 'Y'));
    const std::string plain = SmallCareer::save(34);
    // The span is asked again after the plain save, because the section lies elsewhere in that
    // file.
    const auto [plainFrom, plainTo] = SmallCareer::sectionSpan("SUPPORTERS");
    std::string full = plain.substr(plainFrom, plainTo - plainFrom);
    const size_t eventText = full.find(std::string(179, 'Y'));
    ASSERT_NE(eventText, std::string::npos);
    // Replaces the 179 letters and the zero after them, 180 bytes for 180, so the rest of the
    // plain section keeps its place.
    full.replace(eventText, 180, std::string(180, 'Z'));
    ASSERT_TRUE(SmallCareer::load(SmallCareer::spliced(plain, "SUPPORTERS", full)));
    EXPECT_EQ(g_career.supporters.profiles.at(small.clubs[0]).events[0].text.str(), std::string(179, 'Z'));
}

TEST(SaveSupporters, TheTrimKeepsTheUsersMemoryAndBoundsEveryOtherClub) {
    WorldFixture guard;
    const int user = guard.addTeam("FRA");
    const int reserve = guard.addTeam("FRA");
    // A team whose parent is the user's club is trimmed as the user's own.
    g_world.teams[reserve].parent = user;
    std::vector<int> others;
    for (int i = 0; i < 1000; ++i) others.push_back(guard.addTeam("FRA"));
    g_career.userTeam = user;
    auto fill = [](int club) {
        SupporterProfile p;
        p.club = club;
        // Gives the strengths 0, 7, 14 and so on to 49, then 6 and 13, so the strongest rival is
        // eighth in the list and not first.
        for (int i = 0; i < 10; ++i) p.rivalries.push_back({10000 + i, i * 7 % 50, 0, 1, 2026});
        for (int i = 0; i < 130; ++i) {
            SupporterEvent e;
            e.year = 2026;
            // The value records the order of adding, so the first event left tells how many older
            // ones were dropped.
            e.value = i;
            p.events.push_back(e);
        }
        for (int i = 0; i < 200; ++i) {
            SupporterPopularity row;
            row.playerId = i + 1;
            // Steps of 37 modulo 101 scatter the values: row 0 has 0 and row 30 has 1110 % 101 =
            // 100. A first row of 100 after the trim therefore comes from sorting.
            row.popularityValue = (uint8_t)(i * 37 % 101);
            p.popularity.push_back(row);
        }
        return p;
    };
    for (int t : others) g_career.supporters.profiles[t] = fill(t);
    g_career.supporters.profiles[user] = fill(user);
    g_career.supporters.profiles[reserve] = fill(reserve);
    // Trimming is a step of its own, separate from the save.
    supportersTrim(g_career);
    for (int t : {user, reserve}) {
        const SupporterProfile& p = g_career.supporters.profiles.at(t);
        EXPECT_EQ(p.rivalries.size(), 10u);
        ASSERT_EQ(p.events.size(), 120u);
        // Of 130 events the latest 120 stay, so 0 to 9 are gone and 10 comes first.
        EXPECT_EQ(p.events.front().value, 10);
        ASSERT_EQ(p.popularity.size(), 180u);
        EXPECT_EQ(p.popularity.front().popularityValue, 100);
    }
    for (int t : others) {
        const SupporterProfile& p = g_career.supporters.profiles.at(t);
        ASSERT_EQ(p.rivalries.size(), 6u);
        ASSERT_EQ(p.events.size(), 6u);
        ASSERT_EQ(p.popularity.size(), 25u);
        // Here only the latest six of 130 stay, 124 to 129.
        EXPECT_EQ(p.events.front().value, 124);
        // The six rivals kept start with the strongest, 49, although it was added eighth.
        EXPECT_EQ(p.rivalries.front().intensity, 49);
        for (size_t i = 1; i < p.popularity.size(); ++i)
            EXPECT_GE(p.popularity[i - 1].popularityValue, p.popularity[i].popularityValue);
        EXPECT_EQ(p.popularity.front().popularityValue, 100);
    }
    // A save writes the state as it is.
    Writer w;
    // Saved twice from the same state: equal bytes show that the save itself changes nothing it
    // writes.
    w.packed = true;
    supportersSave(w, g_career);
    const std::string first = w.bytes;
    Writer again;
    again.packed = true;
    supportersSave(again, g_career);
    EXPECT_EQ(again.bytes, first);
}
