/*
 * Draws a file's colour as a swatch and shows a marker that follows the file's selected flag. The
 * flag is kept in the file, so a change made elsewhere reaches the marker through
 * SELECTED_CHANGED, and a click only raises an event.
 */
#include "game/surgeon/widgets/ElementObjectFileButton.h"

#include "game/surgeon/model/ElementObjectFile.h"
#include "platform/display/InputEvents.h"

namespace corvane {

void ElementObjectFileButton::construct() {
    mcElementFileSelected = child("mcElementFileSelected");
    updateMarker();
    setMouseChildren(false);
    setButtonMode(true);
    if (_file)
        setFile(_file);
}

void ElementObjectFileButton::setFile(Ref<ElementObjectFile> file) {
    _file = std::move(file);
    // Without a valid colour code setColor is not called, and the swatch keeps the look it had.
    if (const auto color = _file->colorCode())
        setColor(*color);
    updateMarker();
    addEventListener(ADDED_TO_STAGE, this, &ElementObjectFileButton::onAddedToStage);
    addEventListener(PointerEvent::CLICK, this, &ElementObjectFileButton::onClicked);
    _file->addEventListener(ElementObjectFile::SELECTED_CHANGED, this, &ElementObjectFileButton::updateMarker);
}

bool ElementObjectFileButton::selected() const {
    return _file && _file->selected();
}

void ElementObjectFileButton::setSelected(bool selected) {
    if (_file)
        _file->setSelected(selected);
}

void ElementObjectFileButton::onAddedToStage() {
    // One request is enough, so later additions to the stage do nothing here.
    removeEventListener(ADDED_TO_STAGE, this, &ElementObjectFileButton::onAddedToStage);
    // Fetched ahead, so that a tap on the swatch changes the preview at once.
    _file->loadImage();
}

} // namespace corvane
