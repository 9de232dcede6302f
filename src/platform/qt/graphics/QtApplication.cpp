#include "platform/qt/graphics/QtApplication.h"

#include <QGuiApplication>

namespace corvane {

QtApplication::QtApplication(Screen screen) {
    // Qt keeps references to these. It never sees the real command line, which is the program's own.
    static char program[] = "corvane";
    static char option[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* arguments[4];
    static int count;
    count = screen == Screen::None ? 3 : 1;
    arguments[0] = program;
    arguments[1] = screen == Screen::None ? option : nullptr;
    arguments[2] = offscreen;
    _application = std::make_unique<QGuiApplication>(count, arguments);
}

QtApplication::~QtApplication() = default;

int QtApplication::run() {
    return QGuiApplication::exec();
}

void QtApplication::quit() {
    QGuiApplication::exit(0);
}

} // namespace corvane
