#pragma once

#include <optional>
#include <string_view>

namespace corvane {

/// The samples of an uncompressed WAV file of 8 or 16 bits. It points into the file's bytes.
struct Wave {
    /// None for any other kind of file.
    static std::optional<Wave> parse(std::string_view file);

    std::size_t frameSize() const { return channels * bytesPerSample; }
    /// In milliseconds.
    double duration() const;
    /// The samples from that millisecond on.
    std::string_view from(double time) const;

    std::size_t channels = 0;
    std::size_t bytesPerSample = 0;
    std::size_t framesPerSecond = 0;
    std::string_view samples;
};

} // namespace corvane
