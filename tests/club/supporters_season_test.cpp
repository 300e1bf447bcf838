// Supporters' season: the season-ticket campaign and its credit, titles and
// promotions with their parties, and the season-end balance.
#include <gtest/gtest.h>

#include <string>

#include "career/career.h"
#include "club/extensions/supporters.h"
#include "tests/club/supporters_fixture.h"

namespace {

// Each comparison adds 1 or 0, so a profile without events gives 0.
size_t eventsOf(const SupporterProfile& p, int kind) {
    size_t n = 0;
    for (const SupporterEvent& e : p.events) n += e.eventKind == kind;
    return n;
}

}  // namespace

TEST_F(SupportersCareer, TheCampaignSellsTheReservedPlacesOnceAndCreditsTheUsersClub) {
    SupporterProfile& p = profile(user);
    p.fanBase = 100000, p.satisfaction = 60, p.fervour = 50, p.loyalty = 60, p.seasonTicketHolders = 10000;
    p.homeLeagueMatches = 17;
    // One year behind the career's 2026, so the campaign is still due. Running it moves the year
    // on, which is why the second call below does nothing.
    p.campaignYear = 2025;
    const int64_t cash = g_career.manager.cash;
    g_career.supportersCampaign(user, true);
    EXPECT_EQ(p.seasonTicketHolders, 14000);
    // Demand is 14000 + 2136 = 16136; what exceeds the reserved places goes to the waiting list.
    EXPECT_EQ(p.waitingList, 2136);
    EXPECT_EQ(p.reservedCapacity, 14000);
    EXPECT_EQ(p.seasonTicketReceipts, 4165000);
    EXPECT_EQ(g_career.manager.cash, cash + 3750);
    EXPECT_EQ(g_career.manager.gateIncome, 3750);
    EXPECT_EQ(g_career.manager.seasonIncome, 3750);
    EXPECT_EQ(p.events.back().text.str(), "Campagne : 14000 abonnés, 2136 demandes en attente (capacité 14000).");
    g_career.supportersCampaign(user, true);   // once a season
    EXPECT_EQ(g_career.manager.cash, cash + 3750);
    // Without credit (the supporters screen before initialisation) nothing is paid.
    SupporterProfile& other = profile(clubs[1]);
    other.campaignYear = 2025;
    // Makes this the user's club, so that only the false flag can explain why the cash stays the
    // same.
    g_career.userTeam = clubs[1];
    g_career.supportersCampaign(clubs[1], false);
    EXPECT_EQ(g_career.manager.cash, cash + 3750);
    // The campaign itself still ran; only the payment was left out.
    EXPECT_EQ(other.campaignYear, 2026);
}

TEST_F(SupportersCareer, TitlesAndPromotionsMakeOnePartyEach) {
    Competition cup;
    cup.name = "Coupe test";
    cup.kind = 2;
    g_career.season.competitions.push_back(cup);
    const int cupIndex = (int)g_career.season.competitions.size() - 1;
    Competition friendly;
    friendly.name = "Tournoi Amical";
    friendly.kind = 12;
    g_career.season.competitions.push_back(friendly);
    const int friendlyIndex = (int)g_career.season.competitions.size() - 1;
    g_career.supportersOnTitle(user, league);
    g_career.supportersOnTitle(user, cupIndex);
    // The same cup reported twice counts once, and the friendly not at all, so the league and the
    // cup make two title events.
    g_career.supportersOnTitle(user, cupIndex);
    g_career.supportersOnTitle(user, friendlyIndex);
    SupporterProfile& p = profile(user);
    EXPECT_EQ(eventsOf(p, SUP_TITLE), 2u);
    EXPECT_EQ(p.celebration, 1);
    // The result is the position of an event in the list, so 0 means the first title is waiting to
    // be shown; -1 means none is.
    EXPECT_EQ(g_career.supportersPendingEvent(), 0);

    const int climber = clubs[2];
    SupporterProfile& c = profile(climber);
    c.tier = 3;
    g_career.supportersOnPromotion(climber, 1);   // two tiers at once
    EXPECT_EQ(eventsOf(c, SUP_PROMOTION), 1u);
    EXPECT_EQ(c.celebration, 2);
    EXPECT_EQ(c.tier, 1);
    g_career.supportersOnPromotion(climber, -1);  // out of every pool
    EXPECT_EQ(c.tier, 1);
    EXPECT_EQ(eventsOf(c, SUP_PROMOTION), 1u);
    // The direction comes from the stored tier: going from 1 to 4 is a relegation. The call with
    // -1 must therefore leave the tier at 1.
    g_career.supportersOnPromotion(climber, 4);
    EXPECT_EQ(eventsOf(c, SUP_RELEGATION), 1u);
    EXPECT_EQ(c.grievance, 1);
    EXPECT_EQ(g_world.teams[climber].stadiumInfo.supporters, c.fanBase);
}

TEST_F(SupportersCareer, TheSeasonEndDrawsUpEveryClubsBalance) {
    SupporterProfile& p = profile(user);
    // With no home match the average has nothing to divide by and must come out as 0.
    p.homeMatches = 0;
    // The two grievances differ by a year: at the end of 2026 the one from 2024 is dropped and the
    // one from 2025 stays.
    p.grievance = 1, p.grievanceYear = 2024;
    SupporterProfile& q = profile(clubs[1]);
    q.grievance = 1, q.grievanceYear = 2025;
    g_career.supportersOnSeasonEnd();
    ASSERT_EQ(p.attendanceHistory.size(), 1u);
    const SupporterAttendance& line = p.attendanceHistory[0];
    EXPECT_EQ(line.year, 2026);
    EXPECT_EQ(line.homeMatches, 0);
    EXPECT_EQ(line.homeAttendance, 0);
    EXPECT_EQ(line.capacity, 20000);
    EXPECT_EQ(p.grievance, 0);
    EXPECT_EQ(q.grievance, 1);
    EXPECT_EQ(p.seasonEndYear, 2026);
    g_career.supportersOnSeasonEnd();   // once a season
    EXPECT_EQ(p.attendanceHistory.size(), 1u);
}

TEST_F(SupportersCareer, AChangeOfClubMarksItsOldPartiesShown) {
    const int other = clubs[1];
    // The title is dated a year back, so that it is an old party when the user takes the club
    // over.
    g_career.year = 2025;
    g_career.supportersOnTitle(other, league);
    g_career.year = 2026;
    // Makes sure there is a party to mark; without one the -1 below would prove nothing.
    ASSERT_EQ(eventsOf(profile(other), SUP_TITLE), 1u);
    g_career.changeClub(other);
    EXPECT_EQ(g_career.supportersPendingEvent(), -1);
}
