#pragma once

#include "platform/data/Value.h"
#include "server/core/Money.h"
#include "server/core/Types.h"

#include <optional>
#include <string>

namespace corvane::server {

/// A price or a quantity: a whole number from 1 to MAX_AMOUNT.
struct Amount {
    Int value;
};

/// The part of a list that one page shows.
struct PageSpan {
    Int page;
    Int totalPages; ///< At least 1.
    Int offset;
    Int size;
};

/// A page number. One that is missing or makes no sense is 1.
struct Page {
    static constexpr Int USUAL_SIZE = 10;

    Int number = 1;

    /// A page past the end gives the last one.
    PageSpan of(Int total, Int size = USUAL_SIZE) const;
};

/// Reads what a client sent as a handler's parameter, or refuses the call. An area may add types of its own.
template <class T>
T readArgument(const Value& sent) = delete;

/// Anything, unchecked.
template <>
Value readArgument(const Value& sent);
/// Whether it is truthy.
template <>
bool readArgument(const Value& sent);
/// For Int and Id: a whole number from 0 to MAX_AMOUNT, which may come as text.
template <>
Int readArgument(const Value& sent);
/// A text of bounded length, made valid UTF-8. A number gives its text, and nothing the empty one.
template <>
std::string readArgument(const Value& sent);
template <>
Amount readArgument(const Value& sent);
template <>
Page readArgument(const Value& sent);
/// "cash" or "diamonds".
template <>
Currency readArgument(const Value& sent);

template <class T>
struct Argument {
    static T read(const Value& sent) { return readArgument<T>(sent); }
};

/// None for an argument that is missing, null or the empty text.
template <class T>
struct Argument<std::optional<T>> {
    static std::optional<T> read(const Value& sent) {
        return sent.isNothing() || sent == "" ? std::nullopt : std::optional(readArgument<T>(sent));
    }
};

} // namespace corvane::server
