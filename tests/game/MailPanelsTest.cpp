/*
 * A scripted gateway stands in for the server here, so a test taps through the mail, events and
 * shoutbox screens, checks the call that went out, and decides itself when its reply arrives,
 * fails or never comes. The helpers at the top build one plain record and wrap it as a page of
 * whichever list the screen asked for. Order matters throughout: a call stays open until the test
 * answers or drops it or lets the time-out pass, and what is tapped meanwhile meets a client that
 * still waits.
 */
#include "game/mobile/views/mail/ConversationDisplayObject.h"
#include "game/mobile/views/mail/MailDisplayObject.h"
#include "game/mobile/views/mail/ViewModalMailForm.h"
#include "game/mobile/views/shoutbox/ViewModalShoutboxForm.h"
#include "platform/display/TextField.h"
#include "support/GameTest.h"

namespace corvane {
namespace {

Value rosa() {
    return Value::record({{"id", 9}, {"name", "Rosa"}});
}

/// It serves as a conversation, a message, a shout and an event.
Value row(const std::string& words) {
    return Value::record(
        {{"id", 4}, {"threadid", "t9"}, {"otherUser", rosa()}, {"date", "1 hour"}, {"message", words}});
}

// The total is independent of the one row sent, so a test can stand on any page: with 10 listings
// a page, 11 makes two pages and 21 makes three. Empty words give an empty page.
Value::Members listOf(const char* key, const std::string& words, int total = 1) {
    return {{key, words.empty() ? Value::list() : Value::list({row(words)})}, {"total", total}, {"listings", 10}};
}

class MailPanelsTest : public GameTest {
protected:
    // Leaves the panel's first call unanswered, so the test must answer or drop it itself.
    void open(const char* button, const Value::Members& userChanges = {}) {
        signIn(userChanges);
        tap(button);
    }

    /// The arguments after the session id, joined by commas.
    std::string asked(std::string_view method) const {
        // The extra 1 skips the comma after the session id. A call without further arguments would
        // make substr throw, so ask only for methods that send some.
        return lastCall(method).arguments.toText().substr(std::string_view(SESSION).size() + 1);
    }

    // A total of 25 makes three pages, which is what lets a test tap "3" inside the conversation.
    void answerConversation() {
        Value::Members conversation = listOf("mail", "Ciao", 25);
        conversation.insert(conversation.end(), {{"otherUser", rosa()}, {"thread", "t9"}});
        answer("Mobile.viewMail", conversation);
    }

    // Stops with Mobile.sendShout still waiting, so that the caller can answer it, refuse it or
    // let it time out.
    void shout(std::string_view words) {
        tap("SHOUT");
        keyboard.type(words);
        press(Key::Enter);
    }
};

TEST_F(MailPanelsTest, AReplyReloadsTheFirstPageAndBackReturnsToTheListsPage) {
    open("btnMail");
    answer("Mobile.getMails", listOf("mail", "first", 11));
    tap("2");
    answer("Mobile.getMails", listOf("mail", "He said &quot;no&quot; &amp; left", 11));
    // Only &quot; is decoded; &amp; stays on the screen as it was sent.
    EXPECT_TRUE(shows("He said \"no\" &amp; left"));
    tap("btnRead");
    answerConversation();
    tap("3");
    EXPECT_EQ(asked("Mobile.viewMail"), "t9,3,0");
    answerConversation();

    tap("REPLY");
    // Tab must not take the typing away from the message: "Si" still has to arrive in the call
    // below.
    press(Key::Tab);
    keyboard.type("Si");
    tap("SEND");
    EXPECT_EQ(asked("Mobile.sendMail"), "9,Si");
    answer("Mobile.sendMail");
    // Page 3 was open, yet the reload after a sent reply asks for page 1.
    EXPECT_EQ(asked("Mobile.viewMail"), "t9,1,0");
    // This reply names no mail list, and the words already on the screen must outlast it.
    answer("Mobile.viewMail");
    EXPECT_TRUE(shows("Ciao"));
    press(Key::Back);
    // The conversation was opened from page 2 of the list, so Back asks for that page and not for
    // the first.
    EXPECT_EQ(asked("Mobile.getMails"), "2");
}

TEST_F(MailPanelsTest, ALateConversationGivesWayToTheOneOpenedSince) {
    open("btnMail");
    answer("Mobile.getMails", listOf("mail", "first", 1));
    tap("btnRead");
    // Kept now, because after the second tap on btnRead lastCall would return the newer call.
    const RecordedCall firstCall = lastCall("Mobile.viewMail");
    wait(TIME_OUT_SECONDS + 1);
    dismissMessage();
    tap("btnRead");
    answerConversation();
    // The first call has timed out, but its reply still arrives, with another player and thread.
    // It must not replace Rosa's conversation.
    gateway->answer(firstCall, Value::record({{"otherUser", Value::record({{"id", 8}, {"name", "Vito"}})},
                                              {"thread", "t8"},
                                              {"mail", Value::list()}}));
    settle();
    EXPECT_TRUE(shows("Conversation w/ Rosa"));
    EXPECT_TRUE(shows("Ciao"));
}

TEST_F(MailPanelsTest, DeletingTheLastRowOfTheLastPageLoadsThePageBefore) {
    struct Case {
        const char *button, *list, *key, *remove;
    };
    signIn();
    for (const auto& [button, list, key, remove] :
         {Case{"btnMail", "Mobile.getMails", "mail", "Mobile.hideMail"},
          {"btnEvents", "Mobile.getEvents", "events", "Mobile.deleteEvent"}}) {
        SCOPED_TRACE(button);
        tap(button);
        answer(list, listOf(key, "first", 21));
        tap("3");
        // Row 21 is alone on page 3. Once it is deleted the panel asks for page 3 again, gets no
        // rows and a total of 20, and goes on to page 2 by itself with the overlay still up.
        answer(list, listOf(key, "last", 21));
        tap("btnDelete");
        answer(remove);
        EXPECT_EQ(asked(list), "3");
        answer(list, listOf(key, "", 20));
        EXPECT_EQ(asked(list), "2");
        EXPECT_TRUE(app->isLoading());
        // An empty page with a total of 0 ends the search: the panel shows its empty text instead
        // of asking for yet another page.
        answer(list, listOf(key, "", 0));
        EXPECT_TRUE(shows("YOU DON'T HAVE ANY"));
        EXPECT_FALSE(app->isLoading());
    }
    // The events panel is still open from the last round and holds nothing, so the button must not
    // send a call.
    tap("DELETE ALL");
    EXPECT_EQ(callCount("Mobile.deleteAllEvents"), 0);
}

TEST_F(MailPanelsTest, AMailThatFailsWithoutAReasonIsNotLost) {
    open("btnMail");
    answer("Mobile.getMails");
    tap("COMPOSE");
    fill("txtRecipient", "Rosa");
    fill("txtMessage", "Ciao");
    tap("SEND");
    // The envelope is changed by hand because refuse() takes a reason, and this failure has none.
    // The form must then supply its own text.
    const Value failure = ScriptedGateway::envelope(lastCall());
    failure.set("status", false);
    gateway->reply(lastCall(), failure);
    EXPECT_TRUE(shows("could not be sent", ERROR_COLOR));
    dismissMessage();
    // Nothing is typed again before this tap, so the second call proves that the form kept both
    // the recipient and the message.
    tap("SEND");
    EXPECT_EQ(callCount("Mobile.sendMailToName"), 2);
    EXPECT_EQ(asked("Mobile.sendMailToName"), "Rosa,Ciao");
}

TEST_F(MailPanelsTest, ARefusalIsFlashedOverTheWindowThatTheFormBroughtBack) {
    signIn();
    const auto form = app->view<ViewModalMailForm>();
    // The form returns to this window after sending, so the refusal comes when the form is no
    // longer the active modal and has to show over the shoutbox.
    form->referredWindow = app->view<ViewModalShoutboxForm>();
    form->replyToMail(9, "Rosa");
    keyboard.type("Ciao");
    tap("SEND");
    refuse("Mobile.sendMail", "Rosa has blocked you");
    wait(0.4);
    EXPECT_EQ(activeModal(), "modal_shoutbox_form");
    EXPECT_TRUE(shows("Rosa has blocked you", ERROR_COLOR));
    EXPECT_FALSE(app->isLoading());
}

TEST_F(MailPanelsTest, LongNamesAndTextsStayInTheirRow) {
    signIn();
    // The line break and the 300 wide letters try both ways in which a name could make its row
    // grow.
    const Value player = Value::record({{"name", "a\nb" + std::string(300, 'W')}});
    const Value record = Value::record({{"otherUser", player},
                                        {"sender", player},
                                        {"date", std::string(300, '9')},
                                        {"unread", 1234},
                                        {"message", std::string(3000, 'W')}});
    const auto conversation = create<ConversationDisplayObject>();
    conversation->init(record, app->imageLoader, 0);
    EXPECT_EQ(conversation->localBounds(), (Rect{0, 0, 480, 81}));
    const auto message = create<MailDisplayObject>();
    message->init(SESSION, record, app->imageLoader, 0);
    // A mail keeps its whole text, unlike the conversation row with its fixed height of 81. The
    // width stays 480 and the height follows the text, ending 18 below it.
    EXPECT_EQ(message->txtMessage->length(), 3000u);
    EXPECT_EQ(message->width(), 480);
    EXPECT_NEAR(message->height(), message->txtMessage->bounds().bottom() + 18, 0.01);
}

TEST_F(MailPanelsTest, AShoutboxRefreshesQuietlyWhileItIsShown) {
    open("btnShoutBox");
    answer("Mobile.getShouts", listOf("shouts", "old"));
    wait(30);
    EXPECT_FALSE(app->isLoading());
    answer("Mobile.getShouts", listOf("shouts", "new"));
    EXPECT_TRUE(shows("new"));
    wait(30);
    // A refresh that fails leaves the old shouts in place and does not stop the box.
    dropConnection("Mobile.getShouts");
    EXPECT_FALSE(shows("Error connecting to host")) << "the player never asked for it";
    EXPECT_TRUE(shows("new"));
    tap("GANG");
    wait(90);
    // This player has no gang, so 90 seconds on GANG add no call to the three made before: the
    // opening and two refreshes.
    EXPECT_EQ(callCount("Mobile.getShouts"), 3);
}

// The player waits for what a box shows as it opens, and is told when it does not come.
TEST_F(MailPanelsTest, EveryOpeningOfAShoutboxIsWaitedForAndItsFailureTold) {
    signIn({{"gangid", 12}});
    // The events panel comes in between so that the last btnShoutBox opens the box anew from
    // another panel.
    for (const char* way : {"btnShoutBox", "GANG", "GENERAL", "btnEvents", "btnShoutBox"}) {
        SCOPED_TRACE(way);
        tap(way);
        if (std::string_view(way) == "btnEvents") {
            answer("Mobile.getEvents");
            continue;
        }
        EXPECT_TRUE(shows("Getting chat..."));
        dropConnection("Mobile.getShouts");
        EXPECT_TRUE(shows("Error connecting to host", ERROR_COLOR));
        dismissMessage();
    }
}

TEST_F(MailPanelsTest, AGangsShoutsNeverAppearUnderGeneral) {
    open("btnShoutBox", {{"gangid", 12}});
    answer("Mobile.getShouts");
    tap("GANG");
    answer("Mobile.getShouts");
    // The leading space has to reach the server untrimmed.
    shout(" psst");
    EXPECT_EQ(asked("Mobile.sendShout"), " psst,12");
    wait(TIME_OUT_SECONDS + 1);
    dismissMessage();
    wait(10);
    tap("GENERAL");

    // Both replies belong to the gang's box but arrive while GENERAL is shown. Their rows must be
    // ignored, and GENERAL then asks for its own list, with 0 in place of a gang id.
    answer("Mobile.getShouts", listOf("shouts", "secret"));
    answer("Mobile.sendShout", listOf("shouts", "secret"));
    EXPECT_FALSE(shows("secret"));
    EXPECT_EQ(asked("Mobile.getShouts"), "0");
    answer("Mobile.getShouts", listOf("shouts", "gossip"));
    EXPECT_TRUE(shows("gossip"));
}

TEST_F(MailPanelsTest, APlayerWhoIsThrownOutCanNoLongerShoutFromTheGangsBox) {
    open("btnShoutBox", {{"gangid", 12}});
    answer("Mobile.getShouts");
    tap("GANG");
    // The reply brings a user record without the gang 12 of the sign-in. The panel must take it
    // over at once, and the means to shout goes with it.
    answer("Mobile.getShouts", {{"user", userRecord()}});
    EXPECT_TRUE(shows("CURRENTLY IN A GANG"));
    EXPECT_FALSE(shows("SHOUT"));
}

TEST_F(MailPanelsTest, APlayerLetIntoAGangFindsItsShoutsOnGang) {
    open("btnShoutBox");
    answer("Mobile.getShouts");
    tap("GANG");
    EXPECT_TRUE(shows("CURRENTLY IN A GANG"));
    EXPECT_FALSE(app->isLoading());
    // No tap follows: the record that arrives with gang 12 makes the open box ask for that gang's
    // shouts.
    answerAs("Mobile.loadUser", "updateUser", {{"user", userRecord({{"gangid", 12}})}});
    EXPECT_EQ(asked("Mobile.getShouts"), "12");
    answer("Mobile.getShouts", listOf("shouts", "welcome"));
    EXPECT_TRUE(shows("welcome"));
    EXPECT_TRUE(shows("SHOUT"));

    // From here on, a fresh record leaves the open box alone.
    app->updateUser();
    answerAs("Mobile.loadUser", "updateUser", {{"user", userRecord({{"gangid", 12}})}});
    EXPECT_FALSE(app->isLoading());
    EXPECT_EQ(callCount("Mobile.getShouts"), 2);
    // The quiet refresh still runs after the second record and makes the third call, after
    // GENERAL's first and the gang's first.
    wait(30);
    EXPECT_EQ(callCount("Mobile.getShouts"), 3);
}

// Whenever the box opens, the record is asked for once: the panel shows it twice as it opens on GANG.
TEST_F(MailPanelsTest, APlayerInNoGangHasTheRecordCheckedQuietlyEachTimeGangIsShown) {
    open("btnShoutBox");
    answer("Mobile.getShouts");
    tap("GANG");
    answerAs("Mobile.loadUser", "updateUser", {{"user", userRecord()}});
    tap("btnShoutBox");
    dropConnection("Mobile.loadUser");
    wait(90);
    EXPECT_TRUE(shows("CURRENTLY IN A GANG"));
    EXPECT_FALSE(shows("Error connecting to host"));
    EXPECT_EQ(callCount("Mobile.loadUser"), 3);
    EXPECT_EQ(asked("Mobile.loadUser"), "true");
    // The one call is from the first opening on GENERAL. Without a gang there is nothing to fetch,
    // neither on reopening nor in the 90 seconds.
    EXPECT_EQ(callCount("Mobile.getShouts"), 1);
}

TEST_F(MailPanelsTest, ARefusedShoutIsToldAndTheBoxReloads) {
    open("btnShoutBox");
    answer("Mobile.getShouts");
    shout("Hey");
    refuse("Mobile.sendShout", "You are muted");
    // The server's reason is shown in white here, not in ERROR_COLOR.
    EXPECT_TRUE(shows("You are muted", 0xFFFFFF));
    EXPECT_EQ(callCount("Mobile.getShouts"), 2);
}

} // namespace
} // namespace corvane
