// The rules page of a competition: one French text built line by line. A line
// "# " is the page title, "## " a section heading, "- " a bullet; every line
// ends with a line break.
//
// Career::divisionRules (career/rules_text.cpp) writes the title, picks the
// body by kind and format and ends with the match-sheet and discipline
// sections; the bodies of the continental and international competitions live
// in career/rules_text_intl.cpp. The line builders below are shared by both.
#pragma once

#include <string>

struct Career;
struct Competition;
struct Pool;
struct Pyramid;

// Appends the tie-break block of table mode `mode` (0..5; any other value the
// plain goal-difference block), each line already a bullet.
void tbLines(int mode, std::string& text);

// The pyramid and pool of the career that a league's identifier (pyramid x
// 100000 + pool x 100 + group) names; false, with nothing written, when it
// names none (a negative identifier, an edited or a loaded league).
bool leaguePoolOf(const Career& career, int id, const Pyramid*& pyramid, const Pool*& pool);

namespace rules {

void heading(std::string& text, const std::string& h);   // "## h"
void bullet(std::string& text, const std::string& b);    // "- b"
// "En cas d'égalité": extra time then a shoot-out, or a shoot-out straight
// away followed, with finalExtraTime, by the line of the final's extra time.
void drawRule(std::string& text, bool extraTime, bool finalExtraTime);
// "Matchs aller-retour": aggregate score, then away goals or extra time.
void twoLegsRule(std::string& text, bool awayGoals);

// The body of a competition that is neither a league, a national or regional
// cup, a super cup of the regions nor the youth-centre cup; nothing for a
// competition no body fits.
void continentalBody(const Career& career, const Competition& comp, std::string& text);

}  // namespace rules
