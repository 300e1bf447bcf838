// The starts that follow a pick: the league mode ("mode foot": one season of
// a championship with one to four controlled clubs and no management) and
// the sporting-director career once its club is chosen.
#pragma once

#include <string>

// The league mode's start from the picker's selection (g_intlSel): a club
// career of the first club with the league-only options and play style, the
// first four clubs controlled, the hub with its notice, then the automatic
// save. Clears g_leagueModePick; does nothing more with an empty selection.
void startLeagueMode();
// The hub's notice of a league mode with `clubs` controlled clubs:
// "Championnat : saison 2026-27 (3 clubs contrôlés)".
std::string leagueModeNotice(int clubs);
// The sporting-director career at `club`, with the names typed on the form,
// then its hub (79).
void sdBegin(int club);
