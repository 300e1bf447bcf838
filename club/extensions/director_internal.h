// Helpers shared by the director's units (director.cpp, director_analysis.cpp,
// director_files.cpp, director_tick.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "club/extensions/director.h"

struct Career;

// The money still open to the director this season: his share of the
// envelope, within the president's cap, less what he has committed; at least 0.
int64_t directorOpenEnvelope(const DirectorLimits& limits);
int64_t directorStaffWages(const Career& career);   // the club staff's yearly wages, k EUR

// The director's money sums, exact in integers (k EUR), each clamped to an
// int32: the offered fee ⌈(1120 − 2f) × value / 1000⌉ and wage
// ⌈(980 + 3(100 − f)) × demand / 1000⌉ for negotiation power f, an agency's
// ⌈(1100 − 2 × relation) × wage / 1000⌉ (never below 0), a counter-offer
// ⌈11x / 10⌉ and at least x + 1, the lowest sale fee accepted at sales skill
// s ⌊(800 + 2s) × value / 1000⌋.
int directorOfferFee(int value, int power);
int directorOfferWage(int demand, int power);
int directorAgencyWage(int wage, int relation);
int directorRise(int amount);
int directorSaleThreshold(int value, int skill);
int directorNegotiationPower(const DirectorProfile& profile);  // (2 × skill 1 + skill 10 + skill 3) / 4

// Carries out a file at its signature: the transfer or loan within the
// limits and the spending check. True when signed or borrowed (phase 4);
// a hard failure leaves the file in phase 5, a soft one keeps its phase (a
// refusal of the selling club raises the fee, of the player the wage).
// The message is in `err` either way.
bool execute(Career& career, DirectorNegotiation& file, std::string& err);
// Closes the file as abandoned (phase 5) with `text`, also posted as news.
void finishNote(Career& career, DirectorNegotiation& file, const std::string& text);
// Copies a text into a fixed field, cut and zero-ended.
void directorCopyText(char* field, size_t size, const std::string& text);
