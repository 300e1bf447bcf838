// The season-end page (screen 14) and the season change it leads to.
//
// In a club career the page reviews the finished season in four tabs
// (honours, the user's season, the European or continental places, the whole
// club) and "Saison suivante >>" turns the career over to the next season,
// through the team-plans page (74) when the league awards run. A
// European-cups-only career gets a one-page summary of the cups; a
// national-team or custom-competition career the tournament end
// (tournament_end.h). Before any of them, the page hands over once a season
// to the league season awards ceremony (73).
#pragma once

#include <string>

// The title of the progress screen while a season changes over (with the
// automatic save after it).
constexpr char SEASON_CHANGE_TITLE[] = "Changement de saison";

// The tab shown in the club review: 0 honours, 1 the user's season, 2 the
// European or continental places, 3 the whole club. Kept between visits.
extern int seTab;

void screenSeasonEnd();

// The hub notice of a season change for the user club's tier before and
// after it and its new level label: "PROMOTION ! Nouvelle saison en " +
// label for a smaller tier number, "Relégation... Nouvelle saison en " +
// label for a larger one, else "Nouvelle saison en " + label. Tiers are
// compared only when the club has one both before and after (a negative tier
// is none).
std::string seasonChangeNotice(int tierBefore, int tierAfter, const std::string& label);

// False, with the toast "La saison n'est pas encore terminée.", while the
// running season is not finished; true otherwise.
bool seasonOver();

// The season change of a club career once its season is over: the career
// turned over to the next season, the notice above in the hub, the hub told
// to advance, the career saved and the start-of-season newspaper page
// opened. Does nothing but toast while the season is not finished; true when
// the season changed. The change and the save run under the progress screen.
bool turnSeason();
