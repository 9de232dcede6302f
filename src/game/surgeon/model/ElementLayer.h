#pragma once

#include "game/surgeon/model/ElementObject.h"

namespace corvane {

/// A category of the avatar, such as hats: its elements, and which of them are chosen.
class ElementLayer : public EventDispatcher {
public:
    static constexpr EventType<> BITMAPS_UPDATED{"bitmaps_updated"};
    static constexpr EventType<> DEPENDENT_UPDATED{"dependent_updated"};
    /// A preset or a random look has replaced the whole choice.
    static constexpr EventType<> PRESET_CHANGED{"preset_changed"};

    explicit ElementLayer(Value layerRecord = {}, Value elementRecords = {})
        : _layerRecord(std::move(layerRecord)), _elementRecords(std::move(elementRecords)) {}

    void setData(const Value& layerRecord, const Value& elementRecords = {});
    /// The layer's entry in a preset: its offset and the chosen elements with their files.
    Value getData() const;
    /// Anything but a record leaves the layer as it is.
    void setPreset(const Value& entry);
    void randomize();
    void deselectAll();

    /// Heaviest first. Elements without files are left out.
    const std::vector<Ref<ElementObject>>& elements() const { return _elements; }
    void setElements(const Value& elementRecords);
    /// The element selected last; none while nothing is selected.
    const Ref<ElementObject>& currentElement() const { return _currentElement; }

    bool isMultiItem() const { return max_items > 1; }
    bool mayBeEmpty() const { return is_optional || isMultiItem(); }

    /// From now on shows what the master's current file links to. A link that would close a circle is not made.
    void follow(const Ref<ElementLayer>& master);
    void onDependentChanged(const Event& event);

    std::string id;
    std::string name;
    double position = 0; ///< A lower one lies in front.
    double display_order = 0;
    double max_items = 1;
    double depends_on = 0; ///< The master layer's id, or 0.
    bool visible = false;  ///< It has a category button.
    bool moveable = false;
    bool is_optional = false;
    double display_offset = 0; ///< In preview units, downward.
    /// The picture of each selected element, in element order.
    std::vector<BitmapData> current_bitmaps;

protected:
    void construct() override;

private:
    Ref<ElementObject> elementByID(double elementID) const;
    bool showsLinkOf(const ElementObjectFile& masterFile) const;
    void onElementSelectedChanged(const Event& event);
    void onElementFileChanged();
    void updateBitmaps();

    Value _layerRecord;
    Value _elementRecords;
    std::vector<Ref<ElementObject>> _elements;
    Ref<ElementObject> _currentElement;
    Weak<ElementLayer> _master;
};

} // namespace corvane
