/*
 * Keeps the elements of one layer, tracks which are selected and collects their pictures. A change
 * to an element comes back as its event, whose handler rebuilds `current_bitmaps` and dispatches
 * BITMAPS_UPDATED. A layer that follows a master listens for that same event and takes over the
 * element and file that the master's current file links to, so one change can run down a chain of
 * layers.
 */
#include "game/surgeon/model/ElementLayer.h"

#include "framework/utils/Utils.h"

#include <algorithm>

namespace corvane {
namespace {

template <class T>
const T& randomItem(const std::vector<T>& items) {
    // The list must not be empty, or size() - 1 would wrap round. Three items give the bounds 0
    // and 2.
    return items[toUint32(Utils::randomNumber(0, static_cast<double>(items.size() - 1)))];
}

/// True 65 times in 100.
bool drawsEmpty() {
    return Utils::randomNumber(0, 10) < 7;
}

bool heavierFirst(const Ref<ElementObject>& a, const Ref<ElementObject>& b) {
    // Negating both weights turns the ascending order round: 5 and 3 compare as -5 and -3, so 5
    // comes first.
    return numberBefore(-a->element_weight, -b->element_weight);
}

} // namespace

void ElementLayer::construct() {
    // Records given to the constructor are applied here and moved out, so the layer does not hold
    // on to them. Without a layer record it keeps its defaults until setData() is called.
    if (_layerRecord.isRecord())
        setData(std::exchange(_layerRecord, {}), std::exchange(_elementRecords, {}));
}

void ElementLayer::setData(const Value& layerRecord, const Value& elementRecords) {
    id = layerRecord["id"].toText();
    name = layerRecord["name"].toText();
    position = layerRecord["position"].toNumber();
    display_order = layerRecord["display_order"].toNumber();
    max_items = layerRecord["max_items"].toNumber();
    depends_on = layerRecord["depends_on"].toNumber();
    // Visibility follows from the dependency: a depends_on of 0 makes the layer visible, while one
    // of 12 makes it a hidden layer under layer 12.
    visible = layerRecord["depends_on"].looselyEquals(0);
    moveable = !layerRecord["movable"].looselyEquals(0);
    is_optional = !layerRecord["is_optional"].looselyEquals(0);
    setElements(elementRecords);
}

void ElementLayer::setElements(const Value& elementRecords) {
    // The current element goes together with the old list, so currentElement() cannot name one
    // that the layer no longer holds.
    _elements.clear();
    _currentElement = nullptr;
    for (const auto& record : elementRecords.items()) {
        const auto element = create<ElementObject>(record);
        // Other methods use currentFile() and files().front() unchecked, so an element without
        // files must not get into the list.
        if (element->files().empty())
            continue;
        element->addEventListener(ElementObject::SELECTED_CHANGED, this, &ElementLayer::onElementSelectedChanged);
        element->addEventListener(ElementObject::SELECTED_FILE_CHANGED, this, &ElementLayer::onElementFileChanged);
        _elements.push_back(element);
    }
    // Equal weights keep the order of the records. `current_bitmaps` is filled in this order too.
    std::ranges::stable_sort(_elements, heavierFirst);
    updateBitmaps();
}

// Uses the keys that setPreset() reads, so the result can be handed back to it later.
Value ElementLayer::getData() const {
    auto chosen = Value::list();
    for (const auto& element : _elements)
        if (element->selected())
            chosen.push(Value::record({{"id", element->id}, {"fileid", element->currentFile()->id}}));
    return Value::record({{"ypos", display_offset}, {"elements", chosen}});
}

void ElementLayer::setPreset(const Value& entry) {
    if (!entry.isRecord())
        return;
    // Set before the selection changes, so listeners told of new bitmaps along the way already
    // find the new offset.
    display_offset = entry["ypos"].toNumber();
    deselectAll();
    // An id that matches no element here is skipped, and the rest of the preset still applies.
    for (const auto& chosen : entry["elements"].items())
        if (const auto element = elementByID(chosen["id"].toNumber()))
            element->setActiveFile(chosen["fileid"].toNumber());
    dispatchEvent(PRESET_CHANGED);
}

void ElementLayer::randomize() {
    deselectAll();
    // drawsEmpty() is asked only where the layer may be empty, so a required layer that has
    // elements gets one. Without elements the draw is skipped, since randomItem() needs at least
    // one.
    if (!_elements.empty() && !(mayBeEmpty() && drawsEmpty())) {
        display_offset = 0;
        const auto& element = randomItem(_elements);
        element->setActiveFile(randomItem(element->files())->id);
    }
    // Called here as well, so that BITMAPS_UPDATED goes out even if no element reported a change.
    updateBitmaps();
    dispatchEvent(PRESET_CHANGED);
}

void ElementLayer::deselectAll() {
    for (const auto& element : _elements)
        element->setSelected(false);
}

void ElementLayer::follow(const Ref<ElementLayer>& master) {
    // Walks up from the new master through the masters already set. If B follows A and A is now
    // told to follow B, the walk goes from B to A, meets this layer and gives up. Otherwise their
    // updates would set each other off in a circle.
    for (auto above = master; above; above = above->_master.lock())
        if (above.get() == this)
            return;
    _master = master;
    master->addEventListener(BITMAPS_UPDATED, this, &ElementLayer::onDependentChanged);
}

void ElementLayer::onDependentChanged(const Event& event) {
    const auto leader = static_cast<ElementLayer*>(event.target())->currentElement();
    const auto file = leader ? leader->currentFile() : nullptr;
    // A master reports several times for one change. Starting over at each report would multiply down a chain.
    if (!file || !showsLinkOf(*file)) {
        // Clearing comes first, so the layer ends up empty if the master has no current file or
        // links to an element that is not here.
        deselectAll();
        if (const auto element = file ? elementByID(file->linked_element) : nullptr)
            element->setActiveFile(file->linked_file);
    }
    dispatchEvent(DEPENDENT_UPDATED);
}

bool ElementLayer::showsLinkOf(const ElementObjectFile& masterFile) const {
    if (!_currentElement || _currentElement->id != masterFile.linked_element)
        return false;
    const auto linked = _currentElement->fileByID(masterFile.linked_file);
    // A link to a file that the element lacks counts as its first file. Otherwise such a link
    // would never match, and each report would start the layer over.
    return _currentElement->currentFile() == (linked ? linked : _currentElement->files().front());
}

Ref<ElementObject> ElementLayer::elementByID(double elementID) const {
    const auto found = std::ranges::find(_elements, elementID, &ElementObject::id);
    return found == _elements.end() ? nullptr : *found;
}

void ElementLayer::onElementSelectedChanged(const Event& event) {
    const auto element = refTo(static_cast<ElementObject*>(event.target()));
    if (element->selected())
        _currentElement = element;
    else if (std::ranges::none_of(_elements, &ElementObject::selected))
        _currentElement = nullptr;
    updateBitmaps();
}

void ElementLayer::onElementFileChanged() {
    updateBitmaps();
    // A visible layer reports a changed file through BITMAPS_UPDATED alone, and a dependent one
    // adds this event.
    if (!visible)
        dispatchEvent(DEPENDENT_UPDATED);
}

void ElementLayer::updateBitmaps() {
    std::vector<BitmapData> bitmaps;
    for (const auto& element : _elements)
        if (element->selected())
            bitmaps.push_back(element->currentFile()->image());
    // The finished list is in place before the event goes out, so listeners do not meet a
    // half-filled one.
    current_bitmaps = std::move(bitmaps);
    dispatchEvent(BITMAPS_UPDATED);
}

} // namespace corvane
