#pragma once

#include "platform/data/Value.h"
#include "platform/display/MovieClip.h"

namespace corvane {

class ViewManager;

/// The name under which a view is registered, and the class that is found under it. Each view declares its own:
///
///     static constexpr ViewName<ViewModalProfile> VIEW_NAME{"modal_profile"};
template <class ViewClass>
struct ViewName {
    std::string_view text;

    constexpr operator std::string_view() const { return text; }
};

/// The base of every screen and modal dialog. It is made once, registered with a ViewManager, and invisible until
/// shown.
class View : public MovieClip {
public:
    static constexpr ViewName<View> VIEW_NAME{""};
    static constexpr EventType<> VIEW_INITIALIZED{"view_initialized"};

    View();

    /// Known from registration on. A class that declares no VIEW_NAME goes by its qualified class name.
    const std::string& viewName() const { return _viewName; }
    /// The view name; for a copy, followed by ":" and its instance id.
    std::string viewInstanceName() const;
    void setInstanceID(std::string instanceID) { _instanceID = std::move(instanceID); }

    /// On the screen. Switching it off runs onHide().
    bool active() const { return _active; }
    void setActive(bool active);
    /// Under a modal: dimmed and deaf to input.
    bool suspended() const { return _suspended; }
    void setSuspended(bool suspended);

    /// The smallest rectangle that holds every visible pixel right of and below the origin. It costs a full drawing.
    Rect visibleBounds() const;
    double visibleWidth() const { return visibleBounds().right(); }
    double visibleHeight() const { return visibleBounds().bottom(); }

    /// Receives the extra arguments of showView(), before the view is shown.
    virtual void setParams(const Value::List& /*params*/) {}
    /// An override calls its base's, which shows or hides the manager's overlay.
    virtual void onShow();
    virtual void onHide() {}

    bool modal = false;
    /// The manager's overlay is hidden while this view is the active one.
    bool hideOverlay = false;
    /// A modal is centred by its visible pixels instead of its size.
    bool useVisibleBounds = false;

protected:
    /// Runs once, while the view is being registered.
    virtual void viewInitialized() {}
    /// The close action of modals.
    virtual void hideMe();

    /// The manager that registered the view. Asking before registration is a logic error.
    ViewManager& main() const;
    const std::optional<std::string>& viewInstanceID() const { return _instanceID; }

private:
    friend class ViewManager;

    void init(ViewManager& manager);
    void updateOverlay();
    void updateDimLayer();

    std::string _viewName;
    std::optional<std::string> _instanceID;
    Weak<ViewManager> _main;
    Ref<Sprite> _dimLayer;
    bool _active = false;
    bool _suspended = false;
};

} // namespace corvane
