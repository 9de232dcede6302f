// Both kinds of settings file: the INI text that the player edits, and the compressed value that the client keeps.

#include "platform/data/Amf3.h"
#include "platform/data/Deflate.h"
#include "platform/services/SettingsFile.h"
#include "tools/fuzz/Fuzzer.h"

#include <stdexcept>

using namespace corvane;

namespace {

template <class Read>
void readOrRefuse(Read read) {
    try {
        read();
    } catch (const std::runtime_error&) {
    }
}

} // namespace

void fuzz(std::string_view input) {
    readOrRefuse([&] { parseSettings(input, "input"); });
    readOrRefuse([&] { amf3::decode(inflateRaw(input)); });
    // Few mutations of a compressed stream still inflate, so the value inside is also tried on its own.
    readOrRefuse([&] { amf3::decode(input).toText(); });
}
