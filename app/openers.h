// Screen openers: each resets the state of the screen it opens, stores the
// screen to return to where it takes one, and makes that screen current.
#pragma once

// The language choice; it goes on to `back` once a language is chosen.
void openLanguage(int back);
