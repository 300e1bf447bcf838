// The youth cups of the season start: the regional rounds of the national U19
// cup, the U19 regional and district cups, and the U19 continental cup.
//
// Placeholders until the youth cups are built:
//   Career::startYouthCups   creates nothing
//   Career::setupYouthUcl    creates nothing
#include "career/career.h"

void Career::startYouthCups() {}

void Career::setupYouthUcl() {}
