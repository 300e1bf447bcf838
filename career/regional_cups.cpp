// The French regional cups of the metropolitan regions and the district cups
// of their districts (the Marne district gets its three departmental cups).
//
// Placeholders until the regional cups are built:
//   Career::startRegionalCups   creates nothing
//   Career::startDistrictCups   creates nothing
#include "career/career.h"

void Career::startRegionalCups(int) {}

void Career::startDistrictCups(int) {}
