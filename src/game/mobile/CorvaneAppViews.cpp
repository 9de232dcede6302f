// The one file that knows every view.

#include "game/mobile/CorvaneApp.h"
#include "game/mobile/views/ViewCorvaneApp.h"
#include "game/mobile/views/ViewModalConfirmation.h"
#include "game/mobile/views/ViewModalLoading.h"
#include "game/mobile/views/ViewModalMessage.h"
#include "game/mobile/views/ViewSplashCorvane.h"
#include "game/mobile/views/login/ViewLoginCorvane.h"
#include "game/mobile/views/login/ViewModalFacebookRegister.h"
#include "game/mobile/views/login/ViewModalRegister.h"
#include "game/mobile/views/mail/ViewModalMailForm.h"
#include "game/mobile/views/me/ViewModalItemRent.h"
#include "game/mobile/views/me/ViewModalItemSell.h"
#include "game/mobile/views/me/ViewModalItemSellMarket.h"
#include "game/mobile/views/me/ViewModalItemSellVendor.h"
#include "game/mobile/views/me/ViewModalItemSend.h"
#include "game/mobile/views/places/block/ViewBlockCorvane.h"
#include "game/mobile/views/places/block/ViewModalConfirmUpgrade.h"
#include "game/mobile/views/places/surgeon/ViewSurgeonCorvane.h"
#include "game/mobile/views/profile/ViewModalCombatResolution.h"
#include "game/mobile/views/profile/ViewModalGangProfile.h"
#include "game/mobile/views/profile/ViewModalProfile.h"
#include "game/mobile/views/shop/ViewModalBuyMarket.h"
#include "game/mobile/views/shoutbox/ViewModalShoutboxForm.h"

namespace corvane {

// The order counts: views that listen to the remote-call client from the start hear its replies in this order.
void CorvaneApp::createViews() {
    // view<T>() finds a view by its type, so each has to be added here before code asks for it;
    // onUserReply() asks for this one to open the landing page.
    addView(create<ViewCorvaneApp>());
    addView(create<ViewModalLoading>());
    // The splash must be the active view while the versions are asked for: retryLoad() returns at
    // once when it is not, and onAppReply() then does not go on to the login.
    addView(create<ViewSplashCorvane>(), true);
    addView(create<ViewLoginCorvane>());
    addView(create<ViewModalMailForm>());
    // The one modal behind showError() and showMessageWithCloseFunction(), which set its close
    // function anew for each message.
    addView(create<ViewModalMessage>());
    addView(create<ViewModalShoutboxForm>());
    addView(create<ViewModalProfile>());
    addView(create<ViewModalGangProfile>());
    addView(create<ViewModalCombatResolution>());
    addView(create<ViewModalItemSend>());
    addView(create<ViewModalItemSell>());
    addView(create<ViewModalItemSellMarket>());
    addView(create<ViewModalItemSellVendor>());
    addView(create<ViewModalItemRent>());
    addView(create<ViewModalRegister>());
    addView(create<ViewModalFacebookRegister>());
    // Shared by askToLogOut() and other callers of showConfirmation(), so each question brings its
    // own callbacks along with its text.
    addView(create<ViewModalConfirmation>());
    addView(create<ViewModalBuyMarket>());
    addView(create<ViewSurgeonCorvane>());
    addView(create<ViewBlockCorvane>());
    // It is given the image loader before it is set up.
    const auto upgrade = create<ViewModalConfirmUpgrade>();
    // The reference is taken now, so construct() must create the app's image loader before it
    // calls createViews(); one made later would not reach this modal.
    upgrade->imageLoader = imageLoader;
    addView(upgrade);
}

} // namespace corvane
