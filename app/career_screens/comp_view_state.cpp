// The competition view's state (see comp_view.h).
#include "app/career_screens/comp_view.h"

int g_cv = -1;
int g_cvStage = -1;
int g_cvGroup = 0;
int g_cvMode = 0;
int g_cvRound = -1;
int g_cvScroll = 0;
ListW g_cvLW;
