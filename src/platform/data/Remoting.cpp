/*
 * Packs calls and answers into packets and unpacks them again. A packet is a version, counted
 * headers and counted messages, and both directions must keep the same field order. Requests and
 * replies share encodePacket() and decodePacket(); they differ in what the target means and in the
 * body. A request's target is the method, while a reply's is the caller's response name plus a
 * suffix that tells success from fault.
 */
#include "platform/data/Remoting.h"

#include "platform/data/Amf0.h"
#include "platform/data/DecodeError.h"

namespace corvane::remoting {
namespace {

// Written to every packet; the decoder accepts 0 as well.
constexpr std::uint16_t VERSION = 3;
const std::string ON_RESULT = "/onResult";
const std::string ON_STATUS = "/onStatus";

struct Message {
    std::string target;
    std::string responseName;
    Value body;
};

struct Packet {
    Value::Members headers;
    std::vector<Message> messages;
};

void writeSized(ByteWriter& output, std::string_view bytes) {
    output.u32(bytes.size());
    output.bytes(bytes);
}

std::string encodePacket(const Value::Members& headers, std::string_view target, std::string_view responseName,
                         std::string_view body) {
    std::string packet;
    ByteWriter output(packet);
    output.u16(VERSION);
    output.u16(headers.size());
    for (const auto& [name, value] : headers) {
        output.shortText(name);
        output.u8(false); // The receiver need not understand it.
        writeSized(output, amf0::encodeSwitched(value));
    }
    output.u16(1);
    output.shortText(target);
    output.shortText(responseName);
    writeSized(output, body);
    return packet;
}

Value readSized(ByteReader& input, DecodeBudget& budget) {
    input.u32(); // Writers may leave the size unknown, so the value itself tells where it ends.
    return amf0::read(input, budget);
}

Packet decodePacket(std::string_view bytes) {
    ByteReader input(bytes);
    // One budget is passed to every read, so all headers and bodies of the packet draw on it
    // together.
    DecodeBudget budget;
    if (const auto version = input.u16(); version != 0 && version != VERSION)
        throw DecodeError("this is not a remoting packet");
    Packet packet;
    for (auto count = input.u16(); count > 0; --count) {
        const auto name = input.shortText();
        // The flag that encodePacket() writes as false is skipped, whatever it says.
        input.u8();
        packet.headers.emplace_back(name, readSized(input, budget));
    }
    // The braces fix the order of the three reads: target, response name, body. In a plain call's
    // arguments the order would be open.
    for (auto count = input.u16(); count > 0; --count)
        packet.messages.push_back(
            {std::string(input.shortText()), std::string(input.shortText()), readSized(input, budget)});
    input.expectEnd();
    return packet;
}

} // namespace

std::string encodeRequest(const Request& request) {
    return encodePacket(request.headers, request.method, request.responseName,
                        amf0::encodeSwitchedItems(request.arguments));
}

Request decodeRequest(std::string_view packet) {
    auto [headers, messages] = decodePacket(packet);
    // The count is tested first, since without a message there is no messages[0] to look at.
    if (messages.size() != 1 || !messages[0].body.isList())
        throw DecodeError("a request must hold one call and its list of arguments");
    return {messages[0].target, messages[0].body.items(), std::move(headers), messages[0].responseName};
}

// With the response name "/1", a result goes to "/1/onResult" and a fault to "/1/onStatus". Nobody
// answers a reply, so its own response name is just "null".
std::string encodeReply(const Reply& reply) {
    const std::string target = reply.responseName + (reply.isFault ? ON_STATUS : ON_RESULT);
    return encodePacket({}, target, "null", amf0::encodeSwitched(reply.body));
}

// The first message with either suffix wins, and cutting at the last slash restores the name:
// "/1/onStatus" gives "/1". The loop may run over the temporary packet because it names a data
// member directly, which keeps the whole packet alive.
Reply decodeReply(std::string_view packet) {
    // A server may put other messages, such as its debugging output, beside the answer.
    for (const Message& message : decodePacket(packet).messages) {
        const bool isFault = message.target.ends_with(ON_STATUS);
        if (isFault || message.target.ends_with(ON_RESULT))
            return {message.body, isFault, message.target.substr(0, message.target.rfind('/'))};
    }
    throw DecodeError("the packet holds no answer");
}

} // namespace corvane::remoting
