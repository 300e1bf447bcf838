// The club museum (screen 76): the club shown, its page, filters and lists.
// openMuseum prepares them; the museum itself comes with the career-mode screens.
#pragma once

#include "app/widgets.h"

extern int g_muClub;       // club shown
extern int g_muBack;       // screen the museum returns to
extern int g_muPage;       // page shown, 0 the first
extern int g_muYear;       // year filter
extern int g_muCategory;   // category filter
extern int g_muComp;       // competition filter
extern int g_muDetail;     // entry opened in detail, -1 none
extern ListW g_muList;     // the page's list
extern ListW g_muText;     // the page's text panel
