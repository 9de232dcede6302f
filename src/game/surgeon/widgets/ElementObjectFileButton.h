#pragma once

#include "platform/display/Sprite.h"

namespace corvane {

class ElementObjectFile;

/// The swatch of one colour of an element, with a marker while that colour is chosen. A skin brings the art.
class ElementObjectFileButton : public Sprite {
public:
    static constexpr EventType<> FILE_BUTTON_CLICKED{"file_button_clicked"};

    explicit ElementObjectFileButton(Ref<ElementObjectFile> file = {}) : _file(std::move(file)) {}

    const Ref<ElementObjectFile>& file() const { return _file; }
    void setFile(Ref<ElementObjectFile> file);

    /// The file's flag.
    bool selected() const;
    void setSelected(bool selected);

    Ref<Sprite> mcElementFileSelected;

protected:
    /// A skin loads its art before it calls this.
    void construct() override;
    virtual void setColor(Color color) = 0;

private:
    void onClicked() { dispatchEvent(FILE_BUTTON_CLICKED); }
    void onAddedToStage();
    void updateMarker() { mcElementFileSelected->setVisible(selected()); }

    Ref<ElementObjectFile> _file;
};

} // namespace corvane
