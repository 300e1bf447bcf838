// The sporting-director hub's pages on the director himself (profile and
// contract, career, job offers, journal): the texts they show, for the tests
// and benchmarks. The pages themselves are sdPageProfile, sdPageCareer,
// sdPageJobs and sdPageCalendar (sporting_hub.h).
#pragma once

#include <string>

struct SportingJob;

// The name of the director's skill 0..14.
std::string sdSkillName(int skill);
// Page 1's text panel: the profile, the contract and the fifteen skills.
std::string sdProfileText();
// Page 16's text panel: the posts held, then the players traded.
std::string sdCareerText();
// Page 17's row of an offer.
std::string sdJobLabel(const SportingJob& job);
// Page 18's text panel: the transfer window, then the journal newest first.
std::string sdCalendarText();
