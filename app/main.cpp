// Program entry.
#include "app/cli.h"

int main(int argc, char** argv) {
    CommandLine cl = parseCommandLine(argc, argv);
    for (int i = 0; i < cl.saveProfile; ++i) applySaveProfile();
    if (cl.validateFrance) return runValidateFrance();
    return 0;
}
