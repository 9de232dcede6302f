#pragma once

#include <string_view>

namespace corvane {

struct ScreenFigures;

/// The measures of the main screen, and rules for the ways a device can be held.
/// An aspect is MobileApplication::ORIENTATION_PORTRAIT or ORIENTATION_LANDSCAPE.
class SystemScreen {
public:
    enum class Orientation { Default, UpsideDown, RotatedLeft, RotatedRight, Unknown };

    static constexpr double INCH_TO_CENTIMETERS = 2.54;
    static constexpr double CENTIMETER_TO_INCHES = 0.393700787;

    /// Measures the platform's main screen as it is now.
    SystemScreen();

    /// The aspect that the device has when it is not turned.
    std::string_view defaultOrientation(Orientation current) const;
    bool orientationMatches(Orientation current, std::string_view aspect) const;
    /// `current` if it has that aspect, else an orientation that has.
    Orientation getProperOrientation(Orientation current, std::string_view aspect = "portrait") const;
    /// `lock` is an aspect or none, `natural` the aspect of the device when it is not turned.
    static bool orientationAllowed(Orientation current, std::string_view lock = {},
                                   std::string_view natural = "portrait");

    const bool SCREEN_PORTRAIT;
    const bool SCREEN_LANDSCAPE = !SCREEN_PORTRAIT;
    const double INCH_TO_PIXELS;
    const double CENTIMETER_TO_PIXELS = INCH_TO_PIXELS * CENTIMETER_TO_INCHES;
    const double PIXEL_TO_INCHES = 1 / INCH_TO_PIXELS;
    const double PIXEL_TO_CENTIMETERS = INCH_TO_CENTIMETERS / INCH_TO_PIXELS;
    const double SCREEN_WIDTH;
    const double SCREEN_HEIGHT;
    /// The diagonal.
    const double SCREEN_SIZE_IN_PIXELS;
    const double SCREEN_SIZE_IN_INCHES = wholeInches(SCREEN_SIZE_IN_PIXELS);
    const double SCREEN_WIDTH_IN_INCHES = wholeInches(SCREEN_WIDTH);
    const double SCREEN_HEIGHT_IN_INCHES = wholeInches(SCREEN_HEIGHT);

private:
    explicit SystemScreen(const ScreenFigures& screen);
    double wholeInches(double pixels) const;

    const bool _looksWide;
};

} // namespace corvane
