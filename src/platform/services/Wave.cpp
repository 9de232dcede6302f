/*
 * Finds the format and the samples in a WAV file and turns times into places among the samples.
 * parse() refuses what the other methods could not divide by, so duration() and from() rely on a
 * Wave that came from it. No sample is copied.
 */
#include "platform/services/Wave.h"

#include "platform/data/Number.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr std::size_t FILE_HEADER_SIZE = 12;
constexpr std::size_t CHUNK_HEADER_SIZE = 8;
constexpr std::size_t FORMAT_SIZE = 16;
constexpr std::size_t UNCOMPRESSED = 1;

// Starts from the last byte, the most significant: the bytes 01 02 give 0x0201, or 513.
std::size_t littleEndian(std::string_view bytes) {
    std::size_t number = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        number = number << 8 | static_cast<unsigned char>(*byte);
    return number;
}

/// Empty when there is none; a chunk that the file cuts short gives what there is.
std::string_view findChunk(std::string_view file, std::string_view name) {
    for (std::size_t at = FILE_HEADER_SIZE; at + CHUNK_HEADER_SIZE <= file.size();) {
        const std::size_t size = littleEndian(file.substr(at + 4, 4));
        if (file.substr(at, 4) == name)
            return file.substr(at + CHUNK_HEADER_SIZE, size);
        // Chunks are padded to an even length that their size leaves out: one of 5 bytes moves the
        // search on by 8 + 5 + 1 = 14.
        at += CHUNK_HEADER_SIZE + size + size % 2;
    }
    return {};
}

} // namespace

std::optional<Wave> Wave::parse(std::string_view file) {
    const std::string_view format = findChunk(file, "fmt ");
    if (!file.starts_with("RIFF") || format.size() < FORMAT_SIZE || littleEndian(format.substr(0, 2)) != UNCOMPRESSED)
        return {};

    Wave wave{.channels = littleEndian(format.substr(2, 2)),
              .bytesPerSample = littleEndian(format.substr(14, 2)) / 8,
              .framesPerSecond = littleEndian(format.substr(4, 4)),
              .samples = findChunk(file, "data")};
    // Zero channels, sample bytes or rate would mean dividing by zero below and in duration().
    if (wave.frameSize() == 0 || wave.bytesPerSample > 2 || wave.framesPerSecond == 0)
        return {};
    // Drops a last frame that was cut short: 10 bytes in frames of 4 leave 8.
    wave.samples.remove_suffix(wave.samples.size() % wave.frameSize());
    return wave;
}

double Wave::duration() const {
    const std::size_t frames = samples.size() / frameSize();
    return 1000.0 * frames / framesPerSecond;
}

std::string_view Wave::from(double time) const {
    // Rounds down to a whole frame, so that the channels stay in step. A time past the end gives
    // no samples.
    const std::size_t frame = toUint32(std::clamp(time, 0.0, duration()) * framesPerSecond / 1000);
    return samples.substr(std::min(frame * frameSize(), samples.size()));
}

} // namespace corvane
