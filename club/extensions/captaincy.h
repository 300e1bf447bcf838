// Giving the armband through the personality layer.
//
// Placeholder (the personality layer replaces it): personalityCaptain sets the
// team's captain and clears a vice-captain of the same player, as the squad
// screen's plain path does, and records no event.
#pragma once

struct Career;

void personalityCaptain(Career& career, int team, int playerId);
