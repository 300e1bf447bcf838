// The sporting director of the user's club (screen 77): its page, detail and
// lists. openDirector prepares them; the screen itself comes with the
// career-mode screens.
#pragma once

#include "app/widgets.h"

extern int g_dsPage;      // page shown, 0..9
extern int g_dsDetail;    // row opened in detail, -1 none
extern ListW g_dsList;    // the page's list
extern ListW g_dsText;    // the page's text panel
