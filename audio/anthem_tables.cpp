// The six generic anthems and the choice of a nation's built-in anthem: its
// own score when a row of REAL_ANTHEMS lists its code, else a generic anthem
// picked by a hash of the code, so every code always gets the same one.
#include <cstdint>
#include <iterator>
#include <string_view>

#include "audio/anthem.h"

namespace {

// Notes as semitones above the root / length in sixteenths.
const ANote GENERIC_0[] = {{0, 4}, {4, 4}, {7, 6}, {5, 2}, {4, 4}, {2, 4}, {0, 8}, {5, 4}, {4, 4}, {2, 6},
                           {4, 2}, {7, 12}, {ANOTE_REST, 4}, {9, 4}, {7, 4}, {5, 6}, {4, 2}, {2, 4}, {4, 4},
                           {5, 8}, {7, 4}, {9, 4}, {11, 4}, {12, 4}, {12, 12}, {ANOTE_REST, 4}, {12, 4}, {11, 4},
                           {9, 6}, {7, 2}, {5, 4}, {4, 4}, {2, 8}, {4, 4}, {7, 4}, {5, 6}, {2, 2}, {0, 12}};
// The third is 3 semitones here, not 4, and the -1 near the end is the note just under the root.
// The lengths add up to 192 sixteenths, twelve bars of 16.
const ANote GENERIC_1[] = {{0, 8}, {3, 4}, {7, 4}, {8, 8}, {7, 4}, {5, 4}, {3, 6}, {2, 2}, {0, 4}, {2, 4},
                           {3, 12}, {ANOTE_REST, 4}, {7, 8}, {8, 4}, {10, 4}, {12, 8}, {10, 4}, {8, 4}, {7, 6},
                           {5, 2}, {3, 4}, {5, 4}, {7, 12}, {ANOTE_REST, 4}, {12, 6}, {10, 2}, {8, 4}, {7, 4},
                           {8, 6}, {7, 2}, {5, 4}, {3, 4}, {2, 8}, {-1, 4}, {2, 4}, {0, 16}};
// Unlike its neighbours this tune is in three-time: the lengths group by 12 sixteenths, as in {0,
// 8} {4, 4}, then {7, 12}. An edit should keep those groups whole.
const ANote GENERIC_2[] = {{0, 8}, {4, 4}, {7, 12}, {9, 4}, {7, 4}, {5, 4}, {4, 12}, {2, 4}, {4, 4}, {5, 4},
                           {7, 12}, {4, 12}, {5, 8}, {7, 4}, {9, 12}, {12, 4}, {11, 4}, {9, 4}, {7, 12}, {5, 4},
                           {4, 4}, {2, 4}, {0, 24}};
const ANote GENERIC_3[] = {{7, 2}, {7, 2}, {12, 6}, {7, 2}, {4, 4}, {7, 4}, {12, 6}, {11, 2}, {9, 4}, {7, 4},
                           {5, 8}, {ANOTE_REST, 4}, {5, 2}, {5, 2}, {9, 6}, {5, 2}, {2, 4}, {5, 4}, {11, 6},
                           {9, 2}, {7, 4}, {5, 4}, {4, 8}, {ANOTE_REST, 4}, {4, 4}, {7, 4}, {12, 8}, {14, 4},
                           {16, 4}, {14, 6}, {12, 2}, {11, 4}, {14, 4}, {12, 16}};
const ANote GENERIC_4[] = {{-5, 4}, {0, 6}, {2, 2}, {3, 4}, {0, 4}, {7, 8}, {5, 4}, {3, 4}, {2, 6}, {3, 2},
                           {5, 4}, {2, 4}, {-5, 12}, {ANOTE_REST, 4}, {-5, 4}, {0, 6}, {2, 2}, {3, 4}, {5, 4},
                           {7, 8}, {8, 4}, {10, 4}, {12, 8}, {7, 8}, {ANOTE_REST, 4}, {12, 6}, {11, 2}, {12, 4},
                           {7, 4}, {8, 6}, {7, 2}, {5, 4}, {3, 4}, {2, 6}, {3, 2}, {2, 4}, {-1, 4}, {0, 16}};
// Fourteen bars of 16 sixteenths; the fifth bar repeats the first, then the line climbs to 12
// where the first phrase went to 9.
const ANote GENERIC_5[] = {{0, 4}, {0, 4}, {4, 4}, {7, 4}, {9, 6}, {7, 2}, {4, 8}, {5, 4}, {5, 4}, {4, 4},
                           {2, 4}, {4, 12}, {ANOTE_REST, 4}, {0, 4}, {0, 4}, {4, 4}, {7, 4}, {12, 6}, {11, 2},
                           {9, 8}, {7, 4}, {5, 4}, {4, 4}, {2, 4}, {0, 12}, {ANOTE_REST, 4}, {9, 4}, {9, 4},
                           {11, 4}, {12, 4}, {14, 6}, {12, 2}, {9, 8}, {7, 4}, {9, 4}, {7, 4}, {4, 4}, {2, 8},
                           {7, 8}, {0, 16}};

} // namespace

// A row's position is its identity: genericAnthemIndex returns it and play index -row - 1 names
// it, so moving a row changes the anthem of the nations hashed to it. The array and the std::size
// beside it must name the same score.
const GenericAnthem GENERIC_ANTHEMS[GENERIC_ANTHEM_COUNT] = {
    {"", GENERIC_0, (int)std::size(GENERIC_0), 72, 349.23f, "Hymne de la sélection (marche)", false},    // 0
    {"", GENERIC_1, (int)std::size(GENERIC_1), 66, 329.63f, "Hymne de la sélection (solennel)", true},   // 1
    {"", GENERIC_2, (int)std::size(GENERIC_2), 84, 349.23f, "Hymne de la sélection (choral)", false},    // 2
    {"", GENERIC_3, (int)std::size(GENERIC_3), 96, 311.13f, "Hymne de la sélection (fanfare)", false},   // 3
    {"", GENERIC_4, (int)std::size(GENERIC_4), 70, 349.23f, "Hymne de la sélection (lyrique)", true},    // 4
    {"", GENERIC_5, (int)std::size(GENERIC_5), 80, 392.00f, "Hymne de la sélection (populaire)", false}, // 5
};

// Rows are tried in order and the first match wins, so a code listed twice plays the earlier row.
// The comparison is exact, case included. An empty code is refused at once, as it would match the
// empty word left by a doubled or trailing space.
int realAnthemIndex(const std::string& code) {
    if (code.empty()) return -1;
    for (int row = 0; row < REAL_ANTHEM_COUNT; ++row) {
        // The code must be a whole word of the space-separated list.
        std::string_view codes = REAL_ANTHEMS[row].codes;
        // With "AAA BBB", at = 0 tests AAA, at = 4 tests BBB, and at = 8 exceeds the size of 7 and
        // ends the loop.
        for (size_t at = 0; at <= codes.size();) {
            size_t end = codes.find(' ', at);
            if (end == std::string_view::npos) end = codes.size();
            if (codes.substr(at, end - at) == code) return row;
            at = end + 1;
        }
    }
    return -1;
}

int genericAnthemIndex(const std::string& code) {
    // 32-bit FNV-1a: unsigned arithmetic wraps by definition, so the result is the same on every
    // platform. An empty code leaves the start value, which gives generic anthem 1 of the 6.
    uint32_t h = 2166136261u;
    for (unsigned char byte : code) h = (h ^ byte) * 16777619u;
    return (int)(h % (uint32_t)GENERIC_ANTHEM_COUNT);
}

int anthemPlayIndexOf(const std::string& code) {
    int row = realAnthemIndex(code);
    // The extra -1 keeps generic anthem 0 apart from score row 0: generic 0 becomes -1 and generic
    // 5 becomes -6.
    return row >= 0 ? row : -genericAnthemIndex(code) - 1;
}

bool isFrenchRow(int row) {
    // The range test must come first, since it guards the table read. The whole list is compared,
    // so a second code added to that row would make this false.
    return row >= 0 && row < REAL_ANTHEM_COUNT && std::string_view(REAL_ANTHEMS[row].codes) == "FRA";
}
