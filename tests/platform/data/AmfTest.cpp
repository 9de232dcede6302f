/*
 * Checks the AMF0 and AMF3 codecs and the remoting packets built on them against bytes written out
 * by hand. Most cases pair a JSON text with its bytes, so that a value can be compared in both
 * directions, or only when reading where the encoder would choose another form. The later tests
 * feed in damaged input, or input that grows enormously through references, and expect a
 * DecodeError. In the byte strings the quoted parts stand for their characters and the rest is
 * hex.
 */
#include "platform/data/Amf0.h"
#include "platform/data/Amf3.h"
#include "platform/data/DecodeError.h"
#include "platform/data/Hex.h"
#include "platform/data/Json.h"
#include "platform/data/Remoting.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// The JSON text says which value the bytes stand for. It is parsed in the loops, so a failure can
// print it as it is written here.
struct Case {
    const char* json;
    const char* bytes;
};

// Reading stops after one value, because a packet may go on with more. Here the bytes must hold
// exactly one, so expectEnd() refuses whatever is left over. The budget is new for each call and
// carries nothing over from earlier input.
Value decodeAmf0(const std::string& bytes) {
    ByteReader input(bytes);
    DecodeBudget budget;
    Value value = amf0::read(input, budget);
    input.expectEnd();
    return value;
}

// The count is used up as the loop's own counter, and zero or less gives an empty string.
std::string repeated(const std::string& bytes, int count) {
    std::string all;
    while (count-- > 0)
        all += bytes;
    return all;
}

TEST(Amf3, WritesAndReadsThePublishedBytes) {
    // The integers sit at the edges of each length: 127 takes one byte, 128 two, 16384 three and
    // 2097152 four. 268435456 no longer fits and is written as a double, like 0.5 and the negative
    // zero. A repeated text becomes a reference, as in "06 00", but the empty text is written out
    // again.
    const Case cases[] = {
        {"[null, false, true]", "09 07 01 01 02 03"},
        {"[127, 128, 16384, 2097151]", "09 09 01 04 7F 04 81 00 04 81 80 00 04 FF FF 7F"},
        {"[2097152, 268435455]", "09 05 01 04 80 C0 80 00 04 BF FF FF FF"},
        {"[-1, -268435456]", "09 05 01 04 FF FF FF FF 04 C0 80 80 00"},
        {"[268435456, 0.5, -0]", "09 07 01 05 41B0000000000000 05 3FE0000000000000 05 8000000000000000"},
        {R"(["", "é", "", "é"])", "09 09 01 06 01 06 05 C3 A9 06 01 06 00"},
        {R"([{"a": 1}, {"a": "a"}])", "09 05 01 0A 0B 01 03 'a' 04 01 01 0A 01 00 06 00 01"},
    };
    for (const auto& [json, bytes] : cases) {
        EXPECT_EQ(amf3::encode(parseJson(json)), hex(bytes)) << json;
        EXPECT_EQ(amf3::decode(hex(bytes)), parseJson(json)) << json;
    }
}

TEST(Amf3, ReadsWhatOnlyOthersWrite) {
    // These forms are read but not produced. Named members of a class and free ones end up in one
    // record, a list with a text key becomes a record, and a date becomes its number. In the last
    // case, 08 02 and 0C 04 point back to objects 1 and 2, the outer list being 0.
    const Case cases[] = {
        {R"([{"x": 1}, {"x": 2}])", "09 05 01 0A 13 03 'P' 03 'x' 04 01 0A 01 04 02"},
        {R"({"x": 1, "y": 2})", "0A 1B 01 03 'x' 04 01 03 'y' 04 02 01"},
        {R"({"0": true, "k": false})", "09 03 03 'k' 02 01 03"},
        {R"([1000, "ab", 1000, "ab"])", "09 09 01 08 01 408F400000000000 0C 05 'ab' 08 02 0C 04"},
    };
    for (const auto& [json, bytes] : cases)
        EXPECT_EQ(amf3::decode(hex(bytes)), parseJson(json)) << json;
}

TEST(Amf, ASharedCollectionTravelsOnce) {
    const Value shared = Value::list();
    const Value twice = Value::list({shared, shared});
    // The outer list takes number 0 as soon as it begins, so the inner one is 1. AMF3 writes that
    // as 02, with the lowest bit clear to mark a reference.
    EXPECT_EQ(amf3::encode(twice), hex("09 05 01 09 01 01 09 02"));
    EXPECT_EQ(amf0::encode(twice), hex("0A 00000002 0A 00000000 07 0001"));
    for (const Value& read : {amf3::decode(amf3::encode(twice)), decodeAmf0(amf0::encode(twice))})
        EXPECT_TRUE(read.at(0).isList() && read.at(0).looselyEquals(read.at(1)));
}

TEST(Amf0, WritesAndReadsThePublishedBytes) {
    const Value value = parseJson(R"({"a": [1, true, null, "hi"]})");
    const auto bytes = hex("03 0001 'a' 0A 00000004 00 3FF0000000000000 01 01 05 02 0002 'hi' 0000 09");
    EXPECT_EQ(amf0::encode(value), bytes);
    EXPECT_EQ(decodeAmf0(bytes), value);
    // 70000 characters are more than the 65535 that a length of two bytes can tell, so this needs
    // the form for long text.
    EXPECT_EQ(decodeAmf0(amf0::encode(std::string(70000, 'x'))), std::string(70000, 'x'));
    // For the arrays with keys, the keys decide and not the count sent before them. A key "1"
    // without "0" gives a record although the count is 0, while a single "0" gives a list.
    const Case others[] = {
        {R"({"k": null})", "10 0001 'P' 0001 'k' 05 0000 09"},
        {R"({"1": null})", "08 00000000 0001 '1' 05 0000 09"},
        {"[null]", "08 00000001 0001 '0' 05 0000 09"},
        {"1000", "0B 408F400000000000 0000"},
    };
    for (const auto& [json, other] : others)
        EXPECT_EQ(decodeAmf0(hex(other)), parseJson(json)) << json;
}

TEST(Amf, RefusesMalformedAndSelfReferringInput) {
    // Among these are references to nothing, counts far larger than the bytes that follow, and
    // lists that refer to themselves while still being read. The last kind would otherwise produce
    // a value without end.
    for (const char* bytes : {"", "7F", "01 01", "06 00", "09 00", "0A 01", "0A 07 01", "06 FF FF FF FF",
                              "09 FF FF FF FF 01", "0A FF FF FF F3 01", "09 03 01 09 00", "0A 0B 01 03 'a' 0A 00 01"})
        EXPECT_THROW(amf3::decode(hex(bytes)), DecodeError) << bytes;
    for (const char* bytes : {"04", "07 0000", "0A FFFFFFFF", "0C FFFFFFFF", "03 0000 05", "0A 00000001 07 0000"})
        EXPECT_THROW(decodeAmf0(hex(bytes)), DecodeError) << bytes;
    // Ten thousand lists inside each other take only a few bytes each. They must be refused by
    // depth, before reading them uses up the stack.
    EXPECT_THROW(amf3::decode(repeated(hex("09 03 01"), 10000) + hex("01")), DecodeError);
    EXPECT_THROW(decodeAmf0(repeated(hex("0A 00000001"), 10000) + hex("05")), DecodeError);
}

TEST(Amf, RefusesReferencesThatExpandBeyondBounds) {
    // Each level holds the one below twice, so 40 levels unfold to 2 to the power of 40 lists,
    // while references keep the written form short.
    Value wide = Value::list();
    for (int level = 0; level < 40; ++level)
        wide = Value::list({wide, wide});
    // Every link is written at depth two, yet the last one stands for a hundred levels.
    const Value deep = Value::list({Value::list()});
    // Each new item wraps the item before it, which was already written and so goes out as a
    // reference.
    while (deep.size() < 100)
        deep.push(Value::list({deep.at(deep.size() - 1)}));
    for (const Value& bomb : {wide, deep}) {
        EXPECT_THROW(amf3::decode(amf3::encode(bomb)), DecodeError);
        EXPECT_THROW(decodeAmf0(amf0::encode(bomb)), DecodeError);
    }
    // The three length bytes hold 131071, which is twice 65535 plus one, so the text is 65535
    // characters long.
    const auto longText = hex("06 87 FF 7F") + std::string(0xFFFF, 'x');
    EXPECT_NO_THROW(amf3::decode(hex("09 05 01") + longText + hex("06 00")));
    // The list claims 8191 items: the text and 8190 references to it. That would be some 537
    // million characters from about 82,000 bytes, whereas the two uses above stay within bounds.
    EXPECT_THROW(amf3::decode(hex("09 FF 7F 01") + longText + repeated(hex("06 00"), 0x1FFE)), DecodeError);
}

TEST(Remoting, ARequestHasThePublishedLayout) {
    // The header's 0B and the body's 0C are the lengths in bytes of what follows them. The second
    // argument is the reference 06 00 to the first "x", so arguments share one table of texts. The
    // header's "id" does not count in it, or the number would be higher.
    const auto packet = hex("0003 0001 0007 'request' 00 0000000B 11 0A 0B 01 05 'id' 06 03 '7' 01"
                            "0001 0003 'A.b' 0002 '/1' 0000000C 0A 00000002 11 06 03 'x' 11 06 00");
    const remoting::Request request{"A.b", {"x", "x"}, {{"request", Value::record({{"id", "7"}})}}};
    EXPECT_EQ(remoting::encodeRequest(request), packet);
    EXPECT_EQ(remoting::encodeRequest(remoting::decodeRequest(packet)), packet);
    // Every possible cut is tried, down to no bytes at all, and none may pass for a shorter
    // request.
    for (std::size_t size = 0; size < packet.size(); ++size)
        EXPECT_THROW(remoting::decodeRequest(packet.substr(0, size)), DecodeError) << size;
    // The target "A.b" ends in neither onResult nor onStatus, so the packet cannot be taken for a
    // reply.
    EXPECT_THROW(remoting::decodeReply(packet), DecodeError);
}

TEST(Remoting, AnAnswerIsAResultOrAFaultInEitherEncoding) {
    const auto result = hex("0003 0000 0001 000B '/1/onResult' 0004 'null' 00000002 11 03");
    EXPECT_EQ(remoting::encodeReply({true}), result);
    EXPECT_EQ(remoting::decodeReply(result).body, true);
    EXPECT_FALSE(remoting::decodeReply(result).isFault);
    EXPECT_TRUE(remoting::decodeReply(remoting::encodeReply({.isFault = true})).isFault);

    // This fault has version 0, a body in AMF0 and FFFFFFFF where the length belongs, and it must
    // still be read. The name "/9" is what remains of the target without "/onStatus".
    const auto fault = remoting::decodeReply(hex("0000 0000 0001 000B '/9/onStatus' 0000 FFFFFFFF 02 0002 'no'"));
    EXPECT_TRUE(fault.isFault);
    EXPECT_EQ(fault.responseName, "/9");
    EXPECT_EQ(fault.body, "no");
    // A web page in place of a packet has to end in the same error as damaged bytes, so callers
    // have one kind to handle.
    EXPECT_THROW(remoting::decodeReply("<html>Not found</html>"), DecodeError);
    EXPECT_THROW(remoting::decodeRequest(result), DecodeError);
}

} // namespace
} // namespace corvane
