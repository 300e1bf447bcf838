// Screen 79, the hub of the sporting-director career (state and what the
// pages share in sporting_hub.h): the frame with its calendar advance, the
// page column, the panel shown without a post, the dashboard and the
// supporters' entry. The texts the frame builds are here for the tests and
// benchmarks.
#pragma once

#include <string>

#include "app/career_screens/sporting_hub.h"

// The titles of the hub's pages, by page number.
extern const char* const SD_PAGES[SD_PAGE_COUNT];

// The dashboard's text panel for the running career (French source).
std::string sdDashboardText();
// The text panel without a post: the departure text and where to go next.
std::string sdNoPostText();

// Screen 79, once per frame.
void screenSporting();
