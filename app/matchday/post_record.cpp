// The result write-back and the post-match record (see post_record.h).
#include "app/matchday/post_record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/career_screens/hub.h"
#include "app/matchday/launch.h"
#include "app/matchday/match_rules.h"
#include "app/matchday/setup.h"
#include "app/media/article.h"
#include "app/shell.h"
#include "app/shell_screens.h"
#include "audio/audio.h"
#include "career/career.h"
#include "career/news_prefixes.h"
#include "career/save/fixed_text.h"
#include "club/extensions/museum.h"
#include "club/gate.h"
#include "match/match.h"
#include "world/positions.h"
#include "world/text.h"
#include "world/world.h"

// Turns the finished match into the g_post record and, in a career, into a stored fixture.
// finishMatchToResult drives it: it resets g_post, fills it from the match, counts appearances,
// stores the career result, releases the match and then picks the next screen. What needs the
// match has to run before the release; what follows works from g_post. g_lastGate serves in
// between as a signal of whether this match booked a gate. The other helpers turn single match
// values into event lines, prices, ratings and trophy tiers.
PostInfo g_post;
int g_postPage = 0;

// ---------------------------------------------------------------------------
// Pieces
// ---------------------------------------------------------------------------

std::string evLineText(const std::string& name, MEvKind kind, bool penalty, const std::string& assist) {
    std::string text = name;
    if (penalty) text += " (pen.)";
    if (!assist.empty()) text += " (passe : " + assist + ")";
    if (kind == MEvKind::OwnGoal) text += " (csc)";
    if (kind == MEvKind::Injury) text += " (blessé)";
    return text;
}

EvLine evLineOf(const MatchEvent& e) {
    EvLine line;
    line.side = e.team == 0 ? 0 : 1;
    const ClockReading reading = clockReading(e.minute, e.periodEnd);
    line.minute = reading.minute;
    line.added = reading.added;
    // The zeros fill the match index and the two teams, which don't matter here because only the
    // kind is kept.
    line.kind = makeMEv(e, 0, 0, 0).kind;   // the one conversion of the engine's numbering
    line.text = evLineText(e.player, line.kind, e.penalty, e.assist);
    return line;
}

void postKits(const PostInfo& post, Kit out[2]) {
    // The kits recorded from the match win. They are worked out again from the two teams only for
    // a record that has none, and plain default kits remain if either team is invalid.
    if (post.kitsWorn) {
        out[0] = post.kits[0];
        out[1] = post.kits[1];
        return;
    }
    out[0] = out[1] = Kit{};
    if (!g_world.validTeam(post.home) || !g_world.validTeam(post.away)) return;
    MatchSetup s;
    s.home = post.home;
    s.away = post.away;
    matchKits(s, out);
}

std::string evLineMinute(const EvLine& line) { return clockReadingText({line.minute, line.added}); }

static bool validTeam(int team) { return team >= 0 && team < (int)g_world.teams.size(); }

// The thresholds run from high to low and the first one reached decides: stands adding up to
// 12,000 places, VIP seats included, miss 20,000 but pass 8,000, so the price is 15. A team of
// kind 0 or a neutral ground costs 60 whatever the stadium, and an unknown team or stadium costs
// 3.
int gatePrice(int homeTeam, bool neutral) {
    if (!validTeam(homeTeam)) return 3;
    const Team& t = g_world.teams[homeTeam];
    if (t.kind == 0 || neutral) return 60;
    const StadiumInfo& st = t.stadiumInfo;
    if (!st.initialised) return 3;
    int64_t capacity = 0;
    for (const StandInfo& stand : st.stands) capacity += stand.capacity + stand.vipSeats;
    if (capacity >= 20000) return 25;
    if (capacity >= 8000) return 15;
    if (capacity >= 3000) return 8;
    if (capacity >= 1000) return 5;
    return 3;
}

// The loss is 80 points per unit of stamina below the starting level s0, halved for a keeper. From
// c0 100, s0 is 1.0; ending at 0.75 costs 20 and leaves 80, or 90 for a keeper. Stamina above s0
// gives nothing back.
int conditionAfter(float c0, float staminaNow, bool keeper) {
    const float s0 = 0.5f + c0 / 200.0f;
    const float k = keeper ? 0.5f : 1.0f;
    const float value = std::trunc(c0 - 80.0f * std::max(0.0f, s0 - staminaNow) * k);
    // clamp would let a NaN through, and converting that to int is undefined, so it is caught
    // first.
    if (!std::isfinite(value)) return 25;
    return (int)std::clamp(value, 25.0f, 100.0f);
}

static std::string teamName(int team) { return validTeam(team) ? g_world.teams[team].name : std::string("?"); }

std::string aggregateLine(const MatchSetup& s, int homeScore, int awayScore, int homePens, int awayPens) {
    // Totals are kept from the point of view of this match's sides. A 2-1 today after 0 and 1 in
    // the first leg makes 2-2; with away goals on, the away side's 1 beats the home side's 0 and
    // the away side qualifies.
    const int h = homeScore + s.firstLegHome;
    const int a = awayScore + s.firstLegAway;
    bool awayQualifies;
    const char* suffix = "";
    if (h != a) {
        awayQualifies = h < a;
    } else if (s.awayGoals && awayScore != s.firstLegHome) {
        // This match's away side scored awayScore away; the home side scored
        // firstLegHome in the first leg, away from home.
        awayQualifies = awayScore > s.firstLegHome;
        suffix = " (buts à l'extérieur)";
    } else {
        awayQualifies = homePens <= awayPens;
    }
    return fmt("Cumul : %d - %d  -  %s qualifié%s", h, a, teamName(awayQualifies ? s.away : s.home).c_str(),
               suffix);
}

// ---------------------------------------------------------------------------
// Statistics and trophy tier
// ---------------------------------------------------------------------------

MStats statsOf(const Match& m) {
    MStats s;
    s.possession = possessionShare(m);
    for (int i = 0; i < 2; ++i) {
        s.onTarget[i] = m.shotsOnTarget[i];
        s.passes[i] = m.passes[i];
        s.passesOk[i] = m.passesDone[i];
        s.saves[i] = m.saves[i];
        s.blocked[i] = m.blocks[1 - i];   // the side's shots, blocked by the other
        s.woodwork[i] = m.woodwork[i];
        s.throwIns[i] = m.throwIns[i];
        s.freeKicks[i] = m.freeKicks[i];
        s.goalKicks[i] = m.goalKicks[i];
        s.penalties[i] = m.penalties[i];
        s.shots[i] = m.shots[i];
        s.corners[i] = m.corners[i];
        s.fouls[i] = m.fouls[i];
        s.offsides[i] = m.offsides[i];
    }
    for (const MatchEvent& e : m.events) {
        // Cards and injuries are counted from the event list, unlike the figures above, which are
        // copied from the match's own counters.
        const int side = e.team > 0 ? 1 : 0;
        if (e.kind == MatchEventKind::Yellow) ++s.yellows[side];
        else if (e.kind == MatchEventKind::Red) ++s.reds[side];
        else if (e.kind == MatchEventKind::Injury) ++s.injuries[side];
    }
    // A negative setting means five substitutions. With 2 left, 3 were used. Under unlimited
    // substitutions there is no total to subtract from, so -1 marks the figure as not available.
    const int allowed = m.setup.subs < 0 ? 5 : m.setup.subs;
    for (int i = 0; i < 2; ++i) s.subsUsed[i] = m.setup.unlimitedSubs ? -1 : std::max(0, allowed - m.subsLeft[i]);
    return s;
}

// The competition's kind decides first, then the league format through the team's place in the
// career pyramids, and last the competition's name. The return value is the tier; style is a
// second result.
int trophyTierFor(const Competition& comp, int team, int& style) {
    switch (comp.kind) {
        case 3: style = 1; return 4;
        case 4: case 16: case 17: case 26: case 27: style = 4; return 1;
        case 5: case 18: style = 3; return 0;
        case 7: case 8: case 9: case 14: style = 5; return 4;
        default: break;
    }
    if (comp.format == FMT_LEAGUE) {
        int pyramid = -1, pool = -1;
        if (g_career.tierOfTeam(team, &pyramid, &pool) >= 0 && pyramid >= 0 &&
            pyramid < (int)g_career.pyramids.size()) {
            const Pyramid& p = g_career.pyramids[pyramid];
            const int tier = pool >= 0 && pool < (int)p.pools.size() ? p.pools[pool].tier : -1;
            if (tier >= 0 && tier < (int)p.tiers.size()) {
                if (p.tiers[tier].scope == SCOPE_DISTRICT) { style = 3; return 0; }
                if (p.tiers[tier].scope == SCOPE_REGIONAL) { style = 4; return 1; }
            }
        }
        // A league also ends here when the team's pyramid, pool or tier can't be found, so it is
        // treated like one above regional level.
        style = 2;
        return 3;
    }
    // The first letter is left out of the search so that both the capital and the small one match.
    if (comp.name.find("istrict") != std::string::npos) { style = 3; return 0; }
    if (comp.name.find("égional") != std::string::npos) { style = 4; return 1; }
    // style is not written on this path, so the caller must have given it a value beforehand.
    return 2;
}

// ---------------------------------------------------------------------------
// The write-back
// ---------------------------------------------------------------------------

static Player* squadAt(int team, int squadIndex) {
    // The pointer leads into the squad vector, so it holds only until that squad changes. A bad
    // team or index gives null, which the callers test for.
    if (!validTeam(team)) return nullptr;
    std::vector<Player>& squad = g_world.teams[team].squad;
    return squadIndex >= 0 && squadIndex < (int)squad.size() ? &squad[squadIndex] : nullptr;
}

// Steps 3 to 9: the header, the lines, the statistics, the man of the match
// and the venue of the record.
static void fillRecord(const Match& m) {
    const MatchSetup& s = m.setup;
    PostInfo& p = g_post;
    p.home = m.teamIndex(0);
    p.away = m.teamIndex(1);
    p.homeScore = m.score[0];
    p.awayScore = m.score[1];
    p.extraTime = m.afterExtraTime;
    // The penalties are copied only when both sides have a count. storeCareerResult reads a
    // negative homePens as no shoot-out.
    if (m.finalShootout[0] >= 0 && m.finalShootout[1] >= 0) {
        p.homePens = m.finalShootout[0];
        p.awayPens = m.finalShootout[1];
    }
    // Events are appended, so g_post must have been reset before this runs, or lines of the
    // previous match would stay.
    for (const MatchEvent& e : m.events) p.events.push_back(evLineOf(e));
    p.possession = (float)possessionShare(m);   // every page shows the same whole percent
    p.homeShots = m.shots[0];
    p.awayShots = m.shots[1];
    p.title = s.stageText;
    p.hasStats = true;
    p.stats = statsOf(m);
    g_postPage = 0;

    // An abandoned match or a drill gets no man of the match and no ranking.
    if (!m.abandoned && s.drill == 0) {
        int side = -1;
        const int sq = m.manOfMatch(side);
        // manOfMatch sets side through its reference. It stays negative when there is nobody to
        // name, and the rating is not asked for then.
        const Player* man = side >= 0 ? squadAt(m.teamIndex(side), sq) : nullptr;
        if (man)
            p.motm = fmt("Homme du match : %s (%s) - note %.1f", man->name.c_str(),
                         m.sideCode(side).c_str(), m.playerRating(side, sq));
        p.topRated = bestRatedOf(m, 3);
    }

    p.attendance = s.attendance;
    p.stadium = s.stadium;
    p.weatherName = METEO_NAMES[std::clamp(s.weather, 0, NUM_WEATHERS - 1)];
    p.pitchName = PITCH_NAMES[std::clamp(s.pitch, 0, 4)];
    p.turf = s.turf;
    p.crowdNoise = s.crowdNoise;
    p.neutral = s.neutral;
    // The kits are copied because the match is released before the pages are shown. The flag makes
    // postKits return them as they are.
    p.kitsWorn = true;
    p.kits[0] = m.kits[0];
    p.kits[1] = m.kits[1];
    // This is an estimate from the ticket price, in 64 bits: 12,000 spectators at 15 make 180,000.
    // An unknown, negative attendance counts as 0. storeCareerResult replaces it if the club books
    // a real gate.
    p.receipts = (int64_t)gatePrice(p.home, s.neutral) * (int64_t)std::max(0, p.attendance);
    // Clearing the count is what lets storeCareerResult tell a gate booked for this match from an
    // older one.
    g_lastGate.spectators = -1;
}

std::vector<RatedLine> bestRatedOf(const Match& m, int count) {
    struct Candidate {
        int side, squad;
        float value;
    };
    std::vector<Candidate> all;
    for (int s = 0; s < 2; ++s) {
        std::vector<int> seen;
        // Candidates come from two sources, the statistics and the players on the pitch or sent
        // off, so seen keeps a player from being entered twice for his side.
        auto add = [&](int squad) {
            if (squad < 0 || std::find(seen.begin(), seen.end(), squad) != seen.end()) return;
            seen.push_back(squad);
            // The bonus counts in the ranking only: a winner rated 7.00 ranks as 7.05, ahead of a
            // loser on 7.04, but the line still shows his plain rating.
            const float bonus = m.score[s] > m.score[1 - s] ? 0.05f : 0.0f;
            all.push_back({s, squad, m.playerRating(s, squad) + bonus});
        };
        for (const auto& entry : m.stats[s]) add(entry.first);
        for (int k = 0; k < 11; ++k) {
            const MPlayer& p = m.players[s * 11 + k];
            if (p.onPitch || p.sentOff) add(p.squadIndex);
        }
    }
    std::stable_sort(all.begin(), all.end(), [](const Candidate& a, const Candidate& b) { return a.value > b.value; });
    int motmSide = -1;
    const int motm = m.manOfMatch(motmSide);
    if (motm >= 0) {
        auto it = std::find_if(all.begin(), all.end(),
                               [&](const Candidate& c) { return c.side == motmSide && c.squad == motm; });
        // The rotation brings the man of the match to the front and keeps the order of the rest:
        // A, B, C with C chosen becomes C, A, B. The list thus agrees with the record's man of the
        // match.
        if (it != all.end()) std::rotate(all.begin(), it, it + 1);
    }
    std::vector<RatedLine> out;
    for (const Candidate& c : all) {
        if ((int)out.size() >= count) break;
        const Player* pl = squadAt(m.teamIndex(c.side), c.squad);
        // A player who can't be found in the squad is passed over without using up one of the
        // count places.
        if (pl) out.push_back({pl->name, c.side, m.playerRating(c.side, c.squad)});
    }
    return out;
}

static void countAppearances(const Match& m) {
    for (int side = 0; side < 2; ++side)
        for (int32_t sq : m.lineup[side])
            if (Player* pl = squadAt(m.teamIndex(side), sq)) pl->apps = (int16_t)std::min(pl->apps + 1, 32767);
}

MuseumMatch museumRecordOf(const Match& m) {
    MuseumMatch r;
    // Any negative attendance is stored as -1 for unknown, while a real 0 is kept.
    r.attendance = m.setup.attendance >= 0 ? m.setup.attendance : -1;
    r.liveLineups = 1;
    setText(r.venue, m.setup.stadium);
    for (int side = 0; side < 2; ++side) {
        const int cap = m.captain[side];
        if (cap >= 0 && cap < NUM_SLOTS && m.squadPlayer(cap))
            setText(side == 0 ? r.homeCaptain : r.awayCaptain, m.playerName(cap));
        for (int i = 0; i < 11; ++i) {
            const int slot = side * 11 + i;
            const MPlayer& mp = m.players[slot];
            // Only players still on the pitch are named; the other slots keep their default
            // entries. Slots 0 to 10 are the home side and 11 to 21 the away side.
            const Player* pl = mp.onPitch ? squadAt(m.teamIndex(side), mp.squadIndex) : nullptr;
            if (!pl) continue;
            r.playerIds[slot] = pl->id;
            setText(r.playerNames[slot], pl->name);
        }
    }
    return r;
}

static void learnPositions(const Match& m) {
    // The minutes are keyed by player id and not by squad index, so each entry is looked up in
    // both squads.
    for (const auto& [key, minutes] : m.positionMinutes) {
        for (int side = 0; side < 2; ++side) {
            const int team = m.teamIndex(side);
            if (!validTeam(team)) continue;
            for (Player& pl : g_world.teams[team].squad)
                if (pl.id == key.first) learnPosition(pl, key.second, (int)minutes, 0);
        }
    }
}

static void lowerConditions(const Match& m) {
    for (const MPlayer& mp : m.players) {
        // A player sent off keeps the condition he had in his squad.
        if (mp.sentOff) continue;
        Player* pl = squadAt(m.teamIndex(mp.team), mp.squadIndex);
        if (pl) pl->condition = (uint8_t)conditionAfter(mp.condition, mp.energy, mp.isKeeper);
    }
}

// Step 12: the fixture of the running career gets its result and events.
static void storeCareerResult(const Match& m) {
    Season& season = g_career.season;
    const int ci = g_mctx.comp, mi = g_mctx.match;
    // The context must name an existing fixture. If it doesn't, nothing is stored and g_pending
    // and g_needAdvance stay as they were.
    if (ci < 0 || ci >= (int)season.competitions.size() || mi < 0 ||
        mi >= (int)season.competitions[ci].matches.size()) {
        std::fprintf(stderr, "MATCH: the finished match names no fixture of the season (%d, %d)\n", ci, mi);
        return;
    }
    {
        // The references end with this block, so none of them is held across the season and career
        // calls below.
        Competition& c = season.competitions[ci];
        MatchRes& f = c.matches[mi];
        f.extraTime = g_post.extraTime ? 1 : 0;
        f.homeGoals = (int16_t)g_post.homeScore;
        f.awayGoals = (int16_t)g_post.awayScore;
        f.homePens = (int16_t)g_post.homePens;
        f.awayPens = (int16_t)g_post.awayPens;
        // A tie that needs a winner cannot stay level: without a shoot-out the
        // home side goes through on penalties.
        if (f.decisive && f.leg != 1 && f.homeGoals == f.awayGoals && g_post.homePens < 0) {
            f.homePens = 5;
            f.awayPens = 4;
        }
        f.played = 1;
        c.events.reserve(c.events.size() + m.events.size());
        // Here makeMEv gets the real match index and teams, because these events stay with the
        // competition.
        for (const MatchEvent& e : m.events) c.events.push_back(makeMEv(e, mi, f.home, f.away));
    }
    g_post.comp = ci;
    g_post.match = mi;
    // The fixture and its events must be complete before this call and the museum calls, which are
    // given only the two indices to find them by.
    season.recordResult(ci, mi, true);
    g_career.museumEvents(ci, mi);
    g_career.museumEnrich(ci, mi, museumRecordOf(m));
    // Minutes in a position teach it only under rule set 1, whereas condition drops after every
    // stored career match.
    if (m.setup.ruleSet == 1) learnPositions(m);
    lowerConditions(m);
    g_career.mgrAfterMatch(ci, mi);
    // A count of 0 or more can only have been set since fillRecord cleared it, so this match
    // booked a gate. Its figures replace the estimate, and clubReceipts marks them as the club's
    // own.
    if (g_lastGate.spectators >= 0) {
        g_post.attendance = g_lastGate.spectators;
        g_post.receipts = g_lastGate.gross;
        g_post.clubReceipts = true;
    }
    season.checkRound(ci);
    g_pending = {-1, -1};
    g_needAdvance = true;
}

void finishMatchToResult() {
    // Without a match the call leaves the record and the screen untouched, so a second call after
    // the release does nothing.
    if (!g_match) return;
    audioWalkoutStop();
    g_post = PostInfo();
    const Match& m = *g_match;
    // The record clears the last home gate to see whether this match books
    // one; an away match puts the last one back.
    const LastGate lastHome = g_lastGate;
    fillRecord(m);
    countAppearances(m);
    if (m.setup.secondLeg) g_post.aggregate = aggregateLine(m.setup, g_post.homeScore, g_post.awayScore,
                                                            g_post.homePens, g_post.awayPens);
    const bool career = g_mctx.career;
    if (career) storeCareerResult(m);
    // No gate was booked, as in any match outside a career, so the previous home gate comes back.
    if (g_lastGate.spectators < 0) g_lastGate = lastHome;
    // m refers to the match itself, so nothing below this line may use it.
    releaseMatch();
    const bool cupNews = makeArticle(g_post);
    // The title is read after makeArticle has run, and the press line is kept in a career even
    // when the article screen is not shown.
    if (career && !g_articleTitle.empty()) g_career.season.news.push_back(NEWS_PRESS + g_articleTitle);
    g_screen = career && cupNews ? SCR_ARTICLE : SCR_POST;
    postJingle();
}
