// Placeholder until the test harness issue (#31): no scenario is known, so
// every name leaves the program as started; the frame loop still takes its
// screenshots and ends after VRLX_FRAMES frames.
#include "app/test_harness.h"

void appTestStart(const char*) {}
