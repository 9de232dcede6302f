/*
 * Compresses and decompresses with zlib, through one loop that feeds in the whole input and
 * collects the output in chunks. Each caller sets up its stream first and leaves the release to a
 * guard, which also covers the exceptions thrown by the loop.
 */
#include "platform/data/Deflate.h"

#include "platform/data/DecodeError.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

namespace corvane {
namespace {

/// A negative window size asks zlib for a stream without a wrapper.
constexpr int RAW = -MAX_WBITS;
constexpr int MEMORY_LEVEL = 8;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

/// Runs all of `input` through `step`, which is zlib's deflate or inflate.
std::string pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string_view input, std::size_t limit) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, 16384> chunk{};
    int status = Z_OK;
    // Input that stops early ends this too: zlib reports Z_BUF_ERROR once it can make no progress.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        // Checked after every chunk, so the output exceeds the limit by one chunk at most before
        // this throws.
        if (output.append(chunk.data(), chunk.size() - stream.avail_out).size() > limit)
            throw DecodeError("the compressed data is too large");
    }
    // A stream may end before the input does; total_in reveals the bytes left over.
    if (status != Z_STREAM_END || stream.total_in != input.size())
        throw DecodeError("the compressed data is damaged");
    return output;
}

} // namespace

std::string deflateRaw(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RAW, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    // Made only after the setup has succeeded, so that deflateEnd gets an initialized stream.
    const StreamGuard guard(&stream, deflateEnd);
    return pump(stream, deflate, Z_FINISH, bytes, std::string::npos);
}

std::string inflateRaw(std::string_view compressed, std::size_t limit) {
    z_stream stream{};
    if (inflateInit2(&stream, RAW) != Z_OK)
        throw std::bad_alloc();
    const StreamGuard guard(&stream, inflateEnd);
    return pump(stream, inflate, Z_NO_FLUSH, compressed, limit);
}

} // namespace corvane
