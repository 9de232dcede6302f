#pragma once

#include <memory>
#include <string>

namespace corvane {

class Stage;

/// A resizable window that shows the stage and feeds it pointer, key and input-method events.
/// It opens at the stage's size, or smaller where the screen has no room for that.
class StageWindow {
public:
    StageWindow(Stage& stage, const std::string& title);
    ~StageWindow();

private:
    class Window;
    std::unique_ptr<Window> _window;
};

} // namespace corvane
