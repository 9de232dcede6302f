/*
 * Offers two buttons and hands the chosen form the same item, seller and image loader that the
 * chooser was given. setItemData stores them, and a tap runs continueWith, which hides the
 * chooser, shows the form and then fills it.
 */
#include "game/mobile/views/me/ViewModalItemSell.h"

#include "game/mobile/CorvaneApp.h"
#include "game/mobile/TabButton.h"
#include "game/mobile/views/me/ViewModalItemSellMarket.h"
#include "game/mobile/views/me/ViewModalItemSellVendor.h"

namespace corvane {
namespace {

constexpr TabButton::Size MARKET_SIZE{253, 78, 40};
constexpr TabButton::Size VENDOR_SIZE{253, 78, 45};

} // namespace

// No modal opens over another, so the chooser goes first.
template <class Form>
void ViewModalItemSell::continueWith() {
    hideMe();
    const auto form = corvaneApp->view<Form>();
    corvaneApp->showView(form);
    // The item, the seller and the loader are read after hideMe, so hiding must leave these
    // members in place.
    form->setItemData(itemData, user, imageLoader);
}

void ViewModalItemSell::viewInitialized() {
    ItemModal::viewInitialized();
    setUp("ViewModalItemSell");
    TabButton::fromArt(*this, "btnMarket", MARKET_SIZE, "OPEN MARKET",
                       callback(this, &ViewModalItemSell::continueWith<ViewModalItemSellMarket>));
    TabButton::fromArt(*this, "btnVendor", VENDOR_SIZE, "VENDOR",
                       callback(this, &ViewModalItemSell::continueWith<ViewModalItemSellVendor>));
}

void ViewModalItemSell::setItemData(const Value& item, const Ref<UserObject>& seller, const Ref<ImageLoader>& loader) {
    user = seller;
    setItem(item, loader, "Selling " + item["name"].toText() + "...");
}

} // namespace corvane
