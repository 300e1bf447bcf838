// A raw save held in memory as compressed pieces: the copy a load keeps of
// the running career while the file is read. Each piece is compressed on its
// own as soon as it is made, in any order, and its raw bytes freed at once,
// so that making the copy holds little more than the copy itself; it is
// read back only when the file is refused.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct RawSaveBytes;
struct SavePieces;

struct SaveCopy {
    struct Piece {
        std::unique_ptr<char[]> bytes;  // an LZ4 block
        uint32_t stored = 0;
        uint32_t rawLen = 0;
    };
    std::vector<Piece> pieces;  // in the raw save's order
    uint64_t rawBytes = 0;      // of all the pieces
    uint64_t storedBytes = 0;

    bool empty() const { return pieces.empty(); }
};

// Makes every piece of `source` on a few threads, each compressed into
// `copy` (cleared first). False, with `copy` empty, when a piece refuses or
// memory is refused. The progress screen is drawn meanwhile.
[[nodiscard]] bool saveCopyMakePieces(const SavePieces& source, SaveCopy& copy);

// The raw save `copy` holds, decoded whole into `raw`; false, `raw` empty,
// when memory is refused or a piece does not decode to its length.
[[nodiscard]] bool saveCopyDecode(const SaveCopy& copy, RawSaveBytes& raw);
