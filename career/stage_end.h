// What the career does when a stage or a whole competition of its season ends:
// eliminations, moves between European cups, next competitions, honours.
//
// Placeholders (the career's season cycle fills them in; until then a stage or
// competition end leads to nothing beyond the competition's own transition):
//   onStageDoneHook        does nothing
//   onCompetitionDoneHook  does nothing
#pragma once

// After Competition::onStageFinished, for a competition of the career's season.
void onStageDoneHook(int competition, int stage);
// Once, when a competition of the career's season has just finished; may
// append competitions to the season.
void onCompetitionDoneHook(int competition);
