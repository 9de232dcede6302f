// The one file that knows every view.

#include "game/block/ViewBlockCorvane.h"
#include "game/block/ViewModalConfirmUpgrade.h"
#include "game/mobile/CorvaneApp.h"
#include "game/mobile/economy/forms/ViewModalBuyMarket.h"
#include "game/mobile/economy/forms/ViewModalItemRent.h"
#include "game/mobile/economy/forms/ViewModalItemSell.h"
#include "game/mobile/economy/forms/ViewModalItemSellMarket.h"
#include "game/mobile/economy/forms/ViewModalItemSellVendor.h"
#include "game/mobile/economy/forms/ViewModalItemSend.h"
#include "game/mobile/views/ViewCorvaneApp.h"
#include "game/mobile/views/ViewModalConfirmation.h"
#include "game/mobile/views/ViewModalLoading.h"
#include "game/mobile/views/ViewModalMessage.h"
#include "game/mobile/views/ViewSplashCorvane.h"
#include "game/mobile/views/login/ViewLoginCorvane.h"
#include "game/mobile/views/login/ViewModalFacebookRegister.h"
#include "game/mobile/views/login/ViewModalRegister.h"
#include "game/mobile/views/mail/ViewModalMailForm.h"
#include "game/mobile/views/profile/ViewModalCombatResolution.h"
#include "game/mobile/views/profile/ViewModalGangProfile.h"
#include "game/mobile/views/profile/ViewModalProfile.h"
#include "game/mobile/views/shoutbox/ViewModalShoutboxForm.h"
#include "game/surgeon/ViewSurgeonCorvane.h"

namespace corvane {

// The order counts: views that listen to the remote-call client from the start hear its replies in this order.
void CorvaneApp::createViews() {
    addView(create<ViewCorvaneApp>());
    addView(create<ViewModalLoading>());
    addView(create<ViewSplashCorvane>(), true);
    addView(create<ViewLoginCorvane>());
    addView(create<ViewModalMailForm>());
    addView(create<ViewModalMessage>());
    addView(create<ViewModalShoutboxForm>());
    addView(create<ViewModalItemSend>());
    addView(create<ViewModalItemSell>());
    addView(create<ViewModalItemSellMarket>());
    addView(create<ViewModalItemSellVendor>());
    addView(create<ViewModalItemRent>());
    addView(create<ViewModalRegister>());
    addView(create<ViewModalFacebookRegister>());
    addView(create<ViewModalConfirmation>());
    addView(create<ViewModalBuyMarket>());
    addView(create<ViewModalProfile>());
    addView(create<ViewModalGangProfile>());
    addView(create<ViewModalCombatResolution>());
    addView(create<ViewSurgeonCorvane>());
    addView(create<ViewBlockCorvane>());
    addView(create<ViewModalConfirmUpgrade>())->imageLoader = imageLoader;
}

} // namespace corvane
