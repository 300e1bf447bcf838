// The localization layer: every visible text is French in the code, other
// languages come from catalogue files beside the program.
//
// A catalogue is "<code>.tsv" in the catalogue directory: UTF-8 lines
// "key<TAB>value", where the key is the French text as the program passes it
// (with numbered placeholders such as "{0}" or "{1:d}") or a symbolic key read
// with label(); "@name" gives the language's display name. French is built in,
// always listed first, and never read from a file. The chosen language is kept
// in the preference file (one line, the code).
//
// Everything here runs on the main thread. Before init() the layer is usable:
// French is current and every text comes back unchanged.
#pragma once

#include <string>
#include <vector>

namespace i18n {

struct Language {
    std::string code;  // the catalogue's file stem ("en"); "fr" for the built-in French
    std::string name;  // display name: the catalogue's "@name"; "Français" for French
};

// Catalogues and selection ----------------------------------------------------
// Scans dirPath for catalogues, rebuilds the language list, forgets every
// protected text, then selects French and the preference file's language.
void init(const std::string& dirPath, const std::string& prefPath);
// Makes a listed language current (re-reading its catalogue, also when it is
// current already); persist writes the preference file. False with lastError()
// set when the code is not listed ("Unknown language"), its catalogue cannot be
// read ("Cannot read language catalog": nothing changes) or the preference
// cannot be written ("Cannot save language preference": the language has
// changed, the old preference file stays).
bool select(const std::string& code, bool persist);
const std::vector<Language>& languages();  // French first, then by code
const std::string& language();             // the current code
const std::string& lastError();            // English message of the last failed select, "" after a success
int revision();                            // grows by one at each successful select
std::string fontPath();                    // the catalogue directory + "/font.ttf"
// The display names of all languages then every translation of the current
// catalogue, concatenated: the characters the interface font must hold.
std::string glyphText();

// Translation -------------------------------------------------------------------
// The text in the current language; a text no entry matches comes back as its
// French source. Never fails, whatever the catalogue holds.
std::string text(const std::string& s);
// The catalogue's translation of a symbolic key, or fallback with French
// current or the key missing. The pointer stays valid for the whole run.
const char* label(const char* key, const char* fallback);
// The word form of a count of n for the current language: one (singular) or
// many (plural). French takes the singular for 0 and 1, English for 1 only;
// other catalogues follow French. The French source is written in the form
// the reader's language needs, and the catalogue holds a key for each form
// (fmt("%d saison%s", n, plural(n, "", "s")) gives "0 saison" in French and
// "0 saisons", translated "0 seasons", in English).
const char* plural(long long n, const char* one, const char* many);
// Called with each piece of text that nothing in the catalogue, no protected
// name and no pattern matched while a text was translated (once per text until
// the translation cache is emptied). Null, the default, calls nothing. Used by
// the test scenes to list what the English catalogue lacks.
using MissHook = void (*)(const std::string& piece);
void setMissHook(MissHook hook);  // also empties the translation cache
// Marks a text never to be translated (club, stadium, player and language
// names). Texts of 3 bytes or fewer are ignored.
void protect(const std::string& name);

}  // namespace i18n
