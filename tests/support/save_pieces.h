// A save section's pieces, each written into its own writer as the save's
// threads would and joined in the section's order: last first to show that no
// piece leans on one written before it, or in order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "career/save/codec.h"

inline std::string joinSavePieces(const std::vector<std::function<void(Writer&)>>& pieces, bool packed,
                                  bool lastFirst) {
    std::vector<std::string> bytes(pieces.size());
    for (size_t n = 0; n < pieces.size(); ++n) {
        const size_t k = lastFirst ? pieces.size() - 1 - n : n;
        Writer w;
        w.packed = packed;
        pieces[k](w);
        bytes[k] = std::move(w.bytes);
    }
    std::string joined;
    for (const std::string& b : bytes) joined += b;
    return joined;
}
