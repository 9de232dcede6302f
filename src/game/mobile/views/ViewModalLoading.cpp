/*
 * Shows a waiting text and listens to the app's AMF loader for the outcome of a call. Loaded data
 * goes to the inherited amfUpdate(), while an error or a timeout goes to onFailure(), which puts
 * the reason in the text's place.
 */
#include "game/mobile/views/ViewModalLoading.h"

#include "framework/utils/AMFLoader.h"
#include "game/mobile/CorvaneApp.h"
#include "platform/display/TextField.h"

namespace corvane {
namespace {

constexpr int REPLY_PRIORITY = 100;

} // namespace

void ViewModalLoading::viewInitialized() {
    MobileViewCorvane::viewInitialized();
    modal = true;
    loadSymbol("CVLoadingOverlay");
    setScale(appScale);
    _txtMessage = child<TextField>("txtMessage");
    AMFLoader& loader = *corvaneApp->amfLoader;
    loader.addEventListener(AMFLoaderEvent::ON_DATA_LOADED, this, &ViewModalLoading::amfUpdate, REPLY_PRIORITY);
    loader.addEventListener(AMFLoaderEvent::ON_DATA_ERROR, this, &ViewModalLoading::onFailure);
    loader.addEventListener(AMFLoaderEvent::ON_DATA_TIMEOUT, this, &ViewModalLoading::onFailure);
}

void ViewModalLoading::setContent(std::string_view message) {
    _txtMessage->setText(message);
}

void ViewModalLoading::onFailure(const AMFLoaderEvent& failure) {
    // A failure that carries no text leaves the message that is already there.
    if (!failure.errorString.empty())
        setContent(failure.errorString);
}

} // namespace corvane
