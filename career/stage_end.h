// What the career does when a stage or a whole competition of its season ends:
// the schedule's two hooks, which hand over to Career::onStageDone and
// Career::onCompetitionDone on g_career (career/stage_end,
// career/competition_end).
#pragma once

// After Competition::onStageFinished, for a competition of the career's season.
void onStageDoneHook(int competition, int stage);
// Once, when a competition of the career's season has just finished; may
// append competitions to the season.
void onCompetitionDoneHook(int competition);
