// Placeholders for the result write-back and the post-match pages (their own
// issue replaces this file whole):
//   trophyTierFor    returns tier 2 and leaves the style as passed
//   drawManOfMatch   draws a plain panel with the engine's man of the match
//   drawMatchRating  draws a plain panel with the score
//   openMatchday     opens no round-up (returns false)
//   finishMatchToResult  stores nothing: releases the match and opens the
//                    post-match screen (4)
//   drawPauseStats   stands for drawStatsTable(statsOf(match), ...): a few
//                    rows read straight from the match
#pragma once

struct Competition;
struct Match;

// Trophy tier 0..4 presented for a competition won by `team`; may change the style.
int trophyTierFor(const Competition& comp, int team, int& style);
void drawManOfMatch(const Match& m);      // the full-time panel of the man of the match
void drawMatchRating(const Match& m);     // the full-time panel of the match's rating
// The statistics table of the pause menu's statistics page at (x, y), w wide.
void drawPauseStats(const Match& m, int x, int y, int w);
// Opens the matchday round-up of a career fixture when it applies; false when it does not.
bool openMatchday(int comp, int match, bool afterMatch);
// Stores the finished match's result, releases g_match and opens the post-match pages.
void finishMatchToResult();
