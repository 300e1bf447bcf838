#include "career/stage_end.h"

void onStageDoneHook(int, int) {}

void onCompetitionDoneHook(int) {}
