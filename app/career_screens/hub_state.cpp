// The career hub's shared state (see hub.h).
#include "app/career_screens/hub.h"

// Holds plain globals and no logic; the selection, the pending pair and the year marks start at
// -1, which no real index or year can equal.
int g_lvlStampCounter = 0;
int g_careerSerial = 0;
bool g_needAdvance = false;
std::pair<int, int> g_pending{-1, -1};
std::string g_hubNotice;
std::string g_hubNoticeShown;
std::vector<std::pair<int, int>> g_drawQueue;
std::map<int, int> g_drawSeen;
int g_drawSeenYear = -1;
int g_hubCategory = 0;
ListW g_hubMenu;
int shownYear = -1;
ListW g_statusLW;
int g_caSel = -1;
