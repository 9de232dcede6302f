// Any bytes either decode or are a DecodeError, and what decodes survives being written and read again.

#include "platform/data/DecodeError.h"
#include "platform/data/Remoting.h"
#include "tools/fuzz/Fuzzer.h"

using namespace corvane;

namespace {

template <class Decode, class Encode>
void checkCodec(std::string_view packet, Decode decode, Encode encode) {
    try {
        const std::string written = encode(decode(packet));
        expect(encode(decode(written)) == written);
    } catch (const DecodeError&) {
    }
}

} // namespace

void fuzz(std::string_view input) {
    checkCodec(input, remoting::decodeReply, remoting::encodeReply);
    checkCodec(input, remoting::decodeRequest, remoting::encodeRequest);
}
