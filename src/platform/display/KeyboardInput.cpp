/*
 * Sends a key through three steps: the stage's BEFORE_KEY_DOWN, then KEY_DOWN from the focused
 * field upward, and last the default action, which is Back, a focus move, an insertion or an
 * editor command. Listeners run between these steps, so the focus is looked up again instead of
 * being taken for granted. The field is held weakly and counts as focused only while it can take
 * keys.
 */
#include "platform/display/KeyboardInput.h"

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/text/TextEditor.h"

#include <algorithm>

namespace corvane {
namespace {

bool takesKeys(TextField& field) {
    for (const Sprite* container = field.parent(); container; container = container->parent())
        if (!container->visible() || !container->mouseChildren())
            return false;
    return field.isInput() && field.visible() && field.stage();
}

// Each field comes before whatever lies after it in child order, back to front. Fields with equal
// tab indices keep this order.
void collectInputFields(const DisplayObject& root, std::vector<Ref<TextField>>& fields) {
    for (const auto& child : root.children()) {
        if (auto field = std::dynamic_pointer_cast<TextField>(child); field && takesKeys(*field))
            fields.push_back(std::move(field));
        collectInputFields(*child, fields);
    }
}

void announceFocus(const Ref<TextField>& field, bool focused) {
    if (!field || !field->editor())
        return;
    field->editor()->setFocused(focused);
    field->dispatchEvent(focused ? TextField::FOCUS_IN : TextField::FOCUS_OUT);
}

} // namespace

// A field that cannot take keys is hidden from callers but not forgotten: once shown again it has
// the focus again, without a FOCUS_IN.
Ref<TextField> KeyboardInput::focus() const {
    auto field = _focus.lock();
    return field && takesKeys(*field) ? field : nullptr;
}

void KeyboardInput::setFocus(const Ref<TextField>& field) {
    const auto former = _focus.lock();
    if (former == field)
        return;
    _focus = field;
    announceFocus(former, false);
    // A FOCUS_OUT listener may have set another focus, and that nested call has then announced its
    // own field already.
    if (_focus.lock() == field)
        announceFocus(field, true);
}

void KeyboardInput::press(Key key, bool shift, std::string_view text) {
    if (isHeld(key, shift))
        return;
    // Noted before the listeners run. If one moves the focus from A to B, the key must not act on
    // B as well.
    const auto field = focus();
    if (!send(key, shift))
        return;
    if (key == Key::Escape)
        send(Key::Back, shift);
    else if (key == Key::Tab)
        moveFocus(shift);
    else if (!field || field != focus())
        return;
    else if (key == Key::Other)
        insert(text);
    else
        field->editor()->handleKey(key, shift, *_clipboard);
}

bool KeyboardInput::type(std::string_view text) {
    return !isHeld(Key::Other, false) && insert(text);
}

// Ending a composition is never held, or what was composed would stay on the screen.
void KeyboardInput::compose(std::string_view text) {
    if (const auto field = focus(); field && (text.empty() || !isHeld(Key::Other, false)))
        field->editor()->setComposition(text);
}

bool KeyboardInput::isHeld(Key key, bool shift) {
    KeyboardEvent event(key, shift, KeyboardEvent::BEFORE_KEY_DOWN);
    _stage.dispatchEvent(event);
    return event.isDefaultPrevented();
}

bool KeyboardInput::insert(std::string_view text) {
    const auto field = focus();
    if (field)
        field->editor()->insert(text);
    return field != nullptr;
}

/// False when a listener took the key.
bool KeyboardInput::send(Key key, bool shift) {
    KeyboardEvent event(key, shift);
    const Ref<DisplayObject> field = focus();
    dispatchUpward(field ? *field : _stage, event);
    return !event.isDefaultPrevented();
}

void KeyboardInput::moveFocus(bool backward) {
    std::vector<Ref<TextField>> fields;
    collectInputFields(_stage, fields);
    if (fields.empty())
        return;
    std::stable_sort(fields.begin(), fields.end(),
                     [](const auto& a, const auto& b) { return a->tabIndex() < b->tabIndex(); });
    if (backward)
        std::reverse(fields.begin(), fields.end());

    auto next = std::find(fields.begin(), fields.end(), focus());
    // With fields A, B, C in tab order, C or no focus leads to A; backward, A or no focus leads to
    // C.
    if (next == fields.end() || ++next == fields.end())
        next = fields.begin();
    (*next)->selectAll();
    setFocus(*next);
}

} // namespace corvane
