// The received offers (screen 50): the offers computer clubs made for the
// user's players, accepted, refused or negotiated (+20 %) from here; accepting
// and negotiating wait for the transfer window. Back leads to the club menu.
//
// Placeholder (number: the subsystem that replaces it): the sporting-director
// hub's entry to this screen comes with screen 79 (16).
#pragma once

#include "app/widgets.h"

extern ListW g_offLW;   // the offers list, kept between visits

void screenOffers();
