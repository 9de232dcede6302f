#pragma once

#include "platform/services/Alerts.h"

#include <deque>

namespace corvane {

class AlertBox;

/// Draws the alerts on the current stage, one at a time.
class StageAlerts : public Alerts {
public:
    void show(Alert alert) override;

private:
    void showFirst();
    void onChosen(int button);

    std::deque<Alert> _queue; ///< The first is the one on the screen.
    Weak<AlertBox> _box;
};

} // namespace corvane
