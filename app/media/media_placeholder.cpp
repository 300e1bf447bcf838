// Placeholders of the media invitations and sponsor logos (see media.h).
#include "app/media/media.h"

#include "career/career.h"

void openMediaInvite() { ++g_career.monthly.mediaCount; }
