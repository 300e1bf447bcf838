// Where the tests and benchmarks find the source tree and the build folder.
// The two paths live in one small unit (tree_paths.cpp), built with them, so
// that no other unit holds an absolute path: the compiler cache then serves a
// clone of the tree in another folder.
#pragma once

const char* treeSourceDir();   // the top of the source tree
const char* treeBuildDir();    // the build folder the tests run from

#define ZV_SOURCE_DIR treeSourceDir()
#define ZV_BUILD_DIR treeBuildDir()
