/*
 * Checks the byte encodings against fixed answers, round trips and malformed input. Bytes that are
 * awkward to type go through hex, so the expected data stays readable, and refused input has to
 * surface as DecodeError.
 */
#include "platform/data/Base64.h"
#include "platform/data/Credential.h"
#include "platform/data/DecodeError.h"
#include "platform/data/Deflate.h"
#include "platform/data/Hex.h"
#include "platform/data/SecureRandom.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(Base64, MatchesTheStandardAndRefusesTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {hex("FB FF 00"), "+/8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64::encode(bytes), text);
        EXPECT_EQ(base64::decode(text), bytes);
    }
    // In turn: padding left out, six bits that cannot fill a byte, data after the padding, and a
    // space.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9 "})
        EXPECT_THROW(base64::decode(text), DecodeError) << text;
}

TEST(Deflate, IsRawAndBounded) {
    EXPECT_EQ(inflateRaw(hex("01 0200 FDFF 'hi'")), "hi");
    for (const std::string& bytes : {std::string(), randomBytes(50000), std::string(100000, 'x')})
        EXPECT_EQ(inflateRaw(deflateRaw(bytes), bytes.size()), bytes);
    // The limit is inclusive: 100000 bytes pass a limit of 100000 above and fail at 99999.
    EXPECT_THROW(inflateRaw(deflateRaw(std::string(100000, 'x')), 99999), DecodeError);
    // No block at all, a reserved block type, a stored block one byte short, and one with a byte
    // left over.
    for (const char* bytes : {"", "FF FF", "01 0200 FDFF 'h'", "01 0200 FDFF 'hi!'"})
        EXPECT_THROW(inflateRaw(hex(bytes)), DecodeError) << bytes;
}

TEST(Credential, MatchesAMessageMadeWithTheOpensslCommand) {
    const std::string message = "APFTZSwsLCzRwXrZRg24SFcauzjr7tquD3547ngVwxf7nw==";
    EXPECT_EQ(credential::encrypt("seventeen letters é😀", "zorf", 1700000000300), message);
    EXPECT_EQ(credential::decrypt(message, "zorf"), "seventeen letters é😀");
    // Only the first 32 bytes of a longer password count, so 40 and 32 letters open the same
    // message.
    EXPECT_EQ(credential::decrypt(credential::encrypt("a", std::string(40, 'p'), 0), std::string(32, 'p')), "a");
    EXPECT_THROW(credential::decrypt("Zm9v", "zorf"), DecodeError);
}

TEST(Credential, UrlEncoding) {
    EXPECT_EQ(credential::urlEncode("a+/=~é"), "a%2B%2F%3D~%C3%A9");
    EXPECT_EQ(credential::urlDecode("a%2B%2f%3D~%C3%A9"), "a+/=~é");
    for (const char* text : {"%", "%2", "%2G"})
        EXPECT_THROW(credential::urlDecode(text), DecodeError) << text;
}

} // namespace
} // namespace corvane
