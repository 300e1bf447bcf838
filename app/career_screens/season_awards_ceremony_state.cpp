// The league season awards ceremony's state (see season_awards_ceremony.h).
#include "app/career_screens/season_awards_ceremony.h"

bool g_awardReplay = false;
int g_awardEdition = -1;
int g_awardPage = 0;
float g_awardTime = 0;
