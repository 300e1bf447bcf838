// Pages 3 to 8 of the director screen (director_pages.cpp): the squad report,
// the targets, the negotiation files, the contracts, the loans and the
// players' statuses, drawn inside the screen's frame after the page's title.
#pragma once

struct DirectorState;

// Draws and runs page 3..8 of the director screen on the director's state.
void directorPage(DirectorState& d, int page);
