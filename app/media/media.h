// What the career hub opens of the media screens: the cup-final clippings,
// the radio and television invitations and the sponsors' logos.
//
// Placeholders until the media screens are built:
//   cupNewsPending    -1: no clipping ever waits
//   openCupNews       opens the clipping screen (88) and records nothing
//   openMediaInvite   counts the invitation in MonthlyState::mediaCount and
//                     opens nothing
#pragma once

#include <string>

#include "platform/raylib/raylib.h"

// A competition of the season whose cup-final clipping has not been shown
// yet; -1 none.
int cupNewsPending();
// Marks the clipping of that competition shown, adds its news line and opens
// the clipping screen (88).
void openCupNews(int competition);
// Prepares a radio or television invitation of the user's club, counts it in
// the season's invitations and opens the invitation screen (87).
void openMediaInvite();
// The logo of the sponsor of that name; null when it has none (app/media/sponsors.h).
const Texture2D* sponsorLogo(const std::string& name);
