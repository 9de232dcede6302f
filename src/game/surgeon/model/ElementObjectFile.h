#pragma once

#include "platform/data/Value.h"
#include "platform/display/BitmapData.h"
#include "platform/events/EventDispatcher.h"

#include <optional>

namespace corvane {

class ImageManager;
class LazyImage;

/// One colour variant of an element: a swatch colour and the picture that goes into the preview.
class ElementObjectFile : public EventDispatcher {
public:
    static constexpr EventType<> IMAGE_LOADED{"image_loaded"};
    static constexpr EventType<> SELECTED_CHANGED{"select_changed"};
    static constexpr double IMAGE_SIZE = 368;

    ElementObjectFile(const Value& record, Ref<ImageManager> imageManager);

    /// None unless `color` is six hexadecimal digits.
    std::optional<Color> colorCode() const;

    /// Starts the load, and is transparent until that ends.
    const BitmapData& image();
    void loadImage();

    bool selected() const { return _selected; }
    void setSelected(bool selected);

    const double id;
    const std::string color;
    /// What each dependent layer shows while this file is shown.
    const double linked_element;
    const double linked_file;

protected:
    void construct() override;

private:
    void onImageLoaded() { dispatchEvent(IMAGE_LOADED); }

    std::string _imageURL;
    Ref<ImageManager> _imageManager;
    Ref<LazyImage> _image;
    bool _selected = false;
};

} // namespace corvane
