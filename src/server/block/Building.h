#pragma once

#include "server/block/Plan.h"

namespace corvane::server {

/// A rectangle of cells.
struct Plot {
    Int x, y, width, height;

    bool overlaps(const Plot& other) const;
};

/// One building on a block. Nothing here ticks: its state at any time follows from the two timestamps.
struct Building {
    /// Hurrying costs max(least, ceil(factor × ln(seconds left / scale))) diamonds, which the client works out too.
    static constexpr Int HURRY_LEAST = 1;
    static constexpr double HURRY_FACTOR = 5;
    static constexpr double HURRY_SCALE = 60;

    Id id = 0;
    const Plan* plan = nullptr;
    Int x = 0, y = 0;
    bool flipped = false;
    Int level = 1;  ///< During an upgrade, the level that it will have.
    Time ready = 0; ///< When the latest works end.
    Int stored = 0; ///< What it held at `producingSince`.
    Time producingSince = 0;

    Plot footprint() const;
    bool isFinished(Time now) const { return now >= ready; }
    /// The level that is of use to its owner: 0 while it is first being built.
    Int finishedLevel(Time now) const { return isFinished(now) ? level : level - 1; }
    Int hurryCost(Time now) const;

    Int quantity() const { return plan->output.quantity * level; }
    Int capacity() const { return plan->output.capacity * level; }
    /// What can be collected: nothing during works, though what it held before them is kept.
    Int waiting(Time now) const;
    /// 0 if it makes nothing.
    Time nextOutput(Time now) const;

    /// Empties the store and tells what it held. The batch that is under way goes on.
    Int collect(Time now);
    void startUpgrade(Time now);
    /// Sets when the works end, and with that when production starts.
    void finishAt(Time time) { ready = producingSince = time; }

private:
    Int batches(Time now) const;
};

} // namespace corvane::server
