// The career state: the defaults of a new career, and what resetV7 puts back
// (and what it must leave alone).
#include <gtest/gtest.h>

#include <cstring>

#include "career/career.h"
#include "career/international/intl.h"

namespace {

// Every competition index of the career, by name.
struct CompIndex {
    // Printed when a check fails, since one EXPECT line in a loop serves all the rows.
    const char* name;
    // A pointer to member lets one loop read or write the same field of whichever Career it is
    // given, through c.*index.member.
    int32_t Career::*member;
};
// The rows are written by hand: an index added to Career is covered by dirty() and by the loops of
// checks only once it has a row here.
const CompIndex COMP_INDICES[] = {
    {"cdfComp", &Career::cdfComp},
    {"cdfNationalComp", &Career::cdfNationalComp},
    {"uclComp", &Career::uclComp},
    {"uelComp", &Career::uelComp},
    {"ueclComp", &Career::ueclComp},
    {"euroSuperCupComp", &Career::euroSuperCupComp},
    {"intertotoComp", &Career::intertotoComp},
    {"u19FinalComp", &Career::u19FinalComp},
    {"u19CupComp", &Career::u19CupComp},
    {"u17FinalComp", &Career::u17FinalComp},
    {"youthUclPrelimComp", &Career::youthUclPrelimComp},
    {"youthUclComp", &Career::youthUclComp},
    {"poleCupComp", &Career::poleCupComp},
    {"intlFinalComp", &Career::intlFinalComp},
    {"leagueCupComp", &Career::leagueCupComp},
    {"megaCupComp", &Career::megaCupComp},
};

// Sets every member that resetV7 restores, and a good sample of those it must
// not touch, to values no default has.
void dirty(Career& c) {
    // Down to the loop over COMP_INDICES come the members that resetV7 must keep; the second half
    // of ResetV7RestoresItsPartsOnly checks them.
    c.season.year = 2031;
    c.season.competitions.resize(3);
    c.pyramids.resize(2);
    c.userTeam = 7;
    c.year = 2031;
    c.mode = MODE_CUSTOM;
    c.uclHolder = 4;
    c.champions["FRA"] = 9;
    c.intlType = 5;
    c.uefaCountries.resize(3);
    // Option 0 is 1 by default and option 4 is 0, so both are flipped and a reset of the options
    // would show in either.
    c.opts[0] = 0;
    c.opts[4] = 1;
    c.coachMode = true;
    c.coachObjective = 1;
    c.customDef.name = "Coupe";
    c.clubArchive[3] = ClubArch();
    c.seasonSummaries = {"2027 : champion"};
    c.managerBirthplace = "Reims";
    c.managerBirthDay = 12;
    c.managerGender = 1;
    // The manager is split: cash, staff and training intensity are kept, while offers and
    // presidentRequests, set further down, are restored.
    c.manager.cash = 500;
    c.manager.staff.resize(2);
    c.manager.trainingIntensity = 2;
    // All sixteen are set, though resetV7 restores just intertotoComp and poleCupComp.
    for (const CompIndex& index : COMP_INDICES) c.*index.member = 11;

    // From here on come the members that resetV7 puts back to their defaults.
    c.euroOnly = true;
    c.intlFormat = 1;
    c.honours.resize(2);
    c.honourVenues.resize(2);
    c.uclFinalVenue = "Wembley (Londres)";
    c.uelFinalVenue = "x";
    c.frSuperCupVenue = "y";
    c.managerName = "Jean Test";
    c.managerNation = 74;
    c.managerSkin = 2;
    c.managerHair = 3;
    c.managerAge = 52;
    c.newsRead = {"vu"};
    c.manager.offers.resize(1);
    c.manager.presidentRequests = 2;
    c.life.asPlayer = 1;
    c.life.betMatch = 5;
    c.loans.resize(1);
    c.compArchive.resize(1);
    c.compAllTime.resize(1);
    c.ballonEditions.resize(1);
    c.seasonAwards.resize(1);
    c.clubDebuts.push_back({3, 2027});
    c.poleTeams = {1, 2};
    c.poleRecruits.resize(1);
    // The reset empties this map, whereas clubArchive, filled above under the same key, keeps its
    // entry.
    c.museums[3] = ClubHistory();
    c.sporting.active = 1;
    c.sporting.attached = 1;
    c.sporting.history.resize(1);
    c.monthly.pressYear = 2028;
    c.monthly.mediaCount = 4;
    c.monthly.cupNews.resize(2);
}

}  // namespace

TEST(CareerState, NewCareerDefaults) {
    const Career c;
    EXPECT_EQ(c.userTeam, -1);
    EXPECT_EQ(c.year, 2026);
    EXPECT_EQ(c.season.year, 2026);
    EXPECT_EQ(c.mode, MODE_CLUB);
    // -1 stands for no competition, because 0 is a valid index into season.competitions.
    for (const CompIndex& index : COMP_INDICES) EXPECT_EQ(c.*index.member, -1) << index.name;
    // Options 0 to 2 start switched on and the next five off. The bytes are compared in one go, so
    // their order matters as well as their values.
    const uint8_t opts[8] = {1, 1, 1, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(c.opts.bytes, opts, 8), 0);
    EXPECT_EQ(c.managerAge, 45);
    EXPECT_EQ(c.coachObjective, 3);
    EXPECT_TRUE(c.intlQualifiers);
    EXPECT_EQ(c.intlType, -1);
    EXPECT_TRUE(c.nlLevels.empty());
    EXPECT_EQ(c.nlYear, -1);
    EXPECT_EQ(c.cdfHolder, -1);
    EXPECT_EQ(c.uclHolder, -1);
    EXPECT_EQ(c.cdfAskYear, -1);
    EXPECT_FALSE(c.euroOnly);
    EXPECT_FALSE(c.sporting.active);
    EXPECT_EQ(c.monthly.awardMonth, -1);
    EXPECT_EQ(c.monthly.mediaYear, -1);
    EXPECT_EQ(c.manager.trainingIntensity, 1);
    EXPECT_EQ(c.manager.managerMode, 1);
    EXPECT_EQ(c.manager.objectiveKind, 3);
    EXPECT_EQ(c.manager.presidentConfidence, 60);
    EXPECT_EQ(c.customDef.legs, 2);
    EXPECT_EQ(c.customDef.groups, 4);
    EXPECT_TRUE(c.customDef.seeded);
    EXPECT_EQ(c.customDef.yellowBan, 3);
    EXPECT_EQ(c.life.betCompetition, -1);
    EXPECT_EQ(c.life.bribeTarget, -1);
    // g_intl is a global outside Career, so this reads the program's own state and not c.
    EXPECT_EQ(g_intl.finalTeams, 32);
}

TEST(CareerState, OptionsReadAsBytes) {
    Career c;
    // Ties the option's name to its place: the write must land in byte 3, so renumbering the
    // option fails here.
    c.opts[OPT_LEAGUE_PHASE] = 1;
    EXPECT_EQ(c.opts.bytes[3], 1);
    // Reading through a const reference goes through the const form of the subscript; both values
    // are the defaults, untouched by the write above.
    const Career& view = c;
    EXPECT_EQ(view.opts[OPT_LEAGUE_CUP], 1);
    EXPECT_EQ(view.opts[OPT_PLAY_ONLY], 0);
}

TEST(CareerState, ResetV7RestoresItsPartsOnly) {
    Career c;
    // The checks below mean something only because dirty() moved each member off its default;
    // otherwise a restored value could not be told from one never changed.
    dirty(c);
    c.resetV7();

    // What it restores.
    const Career fresh;
    EXPECT_FALSE(c.euroOnly);
    EXPECT_EQ(c.intlFormat, 0);
    EXPECT_TRUE(c.honours.empty());
    EXPECT_TRUE(c.honourVenues.empty());
    EXPECT_TRUE(c.uclFinalVenue.empty());
    EXPECT_TRUE(c.uelFinalVenue.empty());
    EXPECT_TRUE(c.frSuperCupVenue.empty());
    EXPECT_EQ(c.intertotoComp, -1);
    EXPECT_TRUE(c.managerName.empty());
    EXPECT_EQ(c.managerNation, -1);
    EXPECT_EQ(c.managerSkin, 0);
    EXPECT_EQ(c.managerHair, 0);
    EXPECT_EQ(c.managerAge, 45);
    EXPECT_TRUE(c.newsRead.empty());
    EXPECT_TRUE(c.manager.offers.empty());
    EXPECT_EQ(c.manager.presidentRequests, 0);
    // Comparing raw bytes with a new career also covers the fields of PlayerLife that dirty() does
    // not set. It suits a struct of plain values only: a member that owns memory could differ in
    // its bytes while being equal in content.
    EXPECT_EQ(std::memcmp(&c.life, &fresh.life, sizeof(PlayerLife)), 0);
    EXPECT_TRUE(c.loans.empty());
    EXPECT_TRUE(c.compArchive.empty());
    EXPECT_TRUE(c.compAllTime.empty());
    EXPECT_TRUE(c.ballonEditions.empty());
    EXPECT_TRUE(c.seasonAwards.empty());
    EXPECT_TRUE(c.clubDebuts.empty());
    EXPECT_TRUE(c.poleTeams.empty());
    EXPECT_TRUE(c.poleRecruits.empty());
    EXPECT_EQ(c.poleCupComp, -1);
    EXPECT_TRUE(c.museums.empty());
    EXPECT_FALSE(c.sporting.active);
    EXPECT_FALSE(c.sporting.attached);
    EXPECT_TRUE(c.sporting.history.empty());
    EXPECT_EQ(c.monthly.pressYear, -1);
    EXPECT_EQ(c.monthly.mediaCount, 0);
    EXPECT_TRUE(c.monthly.cupNews.empty());

    // What it leaves as it was.
    EXPECT_EQ(c.season.year, 2031);
    EXPECT_EQ(c.season.competitions.size(), 3u);
    EXPECT_EQ(c.pyramids.size(), 2u);
    EXPECT_EQ(c.userTeam, 7);
    EXPECT_EQ(c.year, 2031);
    EXPECT_EQ(c.mode, MODE_CUSTOM);
    EXPECT_EQ(c.uclHolder, 4);
    // at() throws if the entry is gone, where operator[] would quietly insert a new one.
    EXPECT_EQ(c.champions.at("FRA"), 9);
    EXPECT_EQ(c.intlType, 5);
    EXPECT_EQ(c.uefaCountries.size(), 3u);
    EXPECT_EQ(c.opts[0], 0);
    EXPECT_EQ(c.opts[4], 1);
    EXPECT_TRUE(c.coachMode);
    EXPECT_EQ(c.coachObjective, 1);
    EXPECT_EQ(c.customDef.name, "Coupe");
    EXPECT_EQ(c.clubArchive.size(), 1u);
    EXPECT_EQ(c.seasonSummaries.size(), 1u);
    EXPECT_EQ(c.managerBirthplace, "Reims");
    EXPECT_EQ(c.managerBirthDay, 12);
    EXPECT_EQ(c.managerGender, 1);
    EXPECT_EQ(c.manager.cash, 500);
    EXPECT_EQ(c.manager.staff.size(), 2u);
    EXPECT_EQ(c.manager.trainingIntensity, 2);
    for (const CompIndex& index : COMP_INDICES) {
        // These two went back to -1 and are checked above; the other fourteen must still hold the
        // 11 that dirty() wrote.
        if (index.member == &Career::intertotoComp || index.member == &Career::poleCupComp) continue;
        EXPECT_EQ(c.*index.member, 11) << index.name;
    }
}
