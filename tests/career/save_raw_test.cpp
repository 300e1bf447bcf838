// The raw career save on a small hand-made career: round trips in every
// version, the version gates, and the refusals and repairs of the loader.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "career/save/codec.h"
#include "career/save/raw_sections.h"
#include "club/squad_moves.h"
#include "competition/competition_list.h"
#include "tests/career/save_career_fixture.h"
#include "tests/support/save_pieces.h"

namespace {

// googletest builds a new fixture for every test, so each one starts from a newly made small
// career. SmallCareer::save and load are static and work on the globals g_career, g_world and
// g_intl. The member `small` holds what the tests need beside them: the club indices, the base
// tables and the count of world builds. Most tests change the globals, save, load, and then look
// at the globals again.
struct SaveRaw : ::testing::Test {
    SmallCareer small;
};

// The version is the four bytes after the first four, read in the machine's own byte order. memcpy
// reads them without asking the string's buffer for any alignment.
uint32_t versionOf(const std::string& bytes) {
    uint32_t v = 0;
    std::memcpy(&v, bytes.data() + 4, 4);
    return v;
}

}  // namespace

TEST_F(SaveRaw, SavesLoadsAndSavesAgainByteForByte) {
    const std::string first = SmallCareer::save();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(versionOf(first), SAVE_VERSION);
    ASSERT_TRUE(SmallCareer::load(first));
    // One load builds the world once. The refusal test below relies on the same counter staying at
    // 0.
    EXPECT_EQ(small.worldBuilds, 1);
    // Equal bytes show that the load brought back everything the writer stores. They can't show a
    // member that the writer leaves out, which is why single fields are checked as well.
    const std::string second = SmallCareer::save();
    EXPECT_EQ(first, second);

    // A few fields from each part of the file.
    const Career& c = g_career;
    const Team& user = g_world.teams[small.clubs[0]];
    EXPECT_EQ(c.userTeam, small.clubs[0]);
    EXPECT_EQ(c.season.competitions.size(), 2u);
    EXPECT_EQ(c.season.competitions[0].events.size(), 3u);
    EXPECT_EQ(c.champions.at("FRA"), small.clubs[1]);
    // A negative value in a points field: it has to come back with its sign, in the packed form
    // too.
    EXPECT_EQ(c.pyramids[0].tiers[0].forfeitPoints, -1);
    EXPECT_EQ(c.pyramids[0].pools[0].nextGroupSizes, (std::vector<int32_t>{4, 4}));
    EXPECT_EQ(c.managerBirthDay, 12);
    EXPECT_EQ(c.manager.tvRights, 4242);
    EXPECT_EQ(c.manager.dncgWageCap, 7777);  // a French club career keeps its financial control
    EXPECT_EQ(g_intl.finalTeams, 24);
    EXPECT_EQ(g_world.nextPlayerId, FIRST_LATER_PLAYER_ID + 7);
    EXPECT_TRUE(user.presFemale);
    EXPECT_EQ(user.reputation, 77);
    EXPECT_EQ(user.merch.prices[2], 25);
    EXPECT_EQ(user.slotTactics[3].posOverride, 5);
    EXPECT_TRUE(user.squad[5].female);
    EXPECT_EQ(user.squad[5].wage, 250);
    EXPECT_EQ(user.squad[5].contractYears, 3);
    EXPECT_EQ(user.squad[5].familiarity[POS_BU], 77);
    EXPECT_EQ(user.squad[5].history.size(), 1u);
    EXPECT_EQ(c.monthly.cupNews.size(), 1u);
    EXPECT_EQ(c.nationalSuperCups, (std::vector<int32_t>{1}));
    // The level cache is rebuilt: the pool's clubs read their tier, not 99.
    EXPECT_EQ(teamLevel(small.clubs[2]), 0);
    EXPECT_EQ(teamLevel(small.clubs[5]), 99);
}

// A loaded season keeps a built season's room, or its count and a hundred
// more, so that the competitions registered after the load (past the hundreds
// a season registers once built) never move the list.
TEST_F(SaveRaw, ALoadedSeasonKeepsRoomForTheCompetitionsRegisteredLater) {
    // The room is the larger of 8,000 and the count plus 100. 7,900 + 100 is still 8,000, 7,901 is
    // the first count to pass it with 8,001, and 20,000 gives 20,100.
    const struct { size_t count, room; } ROOMS[] = {
        {0, 8000}, {2, 8000}, {7900, 8000}, {7901, 8001}, {20000, 20100}};
    for (const auto& c : ROOMS) EXPECT_EQ(loadedCompetitionRoom(c.count), c.room) << c.count;

    ASSERT_TRUE(SmallCareer::load(SmallCareer::save()));
    Season& season = g_career.season;
    EXPECT_GE(season.competitions.capacity(), SEASON_COMPETITION_ROOM);
    // A vector moves its elements when it grows past its capacity, and every pointer or reference
    // into it then dangles. The address of the first element, taken before the additions, shows
    // whether that happened.
    const Competition* first = season.competitions.data();
    // With the two competitions of the small career this makes 602, far below the room of 8,000
    // but well over the hundred spare places a larger season gets.
    for (int i = 0; i < 600; ++i) addComp(season, Competition{});
    EXPECT_EQ(season.competitions.data(), first) << "a registration moved the loaded season's competitions";
}

TEST_F(SaveRaw, EveryReadableVersionRoundTrips) {
    for (uint32_t version = SAVE_MIN_VERSION; version <= SAVE_VERSION; ++version) {
        SCOPED_TRACE(version);
        const std::string running = SmallCareer::save();
        // Writing an old version leaves the running career alone; it is the load below that
        // replaces it and loses the members this version doesn't store. That is why `running` is
        // saved first.
        const std::string old = SmallCareer::save(version);
        EXPECT_EQ(versionOf(old), version);
        ASSERT_TRUE(SmallCareer::load(old));
        // The same version written again from what was loaded is the same file.
        EXPECT_EQ(SmallCareer::save(version), old);
        // Back to the full career for the next version.
        ASSERT_TRUE(SmallCareer::load(running));
    }
}

TEST_F(SaveRaw, ALoanKeepsItsMarkInTheTransferLogOfEveryVersion) {
    // A loan's entry carries the loan fee in the record's fee; a loan logged
    // before the mark, fee 0, reads back as it was, a free move.
    std::vector<TransferRec>& log = g_career.manager.transfers;
    // LOAN_FEE in the fee field is all that tells this entry from a free move, so no version of
    // the file needs a member of its own for loans.
    log.push_back(TransferRec{2, small.clubs[0], small.clubs[1], LOAN_FEE, 2026, "Prêté"});
    log.push_back(TransferRec{3, small.clubs[1], small.clubs[0], 0, 2025, "Ancien prêt"});
    // A copy, because `log` refers to the list inside g_career, which each load below fills again.
    // Comparing through the reference would compare the loaded list with itself.
    const std::vector<TransferRec> before = log;
    const std::string running = SmallCareer::save();
    for (uint32_t version = SAVE_MIN_VERSION; version <= SAVE_VERSION; ++version) {
        SCOPED_TRACE(version);
        ASSERT_TRUE(SmallCareer::load(SmallCareer::save(version)));
        ASSERT_EQ(g_career.manager.transfers.size(), before.size());
        // The records are compared as raw memory, so a difference in any field counts, the text
        // included.
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(std::memcmp(&g_career.manager.transfers[i], &before[i], sizeof(TransferRec)), 0) << i;
        ASSERT_TRUE(SmallCareer::load(running));
    }
}

TEST_F(SaveRaw, ALoadedCareerKeepsTheShortCodesItWasSavedWith) {
    // A reserve coded as its first team was when the career was saved keeps
    // that code, whatever the tables give it now.
    const int team = small.clubs[1];
    // The code is set before the save, so "LMFC" is what the file holds.
    g_world.teams[team].shortName = "LMFC";
    const std::string bytes = SmallCareer::save();
    // Only the base tables change here, after the bytes were taken. A loader that took the code
    // from the tables would give "LMFCB", so the two sources can't be mistaken for each other.
    small.base.teams[team].shortName = "LMFCB";
    ASSERT_TRUE(SmallCareer::load(bytes));
    EXPECT_EQ(g_world.teams[team].shortName, "LMFC");
}

TEST_F(SaveRaw, VersionsOutsideTheReadRangeAreRefusedBeforeTheWorldIsBuilt) {
    const std::string before = SmallCareer::save();
    // The two nearest versions on either side of the range, so a limit that is off by one shows
    // up.
    for (uint32_t version : {SAVE_MIN_VERSION - 1, SAVE_VERSION + 1}) {
        std::string bytes = before;
        // Only the version word is overwritten. The rest is still a good current file, so nothing
        // but the version can be the reason for the refusal.
        std::memcpy(bytes.data() + 4, &version, 4);
        EXPECT_FALSE(SmallCareer::load(bytes)) << version;
    }
    std::string wrongMagic = before;
    wrongMagic[0] = 'X';
    EXPECT_FALSE(SmallCareer::load(wrongMagic));
    // The count covers all three refused loads. Building the world replaces what is running, so
    // the header has to be checked before that; the save below confirms that the career is
    // unchanged.
    EXPECT_EQ(small.worldBuilds, 0);
    EXPECT_EQ(SmallCareer::save(), before);
}

TEST_F(SaveRaw, OlderVersionsKeepTheMembersTheyLackFresh) {
    // The expected values for members a version lacks come from a newly constructed TierConf, so
    // this test follows if those defaults change.
    const TierConf freshTier;
    const Pool freshPool;
    struct Case {
        // The version to write, followed by one flag for each group of members that arrived
        // together. A flag is true from the version named beside it onwards.
        uint32_t version;
        bool tierPointsRead;    // winPoints and meetings (22)
        bool tierOthersRead;    // draw, loss and forfeit points (23)
        bool poolSizesRead;     // groupSizes and fixedGroups (24)
        bool poolNextRead;      // nextGroupSizes (25)
        bool compPointsRead;    // draw and loss points (23)
    };
    // One row for each step from 21 to 25. Version 22 turns on only the win points and meetings,
    // 23 adds the other points of tiers and competitions, 24 the group sizes, and 25 the next
    // group sizes, from where all flags are true.
    for (const Case& k : {Case{21, false, false, false, false, false}, Case{22, true, false, false, false, false},
                          Case{23, true, true, false, false, true}, Case{24, true, true, true, false, true},
                          Case{25, true, true, true, true, true}}) {
        SCOPED_TRACE(k.version);
        const std::string running = SmallCareer::save();
        // The save is made from the full career, so a member reading fresh afterwards was left out
        // by the version and was not empty to begin with.
        ASSERT_TRUE(SmallCareer::load(SmallCareer::save(k.version)));
        const TierConf& tier = g_career.pyramids[0].tiers[0];
        const Pool& pool = g_career.pyramids[0].pools[0];
        const Competition& league = g_career.season.competitions[0];
        EXPECT_EQ(tier.winPoints, k.tierPointsRead ? 4 : freshTier.winPoints);
        EXPECT_EQ(tier.meetings, k.tierPointsRead ? 3 : freshTier.meetings);
        EXPECT_EQ(tier.drawPoints, k.tierOthersRead ? 2 : freshTier.drawPoints);
        EXPECT_EQ(tier.forfeitPoints, k.tierOthersRead ? -1 : freshTier.forfeitPoints);
        EXPECT_EQ(pool.groupSizes.size(), k.poolSizesRead ? 1u : 0u);
        EXPECT_EQ(pool.fixedGroups, k.poolSizesRead);
        EXPECT_EQ(pool.nextGroupSizes.size(), k.poolNextRead ? 2u : 0u);
        // Without its points in the file a competition gives 1 for a draw and 0 for a loss. The
        // small career uses 2 and 1, so a value read and a value left fresh always differ.
        EXPECT_EQ(league.pointsDraw, k.compPointsRead ? 2 : 1);
        EXPECT_EQ(league.pointsLoss, k.compPointsRead ? 1 : 0);
        EXPECT_EQ(league.pointsSpare, k.compPointsRead ? 5 : 0);
        // This list is outside the gates: it must come back the same in all five versions, which
        // also shows that skipping the members around it doesn't shift the reading.
        EXPECT_EQ(pool.leagueComps, (std::vector<int32_t>{0}));
        // The next round saves the running career again at its top. Without this load it would
        // start from a career already cut down to the older version.
        ASSERT_TRUE(SmallCareer::load(running));
    }
}

TEST_F(SaveRaw, AwardsTacticsAndEncodingsFollowTheirVersions) {
    const std::string running = SmallCareer::save();
    // Each block looks at the last version before some member arrives. In 25 the ballon editions
    // are still missing; 26 has them but no season awards; 27 has those too.
    ASSERT_TRUE(SmallCareer::load(SmallCareer::save(25)));
    EXPECT_TRUE(g_career.ballonEditions.empty());
    EXPECT_TRUE(g_career.seasonAwards.empty());
    EXPECT_TRUE(g_career.editorCupComps.size() == 1);
    ASSERT_TRUE(SmallCareer::load(running));

    ASSERT_TRUE(SmallCareer::load(SmallCareer::save(26)));
    EXPECT_EQ(g_career.ballonEditions.size(), 1u);
    EXPECT_TRUE(g_career.seasonAwards.empty());
    EXPECT_TRUE(g_career.clubDebuts.empty());
    // A competition index the file doesn't hold reads -1, the value for none, since 0 would point
    // at the first competition.
    EXPECT_EQ(g_career.poleCupComp, -1);
    ASSERT_TRUE(SmallCareer::load(running));

    // Version 27: positions from initPositions and fresh tactics.
    ASSERT_TRUE(SmallCareer::load(SmallCareer::save(27)));
    const Team& user = g_world.teams[small.clubs[0]];
    EXPECT_EQ(g_career.seasonAwards.size(), 1u);
    EXPECT_FALSE(user.tacticsSet);
    // 255 is the fresh value of both byte fields checked here, the position override and, below,
    // the position being learned. The small career sets an override of 5, so 255 proves that the
    // stored one was not read.
    EXPECT_EQ(user.slotTactics[3].posOverride, 255);
    const Player& star = user.squad[5];
    // The default is worked out from the loaded player himself, so the comparison holds for
    // whatever position and attributes the load gave him.
    const PositionKnowledge loaded = knowledgeOf(star), fresh = defaultKnowledge(star);
    EXPECT_EQ(std::memcmp(&loaded, &fresh, sizeof loaded), 0);
    EXPECT_EQ(star.learningPos, 255);
    ASSERT_TRUE(SmallCareer::load(running));

    // Version 34 is plain: a player's knowledge is its 52 bytes whole; version
    // 35 is packed, and a default knowledge takes one byte.
    const std::string plain = SmallCareer::save(34);
    // sectionSpan takes only a name and answers for the latest save. It has to be asked between
    // the two saves, or it would give the packed positions for the plain file.
    const auto plainTactics = SmallCareer::sectionSpan("TACTICAL + POSITIONS");
    const std::string packed = SmallCareer::save(35);
    const auto packedTactics = SmallCareer::sectionSpan("TACTICAL + POSITIONS");
    size_t players = 0;
    for (const Team& t : g_world.teams) players += t.squad.size();
    // In the plain form the size is exact: 136 bytes a team and 52 a player, with no count in
    // between. Two teams of 20 players would take 2 × 136 + 40 × 52 = 2,352 bytes.
    EXPECT_EQ(plainTactics.second - plainTactics.first, g_world.teams.size() * 136 + players * 52);
    (void)packedTactics;
    EXPECT_GT(plain.size(), packed.size());
    ASSERT_TRUE(SmallCareer::load(plain));
    ASSERT_TRUE(SmallCareer::load(packed));
    EXPECT_EQ(g_world.teams[small.clubs[0]].squad[5].familiarity[POS_BU], 77);
}

TEST_F(SaveRaw, DefaultKnowledgeIsOneByteAndAnyOtherItsDelta) {
    // The last player of the last team is written at the very end of the section, so his bytes can
    // be found by counting back from the section's end.
    Player& last = g_world.teams.back().squad.back();
    // Setting his knowledge to the default first makes sure that he is stored in the short form,
    // whatever the small career gave him.
    applyKnowledge(last, defaultKnowledge(last));
    SmallCareer::save();
    // The second half of the span is the offset just past the section, so the section's last byte
    // is at `withDefault - 1`. Nothing changes between the two saves, so the offset fits the
    // second one as well.
    const size_t withDefault = SmallCareer::sectionSpan("TACTICAL + POSITIONS").second;
    const std::string bytes = SmallCareer::save();
    EXPECT_EQ(bytes[withDefault - 1], 0);  // the last player: the single byte 0

    // One familiarity that differs from the default is enough to need more than the single byte,
    // so the end of the section must move on.
    last.familiarity[POS_GB] = 55;
    const std::string changed = SmallCareer::save();
    const auto [from, to] = SmallCareer::sectionSpan("TACTICAL + POSITIONS");
    EXPECT_GT(to, withDefault);
    ASSERT_TRUE(SmallCareer::load(changed));
    EXPECT_EQ(g_world.teams.back().squad.back().familiarity[POS_GB], 55);
    (void)from;
}

namespace {

// Gives the first two players of `t` one id, the first with a contract of
// 100 a week, the second a woman with `wage` a week for 2 years.
void shareAnId(Team& t, int32_t wage) {
    Player &first = t.squad[0], &second = t.squad[1];
    second.id = first.id;
    // The two players differ in flag, wage and years, so the check can tell for each field which
    // of the two records was taken.
    first.female = false;
    first.wage = 100;
    first.contractYears = 1;
    second.female = true;
    second.wage = wage;
    second.contractYears = 2;
}

// Both players of shareAnId loaded with the second's record.
void expectSharedId(const Team& t, int32_t wage) {
    // The first player must have lost his own 100 a week for 1 year: records are found by id, and
    // the second one, written later, replaces the first.
    for (const Player* p : {&t.squad[0], &t.squad[1]}) {
        EXPECT_TRUE(p->female);
        EXPECT_EQ(p->wage, wage);
        EXPECT_EQ(p->contractYears, 2);
    }
}

}  // namespace

// Every case changes the running career, saves it and loads it back; a
// refused file must leave the running career exactly as it was.
// "V10-V11" and "V14" are written in steps side by side, their teams and
// archives in ranges: joined, in any order of writing, they give the whole
// sections byte for byte, however many ranges they are cut into.
TEST_F(SaveRaw, SectionsWrittenInStepsJoinIntoTheWholeSections) {
    ClubArch arch;
    arch.bestRank = 3;
    ArchScorer scorer;
    scorer.playerId = 41;
    scorer.goals = 9;
    // Every second team gets an archive and every third from team 1 a scorer list, of uneven
    // length: `t % 4 + 1` gives 2 scorers for team 1, 1 for team 4 and 4 for team 7. Ranges
    // therefore differ in size, and a team given to the wrong range shows.
    for (int32_t t = 0; t < (int32_t)g_world.teams.size(); t += 2) g_career.clubArchive[t] = arch;
    for (int32_t t = 1; t < (int32_t)g_world.teams.size(); t += 3)
        g_career.clubScorers[t] = std::vector<ArchScorer>((size_t)t % 4 + 1, scorer);
    const size_t teams = g_world.teams.size();
    // The filled archives must come first, because the second pass clears them for good.
    for (bool emptyArchives : {false, true}) {
        if (emptyArchives) {
            g_career.clubArchive.clear();
            g_career.clubScorers.clear();
        }
        for (bool packed : {true, false}) {
            Writer v11, v14;
            // The whole sections are the reference. They must be written in the same form as the
            // pieces, since packed and plain bytes differ.
            v11.packed = v14.packed = packed;
            g_career.saveV11(v11);
            g_career.saveV14(v14);
            // One range is the uncut case, three cut the list unevenly unless the count divides by
            // three, and five more ranges than teams leave some ranges empty.
            for (size_t parts : {(size_t)1, (size_t)3, teams + 5}) {
                SCOPED_TRACE(testing::Message() << "parts " << parts << " packed " << packed << " empty "
                                                << emptyArchives);
                std::vector<std::function<void(Writer&)>> steps = {
                    [](Writer& w) { rawsave::writeV11Head(w, g_career); }};
                // Each range ends where the next begins, so no team is missed or written twice.
                // With 10 teams in 3 parts they are 0 to 3, 3 to 6 and 6 to 10, the end not
                // included. The bounds are captured by value because the steps run after the loop
                // is over.
                for (size_t k = 0; k < parts; ++k)
                    steps.push_back([first = teams * k / parts, last = teams * (k + 1) / parts](Writer& w) {
                        rawsave::writeV11Teams(w, first, last);
                    });
                EXPECT_TRUE(joinSavePieces(steps, packed, true) == v11.bytes);
                steps = {[](Writer& w) { rawsave::writeV14Head(w, g_career); }};
                // The order of the list is the order in the file: head, archive ranges, lists. The
                // pieces must be joined in that order, whichever is finished first.
                for (auto& step : rawsave::archiveSaveParts(g_career, parts)) steps.push_back(step);
                steps.push_back([](Writer& w) { rawsave::writeV14Lists(w, g_career); });
                EXPECT_TRUE(joinSavePieces(steps, packed, true) == v14.bytes);
                EXPECT_TRUE(joinSavePieces(steps, packed, false) == v14.bytes);
            }
        }
    }
}

TEST_F(SaveRaw, RefusalsAndRepairs) {
    struct Case {
        // Shown by SCOPED_TRACE when a case fails, since all cases share the same few assertions
        // in the loop at the end.
        const char* what;
        std::function<void()> change;   // on the running career, before the save
        bool loads;
        std::function<void()> check;    // after a load that succeeds
    };
    // Valid competition indices run from 0 to `comps - 1`, so `comps` itself is the smallest index
    // out of range. With two competitions, {1, 2, 0} must load as {1, 0}.
    const int comps = (int)g_career.season.competitions.size();
    // The team is looked up at each call, so a check that runs after a load sees the loaded world
    // and not a reference taken before it.
    auto team = [&](int i) -> Team& { return g_world.teams[small.clubs[i]]; };
    std::vector<Case> cases = {
        {"201 players", [&] { team(1).squad.resize(201, team(1).squad[0]); }, false, nullptr},
        {"201 countries", [&] { g_career.uefaCountries.resize(201); }, false, nullptr},
        {"a map of 1,001",
         [&] {
             for (int i = 0; i < 1001; ++i) g_career.champions["K" + std::to_string(i)] = 0;
         },
         false, nullptr},
        {"a map of 1,000",
         [&] {
             // The small career already has a champion for "FRA". Left in, it would bring the map
             // to 1,001 entries, which is refused.
             g_career.champions.clear();
             for (int i = 0; i < 1000; ++i) g_career.champions["K" + std::to_string(i)] = 0;
         },
         true, [&] { EXPECT_EQ(g_career.champions.size(), 1000u); }},
        // Ids past the built-in districts, up to 9,999, are the player's own.
        {"district -2, 10,000, 92 and -1",
         [&] {
             // -2 and 10,000 lie just outside the accepted values and are worked out again from
             // the geography; 92 and -1 are accepted and must stay as they are.
             team(3).district = -2;
             team(2).district = 10000;
             team(4).district = 92;
             team(1).district = -1;
         },
         true,
         [&] {
             // The expected districts come from running assignDistricts on a copy of the base
             // tables, so the loaded world isn't compared with itself.
             World geography = small.base;
             assignDistricts(geography);
             EXPECT_EQ(team(3).district, geography.teams[small.clubs[3]].district);
             // Equality alone would also hold if both sides were -1, so this makes sure that a
             // real district was found.
             EXPECT_GE(team(3).district, 0);
             EXPECT_EQ(team(2).district, geography.teams[small.clubs[2]].district);
             EXPECT_EQ(team(4).district, 92);
             EXPECT_EQ(team(1).district, -1);
         }},
        // Contracts and women's flags are stored by player id: every player
        // holding an id takes the last record of it, also where players share
        // ids and where their ids spread far wider than the game gives them.
        {"two players sharing an id", [&] { shareAnId(team(1), 10); }, true, [&] { expectSharedId(team(1), 10); }},
        {"two players sharing an id, another's id two billion",
         [&] {
             shareAnId(team(1), 10);
             team(2).squad[0].id = 2000000000;
             // A wage of his own shows that the player with the far-off id gets his own record and
             // not the one of the shared id.
             team(2).squad[0].wage = 300;
         },
         true,
         [&] {
             expectSharedId(team(1), 10);
             EXPECT_EQ(team(2).squad[0].wage, 300);
         }},
        {"regionSuperCups entry equal to the count dropped",
         [&] { g_career.regionSuperCups = {1, comps, 0}; }, true,
         [&] { EXPECT_EQ(g_career.regionSuperCups, (std::vector<int32_t>{1, 0})); }},
        {"nlLevels of 210 emptied", [&] { g_career.nlLevels.assign(210, 2); }, true,
         [&] { EXPECT_TRUE(g_career.nlLevels.empty()); }},
        {"nlLevels of 211 kept", [&] { g_career.nlLevels.assign(211, 2); }, true,
         [&] { EXPECT_EQ(g_career.nlLevels.size(), 211u); }},
        {"nlLevels outside the four leagues read as none",
         [&] {
             // The list needs its full 211 entries, since a shorter one is emptied and the single
             // levels would never be looked at. 4 and -2 are just outside the range and become -1;
             // -1, 0 and 3 are kept.
             g_career.nlLevels.assign(211, 3);
             g_career.nlLevels[0] = 4;
             g_career.nlLevels[1] = -2;
             g_career.nlLevels[2] = -1;
             g_career.nlLevels[3] = 0;
         },
         true,
         [&] {
             EXPECT_EQ(std::vector<int8_t>(g_career.nlLevels.begin(), g_career.nlLevels.begin() + 5),
                       (std::vector<int8_t>{-1, -1, -1, 0, 3}));
         }},
        {"nlYear 2026 is a year, not a competition", [&] { g_career.nlYear = 2026; }, true,
         [&] { EXPECT_EQ(g_career.nlYear, 2026); }},
        {"coachCat 4", [&] { g_career.coachCat = 4; }, true, [&] { EXPECT_EQ(g_career.coachCat, 0); }},
        {"coachCat -1", [&] { g_career.coachCat = -1; }, true, [&] { EXPECT_EQ(g_career.coachCat, 0); }},
        {"intlType 14", [&] { g_career.intlType = 14; }, true, [&] { EXPECT_EQ(g_career.intlType, -1); }},
        {"intlType -2", [&] { g_career.intlType = -2; }, true, [&] { EXPECT_EQ(g_career.intlType, -1); }},
        {"intlType 13 kept", [&] { g_career.intlType = 13; }, true, [&] { EXPECT_EQ(g_career.intlType, 13); }},
        {"tournament hosts and play-off entrants outside the nations",
         [&] {
             // Nations run from 0 to 210, so this list holds both ends of the range and the first
             // value beyond each.
             g_career.intlHosts = {-1, 0, 210, 211};
             g_intl.hosts = {211, 5, -3};
             g_intl.asiaPlayoff = {300, 7};
             g_intl.oceaniaPlayoff = {-1};
             // These are team indices, limited by the number of teams and not by the 211 nations.
             // The order of the entries that stay is kept.
             g_intl.qualified = {small.clubs[1], (int32_t)g_world.teams.size(), -1, 3};
         },
         true,
         [&] {
             EXPECT_EQ(g_career.intlHosts, (std::vector<int32_t>{0, 210}));
             EXPECT_EQ(g_intl.hosts, std::vector<int32_t>{5});
             EXPECT_EQ(g_intl.asiaPlayoff, std::vector<int32_t>{7});
             EXPECT_TRUE(g_intl.oceaniaPlayoff.empty());
             EXPECT_EQ(g_intl.qualified, (std::vector<int32_t>{small.clubs[1], 3}));
         }},
        {"finalist count -8 of a 24-team Euro",
         [&] {
             // The type and format are set along with the count because the repaired value depends
             // on them: 24 here, 32 for the World Cup below.
             g_career.intlType = 1;
             g_career.intlFormat = 1;
             g_intl.finalTeams = -8;
         },
         true, [&] { EXPECT_EQ(g_intl.finalTeams, 24); }},
        {"finalist count 20 of a World Cup",
         [&] {
             g_career.intlType = 0;
             g_career.intlFormat = 0;
             g_intl.finalTeams = 20;
         },
         true, [&] { EXPECT_EQ(g_intl.finalTeams, 32); }},
        {"finalist count 12 kept", [&] { g_intl.finalTeams = 12; }, true, [&] { EXPECT_EQ(g_intl.finalTeams, 12); }},
        {"ueclHolder equal to the team count", [&] { g_career.ueclHolder = (int)g_world.teams.size(); }, true,
         [&] { EXPECT_EQ(g_career.ueclHolder, -1); }},
        {"position override 15", [&] { team(0).slotTactics[2].posOverride = 15; }, false, nullptr},
        {"instruction mask 131,072", [&] { team(0).slotTactics[2].instrFlags = 131072; }, false, nullptr},
        {"position override 255", [&] { team(0).slotTactics[2].posOverride = 255; }, true,
         [&] { EXPECT_EQ(team(0).slotTactics[2].posOverride, 255); }},
        {"familiarity 101", [&] { team(2).squad[1].familiarity[4] = 101; }, false, nullptr},
        {"monthly list of 400,001", [&] { g_career.monthly.playerGoals.resize(400001); }, false, nullptr},
        {"monthly list of 400,000", [&] { g_career.monthly.playerGoals.resize(400000); }, true,
         [&] { EXPECT_EQ(g_career.monthly.playerGoals.size(), 400000u); }},
        {"second monthly int 11", [&] { g_career.monthly.mediaCount = 11; }, false, nullptr},
        {"ballon byte 5 of 4", [&] { g_career.ballonEditions[0].menCount = 4; }, false, nullptr},
        {"5 honours with 7 venue texts",
         [&] {
             // The venue texts run alongside the honours, one each. The loader makes the lengths
             // equal: two texts too many are cut off here, and in the next case two missing ones
             // are filled in as empty.
             g_career.honours.assign(5, HonourRec{});
             g_career.honourVenues = {"a", "b", "c", "d", "e", "f", "g"};
         },
         true, [&] { EXPECT_EQ(g_career.honourVenues, (std::vector<std::string>{"a", "b", "c", "d", "e"})); }},
        {"5 honours with 3 venue texts",
         [&] {
             g_career.honours.assign(5, HonourRec{});
             g_career.honourVenues = {"a", "b", "c"};
         },
         true, [&] { EXPECT_EQ(g_career.honourVenues, (std::vector<std::string>{"a", "b", "c", "", ""})); }},
        {"two contracts for one id",
         [&] {
             // Two clubs now hold one id with different wages. The later record wins, so both
             // players must read 20, and the player written first loses his 10.
             team(4).squad[0].id = team(1).squad[0].id;
             team(1).squad[0].wage = 10;
             team(4).squad[0].wage = 20;
         },
         true,
         [&] {
             EXPECT_EQ(team(1).squad[0].wage, 20);
             EXPECT_EQ(team(4).squad[0].wage, 20);
         }},
        {"staff roles outside the roles dropped, levels brought within 1..5",
         [&] {
             std::vector<StaffMember>& staff = g_career.manager.staff;
             staff.assign(4, staff[0]);
             // Roles 8 and -1 are dropped with their whole entry, while 2 and 7 stay. A level out
             // of range costs no entry: 200 becomes 5 and 0 becomes 1.
             staff[0].role = 8;
             staff[1].role = 2;
             staff[1].level = 200;
             staff[2].role = -1;
             staff[3].role = 7;
             staff[3].level = 0;
         },
         true,
         [&] {
             const std::vector<StaffMember>& staff = g_career.manager.staff;
             ASSERT_EQ(staff.size(), 2u);
             EXPECT_EQ(staff[0].role, 2);
             EXPECT_EQ(staff[0].level, 5);
             EXPECT_EQ(staff[1].role, 7);
             EXPECT_EQ(staff[1].level, 1);
         }},
        {"stadium kinds and levels brought within their tables, works outside them dropped",
         [&] {
             // Most values are one above the top of their range, to catch a limit that is off by
             // one. 255 and 200 are far above it and must end at the same top level: comfort 3 and
             // comfort 255 both give 2.
             StadiumInfo& st = team(0).stadiumInfo;
             st.stands[1].comfort = 3;
             st.stands[2].comfort = 255;
             st.turfKind = 3;
             st.barLevel = 6;
             st.shopLevel = 200;
             st.parkingLevel = 5;
             st.lightingLevel = 9;
             st.dressingRoomLevel = 6;
             st.museumLevel = 3;
             st.bigScreen = 2;
             st.reserveGround = 2;
             st.youthGround = 3;
             st.trainingComplex = 4;
             st.turfQuality = 101;
             team(0).merch.onlineLevel = 4;
             // The first number is the kind and the second the stand. Kinds 12 and -1 and stands 4
             // and -1 are out of range, and those works are dropped; kind 11 at stand 3 is at the
             // top of both ranges and is the one that stays.
             g_career.manager.projects = {{12, 0, 0, 1, 5}, {0, 4, 100, 1, 5}, {0, -1, 100, 1, 5},
                                          {-1, 0, 0, 1, 5}, {11, 3, 0, 2, 8}};
         },
         true,
         [&] {
             const StadiumInfo& st = team(0).stadiumInfo;
             EXPECT_EQ(st.stands[1].comfort, 2);
             EXPECT_EQ(st.stands[2].comfort, 2);
             EXPECT_EQ(st.turfKind, 2);
             EXPECT_EQ(st.barLevel, 5);
             EXPECT_EQ(st.shopLevel, 5);
             EXPECT_EQ(st.parkingLevel, 4);
             EXPECT_EQ(st.lightingLevel, 4);
             EXPECT_EQ(st.dressingRoomLevel, 5);
             EXPECT_EQ(st.museumLevel, 2);
             EXPECT_EQ(st.bigScreen, 1);
             EXPECT_EQ(st.reserveGround, 1);
             EXPECT_EQ(st.youthGround, 2);
             EXPECT_EQ(st.trainingComplex, 3);
             EXPECT_EQ(st.turfQuality, 100);
             EXPECT_EQ(team(0).merch.onlineLevel, 3);
             ASSERT_EQ(g_career.manager.projects.size(), 1u);
             EXPECT_EQ(g_career.manager.projects[0].kind, 11);
             EXPECT_EQ(g_career.manager.projects[0].stand, 3);
         }},
        {"the euro remainder kept", [&] { g_career.spareInt = -321; }, true,
         [&] { EXPECT_EQ(g_career.spareInt, -321); }},
        {"a euro remainder past a thousand brought within -999..999", [&] { g_career.spareInt = 5000; }, true,
         [&] { EXPECT_EQ(g_career.spareInt, 999); }},
        {"a negative one too", [&] { g_career.spareInt = -1000; }, true,
         [&] { EXPECT_EQ(g_career.spareInt, -999); }},
        {"a pool tier past the tiers", [&] { g_career.pyramids[0].pools[0].tier = 1; }, false, nullptr},
        {"a NaN strength", [&] { team(2).strength = std::nanf(""); }, false, nullptr},
        {"an infinite season date", [&] { g_career.season.date = INFINITY; }, false, nullptr},
        {"a pool member past the teams", [&] { g_career.pyramids[0].pools[0].teams.push_back(999); }, false,
         nullptr},
        {"a fixture team past the teams", [&] { g_career.season.competitions[0].matches[0].away = 999; }, false,
         nullptr},
        {"a round's fixture past the fixtures",
         [&] { g_career.season.competitions[0].stages[0].rounds[0].matches.push_back(9999); }, false, nullptr},
        {"an event's fixture past the fixtures", [&] { g_career.season.competitions[0].events[0].match = 9999; },
         false, nullptr},
        {"a tie's leg past the fixtures", [&] { g_career.season.competitions[1].stages[0].ties[0].firstLeg = 99; },
         false, nullptr},
        {"a nation code past the nations", [&] { team(2).nation = NUM_NATIONS; }, false, nullptr},
        {"a kit pattern past the patterns", [&] { team(2).kits[1].pattern = NUM_KIT_PATTERNS; }, false, nullptr},
        {"a player's skin past the skins", [&] { team(2).squad[3].skin = 6; }, false, nullptr},
        {"a formation past the formations", [&] { team(2).formation = NUM_FORMATIONS; }, false, nullptr},
        {"career indices out of range become -1 or are dropped",
         [&] {
             // The repair depends on where the index stands. A single index becomes -1, and so
             // does the winner of an honour, whose record stays. Lists of clubs or competitions
             // lose the entry, and a loan without its lender is dropped whole.
             g_career.uclComp = comps;
             g_career.foreignCupComps = {comps + 3, 1};
             g_career.uelHolder = 5000;
             g_career.champions["FRA"] = -7;
             g_career.pendingClubs = {small.clubs[2], 5000};
             g_career.season.controlledTeams = {5000, small.clubs[0]};
             g_career.honours[0].winner = 5000;
             g_career.loans[0].lenderClub = 5000;
             // In a pool's league list the bad entry stays as -1 instead of being dropped, so the
             // list keeps its length.
             g_career.pyramids[0].pools[0].leagueComps = {comps};
             // Two maps, two results: a region's champion out of range loses its entry, while
             // "FRA" above keeps its key with -1.
             g_career.regionChampions[4] = 5000;
         },
         true,
         [&] {
             EXPECT_EQ(g_career.uclComp, -1);
             EXPECT_EQ(g_career.foreignCupComps, (std::vector<int32_t>{1}));
             EXPECT_EQ(g_career.uelHolder, -1);
             EXPECT_EQ(g_career.champions.at("FRA"), -1);
             EXPECT_EQ(g_career.pendingClubs, (std::vector<int32_t>{small.clubs[2]}));
             EXPECT_EQ(g_career.season.controlledTeams, (std::vector<int32_t>{small.clubs[0]}));
             EXPECT_EQ(g_career.honours[0].winner, -1);
             EXPECT_TRUE(g_career.loans.empty());
             EXPECT_EQ(g_career.pyramids[0].pools[0].leagueComps, (std::vector<int32_t>{-1}));
             EXPECT_EQ(g_career.regionChampions.count(4), 0u);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const std::string running = SmallCareer::save();
        k.change();
        const std::string changed = SmallCareer::save();
        // The change was made on the running career itself, so it has to be undone before the
        // changed file is tried. Otherwise a check could pass on what `change` left in memory, and
        // a refusal would have no unchanged career to keep.
        ASSERT_TRUE(SmallCareer::load(running));  // back to the running career
        EXPECT_EQ(SmallCareer::load(changed), k.loads);
        if (k.loads) {
            if (k.check) k.check();
            ASSERT_TRUE(SmallCareer::load(running));
        } else {
            // Saving again and comparing all bytes covers the whole career, so a loader that
            // changes something before it finds the bad value is caught.
            EXPECT_EQ(SmallCareer::save(), running);
        }
    }
}

// Refusals that need bytes no career would write.
TEST_F(SaveRaw, RefusalsOfForgedSections) {
    const std::string running = SmallCareer::save();
    const int teams = (int)g_world.teams.size();
    // The forged sections go into a current file, which is packed, so they must be written in the
    // same form to be read as intended.
    auto packedWriter = [] {
        Writer w;
        w.packed = true;
        return w;
    };
    auto expectRefused = [&](const std::string& bytes, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(SmallCareer::load(bytes));
        EXPECT_EQ(SmallCareer::save(), running);
    };

    // 200,001 teams, with bytes enough behind the count for every one of them.
    Writer head = packedWriter();
    // The first 8 bytes are the file's mark and its version, taken from a good file so that the
    // loader gets as far as the team count.
    head.bytes = running.substr(0, 8);
    head.u32((uint32_t)200001);
    // 48 zero bytes for each team. Without them the loader could refuse the file for running out
    // of data, and the limit on the count would go untested.
    head.bytes.append(200001 * 48, '\0');
    expectRefused(head.bytes, "200,001 teams");

    // A "V9" team count one short.
    Writer v9 = packedWriter();
    g_career.saveV9(v9);
    Writer shortV9 = packedWriter();
    shortV9.u8((uint8_t)0);
    shortV9.u32((uint32_t)(teams - 1));
    // The length of the section's start, a byte and the team count, which is swapped below for one
    // with the wrong count.
    const size_t countBytes = shortV9.bytes.size();
    Writer fullCount = packedWriter();
    fullCount.u8((uint8_t)0);
    fullCount.u32((uint32_t)teams);
    // The cut below removes exactly the old start only if both counts take the same number of
    // bytes; otherwise the rest of the section would be shifted and refused for that reason.
    ASSERT_EQ(fullCount.bytes.size(), countBytes);
    shortV9.bytes += v9.bytes.substr(countBytes);
    // The running career is saved once more before a section is swapped by name, so that the
    // latest save is again the one `running` holds. The same step comes before each swap below.
    SmallCareer::save();
    expectRefused(SmallCareer::spliced(running, "V9", shortV9.bytes), "V9 team count one short");

    // A "V10" squad size that differs from the clubs section.
    Writer v10 = packedWriter();
    // The section starts with the manager's offers, followed by what saveV11 writes, so both go
    // into the same writer in this order.
    v10.vpod(g_career.manager.offers);
    Team& user = g_world.teams[small.clubs[0]];
    // The extra player is there only while this section is written, so it counts one more than the
    // clubs section in `running`. He is taken out again before the next save, or the comparison
    // after the refusal would fail.
    user.squad.push_back(user.squad[0]);
    g_career.saveV11(v10);
    user.squad.pop_back();
    SmallCareer::save();
    expectRefused(SmallCareer::spliced(running, "V10-V11", v10.bytes), "V10 squad size");

    // Merchandise entries at index -1 and at the team count are skipped.
    Writer v13 = packedWriter();
    v13.u32((uint32_t)2);
    Merch merch;
    // A mark that shows: if either entry were applied to some team, the loop after the load would
    // find it set.
    merch.initialised = 1;
    for (int32_t index : {-1, teams}) {
        v13.i32(index);
        v13.pod(merch);
    }
    SmallCareer::save();
    ASSERT_TRUE(SmallCareer::load(SmallCareer::spliced(running, "V13", v13.bytes)));
    for (const Team& t : g_world.teams) EXPECT_EQ(t.merch.initialised, 0);
    // This file was accepted, unlike the others, so the career has lost its merchandise and must
    // be brought back before the next refusal is compared with `running`.
    ASSERT_TRUE(SmallCareer::load(running));

    // More final venues or merchandise entries than the loader takes, with
    // bytes enough for all of them: refused, not cut short.
    Writer v12 = packedWriter();
    // The section is built in full, with the districts first and three closing numbers last, so
    // that the venue count is the only thing wrong with it.
    for (size_t i = 0; i < g_world.teams.size(); ++i) v12.i32(g_world.teams[i].district);
    v12.u32((uint32_t)100001);
    for (int32_t i = 0; i < 100001; ++i) {
        // The index alternates between 0 and 1, which are both competitions of the small career,
        // so no single entry gives a reason to refuse.
        v12.i32(i % 2);
        v12.str("Stade");
    }
    for (int32_t v : {2027, -1, -1}) v12.i32(v);
    SmallCareer::save();
    expectRefused(SmallCareer::spliced(running, "V12", v12.bytes), "100,001 final venues");
    Writer manyMerch = packedWriter();
    manyMerch.u32((uint32_t)1000001);
    // Index -1 was shown above to be skipped without harm, so only the number of entries can cause
    // the refusal.
    for (int i = 0; i < 1000001; ++i) {
        manyMerch.i32((int32_t)-1);
        manyMerch.pod(Merch{});
    }
    SmallCareer::save();
    expectRefused(SmallCareer::spliced(running, "V13", manyMerch.bytes), "1,000,001 merchandise entries");

    // Bytes after the last section.
    expectRefused(running + std::string(1, '\0'), "a trailing byte");
    // A file cut anywhere.
    for (size_t cut : {(size_t)9, running.size() / 3, running.size() / 2, running.size() - 1})
        expectRefused(running.substr(0, cut), "a cut file");
}

TEST_F(SaveRaw, LeaguePhaseCupsKeepTheirPlanAndRefuseStageNumbersPastTheirSets) {
    const std::string running = SmallCareer::save();
    // Adds a league phase cup that loads as it stands, then lets `change` alter it. Each case
    // below sets one thing wrong, so the result can be put down to that value.
    auto addCup = [&](const std::function<void(Competition&)>& change) {
        Competition cup;
        cup.format = FMT_LEAGUE_PHASE;
        cup.paramA = 4;
        cup.paramB = 8;
        cup.paramC = 4;
        // Bits 1, 3 and 4 are set, 26 as a number; a pattern with gaps shows a bit that is lost or
        // shifted.
        cup.waitingStages = 0b11010;
        cup.championsPath = {small.clubs[0], small.clubs[2]};
        cup.roundSurvivors = {0, 1};
        cup.deferredStage = 3;
        change(cup);
        g_career.season.competitions.push_back(cup);
    };
    addCup([](Competition&) {});
    const std::string saved = SmallCareer::save();
    ASSERT_TRUE(SmallCareer::load(saved));
    const Competition& back = g_career.season.competitions.back();
    EXPECT_EQ(back.waitingStages, 0b11010);
    EXPECT_EQ(back.championsPath, (std::vector<int32_t>{small.clubs[0], small.clubs[2]}));
    // An older version reads a new competition's values.
    ASSERT_TRUE(SmallCareer::load(SmallCareer::save(36)));
    EXPECT_EQ(g_career.season.competitions.back().waitingStages, 0);
    EXPECT_TRUE(g_career.season.competitions.back().championsPath.empty());

    struct Case {
        const char* what;
        std::function<void(Competition&)> change;
        bool loads;
    };
    // Stage numbers go up to 31. Only the pending stage may be -1; the league phase may not.
    // Matches load at 35 but not at 36 or 0. Of the pots, 0 and 36 load, while 5, which doesn't
    // divide 36, and 72, which is above it, are refused. The last case shows that the limits
    // belong to the league phase format: a cup of another format may hold 99.
    const std::vector<Case> cases = {
        {"league phase at 31", [](Competition& c) { c.paramA = 31; }, true},
        {"league phase at 32", [](Competition& c) { c.paramA = 32; }, false},
        {"league phase at -1", [](Competition& c) { c.paramA = -1; }, false},
        {"a completed stage 32", [](Competition& c) { c.roundSurvivors.push_back(32); }, false},
        {"pending stage -1", [](Competition& c) { c.deferredStage = -1; }, true},
        {"pending stage -2", [](Competition& c) { c.deferredStage = -2; }, false},
        {"pending stage 32", [](Competition& c) { c.deferredStage = 32; }, false},
        {"no pots", [](Competition& c) { c.paramC = 0; }, true},
        {"36 pots", [](Competition& c) { c.paramC = 36; }, true},
        {"5 pots", [](Competition& c) { c.paramC = 5; }, false},
        {"72 pots", [](Competition& c) { c.paramC = 72; }, false},
        {"35 matches", [](Competition& c) { c.paramB = 35; }, true},
        {"36 matches", [](Competition& c) { c.paramB = 36; }, false},
        {"no match", [](Competition& c) { c.paramB = 0; }, false},
        {"a champion past the teams", [](Competition& c) { c.championsPath.push_back(5000); }, false},
        {"another format keeps any value", [](Competition& c) { c.format = FMT_CUP; c.paramA = 99; }, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The case before may have ended with its own changed cup loaded, so each case first goes
        // back to the career without one.
        ASSERT_TRUE(SmallCareer::load(running));
        addCup(k.change);
        const std::string changed = SmallCareer::save();
        // Takes the added cup out of memory again, so the changed file is loaded over the plain
        // running career, as in the table of repairs above.
        ASSERT_TRUE(SmallCareer::load(running));
        EXPECT_EQ(SmallCareer::load(changed), k.loads);
    }
    ASSERT_TRUE(SmallCareer::load(running));
}
