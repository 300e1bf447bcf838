// The received offers (screen 50): the offers computer clubs made for the
// user's players, accepted, refused or negotiated (+20 %) from here; accepting
// and negotiating wait for the transfer window. Back leads to the club menu.
#pragma once

#include "app/widgets.h"

extern ListW g_offLW;   // the offers list, kept between visits

void screenOffers();
