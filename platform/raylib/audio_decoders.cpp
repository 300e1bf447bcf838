// Audio file decoders over bytes in memory: WAV (our own parser), OGG Vorbis
// (libvorbisfile), MP3 (libmpg123) and FLAC (libFLAC). Each gives interleaved
// float frames of 1 or 2 channels, finite and within -1..1, and can seek to a
// frame.
//
// The format is told by the file's first bytes, not its name (MP3 also by
// name, as its frames have no fixed signature). Everything a header says is
// bounded before use: channels 1..2, rates 1..384000 Hz, sample sizes the
// format allows, data sizes within the bytes present.
#include "platform/raylib/audio_internal.h"

#include <FLAC/stream_decoder.h>
#include <mpg123.h>
#define OV_EXCLUDE_STATIC_CALLBACKS  // the stdio callbacks: files are read from memory here
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

namespace rlx {

namespace {

// Turns a whole file held in Decoder::bytes into float frames. decoderOpen picks an opener by
// content; the opener fills channels, rate, total and type, and decoderRead and decoderSeek then
// switch on that type. The OGG, MP3 and FLAC libraries pull their input through callbacks that
// share readPos, while WAV is read straight from the bytes. Those libraries keep the address of
// the Decoder, so it must stay in place, with its bytes unchanged, from open to close. Nothing
// here takes a lock on a Decoder, so calls on the same one must not overlap.
constexpr unsigned MAX_RATE = 384000;

uint16_t le16(const unsigned char* p) { return (uint16_t)(p[0] | p[1] << 8); }
// Each byte is widened to uint32_t before its shift: a top byte of 0x80 or more shifted by 24 as a
// plain int would not fit.
uint32_t le32(const unsigned char* p) { return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24; }

inline FLAC__StreamDecoder* fl(Decoder& d) { return (FLAC__StreamDecoder*)d.flac; }

// Gives back false, so that an opener can set the reason and leave in one statement.
bool fail(std::string& why, const char* text) {
    why = text;
    return false;
}

// --- WAV --------------------------------------------------------------------

bool openWav(Decoder& d, std::string& why) {
    const unsigned char* p = d.bytes.data();
    size_t n = d.bytes.size();
    // The length test comes first, as the two comparisons read up to byte 12.
    if (n < 12 || std::memcmp(p, "RIFF", 4) || std::memcmp(p + 8, "WAVE", 4)) return fail(why, "not a WAV file");
    size_t pos = 12;
    bool haveFmt = false;
    unsigned format = 0, bits = 0, block = 0;
    // Walks the chunks, each an 8-byte header (name, size) and its body. Chunks other than the two
    // wanted are stepped over.
    while (pos + 8 <= n) {
        uint32_t size = le32(p + pos + 4);
        size_t body = pos + 8;
        if (!std::memcmp(p + pos, "fmt ", 4)) {
            if (size < 16 || body + 16 > n) return fail(why, "WAV format chunk truncated");
            format = le16(p + body);
            d.channels = le16(p + body + 2);
            d.sampleRate = le32(p + body + 4);
            block = le16(p + body + 12);
            bits = le16(p + body + 14);
            // For 0xFFFE the real format code is read at offset 24 of the chunk. When the chunk or
            // the file is too short for that, 0xFFFE stays and is refused at the data chunk.
            if (format == 0xFFFE && size >= 26 && body + 26 <= n) format = le16(p + body + 24);
            haveFmt = true;
        } else if (!std::memcmp(p + pos, "data", 4)) {
            // The format fields are checked only here, once the data chunk is found, so a format
            // chunk has to come before it.
            if (!haveFmt) return fail(why, "WAV data before its format");
            bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            bool flt = format == 3 && bits == 32;
            if (!pcm && !flt) return fail(why, "WAV sample format not supported");
            if (d.channels < 1 || d.channels > 2) return fail(why, "WAV with more than two channels");
            if (d.sampleRate < 1 || d.sampleRate > MAX_RATE) return fail(why, "WAV sample rate out of range");
            // 16-bit stereo must give 2 * 16 / 8 = 4. As channels and bits are already known to be
            // at least 1 and 8, a block that passes is never 0 and can divide below.
            if (block != d.channels * bits / 8) return fail(why, "WAV block size inconsistent");
            // A data chunk longer than the file is cut to the bytes present.
            size_t avail = std::min<size_t>(size, n - body);
            d.wavData = body;
            d.wavBits = bits;
            d.wavFloat = flt;
            // Whole frames only: 10 bytes present with a block of 4 make 2 frames, and the last 2
            // bytes are left out.
            d.totalFrames = avail / block;
            d.type = MUSIC_AUDIO_WAV;
            return true;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 6.
        pos = body + (size_t)size + (size & 1);
        if (pos < body) break;  // overflow
    }
    return fail(why, "WAV without a data chunk");
}

int readWav(Decoder& d, float* out, int frames) {
    uint64_t left = d.totalFrames - d.position;
    // The minimum is taken in 64 bits, so the result is at most `frames` and fits an int however
    // long the file is.
    int n = (int)std::min<uint64_t>(left, (uint64_t)frames);
    unsigned bytes = d.wavBits / 8;
    // The read place is worked out from position at each call, which is why a WAV seek has only to
    // change position.
    const unsigned char* p = d.bytes.data() + d.wavData + d.position * bytes * d.channels;
    for (int i = 0; i < n * (int)d.channels; ++i, p += bytes) {
        float v;
        switch (d.wavBits) {
        // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 255 gives 127 / 128.
        case 8: v = (p[0] - 128) / 128.0f; break;
        case 16: v = (int16_t)le16(p) / 32768.0f; break;
        // The three bytes go to the top of a 32-bit word and are shifted back down by 8, which
        // carries the sign: FF FF FF becomes -1, not 16777215.
        case 24: v = (float)((int32_t)((uint32_t)p[0] << 8 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 24) >> 8) / 8388608.0f; break;
        default:
            if (d.wavFloat) {
                uint32_t u = le32(p);
                std::memcpy(&v, &u, 4);
                // Must come before the clamp, which would let a NaN through because every
                // comparison with it is false. Infinities are left to the clamp, which makes them
                // 1 or -1.
                if (!(v == v)) v = 0;  // NaN
                v = std::clamp(v, -1.0f, 1.0f);
            } else {
                // Divided as a double, since a float cannot hold every 32-bit integer; rounding to
                // float comes once, at the end.
                v = (float)((int32_t)le32(p) / 2147483648.0);
            }
        }
        out[i] = v;
    }
    return n;
}

// --- OGG ----------------------------------------------------------------------

size_t oggRead(void* buf, size_t size, size_t count, void* h) {
    Decoder& d = *(Decoder*)h;
    // Also keeps the division below from dividing by 0.
    if (size == 0) return 0;
    size_t left = d.bytes.size() - std::min(d.readPos, d.bytes.size());
    // Counts items of `size` bytes, as fread does, so a partial item at the end is not delivered.
    size_t n = std::min(count, left / size);
    std::memcpy(buf, d.bytes.data() + d.readPos, n * size);
    d.readPos += n * size;
    return n;
}

int oggSeek(void* h, ogg_int64_t offset, int whence) {
    Decoder& d = *(Decoder*)h;
    long long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? (long long)d.readPos : (long long)d.bytes.size();
    // Bounding the offset by the file size first keeps base + offset from overflowing. A refused
    // seek leaves readPos as it was.
    if (offset > (long long)d.bytes.size() || offset < -(long long)d.bytes.size()) return -1;
    long long to = base + offset;
    if (to < 0 || to > (long long)d.bytes.size()) return -1;
    d.readPos = (size_t)to;
    return 0;
}

long oggTell(void* h) { return (long)((Decoder*)h)->readPos; }

bool openOgg(Decoder& d, std::string& why) {
    d.vorbis = new OggVorbis_File();
    d.readPos = 0;
    // No close callback: the bytes belong to the Decoder, not to the library. Seek and tell are
    // given so that the stream counts as seekable, which its total length and ov_pcm_seek need.
    ov_callbacks io{oggRead, oggSeek, nullptr, oggTell};
    if (ov_open_callbacks(&d, d.vorbis, nullptr, 0, io) != 0) {
        delete d.vorbis;  // ov_open_callbacks cleared it on failure
        // Null keeps decoderClose from clearing and deleting it again.
        d.vorbis = nullptr;
        return fail(why, "OGG Vorbis stream not readable");
    }
    vorbis_info* info = ov_info(d.vorbis, -1);
    if (!info) return fail(why, "OGG Vorbis stream not readable");
    d.channels = info->channels > 0 ? (unsigned)info->channels : 0;
    // A rate outside 1..MAX_RATE becomes 0 here, before the narrowing cast, and is refused by the
    // test below.
    d.sampleRate = info->rate > 0 && info->rate <= (long)MAX_RATE ? (unsigned)info->rate : 0;
    if (d.channels < 1 || d.channels > 2) return fail(why, "OGG with more than two channels");
    if (d.sampleRate < 1) return fail(why, "OGG sample rate out of range");
    // Negative when the length cannot be told; the total then stays 0, meaning unknown.
    ogg_int64_t total = ov_pcm_total(d.vorbis, -1);
    d.totalFrames = total > 0 ? (uint64_t)total : 0;
    d.type = MUSIC_AUDIO_OGG;
    return true;
}

// A chained stream whose next link changes its channels or rate ends there.
int readOgg(Decoder& d, float* out, int frames) {
    int got = 0, holes = 0;
    while (got < frames) {
        float** pcm = nullptr;
        int link = 0;
        long n = ov_read_float(d.vorbis, &pcm, frames - got, &link);
        // At most 63 gaps are passed over in one call; the next one falls through to the test
        // below and ends the read, so a damaged stream cannot hold the caller here.
        if (n == OV_HOLE && ++holes < 64) continue;  // a gap in the data: decoding goes on after it
        if (n <= 0) break;
        vorbis_info* info = ov_info(d.vorbis, link);
        // Checked before copying, as pcm has one array for each channel of this link and out is
        // laid out for d.channels.
        if (!info || info->channels != (int)d.channels || info->rate != (long)d.sampleRate) break;
        // Interleaves the separate channel arrays: with got = 100 in stereo, i = 2 of channel 1
        // goes to out[205].
        for (long i = 0; i < n; ++i)
            for (unsigned c = 0; c < d.channels; ++c) out[(size_t)(got + i) * d.channels + c] = pcm[c][i];
        got += (int)n;
    }
    return got;
}

// --- MP3 ----------------------------------------------------------------------

mpg123_ssize_t mpgRead(void* h, void* buf, size_t n) {
    Decoder& d = *(Decoder*)h;
    size_t left = d.bytes.size() - std::min(d.readPos, d.bytes.size());
    n = std::min(n, left);
    std::memcpy(buf, d.bytes.data() + d.readPos, n);
    d.readPos += n;
    // 0 at the end of the bytes, which the library takes as the end of the file.
    return (mpg123_ssize_t)n;
}

off_t mpgSeek(void* h, off_t offset, int whence) {
    Decoder& d = *(Decoder*)h;
    long long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? (long long)d.readPos : (long long)d.bytes.size();
    long long to = base + offset;
    if (to < 0 || to > (long long)d.bytes.size()) return -1;
    d.readPos = (size_t)to;
    // The new position is returned, as lseek does, where oggSeek returns 0 for success.
    return (off_t)to;
}

// Either an ID3 tag or a frame header, whose first 11 bits are set: FF FB passes, as FB & E0 is
// E0. So short a mark can turn up in other data, so decoderOpen tries it after the fixed
// signatures.
bool looksLikeMp3(const std::vector<unsigned char>& b) {
    if (b.size() >= 3 && !std::memcmp(b.data(), "ID3", 3)) return true;
    return b.size() >= 2 && b[0] == 0xFF && (b[1] & 0xE0) == 0xE0;
}

bool openMp3(Decoder& d, std::string& why) {
    static std::once_flag once;
    // The library is set up once for the process, even if two threads open their first MP3
    // together.
    std::call_once(once, [] { mpg123_init(); });
    int err = 0;
    d.mpg = mpg123_new(nullptr, &err);
    if (!d.mpg) return fail(why, "MP3 decoder unavailable");
    mpg123_param(d.mpg, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_FLOAT, 0);
    // Empties the list of accepted outputs, which the loop below refills with 32-bit floats alone.
    // readMp3 relies on this, since it has the library write straight into a float buffer.
    mpg123_format_none(d.mpg);
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; ++i) mpg123_format(d.mpg, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    // A failure from here on leaves d.mpg set; decoderOpen then calls decoderClose, which frees
    // it.
    if (mpg123_replace_reader_handle(d.mpg, mpgRead, mpgSeek, nullptr) != MPG123_OK ||
        mpg123_open_handle(d.mpg, &d) != MPG123_OK)
        return fail(why, "MP3 stream not readable");
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(d.mpg, &rate, &channels, &encoding) != MPG123_OK) return fail(why, "MP3 stream not readable");
    if (encoding != MPG123_ENC_FLOAT_32) return fail(why, "MP3 float output unavailable");
    if (channels < 1 || channels > 2 || rate < 1 || rate > (long)MAX_RATE) return fail(why, "MP3 format out of range");
    d.channels = (unsigned)channels;
    d.sampleRate = (unsigned)rate;
    // Parses the whole file so that the length below is exact and not an estimate from the first
    // frames.
    mpg123_scan(d.mpg);
    off_t length = mpg123_length(d.mpg);
    d.totalFrames = length > 0 ? (uint64_t)length : 0;
    d.type = MUSIC_AUDIO_MP3;
    return true;
}

int readMp3(Decoder& d, float* out, int frames) {
    // Counted in bytes, as mpg123_read does: 512 stereo frames are 512 * 2 * 4 = 4096.
    size_t want = (size_t)frames * d.channels * sizeof(float), got = 0;
    int tries = 0;
    while (got < want && tries < 64) {
        size_t done = 0;
        int r = mpg123_read(d.mpg, (unsigned char*)out + got, want - got, &done);
        // Added before the result is looked at, because a call that reports the end or a new
        // format can still have delivered bytes.
        got += done;
        if (r == MPG123_DONE || (r != MPG123_OK && r != MPG123_NEW_FORMAT)) break;
        if (r == MPG123_NEW_FORMAT) {
            long rate = 0;
            int ch = 0, enc = 0;
            mpg123_getformat(d.mpg, &rate, &ch, &enc);
            // A new format equal to the one found at opening is only an announcement, and reading
            // goes on.
            if ((unsigned)ch != d.channels || (unsigned)rate != d.sampleRate) break;  // a changing stream ends here
        }
        // Calls that give nothing are counted over the whole read, and 64 of them end it, so the
        // loop cannot spin on a stream that yields no sound.
        if (done == 0) ++tries;
    }
    return (int)(got / (d.channels * sizeof(float)));
}

// --- FLAC ---------------------------------------------------------------------

FLAC__StreamDecoderReadStatus flacRead(const FLAC__StreamDecoder*, FLAC__byte buffer[], size_t* bytes, void* h) {
    Decoder& d = *(Decoder*)h;
    size_t left = d.bytes.size() - std::min(d.readPos, d.bytes.size());
    if (left == 0) {
        *bytes = 0;
        // The end has to be reported with a count of 0; a last short read is still CONTINUE, and
        // the end comes at the next call.
        return FLAC__STREAM_DECODER_READ_STATUS_END_OF_STREAM;
    }
    *bytes = std::min(*bytes, left);
    std::memcpy(buffer, d.bytes.data() + d.readPos, *bytes);
    d.readPos += *bytes;
    return FLAC__STREAM_DECODER_READ_STATUS_CONTINUE;
}

FLAC__StreamDecoderSeekStatus flacSeek(const FLAC__StreamDecoder*, FLAC__uint64 offset, void* h) {
    Decoder& d = *(Decoder*)h;
    if (offset > d.bytes.size()) return FLAC__STREAM_DECODER_SEEK_STATUS_ERROR;
    d.readPos = (size_t)offset;
    return FLAC__STREAM_DECODER_SEEK_STATUS_OK;
}

FLAC__StreamDecoderTellStatus flacTell(const FLAC__StreamDecoder*, FLAC__uint64* offset, void* h) {
    *offset = ((Decoder*)h)->readPos;
    return FLAC__STREAM_DECODER_TELL_STATUS_OK;
}

FLAC__StreamDecoderLengthStatus flacLength(const FLAC__StreamDecoder*, FLAC__uint64* length, void* h) {
    *length = ((Decoder*)h)->bytes.size();
    return FLAC__STREAM_DECODER_LENGTH_STATUS_OK;
}

FLAC__bool flacEof(const FLAC__StreamDecoder*, void* h) {
    Decoder& d = *(Decoder*)h;
    return d.readPos >= d.bytes.size();
}

FLAC__StreamDecoderWriteStatus flacWrite(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                         const FLAC__int32* const buffer[], void* h) {
    Decoder& d = *(Decoder*)h;
    unsigned ch = frame->header.channels, bps = frame->header.bits_per_sample;
    // The channel count must match the one from the stream information, as pending is interleaved
    // by it. The bounds on bps keep the shift below valid. An abort makes the decode call fail,
    // which ends readFlac.
    if (ch != d.channels || bps < 4 || bps > 32) return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
    // For 16 bits the scale is 1 / 32768, so -32768 gives -1.
    float scale = 1.0f / (float)(1u << (bps - 1));
    size_t base = d.pending.size();
    // The library hands over whole blocks whatever was asked for, so they are added behind what is
    // still waiting, and readFlac takes what it needs.
    d.pending.resize(base + (size_t)frame->header.blocksize * ch);
    for (unsigned i = 0; i < frame->header.blocksize; ++i)
        for (unsigned c = 0; c < ch; ++c) d.pending[base + (size_t)i * ch + c] = std::clamp(buffer[c][i] * scale, -1.0f, 1.0f);
    return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
}

void flacMetadata(const FLAC__StreamDecoder*, const FLAC__StreamMetadata* m, void* h) {
    Decoder& d = *(Decoder*)h;
    if (m->type != FLAC__METADATA_TYPE_STREAMINFO) return;
    d.channels = m->data.stream_info.channels;
    d.sampleRate = m->data.stream_info.sample_rate;
    d.totalFrames = m->data.stream_info.total_samples;
    // Tells openFlac that the fields above were really filled: the metadata can be read to its end
    // without this block.
    d.flacInfo = true;
}

void flacError(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void* h) { ((Decoder*)h)->flacError = true; }

bool openFlac(Decoder& d, std::string& why) {
    d.flac = FLAC__stream_decoder_new();
    if (!d.flac) return fail(why, "FLAC decoder unavailable");
    if (FLAC__stream_decoder_init_stream(fl(d), flacRead, flacSeek, flacTell, flacLength, flacEof, flacWrite,
                                         flacMetadata, flacError, &d) != FLAC__STREAM_DECODER_INIT_STATUS_OK)
        return fail(why, "FLAC decoder unavailable");
    // flacMetadata runs inside this call, so channels and rate are set by the time it returns.
    if (!FLAC__stream_decoder_process_until_end_of_metadata(fl(d)) || !d.flacInfo)
        return fail(why, "FLAC stream information not readable");
    if (d.channels < 1 || d.channels > 2) return fail(why, "FLAC with more than two channels");
    if (d.sampleRate < 1 || d.sampleRate > MAX_RATE) return fail(why, "FLAC sample rate out of range");
    d.type = MUSIC_AUDIO_FLAC;
    return true;
}

int readFlac(Decoder& d, float* out, int frames) {
    // In samples, not frames, like pending and pendingPos.
    size_t want = (size_t)frames * d.channels;
    while (d.pending.size() - d.pendingPos < want) {
        if (FLAC__stream_decoder_get_state(fl(d)) == FLAC__STREAM_DECODER_END_OF_STREAM) break;
        // Samples already given out are dropped before more are decoded, so pending does not grow
        // with the length of the stream.
        if (d.pendingPos > 0) {
            d.pending.erase(d.pending.begin(), d.pending.begin() + (long)d.pendingPos);
            d.pendingPos = 0;
        }
        size_t before = d.pending.size();
        if (!FLAC__stream_decoder_process_single(fl(d))) break;
        // A step without new samples is no end in itself: while the decoder is still looking for a
        // frame or about to read one, the loop goes on. In another state it stops.
        if (d.pending.size() == before && FLAC__stream_decoder_get_state(fl(d)) != FLAC__STREAM_DECODER_READ_FRAME &&
            FLAC__stream_decoder_get_state(fl(d)) != FLAC__STREAM_DECODER_SEARCH_FOR_FRAME_SYNC)
            break;
    }
    size_t n = std::min(want, d.pending.size() - d.pendingPos);
    n -= n % d.channels;
    if (n) std::memcpy(out, d.pending.data() + d.pendingPos, n * sizeof(float));
    d.pendingPos += n;
    return (int)(n / d.channels);
}

} // namespace

// --- Public decoder interface ---------------------------------------------------

bool decoderOpen(Decoder& d, const char* fileType, std::string& why) {
    const std::vector<unsigned char>& b = d.bytes;
    auto starts = [&](const char* magic, size_t at = 0) {
        size_t n = std::strlen(magic);
        return b.size() >= at + n && !std::memcmp(b.data() + at, magic, n);
    };
    bool ok;
    // The fixed signatures come before the MP3 test, so a WAV named .mp3 still opens as WAV. The
    // name counts only when the content matches nothing else, as with an MP3 that starts with
    // stray bytes.
    if (starts("RIFF") && starts("WAVE", 8)) ok = openWav(d, why);
    else if (starts("OggS")) ok = openOgg(d, why);
    else if (starts("fLaC")) ok = openFlac(d, why);
    else if (looksLikeMp3(b) || (fileType && !strcasecmp(fileType, ".mp3"))) ok = openMp3(d, why);
    else ok = fail(why, "not a WAV, OGG, MP3 or FLAC file");
    // The one place that cleans up after a failed opener, which may return with a library state
    // half set up.
    if (!ok) decoderClose(d);
    return ok;
}

// `out` must have room for frames * channels floats. Fewer frames than asked may come back, and
// position moves on by those delivered.
int decoderRead(Decoder& d, float* out, int frames) {
    if (frames <= 0) return 0;
    int n = 0;
    switch (d.type) {
    case MUSIC_AUDIO_WAV: n = readWav(d, out, frames); break;
    case MUSIC_AUDIO_OGG: n = readOgg(d, out, frames); break;
    case MUSIC_AUDIO_MP3: n = readMp3(d, out, frames); break;
    case MUSIC_AUDIO_FLAC: n = readFlac(d, out, frames); break;
    default: return 0;
    }
    n = std::max(n, 0);
    // Float decoders may overshoot full scale, and a hostile stream may give
    // anything: the samples leave here finite and within -1..1.
    if (d.type == MUSIC_AUDIO_OGG || d.type == MUSIC_AUDIO_MP3)
        for (int i = 0; i < n * (int)d.channels; ++i) out[i] = std::isfinite(out[i]) ? std::clamp(out[i], -1.0f, 1.0f) : 0.0f;
    d.position += (uint64_t)n;
    return n;
}

bool decoderSeek(Decoder& d, uint64_t frame) {
    if (d.totalFrames && frame > d.totalFrames) frame = d.totalFrames;
    bool ok = false;
    switch (d.type) {
    case MUSIC_AUDIO_WAV: ok = true; break;
    case MUSIC_AUDIO_OGG: ok = ov_pcm_seek(d.vorbis, (ogg_int64_t)frame) == 0; break;
    case MUSIC_AUDIO_MP3: ok = mpg123_seek(d.mpg, (off_t)frame, SEEK_SET) >= 0; break;
    case MUSIC_AUDIO_FLAC:
        // Emptied before the seek, not after: the library passes the first samples from the target
        // on to flacWrite during the seek itself, and clearing later would lose them.
        d.pending.clear();
        d.pendingPos = 0;
        ok = FLAC__stream_decoder_seek_absolute(fl(d), frame);
        // A failed seek leaves the decoder in an error state, in which it decodes nothing until
        // flushed.
        if (!ok) FLAC__stream_decoder_flush(fl(d));
        break;
    default: return false;
    }
    if (ok) d.position = frame;
    return ok;
}

// Works on a decoder opened only in part and may be called twice, as each library state is tested
// and then set to null. With the type back to none, decoderRead gives 0 and decoderSeek false; the
// bytes are kept.
void decoderClose(Decoder& d) {
    if (d.vorbis) {
        ov_clear(d.vorbis);
        // ov_clear frees what the struct holds but not the struct, which openOgg made with new.
        delete d.vorbis;
    }
    if (d.mpg) {
        mpg123_close(d.mpg);
        mpg123_delete(d.mpg);
    }
    if (d.flac) {
        FLAC__stream_decoder_finish(fl(d));
        FLAC__stream_decoder_delete(fl(d));
    }
    d.vorbis = nullptr;
    d.mpg = nullptr;
    d.flac = nullptr;
    d.type = MUSIC_AUDIO_NONE;
}

} // namespace rlx
