/*
 * Decides which views are on the screen, tracking one active view, one modal over it and a stack
 * of views to go back to. showView() fills these slots; hideView(), popStack() and removeView()
 * empty them and return through showTopOfStack(), which calls showView() again. Hooks such as
 * onHide() can call back into the manager in the middle of a change, so the order in which the
 * slots are updated matters.
 */
#include "framework/common/views/ViewManager.h"

#include "platform/display/Stage.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace corvane {

void ViewManager::construct() {
    Sprite::construct();
    addChild(_overlay);
}

std::string ViewManager::className(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, hence std::free as the deleter. It gives null when it
    // fails, and the raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void ViewManager::failForView(const std::type_info& type) {
    throw std::logic_error(className(type) + " must be registered, and as a view of exactly that class");
}

void ViewManager::registerView(const Ref<View>& view, std::string name, bool activate) {
    // The name comes before init(), because viewInitialized() may ask for it. The registry entry
    // comes after, so findView() does not find the view from inside that hook.
    view->_viewName = name;
    view->init(*this);
    _views[std::move(name)] = view;
    if (activate)
        showView(view);
}

Ref<View> ViewManager::findView(std::string_view name) const {
    const auto found = _views.find(name);
    return found == _views.end() ? nullptr : found->second;
}

Ref<View> ViewManager::instanceOf(std::string name, std::string instanceID, Ref<View> (*make)()) {
    // Name "profile" with id "7" has the key "profile:7"; `make` runs only when no copy is stored
    // under it.
    if (const auto found = _viewsInstances.find(name + ":" + instanceID); found != _viewsInstances.end())
        return found->second;
    const auto copy = make();
    copy->_viewName = std::move(name);
    copy->init(*this);
    copy->setInstanceID(std::move(instanceID));
    // viewInstanceName() yields the key searched above only once the instance id has been set.
    return _viewsInstances[copy->viewInstanceName()] = copy;
}

Ref<View> ViewManager::showView(Ref<View> view, bool /*hide*/, const Value::List& params) {
    if (!view)
        return nullptr;
    // An open modal blocks every other view, further modals included, and the caller gets the open
    // modal back instead of the view asked for.
    if (_activeModal)
        return _activeModal;
    // The usual way back from a modal: the view beneath is only released, and setParams() and
    // onShow() do not run again.
    if (view == _activeView) {
        view->setSuspended(false);
        return view;
    }

    if (view->modal)
        takeModalSlot(view);
    else
        takeViewSlot(view);
    // onShow() comes last, so it finds the parameters set and the view active.
    view->setParams(params);
    view->setActive(true);
    view->onShow();
    return view;
}

void ViewManager::takeModalSlot(const Ref<View>& view) {
    _activeModal = view;
    if (_activeView)
        _activeView->setSuspended(true);
    const Stage& stage = Stage::current();
    view->setPosition((stage.stageWidth() - view->width()) / 2, (stage.stageHeight() - view->height()) / 2);
}

void ViewManager::takeViewSlot(const Ref<View>& view) {
    // The old view is switched off while it is still recorded as the active one, so its onHide()
    // sees the state from before the change.
    if (_activeView)
        _activeView->setActive(false);
    _activeView = view;
    // It is still suspended if it was last left from the onHide() of a modal over it.
    view->setSuspended(false);
    // Going back shows the view that is already on top, which must not be pushed again. Further
    // down a view may recur, as in A, B, A.
    if (_viewsStack.empty() || _viewsStack.back() != view)
        _viewsStack.push_back(view);
}

void ViewManager::showTopOfStack() {
    if (!_viewsStack.empty())
        showView(_viewsStack.back());
}

void ViewManager::hideView(Ref<View> view) {
    if (!view || !view->active())
        return;
    if (view == _activeModal) {
        // Cleared first, since showView() refuses everything while a modal is recorded; an
        // onHide() that opens another view depends on this.
        _activeModal = nullptr;
        view->setActive(false);
        showTopOfStack();
    } else if (view == _activeView) {
        // Hiding the active view means going back, so the last view on the stack stays on the
        // screen.
        popStack();
    } else {
        view->setActive(false);
    }
}

void ViewManager::hideAllViews() {
    // A copy, because an onHide() may change the registry.
    for (const auto& [name, view] : Registry(_views))
        view->setActive(false);
}

void ViewManager::popStack() {
    // Going back with a modal open closes only the modal; showing the top of the stack then
    // releases the view beneath.
    if (const auto modal = _activeModal) {
        modal->setActive(false);
        _activeModal = nullptr;
        showTopOfStack();
    } else if (_viewsStack.size() > 1) {
        // From A, B this removes and hides B, then shows A, which is on top already and is not
        // pushed again. The first entry is never popped.
        const auto popped = _viewsStack.back();
        _viewsStack.pop_back();
        popped->setActive(false);
        // A copy is dropped once it is left, so instanceOf() makes a new one next time; registered
        // views are kept for reuse.
        if (popped->viewInstanceID())
            forget(popped);
        showTopOfStack();
    }
}

void ViewManager::removeView(Ref<View> view) {
    if (!view)
        return;
    hideView(view);
    // hideView() does nothing to a view that is alone on the stack, so it is switched off
    // directly. For one already hidden this returns at once.
    view->setActive(false);
    forget(view);
    // Going back could not leave it: it was the only view, or only the modal over it has closed.
    if (view == _activeView) {
        _activeView = nullptr;
        showTopOfStack();
    }
}

// Removes the view under every name it has. Pass a Ref of your own, as both callers do, and not
// one inside these containers, since entries are erased while being compared with it.
void ViewManager::forget(const Ref<View>& view) {
    const auto holdsView = [&](const auto& entry) { return entry.second == view; };
    std::erase_if(_views, holdsView);
    std::erase_if(_viewsInstances, holdsView);
    // Taking B out of A, B, A leaves A, A, which the next step reduces to a single A.
    std::erase(_viewsStack, view);
    // Two entries of one view that have become neighbours would make going back end on an empty screen.
    _viewsStack.erase(std::unique(_viewsStack.begin(), _viewsStack.end()), _viewsStack.end());
}

} // namespace corvane
