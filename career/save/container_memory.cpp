// The save container made in memory: the chunks the pipeline compresses are
// appended one after the other behind the header, as the file's writer
// would write them, without a file, a flush or a read back.
#include <zlib.h>

#include <new>

#include "career/save/container.h"
#include "career/save/container_internal.h"

using namespace save_container;

bool saveContainerMakePieces(const SavePieces& pieces, std::string& out) {
    out.clear();
    bool ok = true;
    uint32_t crc = 0, chunks = 0;
    ChunkPipeline pipeline;
    startPipeline(pipeline, &pieces, {}, true);
    try {
        // Room for about what the raw save compresses to, so that the bytes
        // are seldom moved.
        out.reserve(ZRV_HEADER_BYTES + pieces.expectedBytes / 2);
        out.append(ZRV_HEADER_BYTES, '\0');
        for (size_t c = 0;; ++c) {
            PipelineChunk* chunk = nextChunk(pipeline, c);
            if (!chunk) break;
            unsigned char sizes[8];
            put32(sizes, chunk->rawLen);
            put32(sizes + 4, chunk->stored);
            out.append(reinterpret_cast<const char*>(sizes), sizeof sizes);
            out.append(chunk->payload.get(), chunk->stored);
            crc = c == 0 ? chunk->rawCrc : (uint32_t)crc32_combine(crc, chunk->rawCrc, (z_off_t)chunk->rawLen);
            ++chunks;
            chunkWritten(pipeline, c);
        }
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    if (!finishPipeline(pipeline, ok)) {
        out = std::string();
        return false;
    }
    unsigned char header[ZRV_HEADER_BYTES];
    putHeader(header, true, pipeline.prefixBytes, crc, chunks);
    out.replace(0, ZRV_HEADER_BYTES, reinterpret_cast<const char*>(header), ZRV_HEADER_BYTES);
    return true;
}
