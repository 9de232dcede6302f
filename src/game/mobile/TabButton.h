#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class TextField;

/// The game's labelled button: `createWithSymbol<TabButton>("BlueButton")`.
///
/// The skins are BlueButton, RedButton, GrayButton, TabButtonTop, TabButtonSub and RedPageButton. A skin brings any of
/// the label `txtLabel` and the layers `bg`, `selectState` and `deselectState`.
class TabButton : public Sprite {
public:
    static constexpr Color SELECTED_TEXT_COLOR = 0xFFFFFF;
    static constexpr Color DESELECTED_TEXT_COLOR = 0xAAAAAA;

    struct Size {
        double width;
        double height;
        double textSize;
    };

    /// A button in `skin` that fills `box` and is ready for taps.
    static Ref<TabButton> make(std::string_view skin, const Rect& box, std::string_view label, Callback onClick,
                               double textSize = DEFAULT_TEXT_SIZE);

    /// The same for a skin that is nested in `owner`'s art under that name, and so has its place already.
    static Ref<TabButton> fromArt(Sprite& owner, std::string_view name, const Size& size, std::string_view label,
                                  Callback onClick);

    /// Every button starts in the selected look; a TabButtonManager deselects the others when it selects one.
    void init(Callback onClick = {}, std::string_view label = {}, bool active = true);
    void setCallBack(Callback onClick) { _clickFunction = std::move(onClick); }

    std::string label() const;
    void setLabel(std::string_view label);
    /// The label's largest size; it shrinks from there until it fits.
    void setTextSize(double size = 16);
    void setDimensions(double width, double height);

    /// An inactive button is half transparent and ignores taps.
    bool active() const { return _active; }
    void setActive(bool active = true);

    bool selected() const { return _selected; }
    void setSelected(bool selected);

    /// The button's name in its TabButtonManager.
    std::string tabName;

protected:
    void construct() override;

private:
    static constexpr double DEFAULT_TEXT_SIZE = 20;

    /// Those that exist, the one that the label is centred on first.
    std::vector<Ref<Sprite>> layers() const;
    void resizeAndCenterText();
    void updateSelectedTextColor();
    void mouseClicked();

    Ref<TextField> _txtLabel;
    Ref<Sprite> _bg;
    Ref<Sprite> _selectState;
    Ref<Sprite> _deselectState;
    Callback _clickFunction;
    double _textSize = DEFAULT_TEXT_SIZE;
    bool _active = false;
    bool _selected = false;
};

} // namespace corvane
