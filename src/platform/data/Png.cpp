#include "platform/data/Png.h"

#include "platform/data/Bytes.h"

#include <zlib.h>

namespace corvane {
namespace {

constexpr std::size_t PIXEL_SIZE = 4;
constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1A\n";
/// Eight bits a channel, RGBA, deflate, the standard filters, not interlaced.
constexpr std::string_view FORMAT{"\x08\x06\0\0\0", 5};
/// Each byte is given as its difference from the pixel on its left.
constexpr char FILTER_SUB = 1;
/// Clients keep the files in memory. Above this level they hardly shrink, and take much longer to make.
constexpr int COMPRESSION_LEVEL = 5;

const Bytef* bytesOf(std::string_view text) {
    return reinterpret_cast<const Bytef*>(text.data());
}

std::string filtered(std::string_view pixels, std::size_t rowSize) {
    std::string rows;
    rows.reserve(pixels.size() + pixels.size() / rowSize);
    for (; pixels.size() >= rowSize; pixels.remove_prefix(rowSize)) {
        rows += FILTER_SUB;
        for (std::size_t at = 0; at < rowSize; ++at)
            rows += static_cast<char>(pixels[at] - (at < PIXEL_SIZE ? 0 : pixels[at - PIXEL_SIZE]));
    }
    return rows;
}

std::string compressed(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &size, bytesOf(bytes), bytes.size(), COMPRESSION_LEVEL) !=
        Z_OK)
        throw std::bad_alloc();
    return stream.substr(0, size);
}

void writeChunk(ByteWriter& output, const std::string& type, const std::string& data) {
    const std::string body = type + data;
    output.u32(data.size());
    output.bytes(body);
    output.u32(crc32_z(0, bytesOf(body), body.size()));
}

} // namespace

std::string encodePng(std::string_view pixels, std::size_t width) {
    const std::size_t rowSize = width * PIXEL_SIZE;
    std::string size;
    ByteWriter(size).u32(width);
    ByteWriter(size).u32(pixels.size() / rowSize);

    std::string file(SIGNATURE);
    ByteWriter output(file);
    writeChunk(output, "IHDR", size.append(FORMAT));
    writeChunk(output, "IDAT", compressed(filtered(pixels, rowSize)));
    writeChunk(output, "IEND", "");
    return file;
}

} // namespace corvane
