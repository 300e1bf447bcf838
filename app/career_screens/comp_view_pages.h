// The pages of the competition view that its frame (comp_view.cpp) hands a
// frame to, and the helpers they share with it. R is the y of the mode tabs,
// C the top of the content below the group buttons, `base` the footer's
// start ("Tab : onglet", with the phase keys when there are several stages).
#pragma once

#include <string>

struct Competition;
struct Stage;

bool cvControlled(int team);  // one of the season's controlled teams
void cvBackKey();             // the back key: the picker when it browses, else the browser
void cvResetList();           // the page's list back to its top
// A footer hint translated on its own, after three spaces, so that a footer
// joined from hints reads whole in every language.
std::string cvHint(const char* hint);

void cvResults(const Competition& c, const Stage& stage, int C, const std::string& base, bool groups);
void cvBracket(const Competition& c, int R);
void cvScorers(int R, const std::string& base);
void cvRules(int R, const std::string& base);
