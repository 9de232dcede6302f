/*
 * Connects a stand-alone screen to the app, the user record and the remote-call client. init()
 * must come first, because it stores the references that onShow(), onHide() and send() use.
 * Between onShow() and onHide(), replies reach onAMFData() and changes of the user reach
 * userUpdated(), both of which subclasses override.
 */
#include "game/mobile/panels/content/CorvaneContentPanel.h"

#include "framework/components/swipepane/SwipePaneScroll.h"
#include "framework/utils/AMFLoader.h"
#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/TabButtonManager.h"
#include "game/mobile/data/UserObject.h"

namespace corvane {
namespace {

constexpr double SUBNAV_HEIGHT = 52;

} // namespace

void CorvaneContentPanel::init(const Ref<CorvaneApp>& app) {
    panelName = className();
    tabManager = create<TabButtonManager>();
    corvaneApp = app;
    user = app->user;
    amfLoader = app->amfLoader;
    // Comes after the tab manager, app, user and client are set, so an override can use them all.
    createButtons();
    subnavHeight = SUBNAV_HEIGHT;
}

void CorvaneContentPanel::onShow() {
    if (const auto app = corvaneApp.lock())
        app->updateUser();
    amfLoader->addEventListener(AMFLoaderEvent::ON_DATA_LOADED, this, &CorvaneContentPanel::onAMFData);
    user->addEventListener(UserObject::EVENT_USER_DATA_UPDATED, this, &CorvaneContentPanel::userUpdated);
}

void CorvaneContentPanel::onHide() {
    // Drops this panel's listeners on both objects, so a hidden panel ignores replies, even those
    // to its own calls.
    amfLoader->removeEventListeners(this);
    user->removeEventListeners(this);
}

void CorvaneContentPanel::addTab(const Ref<TabButton>& tab, Callback onClick, std::string_view label, bool active) {
    // The label is also the name under which the tab manager knows the tab.
    tab->init(std::move(onClick), label, active);
    tabManager->addTab(tab, label);
}

Ref<SwipePaneScroll> CorvaneContentPanel::addScrollPane(double height) {
    // Needs a living app, which is certain within init(), where the caller holds it.
    const double width = corvaneApp.lock()->appInfo().appWidth;
    return addChild(create<SwipePaneScroll>(width, height, 0, 0, 0, SwipePane::Direction::Vertical), "swipePane");
}

void CorvaneContentPanel::send(std::string_view message, std::string_view method, Value::List params) {
    // The app is held weakly. Without it the overlay is skipped, but the call still goes out.
    if (const auto app = corvaneApp.lock())
        app->showLoading(message);
    amfLoader->callMethodWith(method, std::move(params));
}

void CorvaneContentPanel::showMessage(std::string_view message, Color color) {
    if (const auto app = corvaneApp.lock())
        app->showMessageWithCloseFunction(message, color);
}

void CorvaneContentPanel::showOutcome(const AMFLoaderEvent& reply) {
    showMessage(reply.success ? reply.params["msg"].toText() : reply.errorString);
}

} // namespace corvane
