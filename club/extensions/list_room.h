// Room for the lists the extensions keep per club and trim to what they hold
// at each season's change (the supporters' season lists, the museums'
// timelines).
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// Before a list that is full takes one more element: its room for the
// `expected` elements it mostly ends with, or a quarter more than it holds,
// so that a season's list grows in one or two steps instead of one per
// element. A quarter, not twice its size: the lists are trimmed to what they
// hold at each season's change, and tens of thousands of them grow at once.
template <class T>
inline void roomFor(std::vector<T>& list, size_t expected) {
    if (list.size() == list.capacity())
        list.reserve(std::max(expected, list.size() + std::max<size_t>(list.size() / 4, 4)));
}
