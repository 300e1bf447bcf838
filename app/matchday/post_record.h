// After the final whistle: the record of the finished match (g_post) that the
// post-match pages and the newspaper read, the statistics of a match, and the
// one step that writes a played match back into the career and releases it.
//
// finishMatchToResult turns g_match into g_post and, for a fixture of the
// running career (g_mctx.career), stores the score, the shoot-out and the
// events with the competition, runs the career's after-match hooks, teaches
// positions, lowers conditions and counts appearances; then it frees the match
// and opens the post-match pages (4) or the newspaper article (39).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "competition/competition.h"
#include "world/team.h"

struct Match;
struct MatchSetup;
struct MatchEvent;
struct MuseumMatch;

// One line of an event list: a goal, a card or an injury.
struct EvLine {
    int side = 0;                 // 0 home, 1 away: the column that shows it
    int minute = 1;               // match minute, 1-based; in added time the period's end minute
    MEvKind kind = MEvKind::Goal;
    std::string text;             // the player's name with its suffixes
    int added = 0;                // minute of the period's added time, 0 outside it
};

// The statistics of one match, (home, away) pairs.
struct MStats {
    int onTarget[2] = {0, 0};
    int passes[2] = {0, 0};       // attempted
    int passesOk[2] = {0, 0};     // completed
    int saves[2] = {0, 0};
    int blocked[2] = {0, 0};      // the side's own shots the other side blocked
    int woodwork[2] = {0, 0};
    int throwIns[2] = {0, 0};
    int freeKicks[2] = {0, 0};
    int goalKicks[2] = {0, 0};
    int penalties[2] = {0, 0};    // awarded
    int possession = 50;          // home share in percent, rounded; 50 when none was recorded
    int shots[2] = {0, 0};
    int corners[2] = {0, 0};
    int fouls[2] = {0, 0};
    int offsides[2] = {0, 0};
    int yellows[2] = {0, 0};
    int reds[2] = {0, 0};
    int injuries[2] = {0, 0};
    int subsUsed[2] = {0, 0};     // both -1 when substitutions are unlimited
};

// One of the best-rated players of a match.
struct RatedLine {
    std::string name;
    int side = 0;          // 0 home, 1 away
    float rating = 0;      // match rating, 3..10
};

// The record of a finished match. A quick simulation fills it too, without
// statistics (hasStats false, possession -1).
struct PostInfo {
    int home = 0, away = 0;             // team indices
    int homeScore = 0, awayScore = 0;
    int homePens = -1, awayPens = -1;   // shoot-out score, -1 when there was none
    bool extraTime = false;
    std::vector<EvLine> events;         // in the order the match recorded them
    float possession = 50;              // home percent; negative: unknown (no bars)
    int homeShots = 0, awayShots = 0;
    std::string title;                  // competition and round, "Match amical"
    std::string aggregate;              // "Cumul : ..." of a second leg, else empty
    int comp = -1, match = -1;          // the career fixture, -1 otherwise
    bool hasStats = false;              // a played match: statistics, stadium and gate
    MStats stats;
    int attendance = -1;                // spectators of this match; negative when no figure exists
    int64_t receipts = -1;              // gate receipts in euros, negative when unknown
    bool clubReceipts = false;          // from the club's own ticketing, not the estimate
    std::string stadium;
    std::string weatherName;
    std::string pitchName;
    int turf = -1;                      // turf quality percent, negative when unknown
    float crowdNoise = 0;               // the home crowd's lift on the home players (0.03 = +3 %)
    bool neutral = false;
    std::string motm;                   // "Homme du match : ...", empty when none
    std::vector<RatedLine> topRated;    // the three best-rated players, the man of the match first; empty
                                        // when the match was not played
    bool kitsWorn = false;              // a match played on the pitch: `kits` holds what the sides wore
    Kit kits[2];                        // the kits of the set-up's choice (or the automatic one), home first
};

// The kits the sides of a finished match wore: those of a match played on the
// pitch; for one not played there, the home side's home kit and the away
// side's by the clash rule.
void postKits(const PostInfo& post, Kit out[2]);

extern PostInfo g_post;    // the last finished match; replaced by each finish
extern int g_postPage;     // page of the post-match screen: 0 sheet, 1 play, 2 discipline

// Writes the finished g_match back (see the header comment), releases it and
// opens screen 4 or 39. Does nothing without a match.
void finishMatchToResult();

// The statistics of a match; reads it only.
MStats statsOf(const Match& m);

// Trophy tier 0..4 presented for a competition won by `team`; may overwrite
// `style`, which holds the caller's default.
int trophyTierFor(const Competition& comp, int team, int& style);

// ---------------------------------------------------------------------------
// Pieces of the write-back, shared with the other match-report views
// ---------------------------------------------------------------------------
// The text of an event line: the name, then " (pen.)", " (passe : <assist>)",
// " (csc)" for an own goal, " (blessé)" for an injury.
std::string evLineText(const std::string& name, MEvKind kind, bool penalty, const std::string& assist);
// The event line of a played match's event.
EvLine evLineOf(const MatchEvent& e);
std::string evLineMinute(const EvLine& line);   // as the clock read it: "48'", "45+3'"
// Gate price per spectator in euros for a home team and venue.
int gatePrice(int homeTeam, bool neutral);
// A player's condition after a match: clamp(trunc(c0 - 80 x max(0, s0 - s) x k), 25, 100),
// k 0.5 for the goalkeeper; s0 = 0.5 + c0 / 200.
int conditionAfter(float c0, float staminaNow, bool keeper);
// "Cumul : H - A  -  <team> qualifié<suffix>" of a second leg under the
// set-up's first-leg score and away-goals rule.
std::string aggregateLine(const MatchSetup& s, int homeScore, int awayScore, int homePens, int awayPens);
// The `count` best-rated players of a match, the man of the match first (the
// same choice as Match::manOfMatch), then by rating; equal ratings keep the
// order the match lists its players in.
std::vector<RatedLine> bestRatedOf(const Match& m, int count);
// The museum's detail of a played match: attendance, stadium, captains and
// the players on the pitch at the end, names cut at a character boundary.
MuseumMatch museumRecordOf(const Match& m);
