// Supporters' reactions: results and their streaks, crises, protests and
// boycotts, sales and arrivals, a player's popularity and a new manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "career/career.h"
#include "club/extensions/museum.h"
#include "club/extensions/personality.h"
#include "club/extensions/supporters.h"
#include "tests/club/supporters_fixture.h"

namespace {

// Records a result of the user's club at home against another club.
struct Results {
    // Held by reference, so a Results must not outlive the test body that passes *this.
    SupportersCareer& t;
    // Starts at 0 for each new Results, so a second one in the same test writes over the same
    // fixtures. Tests that loop clear the supporters' state first, because a fixture already
    // counted would not count again.
    int next = 0;

    // Returns the fixture's index, so a test can report the same match a second time. Penalties of
    // -1 stand for no shoot-out.
    int play(int home, int away, int hg, int ag, int hp = -1, int ap = -1, bool decisive = false) {
        Competition& c = t.comp(t.league);
        // Grows the list before the reference below is taken, since a resize could leave it
        // dangling. A slot the league already has is overwritten instead.
        if (next >= (int)c.matches.size()) c.matches.resize(next + 1);
        MatchRes& m = c.matches[next];
        m.home = home, m.away = away;
        m.homeGoals = (int16_t)hg, m.awayGoals = (int16_t)ag;
        m.homePens = (int16_t)hp, m.awayPens = (int16_t)ap;
        m.played = 1;
        m.decisive = decisive;
        // The hook receives only the competition and the index, so the whole result must be stored
        // before this call.
        g_career.supportersOnMatchEnd(t.league, next);
        return next++;
    }
};

}  // namespace

TEST_F(SupportersCareer, ResultsMoveTheMoodByTheirStreaks) {
    struct Case {
        const char* what;
        int loyalty;
        int hg, ag, hp, ap;
        int repeat;
        int satisfaction;   // from 60
    };
    // The steps add up over the streak: three defeats take 2, 2 and 4 from 60 and leave 52, while
    // at loyalty 76 they take 1, 1 and 3 and leave 55. A level score with penalties moves the mood
    // like a win or a defeat, not like a draw.
    const Case cases[] = {
        {"a win", 60, 2, 0, -1, -1, 1, 62},
        {"a shoot-out win", 60, 1, 1, 5, 4, 1, 62},
        {"a shoot-out defeat", 60, 1, 1, 3, 4, 1, 58},
        {"a draw", 60, 1, 1, -1, -1, 1, 60},
        {"three defeats", 60, 0, 1, -1, -1, 3, 60 - 2 - 2 - 4},
        {"three defeats, loyal", 76, 0, 1, -1, -1, 3, 60 - 1 - 1 - 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replacing the state destroys the old profiles, so the reference to the profile is taken
        // only afterwards.
        g_career.supporters = SupporterState{};
        SupporterProfile& p = profile(user);
        p.loyalty = c.loyalty;
        // Both values start level, so one expected number serves for satisfaction and for the
        // coach's trust.
        p.satisfaction = p.coachTrust = 60;
        Results r{*this};
        for (int i = 0; i < c.repeat; ++i) r.play(user, clubs[1], c.hg, c.ag, c.hp, c.ap);
        EXPECT_EQ(p.satisfaction, c.satisfaction);
        EXPECT_EQ(p.coachTrust, c.satisfaction);
        EXPECT_EQ(p.homeMatches, c.repeat);
    }
    // The same fixture counts once.
    g_career.supporters = SupporterState{};
    Results r{*this};
    const int m = r.play(user, clubs[1], 2, 0);
    g_career.supportersOnMatchEnd(league, m);
    EXPECT_EQ(profile(user).satisfaction, 62);
    EXPECT_EQ(profile(user).homeMatches, 1);
    // One report moves both clubs: the visitors lose 2 for the same match that gave the hosts 2.
    EXPECT_EQ(profile(clubs[1]).satisfaction, 58);
}

TEST_F(SupportersCareer, ASportingDirectorInPostColoursTheTrusts) {
    struct Case {
        const char* what;
        bool active, attached;
        int relation;
        int transferTrust, coachTrust;   // from 60 and 60, after a draw
    };
    // The new trust is one part the relation and four parts the old trust: 240 is 4 times 60, so a
    // relation of 10 gives 250 / 5 = 50 and one of 100 gives 340 / 5 = 68. Both flags must be set,
    // as the second case keeps 60 with a relation of 10.
    const Case cases[] = {
        {"a coach's career", false, false, 10, 60, 60},
        {"a director without a post", true, false, 10, 60, 60},
        {"a director at odds with his coach", true, true, 10, (10 + 240) / 5, (10 + 240) / 5},
        {"a director close to his coach", true, true, 100, (100 + 240) / 5, (100 + 240) / 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_career.supporters = SupporterState{};
        g_career.sporting.active = c.active;
        g_career.sporting.attached = c.attached;
        g_career.sporting.coachRelation = c.relation;
        SupporterProfile& p = profile(user);
        p.transferTrust = p.coachTrust = 60;
        profile(clubs[1]).coachTrust = 60;
        Results r{*this};
        // A draw moves no trust by itself, so whatever changes here comes from the director.
        r.play(user, clubs[1], 1, 1);
        EXPECT_EQ(p.transferTrust, c.transferTrust);
        EXPECT_EQ(p.coachTrust, c.coachTrust);
        // The other club's fans do not judge the user's director.
        EXPECT_EQ(profile(clubs[1]).coachTrust, 60);
    }
    // The last case leaves a director in post in the global career, so he is removed here.
    g_career.sporting = SportingCareer{};
}

TEST_F(SupportersCareer, ALongCrisisRaisesProtestUnlessTheCrowdIsPatient) {
    struct Case {
        int patience;
        int protest;
        size_t events;
    };
    // The two cases differ only in patience. The crisis is counted to 3 in both, so patience holds
    // back the protest and not the count.
    for (const Case& c : {Case{60, 1, 1}, Case{71, 0, 0}}) {
        SCOPED_TRACE(c.patience);
        g_career.supporters = SupporterState{};
        SupporterProfile& p = profile(user);
        p.patience = c.patience;
        p.satisfaction = 20;
        p.events.clear();
        Results r{*this};
        // Draws leave the mood at its low level of 20, so each of the three matches adds to the
        // crisis.
        for (int i = 0; i < 3; ++i) r.play(user, clubs[1], 1, 1);
        EXPECT_EQ(p.crisisMatches, 3);
        EXPECT_EQ(p.protest, c.protest);
        // Counts the protest events alone, as the matches may log other kinds. Three matches in
        // crisis must still give a single protest.
        size_t protests = 0;
        for (const SupporterEvent& e : p.events) protests += e.eventKind == SUP_PROTEST;
        EXPECT_EQ(protests, c.events);
    }
}

TEST_F(SupportersCareer, ABoycottCountsDownAtHomeAndItsEndClearsTheGrievance) {
    SupporterProfile& p = profile(user);
    p.boycottMatches = 2;
    p.protest = 5;
    p.grievance = 1;
    // Mood, trust and patience are low and the crisis is long, so after the boycott ends only the
    // cleared grievance stands against a new one.
    p.satisfaction = 10, p.boardTrust = 10, p.patience = 30, p.crisisMatches = 20;
    Results r{*this};
    r.play(clubs[1], user, 1, 0);   // away: no count
    EXPECT_EQ(p.boycottMatches, 2);
    r.play(user, clubs[1], 0, 1);
    EXPECT_EQ(p.boycottMatches, 1);
    r.play(user, clubs[2], 0, 1);
    EXPECT_EQ(p.boycottMatches, 0);
    EXPECT_EQ(p.grievance, 0);
    // An upper bound only: the end of the boycott must bring the protest down from 5, whatever the
    // exact level.
    EXPECT_LE(p.protest, 3);
    EXPECT_EQ(p.events.back().text.str(), "Fin du boycott : retour progressif du public.");
    r.play(user, clubs[3], 0, 1);   // no grievance: no new boycott
    EXPECT_EQ(p.boycottMatches, 0);
}

TEST_F(SupportersCareer, SalesOfFavouritesCostTrustByAgeSuccessorPriceAndMorale) {
    struct Case {
        const char* what;
        int age, morale;
        bool successor, atValue;
        int transfer, board;   // losses
        bool grievance;
    };
    // The first two cases differ by one point of morale, 40 against 39, which decides whether the
    // sale costs anything. The board's loss is half the transfer loss, rounded down: 25 gives 12.
    const Case cases[] = {
        {"35, successor, at his value, morale 40", 35, 40, true, true, 4, 2, false},
        {"35, successor, at his value, morale 39", 35, 39, true, true, 0, 0, false},
        {"25, no successor, below his value, morale 40", 25, 40, false, false, 25, 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_career.supporters = SupporterState{};
        Team& team = g_world.teams[user];
        Player& star = team.squad[5];
        star.age = (uint8_t)c.age;
        star.morale = (uint8_t)c.morale;
        star.apps = 300;   // a favourite
        // Makes or removes a successor by setting the skills of every teammate in the same
        // position to 90 or to 1. Other positions are left alone.
        for (Player& other : team.squad)
            if (&other != &star && other.pos == star.pos) other.shooting = other.passing = other.pace = c.successor ? 90 : 1;
        SupporterProfile& p = profile(user);
        p.transferTrust = p.boardTrust = 60;
        // Read after age and morale are set, so that the fee is exactly his value, or one below
        // it, as he now stands.
        const int fee = c.atValue ? star.value() : star.value() - 1;
        g_career.supportersOnTransfer(star, user, clubs[1], fee);
        EXPECT_EQ(p.transferTrust, 60 - c.transfer);
        EXPECT_EQ(p.boardTrust, 60 - c.board);
        EXPECT_EQ(p.grievance, c.grievance ? 1 : 0);
        if (c.grievance) {
            EXPECT_EQ(p.events.back().text.str(),
                      "La vente de " + star.name + " inquiète le public ; prix et succession examinés.");
        }
    }
    // A move to the club's reserve side, or of a player on loan: nothing.
    g_career.supporters = SupporterState{};
    const int reserve = club("Réserve", 5);
    g_world.teams[reserve].parent = user;
    SupporterProfile& p = profile(user);
    p.transferTrust = 60;
    // The player still has the age, matches and missing successor of the last case, where a sale
    // cost 25. An unchanged trust therefore comes from the reserve link, not from a player nobody
    // would miss.
    g_career.supportersOnTransfer(g_world.teams[user].squad[5], user, reserve, 0);
    // Added after the reserve move, so that each exemption is tried on its own.
    g_career.loans.push_back({g_world.teams[user].squad[5].id, user, clubs[1], 2026, 50, 0});
    g_career.supportersOnTransfer(g_world.teams[user].squad[5], user, clubs[1], 0);
    EXPECT_EQ(p.transferTrust, 60);
    EXPECT_TRUE(p.events.empty());
}

TEST_F(SupportersCareer, AReturningHallOfFamerIsCelebrated) {
    Player legend = player(3, 30);
    legend.name = "Jean Retour";
    // Called for its effect: the club's museum must exist before the lookup below, since at()
    // throws on a missing key.
    g_career.museumState(user);
    MuseumPlayer record;
    record.id = legend.id;
    record.apps = 20;
    record.hallOfFame = 1;
    g_career.museums.at(user).players.push_back(record);
    SupporterProfile& p = profile(user);
    p.satisfaction = 60;
    // Kept as a copy, because the transfer changes the fan base.
    const int fans = p.fanBase;
    g_career.supportersOnTransfer(legend, clubs[2], user, 0);
    EXPECT_EQ(p.satisfaction, 70);
    // The gain is a fiftieth of the fans, rounded down but at least one: 20000 fans gain 400, and
    // 30 fans gain 1.
    EXPECT_EQ(p.fanBase, fans + std::max(fans / 50, 1));
    EXPECT_EQ(p.celebration, 3);
    EXPECT_EQ(p.events.back().text.str(), "Retour de Jean Retour, une figure appréciée du club.");
}

TEST_F(SupportersCareer, APlayersPopularityCountsGoalsMatchesArmbandAndNation) {
    Team& team = g_world.teams[user];
    team.nation = World::nationIndex("FRA");
    Player& captain = team.squad[3];
    captain.goals = 6;
    captain.apps = 20;
    team.captainId = captain.id;
    // Six goals count 12 and twenty matches count 20; with the other bonuses the sum is 72. An
    // unknown player or a club of -1 gives 0 instead of failing.
    EXPECT_EQ(supporterFanPopularity(g_career, user, captain.id), 12 + 20 + 15 + 20 + 5);
    EXPECT_EQ(supporterFanPopularity(g_career, user, 999999), 0);
    EXPECT_EQ(supporterFanPopularity(g_career, -1, captain.id), 0);
}

TEST_F(SupportersCareer, APlayersNewestBondWithTheSeniorClubSetsHisLeastPopularity) {
    ASSERT_TRUE(g_career.personalityEnabled());
    const int reserve = club("Réserve", 5);
    g_world.teams[reserve].parent = user;
    const Player& player = g_world.teams[user].squad[5];
    g_world.teams[reserve].squad.push_back(player);
    const int fromSquad = supporterFanPopularity(g_career, user, player.id);
    ASSERT_LT(fromSquad, 30) << "the bonds' values must stand above the squad's";
    PersonalityPlayer& record = personalityAdd(g_career.personality, player.id);
    record.traits.loyalty = 70;
    record.traits.leadership = 50;   // +2
    // Bonds are kept in the order they are appended, so the last one added for a club is its
    // newest.
    const auto bond = [&](int club, int popularity, int attachment) {
        PlayerClubRelation b;
        b.club = club;
        b.popularity = (uint8_t)popularity;
        b.attachment = (uint8_t)attachment;
        personalityAppendBond(g_career.personality, record, b);
    };
    struct Case {
        const char* what;
        int club, popularity, attachment;
        // The sum is 2 for leadership, the popularity of the newest bond with the club and a tenth
        // of its attachment, rounded down: 35 and 55 give 2 + 35 + 5 = 42. Bonds with other clubs
        // add nothing.
        int expected;
    };
    // Each case appends one bond to those before it.
    const Case cases[] = {
        {"another club's bond only", clubs[1], 90, 90, fromSquad},
        {"a bond with the club after it", user, 60, 30, 2 + 60 + 3},
        {"another club's bond after it", clubs[2], 10, 10, 2 + 60 + 3},
        {"a newer bond with the club, less popular", user, 35, 55, 2 + 35 + 5},
        {"then another club's", clubs[1], 95, 95, 2 + 35 + 5},
    };
    for (const Case& c : cases) {
        bond(c.club, c.popularity, c.attachment);
        EXPECT_EQ(supporterFanPopularity(g_career, user, player.id), c.expected) << c.what;
        // A reserve side's fans read the senior club's bonds.
        if (c.expected != fromSquad) {
            EXPECT_EQ(supporterFanPopularity(g_career, reserve, player.id), c.expected) << c.what << ", at the reserve";
        }
    }
}

TEST_F(SupportersCareer, AClubsFirstResultGivesEachPlayerOneRowInSquadOrder) {
    for (const bool twice : {false, true}) {
        SCOPED_TRACE(twice ? "an id twice in the squad" : "distinct ids");
        // Without a profile the next result has to build the popularity rows afresh, which is what
        // this test looks at.
        g_career.supporters.profiles.clear();
        Team& team = g_world.teams[user];
        std::vector<Player>& squad = team.squad;
        for (size_t i = 0; i < squad.size(); ++i) {
            squad[i].goals = (int16_t)(i % 3);
            squad[i].apps = (int16_t)(5 + i);
        }
        if (twice) {
            // The copy keeps the id but sits five places later. Entry 4 has 1 goal and earns 2;
            // entry 9 then has 2 more than the last count and earns 3, the most one entry can, so
            // the shared row gains 5.
            squad[9] = squad[4];   // the same player again, later and with more goals
            squad[9].goals = 3;
        }
        team.captainId = squad[2].id;
        // One row an id, in the order the squad first lists them, valued as
        // the fans saw him before the result; then each entry's goals since
        // the last counted and, after a win, the armband.
        std::vector<int> ids, values, counted;
        for (const Player& player : squad)
            if (std::find(ids.begin(), ids.end(), player.id) == ids.end()) {
                ids.push_back(player.id);
                // Must be read before the match is played, since the result changes the stored
                // popularity.
                values.push_back(supporterFanPopularity(g_career, user, player.id));
                counted.push_back(0);
            }
        for (const Player& player : squad) {
            const size_t r = (size_t)(std::find(ids.begin(), ids.end(), player.id) - ids.begin());
            // An entry with fewer goals than the last one counted earns nothing, and never takes
            // popularity away.
            const int goals = std::max(player.goals - counted[r], 0);
            values[r] = std::min(values[r] + std::min(2 * goals, 3) + (player.id == team.captainId ? 1 : 0), 100);
            counted[r] = player.goals;
        }
        Results{*this}.play(user, clubs[1], 2, 0);
        const SupporterProfile& p = profile(user);
        ASSERT_EQ(p.popularity.size(), ids.size());
        for (size_t r = 0; r < ids.size(); ++r) {
            EXPECT_EQ(p.popularity[r].playerId, ids[r]) << "row " << r;
            EXPECT_EQ(p.popularity[r].popularityValue, values[r]) << "row " << r;
            EXPECT_EQ(supporterFanPopularity(g_career, user, ids[r]), values[r]) << "row " << r;
        }
    }
}

TEST_F(SupportersCareer, ANewManagerResetsTheCoachsTrust) {
    SupporterProfile& p = profile(user);
    p.coachTrust = 10;
    p.boardTrust = 60;
    // The profile has no manager's name yet, so this call only records one.
    g_career.supportersOnManagerChange(user, "Premier");
    EXPECT_EQ(p.coachTrust, 10);   // the first name changes nothing
    EXPECT_EQ(p.boardTrust, 60);
    p.satisfaction = 30;
    g_career.supportersOnManagerChange(user, "Second");
    EXPECT_EQ(p.coachTrust, 53);
    EXPECT_EQ(p.boardTrust, 63);
    // The same name again is no change, so the board's gain of 3 is given once.
    g_career.supportersOnManagerChange(user, "Second");
    EXPECT_EQ(p.boardTrust, 63);
    EXPECT_EQ(p.managerName, "Second");
}
