#include "career/international/intl.h"

#include <iterator>

const char* const INTL_NAMES[] = {
    "Coupe du Monde",               // 0
    "Euro",                         // 1
    "Coupe d'Afrique des Nations",  // 2
    "Copa América",                 // 3
    "Coupe d'Asie",                 // 4
    "Gold Cup",                     // 5
    "Coupe d'Océanie",              // 6
    "Tournoi olympique",            // 7
    "Euro Espoirs",                 // 8
    "Euro U19",                     // 9
    "Euro U17",                     // 10
    "Tournoi olympique féminin",    // 11
    "Euro féminin",                 // 12
    "Coupe du Monde féminine",      // 13
};
static_assert(std::size(INTL_NAMES) == NUM_INTL_TYPES);
