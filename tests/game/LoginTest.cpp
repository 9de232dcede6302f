/*
 * Drives the login view, the registration form and the Facebook sign-in as a player would, and
 * checks what is sent, what is shown and what stays in the settings record and the keyring. A test
 * launches to the login view, fills fields and taps buttons, and then settles the waiting server
 * call with a reply, a refusal, a dropped connection or a time-out. The record "init", the keyring
 * and the call counts outlive a relaunch within one test, so a second launch stands for the next
 * start of the game. Many tests loop over rows, and compare counts with a value taken earlier in
 * the row. RegisterTest extends LoginTest for its credential and record helpers, while
 * FacebookTest needs neither.
 */
#include "framework/mobile/core/MobileApplicationSettingsFile.h"
#include "game/mobile/Tick.h"
#include "game/mobile/views/login/ViewLoginCorvane.h"
#include "platform/data/Credential.h"
#include "platform/display/TextField.h"
#include "platform/services/SocialExtension.h"
#include "support/GameTest.h"

namespace corvane {
namespace {

class LoginTest : public GameTest {
protected:
    // Undoes the encoding from the outside in: the argument is URL-decoded first and then
    // decrypted with the pass phrase from the platform settings. It reads the latest call,
    // whatever its method, so check it before anything else is sent. For Mobile.init, index 0 is
    // the name and 1 the password; Mobile.register has the retyped password at 2.
    std::string sentCredential(std::size_t index) const {
        const std::string sent = lastCall().arguments.at(index).toText();
        return credential::decrypt(credential::urlDecode(sent), platform.settings.loginPassPhrase);
    }

    // Starts the game anew and signs in by hand with the box ticked. With a working keyring this
    // leaves the name Vincenzo in the record and the password "cannoli" in the keyring, which the
    // tests below take as their starting point.
    void signInRemembered() {
        launchToLogin();
        tap("Stay logged in");
        signIn();
    }

    // Goes through a settings object of its own for each read, so the result is what loadData
    // finds at that moment and not a value held by the running game.
    static Value storedRecord() { return MobileApplicationSettingsFile().loadData("init"); }

    // Dereferences the view without a check, so call this, and field() below, only once the game
    // has been launched to the login view.
    ViewLoginCorvane& loginView() const { return *app->view<ViewLoginCorvane>(); }
    std::string field(std::string_view name) const { return loginView().child<TextField>(name)->text(); }
};

// The name is cut before its blanks are removed: "Big Tony of the" has 15 characters, of which 12
// remain without blanks. The other order would let letters of "Bronx" through. The password keeps
// its blanks, the outer ones too.
TEST_F(LoginTest, SendsTheNameWithoutBlanksAndThePasswordAsTyped) {
    launchToLogin();
    fill("txtName", "Big Tony of the Bronx");
    fill("txtPass", " se cret ");
    press(Key::Enter);
    EXPECT_TRUE(shows("Signing in as Big Tony of the..."));
    EXPECT_EQ(sentCredential(0), "BigTonyofthe");
    EXPECT_EQ(sentCredential(1), " se cret ");

    // Signing in takes two calls: the session from Mobile.init is the sole argument of
    // Mobile.loadUser, and the view changes after the second reply.
    answer("Mobile.init", {{"session", SESSION}});
    EXPECT_EQ(lastCall("Mobile.loadUser").arguments, Value::list({SESSION}));
    answer("Mobile.loadUser", {{"user", userRecord()}});
    EXPECT_EQ(activeView(), "corvane_app");
    EXPECT_FALSE(app->isLoading());
    // Searching for "se cret" without its outer blanks would also find a trimmed copy of the
    // password in the log.
    EXPECT_FALSE(logged("se cret") || logged(SESSION));
}

// Each row tries both the button and the Enter key, so the check has to hold on either path. A
// name of blanks counts as an empty one.
TEST_F(LoginTest, AsksForWhatIsMissingAndCallsNobody) {
    const struct {
        const char *name, *password, *flash;
    } cases[] = {{"", "x", "Please enter a username"},
                 {"Tony", "", "Please enter a password"},
                 {"   ", "x", "Please enter a username"}};
    launchToLogin();
    for (const auto& [name, password, flash] : cases) {
        fill("txtName", name);
        fill("txtPass", password);
        tap("SIGN IN");
        press(Key::Enter);
        // The flash is up 0.4 seconds after the attempt and gone 2.3 seconds later, so no row can
        // pass on the flash of the row before it.
        wait(0.4);
        EXPECT_TRUE(shows(flash, ERROR_COLOR));
        wait(2.3);
        EXPECT_FALSE(shows(flash));
    }
    EXPECT_EQ(callCount("Mobile.init"), 0);
}

TEST_F(LoginTest, StaysAliveWhicheverCallFails) {
    // Carries an attempt past Mobile.init, so that the failure after the comma strikes
    // Mobile.loadUser. The comma operator runs its operands from left to right, which keeps the
    // two replies in order.
    const auto accept = [&] { answer("Mobile.init", {{"session", SESSION}}); };
    const std::pair<std::function<void()>, const char*> failures[] = {
        {[&] { refuse("Mobile.init", "Invalid username/password"); }, "Invalid username/password"},
        {[&] { dropConnection("Mobile.init"); }, "Error connecting to host"},
        {[&] { accept(), refuse("Mobile.loadUser", "Come back later"); }, "Come back later"},
        {[&] { accept(), answer("Mobile.loadUser"); }, "Login failed. Please try again."},
        {[&] { accept(), wait(TIME_OUT_SECONDS); }, "Error connecting to host"},
        {[&] { accept(), refuse("Mobile.loadUser", "Invalid session key"); }, "Your session has expired"},
    };
    launchToLogin();
    fill("txtName", "Vincenzo");
    fill("txtPass", "cannoli");
    int attempts = 0;
    for (const auto& [fail, error] : failures) {
        // Name and password were filled in once, before the loop, so each new attempt also shows
        // that the failure before it left both fields as they were.
        press(Key::Enter);
        fail();
        EXPECT_TRUE(shows(error, ERROR_COLOR));
        EXPECT_FALSE(app->isLoading());
        // With the message still open, Enter must not send a second sign-in. In the first row the
        // count is therefore 1 after two presses, and it grows by one a row.
        press(Key::Enter);
        ASSERT_EQ(callCount("Mobile.init"), ++attempts) << error;
        dismissMessage();
    }
    signIn();
    EXPECT_EQ(activeView(), "corvane_app");
}

TEST_F(LoginTest, ARememberedLoginSignsInByItselfOnceARun) {
    signInRemembered();
    // A record without "p" means that the password is in the keyring and the next start may use
    // it. An empty "p" means that it must not be used and that its delete is still owed. Many
    // checks below rest on this difference.
    EXPECT_EQ(storedRecord(), Value::record({{"u", "Vincenzo"}}));

    launchToLogin();
    // One sign-in was made by hand, and the launch made the second by itself.
    ASSERT_EQ(callCount("Mobile.init"), 2);
    EXPECT_EQ(sentCredential(1), "cannoli");
    answer("Mobile.init", {{"session", SESSION}});
    answer("Mobile.loadUser", {{"user", userRecord()}});

    // An expired session leads back to the login view within the same run. The password is filled
    // in again, but the count stays at 2: signing in unasked here could go round in circles with a
    // server that keeps refusing the session.
    tap("avatar");
    refuse("Mobile.loadProfile", "Invalid session key");
    dismissMessage();
    EXPECT_EQ(field("txtPass"), "cannoli");
    EXPECT_EQ(callCount("Mobile.init"), 2);
    // The box came back ticked, so this tap unticks it. The sign-in that follows then has to
    // forget the login instead of keeping it.
    tap("rememberCheck");
    tap("SIGN IN");
    answer("Mobile.init", {{"session", SESSION}});
    // The file cannot know that the delete was done, and has the next start ask again.
    EXPECT_EQ(storedRecord(), Value::record({{"u", ""}, {"p", ""}}));
    EXPECT_TRUE(secrets->secrets.empty());
}

TEST_F(LoginTest, SigningOutForgetsThePasswordAndKeepsTheName) {
    const Value ownProfile = Value::record({{"id", 7}, {"name", "Vincenzo"}});
    const std::pair<const char*, std::function<void()>> waysOut[] = {
        {"BACK and OKAY", [&] { press(Key::Back), tap("OKAY"); }},
        {"SIGN OUT",
         [&] {
             tap("avatar"), answer("Mobile.loadProfile", {{"profile", ownProfile}}), tap("SIGN OUT");
         }},
    };
    for (const auto& [way, signOut] : waysOut) {
        // A keyring whose service is stopped keeps the password, and has it again once the service is back, until the
        // next start asks it again to forget.
        for (const bool keyringForgets : {true, false}) {
            signInRemembered();
            // The keyring is out of reach just while the player signs out. It is back before the
            // checks, so that they can see what it kept.
            secrets->available = keyringForgets;
            signOut();
            secrets->available = true;
            // Taken after the sign-out, so that the relaunch below can be shown to add no sign-in.
            const int signIns = callCount("Mobile.init");
            // The first pass looks at the view right after the sign-out, the second after a new
            // start. Both must show the same name, empty password and unticked box.
            for (const bool restart : {false, true}) {
                if (restart)
                    launchToLogin();
                EXPECT_EQ(activeView(), "view_login") << way;
                EXPECT_EQ(field("txtName"), "Vincenzo") << way;
                EXPECT_EQ(field("txtPass"), "") << way;
                EXPECT_EQ(Stage::current().focus(), loginView().child<TextField>("txtPass")) << way;
                EXPECT_FALSE(loginView().child<Tick>("rememberCheck")->ticked()) << way;
                EXPECT_EQ(storedRecord(), Value::record({{"u", "Vincenzo"}, {"p", ""}})) << way;
                // With a working keyring the secret is gone in both passes. With a stopped one it
                // is still there in the first pass, and gone in the second because the launch
                // asked for the delete again.
                EXPECT_EQ(secrets->secrets.empty(), keyringForgets || restart) << way;
            }
            EXPECT_EQ(callCount("Mobile.init"), signIns) << way;
        }
    }
}

// Whether there is a password to delete cannot be read from a spoilt record, so the sign-out has
// to ask the keyring in any case and write an empty "p" for the next start.
TEST_F(LoginTest, SigningOutAsksTheKeyringWhateverTheRecordHolds) {
    const std::pair<const char*, std::function<void()>> records[] = {
        {"unreadable for now", [&] { files->unreadable.insert("/storage/init"); }},
        {"damaged", [&] { files->contents["/storage/init"] = "\xFF rubbish"; }},
        {"empty", [&] { MobileApplicationSettingsFile().saveData("init", Value::record()); }},
    };
    for (const auto& [record, spoil] : records) {
        signInRemembered();
        spoil();
        press(Key::Back), tap("OKAY");
        // The file must be readable again before storedRecord() looks at it. For the other two
        // rows this changes nothing.
        files->unreadable.clear();
        EXPECT_TRUE(secrets->secrets.empty()) << record;
        EXPECT_EQ(storedRecord()["p"], Value("")) << record;
        const int signIns = callCount("Mobile.init");
        launchToLogin();
        EXPECT_EQ(callCount("Mobile.init"), signIns) << record;
        EXPECT_EQ(field("txtPass"), "") << record;
    }
}

TEST_F(LoginTest, ANameIsRememberedOnlyOnceTheKeyringHasItsPassword) {
    // Vincenzo, remembered by an earlier version, signs out while the keyring's service is stopped, so that it keeps
    // his password.
    signInRemembered();
    // A secret is otherwise the name, a line break and the password, such as "Bravo\nbravo-pw". A
    // bare password does not say whose it is, so the name in the record would decide under which
    // name it is sent.
    for (auto& [name, secret] : secrets->secrets)
        secret = "cannoli";
    secrets->available = false;
    press(Key::Back), tap("OKAY");
    secrets->available = true;

    // Paulie asks to be remembered while the keyring waits on its unlock prompt, and the game ends before then.
    const auto signInAsPaulie = [&] {
        fill("txtName", "Paulie");
        fill("txtPass", "gabagool");
        // The tap turns the box over, so this helper counts on finding it unticked, as it is after
        // a sign-out.
        tap("Stay logged in");
        tap("SIGN IN");
        answer("Mobile.init", {{"session", SESSION}});
        answer("Mobile.loadUser", {{"user", userRecord({{"name", "Paulie"}})}});
    };
    // While the keyring is locked, keeping a password has to wait for the prompt, although the
    // sign-in itself goes on.
    secrets->lock();
    signInAsPaulie();
    // The empty "p" must stay until the keyring has taken Paulie's password. A record of his name
    // alone would let the next start send Vincenzo's leftover "cannoli" under the name Paulie.
    EXPECT_EQ(storedRecord(), Value::record({{"u", "Paulie"}, {"p", ""}}));
    // Discards the request that waits on the prompt, as the end of the game would. Unlocking first
    // would let it through and spoil the case.
    secrets->dropWaiting();
    secrets->unlock();
    launchToLogin();
    // Vincenzo and Paulie each signed in by hand, and the launch added nothing.
    EXPECT_EQ(callCount("Mobile.init"), 2);
    EXPECT_EQ(field("txtName"), "Paulie");
    EXPECT_EQ(field("txtPass"), "");

    // He signs out before the prompt is answered, and the keyring forgets his password as soon as it has kept it.
    secrets->lock();
    signInAsPaulie();
    press(Key::Back), tap("OKAY");
    // Two requests now wait in turn, the keeping and then the delete of the sign-out. They must be
    // carried out in that order, or the password would be left behind.
    secrets->unlock();
    settle();
    EXPECT_TRUE(secrets->secrets.empty());
    EXPECT_EQ(storedRecord(), Value::record({{"u", "Paulie"}, {"p", ""}}));
}

// The three loops make eight rows. In each one a reply that belongs to an abandoned attempt must
// change neither the view, the user, nor what is remembered.
TEST_F(LoginTest, ASignInThatThePlayerWasToldFailedSignsNobodyIn) {
    // Alfa's sign-in or the load of her record is slow; she is told it failed, and Bravo signs in. Her late reply
    // comes before or after his, and he may have left her password in its field.
    for (const std::string_view slowStep : {"Mobile.init", "Mobile.loadUser"}) {
        for (const bool bravoTypesHisPassword : {true, false}) {
            for (const bool lateReplyFirst : {true, false}) {
                const std::string row = std::string(slowStep) + (bravoTypesHisPassword ? ", typed" : ", left") +
                                        (lateReplyFirst ? ", late reply first" : ", late reply last");
                // Clears what the row before has remembered; otherwise the launch would sign in by
                // itself and the form would not be the player's to fill in.
                MobileApplicationSettingsFile().saveData("init", Value::record());
                secrets->secrets.clear();
                launchToLogin();
                const int loadsBefore = callCount("Mobile.loadUser");
                tap("Stay logged in");
                fill("txtName", "Alfa");
                fill("txtPass", "alfa-pw");
                tap("SIGN IN");
                if (slowStep == "Mobile.loadUser")
                    answer("Mobile.init", {{"session", "alfa-session"}});
                // Held before the time-out and before Bravo's attempt, because a later
                // lastCall("Mobile.init") would find his call and not hers.
                const RecordedCall slow = lastCall(slowStep);
                wait(TIME_OUT_SECONDS);
                ASSERT_TRUE(shows("Error connecting to host", ERROR_COLOR)) << row;
                dismissMessage();

                fill("txtName", "Bravo");
                if (bravoTypesHisPassword)
                    fill("txtPass", "bravo-pw");
                press(Key::Enter);
                EXPECT_TRUE(shows("Signing in as Bravo...")) << row;
                // Should anything take the overlay away, the field may change before the reply comes.
                app->hideLoading();
                // Puts extra letters in after the sign-in has gone out. What is remembered must be
                // the password that was sent, so the secret checked below is "bravo-pw" without
                // them.
                keyboard.type("zz");
                const auto lateReply = [&] {
                    // Replies to the recorded call itself. The answer() helper goes by the name of
                    // the method, which two players' calls share here.
                    gateway->answer(slow, slowStep == "Mobile.init"
                                              ? Value::record({{"session", "alfa-session"}})
                                              : Value::record({{"user", userRecord({{"id", 8}, {"name", "Alfa"}})}}));
                    settle();
                };
                if (lateReplyFirst)
                    lateReply();
                if (bravoTypesHisPassword) {
                    answer("Mobile.init", {{"session", SESSION}});
                    answer("Mobile.loadUser", {{"user", userRecord({{"name", "Bravo"}})}});
                } else {
                    // Bravo's name went out with Alfa's password, which the server does not
                    // accept.
                    refuse("Mobile.init", "Invalid username/password");
                }
                if (!lateReplyFirst)
                    lateReply();

                // Alfa's load counts only in the rows where her Mobile.init was answered in time.
                // There a successful Bravo brings the total to loadsBefore + 2; where her
                // Mobile.init was the slow step it is loadsBefore + 1, since her late session must
                // not start a load.
                const int alfasLoads = loadsBefore + (slowStep == "Mobile.loadUser" ? 1 : 0);
                EXPECT_FALSE(app->isLoading()) << row;
                if (bravoTypesHisPassword) {
                    EXPECT_EQ(activeView(), "corvane_app") << row;
                    EXPECT_EQ(app->user->userName, "Bravo") << row;
                    EXPECT_EQ(callCount("Mobile.loadUser"), alfasLoads + 1) << row;
                    EXPECT_EQ(storedRecord(), Value::record({{"u", "Bravo"}})) << row;
                    EXPECT_EQ(secrets->secrets.begin()->second, "Bravo\nbravo-pw") << row;
                } else {
                    EXPECT_EQ(activeView(), "view_login") << row;
                    EXPECT_TRUE(shows("Invalid username/password", ERROR_COLOR)) << row;
                    EXPECT_EQ(callCount("Mobile.loadUser"), alfasLoads) << row;
                    EXPECT_NE(storedRecord()["u"], Value("Bravo")) << row;
                    // An accepted Mobile.init is enough to be remembered, so Alfa's own secret may
                    // be here in the rows with a slow load. The check therefore rules out a secret
                    // under Bravo's name and not every secret.
                    for (const auto& [name, secret] : secrets->secrets)
                        EXPECT_FALSE(secret.starts_with("Bravo")) << row;
                }
            }
        }
    }
}

TEST_F(LoginTest, ARememberedPasswordGoesOutOnlyUnderTheNameItWasTypedWith) {
    signInRemembered();
    // After an expired session Paulie signs in on this device, asking to be remembered, while its storage is full.
    tap("avatar");
    refuse("Mobile.loadProfile", "Invalid session key");
    dismissMessage();
    fill("txtName", "Paulie");
    fill("txtPass", "gabagool");
    // With the storage read-only the record goes on naming Vincenzo, whatever the keyring has
    // taken in for Paulie. The name inside the secret is what can tell the next start that the two
    // do not belong together.
    files->readOnly = true;
    tap("SIGN IN");
    answer("Mobile.init", {{"session", SESSION}});
    files->readOnly = false;
    launchToLogin();
    // The two sign-ins were made by hand. A third would mean that the launch had sent a password
    // under Vincenzo's name.
    EXPECT_EQ(callCount("Mobile.init"), 2);
    EXPECT_EQ(field("txtName"), "Vincenzo");
    EXPECT_EQ(field("txtPass"), "");
}

TEST_F(LoginTest, ARememberedPasswordThatTheServerRefusesIsForgotten) {
    // An earlier version kept the password alone, and the last player to be remembered was another.
    signInRemembered();
    for (auto& [name, secret] : secrets->secrets)
        secret = "alfa-pw";
    // The record says Vincenzo and the bare secret names nobody, so the launch has no means to
    // notice the mismatch and sends it. The server's refusal is what brings it to light.
    launchToLogin();
    ASSERT_EQ(sentCredential(1), "alfa-pw");
    refuse("Mobile.init", "Invalid username/password");
    EXPECT_TRUE(shows("Invalid username/password", ERROR_COLOR));
    EXPECT_EQ(field("txtName"), "Vincenzo");
    EXPECT_EQ(field("txtPass"), "");
    EXPECT_TRUE(secrets->secrets.empty());
    dismissMessage();
    fill("txtName", "Alfa");
    tap("SIGN IN");
    // The password field was emptied by the refusal, so this attempt stops at the form and the
    // count stays at 2.
    EXPECT_EQ(callCount("Mobile.init"), 2);

    launchToLogin();
    EXPECT_EQ(callCount("Mobile.init"), 2);
    EXPECT_EQ(field("txtName"), "Vincenzo");
    EXPECT_EQ(field("txtPass"), "");
}

// Only the server's word that name and password do not match may cost the player a remembered
// login. Any other outcome says nothing about the password, so the field, the record and the
// keyring must all keep it.
TEST_F(LoginTest, ARememberedPasswordOutlastsEveryFailureButARefusalOfIt) {
    // Marks the reply as unsuccessful without adding an error text, which a refuse() with an empty
    // text does not cover.
    const auto failNamelessly = [&] {
        const RecordedCall call = lastCall("Mobile.init");
        const Value reply = ScriptedGateway::envelope(call);
        reply.set("status", false);
        gateway->reply(call, reply);
    };
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"a fault of the server",
         [&] { refuse("Mobile.init", "Something went wrong on the server. Nothing was changed."); }},
        {"another error", [&] { refuse("Mobile.init", "Come back later"); }},
        {"an error without a text", [&] { refuse("Mobile.init", ""); }},
        {"no success and no error", failNamelessly},
        {"a lost reply", [&] { dropConnection("Mobile.init"); }},
        {"a time-out", [&] { wait(TIME_OUT_SECONDS); }},
    };
    signInRemembered();
    // Starts at 1 for the sign-in by hand. Each row adds two, one by the launch and one by the
    // button, so six rows end at 13 and the last launch makes it 14.
    int signIns = 1;
    for (const auto& [failure, fail] : failures) {
        launchToLogin();
        ASSERT_EQ(callCount("Mobile.init"), ++signIns) << failure;
        fail();
        settle();
        EXPECT_EQ(activeView(), "view_login") << failure;
        EXPECT_FALSE(app->isLoading()) << failure;
        EXPECT_EQ(field("txtPass"), "cannoli") << failure;
        EXPECT_EQ(storedRecord(), Value::record({{"u", "Vincenzo"}})) << failure;
        EXPECT_EQ(secrets->secrets.size(), 1U) << failure;
        dismissMessage();
        // The sign-in by hand is left unanswered. It shows that the password still in the field is
        // the right one and can be sent again.
        tap("SIGN IN");
        ASSERT_EQ(callCount("Mobile.init"), ++signIns) << failure;
        EXPECT_EQ(sentCredential(1), "cannoli") << failure;
    }
    launchToLogin();
    EXPECT_EQ(callCount("Mobile.init"), signIns + 1);
    EXPECT_EQ(sentCredential(1), "cannoli");
}

TEST_F(LoginTest, ARememberedPasswordGoesOnlyWithTheNameItWasFilledInWith) {
    signInRemembered();
    // Ends the session to come back to the login view in the same run, where the remembered
    // password is filled in but not sent.
    const auto backAtLogin = [&] {
        tap("avatar");
        refuse("Mobile.loadProfile", "Invalid session key");
        dismissMessage();
        ASSERT_EQ(field("txtPass"), "cannoli");
    };
    backAtLogin();
    fill("txtName", "Alfa");
    // Changing the name empties a password that the game filled in, so SIGN IN then has nothing to
    // send and the count stays at 1.
    EXPECT_EQ(field("txtPass"), "");
    tap("SIGN IN");
    EXPECT_EQ(callCount("Mobile.init"), 1);

    // A password that the player typed is theirs: a refusal of it forgets nothing, and it stays with another name.
    signIn();
    backAtLogin();
    // From here on the password is typed, although the name is still the remembered one. Its
    // refusal must not touch the "cannoli" in the keyring, and a change of name must not empty the
    // field.
    fill("txtPass", "canolli");
    tap("SIGN IN");
    refuse("Mobile.init", "Invalid username/password");
    dismissMessage();
    fill("txtName", "Vincenzo ");
    EXPECT_EQ(field("txtPass"), "canolli");
    EXPECT_FALSE(secrets->secrets.empty());
}

TEST_F(LoginTest, ASignOutsDeleteThatTheKeyringCouldNotDoIsAskedAgainAtEachStart) {
    signInRemembered();
    // Locked again, as after its service has been restarted: a delete does not unlock it.
    secrets->lock();
    press(Key::Back), tap("OKAY");
    // Two starts, because the first must not take its failed delete for done. Neither may open the
    // unlock prompt, since the player has asked for nothing that needs it.
    for (int start = 0; start < 2; ++start) {
        launchToLogin();
        EXPECT_FALSE(secrets->promptIsOpen());
        EXPECT_FALSE(secrets->secrets.empty());
    }
    secrets->unlock();
    launchToLogin();
    EXPECT_TRUE(secrets->secrets.empty());
    EXPECT_EQ(storedRecord(), Value::record({{"u", "Vincenzo"}, {"p", ""}}));
    // The single sign-in is the one made by hand. An owed delete must bar the use of the secret,
    // even at the start where the keyring can be read again.
    EXPECT_EQ(callCount("Mobile.init"), 1);
    EXPECT_EQ(field("txtName"), "Vincenzo");
}

TEST_F(LoginTest, AKeyringThatAnswersLateFillsInNobody) {
    const auto bravoSignsIn = [&] {
        fill("txtName", "Bravo");
        fill("txtPass", "bravo-pw");
        tap("SIGN IN");
        answer("Mobile.init", {{"session", SESSION}});
        answer("Mobile.loadUser", {{"user", userRecord({{"name", "Bravo"}})}});
    };
    const std::pair<const char*, std::function<void()>> meanwhile[] = {
        {"types a name", [&] { fill("txtName", "Bravo"); }},
        {"types a password", [&] { fill("txtPass", "bravo-pw"); }},
        {"signs in", bravoSignsIn},
        {"signs in and out", [&] { bravoSignsIn(), press(Key::Back), tap("OKAY"); }},
        {"signs up", [&] { tap("SIGN UP"); }},
        // Facebook knows no player with Mia's profile, and offers its registration form.
        {"connects with Facebook", [&] { tap("Connect with Facebook"), refuse("Mobile.facebookLogin", "Unknown"); }},
    };
    // Set before the loop, so that each launch finds a profile for the row that connects with
    // Facebook.
    platform.social = create<SocialExtension>(SocialProfile{"1001", "Mia", "female", "mia@example.com"});
    for (const auto& [row, act] : meanwhile) {
        secrets->secrets.clear();
        signInRemembered();
        // The keyring is slow to answer the next start.
        secrets->lock();
        launchToLogin();
        // The launch is still waiting for the keyring, so nothing is filled in yet and the player
        // can act first.
        ASSERT_EQ(field("txtPass"), "") << row;
        act();
        // Counted after the player has acted, because some rows sign in themselves. A higher count
        // below can then come only from the late answer.
        const int signInsOfThePlayer = callCount("Mobile.init");
        secrets->unlock();
        settle();
        // The sign-up and Facebook rows leave a form open. Back closes it before the fields of the
        // login view are checked.
        if (app->activeModal())
            press(Key::Back);
        EXPECT_NE(field("txtName"), "Vincenzo") << row;
        EXPECT_NE(field("txtPass"), "cannoli") << row;
        EXPECT_FALSE(loginView().child<Tick>("rememberCheck")->ticked()) << row;
        EXPECT_EQ(callCount("Mobile.init"), signInsOfThePlayer) << row;
    }
}

// Three reasons for a delete and four things that happen before the next start make twelve rows.
// In each, Vincenzo's secret must survive while the keyring is locked, must not be used, and must
// go at the first start after the unlock.
TEST_F(LoginTest, ADeleteThatTheKeyringCouldNotDoStaysOwedWhateverSignInsComeBetween) {
    // Each asks for Vincenzo's password to be deleted while the keyring is locked again, as after its service was
    // restarted.
    const std::pair<const char*, std::function<void()>> askers[] = {
        {"a sign-out", [&] { secrets->lock(), press(Key::Back), tap("OKAY"); }},
        {"an unticked sign-in",
         [&] {
             tap("avatar"), refuse("Mobile.loadProfile", "Invalid session key"), dismissMessage();
             // Locked only now, because the sign-in before it needs a working keyring to have the
             // password kept at all.
             secrets->lock();
             tap("rememberCheck"), signIn();
         }},
        {"a refused password",
         [&] { launchToLogin(), secrets->lock(), refuse("Mobile.init", "Invalid username/password"); }},
    };
    const auto bravoSignsIn = [&](bool ticked) {
        launchToLogin();
        fill("txtName", "Bravo");
        fill("txtPass", "bravo-pw");
        if (ticked)
            tap("Stay logged in");
        tap("SIGN IN");
        answer("Mobile.init", {{"session", SESSION}});
        answer("Mobile.loadUser", {{"user", userRecord({{"name", "Bravo"}})}});
    };
    const std::pair<const char*, std::function<void()>> between[] = {
        {"nothing", [] {}},
        {"an unticked sign-in", [&] { bravoSignsIn(false); }},
        {"a ticked sign-in whose prompt is cancelled", [&] { bravoSignsIn(true), secrets->cancelPrompt(), settle(); }},
        {"a ticked sign-in whose game ends before its prompt", [&] { bravoSignsIn(true), secrets->dropWaiting(); }},
    };
    for (const auto& [asker, askForTheDelete] : askers) {
        for (const auto& [meanwhile, signInMeanwhile] : between) {
            const std::string row = std::string(asker) + ", then " + meanwhile;
            secrets->unlock();
            secrets->secrets.clear();
            MobileApplicationSettingsFile().saveData("init", Value::record());
            signInRemembered();
            askForTheDelete();
            signInMeanwhile();
            const int signIns = callCount("Mobile.init");
            for (int start = 0; start < 2; ++start) {
                launchToLogin();
                EXPECT_FALSE(secrets->promptIsOpen()) << row;
                // One secret means that Vincenzo's is still there and that none was added for
                // Bravo, whose prompt was cancelled or not answered.
                EXPECT_EQ(secrets->secrets.size(), 1U) << row;
            }
            secrets->unlock();
            launchToLogin();
            EXPECT_TRUE(secrets->secrets.empty()) << row;
            EXPECT_EQ(callCount("Mobile.init"), signIns) << row;
        }
    }
}

TEST_F(LoginTest, APasswordKeptAfterADeleteWasOwedIsNotDeletedByIt) {
    signInRemembered();
    secrets->lock();
    press(Key::Back), tap("OKAY");
    // Bravo asks to be remembered, and the keyring's prompt is answered.
    fill("txtName", "Bravo");
    fill("txtPass", "bravo-pw");
    tap("Stay logged in");
    tap("SIGN IN");
    // The session alone completes what matters here: the password is handed to the keyring without
    // waiting for the user's record.
    answer("Mobile.init", {{"session", SESSION}});
    // The prompt is answered, so Bravo's secret is kept and the delete owed for Vincenzo must
    // lapse. If it stayed owed, the next start would delete Bravo's password instead.
    secrets->unlock();
    settle();
    // The second start shows that the first one used the secret without deleting it.
    for (int start = 0; start < 2; ++start) {
        launchToLogin();
        EXPECT_EQ(sentCredential(0), "Bravo");
        EXPECT_EQ(sentCredential(1), "bravo-pw");
    }
}

// A secret without a name is sent under the name in the record. Demanding a name in it would sign
// such players out.
TEST_F(LoginTest, APasswordThatAnEarlierVersionKeptAloneStillSignsIn) {
    signInRemembered();
    for (auto& [name, secret] : secrets->secrets)
        secret = "cannoli";
    launchToLogin();
    ASSERT_EQ(callCount("Mobile.init"), 2);
    EXPECT_EQ(sentCredential(0), "Vincenzo");
    EXPECT_EQ(sentCredential(1), "cannoli");
}

TEST_F(LoginTest, ARememberedPasswordGoesOnlyToTheServerItWasTypedFor) {
    platform.settings.serverAddress = "http://127.0.0.1:4001";
    signInRemembered();
    // Another host must not receive the password, so the count stays at 1. The secret is passed
    // over but not deleted, as the launch below uses it again.
    platform.settings.serverAddress = "https://other.test";
    launchToLogin();
    EXPECT_EQ(callCount("Mobile.init"), 1);
    // The same local address with another port still counts as the server the password was typed
    // for, and the launch signs in by itself.
    platform.settings.serverAddress = "http://127.0.0.1:4002";
    launchToLogin();
    EXPECT_EQ(callCount("Mobile.init"), 2);
}

// The sign-in succeeds all the same. The password must not fall back to the settings file, and the
// name is not remembered either, so the next start shows an empty form.
TEST_F(LoginTest, WithoutAKeyringNothingIsRemembered) {
    secrets->available = false;
    signInRemembered();
    EXPECT_EQ(activeView(), "corvane_app");
    EXPECT_FALSE(storedRecord().has("p"));
    launchToLogin();
    EXPECT_EQ(callCount("Mobile.init"), 1);
    EXPECT_FALSE(shows("Vincenzo"));
}

TEST_F(LoginTest, APasswordInTheClearIsUsedAndMovedToTheKeyring) {
    // A "p" with text in it is a usable password, unlike the empty one. The launch sends it, and
    // after the server's yes the record keeps just the name.
    MobileApplicationSettingsFile().saveData("init", Value::record({{"u", "Old Tony"}, {"p", "plain"}}));
    launchToLogin();
    EXPECT_TRUE(shows("Signing in as Old Tony..."));
    answer("Mobile.init", {{"session", SESSION}});
    EXPECT_EQ(storedRecord(), Value::record({{"u", "Old Tony"}}));
    launchToLogin();
    // The record no longer has a password at this point, so "plain" can only have come from the
    // keyring.
    EXPECT_EQ(sentCredential(1), "plain");
}

// Bytes that cannot be read as a record must neither stop the launch nor the remembering: the
// sign-in writes a good record over them.
TEST_F(LoginTest, ADamagedRecordCountsAsNone) {
    files->contents["/storage/init"] = "\xFF rubbish";
    signInRemembered();
    EXPECT_EQ(storedRecord()["u"], Value("Vincenzo"));
}

// Helpers that walk through the form in its order: Username, Gender, Password, Retype Password,
// Email Address. GoogleTest ties a test to the fixture it names, so the tests of LoginTest do not
// run a second time here.
class RegisterTest : public LoginTest {
protected:
    // The text steps share the one field txtData, so the answer goes to whichever step is open.
    void answerStep(std::string_view answer) {
        fill("txtData", answer);
        press(Key::Enter);
    }

    /// Answers every step, up to the e-mail address, which is typed but not sent.
    void fillIn(std::string_view name, std::string_view password = "pass word",
                std::string_view retyped = "pass word") {
        tap("SIGN UP");
        answerStep(name);
        tap("FEMALE");
        tap("NEXT");
        answerStep(password);
        answerStep(retyped);
        fill("txtData", " tony @example.com");
    }

    void walkThrough(std::string_view password = "pass word", std::string_view retyped = "pass word") {
        registerAs("Big Tony", password, retyped);
    }

    void registerAs(std::string_view name, std::string_view password = "pass word",
                    std::string_view retyped = "pass word") {
        fillIn(name, password, retyped);
        // Enter on the last step is what sends the registration.
        press(Key::Enter);
    }

    // Reads the open form, so a test must have a modal open when it calls this or entry().
    std::string step() const { return app->activeModal()->child<TextField>("txtFieldName")->text(); }
    std::string entry() const { return app->activeModal()->child<TextField>("txtData")->text(); }
};

TEST_F(RegisterTest, SendsTheAnswersAndSignsTheNewPlayerIn) {
    launchToLogin();
    // The two passwords differ in length, 61 and 70, but both are cut to 60 characters and so
    // match.
    walkThrough(std::string(61, 'x'), std::string(70, 'x'));
    EXPECT_TRUE(shows("Attempting to register as Big Tony..."));
    EXPECT_EQ(sentCredential(0), "BigTony");
    EXPECT_EQ(sentCredential(1), std::string(60, 'x'));
    EXPECT_EQ(sentCredential(2), std::string(60, 'x'));
    EXPECT_EQ(lastCall().arguments.at(3), Value("tony@example.com"));
    EXPECT_EQ(lastCall().arguments.at(4), Value("F"));

    // A registration brings its own session, and the record is loaded with it without a
    // Mobile.init in between.
    answer("Mobile.register", {{"session", SESSION}});
    EXPECT_TRUE(shows("Successfully registered! Logging in..."));
    answer("Mobile.loadUser", {{"user", userRecord()}});
    EXPECT_EQ(activeView(), "corvane_app");
}

TEST_F(RegisterTest, AStepMustBeAnsweredAndKeepsItsAnswer) {
    launchToLogin();
    tap("SIGN UP");
    answerStep("   ");
    tap("NEXT");
    EXPECT_EQ(step(), "Username");
    answerStep("Tony");
    // The Enter inside answerStep() already led to Gender. This second one must not go further,
    // because no gender has been chosen.
    press(Key::Enter);
    EXPECT_EQ(step(), "Gender");
    tap("maleCheck");
    tap("BACK");
    EXPECT_EQ(entry(), "Tony");
    // Two taps pass Username and Gender on the answers they kept. The blanks that follow are a
    // valid password, unlike at the Username step.
    tap("NEXT");
    tap("NEXT");
    answerStep("  ");
    EXPECT_EQ(step(), "Retype Password");

    // Closing the form, unlike going back a step, drops its answers: the name is empty, and NEXT
    // stops at Gender because the choice is gone too.
    tap("btnClose");
    tap("SIGN UP");
    EXPECT_EQ(entry(), "");
    answerStep("Tony");
    tap("NEXT");
    EXPECT_EQ(step(), "Gender");
}

TEST_F(RegisterTest, DifferentPasswordsAreForgottenAndNeverSent) {
    launchToLogin();
    walkThrough("one", "two");
    wait(0.4);
    EXPECT_TRUE(shows("Please enter matching passwords"));
    EXPECT_EQ(step(), "Password");
    EXPECT_EQ(entry(), "");
    EXPECT_EQ(callCount("Mobile.register"), 0);
}

TEST_F(RegisterTest, ARefusalLeadsToTheStepAtFault) {
    const struct {
        const char *error, *flash, *step;
    } cases[] = {
        {"Name is already in use", "Name is already in use", "Username"},
        {"Invalid gender", "Invalid gender", "Gender"},
        {"Please enter a email", "Please enter a valid email address", "Email Address"},
        {"The registrar is out to lunch", "The registrar is out to lunch", "Email Address"},
    };
    launchToLogin();
    walkThrough();
    // Each row needs a registration under way. The first comes from walkThrough(), the later ones
    // from the Enter presses at the end of the row before.
    for (const auto& expected : cases) {
        refuse("Mobile.register", expected.error);
        wait(0.4);
        EXPECT_TRUE(shows(expected.flash));
        ASSERT_EQ(step(), expected.step);
        // The kept answers let each Enter confirm one step until the form is sent. From Username
        // that takes five presses, from Gender four and from Email Address one, so five is the
        // limit, and the overlay stops the loop sooner.
        for (int turn = 0; turn < 5 && !app->isLoading(); ++turn)
            press(Key::Enter);
        EXPECT_EQ(sentCredential(1), "pass word");
    }
}

TEST_F(RegisterTest, ABannedPlayerGetsAMessageAndThenTheFormAgain) {
    launchToLogin();
    walkThrough();
    refuse("Mobile.register", "Banned users cannot create accounts!");
    EXPECT_TRUE(shows("Banned users cannot create accounts", ERROR_COLOR));
    dismissMessage();
    // The name has been emptied but the gender is still chosen, so one NEXT after the name reaches
    // Password. Closing the form would have lost both.
    EXPECT_EQ(entry(), "");
    answerStep("Tony");
    tap("NEXT");
    EXPECT_EQ(step(), "Password");
}

TEST_F(RegisterTest, AReplyAfterBackLeavesNoOverlay) {
    launchToLogin();
    walkThrough();
    // The player is told of the failure and leaves the form before the server replies. The late
    // session must not bring back an overlay that nothing would take away again.
    wait(TIME_OUT_SECONDS);
    press(Key::Back);
    answer("Mobile.register", {{"session", SESSION}});
    EXPECT_FALSE(app->isLoading());
    EXPECT_EQ(activeView(), "view_login");
}

TEST_F(RegisterTest, ARegistrationThatThePlayerWasToldFailedSignsNobodyIn) {
    // Kimo's registration, or the load of his record, is slow; he is told that it failed and registers Lena instead.
    // His late reply comes while her answers are typed, while her registration is awaited, or after it.
    for (const std::string_view slowStep : {"Mobile.register", "Mobile.loadUser"}) {
        for (const std::string_view lateReplyComes : {"while typing", "while waiting", "last"}) {
            const std::string row = std::string(slowStep) + ", late reply " + std::string(lateReplyComes);
            launchToLogin();
            const int loadsBefore = callCount("Mobile.loadUser");
            registerAs("Kimo");
            if (slowStep == "Mobile.loadUser")
                answer("Mobile.register", {{"session", "kimo-session"}});
            const RecordedCall slow = lastCall(slowStep);
            // The extra 0.4 seconds let the error appear where the form shows it as a flash.
            wait(TIME_OUT_SECONDS + 0.4);
            ASSERT_TRUE(shows("Error connecting to host", ERROR_COLOR)) << row;
            // A failed registration leaves the form open, while a failed load has already closed
            // it and shows a message over the login view.
            if (activeModal() == "modal_register")
                tap("btnClose");
            else
                dismissMessage();
            const auto lateReply = [&] {
                gateway->answer(slow, slowStep == "Mobile.register"
                                          ? Value::record({{"session", "kimo-session"}})
                                          : Value::record({{"user", userRecord({{"id", 8}, {"name", "Kimo"}})}}));
                settle();
            };

            fillIn("Lena");
            if (lateReplyComes == "while typing")
                lateReply();
            // Kimo's late reply must not close the form that Lena is filling in.
            ASSERT_EQ(activeModal(), "modal_register") << row;
            press(Key::Enter);
            if (lateReplyComes == "while waiting")
                lateReply();
            EXPECT_TRUE(shows("Attempting to register as Lena...")) << row;
            answer("Mobile.register", {{"session", "lena-session"}});
            answer("Mobile.loadUser", {{"user", userRecord({{"id", 9}, {"name", "Lena"}})}});
            if (lateReplyComes == "last")
                lateReply();

            EXPECT_EQ(activeView(), "corvane_app") << row;
            EXPECT_EQ(app->user->userName, "Lena") << row;
            EXPECT_FALSE(app->isLoading()) << row;
            const int kimosLoads = slowStep == "Mobile.loadUser" ? 1 : 0;
            EXPECT_EQ(callCount("Mobile.loadUser"), loadsBefore + kimosLoads + 1) << row;
            // The sessions have different names so that this can tell whose record was loaded:
            // Kimo's late session must not have been used.
            EXPECT_EQ(lastCall("Mobile.loadUser").arguments, Value::list({"lena-session"})) << row;
        }
    }
}

TEST_F(RegisterTest, ARegistrationWhoseReplyWasLostLeadsIntoTheAccountItMade) {
    // Nino's account is made, but he never hears so. Registering again, with REGISTER or from the start, finds the
    // name taken: he is signed in with the name and password that he sent, and told nothing of the name.
    const struct {
        const char* loss;
        std::function<void()> lose;
        bool fromTheStart;
    } rows[] = {
        {"connection dropped", [&] { dropConnection("Mobile.register"); }, false},
        {"timed out", [&] { wait(TIME_OUT_SECONDS); }, false},
        {"answered after the time-out",
         [&] {
             // Recorded before the wait, so that the reply reaches the first registration after
             // the player has been told that it failed.
             const RecordedCall slow = lastCall("Mobile.register");
             wait(TIME_OUT_SECONDS);
             gateway->answer(slow, Value::record({{"session", "nino-session"}}));
             settle();
         },
         false},
        {"timed out, typed again", [&] { wait(TIME_OUT_SECONDS); }, true},
        {"load of the record timed out, typed again",
         [&] {
             answer("Mobile.register", {{"session", "nino-session"}});
             wait(TIME_OUT_SECONDS);
         },
         true},
    };
    for (const auto& [loss, lose, fromTheStart] : rows) {
        launchToLogin();
        const int registrations = callCount("Mobile.register");
        const int loads = callCount("Mobile.loadUser");
        registerAs("Nino");
        lose();
        wait(0.4);
        ASSERT_TRUE(shows("Error connecting to host", ERROR_COLOR)) << loss;
        if (!fromTheStart) {
            // The form still stands at its last step with all answers, so the button sends the
            // same registration again.
            tap("REGISTER");
        } else {
            if (activeModal() == "modal_register")
                tap("btnClose");
            else
                dismissMessage();
            registerAs("Nino");
        }
        // The taken name is most likely his own account, since an attempt with the same name and
        // password got lost. The form therefore tries Mobile.init with them before it says
        // anything.
        refuse("Mobile.register", "Name is already in use");
        ASSERT_EQ(lastCall().method, "Mobile.init") << loss;
        EXPECT_EQ(sentCredential(0), "Nino") << loss;
        EXPECT_EQ(sentCredential(1), "pass word") << loss;
        // Long enough for a flash about the taken name to appear, which makes its absence below
        // mean something.
        wait(0.4);
        EXPECT_TRUE(shows("Attempting to register as Nino...")) << loss;
        EXPECT_FALSE(shows("Name is already in use")) << loss;

        answer("Mobile.init", {{"session", "nino-session-2"}});
        EXPECT_TRUE(shows("Successfully registered! Logging in...")) << loss;
        answer("Mobile.loadUser", {{"user", userRecord({{"name", "Nino"}})}});
        EXPECT_EQ(activeView(), "corvane_app") << loss;
        EXPECT_EQ(app->user->userName, "Nino") << loss;
        EXPECT_EQ(callCount("Mobile.register"), registrations + 2) << loss;
        // In the row whose label begins with "load", the first registration was answered and its
        // load sent, so that row ends at loads + 2 and the others at loads + 1.
        const int lostLoads = std::string_view(loss).starts_with("load") ? 1 : 0;
        EXPECT_EQ(callCount("Mobile.loadUser"), loads + lostLoads + 1) << loss;
        EXPECT_EQ(lastCall("Mobile.loadUser").arguments, Value::list({"nino-session-2"})) << loss;
    }
}

// A refusal is a clear answer that no account was made. Unlike after a lost reply, a taken name
// must then not lead to a sign-in, and the form goes back to Username.
TEST_F(RegisterTest, ARegistrationThatTheServerRefusedLeadsIntoNoAccount) {
    // Nino's answers are refused, and sent again as they stand: the name that is then taken is somebody else's, and
    // his password goes to nobody's account.
    for (const char* firstRefusal : {"Name is already in use", "Email is already in use", "Invalid gender"}) {
        launchToLogin();
        const int registrations = callCount("Mobile.register");
        registerAs("Nino");
        refuse("Mobile.register", firstRefusal);
        for (int turn = 0; turn < 5 && !app->isLoading(); ++turn)
            press(Key::Enter);
        ASSERT_EQ(callCount("Mobile.register"), registrations + 2) << firstRefusal;
        refuse("Mobile.register", "Name is already in use");
        wait(0.4);
        EXPECT_EQ(callCount("Mobile.init"), 0) << firstRefusal;
        EXPECT_TRUE(shows("Name is already in use")) << firstRefusal;
        EXPECT_FALSE(app->isLoading()) << firstRefusal;
        EXPECT_EQ(step(), "Username") << firstRefusal;
    }
}

TEST_F(RegisterTest, ATakenNameThatIsNotThePlayersOwnCanBeChanged) {
    // Vincenzo is remembered, but his sign-in went unanswered: what the form does is none of his.
    signInRemembered();
    // A copy taken before the form is used, to be compared whole at the end.
    const auto kept = secrets->secrets;
    launchToLogin();
    ASSERT_EQ(callCount("Mobile.init"), 2);
    dropConnection("Mobile.init");
    dismissMessage();

    // Somebody else took the name meanwhile, or the same name goes with another password.
    registerAs("Nino", "one", "one");
    dropConnection("Mobile.register");
    tap("REGISTER");
    refuse("Mobile.register", "Name is already in use");
    // The attempt to enter the account is refused, so the name belongs to somebody else or goes
    // with another password. This is the third Mobile.init and the last in the test.
    refuse("Mobile.init", "Invalid username/password");
    tap("btnClose");
    registerAs("Pia", "one", "one");
    dropConnection("Mobile.register");
    tap("btnClose");
    // The lost registration was sent with "one". With "two" it is not the same attempt, so the
    // taken name is reported at once and no sign-in is tried.
    registerAs("Pia", "two", "two");
    refuse("Mobile.register", "Name is already in use");
    wait(0.4);
    EXPECT_TRUE(shows("Name is already in use"));
    EXPECT_FALSE(shows("Invalid username/password"));
    EXPECT_FALSE(app->isLoading());
    EXPECT_EQ(step(), "Username");
    EXPECT_EQ(entry(), "Pia");
    EXPECT_EQ(callCount("Mobile.init"), 3);

    fill("txtData", "Pia2");
    // Only the name has changed. The other answers are kept, and five presses take the form from
    // Username through to sending.
    for (int turn = 0; turn < 5 && !app->isLoading(); ++turn)
        press(Key::Enter);
    EXPECT_EQ(sentCredential(0), "Pia2");
    answer("Mobile.register", {{"session", SESSION}});
    answer("Mobile.loadUser", {{"user", userRecord({{"name", "Pia2"}})}});
    EXPECT_EQ(activeView(), "corvane_app");
    // One load was Vincenzo's and one is Pia2's. Registering has signed her in without touching
    // the login remembered for him.
    EXPECT_EQ(callCount("Mobile.loadUser"), 2);
    EXPECT_EQ(storedRecord(), Value::record({{"u", "Vincenzo"}}));
    EXPECT_EQ(secrets->secrets, kept);
}

class FacebookTest : public GameTest {
protected:
    // The profile is put in place before the launch, so the game has it when the button is tapped.
    void connectAs(const char* name, const char* gender) {
        platform.social = create<SocialExtension>(SocialProfile{"1001", name, gender, "mia@example.com"});
        launchToLogin();
        tap("Connect with Facebook");
    }
};

TEST_F(FacebookTest, ARefusedRegistrationComesBackWithItsEntries) {
    connectAs("Mia Maria della Rovere", "FEMALE");
    refuse("Mobile.facebookLogin", "Unknown");
    // The suggested name loses its blanks before it is cut to 15 characters. The login field does
    // this the other way round and would have come to fewer letters.
    EXPECT_TRUE(shows("MiaMariadellaRo"));
    fill("txtUsername", "Mia R");
    tap("REGISTER");
    refuse("Mobile.facebookRegister", "Name is already in use");
    EXPECT_TRUE(shows("Name is already in use", ERROR_COLOR));

    dismissMessage();
    tap("REGISTER");
    // The profile's "FEMALE" goes out as "F", and the name that the player typed keeps its blank.
    EXPECT_EQ(lastCall().arguments, Value::list({"1001", "mia@example.com", "Mia R", "F"}));
    // A session without a user does not count as success here. The form must come back again with
    // its entries, so that Enter alone can repeat the call.
    answer("Mobile.facebookRegister", {{"session", SESSION}});
    EXPECT_TRUE(shows("Login failed. Please try again."));

    dismissMessage();
    press(Key::Enter);
    answer("Mobile.facebookRegister", {{"session", SESSION}, {"user", userRecord()}});
    EXPECT_TRUE(shows("Signing in with Facebook"));
    // One load over both replies: the incomplete one must not have started any.
    EXPECT_EQ(callCount("Mobile.loadUser"), 1);
}

TEST_F(FacebookTest, TheFormNeedsANameAndAGender) {
    // A blank name and a gender that is neither of the form's two leave both entries open. The
    // fill at the end of the first round settles the name, so the second round gets as far as the
    // gender.
    connectAs(" ", "other");
    refuse("Mobile.facebookLogin", "Unknown");
    for (const char* flash : {"Please enter a username", "Please select a gender"}) {
        tap("REGISTER");
        press(Key::Enter);
        wait(0.4);
        EXPECT_TRUE(shows(flash));
        fill("txtUsername", "Mia");
    }
    EXPECT_EQ(callCount("Mobile.facebookRegister"), 0);
}

TEST_F(FacebookTest, AFacebookSignInThatThePlayerWasToldFailedSignsNobodyIn) {
    for (const bool lateReplyFirst : {true, false}) {
        connectAs("Mia", "female");
        const int loadsBefore = callCount("Mobile.loadUser");
        const RecordedCall slow = lastCall("Mobile.facebookLogin");
        wait(TIME_OUT_SECONDS);
        ASSERT_TRUE(shows("Error connecting to host", ERROR_COLOR));
        dismissMessage();
        fill("txtName", "Vincenzo");
        fill("txtPass", "cannoli");
        tap("SIGN IN");
        const auto lateReply = [&] {
            gateway->answer(slow, Value::record({{"session", "mia-session"}}));
            settle();
        };
        if (lateReplyFirst)
            lateReply();
        answer("Mobile.init", {{"session", SESSION}});
        // The late Facebook session arrives between Vincenzo's session and his record. It must not
        // replace his session or start a load of its own.
        if (!lateReplyFirst)
            lateReply();
        answer("Mobile.loadUser", {{"user", userRecord()}});
        EXPECT_EQ(callCount("Mobile.loadUser"), loadsBefore + 1) << lateReplyFirst;
        EXPECT_EQ(lastCall("Mobile.loadUser").arguments, Value::list({SESSION})) << lateReplyFirst;
        EXPECT_EQ(activeView(), "corvane_app") << lateReplyFirst;
        EXPECT_FALSE(app->isLoading()) << lateReplyFirst;
    }
}

// No server reply is scripted, because the connection to Facebook itself fails. The overlay has to
// go on this path too, or the login view would stay covered.
TEST_F(FacebookTest, AFailedSignInIsToldAndLeavesNoOverlay) {
    platform.settings.facebookAppId = "";
    connectAs("Mia", "female");
    EXPECT_TRUE(shows("Failed to connect to Facebook", ERROR_COLOR));
    EXPECT_FALSE(app->isLoading());
}

} // namespace
} // namespace corvane
