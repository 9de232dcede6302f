#pragma once

#include "framework/common/views/View.h"

#include <map>
#include <typeinfo>

namespace corvane {

/// Shows one view at a time and at most one modal over it, and keeps a back stack of the views shown.
/// The views' hooks run inside these operations and may call the manager again.
class ViewManager : public Sprite {
public:
    /// What is put here shows above all views.
    const Ref<Sprite>& overlay() const { return _overlay; }
    void addToOverlay(const Ref<DisplayObject>& clip) { _overlay->addChild(clip); }
    void removeFromOverlay(const Ref<DisplayObject>& clip) { _overlay->removeChild(clip); }

    /// Initialises the view and registers it under `T::VIEW_NAME`, so `T` must be its exact class.
    template <class T>
    Ref<T> addView(Ref<T> view, bool activate = false) {
        registerView(view, nameOf(*view), activate);
        return view;
    }
    void removeView(Ref<View> view);
    void removeViewByName(std::string_view name) { removeView(getViewByName(name)); }

    bool hasView(std::string_view name) const { return _views.contains(name); }
    /// None when no view of that name and class is registered.
    template <class T = View>
    Ref<T> getViewByName(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(findView(name));
    }
    /// The registered view of that class: `view<ViewModalProfile>()->setProfile(id)`. Its absence is a logic error.
    template <class T>
    Ref<T> view() const {
        auto found = getViewByName<T>(declaredName<T>());
        if (!found)
            failForView(typeid(T));
        return found;
    }

    Ref<View> activeView() const { return _activeView; }
    Ref<View> activeModal() const { return _activeModal; }

    /// While a modal is up, shows nothing and returns that modal. `hide` has no effect.
    virtual Ref<View> showView(Ref<View> view, bool hide = true, const Value::List& params = {});
    Ref<View> showViewByName(std::string_view name) { return showView(getViewByName(name)); }
    /// Shows the copy of the view's class for that id, which is made on first use and dropped when it is popped.
    template <class T>
    Ref<View> showViewInstance(const Ref<T>& view, std::string instanceID, bool hide = true,
                               const Value::List& params = {}) {
        const auto make = []() -> Ref<View> { return create<T>(); };
        return showView(instanceOf(nameOf(*view), std::move(instanceID), make), hide, params);
    }

    /// A modal closes, and its onHide() may show another. The active view goes back as by popStack().
    void hideView(Ref<View> view);
    void hideAllViews();
    /// Closes the modal, whose onHide() can show no other; without one, goes back to the view shown before.
    void popStack();

protected:
    void construct() override;

private:
    using Registry = std::map<std::string, Ref<View>, std::less<>>;

    /// A VIEW_NAME that is only inherited does not count.
    template <class T>
    static std::string declaredName() {
        constexpr bool DECLARED = std::is_same_v<decltype(T::VIEW_NAME), const ViewName<T>>;
        return DECLARED ? std::string(T::VIEW_NAME.text) : className(typeid(T));
    }

    template <class T>
    static std::string nameOf(const T& view) {
        if (typeid(view) != typeid(T))
            failForView(typeid(view));
        return declaredName<T>();
    }

    static std::string className(const std::type_info& type);
    [[noreturn]] static void failForView(const std::type_info& type);

    void registerView(const Ref<View>& view, std::string name, bool activate);
    Ref<View> findView(std::string_view name) const;
    Ref<View> instanceOf(std::string name, std::string instanceID, Ref<View> (*make)());
    void takeModalSlot(const Ref<View>& view);
    void takeViewSlot(const Ref<View>& view);
    void showTopOfStack();
    void forget(const Ref<View>& view);

    Registry _views;
    Registry _viewsInstances;
    std::vector<Ref<View>> _viewsStack;
    Ref<View> _activeView;
    Ref<View> _activeModal;
    const Ref<Sprite> _overlay = create<Sprite>();
};

} // namespace corvane
