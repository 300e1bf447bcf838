// The post-match pages (screen 4) and the drawing pieces used around a
// finished match: the two event columns, the statistics table, and the two
// full-time panels the match screen shows after the whistle (man of the match,
// match rating).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/raylib/raylib.h"

struct EvLine;
struct MStats;
struct Match;

// Screen 4: the result in g_post over three pages (sheet, play, discipline).
void screenPost();
// Leaves the post-match screens: a career fixture autosaves and opens the
// matchday round-up or the hub; a friendly goes back to the chooser (90) or
// the main menu.
void postExit();

// Draws the lines from y down in two columns (home at x 24, away at x 334), a
// column stopping once its y has passed yMax; returns the lower column's end.
int drawEventColumns(const std::vector<EvLine>& lines, int y, int yMax);
// The statistics table at (x, y), w wide: page 0 the play, else the discipline.
void drawStatsTable(const MStats& s, int x, int y, int w, int page);
// The full-time panels over the match view; they read the match only.
// The place (canvas pixels) the full-time panels of a broadcast take once
// slid in: the man of the match's, then the match rating's within it.
constexpr int FULL_TIME_PANEL_X = 140, FULL_TIME_PANEL_Y = 228, FULL_TIME_PANEL_W = 360, FULL_TIME_PANEL_H = 112;
// They are shown for a broadcast match after the final whistle.
bool fullTimePanelsDue(const Match& m);
void drawManOfMatch(const Match& m);
void drawMatchRating(const Match& m);
// A filled five-pointed star of outer radius r centred on (x, y), point up.
void drawStar5(float x, float y, float r, Color c);

struct PostInfo;
// The attendance line of the post-match pages: "%s spectateurs" with grouped
// digits (groupedCount), empty when the record holds no figure.
std::string postAttendanceLine(const PostInfo& p);

// The man of the match the full-time panel shows, chosen once per match and
// kept by its serial (a new match is often made where the last one was freed).
struct MotmChoice {
    uint32_t serial = 0;
    int side = -1;       // -1 none
    int squad = -1;      // squad index, -1 none
    float rating = 0;
};
const MotmChoice& manOfMatchChoice(const Match& m);

// The match rating of the full-time panel and its three components.
struct MatchRating {
    float spectacle = 0, suspense = 0, intensity = 0;
    float rating = 0;   // 1..10 in halves
};
MatchRating matchRatingOf(const Match& m);
// The rating as shown: one decimal after a comma ("7,5").
std::string ratingText(float rating);
// The verdict line of a rating.
const char* ratingVerdict(float rating);
// The summary line of the man of the match: goals, assists, saves (keeper),
// tackles, interceptions and passes; a stock line when all are zero.
std::string manOfMatchSummary(const Match& m, int side, int squadIndex);
