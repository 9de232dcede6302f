/*
 * Turns one line of text into an action on the running application. carryOut() splits off the
 * first word, finds the member function of that name and calls it on a Commands object made for
 * this line alone, whose `output` becomes the result. Whatever cannot be done goes through
 * require() or throws directly as a CommandError, which Driver::run() turns into an error answer.
 * Commands that take time move the driver's clock; the others act at once.
 */
#include "drive/engine/Commands.h"

#include "drive/engine/Driver.h"
#include "drive/engine/Screen.h"
#include "platform/data/Number.h"
#include "platform/data/Text.h"
#include "platform/display/KeyboardInput.h"
#include "platform/display/PointerInput.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

namespace corvane {
namespace {

// 31,622,400 seconds, the length of a leap year.
constexpr double MAX_SECONDS = 366 * 24 * 60 * 60;
constexpr int DRAG_FRAMES = 15;
/// The finger rests before it lifts, so that a list is left where it was dragged to instead of being thrown.
constexpr double DRAG_REST = 750;
/// For each channel. It allows for smoothing and gradients.
constexpr int COLOR_TOLERANCE = 20;

void require(bool holds, const std::string& complaint) {
    if (!holds)
        throw CommandError(complaint);
}

std::string inQuotes(const std::string& text) {
    return '"' + text + '"';
}

/// Empty unless every word is a finite number.
std::vector<double> numbersIn(const std::string& text) {
    std::vector<double> numbers;
    std::istringstream words(text);
    // One bad word discards the numbers before it: "10 20" gives two numbers, "10 x" none. Callers
    // check the count, so a wrong word and a missing one fail alike.
    for (std::string word; words >> word;)
        if (!std::isfinite(numbers.emplace_back(textToNumber(word))))
            return {};
    return numbers;
}

std::string colorText(Color color) {
    std::array<char, 16> digits{};
    // Zeros are filled in on the left: 0x12AB becomes #0012AB.
    std::snprintf(digits.data(), digits.size(), "#%06X", color);
    return digits.data();
}

bool areAlike(Color a, Color b) {
    const auto channel = [](Color color, int shift) { return static_cast<int>(color >> shift & 0xFF); };
    // Each channel has to be close by itself: 000000 and 141414 differ by 20 and are alike, 000000
    // and 150000 are not. Bits above the three channels are ignored.
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(channel(a, shift) - channel(b, shift)) <= COLOR_TOLERANCE;
    });
}

class Commands {
public:
    Commands(Driver& driver, std::string rest)
        : _driver(driver), _stage(driver.application().stage()), _rest(std::move(rest)), _argument(text::trim(_rest)) {}

    void tap() {
        require(!_argument.empty(), "tap needs a name, a text, or X Y");
        const auto numbers = numbersIn(_argument);
        // Exactly two numbers are a point, and anything else is a name or text. So "tap 5" looks
        // for the text 5, while a text made of two numbers can only be tapped by its position.
        _stage.pointer().tap(numbers.size() == 2 ? onStage({numbers[0], numbers[1]}) : locate(_argument));
    }

    void drag() {
        const auto numbers = numbersIn(_argument);
        require(numbers.size() == 4, "drag needs X1 Y1 X2 Y2");
        // Only the start must lie on the stage. The finger may leave it on the way.
        const Point from = onStage({numbers[0], numbers[1]});
        const Point to{numbers[2], numbers[3]};
        _stage.pointer().press(from);
        for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
            const double share = static_cast<double>(frame) / DRAG_FRAMES;
            // The clock moves before each step, so the application sees the drag spread over 15
            // frames and not as one jump.
            _driver.pass(Clock::FRAME_INTERVAL);
            _stage.pointer().move({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
        }
        _driver.pass(DRAG_REST);
        _stage.pointer().release(to);
        _stage.pointer().lift();
    }

    void type() {
        require(_stage.focus() != nullptr, "no field has the focus");
        // Takes `_rest` and not `_argument`, so that blanks at either end are typed too. Each code
        // point is a key press of its own, encoded again as text.
        for (const char32_t character : text::decode(_rest))
            _stage.keyboard().press(Key::Other, false, text::encode({&character, 1}));
    }

    void key() {
        static const std::map<std::string, Key> KEYS{
            {"back", Key::Back}, {"menu", Key::Menu},           {"enter", Key::Enter},         {"escape", Key::Escape},
            {"tab", Key::Tab},   {"backspace", Key::Backspace}, {"select-all", Key::SelectAll}};
        require(KEYS.contains(_argument), "key needs one of back, menu, enter, escape, tab, backspace, select-all");
        _stage.keyboard().press(KEYS.at(_argument));
    }

    // Seconds become the milliseconds of the clock: "wait 2" passes 2000.
    void wait() { _driver.pass(parseSeconds(_argument) * 1000); }

    void texts() {
        require(_argument.empty(), "texts takes no argument");
        for (const auto& [box, color, text] : Screen(_stage).texts()) {
            // Room enough: four numbers of at most 11 characters, four blanks and the closing zero
            // take 49.
            std::array<char, 80> figures{};
            std::snprintf(figures.data(), figures.size(), "%d %d %d %d ", whole(box.x), whole(box.y), whole(box.width),
                          whole(box.height));
            // One line for each text, since Screen has already written line breaks inside it as a
            // backslash and an n.
            output += figures.data() + colorText(color) + " " + text + "\n";
        }
    }

    void expect() { require(textContainingArgument().has_value(), "no text contains " + inQuotes(_argument)); }

    void reject() {
        // An empty argument fails here as it does in expect(), instead of counting as a text that
        // is not shown.
        if (const auto found = textContainingArgument())
            throw CommandError("the screen shows " + inQuotes(*found));
    }

    void color() {
        // With 0x in place of # the colour is read as a number like the two before it, so #FF8000
        // becomes 0xFF8000.
        const auto numbers = numbersIn(text::replaceAll(_argument, "#", "0x"));
        require(numbers.size() == 3, "color needs X Y #RRGGBB");
        // The point is given in stage units, while the frame is read in pixels, which depend on
        // the scale.
        const Point pixel = _stage.viewMatrix().map(onStage({numbers[0], numbers[1]}));
        // The mask drops the bits above red, which would show up as extra digits in the complaint.
        const Color found = _driver.display().frame().pixel(toInt32(pixel.x), toInt32(pixel.y)) & 0xFFFFFF;
        require(areAlike(found, toUint32(numbers[2])), "the colour there is " + colorText(found));
    }

    void shot() {
        require(!_argument.empty(), "shot needs a file name");
        require(_driver.display().saveAsPng(_argument), "cannot write " + _argument);
    }

    std::string output;

private:
    static int whole(double number) { return toInt32(roundHalfUp(number)); }

    Point onStage(Point point) const {
        require(_stage.stageRect().contains(point), "that point is off the stage");
        return point;
    }

    Point locate(std::string target) const {
        const Screen screen(_stage);
        Screen::Matches matches = screen.find(target);
        double ordinal = 1;
        // A text may itself end in "#2", so the whole target is tried first.
        const std::size_t mark = target.find_last_not_of("0123456789");
        // "OK #2" splits into "OK" and 2, and gives the second match in reading order. There must
        // be something before the # and at least one digit after it, so "#2" alone stays a text.
        if (matches.reachable.empty() && mark != target.npos && mark > 0 && mark + 1 < target.size() &&
            target[mark] == '#') {
            ordinal = textToNumber(target.substr(mark + 1));
            target = text::trim(target.substr(0, mark));
            matches = screen.find(target);
        }
        require(!matches.reachable.empty(),
                inQuotes(target) + (matches.covered ? " is covered by something else" : " is not on the screen"));
        const std::size_t count = matches.reachable.size();
        // Ordinals count from 1. "OK #0" fails here, before the subtraction below could go under
        // zero.
        require(ordinal >= 1 && ordinal <= count,
                "a touch can reach " + std::to_string(count) + " of " + inQuotes(target));
        return matches.reachable[toUint32(ordinal) - 1];
    }

    std::optional<std::string> textContainingArgument() const {
        require(!_argument.empty(), "a text to look for is missing");
        // Texts come in reading order, so the one reported is the topmost that matches.
        for (const ScreenText& shown : Screen(_stage).texts())
            if (text::contains(shown.text, _argument))
                return shown.text;
        return {};
    }

    Driver& _driver;
    Stage& _stage;
    const std::string _rest; ///< All that follows the command's name and one blank.
    // Has to stay declared after `_rest`, because the constructor trims it from that member.
    const std::string _argument;
};

} // namespace

std::string carryOut(Driver& driver, std::string_view line) {
    static const std::map<std::string, void (Commands::*)()> BY_NAME{
        {"tap", &Commands::tap},       {"drag", &Commands::drag},     {"type", &Commands::type},
        {"key", &Commands::key},       {"wait", &Commands::wait},     {"texts", &Commands::texts},
        {"expect", &Commands::expect}, {"reject", &Commands::reject}, {"color", &Commands::color},
        {"shot", &Commands::shot}};

    // In a line of blanks nothing is found, and min() turns that into removing the whole line.
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    // Lines of a script with Windows line ends still carry their carriage return.
    line.remove_suffix(line.ends_with('\r') ? 1 : 0);
    const std::string name(line.substr(0, line.find_first_of(" \t")));
    require(BY_NAME.contains(name), "unknown command " + inQuotes(name));

    // Skips the name and exactly one blank, so "type  a" types a blank and an a. min() keeps the
    // start within a line that is only a name.
    Commands commands(driver, std::string(line.substr(std::min(name.size() + 1, line.size()))));
    (commands.*BY_NAME.at(name))();
    return commands.output;
}

// Scenario reads the time of @restart with this too, so both places accept the same range.
double parseSeconds(const std::string& text) {
    const auto numbers = numbersIn(text);
    require(numbers.size() == 1 && numbers[0] >= 0 && numbers[0] <= MAX_SECONDS, "expected seconds, up to a year's");
    return numbers[0];
}

} // namespace corvane
