// The sporting-director career's operations (state in sporting.h).
//
// The start, the posts and the job offers (sporting_start.cpp), the mandate
// and the president's decisions (sporting_mandate.cpp) and the steps the
// season drives (sporting.cpp). The career's own hooks and its spending gate
// are Career members (career/career.h): sportingStart, sportingPrepare,
// sportingMatch, sportingTick, sportingSeasonEnd, sportingTransfer and
// sportingSpend.
//
// The operations the player triggers return true on success, else false;
// either way a French message goes into `err` for the toast. None acts
// outside a sporting-director career (SportingCareer::active clear).
//
// The player reaches them from the sporting-director hub (screen 79): the
// president's meetings and project, the head coach's hiring, the applications
// and the renewal of the mandate; the board's approval of a transfer
// (sportingBoard) is asked from the director's office (screen 77).
#pragma once

#include <string>

#include "club/extensions/sporting.h"

struct Career;

constexpr int SPORTING_SKILLS = 15;

// Month index of a season date in weeks: trunc(date / 4.2), unclamped.
int sportingMonthIndex(double date);
// year x 12 + the month index of the career's date.
int sportingMonthStamp(const Career& career);

// The career's journal: one entry (the oldest goes past 240), its news line
// "[Direction sportive] " + text and, but for a match report (kind 1), an
// entry of the user club's museum while the director holds a post.
void sportingJournal(Career& career, int kind, const std::string& text);

// Experience points for one skill 0..14; a hundred points make a skill point
// up to 99, then they pile up to 65,000.
void sportingLearn(Career& career, int skill, int points);

// How well the coach suits the director, 0..100.
int sportingCompatibility(const SportingCareer& career, const SportingCoach& coach);

// The head coach the club would hire at that level for that seed index; the
// same arguments always give the same coach. contractYear is left at 0.
SportingCoach sportingCoachCandidate(int club, int level, int index);

// Whether a league target is reached at that rank of a table of `size`
// clubs: 0 survival (two places above the bottom, of at least three),
// 1 the first half, 2 the top three, any other the title.
bool sportingTargetMet(int target, int rank, int size);

// Takes up the post at a club (leaving the current one first); an index that
// names no team is ignored.
void sportingAttach(Career& career, int club);
// The journal's line on the post just taken, with the power and objective
// its terms give (written once they are settled).
void sportingAnnouncePost(Career& career);

// Rebuilds the job offers once a month (kept, with their marks, within it).
void sportingJobs(Career& career);

// The president's one-off approval of a precise deal.
bool sportingBoard(Career& career, int playerId, int fee, int wage, std::string& err);
// A decision meeting, one a month: 0 budget reallocation, 1 change of head
// coach, any other value the youth project.
bool sportingMeeting(Career& career, int kind, std::string& err);
// Submits the 1-, 3- and 5-season project of projectTargets.
bool sportingProject(Career& career, std::string& err);
// Renews the director's own contract for three seasons.
bool sportingRenew(Career& career, std::string& err);
// Keeps and renews the club's coach (replace false) or hires the candidate.
bool sportingHireCoach(Career& career, const SportingCoach& candidate, bool replace, std::string& err);
// Applies for the club's offer, or negotiates it.
bool sportingApply(Career& career, int club, bool negotiate, std::string& err);
// Leaves the post: kind 0 or less at once with `text` as the status, 1 at the
// end of the season, 2 or more at the end of the contract.
void sportingLeave(Career& career, int kind, const std::string& text);
