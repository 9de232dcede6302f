/*
 * Measures the screen once, at construction, and answers how a device must be held to show an
 * aspect. The rules rest on one idea: an upright device shows its natural aspect and a turned one
 * the other. The natural aspect comes from the measured shape and the orientation passed in.
 */
#include "framework/mobile/core/SystemScreen.h"

#include "framework/mobile/core/MobileApplication.h"
#include "platform/services/Device.h"
#include "platform/services/Platform.h"

#include <cmath>

namespace corvane {
namespace {

using Orientation = SystemScreen::Orientation;

constexpr std::string_view PORTRAIT = MobileApplication::ORIENTATION_PORTRAIT;
constexpr std::string_view LANDSCAPE = MobileApplication::ORIENTATION_LANDSCAPE;

// Unknown is neither upright nor turned, so both tests are false for it.
bool isUpright(Orientation orientation) {
    return orientation == Orientation::Default || orientation == Orientation::UpsideDown;
}

bool isTurned(Orientation orientation) {
    return orientation == Orientation::RotatedLeft || orientation == Orientation::RotatedRight;
}

// With a portrait device, "landscape" holds for RotatedLeft and RotatedRight only. Unknown has no
// aspect at all.
bool hasAspect(Orientation current, std::string_view aspect, std::string_view natural) {
    return aspect == natural ? isUpright(current) : isTurned(current);
}

} // namespace

SystemScreen::SystemScreen() : SystemScreen(Platform::current().device->screen()) {}

// Members are set in the order of their declaration, not of this list. The diagonal needs width
// and height before it, and the sizes in inches need PIXEL_TO_INCHES.
SystemScreen::SystemScreen(const ScreenFigures& screen)
    : SCREEN_PORTRAIT(screen.bounds.width < screen.bounds.height), INCH_TO_PIXELS(screen.dotsPerInch),
      SCREEN_WIDTH(roundHalfUp(screen.bounds.width)), SCREEN_HEIGHT(roundHalfUp(screen.bounds.height)),
      SCREEN_SIZE_IN_PIXELS(std::hypot(SCREEN_WIDTH, SCREEN_HEIGHT)),
      _looksWide(screen.visibleBounds.width > screen.visibleBounds.height) {}

// At 160 dots per inch, 1000 pixels are 6.25 inches and give 6.
double SystemScreen::wholeInches(double pixels) const {
    return roundHalfUp(pixels * PIXEL_TO_INCHES);
}

std::string_view SystemScreen::defaultOrientation(Orientation current) const {
    // A screen that looks wide while turned is portrait by nature; one that looks wide while not
    // turned is landscape.
    return _looksWide != isTurned(current) ? LANDSCAPE : PORTRAIT;
}

bool SystemScreen::orientationMatches(Orientation current, std::string_view aspect) const {
    return hasAspect(current, aspect, defaultOrientation(current));
}

Orientation SystemScreen::getProperOrientation(Orientation current, std::string_view aspect) const {
    if (orientationMatches(current, aspect) || current == Orientation::Unknown)
        return current;
    // The aspect did not match, so an upright device has to turn and a turned one goes back.
    return isUpright(current) ? Orientation::RotatedRight : Orientation::Default;
}

bool SystemScreen::orientationAllowed(Orientation current, std::string_view lock, std::string_view natural) {
    // A lock that is neither aspect allows everything, Unknown included; a real lock refuses
    // Unknown.
    return (lock != PORTRAIT && lock != LANDSCAPE) || hasAspect(current, lock, natural);
}

} // namespace corvane
