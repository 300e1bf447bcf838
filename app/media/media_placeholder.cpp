// Placeholders of the cup-final clippings, media invitations and sponsor logos
// (see media.h).
#include "app/media/media.h"

#include "app/shell.h"
#include "career/career.h"

int cupNewsPending() { return -1; }

void openCupNews(int) { g_screen = SCR_CUP_NEWS; }

void openMediaInvite() { ++g_career.monthly.mediaCount; }
