/*
 * Turns the launch arguments into a small record and carries out the options on request. The
 * French check builds the shared world, finds one pyramid and turns the validator's list of
 * problems into printed lines and an exit code.
 */
#include "app/cli.h"

#include <cstdio>
#include <cstring>

#include "platform/env.h"
#include "world/france_tables.h"
#include "world/france_validate.h"
#include "world/pyramid.h"
#include "world/world.h"

CommandLine parseCommandLine(int argc, char** argv) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--save-profile") == 0) ++cl.saveProfile;
    if (argc >= 2 && std::strcmp(argv[1], "--validate-france") == 0) cl.validateFrance = true;
    return cl;
}

void applySaveProfile() {
    putEnv("VRLX_SAVE_PROFILE=1");
    // freopen closes the old stream even when it fails, so standard error can no longer carry the
    // message and it goes to standard output.
    if (!std::freopen("save_profile.txt", "a", stderr))
        std::fprintf(stdout, "SHELL: cannot append standard error to save_profile.txt\n");
}

int runValidateFrance() {
    g_world.build();
    return reportFrenchPyramid(g_basePyramids, stdout);
}

int reportFrenchPyramid(const std::vector<Pyramid>& pyramids, std::FILE* out) {
    const Pyramid* france = nullptr;
    for (const Pyramid& p : pyramids)
        if (p.key == "FRA" && p.region < 0) {
            france = &p;
            break;
        }
    if (!france) return 2;
    std::vector<std::string> problems = validateFrancePyramid(*france, true, false);
    for (const std::string& problem : problems) std::fprintf(out, "ERROR %s\n", problem.c_str());
    std::fprintf(out, "%s: %d imported senior teams\n", problems.empty() ? "PASS" : "FAIL", NUM_FR_OFFICIAL_2627);
    return problems.empty() ? 0 : 1;
}
