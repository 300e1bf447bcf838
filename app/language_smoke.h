// The built-in language test: a fixed script of input over about 90 frames
// that chooses English on the language screen with the mouse, switches
// language from the options with the keyboard and a gamepad's Start, and
// reloads the saved preference. Its test scene sets g_languageSmoke.
#pragma once

// One frame of the script; `frame` counts from 1. Replaces this frame's menu
// input. A failed check appends "FAIL <step>" to "language-ui-test.txt" and
// ends the process at once with status 9; the last step writes the PASS line.
void languageSmokeStep(int frame);

constexpr char LANGUAGE_TEST_FILE[] = "language-ui-test.txt";
