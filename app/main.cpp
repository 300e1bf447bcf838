// Program entry: the command line first, then the game.
#include <cstdio>
#include <cstdlib>

#include "app/cli.h"
#include "app/window.h"
#include "platform/heap.h"

int main(int argc, char** argv) {
    prepareHeap();
    CommandLine cl = parseCommandLine(argc, argv);
    for (int i = 0; i < cl.saveProfile; ++i) applySaveProfile();
    if (cl.validateFrance) return runValidateFrance();
    const int status = runGame();
    // The game has written all it writes and closed its window. What it
    // still holds (the world and the career, hundreds of thousands of
    // allocations; a replaced career being freed on a thread; a world still
    // being built when quit on the first screens) goes back to the system
    // with the process, rather than being freed piece by piece and waited
    // for while the player waits.
    std::fflush(nullptr);
    std::_Exit(status);
}
