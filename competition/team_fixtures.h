// Every team's matches of the career's season as the kick-off calendar needs
// them to keep a club from playing twice on one day: the days of its league
// (the league of its pool's group), and its fixtures in every other
// competition (its cups, the club competitions of its continent, its
// play-offs), followed as they are drawn. Not saved: rebuilt from the season
// whenever it is asked for.
#pragma once

#include <cstdint>
#include <vector>

struct Season;

struct TeamFixture {
    int32_t competition;
    int32_t match;
    int32_t stage;   // the first round that lists the fixture (roundPosOf's)
    int32_t round;
    int32_t week;    // floor of that round's date
};

// The team's fixtures of the career's season in every competition that is no
// league of a pool (compTier -1), competitions in index order, each one's
// fixtures in the order of their rounds; empty for another season or a team
// without any.
const std::vector<TeamFixture>& teamCupFixtures(const Season& season, int team);
// A number that changes whenever the index takes in a fixture of that week:
// what was worked out from a week's fixtures holds while it stays the same.
uint64_t cupFixturesStamp(const Season& season, int week);
// The days of the team's matches in the league of its pool's group, counted
// from the Monday of the career's season's week 0 (a round's week times 7,
// plus its kick-off's day), in order; empty for another season or a team in
// no league.
const std::vector<int16_t>& teamLeagueDays(const Season& season, int team);
// Forgets both (they otherwise follow the season's year and list of
// competitions, and the changes noted on them, see noteCompetitionChange).
void resetTeamFixtures();
