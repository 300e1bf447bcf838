// The save readers: every primitive read, in both encodings, driven by the
// input (tests/support/save_read_ops.h).
#include <cstddef>
#include <cstdint>

#include "tests/support/save_read_ops.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    save_read_ops::run(data, size);
    return 0;
}
