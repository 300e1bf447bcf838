#include "world/pyramid_build.h"

void buildBasePyramids(World&) {}
