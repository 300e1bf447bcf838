// The radio and television invitations of the user's coach (screen 87): a
// show chosen by the level the club plays at, three questions with three
// answers each (cautious, confident, bold) whose effects on the president,
// the supporters and the dressing room apply at once, then a report; closing
// the report pays the show's fee and writes a news line.
#pragma once

#include <string>

// One question: a format (rows 0 and 1 take the club's name), three answers,
// and per answer its effects on the president, the supporters, the dressing room.
struct MediaQuestion {
    const char* question;
    const char* answers[3];
    int effects[3][3];
};
constexpr int NUM_MEDIA_QUESTIONS = 11;
// 0..7 ordinary, 8 the light closing question, 9 for a club near the bottom
// of its table, 10 for the league leader.
extern const MediaQuestion MEDIA_Q[NUM_MEDIA_QUESTIONS];

// Channel kinds 0..3: national, second division's, regional, local radio.
constexpr int NUM_MEDIA_KINDS = 4;
extern const char* const KINDN[NUM_MEDIA_KINDS];
extern const int MEDIA_FEE[NUM_MEDIA_KINDS];   // thousands of euros

struct MediaShow {
    const char* show;
    const char* channel;
};
extern const MediaShow SHOW[NUM_MEDIA_KINDS];
extern const MediaShow ITW[NUM_MEDIA_KINDS];

extern const char* const MEDIA_TONE[3];

// The current invitation.
extern int g_mediaKind;              // 0..3
extern std::string g_mediaShow, g_mediaChannel;
extern int g_mediaHost;              // row of TV_HOSTS
extern int g_mediaQ[3];              // rows of MEDIA_Q
extern int g_mediaStep;              // 0..2 the question on screen, 3 the report
extern int g_mediaA;                 // answer to the current question, -1 none yet
extern int g_mediaHi;                // answer the arrows highlight, -1 none yet
extern float g_mediaT;               // seconds since the step or the answer changed
extern int g_mediaTot[3];            // sums: president, supporters, dressing room
extern std::string g_mediaEffect;    // the last answer's effects

// The invitation's questions for the club, the year and the invitation number
// (1 the first of the season), with `first` the first question.
void mediaQuestions(int club, int year, int invitation, int first, int out[3]);
// The channel kind for a league tier (0 the top, negative none).
int mediaKindOfTier(int tier);
// Applies answer 0..2 to the current question.
void mediaApply(int answer);
// Closes the report: pays the fee, writes the news line, back to the hub.
void mediaClose();
// The host's farewell to the club's short name at that date of the season
// (weeks from 1 August): the season's end is wished only from March.
std::string mediaFarewell(const std::string& club, double date);
// Screen 87.
void screenMedia();
