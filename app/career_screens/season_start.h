// The season-start page (screen 67): which competitions the user's club and
// each of its sides are entered in this season, and at which stage. The hub
// shows it once at the start of each club season; its menu opens it too.
#pragma once

void screenSeasonStart();
