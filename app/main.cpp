// Program entry: the command line first, then the game.
#include "app/cli.h"
#include "app/window.h"
#include "platform/hugepages.h"

int main(int argc, char** argv) {
    prepareHugePages();
    CommandLine cl = parseCommandLine(argc, argv);
    for (int i = 0; i < cl.saveProfile; ++i) applySaveProfile();
    if (cl.validateFrance) return runValidateFrance();
    return runGame();
}
