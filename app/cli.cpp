#include "app/cli.h"

#include <cstdio>
#include <cstring>

#include "platform/env.h"

CommandLine parseCommandLine(int argc, char** argv) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--save-profile") == 0) ++cl.saveProfile;
    if (argc >= 2 && std::strcmp(argv[1], "--validate-france") == 0) cl.validateFrance = true;
    return cl;
}

void applySaveProfile() {
    putEnv("VRLX_SAVE_PROFILE=1");
    if (!std::freopen("save_profile.txt", "a", stderr))
        std::fprintf(stdout, "SHELL: cannot append standard error to save_profile.txt\n");
}

int runValidateFrance() {
    // The French senior pyramid is not part of the world yet.
    return 2;
}
