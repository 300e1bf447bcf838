// The frame every menu screen draws itself in: the animated backdrop with its
// title bar (music toggle, back button or product badge), the footer with its
// help line, section headings and the shared team row.
//
// Coordinates are pixels of the 640x360 canvas; texts are French source texts,
// translated when drawn. A screen calls drawBackground first and drawFooter
// last in each frame.
#pragma once

#include <string>

#include "platform/raylib/raylib.h"

// Clears the canvas and draws the backdrop and the title bar with the title
// (fitted to 506 pixels). The bar's two controls act at once on a click: the
// note flips the menu music (and toasts it), the back button turns the click
// into the frame's back input, so that the screen reacts as to Escape. Either
// way the click is consumed: nothing drawn later in the frame receives it.
void drawBackground(const std::string& title);

// The same backdrop and title bar for a screen that takes no input (the
// progress screen): no music toggle, no back button, the product badge.
void drawStillBackground(const std::string& title);

// The footer bar with its help line; with a gamepad connected and a button
// drawn in the previous frame, a right-aligned hint on the focus keys. A line
// too long for the bar at size 10 is drawn smaller, down to 8.
void drawFooter(const std::string& help);
// The help line as the footer draws it: translated, with the keys named for
// the keyboard or for a gamepad (pad), so that no line asks for a key by the
// word "OK". OK is "Entrée/Espace" / "A", or "Espace" / "A" on a line that
// gives Enter ("Entrée" / "Start") a job of its own; Back given a job
// ("Retour : menu") is "Échap/Retour arr." / "B", and named alone at the end
// of a hint ("   Retour") it is "Échap/Retour arr. : retour" / "B : retour",
// but not in a phrase ("Retour au match"); the page keys
// "Pg préc./Pg suiv." / "LB/RB" and the focus keys "F2", "F3" / "Y", "X".
std::string footerText(const std::string& help, bool pad);
// The same for the device last used: what a hint drawn outside the footer shows.
std::string hintText(const std::string& help);
// A hint drawn outside the footer, as hintText names its keys (the text is
// translated once, not again when drawn): from (x, y), or centred on cx; over
// a drop shadow when asked.
void drawHint(const std::string& help, int x, int y, int size, Color color, bool shadow = false);
void drawHintCentered(const std::string& help, int cx, int y, int size, Color color, bool shadow = false);

// A section heading at (x, y) followed by a rule over the rest of the width w.
void drawSection(int x, int y, int w, const std::string& text);

// One row of a team list, w pixels wide at (x, y): the first kit as a shirt
// icon, the team's name, and on the right `right`, or the team's strength as a
// whole number when `right` is empty. Dark ink on the highlight bar when
// selected. Draws nothing for an index that names no team.
void drawTeamRow(int team, int x, int y, int w, bool selected, const std::string& right);

// The bouncing ball of the description panels at time t (seconds): its
// shadow centred on (x, shadowY), the ball on x rising from restY by up to
// lift pixels, |sin 3t| of the way, its pentagon turning 90 degrees a second.
void drawBouncingBall(int x, int shadowY, int restY, int lift, float t);
