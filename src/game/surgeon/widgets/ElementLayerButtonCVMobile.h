/*
 * Loads its symbol before the base class looks up the children in it; the base then calls this
 * setLayer when a layer was given, and colour, caching and marker are set after the base's work.
 */
#pragma once

#include "game/surgeon/widgets/ElementLayerButton.h"
#include "platform/display/TextField.h"

namespace corvane {

/// The category button as the phone shows it.
class ElementLayerButtonCVMobile : public ElementLayerButton {
public:
    using ElementLayerButton::ElementLayerButton;

    void setLayer(Ref<ElementLayer> layer) override {
        ElementLayerButton::setLayer(std::move(layer));
        txtLabel->setTextColor(ACTIVE_TEXT_COLOR);
        setCacheAsBitmap(true);
        mcButtonActive->setVisible(activeLayer());
    }

protected:
    void construct() override {
        loadSymbol("ElementLayerButtonCVMobile");
        ElementLayerButton::construct();
    }
};

} // namespace corvane
