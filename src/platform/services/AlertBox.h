#pragma once

#include "platform/display/Sprite.h"
#include "platform/services/Alerts.h"

namespace corvane {

/// One alert over a dimmed stage. While it lives, the application gets no keys and no new touches.
class AlertBox : public Sprite {
public:
    explicit AlertBox(Alert alert) : _alert(std::move(alert)) {}

protected:
    void construct() override;

private:
    void fillCard();
    Ref<Sprite> makeButtons();
    void wire(Sprite& button, int index);
    void centre();
    void keepFromStage(PointerEvent& event) { event.stopPropagation(); }
    void onKey(KeyboardEvent& event);
    void choose(int button);

    Alert _alert;
    Ref<Sprite> _backdrop;
    Ref<Sprite> _card;
};

} // namespace corvane
