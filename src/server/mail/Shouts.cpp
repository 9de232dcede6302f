#include "platform/data/Text.h"
#include "server/core/Call.h"
#include "server/mail/Methods.h"
#include "server/mail/Shoutbox.h"

namespace corvane::server {
namespace {

constexpr std::size_t MAX_SHOUT_LENGTH = 115;
/// A player may shout this often within that time, in all boxes together.
constexpr Int FLOOD_LIMIT = 3;
constexpr Time FLOOD_SPAN = 30;

Value getShouts(Call& call, Id gang) {
    return Value::record({{"shouts", Shoutbox(call, call.me(), gang).shouts()}});
}

/// The client knows this refusal by the word "flood", and puts `msg` back into its form.
void requireNoFlood(Call& call, const std::string& typed) {
    if (call.db.integer("SELECT count(*) FROM shouts WHERE player = ? AND time > ?", call.me().id,
                        call.now - FLOOD_SPAN) >= FLOOD_LIMIT)
        throw Refusal("Flood limit reached. Let somebody else get a word in.", message(typed));
}

Value sendShout(Call& call, const std::string& typed, Id gang) {
    Shoutbox box(call, call.me(), gang);
    const std::string words = text::trim(typed);
    require(!words.empty(), "Write something first.");
    require(text::length(words) <= MAX_SHOUT_LENGTH,
            "A shout has at most " + std::to_string(MAX_SHOUT_LENGTH) + " characters.");
    requireNoFlood(call, typed);
    box.add(call.me().id, words, call.now);
    return Value::record({{"shouts", box.shouts()}});
}

} // namespace

std::vector<Method> shoutMethods() {
    return {
        {"Mobile.getShouts", Access::Session, getShouts},
        {"Mobile.sendShout", Access::Session, sendShout},
    };
}

} // namespace corvane::server
