// The pieces of the competition scenes (sceneCompetitionScreens, declared in
// app/test_scenes.h) that the other club scenes and the tests share.
#pragma once

// The start of the Laval group: a club career of Stade Lavallois, up to
// `fixtures` of the user's fixtures simulated, the hub open and told to
// advance. The club.
int lavalGroup(int fixtures = 14);

// The harness's empty action: "confirm" passes it as the dialog's first action.
void sceneEmptyAction();

// The competition view of `comp` on `stage` and `group` when the running
// season has that competition; the hub otherwise (a competition the career
// never started is -1). True when the view opened.
bool showCompetitionOrHub(int comp, int stage, int group);

// The match sheet of the user's last played fixture, returning to `back`;
// nothing opens, and false, while the user has played none.
bool openLastUserMatch(int back);
