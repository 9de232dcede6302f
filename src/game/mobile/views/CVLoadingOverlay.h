#pragma once

#include "platform/display/Sprite.h"
#include "platform/events/Timer.h"

namespace corvane {

class CorvaneApp;
class TextField;

/// The box of the loading overlay: a spinner over a text.
class CVLoadingOverlay : public Sprite {
public:
    /// The app owns the box, and so outlives it.
    void init(const CorvaneApp& app) { _app = &app; }
    /// The box grows with its text, to half the screen at most.
    void setContent(std::string_view message = "Loading...");

protected:
    void construct() override;

private:
    static constexpr double SPIN_DELAY = 80;

    void startSpinning();
    void spin();

    const CorvaneApp* _app = nullptr;
    Ref<Sprite> _bg;
    Ref<Sprite> _spinner;
    Ref<TextField> _txtMessage;
    double _fontSize = 0;
    double _bottomMargin = 0;
    Timer _spinTimer{SPIN_DELAY};
};

} // namespace corvane
