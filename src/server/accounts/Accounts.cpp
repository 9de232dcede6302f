/*
 * Registers players and signs them in, by password or by Facebook id. accountsArea() hands the
 * calls, the schema and the welcome hook to the server. Both registrations make all their checks
 * first, then call join() for the player and the account row, and only then store what sets them
 * apart: a password hash or a Facebook id. Logins and registrations alike end in newSession(),
 * whose key goes back in the reply.
 */
#include "platform/data/Credential.h"
#include "platform/data/DecodeError.h"
#include "platform/data/Text.h"
#include "server/Areas.h"
#include "server/accounts/Password.h"
#include "server/accounts/Schema.h"
#include "server/core/Call.h"
#include "server/core/Keys.h"
#include "server/core/PlayerRecords.h"

#include <algorithm>

namespace corvane::server {
namespace {

constexpr Int STARTING_CASH = 25'000;
constexpr Int STARTING_DIAMONDS = 150;
constexpr Time STARTING_PREMIUM = 3 * DAY;

constexpr std::size_t MIN_NAME_LENGTH = 4;
constexpr std::size_t MAX_NAME_LENGTH = 15;
constexpr std::size_t MAX_EMAIL_LENGTH = 254;

// The client knows the refusals of this file by their exact words.
constexpr char WRONG_LOGIN[] = "Invalid username/password";

// Text that cannot be decoded is refused in the same words as a wrong password, in signUp() as
// well as in logIn().
std::string decrypted(const World& world, const std::string& sent) {
    try {
        return credential::decrypt(credential::urlDecode(sent), world.options.settings.loginPassPhrase);
    } catch (const DecodeError&) {
        throw Refusal(WRONG_LOGIN);
    }
}

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isEmail(const std::string& email) {
    const std::size_t at = email.find('@');
    return email.size() <= MAX_EMAIL_LENGTH && at != email.npos && at > 0 && at == email.rfind('@') &&
           email.find('.', at + 2) != email.npos && !email.ends_with('.') && text::removeWhitespace(email) == email;
}

// The first check to fail picks the words that the player sees. Emptiness has to come first,
// because all_of() accepts an empty name.
void checkName(World& world, const std::string& name) {
    require(!name.empty(), "Please enter a name");
    require(std::ranges::all_of(name, isLetterOrDigit), "Names can only contain alpha-numeric characters!");
    require(name.size() >= MIN_NAME_LENGTH && name.size() <= MAX_NAME_LENGTH, "Names must be 4-15 characters long!");
    require(!world.players.isNameTaken(name), "Name is already in use");
}

void checkGender(const std::string& gender) {
    require(!gender.empty(), "Please choose a gender");
    require(gender == "M" || gender == "F", "Invalid gender");
}

void checkEmail(World& world, const std::string& email) {
    require(isEmail(email), "Please enter a email");
    const Value holder = world.db.row("SELECT banned FROM accounts JOIN players ON id = player WHERE email = ?", email);
    // Asked before the general case, since a banned holder's address is also in use and would
    // otherwise get the other refusal. A free address has no row and passes both.
    require(!holder["banned"].truthy(), "Banned users cannot create accounts!");
    require(holder.isUndefined(), "Email is already in use");
}

// Inserts the account row before the hooks run. The callers depend on that row too, as they add
// the password or the Facebook id with an UPDATE, which would change nothing without it.
Player& join(World& world, const std::string& name, const std::string& gender, const std::string& email) {
    Player& player = world.players.create(name, gender, false);
    world.db.run("INSERT INTO accounts (player, email) VALUES (?, ?)", player.id, email);
    world.runHooks(&Area::welcome, player);
    return player;
}

// Reached through runHooks() in join(), so both kinds of registration give the same starting
// gifts.
void welcome(World& world, Player& player) {
    player.motto = "New in town.";
    player.cash.add(STARTING_CASH);
    player.diamonds.add(STARTING_DIAMONDS);
    player.premiumUntil = world.now + STARTING_PREMIUM;
    world.addEvent(player, "Welcome to Corvane. Someone left " + moneyText(STARTING_CASH) + " and " +
                               moneyText(STARTING_DIAMONDS, Currency::Diamonds) +
                               " in your coat. Best not to ask who.");
}

Value newSession(World& world, Id player) {
    return Value::record({{"session", issueKey(world, player, KeyKind::Session)}});
}

Value loadApp(Call& call) {
    const Settings& settings = call.options.settings;
    const Value app = Value::record(
        {{"current_version", settings.localCurrentVersion}, {"minimum_version", settings.localMinimumVersion}});
    return Value::record({{"app", app}});
}

Value logIn(Call& call, const std::string& sentName, const std::string& sentPassword) {
    const Value account = call.db.row("SELECT accounts.* FROM accounts JOIN players ON id = player WHERE name = ?",
                                      decrypted(call, sentName));
    // An unknown name has no row, and an account made by facebookRegister() has no hash; both stop
    // here, before there is anything to compare.
    require(account["password_hash"].isText(), WRONG_LOGIN);
    // The cost is read from the account, not from the options, so a changed passwordCost leaves
    // older passwords working.
    const PasswordHash stored{account["password_cost"].toInt32(), account["password_salt"].toText(),
                              account["password_hash"].toText()};
    require(stored.matches(decrypted(call, sentPassword)), WRONG_LOGIN);
    return newSession(call, account["player"].toInt64());
}

Value signUp(Call& call, const std::string& sentName, const std::string& sentPassword, const std::string& sentRetyped,
             const std::string& email, const std::string& gender) {
    const std::string name = decrypted(call, sentName);
    const std::string password = decrypted(call, sentPassword);
    checkName(call, name);
    checkGender(gender);
    require(!password.empty(), "Please enter a password");
    require(password == decrypted(call, sentRetyped), "Please enter matching passwords");
    checkEmail(call, email);

    const Id id = join(call, name, gender, email).id;
    // Hashed only after every check has passed, as this is the costly step: 8 MiB at the default
    // cost of 13.
    const auto [cost, salt, hash] = PasswordHash::of(password, call.options.passwordCost);
    call.db.run("UPDATE accounts SET password_cost = ?, password_salt = ?, password_hash = ? WHERE player = ?", cost,
                salt, hash, id);
    return newSession(call, id);
}

/// The user record itself comes with every reply to a signed-in call.
Value loadUser(Call& call, bool isUpdate) {
    // Only the name of the reply differs between a first load and an update.
    if (isUpdate)
        call.answerAs("updateUser");
    return {};
}

// The two Facebook calls prove nothing about the caller, so they must never reach an account that has a password.

Value facebookLogin(Call& call, const std::string& facebookId, const std::string& email) {
    // An id of 0 stands for no match. Both values must belong to the same row, and signUp() writes
    // no Facebook id, so its accounts are not found here.
    const Id id = call.db.integer("SELECT player FROM accounts WHERE facebook_id = ? AND email = ?", facebookId, email);
    require(id != 0, "Nobody has registered with that Facebook account");
    return newSession(call, id);
}

Value facebookRegister(Call& call, const std::string& facebookId, const std::string& email,
                       const std::string& typedName, const std::string& gender) {
    // Profile names often hold spaces, which checkName() refuses: "Red Fox" is registered as
    // "RedFox".
    const std::string name = text::removeWhitespace(typedName);
    // An id that already has an account must log in instead; a second row would leave
    // facebookLogin() with two candidates.
    require(!facebookId.empty() && !call.db.exists("SELECT 1 FROM accounts WHERE facebook_id = ?", facebookId),
            "Error encountered creating your account, please try again!");
    checkName(call, name);
    checkGender(gender);
    // A profile need not have an address.
    if (!email.empty())
        checkEmail(call, email);

    const Player& player = join(call, name, gender, email);
    call.db.run("UPDATE accounts SET facebook_id = ? WHERE player = ?", facebookId, player.id);
    Value params = newSession(call, player.id);
    // This call is public, so the user record that signed-in calls receive has to be added by
    // hand.
    params.set("user", userRecord(call, player));
    return params;
}

} // namespace

// Only loadUser() asks for a session; the others are public because their callers have no key yet.
Area accountsArea() {
    return {
        .name = "accounts",
        .schema = {ACCOUNTS_SCHEMA},
        .methods =
            {
                {"Mobile.loadApp", Access::Public, loadApp},
                {"Mobile.init", Access::Public, logIn},
                {"Mobile.register", Access::Public, signUp},
                {"Mobile.loadUser", Access::Session, loadUser},
                {"Mobile.facebookLogin", Access::Public, facebookLogin},
                {"Mobile.facebookRegister", Access::Public, facebookRegister},
            },
        .welcome = welcome,
    };
}

} // namespace corvane::server
