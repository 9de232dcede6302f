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

#ifdef __SANITIZE_ADDRESS__
// The session bus and the keyring's library each lose a few bytes when they find nobody to talk to.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:g_malloc0\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
