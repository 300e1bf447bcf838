/*
 * Both macros must be defined by the build for this unit.
 */
#include "tests/support/tree_paths.h"

const char* treeSourceDir() { return ZV_SOURCE_PATH; }
const char* treeBuildDir() { return ZV_BUILD_PATH; }
