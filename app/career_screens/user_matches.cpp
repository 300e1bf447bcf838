// The user's fixtures and the quick simulation (see user_matches.h).
#include "app/career_screens/user_matches.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "app/career_screens/career_labels.h"
#include "app/career_screens/hub.h"
#include "app/matchday/fixture_venue.h"
#include "app/matchday/match_sheet.h"
#include "app/matchday/post_record.h"
#include "app/matchday/setup.h"
#include "app/media/article.h"
#include "app/screens.h"
#include "app/shell.h"
#include "career/career.h"
#include "career/news_prefixes.h"
#include "club/gate.h"
#include "competition/events.h"
#include "competition/simulation.h"
#include "match/match_setup.h"

double fixtureDate(int competition, int match) {
    const std::vector<Competition>& comps = g_career.season.competitions;
    if (competition < 0 || competition >= (int)comps.size()) return 0;
    for (const Stage& stage : comps[competition].stages)
        for (const Round& round : stage.rounds)
            if (std::find(round.matches.begin(), round.matches.end(), match) != round.matches.end()) return round.date;
    return 0;
}

// ---------------------------------------------------------------------------
// The kept lists
// ---------------------------------------------------------------------------

namespace {

using FixturePair = std::pair<int, int>;

struct UserFixtures {
    // What the lists were made from.
    const Season* season = nullptr;
    const Competition* competitions = nullptr;   // the season's list when last looked at
    int year = INT_MIN;
    std::vector<int32_t> controlled;
    std::vector<size_t> scanned;           // per competition: fixtures looked at
    // What they hold.
    std::vector<FixturePair> found;        // every user fixture, in the order met
    std::vector<FixturePair> all;          // found, sorted by date
    std::vector<FixturePair> played;       // the played ones of all, in its order
    size_t sortedCount = SIZE_MAX;         // found.size() when all was sorted
    size_t playedCount = SIZE_MAX;         // played fixtures when played was made
};

UserFixtures g_userFixtures;

bool controlledSide(const std::vector<int32_t>& controlled, int32_t team) {
    return team >= 0 && std::find(controlled.begin(), controlled.end(), team) != controlled.end();
}

bool controlledFixture(const std::vector<int32_t>& controlled, const MatchRes& m) {
    return controlledSide(controlled, m.home) || controlledSide(controlled, m.away);
}

void restart(UserFixtures& u, const Season& season) {
    u = UserFixtures();
    u.season = &season;
    u.competitions = season.competitions.data();
    u.year = season.year;
    u.controlled = season.controlledTeams;
}

// The lists still stand for the season: same season, list, year and
// controlled teams, no competition lost fixtures, and every fixture found is
// still one of a controlled team (a cup drawn again is not).
bool stillValid(const UserFixtures& u, const Season& season) {
    if (u.season != &season || u.competitions != season.competitions.data() || u.year != season.year ||
        u.controlled != season.controlledTeams)
        return false;
    const std::vector<Competition>& comps = season.competitions;
    if (comps.size() < u.scanned.size()) return false;
    for (size_t c = 0; c < u.scanned.size(); ++c)
        if (comps[c].matches.size() < u.scanned[c]) return false;
    for (const auto& [c, m] : u.found)
        if (!controlledFixture(u.controlled, comps[c].matches[m])) return false;
    return true;
}

// Looks at the fixtures added since the last call.
void scanNew(UserFixtures& u, const Season& season) {
    const std::vector<Competition>& comps = season.competitions;
    u.competitions = comps.data();
    u.scanned.resize(comps.size(), 0);
    for (size_t c = 0; c < comps.size(); ++c) {
        const std::vector<MatchRes>& matches = comps[c].matches;
        for (size_t m = u.scanned[c]; m < matches.size(); ++m)
            if (controlledFixture(u.controlled, matches[m])) u.found.emplace_back((int)c, (int)m);
        u.scanned[c] = matches.size();
    }
}

void sortFound(UserFixtures& u) {
    std::vector<std::tuple<double, int, int>> dated;
    dated.reserve(u.found.size());
    for (const auto& [c, m] : u.found) dated.emplace_back(fixtureDate(c, m), c, m);
    std::sort(dated.begin(), dated.end());
    u.all.clear();
    for (const auto& [date, c, m] : dated) u.all.emplace_back(c, m);
    u.sortedCount = u.found.size();
    u.playedCount = SIZE_MAX;
}

}  // namespace

void forgetUserMatches() { g_userFixtures = UserFixtures(); }

std::vector<std::pair<int, int>> userMatches(bool onlyPlayed) {
    const Season& season = g_career.season;
    UserFixtures& u = g_userFixtures;
    if (!stillValid(u, season)) restart(u, season);
    scanNew(u, season);
    if (u.sortedCount != u.found.size()) sortFound(u);
    if (!onlyPlayed) return u.all;

    const std::vector<Competition>& comps = season.competitions;
    size_t playedNow = 0;
    for (const auto& [c, m] : u.all) playedNow += comps[c].matches[m].played != 0;
    if (playedNow != u.playedCount) {
        u.played.clear();
        for (const auto& [c, m] : u.all)
            if (comps[c].matches[m].played) u.played.emplace_back(c, m);
        u.playedCount = playedNow;
    }
    return u.played;
}

// ---------------------------------------------------------------------------
// Quick simulation
// ---------------------------------------------------------------------------

static bool pendingUnplayed() {
    if (!g_careerActive) return false;
    const std::vector<Competition>& comps = g_career.season.competitions;
    const auto [c, m] = g_pending;
    return c >= 0 && c < (int)comps.size() && m >= 0 && m < (int)comps[c].matches.size() &&
           !comps[c].matches[m].played;
}

// The post-match record of the simulated fixture: scores, events, title and,
// for a second leg, the aggregate line a played match would show.
static void fillSimulatedRecord(const Competition& comp, int c, int m) {
    const MatchRes& r = comp.matches[m];
    g_post = PostInfo();
    g_post.home = r.home;
    g_post.away = r.away;
    g_post.homeScore = r.homeGoals;
    g_post.awayScore = r.awayGoals;
    g_post.homePens = r.homePens;
    g_post.awayPens = r.awayPens;
    g_post.extraTime = r.extraTime != 0;
    g_post.events = eventsFromComp(comp, m);
    g_post.comp = c;
    g_post.match = m;
    g_post.possession = -1.0f;
    const FixtureVenue venue = fixtureVenue(c, m);
    g_post.stadium = venue.stadium;
    g_post.neutral = venue.neutral;
    // The home ground's estimate; a home gate of the user's club replaces it once booked.
    g_post.attendance = venue.neutral ? -1 : articleCrowd(r.home);
    const int stage = comp.stageOfMatch(m);
    std::string round;
    if (stage >= 0)
        for (const Round& rd : comp.stages[stage].rounds)
            if (std::find(rd.matches.begin(), rd.matches.end(), m) != rd.matches.end()) {
                round = rd.name;
                break;
            }
    g_post.title = comp.name + (round.empty() ? std::string() : " - " + round) + " (simulé)";

    const MatchRes* first = firstLegOf(comp, m);
    if (first && first->played) {
        MatchSetup s;
        s.home = r.home;
        s.away = r.away;
        s.firstLegHome = first->awayGoals;
        s.firstLegAway = first->homeGoals;
        s.awayGoals = comp.awayGoalsRule ? 1 : 0;
        g_post.aggregate = aggregateLine(s, r.homeGoals, r.awayGoals, r.homePens, r.awayPens);
    }
}

void simulateUserMatch() {
    if (!pendingUnplayed()) return;
    Season& season = g_career.season;
    const auto [c, m] = g_pending;
    {
        Competition& comp = season.competitions[c];
        simulateMatch(comp.matches[m], &comp);
    }
    // Each step may add competitions to the season: no reference is held across one.
    season.recordResult(c, m, false);
    genMatchEvents(season.competitions[c], m);
    season.finishRoundOthers(c, m);
    fillSimulatedRecord(season.competitions[c], c, m);
    // The record takes the gate this match books; an away match puts the last home gate back.
    const LastGate lastHome = g_lastGate;
    g_lastGate.spectators = -1;
    g_career.mgrAfterMatch(c, m);
    if (g_lastGate.spectators >= 0) {
        g_post.attendance = g_lastGate.spectators;
        g_post.receipts = g_lastGate.gross;
        g_post.clubReceipts = true;
    } else {
        g_lastGate = lastHome;
    }
    season.checkRound(c);
    g_pending = {-1, -1};
    g_needAdvance = true;
    g_mctx = MatchContext{true, -1, -1, SCR_HUB};
    const bool cupNews = makeArticle(g_post);
    if (!g_articleTitle.empty()) g_career.season.news.push_back(NEWS_PRESS + g_articleTitle);
    g_screen = cupNews ? SCR_ARTICLE : SCR_POST;
    postJingle();
}
