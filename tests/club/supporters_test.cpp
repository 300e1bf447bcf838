// Supporters' profiles: the club arithmetic, a club's first profile, the
// profiles of every club with their district rivalries, the rivalry rule,
// events, distances and the pending celebration.
#include <gtest/gtest.h>

#include <string>

#include "career/career.h"
#include "club/extensions/museum.h"
#include "club/extensions/supporters.h"
#include "club/extensions/supporters_internal.h"
#include "tests/club/supporters_fixture.h"

// Pins the supporters' figures of a career to worked numbers, from a club's capacity and price up
// to its stored profile, rivalries and events. The arithmetic is called directly through the
// supporter namespace, while the stored state goes through g_career, whose supportersInit makes
// the profiles that later calls read and extend. Clubs are added with club() and then edited in
// g_world.teams, so a figure must be set there before the call that reads it. A new profile reads
// the stadium's supporter count and then writes its own fan base over it, so the order of setting
// and asking matters.
TEST_F(SupportersCareer, AClubWithoutStandsTakesItsStatusCapacityAndPrice) {
    struct Case {
        int status;
        int capacity, price, reference, reserved;
    };
    // With no stand set, the status alone decides: 20000, 3000 or 500 places. The reserved part is
    // 70 % of them, so 3000 places give 2100. The price charged and the reference price are
    // separate figures: at status 1 they are 3 and 8.
    const Case cases[] = {{0, 20000, 25, 25, 14000}, {1, 3000, 3, 8, 2100}, {2, 500, 3, 3, 350}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        const int t = club("Sans tribune " + std::to_string(c.status), 3);
        g_world.teams[t].status = c.status;
        EXPECT_EQ(supporterCapacity(t), c.capacity);
        EXPECT_EQ(supporterPrice(t), c.price);
        EXPECT_EQ(supporter::referencePrice(supporterCapacity(t)), c.reference);
        EXPECT_EQ(supporter::initial(t, 2026, 3).reservedCapacity, c.reserved);
    }
    // Stands: their places and the standing price weighted by standing places.
    const int t = club("Avec tribunes", 0);
    StadiumInfo& s = g_world.teams[t].stadiumInfo;
    s.initialised = 1;
    // VIP seats add to the capacity but carry no weight in the price: 3000 + 1000 + 500 = 4500
    // places, and (3000 x 10 + 1000 x 30) / 4000 = 15.
    s.stands[0].capacity = 3000, s.stands[0].price = 10, s.stands[0].vipSeats = 500;
    s.stands[1].capacity = 1000, s.stands[1].price = 30;
    EXPECT_EQ(supporterCapacity(t), 4500);
    EXPECT_EQ(supporterPrice(t), 15);
    // The reference price climbs in steps of capacity: 4500 places share the step of the 3000
    // above.
    EXPECT_EQ(supporter::referencePrice(4500), 8);
    EXPECT_EQ(supporter::referencePrice(1000), 5);
    EXPECT_EQ(supporter::referencePrice(8000), 15);
}

TEST_F(SupportersCareer, AGateReadsTheStadiumsPriceAndPlacesAsTheClubsFiguresGiveThem) {
    // The stands' block initialised or not, standing places or VIP seats
    // only, by status: the pair read at once is the pair read one by one.
    struct Case {
        const char* what;
        int initialised, status;
        int standing, vip, standPrice;
        int price, capacity;
    };
    // Price and capacity fall back separately. Stands never initialised lose their 4000 places to
    // the 3000 of status 1, yet their price of 12 still counts. VIP seats alone give 400 places
    // but nothing to weigh a price by, so status 0 supplies 25. A standing price of 0 is raised to
    // 1.
    const Case cases[] = {
        {"stands", 1, 0, 3000, 500, 12, 12, 3500},
        {"stands never initialised", 0, 1, 4000, 0, 12, 12, 3000},
        {"VIP seats only", 1, 0, 0, 400, 12, 25, 400},
        {"empty stands", 1, 2, 0, 0, 12, 3, 500},
        {"a price of nothing", 1, 1, 2000, 0, 0, 1, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int t = club(std::string("Stade ") + c.what, 2);
        Team& team = g_world.teams[t];
        team.status = c.status;
        StadiumInfo& s = team.stadiumInfo;
        s.initialised = (uint8_t)c.initialised;
        s.stands[0].capacity = c.standing, s.stands[0].vipSeats = c.vip, s.stands[0].price = (int16_t)c.standPrice;
        int price = -1, capacity = -1;
        supporter::stadiumFigures(t, price, capacity);
        EXPECT_EQ(price, c.price);
        EXPECT_EQ(capacity, c.capacity);
        EXPECT_EQ(price, supporterPrice(t));
        EXPECT_EQ(capacity, supporterCapacity(t));
    }
}

TEST_F(SupportersCareer, AFirstProfileFollowsTheClubsSizeAndItsSeed) {
    struct Case {
        const char* what;
        uint32_t id;
        int tier, reputation, stadiumFans, honours;
        int fanBase, demand;
        int loyalty, fervour, patience, identity;
    };
    // Identifier 0 gives loyalty 77, fervour 43 and patience 52 at tiers 0, 2, 5 and 6 alike, so
    // these follow the identifier and not the club's size. Between tiers 2 and 5 the fan base
    // stays at 16912 while the demand falls from 28 to 18 and the identity becomes 85. Ten stadium
    // supporters still give a fan base of 50.
    const Case cases[] = {
        {"identifier 0", 0, 0, 80, 20000, 3, 166666, 71, 77, 43, 52, 67},
        {"a zero seed", 0xFA93A581u, 0, 80, 20000, 0, 166666, 65, 80, 67, 84, 76},
        {"tier 2", 0, 2, 37, 12345, 0, 16912, 28, 77, 43, 52, 67},
        {"tier 5, no draw of identity", 0, 5, 37, 12345, 0, 16912, 18, 77, 43, 52, 85},
        {"a small stadium count", 0, 6, 1, 10, 0, 50, 0, 77, 43, 52, 85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int t = club(c.what, 3);
        Team& team = g_world.teams[t];
        team.id = c.id;
        team.reputation = (uint8_t)c.reputation;
        team.stadiumInfo.supporters = c.stadiumFans;
        team.honours.assign(c.honours, "Titre");
        const SupporterProfile p = supporter::initial(t, 2026, c.tier);
        EXPECT_EQ(p.fanBase, c.fanBase);
        EXPECT_EQ(p.demand, c.demand);
        EXPECT_EQ(p.loyalty, c.loyalty);
        EXPECT_EQ(p.fervour, c.fervour);
        EXPECT_EQ(p.patience, c.patience);
        EXPECT_EQ(p.localIdentity, c.identity);
        // A fifth of the fan base, held to the 70 % of 20000 places that may be reserved: 166666 /
        // 5 = 33333 stops at 14000, while 16912 / 5 = 3382 passes whole.
        EXPECT_EQ(p.seasonTicketHolders, std::min(c.fanBase / 5, 14000));
        EXPECT_EQ(p.tier, c.tier);
        EXPECT_EQ(p.fixtureYear, 2026);
        EXPECT_EQ(p.stadiumName, team.stadium);
        EXPECT_EQ(p.knownTicketPrice, 25);
        EXPECT_EQ(p.activeCore + p.longtimeFans + p.internationalFans + p.occasionalFans + p.seasonTicketHolders,
                  p.fanBase);
    }
    // A reserve side of 500 places starts at a quarter of max(capacity, 203).
    const int reserve = club("Réserve", 5);
    g_world.teams[reserve].parent = user;
    g_world.teams[reserve].status = 2;
    // Far above the limit of 500 / 4 = 125, so the result shows the cap and not a small following.
    g_world.teams[reserve].stadiumInfo.supporters = 100000;
    EXPECT_EQ(supporter::initial(reserve, 2026, 5).fanBase, 125);
    g_world.teams[reserve].parent = -1;   // a first team is not capped
    EXPECT_GT(supporter::initial(reserve, 2026, 5).fanBase, 125);
}

TEST(SupporterArithmetic, TheFanBaseSplitsInOrderOfTheRest) {
    struct Case {
        int fanBase, holders, fervour, loyalty, demand;
        int core, longtime, international, occasional;
    };
    // Each group is cut from what the groups before it left, and the occasional fans take the
    // remainder: 100000 - 10000 - 10000 - 24000 - 10000 = 46000. Demand 64 brings no international
    // fans, so their 10000 turn occasional. With 95000 holders the core gets only the 5000 left
    // and the later groups get nothing.
    const Case cases[] = {
        {100000, 10000, 50, 60, 70, 10000, 24000, 10000, 46000},
        {100000, 10000, 50, 60, 64, 10000, 24000, 0, 56000},
        {100000, 95000, 50, 60, 70, 5000, 0, 0, 0},
        {10, 0, 50, 60, 70, 5, 12, 5, 28},   // clamped to 50 first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fanBase + c.holders);
        SupporterProfile p;
        p.fanBase = c.fanBase, p.seasonTicketHolders = c.holders;
        p.fervour = c.fervour, p.loyalty = c.loyalty, p.demand = c.demand;
        supporter::splitFanBase(p);
        EXPECT_EQ(p.activeCore, c.core);
        EXPECT_EQ(p.longtimeFans, c.longtime);
        EXPECT_EQ(p.internationalFans, c.international);
        EXPECT_EQ(p.occasionalFans, c.occasional);
    }
}

TEST_F(SupportersCareer, DistancesFollowTownDistrictDepartmentRegionAndNation) {
    const int a = club("A", 3), b = club("B", 3);
    Team& x = g_world.teams[a];
    Team& y = g_world.teams[b];
    // h is the exclusive or of both identifiers, the same whichever club comes first; the distance
    // has to be equal in both directions.
    x.id = 0x12345678u, y.id = 0xFFFFu;   // h = 0x1234A987
    struct Case {
        const char* what;
        int district, department, region, nationB;
        bool sameTown;
        int distance;
    };
    // A level of -1 is unknown and must not count as shared. Otherwise the department row, with
    // district -1 on both sides, would give the district's 44 and not 109.
    const Case cases[] = {
        {"same town", 1, 1, 1, 0, true, 15},          {"district", 4, 7, 2, 0, false, 44},
        {"department", -1, 7, 2, 0, false, 109},      {"region", -1, -1, 2, 0, false, 219},
        {"nation", -1, -1, -1, 0, false, 579},        {"abroad", -1, -1, -1, 1, false, 1109},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        x.district = c.district, x.department = c.department, x.region = c.region;
        // The first row gets two different districts, so its 15 can only come from the shared
        // town.
        y.district = c.district == 1 ? 2 : c.district, y.department = c.department, y.region = c.region;
        x.town = "Ici";
        y.town = c.sameTown ? "Ici" : "Ailleurs";
        y.nation = c.nationB ? World::nationIndex("ESP") : x.nation;
        EXPECT_EQ(supporterDistance(a, b), c.distance);
        EXPECT_EQ(supporterDistance(b, a), c.distance);
    }
    EXPECT_EQ(supporterDistance(a, a), 0);
    EXPECT_EQ(supporterDistance(a, -1), 900);
    EXPECT_EQ(supporterDistance((int)g_world.teams.size(), a), 900);
}

// Each accepted call counts one meeting; the arguments after the club are intensity, kind and
// year. A known club is merged into its entry, whose intensity can rise but not fall: 45, then 30,
// leaves 45, and 60 lifts it to 60.
TEST(SupporterArithmetic, RivalriesGrowChangeKindAndStopAtSixteen) {
    SupporterProfile p;
    p.club = 1;
    supporter::rivalry(p, 1, 50, 0, 2026);   // itself
    supporter::rivalry(p, -1, 50, 0, 2026);
    EXPECT_TRUE(p.rivalries.empty());
    supporter::rivalry(p, 7, 45, 2, 2026);   // a sporting one starts as recent
    ASSERT_EQ(p.rivalries.size(), 1u);
    EXPECT_EQ(p.rivalries[0].rivalryKind, 3);
    supporter::rivalry(p, 7, 30, 2, 2026);
    EXPECT_EQ(p.rivalries[0].rivalryKind, 3);   // one meeting before
    EXPECT_EQ(p.rivalries[0].intensity, 45);
    // Third meeting: with two already counted, the sporting kind 2 that was asked for replaces the
    // recent kind 3.
    supporter::rivalry(p, 7, 60, 2, 2026);
    EXPECT_EQ(p.rivalries[0].rivalryKind, 2);
    EXPECT_EQ(p.rivalries[0].intensity, 60);
    EXPECT_EQ(p.rivalries[0].meetings, 3);
    // A local rivalry of nine meetings becomes long-standing in a later season.
    supporter::rivalry(p, 8, 35, 0, 2026);
    for (int i = 0; i < 8; ++i) supporter::rivalry(p, 8, 35, 0, 2026);
    EXPECT_EQ(p.rivalries[1].rivalryKind, 0);
    supporter::rivalry(p, 8, 35, 0, 2026);   // ten meetings, same season
    EXPECT_EQ(p.rivalries[1].rivalryKind, 0);
    // Enough meetings are not sufficient by themselves: the tenth, in 2026, changed nothing, and
    // it takes this one in 2027 to turn kind 0 into 1.
    supporter::rivalry(p, 8, 35, 0, 2027);
    EXPECT_EQ(p.rivalries[1].rivalryKind, 1);
    for (int other = 100; p.rivalries.size() < 16; ++other) supporter::rivalry(p, other, 20, 0, 2027);
    // Clubs 7 and 8 and then 100 to 113 fill the sixteen places. This one is refused although its
    // 90 beats every intensity held: a full list does not swap out its weakest entry.
    supporter::rivalry(p, 999, 90, 0, 2027);   // a 17th
    EXPECT_EQ(p.rivalries.size(), 16u);
    EXPECT_EQ(p.rivalries.back().otherClub, 113);
}

TEST_F(SupportersCareer, EveryEligibleClubGetsAProfileAndDistrictNeighboursARivalry) {
    const int a = club("Voisin A", 4), b = club("Voisin B", 4), c = club("Voisin C", 4);
    for (int t : {a, b, c}) g_world.teams[t].district = 12;
    g_world.teams[c].parent = b;   // a reserve side links nothing
    const int national = guard.addTeam("FRA", 0);
    const int centre = club("Pôle", 9);
    g_world.teams[centre].category = CAT_YOUTH_CENTRE;
    const int pool = club("Libres", 9);
    g_world.teams[pool].freeAgentPool = true;
    g_career.supportersInit();
    EXPECT_EQ(g_career.supporters.initialised, 1);
    // The cast turns eligibility into the expected count, 1 or 0, so a missing profile and an
    // unwanted one both fail.
    for (int t = 0; t < (int)g_world.teams.size(); ++t)
        EXPECT_EQ(g_career.supporters.profiles.count(t), (size_t)supporterEligible(t)) << t;
    EXPECT_FALSE(supporterEligible(national) || supporterEligible(centre) || supporterEligible(pool));
    const SupporterProfile& pa = g_career.supporters.profiles.at(a);
    const SupporterProfile& pb = g_career.supporters.profiles.at(b);
    // The link is held once on each side. Sharing district 12 is not enough for the reserve side:
    // having a parent, it appears in neither neighbour's list.
    ASSERT_EQ(pb.rivalries.size(), 1u);
    EXPECT_EQ(pb.rivalries[0].otherClub, a);
    EXPECT_EQ(pb.rivalries[0].intensity, 35);
    ASSERT_EQ(pa.rivalries.size(), 1u);
    EXPECT_EQ(pa.rivalries[0].otherClub, b);
    EXPECT_TRUE(g_career.supporters.profiles.at(c).rivalries.empty());
    // The league's clubs: tier 0, 3 home league matches (groups of four).
    EXPECT_EQ(g_career.supporters.profiles.at(user).tier, 0);
    EXPECT_EQ(g_career.supporters.profiles.at(user).homeLeagueMatches, 3);
    EXPECT_EQ(pa.tier, 8);
    EXPECT_EQ(pa.homeLeagueMatches, 17);
    // Another team gets a default that is not stored.
    EXPECT_EQ(g_career.supportersProfile(national).club, national);
    EXPECT_EQ(g_career.supporters.profiles.count(national), 0u);
    // Outside a plain club career nothing is made.
    g_career.supporters = SupporterState{};
    // The state was emptied just before, or the earlier profiles would hide whether new ones are
    // made. From that point pa and pb refer to profiles that no longer exist and must not be read.
    g_career.opts[OPT_PLAY_ONLY] = 1;
    g_career.supportersInit();
    EXPECT_TRUE(g_career.supporters.profiles.empty());
}

TEST_F(SupportersCareer, AnEventIsStoredOnceWithItsNewsAndMuseumEntry) {
    const int other = clubs[1];
    // The identical call made twice must leave one event, one news line and one museum entry. A
    // magnitude of 120 is stored as 100.
    g_career.supportersEvent(user, SUP_TITLE, "Fête : 500 supporters.", 120, 1, 3, -1, 0);
    g_career.supportersEvent(user, SUP_TITLE, "Fête : 500 supporters.", 120, 1, 3, -1, 0);
    g_career.supportersEvent(user, SUP_RECORD, "Record : 10 spectateurs.", 40, 0, 3, 2, 0);
    g_career.supportersEvent(other, SUP_TIFO, "Un tifo.", 50, 1, 3, 2, 0);   // no museum: none made
    const SupporterProfile& p = profile(user);
    ASSERT_EQ(p.events.size(), 2u);
    EXPECT_EQ(p.events[0].magnitude, 100);
    EXPECT_EQ(p.events[0].date, 0.5);
    EXPECT_EQ(p.events[0].text.str(), "Fête : 500 supporters.");
    int news = 0;
    // Counts the lines that begin with the tag. Four calls give two: the repeated title adds none,
    // nor does the other club's tifo.
    for (const std::string& line : g_career.season.news) news += line.rfind("[Supporters] ", 0) == 0;
    EXPECT_EQ(news, 2);
    ASSERT_TRUE(g_career.museums.count(user));
    int entries = 0;
    for (const MuseumEvent& e : g_career.museums.at(user).timeline)
        if (std::string(e.text) == "FÊTE DU TITRE : Fête : 500 supporters.") {
            ++entries;
            EXPECT_EQ(e.category, 1);
        }
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(g_career.museums.count(other));
    // Gives the index of the event still to be celebrated, or -1. The record was stored with 0
    // where the title has 1, so it does not wait: once the title is shown, nothing is pending.
    EXPECT_EQ(g_career.supportersPendingEvent(), 0);
    profile(user).events[0].shown = 1;
    EXPECT_EQ(g_career.supportersPendingEvent(), -1);
    // A 121st event drops the oldest.
    for (int i = 0; i < 121; ++i) g_career.supportersEvent(other, SUP_TIFO, "Tifo " + std::to_string(i), 50, 1, 0, 0, 0);
    // The other club already held "Un tifo.", so 122 events went in and two dropped out, that one
    // and "Tifo 0". The numbered texts differ, so none is taken for a repeat.
    ASSERT_EQ(profile(other).events.size(), 120u);
    EXPECT_EQ(profile(other).events[0].text.str(), "Tifo 1");
}

TEST_F(SupportersCareer, AProfileMadeGivesTheStadiumItsFanBase) {
    // Made with the others at the career's start, or alone when first asked
    // for: the stadium's count becomes the fan base it seeded.
    const int a = club("Compté A", 4), b = club("Compté B", 4);
    for (int t : {user, a, b}) g_world.teams[t].stadiumInfo.supporters = 11618;
    g_career.supporters.profiles.erase(b);
    g_career.supportersInit();
    for (int t : {user, a}) {
        const SupporterProfile& p = g_career.supporters.profiles.at(t);
        // Without this check, a fan base equal to the old count would let the next one pass with
        // nothing written.
        EXPECT_NE(p.fanBase, 11618);
        EXPECT_EQ(g_world.teams[t].stadiumInfo.supporters, p.fanBase) << g_world.teams[t].name;
    }
    g_career.supporters.profiles.erase(b);
    // Set back by hand, since supportersInit has already replaced this count with a fan base.
    g_world.teams[b].stadiumInfo.supporters = 11618;
    const SupporterProfile& pb = g_career.supportersProfile(b);
    EXPECT_EQ(g_world.teams[b].stadiumInfo.supporters, pb.fanBase);
    // A profile that exists already leaves the count alone.
    g_world.teams[b].stadiumInfo.supporters = 7;
    g_career.supportersProfile(b);
    EXPECT_EQ(g_world.teams[b].stadiumInfo.supporters, 7);
}
