// The training drills' records: the best score of each of the seven drills,
// kept in memory for the run and in the text file "entrainement.txt" in the
// working directory, and the last finished series the training centre shows.
//
// The file holds one line "<drill>=<best>" for each drill 1..7, in order. It is
// read once per run; a series that beats its drill's record rewrites it whole
// (a temporary file renamed over the old one, so a failed write keeps the old
// records and only the run's memory holds the new one).
#pragma once

#include <string>

constexpr int TRAIN_DRILLS = 7;                 // drills 1..7
constexpr char TRAIN_RECORD_FILE[] = "entrainement.txt";

extern int g_trainBest[TRAIN_DRILLS + 1];       // best score 0..10 of drill d at index d; 0 no record; index 0 unused
extern bool g_trainBestLoaded;                  // the record file has been read in this run
extern int g_trainLastDrill;                    // drill of the last finished series
extern int g_trainLastScore;                    // its score, -1 when no series is to be shown
extern float g_trainLastT;                      // seconds its box has been shown

// Reads the record file into g_trainBest on its first call of the run; later
// calls do nothing. A missing file leaves every record as it is. Pairs
// "<drill>=<best>" separated by white space are read until the first one that
// does not match (or whose numbers do not fit an int): a drill outside 0..7 is
// skipped, a best is brought into 0..10.
void trainBestLoad(const char* path = TRAIN_RECORD_FILE);
// The same reading from text, into `best`; returns the pairs taken.
int trainBestParse(const std::string& text, int best[TRAIN_DRILLS + 1]);
// The file's text for the records in `best`: seven lines, drills 1..7.
std::string trainBestText(const int best[TRAIN_DRILLS + 1]);
// The end of a series: it becomes the last series shown (its box clock at 0)
// and, for a drill 1..7 whose score beats its record, the record is replaced
// and the file rewritten. True when the file was rewritten.
bool trainRecordSeries(int drill, int score, const char* path = TRAIN_RECORD_FILE);
// Forgets what the run has read (tests): records 0, file not read, no series.
void trainRecordsReset();
