// The competition editor's views, each one frame of screen 71 on the edited
// pyramid p (see comp_editor.h). Shared by the editor's own files only.
#pragma once

#include <string>
#include <vector>

struct Pyramid;

// View 0: the pyramid list of the edited pyramids.
void cePyramidListView(std::vector<Pyramid>& pyramids);
// View 1: a pyramid's divisions and actions.
void cePyramidMenuView(Pyramid& p);
// View 2: one division's rules.
void ceRulesView(Pyramid& p, bool structEditable);
// The rows of division t's rules, the name with its cursor while typed, the
// insert and delete rows when the structure is editable.
std::vector<std::string> ceRuleRows(const Pyramid& p, int t, bool typing, bool clubsEditable, bool structEditable);
// Views not built yet: their heading, and back to the view they return to.
void ceWaitingView(Pyramid& p);

// Typing a name: starts it (the characters already queued this frame dropped
// when asked), and tells whether this frame ends it.
void ceStartTyping(int kind, bool dropQueued);
bool ceTypingEnds();
void ceEndTyping();
// The blinking cursor after a name being typed.
std::string ceCursor();
// The heading line of a view, centred under the message line.
void ceHeading(const std::string& text);
// Resets a list to its first row, no highlight placed.
void ceReset(struct ListW& list);
