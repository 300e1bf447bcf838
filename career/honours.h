// The career's honours log: the French titles and cups and the European cups
// won in each season of a club career, with the runner-up and the venue text
// of the final (kept in the parallel list Career::honourVenues).
//
// Placeholder until the honours log is built: only the record exists;
// nothing logs an honour yet.
#pragma once

#include <cstddef>
#include <cstdint>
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
