/*
 * Loads the careers whenever the panel is shown, lists them by pay, and applies for the one whose
 * row is chosen. A successful application reloads the list, and hiding the panel drops the rows.
 */
#include "game/mobile/panels/CVSubPanelJobsCareers.h"

#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/views/me/CareerDisplayObject.h"

namespace corvane {
namespace {

constexpr double SPACE_ABOVE = 10;
constexpr double SPACE_BELOW = 30;

} // namespace

void CVSubPanelJobsCareers::construct() {
    CVPanel::construct();
    panelName = "CAREER";
    addChild(_careers.holder, "careerHolder");
}

void CVSubPanelJobsCareers::onShow(std::string_view savedHeader) {
    CVPanel::onShow(savedHeader);
    loadCareers();
}

void CVSubPanelJobsCareers::amfUpdate(const AMFLoaderEvent& reply) {
    CVPanel::amfUpdate(reply);
    // The name is tested first, so showRefusal() runs only for replies to this panel's own calls.
    if (reply.methodCalled == "getCareers" && !showRefusal(reply))
        showCareers(reply.params["careers"]);
    else if (reply.methodCalled == "takeJob" && !showRefusal(reply))
        onHired(reply.params["msg"].toText());
}

void CVSubPanelJobsCareers::onHide() {
    CVPanel::onHide();
    _careers.clear();
}

void CVSubPanelJobsCareers::loadCareers() {
    callWithLoading("Loading careers...", "Mobile.getCareers");
}

void CVSubPanelJobsCareers::showCareers(const Value& careers) {
    // Old rows must go before a reload, or the list would appear twice. The running lastY restarts
    // with them, since the panel's height is taken from it.
    _careers.clear();
    lastY = SPACE_ABOVE;
    for (int index = 0; const Value& career : sortedByNumber(careers, "pay")) {
        const auto row = _careers.add();
        row->init(*user, career, index++);
        // The ID is read when the listener is added, so init() has to come first.
        row->addEventListener(CareerDisplayObject::EVENT_GET_CAREER,
                              callback(this, &CVSubPanelJobsCareers::takeJob, row->careerID));
        placeRow(*row);
    }
    updatePanelHeight(lastY + SPACE_BELOW);
}

void CVSubPanelJobsCareers::takeJob(int careerID) {
    callWithLoading("Applying for job...", "Mobile.takeJob", sessionID(), careerID);
}

void CVSubPanelJobsCareers::onHired(const std::string& message) {
    // An empty message opens no box, but the careers are reloaded either way.
    if (!message.empty())
        showMessage(message);
    loadCareers();
}

} // namespace corvane
