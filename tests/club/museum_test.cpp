// The club museum: records, the state of a club, tracking, summaries and the
// match, transfer and departure hooks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "career/career.h"
#include "career/save/codec.h"
#include "career/save/extension_sections.h"
#include "career/save/fixed_text.h"
#include "club/extensions/museum.h"
#include "club/extensions/museum_span.h"
#include "tests/club/museum_fixture.h"

using Texts = std::vector<std::string>;

// Tests the club museum from single record offers up to whole runs of fixtures. Most tests call
// museumState or the fixture's play, which stores a result and then runs museumMatch and
// museumEvents, and read the ClubHistory that these fill in g_career.museums. Reporting the same
// thing twice must not count it twice, which many of the tests check by repeating a call. A
// MuseumTrackingSpan lets the hooks remember answers while a season advances; two tests play the
// same fixtures with and without one and compare the saved bytes, since remembering must not
// change a result.
TEST(MuseumRecords, BetterValuesReplaceAndTiesKeepTheHolder) {
    struct Case {
        int kind;
        int64_t first, second;
        bool changed;
    };
    // For kind 0 the greater value is better, for kinds 5, 7 and 18 the smaller: 19 replaces 20
    // but 21 does not. An equal value leaves the first holder in place.
    const Case cases[] = {
        {0, 10, 10, false}, {0, 10, 11, true}, {0, 10, 9, false},
        {5, 20, 20, false}, {5, 20, 19, true}, {5, 20, 21, false},
        {7, 18, 17, true},  {7, 18, 18, false}, {18, 30, 29, true}, {18, 30, 31, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ClubHistory h;
        // The first offer of a kind is taken whatever its value, as there is nothing to beat.
        EXPECT_TRUE(museumOfferRecord(h, c.kind, c.first, 2026, 3.0, "Premier", "Coupe", 7));
        EXPECT_EQ(museumOfferRecord(h, c.kind, c.second, 2027, 9.0, "Second", "", 8), c.changed);
        // A better value overwrites the record of its kind instead of adding another.
        ASSERT_EQ(h.records.size(), 1u);
        const MuseumRecord& r = h.records[0];
        EXPECT_EQ(r.value, c.changed ? c.second : c.first);
        EXPECT_EQ(std::string(r.holder), c.changed ? "Second" : "Premier");
        EXPECT_EQ(r.season, c.changed ? 2027 : 2026);
        EXPECT_EQ(r.date, c.changed ? 9.0 : 3.0);
        EXPECT_EQ(r.holderId, c.changed ? 8 : 7);
        // A club the user never managed keeps no record entries.
        EXPECT_TRUE(h.timeline.empty());
    }
}

TEST(MuseumRecords, AManagedClubRewritesItsSeasonEntryUntilAnotherSeasonFollows) {
    ClubHistory h;
    // One manager period is enough to make the club a managed one, whose records are also written
    // to the timeline.
    h.managers.emplace_back();
    museumOfferRecord(h, 13, 3, 2026, 1.0, "Ligue", "", 0);
    museumOfferRecord(h, 1, 5, 2026, 1.5, "Buteur", "", 4);
    // The better run rewrites its own entry where it stands: the text turns to 4 and the date to
    // 2.0, but it stays ahead of the goals entry that came later.
    museumOfferRecord(h, 13, 4, 2026, 2.0, "Ligue", "", 0);
    EXPECT_EQ(MuseumCareer::texts(h), (Texts{"Série de victoires : Ligue (4)", "Buts : Buteur (5)"}));
    EXPECT_EQ(h.timeline[0].date, 2.0);
    // With an entry of 2027 behind them, the entries of 2026 are left as they are, so the next
    // offer is appended: two records, this event and the new text make four.
    museumAddEvent(h, 2027, 0.5, MUSEUM_GENERAL, "Saison suivante");
    museumOfferRecord(h, 13, 6, 2026, 3.0, "Ligue", "", 0);
    EXPECT_EQ(h.timeline.size(), 4u);
    EXPECT_EQ(std::string(h.timeline.back().text), "Série de victoires : Ligue (6)");
    EXPECT_EQ(h.timeline.back().category, MUSEUM_RECORDS);
}

TEST_F(MuseumCareer, TheFirstStateOpensTheArchiveInOrder) {
    // The squad's value is worked out here because the fourth opening entry quotes it.
    int64_t value = 0;
    for (const Player& p : g_world.teams[user].squad) value += p.value();
    // Ordinary places and VIP seats both count towards the capacity: 15000 + 5000 = 20000.
    g_world.teams[user].stadiumInfo.stands[0].capacity = 15000;
    g_world.teams[user].stadiumInfo.stands[1].vipSeats = 5000;
    g_career.museumState(user);
    // The reference stays valid through the later calls, since a std::map does not move its
    // elements; the checks below read the updated history through it.
    const ClubHistory& h = museum(user);
    EXPECT_EQ(texts(h), (Texts{"Début des archives de la carrière", "Stade : Stade 1", "Arrivée : Manager du joueur",
                               "Valeur d'effectif (kEUR) : Club 1 (" + std::to_string(value) + ")"}));
    ASSERT_NE(record(h, 23), nullptr);   // the budget, without an entry
    EXPECT_EQ(record(h, 23)->value, 5000);
    EXPECT_EQ(h.shirts.size(), 1u);
    ASSERT_EQ(h.seasons.size(), 1u);
    EXPECT_EQ(h.seasons[0].league, league);
    EXPECT_EQ(h.seasons[0].budgetStart, 5000);
    EXPECT_EQ(std::string(h.seasons[0].manager), "Manager du joueur");

    g_career.museumState(user);   // nothing new
    EXPECT_EQ(h.timeline.size(), 4u);
    EXPECT_EQ(h.shirts.size(), 1u);
    EXPECT_EQ(h.managers.size(), 1u);

    // Another 5000 places bring the total to 25000. The stadium's record keeps the capacity it
    // opened with beside the present one, which the entry needs for its "20000 -> 25000".
    g_world.teams[user].stadiumInfo.stands[2].capacity = 5000;
    g_career.museumState(user);
    EXPECT_EQ(texts(h).back(), "Capacité du stade : 20000 -> 25000 places");
    EXPECT_EQ(h.stadiums.back().capacityStart, 20000);
    EXPECT_EQ(h.stadiums.back().capacity, 25000);

    // A changed pattern is enough for a second shirt, without waiting for a new season.
    g_world.teams[user].kits[1].pattern = 3;   // a new kit within the season
    g_career.museumState(user);
    EXPECT_EQ(h.shirts.size(), 2u);
}

// A season row reads the club's level as the pyramids stand when it opens,
// also after they changed since other rows of the same year opened.
TEST_F(MuseumCareer, ARowOpensAtTheLevelOfItsDay) {
    // Another club's row opens first, so the levels have been read once this year before the
    // pyramid changes. An answer kept from that reading would be wrong for the cases below.
    g_career.museumState(clubs[1]);
    Pyramid& pyramid = g_career.pyramids[0];
    std::vector<int32_t>& group = pyramid.pools[0].groups[0];
    auto leave = [&group](int team) { group.erase(std::find(group.begin(), group.end(), team)); };
    struct Case {
        const char* what;
        int team;
        std::function<void()> change;
        int tier;
        bool inLeague;   // its pool still plays the fixture's league
    };
    // The changes build on one another and are not undone. Each case asks about a club whose
    // museum is still closed, so its row opens after its own change.
    const Case cases[] = {
        {"moved to another pool", clubs[2],
         [&] {
             leave(clubs[2]);
             addPool(pyramid, 1, 1, {{clubs[2]}});
         },
         1, false},
        {"out of every pool", clubs[3], [&] { leave(clubs[3]); }, -1, false},
        {"its pool a tier lower", user, [&] { pyramid.pools[0].tier = 2; }, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        g_career.museumState(c.team);
        const MuseumSeason& row = museum(c.team).seasons.back();
        EXPECT_EQ(row.tierStart, c.tier);
        EXPECT_EQ(row.tierStart, g_career.tierOfTeam(c.team));
        EXPECT_EQ(std::string(row.levelStart), g_career.teamLevelName(c.team));
        // The league goes by the pool's competitions and not by its tier: the user's pool falls to
        // tier 2 but still plays the same league, while a club moved or taken out has -1.
        EXPECT_EQ(row.league, c.inLeague ? league : -1);
    }
}

TEST_F(MuseumCareer, AnEditorClubAndANamedManagerOpenWithTheirOwnTexts) {
    // An editor's club is created with the career, so its first entry tells of the creation as
    // well.
    g_world.teams[user].customClub = true;
    g_career.managerName = "Jeanne Test";
    g_career.museumState(user);
    const Texts t = texts(museum(user));
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[0], "Création du club / début des archives");
    EXPECT_EQ(t[2], "Arrivée : Jeanne Test");
}

TEST_F(MuseumCareer, TrackedClubs) {
    const int other = clubs[1];
    struct Case {
        const char* what;
        int team;
        bool tracked;
    };
    // A club of the user's nation is tracked down to level 5. The user's reserve is tracked even
    // at level 6, whereas another club's reserve is not, even at level 2.
    const Case cases[] = {
        {"the user's club", user, true},
        {"a user reserve at level 6", team("FRA", 6, user), true},
        {"a same-nation club at level 5", team("FRA", 5), true},
        {"a same-nation club at level 6", team("FRA", 6), false},
        {"a club abroad", team("ESP", 0), false},
        {"another club's reserve", team("FRA", 2, other), false},
        {"no team", -1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(museumTracked(g_career, c.team), c.tracked) << c.what;
    const int centre = team("FRA", 3);
    // Level and nation would qualify this club, so it is the category that rules it out.
    g_world.teams[centre].category = CAT_YOUTH_CENTRE;
    EXPECT_FALSE(museumTracked(g_career, centre));
    // A museum already opened keeps its club tracked.
    const int abroad = team("ESP", 0);
    g_career.museums[abroad].club = abroad;
    EXPECT_TRUE(museumTracked(g_career, abroad));
    // This option comes before every other rule: the user's own club is no longer tracked, and
    // museumState opens nothing for it.
    g_career.opts[OPT_PLAY_ONLY] = 1;
    EXPECT_FALSE(museumTracked(g_career, user));
    g_career.museumState(user);
    EXPECT_EQ(g_career.museums.count(user), 0u);
}

// While a season advances the answers are remembered by club; they still
// follow a new user's club and teams made meanwhile.
TEST_F(MuseumCareer, ASeasonSpanRemembersTrackingAsTheCareerStands) {
    const int spanish = team("ESP", 0), spanishThird = team("ESP", 3);
    // Held in an optional so that the span can be ended in the middle of the test with reset.
    std::optional<MuseumTrackingSpan> span(std::in_place, &g_career);
    EXPECT_FALSE(museumTracked(g_career, -1));
    // An id one past the last team must be answered without reading the team list. The list grows
    // just below, so the same id then belongs to a real club.
    EXPECT_FALSE(museumTracked(g_career, (int)g_world.teams.size()));
    EXPECT_FALSE(museumTracked(g_career, spanish));
    const int reserve = team("FRA", 6, user);   // made within the span
    EXPECT_TRUE(museumTracked(g_career, reserve));
    // Asking about both Spanish clubs stores the two answers that museumUntrackedFixture needs
    // below.
    for (int t : {spanish, spanishThird}) EXPECT_FALSE(museumTracked(g_career, t));
    EXPECT_TRUE(museumTracked(g_career, clubs[1]));
    // The season's loop skips the hooks of a fixture only when both clubs
    // were answered untracked for the user's club of now.
    const int unasked = team("ESP", 1);
    // True allows the hooks to be skipped, so it needs a remembered "untracked" for both sides.
    // One tracked club, one club not asked about or a missing club gives false.
    EXPECT_TRUE(museumUntrackedFixture(g_career, spanish, spanishThird));
    EXPECT_FALSE(museumUntrackedFixture(g_career, spanish, clubs[1]));
    EXPECT_FALSE(museumUntrackedFixture(g_career, reserve, spanishThird));
    EXPECT_FALSE(museumUntrackedFixture(g_career, spanish, unasked));
    EXPECT_FALSE(museumUntrackedFixture(g_career, spanish, -1));
    // The museum opened here is what keeps the old club tracked after the user has left.
    g_career.museumState(user);
    g_career.userTeam = spanish;   // the user moves abroad
    struct Case {
        const char* what;
        int team;
        bool tracked;
    };
    const Case cases[] = {
        {"the new club", spanish, true},
        {"a club of the new nation", spanishThird, true},
        {"the old club, with its museum", user, true},
        {"the old club's reserve", reserve, false},
        {"a club of the old nation", clubs[1], false},
    };
    // Both clubs were remembered as untracked, but for the former user's club. Those answers no
    // longer hold, and using them would skip the hooks of the new club's own matches.
    EXPECT_FALSE(museumUntrackedFixture(g_career, spanish, spanishThird)) << "the old answers";
    for (const Case& c : cases) EXPECT_EQ(museumTracked(g_career, c.team), c.tracked) << c.what;
    // The loop above has just asked about both French clubs again, so their new answers may be
    // used.
    EXPECT_TRUE(museumUntrackedFixture(g_career, reserve, clubs[1]));
    span.reset();   // the same answers, worked out afresh
    // Without a span nothing is remembered, so no fixture can be skipped even when both clubs are
    // untracked.
    EXPECT_FALSE(museumUntrackedFixture(g_career, reserve, clubs[1])) << "no span";
    for (const Case& c : cases) EXPECT_EQ(museumTracked(g_career, c.team), c.tracked) << c.what << ", no span";
}

// While a season advances a squad pass remembers what it saw of each squad;
// the museums it leaves are those of passes that remember nothing, whatever
// moved between two fixtures.
TEST_F(MuseumCareer, SquadPassesInASeasonSpanCreditAsPassesWithoutOne) {
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    Team& own = g_world.teams[user];
    Player arrival = player(1, 30);
    // He arrives with counters above zero, so the pass meets a player it has not seen who already
    // has matches and a goal.
    arrival.apps = 4;
    arrival.goals = 1;
    const Player newcomer = player(2, 19);
    std::vector<Player> extras;   // enough to pass the places a pass remembers
    for (int k = 0; k < 34; ++k) {
        extras.push_back(player(3, 24));
        extras.back().apps = 1;
    }
    // Each step changes the squad before the next fixture, and the changes add up. Erasing the
    // second player, for instance, moves those behind him one place forward, so what was
    // remembered by place no longer belongs to the same player.
    const Step steps[] = {
        {"a first fixture", [] {}},
        {"the same squads, a captain who has not played", [&] { own.captainId = own.squad[14].id; }},
        {"a player replaced in his place", [&] { own.squad[5] = arrival; }},
        {"a player gone", [&] { own.squad.erase(own.squad.begin() + 1); }},
        {"a newcomer who has not played", [&] { own.squad.push_back(newcomer); }},
        {"his counters moved outside the hooks", [&] { own.squad.back().assists = 2; }},
        {"a squad past the places a pass remembers",
         [&] { own.squad.insert(own.squad.end(), extras.begin(), extras.end()); }},
        {"the squad back within them", [&] { own.squad.resize(own.squad.size() - extras.size()); }},
        {"a new season",
         [&] {
             // The counters fall back to zero with the year, so a total remembered from the old
             // season must not be compared with the new one.
             ++g_career.year;
             for (int club : clubs)
                 for (Player& p : g_world.teams[club].squad) p.apps = p.goals = p.assists = 0;
         }},
    };
    std::vector<int> fixtures;   // the user's, each played again in the new season
    for (int k = 0; k < (int)comp(league).matches.size(); ++k)
        if (comp(league).matches[k].home == user || comp(league).matches[k].away == user) fixtures.push_back(k);
    // Copies of the squads, the league and the year let both runs start from the same state, so
    // the span is the only difference between them.
    std::vector<std::vector<Player>> squads;
    for (int club : clubs) squads.push_back(g_world.teams[club].squad);
    const Competition startLeague = comp(league);
    const int startYear = g_career.year;
    auto run = [&](bool inSpan) {
        for (size_t k = 0; k < clubs.size(); ++k) g_world.teams[clubs[k]].squad = squads[k];
        own.captainId = 0;
        comp(league) = startLeague;
        g_career.year = startYear;
        g_career.museums.clear();
        // Tells the museum code that clubs have left the map, so that nothing remembered about the
        // old histories is used for the new ones.
        museumKeysChanged();
        std::optional<MuseumTrackingSpan> span;
        // Opened after the reset, so that this run begins with nothing remembered.
        if (inSpan) span.emplace(&g_career);
        for (size_t k = 0; k < std::size(steps); ++k) {
            steps[k].change();
            // The index wraps round when there are more steps than fixtures.
            const int f = fixtures[k % fixtures.size()];
            const MatchRes& m = comp(league).matches[f];
            // The season counters are raised before play, because the hooks read them from the
            // squads.
            for (int club : {(int)m.home, (int)m.away})
                for (size_t i = 0; i < 11; ++i) ++g_world.teams[club].squad[i].apps;
            Player& scorer = g_world.teams[m.home].squad[3];
            // The counter and the events must tell the same story: two goals for the home side, as
            // in the 2-0 result below.
            scorer.goals += 2;
            for (int goal = 0; goal < 2; ++goal)
                comp(league).events.push_back({f, scorer.id, 0, m.home, MEvKind::Goal, 10, 0, 0});
            play(league, f, 2, 0);
        }
        // Saving turns all stored museums into one string of bytes, so a difference in any saved
        // field of any club shows up.
        Writer w;
        museumSave(w, g_career);
        return w.bytes;
    };
    const std::string remembered = run(true), afresh = run(false);
    // Finds the first differing byte for the message; giving both ends keeps it in bounds when the
    // lengths differ.
    const auto apart = std::mismatch(remembered.begin(), remembered.end(), afresh.begin(), afresh.end());
    EXPECT_TRUE(remembered == afresh) << remembered.size() << " bytes against " << afresh.size() << ", apart from byte "
                                      << apart.first - remembered.begin();
    // This is the history of the second run, the one without a span. The totals prove that the
    // comparison was not between two empty museums.
    const ClubHistory& h = museum(user);
    ASSERT_EQ(h.seasons.size(), 2u);
    int apps = 0, goals = 0, assists = 0;
    for (const MuseumPlayer& p : h.players) apps += p.apps, goals += p.goals, assists += p.assists;
    EXPECT_GT(apps, 0);
    EXPECT_GT(goals, 0);
    // These are the two assists set by hand between fixtures: the next pass must pick them up, and
    // must do so once.
    EXPECT_EQ(assists, 2);
}

// While a season advances the fixtures' record offers read the records'
// values as the span keeps them; whatever changes the records between two
// fixtures, the museums are those of offers that read the records.
TEST_F(MuseumCareer, RecordOffersInASeasonSpanSeeEveryChangeOfTheRecords) {
    struct Step {
        const char* what;
        std::function<void()> change;
        int homeGoals, awayGoals;   // the user's next fixture, at home or away
    };
    // The changes go straight to the records, past the fixtures' own hooks, so values kept by the
    // span are out of date unless it notices.
    const Step steps[] = {
        {"a first fixture", [] {}, 3, 0},
        {"a long unbeaten run offered by another layer",
         [&] { museumOfferRecord(museum(user), 12, 40, g_career.year, 1.0, "Ailleurs", "", 0); }, 2, 2},
        {"a wide win and a kind the fixtures leave offered by other layers",
         [&] {
             // A margin of 6 stands before the 5-0 win that follows, so this win must not replace
             // it.
             museumOfferRecord(museum(user), 9, 6, g_career.year, 1.0, "Ailleurs", "", 0);
             museumOfferRecord(museum(user), 18, 1, g_career.year, 1.0, "Ailleurs", "", 0);
         },
         5, 0},
        {"every record dropped", [&] { museum(user).records.clear(); }, 1, 0},
        {"a record added with the records moved",
         [&] {
             ClubHistory& h = museum(user);
             // Reserving more room moves the records to new memory, so a pointer or reference kept
             // from an earlier fixture would no longer be valid.
             h.records.reserve(h.records.capacity() * 2 + 8);
             museumOfferRecord(h, 21, 900, g_career.year, 1.0, "Recrue", "", 0);
         },
         0, 4},
        {"the museums replaced by a copy (a load)",
         [&] {
             const std::map<int32_t, ClubHistory> copy = g_career.museums;
             // The assignment puts copied histories in place of the old ones, as loading a save
             // would, and museumKeysChanged has to follow it.
             g_career.museums = copy;
             museumKeysChanged();
         },
         4, 4},
    };
    std::vector<int> fixtures;   // the user's league fixtures
    for (int k = 0; k < (int)comp(league).matches.size(); ++k)
        if (comp(league).matches[k].home == user || comp(league).matches[k].away == user) fixtures.push_back(k);
    // Each step needs a fixture of its own, because a fixture counts once.
    ASSERT_GE(fixtures.size(), std::size(steps));
    const Competition startLeague = comp(league);
    auto run = [&](bool inSpan) {
        comp(league) = startLeague;
        g_career.museums.clear();
        museumKeysChanged();
        // The museum is opened in both runs before the span, so that the opening entries are the
        // same.
        g_career.museumState(user);
        std::optional<MuseumTrackingSpan> span;
        if (inSpan) span.emplace(&g_career);
        for (size_t k = 0; k < std::size(steps); ++k) {
            steps[k].change();
            const int f = fixtures[k];
            const bool home = comp(league).matches[f].home == user;
            // The steps give the user's goals first, so the two numbers are swapped when the user
            // plays away.
            play(league, f, home ? steps[k].homeGoals : steps[k].awayGoals,
                 home ? steps[k].awayGoals : steps[k].homeGoals);
        }
        Writer w;
        museumSave(w, g_career);
        return w.bytes;
    };
    const std::string kept = run(true), read = run(false);
    EXPECT_TRUE(kept == read) << kept.size() << " bytes against " << read.size();
    const ClubHistory& h = museum(user);
    // When the records are dropped the run stands at win, draw, win; the 1-0 makes it four. The
    // 0-4 ends it and the last draw starts again at one, so 4 remains the best.
    ASSERT_NE(record(h, 12), nullptr);
    EXPECT_EQ(record(h, 12)->value, 4);   // 40 dropped with the rest, then the run going on
    ASSERT_NE(record(h, 9), nullptr);
    EXPECT_EQ(record(h, 9)->value, 1);    // 6 dropped with the rest, then 1-0
    ASSERT_NE(record(h, 21), nullptr);
    EXPECT_EQ(record(h, 21)->value, 900);
}

// A summary takes the date of its fixture's round, whatever order the
// fixtures of several competitions are asked in.
TEST_F(MuseumCareer, SummariesTakeTheirRoundsDateInAnyOrder) {
    const int final = cup(user, clubs[1]);
    std::vector<std::pair<int, int>> asked;   // competition, fixture
    const int n = (int)comp(league).matches.size();
    // The order jumps backwards and repeats fixtures, so a round remembered from the last question
    // cannot simply be searched onwards.
    for (int k : {n - 1, 0, n / 2, n / 2 + 1, 0, n - 1}) asked.push_back({league, k});
    // The cup is asked about between two league fixtures and once more at the end. Its fixture 0
    // shares its number with a league fixture, so a date remembered by number alone would be
    // wrong.
    asked.insert(asked.begin() + 2, {final, 0});
    asked.push_back({final, 0});
    for (auto [competition, k] : asked) {
        double date = -1;
        // The expected date is that of the first round listing the fixture; once it is set, later
        // rounds are passed over.
        for (const Stage& st : comp(competition).stages)
            for (const Round& r : st.rounds)
                if (date < 0 && std::find(r.matches.begin(), r.matches.end(), k) != r.matches.end()) date = r.date;
        // A fixture that belongs to no round would leave -1 and stop the test here.
        ASSERT_GE(date, 0) << competition << "/" << k;
        const MuseumMatch s = museumSummary(g_career, competition, k);
        EXPECT_EQ(s.date, date) << competition << "/" << k;
        EXPECT_EQ(s.isFinal, competition == final ? 1 : 0) << competition << "/" << k;
    }
}

TEST_F(MuseumCareer, SummariesNameTheWinnerAndTheVenue) {
    struct Case {
        int homeGoals, awayGoals, homePens, awayPens;
        bool home;   // else the away side
    };
    // Penalties decide a level score, and at 4-4 on penalties the away side is named. With -1 for
    // both, no shoot-out is stored and the goals decide.
    const Case cases[] = {{1, 1, 4, 3, true}, {4, 4, 4, 4, false}, {2, 1, -1, -1, true}, {0, 3, -1, -1, false}};
    for (const Case& c : cases) {
        const int k = cup(user, clubs[1]);
        MatchRes& m = comp(k).matches[0];
        m.homeGoals = (int16_t)c.homeGoals, m.awayGoals = (int16_t)c.awayGoals;
        m.homePens = (int16_t)c.homePens, m.awayPens = (int16_t)c.awayPens;
        m.played = 1;
        const MuseumMatch s = museumSummary(g_career, k, 0);
        EXPECT_EQ(s.winner, c.home ? user : clubs[1]) << c.homeGoals << "-" << c.awayGoals;
        EXPECT_EQ(s.date, 20.0);
        EXPECT_EQ(s.isFinal, 1);
        // The home club's stadium is the venue unless the match is on neutral ground.
        EXPECT_EQ(std::string(s.venue), "Stade 1");
        EXPECT_EQ(s.playerIds[0], 0);   // elevens only for a stored match
    }
    const int level = cup(user, clubs[1]);
    // A level score without penalties has no winner, and the summary says -1 instead of choosing a
    // side.
    comp(level).matches[0].homeGoals = comp(level).matches[0].awayGoals = 1;
    EXPECT_EQ(museumSummary(g_career, level, 0).winner, -1);

    const int neutral = cup(user, clubs[1], "Finale", 2, true);
    comp(neutral).matches[0].neutral = 1;
    EXPECT_EQ(std::string(museumSummary(g_career, neutral, 0).venue), "Terrain neutre (non renseigné)");
    // The venues are stored by competition index, and a known one takes the place of the text for
    // a venue not given.
    g_career.finalVenues[neutral] = "Stade de la finale";
    EXPECT_EQ(std::string(museumSummary(g_career, neutral, 0).venue), "Stade de la finale");

    // The stage's name makes the final: the same cup with a quarter-final stage is not one.
    const int round = cup(user, clubs[1], "Quarts de finale");
    EXPECT_EQ(museumSummary(g_career, round, 0).isFinal, 0);
    // A cup listed among these competitions is not a final either, although its stage is named
    // "Finale".
    g_career.cdfRegionalComps = {cup(user, clubs[1])};
    EXPECT_EQ(museumSummary(g_career, g_career.cdfRegionalComps[0], 0).isFinal, 0);
}

TEST_F(MuseumCareer, AFixtureCountsOnceAndOnlyOncePlayed) {
    g_career.museumState(user);
    const int f = fixture(user, clubs[1]);
    g_career.museumMatch(league, f);   // not played yet
    EXPECT_EQ(museum(user).seasons[0].played, 0);
    play(league, f, 2, 0);
    // h follows the live history, while the row and the two sizes below are copies taken after the
    // first count, to compare with after the repeat.
    ClubHistory& h = museum(user);
    const MuseumSeason before = h.seasons[0];
    const size_t records = h.records.size(), players = h.players.size();
    EXPECT_EQ(before.played, 1);
    EXPECT_EQ(before.won, 1);
    EXPECT_EQ(before.points, 3);
    EXPECT_EQ(h.winRun, 1);
    EXPECT_EQ(h.managers[0].wins, 1);
    // Both hooks run again on a played fixture. The row, the runs, the manager's figures, the
    // records and the players must stay as they are.
    g_career.museumMatch(league, f);
    g_career.museumEvents(league, f);
    EXPECT_EQ(h.seasons[0].played, 1);
    EXPECT_EQ(h.winRun, 1);
    EXPECT_EQ(h.managers[0].matches, 1);
    EXPECT_EQ(h.records.size(), records);
    EXPECT_EQ(h.players.size(), players);
    // The other side is tracked too, and lost.
    EXPECT_EQ(museum(clubs[1]).seasons[0].lost, 1);
    EXPECT_EQ(museum(clubs[1]).unbeatenRun, 0);
}

TEST_F(MuseumCareer, ADrawKeepsTheUnbeatenRunAndOffersOnlyTheGoalsRecord) {
    // No museumState comes first: the hooks open the museum themselves when the first result
    // arrives.
    play(league, fixture(user, clubs[1]), 3, 1);
    play(league, fixture(user, clubs[2]), 3, 3);
    const ClubHistory& h = museum(user);
    // The draw ends the winning run but adds to the unbeaten one, and the three goals against end
    // the clean sheets.
    EXPECT_EQ(h.winRun, 0);
    EXPECT_EQ(h.unbeatenRun, 2);
    EXPECT_EQ(h.cleanSheetRun, 0);
    ASSERT_NE(record(h, 11), nullptr);
    // The 3-3 has six goals against the four of the 3-1, so it takes this record although it was
    // not won.
    EXPECT_EQ(record(h, 11)->value, 6);
    EXPECT_EQ(std::string(record(h, 11)->holder), "Club 3 (3-3)");
    EXPECT_EQ(std::string(record(h, 9)->holder), "Club 2 (3-1)");   // the earlier win's margin
    // A win and a draw have nothing to offer for this kind, so the record does not exist yet.
    EXPECT_EQ(record(h, 10), nullptr);
    EXPECT_EQ(h.seasons[0].drawn, 1);
    EXPECT_EQ(h.seasons[0].points, 4);
}

TEST_F(MuseumCareer, ACupFinalWonFiveNilIsAFinalAndALegend) {
    const int k = cup(user, clubs[1]);
    play(k, 0, 5, 0);
    const ClubHistory& h = museum(user);
    ASSERT_EQ(h.finals.size(), 1u);
    // The list of finals keeps the match without its reasons; these are stored with the copy in
    // the legendary list.
    EXPECT_EQ(h.finals[0].legend, 0u);
    EXPECT_EQ(h.finals[0].isFinal, 1);
    EXPECT_NE(h.finals[0].playerIds[0], 0);   // stored with the picked elevens
    ASSERT_EQ(h.legendary.size(), 1u);
    // The value adds up separate bits, 1 + 2 + 8, one for each reason.
    EXPECT_EQ(h.legendary[0].legend, 11u);    // final, more than four goals, a record
    // The club has status 0, so its first match also brings this milestone, entered after the
    // final.
    EXPECT_EQ(texts(h).back(), "Premier match avec le statut professionnel");
    bool finalEntry = false;
    for (const std::string& t : texts(h)) finalEntry |= t == "Finale : " + comp(k).name + " contre Club 2 (5-0)";
    EXPECT_TRUE(finalEntry);
    // The match is just as memorable for the side that lost it.
    EXPECT_EQ(museum(clubs[1]).legendary.size(), 1u);
}

TEST_F(MuseumCareer, EuropeanMilestonesComeOnce) {
    g_world.teams[user].status = 1;   // no professional milestone among them
    // A group stage keeps the match from counting as a final, which would add another reason to
    // the expected value.
    g_career.uclComp = cup(user, clubs[1], "Phase de groupes", KIND_UCL);
    const int later = cup(user, clubs[2], "Phase de groupes", KIND_UCL);
    g_career.uelComp = later;
    // A defeat marks the first European match but not the first win, so of the two lowest
    // milestone bits just the first is set.
    play(g_career.uclComp, 0, 0, 1);
    ClubHistory& h = museum(user);
    ASSERT_EQ(h.legendary.size(), 1u);
    EXPECT_EQ(h.legendary[0].legend, 16u);
    EXPECT_EQ(h.milestones & 3u, 1u);
    const std::string ucl = comp(g_career.uclComp).name, uel = comp(later).name;
    EXPECT_EQ(texts(h).back(), "Premier match européen : " + ucl);
    play(later, 0, 2, 1);
    ASSERT_EQ(h.legendary.size(), 2u);
    // Exactly 32: the first win alone, without the 16 of the first match, which was used up in the
    // other European competition.
    EXPECT_EQ(h.legendary[1].legend, 32u);
    EXPECT_EQ(texts(h).back(), "Première victoire européenne : " + uel);
}

TEST_F(MuseumCareer, OnlyTheElevensGoalkeeperKeepsACleanSheet) {
    Team& t = g_world.teams[user];
    // With both goalkeepers on one match, appearances cannot tell which of them kept goal; the
    // picked eleven has to.
    for (Player& p : t.squad) p.apps = 1;   // both keepers played this season
    t.captainId = t.squad[5].id;
    const int f = fixture(user, clubs[1]);
    play(league, f, 1, 0);
    const ClubHistory& h = museum(user);
    // Picks the eleven in the test as well, to know whom to expect. Its first place holds the
    // goalkeeper's index in the squad, not his id.
    const std::array<int, 11> eleven = g_world.pickElevenArray(user, t.formation, PlainRules);
    ASSERT_GE(eleven[0], 0);
    int sheets = 0;
    for (const MuseumPlayer& p : h.players) {
        // Summed over all entries, so that a second sheet given to the reserve keeper or to an
        // outfield player would show in the total.
        sheets += p.cleanSheets;
        if (p.cleanSheets) {
            EXPECT_EQ(p.id, t.squad[eleven[0]].id);
        }
        if (p.id == t.captainId) {
            EXPECT_EQ(p.captaincies, 1);
        }
    }
    EXPECT_EQ(sheets, 1);
    ASSERT_NE(record(h, 3), nullptr);
    EXPECT_EQ(record(h, 3)->holderId, t.squad[eleven[0]].id);
}

TEST_F(MuseumCareer, GoalsAreCreditedByCompetition) {
    Team& t = g_world.teams[user];
    const int scorer = t.squad[4].id;
    const int k = cup(user, clubs[1], "Huitièmes");
    g_career.uclComp = cup(user, clubs[2], "Phase de groupes", KIND_UCL);
    const int f = fixture(user, clubs[1]);
    for (auto [c, m] : {std::pair{league, f}, std::pair{k, 0}, std::pair{g_career.uclComp, 0}}) {
        comp(c).events.push_back({m, scorer, 0, user, MEvKind::Goal, 10, 0, 0});
        // The own goal carries the same player and club as the real one, so counting it by mistake
        // would bring each of his three counters to 2.
        comp(c).events.push_back({m, scorer, 0, user, MEvKind::OwnGoal, 20, 0, 0});
        play(c, m, 1, 0);
    }
    const ClubHistory& h = museum(user);
    for (const MuseumPlayer& p : h.players)
        if (p.id == scorer) {
            EXPECT_EQ(p.leagueGoals, 1);
            EXPECT_EQ(p.cupGoals, 1);
            EXPECT_EQ(p.europeGoals, 1);
            // Leaves the test once the scorer has been checked, so the failure below is reached
            // when he has no entry.
            return;
        }
    ADD_FAILURE() << "the scorer has no entry";
}

TEST_F(MuseumCareer, AGateCountsOncePerFixture) {
    const int f = fixture(user, clubs[1]);
    g_career.museumState(user);
    g_career.museumAttendance(league, f, 12000);
    g_career.museumAttendance(league, f, 30000);   // the second hook's report
    // A gate below zero is replaced by an estimate. Here it comes to 8000, since the two gates
    // total 20000 and the first was 12000, which makes the average 10000.
    g_career.museumAttendance(league, fixture(user, clubs[2]), -5);
    Competition friendly;
    friendly.name = "Amicaux";
    // A friendly's gate is left out: with its 8000 there would be three gates and a total of
    // 28000.
    friendly.kind = 12;
    friendly.matches.push_back(MatchRes{});
    friendly.matches[0].home = user, friendly.matches[0].away = clubs[1];
    g_career.season.competitions.push_back(friendly);
    g_career.museumAttendance((int)g_career.season.competitions.size() - 1, 0, 8000);
    const ClubHistory& h = museum(user);
    EXPECT_EQ(h.seasons[0].homeGates, 2);
    EXPECT_EQ(h.seasons[0].attendanceTotal, 20000);
    EXPECT_EQ(h.seasons[0].avgAttendance, 10000);
    EXPECT_EQ(h.seasons[0].maxAttendance, 12000);
    EXPECT_EQ(h.stadiums[0].recordAttendance, 12000);
    EXPECT_EQ(record(h, 20)->value, 12000);
}

TEST_F(MuseumCareer, APlayedFinalTakesItsLiveDetail) {
    const int k = cup(user, clubs[1]);
    // The final must be stored before its detail arrives, as museumEnrich completes the stored
    // match.
    play(k, 0, 2, 1);
    MuseumMatch detail;
    detail.attendance = 40000;
    detail.liveLineups = 1;
    setText(detail.venue, "Grand Stade");
    setText(detail.homeCaptain, "Capitaine");
    // One place is filled and the others stay 0. The detail's elevens replace the picked ones as a
    // whole, which is why playerIds[0] reads 0 afterwards.
    detail.playerIds[3] = 77;
    g_career.museumEnrich(k, 0, detail);
    // Both finalists keep their own copy of the match, and both copies must take the detail.
    for (int club : {user, clubs[1]}) {
        const MuseumMatch& f = museum(club).finals.at(0);
        EXPECT_EQ(f.liveLineups, 1);
        EXPECT_EQ(f.attendance, 40000);
        EXPECT_EQ(std::string(f.venue), "Grand Stade");
        EXPECT_EQ(std::string(f.homeCaptain), "Capitaine");
        EXPECT_EQ(f.playerIds[3], 77);
        EXPECT_EQ(f.playerIds[0], 0);
    }
    // The larger crowd is offered to the attendance record as well.
    EXPECT_EQ(record(museum(user), 20)->value, 40000);
}

TEST_F(MuseumCareer, TransfersRecordFeesAndCreditTheSellingClub) {
    Player& p = g_world.teams[clubs[1]].squad[3];
    p.apps = 4;
    p.goals = 2;
    // A fee of 0 sets no record on either side, but the selling club still credits the player's 4
    // matches and 2 goals.
    g_career.museumTransfer(p, clubs[1], user, 0);   // a free move
    EXPECT_EQ(record(museum(clubs[1]), 22), nullptr);
    EXPECT_EQ(record(museum(user), 21), nullptr);
    ASSERT_EQ(museum(clubs[1]).players.size(), 1u);
    EXPECT_EQ(museum(clubs[1]).players[0].apps, 4);
    EXPECT_EQ(museum(clubs[1]).players[0].goals, 2);
    // The buying club gets no entry from the transfer itself, because he has done nothing for it
    // yet.
    EXPECT_TRUE(museum(user).players.empty());
    // Reported again with a fee, the sale sets kind 22 for the seller and kind 21 for the buyer.
    // The matches stay at 4 and do not become 8.
    g_career.museumTransfer(p, clubs[1], user, 900);
    EXPECT_EQ(record(museum(clubs[1]), 22)->value, 900);
    EXPECT_EQ(record(museum(user), 21)->value, 900);
    EXPECT_EQ(museum(clubs[1]).players[0].apps, 4);   // seen already
}

TEST_F(MuseumCareer, LeavingClosesThePeriodOnce) {
    g_career.managerName = "Paul Test";
    g_career.museumState(user);
    g_career.museumLeave(user);
    // The second call finds the period closed and must not write another departure.
    g_career.museumLeave(user);
    const ClubHistory& h = museum(user);
    EXPECT_EQ(h.managers[0].lastSeason, 2026);
    EXPECT_EQ(std::string(h.managers[0].reason), "Changement de club");
    int departures = 0;
    for (const std::string& t : texts(h)) departures += t == "Départ : Paul Test";
    EXPECT_EQ(departures, 1);
}

TEST_F(MuseumCareer, EachChangeOfCoachClosesThePeriodBefore) {
    // Two changes in one season: three periods, the first two closed the
    // year the next began.
    for (const char* name : {"Paul Test", "Marc Second", "Luc Troisième"}) {
        g_career.managerName = name;
        g_career.museumState(user);
        g_career.museumState(user);   // the same coach again changes nothing
    }
    const ClubHistory& h = museum(user);
    ASSERT_EQ(h.managers.size(), 3u);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(h.managers[k].lastSeason, 2026) << k;
        EXPECT_EQ(std::string(h.managers[k].reason), "Changement d'entraîneur") << k;
    }
    // A last season of 0 marks the period that is still open.
    EXPECT_EQ(h.managers[2].lastSeason, 0);
    EXPECT_EQ(std::string(h.managers[2].name), "Luc Troisième");
    // One departure for each coach replaced, and none for the third, who is still there.
    int departures = 0;
    for (const std::string& t : texts(h)) departures += t == "Départ : Paul Test" || t == "Départ : Marc Second";
    EXPECT_EQ(departures, 2);
}

TEST_F(MuseumCareer, ASportingDirectorsClubListsItsHeadCoaches) {
    // With these two flags the periods follow the head coaches listed for the club instead of the
    // manager's own name.
    g_career.sporting.active = 1;
    g_career.sporting.attached = 1;
    g_career.museumState(user);   // no coach named yet: no period
    EXPECT_TRUE(museum(user).managers.empty());
    SportingCoach coach;
    std::strcpy(coach.name, "Hugo Banc");
    coach.club = user;
    g_career.sporting.coaches.push_back(coach);
    g_career.museumState(user);
    // The coach is renamed in the same list entry, so a change is recognised by the name: the
    // first period closes and a second one opens.
    std::strcpy(g_career.sporting.coaches[0].name, "Intérim Durand");
    g_career.museumState(user);
    const ClubHistory& h = museum(user);
    ASSERT_EQ(h.managers.size(), 2u);
    EXPECT_EQ(std::string(h.managers[0].name), "Hugo Banc");
    EXPECT_EQ(h.managers[0].lastSeason, 2026);
    EXPECT_EQ(std::string(h.managers[1].name), "Intérim Durand");
    EXPECT_EQ(h.managers[1].lastSeason, 0);
}
