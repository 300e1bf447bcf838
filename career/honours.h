// The career's honours log: the French titles and cups and the European cups
// won in each season of a club career, with the runner-up and the venue text
// of the final (kept in the parallel list Career::honourVenues), written by
// Career::logHonour when a competition ends; and the free honour lines of a
// team (its club card's list).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

// One honour (16 bytes, saved raw).
struct HonourRec {
    int32_t kind = 0;          // 0 Ligue 1, 1 Ligue 2, 2 French cup, 3 league cup, 4 French super cup,
                               // 5 Champions League, 6 UEFA Cup, 7 European super cup, 8 Intertoto
    int32_t year = 0;          // year the title is decided: season year + 1, the season year itself for 4, 7, 8
    int32_t winner = -1;       // team
    int32_t runnerUp = -1;     // team beaten in the final or second in the league; -1 none found
};
static_assert(sizeof(HonourRec) == 16 && std::is_trivially_copyable_v<HonourRec>, "HonourRec is saved raw");
static_assert(offsetof(HonourRec, winner) == 8 && offsetof(HonourRec, runnerUp) == 12, "HonourRec layout");

// The venue text of the European super cup's final, logged with kind 7.
inline constexpr const char* EURO_SUPER_CUP_VENUE = "Stade de Fontvieille (Monaco)";

// Appends a line to the team's honour lines; nothing for an index that names
// no team.
void addHonour(int team, const std::string& text);

// The label of the season starting in `year`: "2026-27".
std::string seasonLabel(int year);
