// The hub's checks around its calendar advance (see hub_checks.h).
#include "app/career_screens/hub_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/career_screens/hub.h"
#include "app/confirm.h"
#include "app/media/draw_ceremony.h"
#include "app/media/press.h"
#include "app/test_params.h"
#include "career/career.h"
#include "competition/competition.h"
#include "world/text.h"
#include "world/world.h"
#include "platform/localization.h"

// Weeks in a career month: month index = trunc(date / 4.345), 0 being August.
constexpr double WEEKS_PER_MONTH = 4.345;

// The month names of the award lines, August first.
static const char* const AWARD_MONTHS[12] = {"août",    "septembre", "octobre", "novembre", "décembre", "janvier",
                                             "février", "mars",      "avril",   "mai",      "juin",     "juillet"};

int userLeague() {
    const Career& career = g_career;
    int p = -1, q = -1, g = -1;
    if (career.userTeam < 0 || career.tierOfTeam(career.userTeam, &p, &q, &g) < 0) return -1;
    if (p < 0 || p >= (int)career.pyramids.size() || q < 0 || q >= (int)career.pyramids[p].pools.size()) return -1;
    const std::vector<int32_t>& leagues = career.pyramids[p].pools[q].leagueComps;
    if (g < 0 || g >= (int)leagues.size()) return -1;
    const int league = leagues[g];
    return league >= 0 && league < (int)career.season.competitions.size() ? league : -1;
}

static bool clubCareer() { return g_career.mode == MODE_CLUB && !g_career.euroOnly; }

// A scenario runs: VRLX_TEST names one (empty counts as unset, as for the shell).
static bool scenarioRuns() {
    const char* test = std::getenv("VRLX_TEST");
    return test && test[0];
}

// ---------------------------------------------------------------------------
// Monthly awards
// ---------------------------------------------------------------------------

using Snapshot = std::map<int32_t, int32_t>;

static Snapshot snapshotOf(const std::vector<Career::KeyVal>& list) {
    Snapshot map;
    for (const Career::KeyVal& kv : list) map[kv.key] = kv.value;
    return map;
}

static std::vector<Career::KeyVal> listOf(const Snapshot& map) {
    std::vector<Career::KeyVal> list;
    list.reserve(map.size());
    for (const auto& [key, value] : map) list.push_back(Career::KeyVal{key, value});
    return list;
}

// The goals of every player and the points of every team of the league now.
static void takeSnapshot(const std::vector<Standing>& table) {
    Snapshot goals, points;
    for (const Standing& row : table) {
        if (!g_world.validTeam(row.team)) continue;
        points[row.team] = row.points;
        for (const Player& p : g_world.teams[row.team].squad) goals[p.id] = p.goals;
    }
    g_career.monthly.playerGoals = listOf(goals);
    g_career.monthly.teamPoints = listOf(points);
}

// What a value gained since the snapshot; 0 for a key the snapshot lacks.
static int gainSince(const Snapshot& before, int32_t key, int now) {
    auto it = before.find(key);
    return it == before.end() ? 0 : now - it->second;
}

static void playerOfTheMonth(const std::vector<Standing>& table, const Competition& league, const char* month) {
    const Snapshot before = snapshotOf(g_career.monthly.playerGoals);
    int bestTeam = -1, bestIndex = -1, bestGain = 0;
    for (const Standing& row : table) {
        if (!g_world.validTeam(row.team)) continue;
        const std::vector<Player>& squad = g_world.teams[row.team].squad;
        for (int i = 0; i < (int)squad.size(); ++i) {
            const int gain = gainSince(before, squad[i].id, squad[i].goals);
            if (gain > bestGain) bestTeam = row.team, bestIndex = i, bestGain = gain;
        }
    }
    if (bestTeam < 0 || bestGain < 2) return;
    Team& team = g_world.teams[bestTeam];
    const Player winner = team.squad[bestIndex];
    g_career.season.news.push_back(fmt("Joueur du mois de %s en %s : %s (%s), %d but%s.", month, league.name.c_str(),
                                       winner.name.c_str(), team.name.c_str(), bestGain,
                                       i18n::plural(bestGain, "", "s")));
    if (bestTeam != g_career.userTeam) return;
    for (Player& p : team.squad)
        if (p.id == winner.id) p.morale = (uint8_t)std::min(100, p.morale + 10);
    g_toast = "Joueur du mois : " + winner.name + " !";
    g_toastT = TOAST_SECONDS;
}

static void coachOfTheMonth(const std::vector<Standing>& table, const Competition& league, const char* month) {
    const Snapshot before = snapshotOf(g_career.monthly.teamPoints);
    int bestTeam = -1, bestGain = 0;
    for (const Standing& row : table) {
        if (!g_world.validTeam(row.team)) continue;
        const int gain = gainSince(before, row.team, row.points);
        if (gain > bestGain) bestTeam = row.team, bestGain = gain;
    }
    if (bestTeam < 0 || bestGain < 4) return;
    g_career.season.news.push_back(fmt("Entraîneur du mois de %s en %s : l'entraîneur de %s (%d points).", month,
                                       league.name.c_str(), g_world.teams[bestTeam].name.c_str(), bestGain));
    if (bestTeam != g_career.userTeam) return;
    int32_t& confidence = g_career.manager.presidentConfidence;
    confidence = std::min(100, confidence + 3);
    g_toast = "Vous êtes élu entraîneur du mois !";
    g_toastT = TOAST_SECONDS;
}

void monthlyAwards() {
    Career& career = g_career;
    const double date = career.season.date;
    if (!clubCareer() || !(date >= 0)) return;
    const int league = userLeague();
    if (league < 0) return;
    const int month = (int)std::min(date / WEEKS_PER_MONTH, 1.0e6);
    const std::vector<Standing> table = career.season.competitions[league].table(0, 0);
    Career::MonthlyState& state = career.monthly;
    if (state.awardYear != career.year || state.awardTeam != career.userTeam || state.awardMonth < 0) {
        state.awardYear = career.year;
        state.awardTeam = career.userTeam;
        state.awardMonth = month;
        takeSnapshot(table);
        return;
    }
    if (month == state.awardMonth) return;
    const Competition& comp = career.season.competitions[league];
    const char* name = AWARD_MONTHS[state.awardMonth % 12];
    playerOfTheMonth(table, comp, name);
    coachOfTheMonth(table, comp, name);
    state.awardMonth = month;
    takeSnapshot(table);
}

// ---------------------------------------------------------------------------
// Draw ceremonies
// ---------------------------------------------------------------------------

static bool controlled(const std::vector<int32_t>& teams, int32_t team) {
    return team >= 0 && std::find(teams.begin(), teams.end(), team) != teams.end();
}

// No ceremony for a whole competition: leagues, super cups, play-offs and friendlies.
static bool neverDrawn(const Competition& c) {
    return c.format == FMT_LEAGUE || c.format == FMT_SUPER_CUP || c.kind == 10 || c.kind == 12;
}

static bool stageConcerns(const Stage& stage, const std::vector<int32_t>& teams) {
    for (const Tie& tie : stage.ties)
        if (controlled(teams, tie.teamA) || controlled(teams, tie.teamB)) return true;
    for (const std::vector<int32_t>& group : stage.groups)
        for (int32_t team : group)
            if (controlled(teams, team)) return true;
    return false;
}

bool collectDraws() {
    const Career& career = g_career;
    if (g_drawQueue.empty()) {
        g_drawT = 0;
        g_drawAck = false;
        g_drawLW.top = 0;
    }
    if (g_drawSeenYear != career.year) {
        g_drawSeen.clear();
        g_drawSeenYear = career.year;
    }
    const std::vector<int32_t>& teams = career.season.controlledTeams;
    const std::vector<Competition>& comps = career.season.competitions;
    for (int i = 0; i < (int)comps.size(); ++i) {
        const Competition& comp = comps[i];
        if (neverDrawn(comp)) continue;
        int& seen = g_drawSeen[i];
        for (int j = std::max(seen, 0); j < (int)comp.stages.size(); ++j) {
            const Stage& stage = comp.stages[j];
            if (comp.format == FMT_TOURNAMENT && stage.type == STAGE_KNOCKOUT) continue;
            if (!stageConcerns(stage, teams)) continue;
            if (stage.ties.size() <= 1 && stage.groups.empty()) continue;
            g_drawQueue.emplace_back(i, j);
        }
        seen = (int)comp.stages.size();
    }
    return !g_drawQueue.empty();
}

// ---------------------------------------------------------------------------
// Media invitations and press conferences
// ---------------------------------------------------------------------------

bool mediaInviteDue() {
    Career& career = g_career;
    if (!clubCareer() || career.life.asPlayer || career.sporting.active || career.userTeam < 0) return false;
    const bool forced = paramSet(P_MEDIA);
    if (scenarioRuns() && !forced) return false;
    Career::MonthlyState& state = career.monthly;
    if (state.mediaYear != career.year) {
        state.mediaYear = career.year;
        state.mediaCount = 0;
    }
    if (forced) return state.mediaCount == 0;
    const double date = career.season.date;
    if (state.mediaCount == 0) return date >= 13;
    if (state.mediaCount != 1 || !(date >= 29)) return false;
    const int tier = career.tierOfTeam(career.userTeam);
    int count = 0;
    const int rank = mediaRank(&count);
    if (tier < 2) return true;
    if (rank >= 1 && (rank <= 3 || rank >= count - 2)) return true;
    // A club in the middle of a lower table: a second invitation one season in two.
    if ((career.userTeam + career.year) % 2 == 0) return true;
    state.mediaCount = 2;
    return false;
}

bool pressWantedFor(int question, int competition, int match) {
    if (question == 0 || question == 1 || question == 5 || question == 7) return true;
    // (C x 7919 + M x 104729) in 32 bits with wrap-around, read as signed,
    // then shifted arithmetically.
    const uint32_t sum = (uint32_t)competition * 7919u + (uint32_t)match * 104729u;
    const int32_t h = (int32_t)sum >> 3;
    if (h % 3 == 0) return true;
    return paramSet(P_PRESS);
}

bool pressWanted(int competition, int match) {
    const Career& career = g_career;
    if (career.mode != MODE_CLUB || career.life.asPlayer || career.sporting.active) return false;
    if (scenarioRuns() && !paramSet(P_PRESS)) return false;
    const Career::MonthlyState& state = career.monthly;
    if (state.pressYear == career.year && state.pressComp == competition && state.pressMatch == match) return false;
    return pressWantedFor(pressQuestion(competition, match), competition, match);
}

// ---------------------------------------------------------------------------
// Unread news
// ---------------------------------------------------------------------------

namespace {

// The distinct lines of a list of strings, each held by the index of its
// first copy in that list and counted: an open-addressing table of (hash,
// index), so that counting 20,000 lines allocates no string. The list must
// only grow while the table stands for it.
struct LineTable {
    struct Slot {
        uint64_t hash = 0;
        int32_t index = -1;   // first copy in the list; -1 an empty slot
        int32_t copies = 0;
    };
    std::vector<Slot> slots;  // a power of two of them, at most half used
    size_t mask = 0;          // slots.size() - 1
    size_t used = 0;

    // Room for that many lines: at most half full, so every probe ends at an empty slot.
    void reserve(size_t lines) {
        if (lines * 2 <= slots.size()) return;
        size_t size = 64;
        while (size < lines * 2) size *= 2;
        std::vector<Slot> old = std::move(slots);
        slots.assign(size, Slot{});
        mask = size - 1;
        for (const Slot& s : old)
            if (s.index >= 0) {
                size_t i = s.hash & mask;
                while (slots[i].index >= 0) i = (i + 1) & mask;
                slots[i] = s;
            }
    }
    // The slot of that text, null when the list has no such line.
    Slot* find(const std::vector<std::string>& list, std::string_view text, uint64_t hash) {
        if (slots.empty()) return nullptr;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& s = slots[i];
            if (s.index < 0) return nullptr;
            if (s.hash == hash && list[s.index] == text) return &s;
        }
    }
    // The slot of line `index` of the list, made (with no copy counted) when new.
    Slot& add(const std::vector<std::string>& list, int32_t index, uint64_t hash, bool& added) {
        reserve(used + 1);
        const std::string& text = list[index];
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& s = slots[i];
            if (s.index < 0) {
                s = Slot{hash, index, 0};
                ++used;
                added = true;
                return s;
            }
            if (s.hash == hash && list[s.index] == text) {
                added = false;
                return s;
            }
        }
    }
};

uint64_t lineHash(std::string_view text) { return std::hash<std::string_view>{}(text); }

// The count and what it was made from. Both lists only grow while a season
// runs; a list that shrank or whose counted lines changed is counted again.
struct NewsCount {
    const Career* career = nullptr;
    int serial = -1;                             // g_careerSerial of the career counted
    int year = 0;
    size_t news = 0, read = 0;                   // lines of each list counted
    std::string firstNews, lastNews;             // the first and last of them
    std::string firstRead, lastRead;
    LineTable newsLines;                         // the news lines, with their copies
    LineTable readLines;                         // the read lines
    int unread = 0;
};

NewsCount g_newsCount;

bool sameCounted(const std::vector<std::string>& list, size_t counted, const std::string& first,
                 const std::string& last) {
    if (list.size() < counted) return false;
    return counted == 0 || (list[0] == first && list[counted - 1] == last);
}

}  // namespace

int newsUnread() {
    const Career& career = g_career;
    const std::vector<std::string>& news = career.season.news;
    const std::vector<std::string>& read = career.newsRead;
    NewsCount& n = g_newsCount;
    if (n.career != &career || n.serial != g_careerSerial || n.year != career.season.year ||
        !sameCounted(news, n.news, n.firstNews, n.lastNews) || !sameCounted(read, n.read, n.firstRead, n.lastRead)) {
        n = NewsCount();
        n.career = &career;
        n.serial = g_careerSerial;
        n.year = career.season.year;
        n.readLines.reserve(read.size());
        n.newsLines.reserve(news.size());
    }
    // Read lines first, so that the news lines added next meet every read line.
    for (size_t i = n.read; i < read.size(); ++i) {
        const uint64_t hash = lineHash(read[i]);
        bool added = false;
        n.readLines.add(read, (int32_t)i, hash, added);
        if (!added) continue;
        if (const LineTable::Slot* line = n.newsLines.find(news, read[i], hash)) n.unread -= line->copies;
    }
    for (size_t i = n.news; i < news.size(); ++i) {
        const uint64_t hash = lineHash(news[i]);
        bool added = false;
        ++n.newsLines.add(news, (int32_t)i, hash, added).copies;
        if (!n.readLines.find(read, news[i], hash)) ++n.unread;
    }
    if (n.read != read.size() && !read.empty()) n.firstRead = read[0], n.lastRead = read.back();
    if (n.news != news.size() && !news.empty()) n.firstNews = news[0], n.lastNews = news.back();
    n.read = read.size();
    n.news = news.size();
    return n.unread;
}
