#pragma once

#include <memory>

class QGuiApplication;

namespace corvane {

/// Qt's application object, which must exist before any other part of this folder is used.
class QtApplication {
public:
    enum class Screen { Real, None };

    explicit QtApplication(Screen screen);
    ~QtApplication();

    /// Handles events until the last window closes or quit() is called.
    int run();
    void quit();

private:
    std::unique_ptr<QGuiApplication> _application;
};

} // namespace corvane
