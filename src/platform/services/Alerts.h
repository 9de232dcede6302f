#pragma once

#include "platform/events/Callback.h"

#include <string>
#include <vector>

namespace corvane {

struct Alert {
    std::string title;
    std::string text;
    /// One to three labels, the suggested one first.
    std::vector<std::string> buttons;
    /// Gets the index of the button that was chosen.
    CallbackOf<int> onClose;
    /// The button that the Back key stands for. An alert with a single button can only be tapped.
    int backButton = 1;
};

/// Alert boxes that lie above the whole application and don't block it. Several wait their turn.
class Alerts : public Object {
public:
    virtual void show(Alert alert) = 0;
};

} // namespace corvane
