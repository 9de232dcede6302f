#include "server/ServerTest.h"

namespace corvane::server {
namespace {

class Accounts : public ServerTest {
protected:
    Answer logIn(const std::string& name, const std::string& password) {
        return send("Mobile.init", {sealed(name), sealed(password)});
    }

    void ban(Id id) {
        game->transact([&](World& world) { world.db.run("UPDATE players SET banned = 1 WHERE id = ?", id); });
    }
};

TEST_F(Accounts, LoadAppTellsTheConfiguredVersionsInAFullEnvelope) {
    const Answer answer = send("Mobile.loadApp");
    EXPECT_TRUE(answer.ok());
    EXPECT_EQ(answer.name(), "loadApp");
    EXPECT_EQ(answer.envelope["requestID"], "the request");
    EXPECT_EQ(answer.envelope["curtime"], START);
    EXPECT_EQ(answer["app"], Value::record({{"current_version", "2.1"}, {"minimum_version", "1.5"}}));
}

TEST_F(Accounts, OnlyTheRightPasswordSignsIn) {
    const Account vito = signUp("Vito");
    const Answer answer = logIn("vITO", PASSWORD);
    EXPECT_NE(answer["session"], vito.session);
    EXPECT_EQ(send("Mobile.loadUser", {answer["session"]}).user()["id"], vito.id);
    for (const Answer& wrong :
         {logIn("Vito", "open Sesame"), logIn("Vito", ""), logIn("Nobody", PASSWORD), logIn("DonCalzone", ""),
          logIn("' OR 1 --", PASSWORD), send("Mobile.init", {"Vito", PASSWORD}), send("Mobile.init")})
        EXPECT_EQ(wrong.error(), "Invalid username/password");
}

TEST_F(Accounts, RegistrationRefusesInTheWordsThatTheClientKnows) {
    signUp("Vito");
    ban(signUp("Rats").id);
    const struct {
        const char *name, *password, *retyped, *email, *gender, *error;
    } cases[] = {
        {"", "a", "a", "a@b.c", "F", "Please enter a name"},
        {"Zoë1", "a", "a", "a@b.c", "F", "Names can only contain alpha-numeric characters!"},
        {"Zoe", "a", "a", "a@b.c", "F", "Names must be 4-15 characters long!"},
        {"SixteenLetters16", "a", "a", "a@b.c", "F", "Names must be 4-15 characters long!"},
        {"VITO", "a", "a", "a@b.c", "F", "Name is already in use"},
        {"NonnaRosa", "a", "a", "a@b.c", "F", "Name is already in use"},
        {"Zoey", "a", "a", "a@b.c", "", "Please choose a gender"},
        {"Zoey", "a", "a", "a@b.c", "X", "Invalid gender"},
        {"Zoey", "", "", "a@b.c", "F", "Please enter a password"},
        {"Zoey", "a", "b", "a@b.c", "F", "Please enter matching passwords"},
        {"Zoey", "a", "a", "", "F", "Please enter a email"},
        {"Zoey", "a", "a", "a@b", "F", "Please enter a email"},
        {"Zoey", "a", "a", "vito@EXAMPLE.com", "F", "Email is already in use"},
        {"Zoey", "a", "a", "Rats@example.com", "F", "Banned users cannot create accounts!"},
        {"Zoey", " ", " ", "a@b.c", "F", ""},
    };
    for (const auto& [name, password, retyped, email, gender, error] : cases)
        EXPECT_EQ(send("Mobile.register", {sealed(name), sealed(password), sealed(retyped), email, gender}).error(),
                  error);
}

TEST_F(Accounts, TheUserRecordIsWholeAndPremiumEndsAtZero) {
    const Account vito = signUp("Vito");
    const Answer answer = call(vito, "Mobile.loadUser");
    EXPECT_EQ(answer.name(), "loadUser");
    for (const char* key : {"id",           "level",
                            "experience",   "experience_required",
                            "energy",       "energy_max",
                            "brave",        "brave_max",
                            "will",         "will_max",
                            "health",       "health_max",
                            "turns",        "strength",
                            "defense",      "speed",
                            "labor",        "iq",
                            "cash",         "cash_in_bank",
                            "diamonds",     "diamonds_in_bank",
                            "city",         "career",
                            "job",          "class_current",
                            "gangid",       "rank",
                            "new_events",   "new_mail",
                            "hospitalized", "jailed"})
        EXPECT_TRUE(answer.user()[key].isNumber()) << key;
    EXPECT_EQ(answer.user()["premium_days"], START + 3 * DAY);

    wait(3 * DAY);
    const Answer later = call(vito, "Mobile.loadUser", {true});
    EXPECT_EQ(later.name(), "updateUser");
    EXPECT_EQ(later.user()["premium_days"], 0);
}

TEST_F(Accounts, ForgedSessionsAndBannedPlayersAreTurnedAway) {
    const Account vito = signUp("Vito");
    for (const Value& forged : {Value(), Value(""), Value(vito.id), Value(vito.session + "0"), Value("%")}) {
        const Answer answer = send("Mobile.loadUser", {forged}, vito.session);
        EXPECT_EQ(answer.error(), "Invalid session key");
        EXPECT_EQ(answer.envelope["curtime"], now);
        EXPECT_TRUE(answer.user().isUndefined());
    }
    ban(vito.id);
    EXPECT_EQ(call(vito, "Mobile.loadUser").error(), "User banned");
    EXPECT_EQ(logIn("Vito", PASSWORD).error(), "User banned");
}

TEST_F(Accounts, FacebookReachesOnlyTheAccountsItMade) {
    signUp("Vito");
    EXPECT_TRUE(send("Mobile.facebookLogin", {"", "Vito@example.com"}).refused());
    EXPECT_TRUE(send("Mobile.facebookRegister", {"42", "Vito@example.com", "Thief", "M"}).refused());

    EXPECT_EQ(send("Mobile.facebookRegister", {"42", "ann@example.com", "Ann Lee", "F"}).user()["name"], "AnnLee");
    EXPECT_TRUE(send("Mobile.facebookRegister", {"42", "other@example.com", "Other", "F"}).refused());
    EXPECT_TRUE(send("Mobile.facebookLogin", {"42", "other@example.com"}).refused());
    EXPECT_TRUE(logIn("AnnLee", "").refused());
    const Value session = send("Mobile.facebookLogin", {"42", "ann@example.com"})["session"];
    EXPECT_EQ(send("Mobile.loadUser", {session}).user()["name"], "AnnLee");
}

} // namespace
} // namespace corvane::server
