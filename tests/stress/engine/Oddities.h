#pragma once

#include "platform/data/Value.h"
#include "server/core/Dice.h"

#include <span>

namespace corvane::stress {

/// One way to spoil a value of a reply.
struct Oddity {
    std::string_view name;
    /// Gives what to put in its place; undefined removes it. Whatever is made huge grows to `size` times a modest one.
    Value (*replace)(const Value& real, std::size_t size);
};

std::span<const Oddity> allOddities();

/// The places of a reply, each once: "params.crimes.*.name" stands for the name of every crime.
std::vector<std::string> placesIn(const Value& envelope);

// Each of these gives a copy.

/// With the oddity in one place.
Value spoiledAt(const Value& envelope, const std::string& place, const Oddity& oddity);
/// With the oddity in place of every text, number and flag of its params, so that only their shape is left.
Value spoiledThroughout(const Value& envelope, const Oddity& oddity);
/// With various oddities here and there.
Value spoiledAtRandom(const Value& envelope, server::Dice& dice);

} // namespace corvane::stress
