/*
 * Loads a gang from the server and shows it on three tabs. setGang() opens the modal blank and
 * asks for the gang; onReply() takes the answer, and gangDataLoaded() stores it in _data and opens
 * the first tab. A tap on a tab leads to showPage(), which clears the shared parts and runs that
 * page's fill function on _data. An application closes the modal, and closing the message that
 * follows starts again at setGang() with the kept _gangID.
 */
#include "game/mobile/views/profile/ViewModalGangProfile.h"

#include "framework/components/swipepane/SwipePaneScroll.h"
#include "framework/utils/AMFLoader.h"
#include "framework/utils/Utils.h"
#include "game/mobile/CallMonitor.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/TabButtonManager.h"
#include "game/mobile/data/GangRoster.h"
#include "game/mobile/events/CorvaneAppEvents.h"
#include "game/mobile/events/CorvaneMailEvent.h"
#include "game/mobile/views/CVMiniPortraitDisplay.h"
#include "game/mobile/views/ViewCorvaneApp.h"
#include "game/mobile/views/profile/GangDescriptionClip.h"
#include "game/shared/AbridgedText.h"
#include "game/shared/FittedText.h"
#include "game/shared/Replies.h"

namespace corvane {
namespace {

constexpr Rect TAB_BAND{16, 58, 447, 42};
constexpr double TAB_GAP = 2;
constexpr TabButton::Size APPLY_SIZE{265, 60, 26};
constexpr Rect CONTENT_AREA{27, 353, 424, 368};

constexpr double TITLE_WIDTH = 400;
constexpr double TITLE_SIZE = 28;
constexpr double SUBHEAD_WIDTH = 430;
constexpr double SUBHEAD_SIZE = 26;
constexpr double OFFICER_NAME_WIDTH = 210;
constexpr double OFFICER_NAME_SIZE = 25;
constexpr double OFFICER_PORTRAIT_SIDE = 130;
constexpr double MEMBER_PORTRAIT_SIDE = 106;
constexpr double WAR_LINE_HEIGHT = 90;
constexpr double EVENT_GAP = 15;

std::string warLine(const Value& wars) {
    std::string line;
    for (const Value& war : wars.items())
        line += (line.empty() ? "" : ", ") + war["gang"].toText();
    return line;
}

void showWars(Sprite& page, const Value& wars) {
    const auto txtAtWar = page.child<TextField>("txtAtWar");
    const auto peaceNote = page.child<TextField>("peaceNote");
    // The text is set before its height is used below. The note marks the place even while it is
    // hidden: with the note at y 100 and 60 high, a text 20 high goes to y 120.
    setAbridgedText(*txtAtWar, warLine(wars), txtAtWar->width(), WAR_LINE_HEIGHT);
    txtAtWar->setY(peaceNote->y() + (peaceNote->height() - txtAtWar->height()) / 2);
    peaceNote->setVisible(wars.size() == 0);
}

Ref<Sprite> createEventClip(const Value& event) {
    auto clip = createWithSymbol("GangEventDisplayObject");
    const auto txtMessage = clip->child<TextField>("txtMessage");
    const auto txtTime = clip->child<TextField>("txtTime");
    txtMessage->setText(event["event"].toText());
    setAbridgedText(*txtTime, event["time"].toText(), txtMessage->width());
    // The time goes below the message, however many lines that takes, so the message must have its
    // text by now.
    txtTime->setY(txtMessage->height());
    clip->setCacheAsBitmap(true);
    return clip;
}

} // namespace

// Ties a tab to the art it shows and to the function that fills it. The label is also the name by
// which the tab manager finds the tab.
struct ViewModalGangProfile::Page {
    std::string_view label;
    std::string_view button;
    std::string_view art;
    void (ViewModalGangProfile::*fill)();
};

const ViewModalGangProfile::Page ViewModalGangProfile::PAGES[] = {
    {"INFO", "btnInfo", "infoPage", &ViewModalGangProfile::fillInfo},
    {"MEMBERS", "btnMembers", "membersPage", &ViewModalGangProfile::fillMembers},
    {"EVENTS", "btnEvents", "eventsPage", &ViewModalGangProfile::fillEvents},
};

// Names the pieces of one officer's place within the members page.
struct ViewModalGangProfile::Post {
    std::string_view group;
    std::string_view name;
    std::string_view portrait;
};

void ViewModalGangProfile::viewInitialized() {
    setUp("ViewModalGangProfile");
    createTabs();
    // The button is part of the info page's art, so it appears and disappears with that page.
    TabButton::fromArt(*child("infoPage"), "btnApply", APPLY_SIZE, "APPLY TO JOIN GANG",
                       callback(this, &ViewModalGangProfile::apply));
    _contentPane =
        create<SwipePaneScroll>(CONTENT_AREA.width, CONTENT_AREA.height, 0, 0, 0, SwipePane::Direction::Vertical);
    addChild(_contentPane, "contentPane")->setPosition(CONTENT_AREA.topLeft());
}

void ViewModalGangProfile::createTabs() {
    // Three tabs leave two gaps: (447 - 4) / 3 is about 147.7, and the last tab ends at the band's
    // right edge, 463. Another entry in PAGES would need another gap here.
    const double width = (TAB_BAND.width - 2 * TAB_GAP) / std::size(PAGES);
    double x = TAB_BAND.x;
    for (const Page& page : PAGES) {
        const auto tab = addChild(createWithSymbol<TabButton>("TabButtonTop"), page.button);
        // The callback keeps the address of the entry, which stays valid because PAGES is static.
        addTab(tab, callback(this, &ViewModalGangProfile::showPage, &page), page.label);
        tab->setDimensions(width, TAB_BAND.height);
        tab->setPosition(x, TAB_BAND.y);
        x += width + TAB_GAP;
    }
}

void ViewModalGangProfile::setGang(int gangID) {
    // The id comes first, as replies are checked against it. With _data emptied, showPage() leaves
    // the page blank, so the previous gang does not show while the new one loads.
    _gangID = gangID;
    _data = {};
    child<TextField>("txtName")->setText("");
    showPage(PAGES);
    // The modal is shown before the call goes out, because onShow() adds the listener that takes
    // the reply.
    corvaneApp->showView(refTo(this));
    callWithLoading("Loading gang info...", "Mobile.gangInfo", {gangID});
}

void ViewModalGangProfile::onShow() {
    ProfileModal::onShow();
    corvaneApp->amfLoader->addEventListener(AMFLoaderEvent::ON_DATA_LOADED, this, &ViewModalGangProfile::onReply);
}

void ViewModalGangProfile::onHide() {
    ProfileModal::onHide();
    // While hidden, the modal must not react to replies meant for other views. The next onShow()
    // adds the listener again.
    corvaneApp->amfLoader->removeEventListeners(this);
    clearContent();
}

void ViewModalGangProfile::onReply(const AMFLoaderEvent& reply) {
    if (reply.methodCalled == "gangInfo")
        onGangInfo(reply);
    else if (reply.methodCalled == "gangApply")
        onApplied(reply);
}

void ViewModalGangProfile::onGangInfo(const AMFLoaderEvent& reply) {
    // MY GANG asks the same for the player's own gang, and its answer reaches us as well.
    if (isAboutAnother(reply.params["gang"], "id", _gangID))
        return;
    // Reached only for our own gang, so another gang's answer does not take away the loading sign
    // of a call still running.
    hideLoading();
    const auto error = firstErrorOf(reply);
    // An answer without an error must still hold a gang's record. If it does not, or if the error
    // has no text, the general sentence below is shown.
    if (!error && reply.params["gang"].isRecord())
        gangDataLoaded(reply.params["gang"]);
    else
        tellError(error && !error->empty() ? *error : "This gang could not be loaded.");
}

void ViewModalGangProfile::onApplied(const AMFLoaderEvent& reply) {
    hideLoading();
    // The modal closes whatever the answer is, and a text, if there is one, is shown afterwards.
    // With neither an error nor a msg it just stays closed.
    hideMe();
    if (const auto error = firstErrorOf(reply))
        tellAndReopen(*error, CorvaneErrorEvent::MESSAGE_COLOR_ERROR);
    else if (reply.params["msg"].truthy())
        tellAndReopen(reply.params["msg"].toText(), CorvaneErrorEvent::MESSAGE_COLOR_MESSAGE);
}

// Ends as a failed application does, with the connection error as its text.
void ViewModalGangProfile::onActionLost() {
    hideMe();
    tellAndReopen(CallMonitor::CONNECTION_ERROR, CorvaneErrorEvent::MESSAGE_COLOR_ERROR);
}

// Closing the message brings the gang back, loaded afresh.
void ViewModalGangProfile::tellAndReopen(std::string_view text, Color color) {
    corvaneApp->showMessageWithCloseFunction(text, color, callback(this, &ViewModalGangProfile::setGang, _gangID));
}

void ViewModalGangProfile::gangDataLoaded(const Value& gang) {
    // Stored before showPage() runs, since the fill functions read _data and not a parameter.
    _data = gang;
    // A record without an id leaves the requested one in place, so applying and reopening still
    // work.
    if (gang.has("id"))
        _gangID = gang["id"].toInt32();
    setFittedText(child<TextField>("txtName"), gang["name"].toText(), TITLE_WIDTH, TITLE_SIZE);
    // PAGES stands for its first entry here, so a loaded gang opens on INFO, even if another tab
    // was tapped during loading.
    showPage(PAGES);
}

// Until a gang has been loaded, every page is blank.
void ViewModalGangProfile::showPage(const Page* page) {
    tabManager->setActiveTabByName(page->label);
    // The pages share the header, the subhead and the pane, so what the last page left there has
    // to go before the next one fills them.
    clearContent();
    if (!_data.isRecord())
        return;
    // These are the parts that clearContent() has just hidden; the art of the other two pages
    // stays hidden.
    for (const std::string_view name : {page->art, {"headerBG"}, {"txtSubhead"}, {"contentPane"}})
        child<DisplayObject>(name)->setVisible(true);
    (this->*page->fill)();
}

void ViewModalGangProfile::clearContent() {
    for (const Page& page : PAGES)
        child(page.art)->setVisible(false);
    for (const auto* name : {"headerBG", "txtSubhead", "contentPane"})
        child<DisplayObject>(name)->setVisible(false);
    _contentPane->removeAllClips();
    // Otherwise a page would open at the scroll position of the one before it.
    _contentPane->resetPosition(false);
}

void ViewModalGangProfile::setSubhead(std::string_view text) {
    setFittedText(child<TextField>("txtSubhead"), text, SUBHEAD_WIDTH, SUBHEAD_SIZE);
}

void ViewModalGangProfile::fillInfo() {
    setSubhead("RESPECT:  " + Utils::formatCommas(_data["respect"]));
    const auto description = create<GangDescriptionClip>();
    description->init(_data["announcement"].toText(), _data["description"].toText());
    // Both texts travel in one clip, so the announcement and its backdrop scroll together with the
    // description.
    _contentPane->addClip(description);
}

void ViewModalGangProfile::fillMembers() {
    // The roster splits the record into the two officers, who have fixed places in the art, and
    // the members, who go into the scrolling pane.
    const GangRoster roster(_data);
    setSubhead(Utils::formatCommas(roster.count()) + " members");
    showOfficer({"president", "txtPName", "pPortrait"}, roster.president);
    showOfficer({"vicePresident", "txtVPName", "vpPortrait"}, roster.vicePresident);
    for (const Value& member : roster.members)
        _contentPane->addClip(createPortrait(member, MEMBER_PORTRAIT_SIDE));
}

void ViewModalGangProfile::showOfficer(const Post& post, const Value& officer) {
    const auto group = child("membersPage")->child(post.group);
    const auto slot = group->child(post.portrait);
    // A post without a record is hidden as a whole, name and portrait together.
    group->setVisible(officer.isRecord());
    // The slot belongs to the art and outlives a change of tab, so without this each visit would
    // add another portrait on top. It is emptied even for a vacant post, before the early return.
    slot->removeAllChildren();
    if (!officer.isRecord())
        return;
    setFittedText(group->child<TextField>(post.name), officer["name"].toText(), OFFICER_NAME_WIDTH, OFFICER_NAME_SIZE);
    slot->addChild(createPortrait(officer, OFFICER_PORTRAIT_SIDE));
}

Ref<Sprite> ViewModalGangProfile::createPortrait(const Value& member, double side) {
    auto portrait = create<CVMiniPortraitDisplay>(corvaneApp->imageLoader, member, Rect{0, 0, side, side});
    portrait->setName("portrait");
    // The player's id is bound when the portrait is made, so openProfile() needs no look at the
    // event to know who was tapped.
    portrait->addEventListener(CorvaneAppEvents::EVENT_LOAD_PROFILE,
                               callback(this, &ViewModalGangProfile::openProfile, portrait->playerId()));
    return portrait;
}

void ViewModalGangProfile::fillEvents() {
    setSubhead("Currently at war with:");
    showWars(*child("eventsPage"), _data["wars"]);
    // The events are stacked in one container and handed to the pane as a single clip, which
    // leaves the spacing to this loop.
    const auto contentContainer = create<Sprite>();
    double lastY = 0;
    for (const Value& event : _data["events"].items()) {
        const auto clip = contentContainer->addChild(createEventClip(event));
        clip->setY(lastY);
        // Clips differ in height with their message, so each place follows from the last: heights
        // of 40 and 60 put the second clip at 55 and the third at 130.
        lastY += clip->height() + EVENT_GAP;
    }
    _contentPane->addClip(contentContainer);
}

void ViewModalGangProfile::apply() {
    // The answer arrives in onReply() as "gangApply" and goes on to onApplied().
    sendAction("Applying to join " + _data["name"].toText() + "...", "Mobile.gangApply", {_gangID});
}

void ViewModalGangProfile::openProfile(int playerID) {
    // The gang closes first, so the player's profile does not open on top of it.
    hideMe();
    CorvaneMailEvent request(CorvaneMailEvent::EVENT_LOAD_PROFILE);
    request.playerID = playerID;
    corvaneApp->view<ViewCorvaneApp>()->onLoadProfile(request);
}

} // namespace corvane
