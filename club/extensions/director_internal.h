// Helpers shared by the director's units (director.cpp, director_analysis.cpp).
#pragma once

#include <cstdint>

#include "club/extensions/director.h"

struct Career;

// The money still open to the director this season: his share of the
// envelope, within the president's cap, less what he has committed; at least 0.
int64_t directorOpenEnvelope(const DirectorLimits& limits);
int64_t directorStaffWages(const Career& career);   // the club staff's yearly wages, k EUR
