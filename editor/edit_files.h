// The user's edit files, applied whenever the world is built.
//
// Placeholders until the editors exist (the edit files are not read yet, so
// they change nothing, as when the files are absent):
//   loadCustomClubs, loadCompEdits, applyPresidents, applyPlayerEdits.
#pragma once

struct Team;

void loadCustomClubs();          // user-made clubs and changes to built-in clubs
void loadCompEdits();            // custom regions, districts, pyramids, cup rules
void applyPresidents();          // president lines of the player edit file
void applyPlayerEdits(Team& team);  // player lines naming this team, on its fresh squad
