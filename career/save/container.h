// The save container: every career save on disk is a raw save (the bytes of
// career/save/codec.h) in a checked and compressed wrapper.
//
// File layout, integers little-endian, no alignment:
//   0  4  magic "ZRVZ"
//   4  4  version, 2
//   8  4  flags: bit 0 set when the chunks are LZ4 blocks, clear when stored
//  12  8  raw size in bytes
//  20  4  CRC-32 of the whole raw save (zlib's)
//  24  4  chunk count: the raw size in 16 MiB pieces, rounded up
//  28  ... the chunks: raw length (4), stored length (4), then the payload, an
//          LZ4 block of that chunk alone or its raw bytes
// An empty raw save is the 28-byte header alone, with CRC 0 and no chunk.
//
// Writing never touches the existing save until a new file has been written
// beside it, flushed to disk, read back whole and verified; the previous save
// then becomes "<path>.bak". At every instant the path or its backup holds a
// complete verified save. The chunks are compressed side by side, each with
// the CRC of its raw bytes and of its stored bytes; the file read back is
// verified against the latter (its header, every chunk's lengths and stored
// bytes as they were made), without decoding it again.
//
// Reading trusts nothing in the file: the raw size is checked against the
// writer's limit and what the bytes present could expand to, then every
// chunk's lengths and every LZ4 sequence are walked, so that no output is
// allocated before the file is shown to expand to exactly its raw size; the
// chunks are then decoded one by one into it and refused memory fails the open.
//
// Neither side prints anything: the result is the only report, and the save
// entry turns it into its own messages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/paths.h"

inline constexpr uint32_t ZRV_MAGIC = 0x5A56525A;        // "ZRVZ" read as a little-endian uint32
inline constexpr uint32_t ZRV_VERSION = 2;
inline constexpr uint32_t ZRV_HEADER_BYTES = 28;
inline constexpr uint32_t ZRV_CHUNK = 16777216;           // raw bytes of every chunk but the last
inline constexpr uint32_t ZRV_MAX_STORED = 16843025;      // LZ4's bound for a full chunk
inline constexpr uint64_t ZRV_MAX_RAW = 2147483647;       // the largest raw save the writer makes
// The largest file that is not a container read whole as a raw save of an
// older version: far above what a real career's raw save reaches (184 MB
// after five seasons), far below what a stray file could make a load hold.
inline constexpr uint64_t ZRV_MAX_OLD_RAW = 512ull << 20;

// Seconds spent by the last successful write: [0] making the raw save's
// pieces and compressing its chunks, up to the last chunk compressed (the
// file is written meanwhile), [1] finishing the temporary file up to its close
// (flush and fsync included), [2] reading it back, verifying and replacing the
// save, [3] total.
extern double g_saveTimes[4];

// CRC-32 (zlib's, as in Ethernet) continued from `crc` (0 to start); a length
// of 0 returns `crc` unchanged.
uint32_t saveCrc32(const void* data, size_t len, uint32_t crc);

// Packs `raw` into a container at `path` (LZ4 blocks when `compress`, stored
// chunks otherwise) and installs it, the previous save becoming "<path>.bak".
// False, with the save and its backup untouched and no "<path>.tmp" left,
// when anything fails, the cause in `failure` when given; a raw save larger
// than ZRV_MAX_RAW is refused. Only a plain file at `path` becomes the
// backup: a folder, a link or anything else there refuses the save. The
// temporary file is made by createTemporaryFile (platform/paths.h): never
// through a link left at its name. The write names its steps on the
// progress screen (platform/progress.h).
[[nodiscard]] bool saveContainerWriteBytes(std::string_view raw, const std::string& path, bool compress,
                                           WriteFailure* failure = nullptr);
// The same from a raw save file, deleted after a success (kept on a failure:
// the caller deletes it).
[[nodiscard]] bool saveContainerWrite(const std::string& rawPath, const std::string& path, bool compress,
                                      WriteFailure* failure = nullptr);

// What an interrupted write left at "<path>.tmp", looked at when the game
// starts: a whole verified container where the save itself is missing (a
// write stopped between its two renames) takes the save's place; anything
// else there (a partial file, a link, an empty folder) is removed. A folder
// with something in it is left, and a save refuses to write through it.
enum class SaveLeftover { None, Restored, Removed, Kept };
SaveLeftover saveContainerRecover(const std::string& path);

// A raw save made in pieces, several at once: the raw save is the pieces
// joined in order. Each chunk is compressed as soon as the pieces that hold it
// are made, side by side with the pieces still being made, and written as soon
// as the chunks before it are.
struct SavePieces {
    size_t count = 0;
    // Writes piece i into `out` (empty on entry); false refuses the save. Called
    // once for every piece, from several threads at once.
    std::function<bool(size_t i, std::string& out)> make;
    uint64_t expectedBytes = 0;  // about what the pieces will make, for the progress bar; 0 unknown
    // About what each piece will make (empty: unknown), which bounds how far
    // the pieces are made ahead of the chunks written.
    std::vector<size_t> expectedSizes;
};
// saveContainerWriteBytes for the raw save the pieces make.
[[nodiscard]] bool saveContainerWritePieces(const SavePieces& pieces, const std::string& path, bool compress,
                                            WriteFailure* failure = nullptr);

// Opens the container at `path` into `raw`. 1: `raw` holds the verified raw
// save. 0: the file does not begin with the magic, so it is not a container,
// and `raw` holds its bytes as they are (a raw save of an older version).
// -1: anything else (missing, short, damaged or forged file, memory refused),
// `raw` empty.
[[nodiscard]] int saveContainerOpenBytes(const std::string& path, std::string& raw);
// The same, writing the verified raw save to `outPath` (through a temporary
// file); 0 writes nothing, and -1 also when the output cannot be written.
[[nodiscard]] int saveContainerOpen(const std::string& path, const std::string& outPath);

// Decodes a whole container held in memory: 1, 0 or -1 as above. With a null
// `raw` the chunks are only checked (one chunk of memory at a time).
[[nodiscard]] int saveContainerDecode(const void* data, size_t size, std::string* raw);

// Checks a whole container held in memory as saveContainerDecode with a null
// output does, on CHECK_WORKERS threads at most (each holds one chunk's raw
// bytes while it checks it): for a load that checks the file before it lets
// the running career go. `read` is called with each chunk's stored bytes once
// they are checked (from the checking threads). 1, 0 or -1 as above.
inline constexpr unsigned CHECK_WORKERS = 2;
[[nodiscard]] int saveContainerCheck(const void* data, size_t size,
                                     const std::function<void(const void* stored, size_t bytes)>& read);

// A raw save decoded for a load: memory written once, by the threads that
// decode its chunks (a string would be filled with zeros first).
struct RawSaveBytes {
    std::unique_ptr<char[]> data;
    size_t size = 0;
    std::string_view view() const { return std::string_view(data.get(), size); }
};
// saveContainerDecode into such memory (empty unless 1).
[[nodiscard]] int saveContainerDecodeInto(const void* data, size_t size, RawSaveBytes& raw);

// saveContainerOpenBytes in two steps, for a load that looks at the raw
// save's header before the whole file is decoded: the file mapped whole (the
// system's cached pages, nothing copied; read where it cannot be mapped)...
struct SaveFileBytes {
    const unsigned char* data = nullptr;  // the file, or its first bytes when it is longer than any container
    size_t size = 0;
    uint64_t fileSize = 0;                // its size on disk
    std::string copy;                     // the bytes, when the file was read rather than mapped
    void* map = nullptr;
    size_t mapSize = 0;

    SaveFileBytes() = default;
    SaveFileBytes(const SaveFileBytes&) = delete;
    SaveFileBytes& operator=(const SaveFileBytes&) = delete;
    ~SaveFileBytes();  // unmaps the file
    // Unmaps the file, or frees its copy, once it is decoded: empty after.
    void release();
    // Lets the mapped file's pages go from the process's memory while it
    // waits (a load first puts the running career aside), then maps them
    // again at once from the system's cache before they are read. A copy
    // stays as it is.
    void unmapPages();
    void mapPagesAgain();
};
[[nodiscard]] bool saveContainerRead(const std::string& path, SaveFileBytes& file);
// saveContainerCheck of the file read: a mapped file's pages go from the
// process's memory as each chunk is checked (they stay in the system's
// cache), so that the check holds little beside the running career.
[[nodiscard]] int saveContainerCheckFile(SaveFileBytes& file);
// ...then decoded: 1, 0 or -1 with `raw` as saveContainerOpenBytes gives them.
[[nodiscard]] int saveContainerUnpack(SaveFileBytes& file, std::string& raw);
[[nodiscard]] int saveContainerUnpack(SaveFileBytes& file, RawSaveBytes& raw);
// The first n bytes of the raw save inside a container held in memory,
// decoded from the start of its first chunk alone: nothing in the rest of the
// file is checked. False when the bytes are not a container of this version
// or its first chunk does not give n bytes.
[[nodiscard]] bool saveContainerPeek(const void* data, size_t size, void* out, size_t n);

// For tests: the steps of a write, each reported to `g_saveStepHook` (when
// set) once done.
enum class SaveStep {
    Written,   // the temporary file holds the whole container
    Synced,    // it is flushed to disk and closed
    Verified,  // it was read back, its bytes matching the chunks' CRCs
    Rotated,   // the previous save is now "<path>.bak"
    Renamed,   // the temporary file is now the save
};
extern void (*g_saveStepHook)(SaveStep step, const std::string& path);
