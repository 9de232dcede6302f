#pragma once

#include "platform/data/Bytes.h"
#include "platform/data/DecodeBudget.h"
#include "platform/data/Value.h"

/// Action Message Format 0, in which a value may switch to AMF3. It is read into the same kinds of Value as that.
namespace corvane::amf0 {

/// Plain AMF0, all the way down.
std::string encode(const Value& value);
/// One value that is switched to AMF3.
std::string encodeSwitched(const Value& value);
/// A strict array whose items are each switched to AMF3.
std::string encodeSwitchedItems(const Value::List& items);

/// Reads one value, with reference tables of its own. Throws DecodeError.
Value read(ByteReader& input, DecodeBudget& budget);

} // namespace corvane::amf0
