// Loading a career from any bytes, taken both as a save container and as a
// raw save: the loader must refuse what is wrong without a crash, leave the
// running career as it was when it refuses, and give a career that saves and
// loads back to the same bytes when it accepts.
//
// The loader starts from the small test world (tests/support/small_career.h),
// given through its world seam instead of a full world build, so that each
// input costs little; the seeds are saves of the small career.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "career/save/container.h"
#include "career/save/raw_save.h"
#include "tests/support/small_career.h"
#include "world/rng.h"

namespace {

World g_baseWorld;          // the default world of every load
SmallCareerWorld g_made;    // its clubs
std::string g_runningSave;  // the raw save of the running career

void resetRunningCareer() {
    g_world = g_baseWorld;
    g_career = Career();
    g_intl = IntlState();
    g_rng = Rng(0xC0FFEE);  // the small career's league draws on it
    fillSmallCareer(g_made);
}

// A load that refuses leaves the running career as it was; one that accepts
// gives a career whose own save loads back to the same bytes.
void tryLoad(std::string_view bytes) {
    if (!rawLoadBytes(g_career, bytes)) {
        if (rawSaveBytes(g_career) != g_runningSave) std::abort();
        return;
    }
    const std::string again = rawSaveBytes(g_career);
    if (again.empty() || !rawLoadBytes(g_career, again) || rawSaveBytes(g_career) != again) std::abort();
    resetRunningCareer();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_made = buildSmallCareerWorld();
    g_baseWorld = g_world;
    g_loadWorldSource = [](World& w) { w = g_baseWorld; };
    resetRunningCareer();
    g_runningSave = rawSaveBytes(g_career);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string raw;
    if (saveContainerDecode(data, size, &raw) == 1) tryLoad(raw);
    tryLoad(input);
    return 0;
}
