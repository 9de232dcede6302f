#pragma once

#include <cstdint>
#include <memory>

namespace corvane {

/// Counts the requests and decodings that are under way, so that a run without a window can wait for them.
class NetworkActivity {
public:
    /// One piece of work, for as long as it is held.
    using Job = std::shared_ptr<void>;

    Job begin();
    void progress() { ++_steps; }

    bool busy() const { return _jobs > 0; }
    /// Grows whenever work begins, gets on or ends.
    std::uint64_t steps() const { return _steps; }

    /// Handles Qt's events until there is progress. False when nothing is under way, or after `patience` real
    /// milliseconds without any. It stands in for the event loop: never call it from inside an event.
    bool awaitProgress(int patience);

private:
    int _jobs = 0;
    std::uint64_t _steps = 0;
};

} // namespace corvane
