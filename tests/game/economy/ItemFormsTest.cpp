/*
 * Exercises the forms for selling, renting out and sending items, from the typed text to the call
 * and on to what the screen shows after its reply. Each form is reached through an inventory
 * loaded with one item, or for cash through another modal. The tests hold to two rules: a call
 * that may cost the player something goes out once, and closing a form leads back to where it was
 * opened.
 */
#include "EconomyTest.h"
#include "game/mobile/views/me/ViewModalItemSell.h"
#include "game/mobile/views/me/ViewModalItemSend.h"

namespace corvane {
namespace {

class ItemFormsTest : public EconomyTest {
protected:
    // Splices `keys` into the JSON of a single item, so it must be a list of JSON members without
    // braces. The item always has id 5.
    void own(const std::string& keys) {
        openInventory("", "usables", R"([{"id": 5, "type": "usable", "name": "Cigar", )" + keys + "}]");
    }

    void openRentForm() {
        openInventory("Properties", "properties", R"({"owned": [{"id": 4, "type": "property", "name": "Hut"}]})");
        tap("RENT");
    }

    /// Opens the send form as a profile does. Any modal can stand for the profile.
    void sendCashFromAnotherModal() {
        const auto form = app->view<ViewModalItemSend>();
        // The form returns to this modal when it closes, which `activeModal` then reports as
        // "modal_sell".
        form->referredWindow = app->view<ViewModalItemSell>();
        form->setItemData(ViewModalItemSend::cashRecord(*app->user), app->user, app->imageLoader, "Al");
        app->showView(form);
    }
};

TEST_F(ItemFormsTest, APriceIsSentAsTypedOrNotAtAll) {
    // Pairs of typed text and the price expected in the call, where 0 means that no call goes out.
    // Fractions are cut off, so "12.5" gives 12 and "0.9" gives nothing. 2^53 - 1 passes, but 2^53
    // + 1 does not, as a double cannot hold it.
    const std::pair<const char*, double> prices[] = {{"4294967297", 4294967297.0},
                                                     {"12.5", 12},
                                                     {"9007199254740991", MAX_EXACT_INTEGER},
                                                     {"9007199254740993", 0},
                                                     {"1e999", 0},
                                                     {"0.9", 0},
                                                     {"-3", 0},
                                                     {"lots", 0}};
    own(R"("amount": 5000000000)");
    for (const auto& [typed, price] : prices) {
        SCOPED_TRACE(typed);
        // Calls add up over the loop, so only the difference tells what this price did.
        const int before = callCount("Mobile.createMarketAuction");
        tap("SELL");
        fill("txtQuantity", "4294967298");
        fill("txtPrice", typed);
        tap("btnSell");
        ASSERT_EQ(callCount("Mobile.createMarketAuction") - before, price > 0 ? 1 : 0);
        if (price > 0) {
            EXPECT_TRUE(sent("Mobile.createMarketAuction", {"usable", 5, 4294967298.0, price}));
            // Frees the screen, so that the next round can tap SELL again.
            answerLoads();
        } else {
            // A refused price leaves the form open, and it has to go before the next round.
            tap("btnClose");
        }
    }
}

TEST_F(ItemFormsTest, ARentNeedsAPriceAndADurationAndNeitherWraps) {
    openRentForm();
    // Neither field is filled for this first try, and the second has a price but a duration of 0.
    // Both must send nothing.
    tap("CREATE LISTING");
    fill("txtPrice", "4294967297");
    fill("txtDuration", "0");
    tap("CREATE LISTING");
    EXPECT_EQ(callCount("Mobile.leaseProperty"), 0);
    // In 32 bits this duration, 2^32, would wrap to 0 and the price to 1.
    fill("txtDuration", "4294967296");
    tap("CREATE LISTING");
    EXPECT_TRUE(sent("Mobile.leaseProperty", {4, 1, 4294967297.0, 4294967296.0}));
}

TEST_F(ItemFormsTest, TheVendorsMessageKeepsTheReloadThatTheInventoryAskedFor) {
    own(R"("quantity": 3, "sell": 2000000000)");
    tap("SELL");
    tap("VENDOR");
    // Five is more than the 3 owned, so the form counts 3. At 2,000,000,000 each that makes
    // $6,000,000,000, which is more than 32 bits hold.
    fill("txtQuantity", "5");
    EXPECT_TRUE(shows("$6,000,000,000"));
    tap("btnSell");
    EXPECT_TRUE(shows("Selling 3 Cigars..."));
    EXPECT_TRUE(sent("Mobile.sellItem", {"usable", 5, 3}));

    answer("Mobile.sellItem", {{"msg", "Sold"}});
    EXPECT_EQ(activeModal(), "modal_message");
    // The reload must wait behind the message and still happen once it is dismissed.
    dismissMessage();
    EXPECT_TRUE(shows("Getting items..."));
}

TEST_F(ItemFormsTest, NoTapPaysTwiceEvenWhenAnotherReplyTakesTheOverlayAway) {
    own(R"("quantity": 3)");
    tap("SEND");
    fill("txtUser", "Al");
    // The point is kept because later taps have to hit the same spot whether or not an overlay
    // covers the button.
    const Point button = Screen(*stage).find("btnSend").reachable.at(0);
    tapAt(button);
    tapAt(button);

    // An unrelated call and its reply take the overlay away while the gift still waits. The third
    // tap then reaches the form, which must itself hold back a second payment.
    app->amfLoader->callMethod("Mobile.getInventory");
    answer("Mobile.getInventory");
    ASSERT_FALSE(app->isLoading());
    tapAt(button);
    EXPECT_EQ(callCount("Mobile.giveUser"), 1);

    // A call that is lost is not repeated by itself, and the form that sent it closes.
    dropConnection("Mobile.giveUser");
    EXPECT_EQ(callCount("Mobile.giveUser"), 1);
    EXPECT_EQ(activeModal(), "modal_message");
}

// The server may have carried out a call that got no reply, so the form must not offer it again as it stands.
TEST_F(ItemFormsTest, AFormWhoseCallGetsNoReplyClosesAsOnAFailedReply) {
    using Failure = std::function<void(const RecordedCall&)>;
    // Each entry ends a call in a different way without a usable reply. Some faults and replies
    // name no request, so the failure has to be tied to the waiting call by other means.
    const std::pair<const char*, Failure> failures[] = {
        {"dropped", [&](auto& call) { gateway->dropConnection(call); }},
        {"fault",
         [&](auto& call) {
             gateway->fault(call, Value::record({{"requestID", call.requestId()}}));
         }},
        {"fault of no call", [&](auto& call) { gateway->fault(call, Value::record()); }},
        {"no reply", [&](auto& call) { gateway->answerWithGarbage(call); }},
        {"reply of no call", [&](auto& call) { gateway->reply(call, Value::record()); }},
        {"time-out", [&](auto&) { wait(TIME_OUT_SECONDS); }},
    };
    struct Form {
        const char* name;
        // Tapped in order, the last one being the button that sends the call.
        std::vector<std::string> taps;
        bool needsRecipient = false;
    };
    const Form forms[] = {{"vendor", {"SELL", "VENDOR", "btnSell"}},
                          {"market", {"SELL", "OPEN MARKET", "btnSell"}},
                          {"send", {"SEND", "btnSend"}, true}};
    // The inventory is opened once for all 18 pairs of form and failure, so each pair must leave
    // the screen as it found it.
    own(R"("quantity": 3, "sell": 25)");
    for (const Form& form : forms) {
        for (const auto& [failure, fail] : failures) {
            SCOPED_TRACE(std::string(form.name) + ", " + failure);
            for (const std::string& target : form.taps) {
                // The name goes in just before the last tap, because the field exists only once
                // the form is open.
                if (form.needsRecipient && target == form.taps.back())
                    fill("txtUser", "Al");
                tap(target);
            }
            ASSERT_TRUE(app->isLoading());
            fail(lastCall());
            settle();
            EXPECT_EQ(activeModal(), "modal_message");
            EXPECT_TRUE(shows("Error connecting to host", ERROR_COLOR));
            dismissMessage();
            // Gives anything delayed the time to appear before the screen is checked for a
            // leftover form or overlay.
            wait(1);
            EXPECT_EQ(activeModal(), "");
            EXPECT_FALSE(app->isLoading());
        }
    }

    // A send form opened from a profile brings it back once the error has been read, as after a refusal.
    sendCashFromAnotherModal();
    tap("btnSend");
    dropConnection("Mobile.giveUser");
    EXPECT_TRUE(shows("Error connecting to host", ERROR_COLOR));
    dismissMessage();
    EXPECT_EQ(activeModal(), "modal_sell");
    tap("btnClose");

    // Only where the player still waits for the call: a form that has been closed and opened again stays.
    openRentForm();
    fill("txtPrice", "100");
    tap("btnSell");
    // The overlay would keep the close button out of reach while the lease call waits.
    app->hideLoading();
    tap("btnClose");
    tap("RENT");
    dropConnection("Mobile.leaseProperty");
    wait(0.4);
    EXPECT_TRUE(shows("Error connecting to host", ERROR_COLOR));
    // The error is shown without taking the place of the reopened form.
    EXPECT_EQ(activeModal(), "modal_rent");
}

TEST_F(ItemFormsTest, NothingIsSentToABlankNameOrOutOfAnEmptyPurse) {
    sendCashFromAnotherModal();
    fill("txtUser", "   ");
    tap("btnSend");
    // The first tap closes the send form, and the second closes the modal that comes back under
    // it.
    tap("btnClose");
    tap("btnClose");

    // Must be set before the form opens, as the cash record is built from the user at that moment.
    app->user->cash = 0;
    sendCashFromAnotherModal();
    fill("txtQuantity", "5");
    tap("btnSend");
    EXPECT_EQ(callCount("Mobile.giveUser"), 0);
}

TEST_F(ItemFormsTest, TheSendFormReturnsToWhereItWasOpenedFrom) {
    sendCashFromAnotherModal();
    press(Key::Back);
    EXPECT_EQ(activeModal(), "modal_sell");
    tap("btnClose");

    sendCashFromAnotherModal();
    fill("txtQuantity", "1500");
    tap("btnSend");
    EXPECT_TRUE(shows("Sending $1500 to Al..."));
    // The typed amount arrives as a number, and the last argument is an empty value.
    EXPECT_TRUE(sent("Mobile.giveUser", {"Al", "cash", 1500, Value()}));
    refuse("Mobile.giveUser", "Al is gone");
    EXPECT_TRUE(shows("Al is gone", ERROR_COLOR));
    dismissMessage();
    EXPECT_EQ(activeModal(), "modal_sell");
    tap("btnClose");

    // With nothing to tell, the way back is taken at once.
    sendCashFromAnotherModal();
    tap("btnSend");
    answer("Mobile.giveUser");
    EXPECT_EQ(activeModal(), "modal_sell");
    tap("btnClose");

    // The way back is used up.
    own(R"("quantity": 1)");
    tap("SEND");
    tap("btnClose");
    EXPECT_EQ(activeModal(), "");
}

} // namespace
} // namespace corvane
