// What the career hub opens of the media screens: the cup-final clippings,
// the radio and television invitations and the sponsors' logos.
#pragma once

#include <string>

#include "platform/raylib/raylib.h"

// A competition of the season whose cup-final clipping is due, -1 none: in a
// club career (not the sporting director's) with a user club, a finished cup
// that crowned a valid winner (not one of the French cup's regional rounds,
// nor a part named with " - "): a European cup, the league cup, or a national
// cup won by a club of the user's nation or of England, Spain, Italy, Germany
// or Portugal; once per competition and year. Never in a scenario without
// VRLX_CUPNEWS.
int cupNewsPending();
// Marks the clipping of that competition shown this year, adds its news line
// and opens the clipping screen (88, app/media/cup_news.h).
void openCupNews(int competition);
// Prepares a radio or television invitation of the user's club, counts it in
// the season's invitations (MonthlyState::mediaCount) and opens the invitation
// screen (87, app/media/media_invite.h).
void openMediaInvite();
// The logo of the sponsor of that name; null when it has none (app/media/sponsors.h).
const Texture2D* sponsorLogo(const std::string& name);
