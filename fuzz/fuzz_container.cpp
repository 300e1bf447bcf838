// Opening a save container made of any bytes: the checked decode must refuse
// what is wrong without a crash, and what it accepts must be consistent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "career/save/container.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string raw;
    int kept = saveContainerDecode(data, size, &raw);
    int checked = saveContainerDecode(data, size, nullptr);  // the write's verification
    if (kept != checked) std::abort();
    if (kept != 1 && !raw.empty()) std::abort();
    if (kept == 1) {
        uint64_t rawSize;
        uint32_t crc;
        std::memcpy(&rawSize, data + 12, 8);
        std::memcpy(&crc, data + 20, 4);
        if (raw.size() != rawSize || saveCrc32(raw.data(), raw.size(), 0) != crc) std::abort();
    }
    return 0;
}
