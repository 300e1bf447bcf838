// What the editors' forms share: a form is a column of rows drawn as bars,
// moved with up and down, changed with left and right, acted on with confirm
// or a click, and some of its rows take typed text.
#pragma once

#include <string>

// The bar of a form row at (x, y), gold when selected.
void drawFormBar(int x, int y, int w, int h, bool selected);
// The row under this frame's left click in a column of `rows` rows of rowH
// pixels at (x, y), w wide; -1 without such a click.
int formClickRow(int x, int y, int w, int rowH, int rows);
// Typed text starts: text mode on, the characters already typed this frame dropped.
void formStartTyping();
// This frame ends the typing: Enter, the keypad's Enter, Escape or back.
bool formTypingEnds();
// The blinking cursor after a text being typed ("_" half of each second).
std::string formCursor();
// A Shift key is held.
bool shiftHeld();
// A toast of the editors' usual 2.5 seconds.
void editorToast(const std::string& text);
// The toast of a save that failed: "Impossible d'enregistrer <file>".
void saveFailedToast(const char* file);
