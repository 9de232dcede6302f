/*
 * Tests the rules that hold for every call, such as undoing refusals, checking keys and catching
 * up with time, by means of a small area made for the purpose. Its handlers are registered next to
 * the accounts and residents areas, and the fixture builds a game from all three before signing up
 * Vito and Anna. Tests then send calls by method name and look at the reply and at what remains in
 * the world. Residents exist before the two sign up, so they have the lower ids.
 */
#include "server/ServerTest.h"
#include "server/core/Keys.h"
#include "server/core/PictureCache.h"
#include "server/core/PlayerRecords.h"

namespace corvane::server {
namespace {

// The order is deliberate: the receiver is credited, told and saved before the caller pays. When
// the payment is refused, changes have already been written, and the test can see that those are
// undone too.
Value give(Call& call, const std::string& name, Amount amount) {
    Player& other = call.players.named(name);
    other.cash.add(amount.value);
    call.addEvent(other, "A gift.");
    call.players.save();
    call.me().cash.take(amount.value);
    return message("Done.");
}

// A setback puts an error in the reply but is no refusal, so the energy spent stays spent.
Value stumble(Call& call) {
    call.me().energy.spend(10);
    call.reportSetback("You trip.");
    return {};
}

// Saves a change before throwing something other than a Refusal, so an unexpected failure must
// also roll back what was written.
Value crash(Call& call) {
    call.me().cash.add(1);
    call.players.save();
    throw std::runtime_error("the disk is full");
}

Value issueBlockKey(Call& call) {
    return message(issueKey(call, call.me().id, KeyKind::Block));
}

// Gives -1 when no number arrived, which lets a test tell a missing argument from a passed one.
Value echo(Call&, std::optional<Int> number) {
    return Value::record({{"number", number.value_or(-1)}});
}

Value listResidents(Call& call, Page page) {
    return playerPage(call, call.db.integers("SELECT id FROM players WHERE resident"), page);
}

// Receives the part of the path between the prefix and ".png", so "/images/names/7.png" gives "7".
// The name itself stands in for the SVG text, which is enough to compare.
std::optional<Drawing> drawName(World& world, std::string_view id) {
    return Drawing{{{world.players.get(toInt64(textToNumber(id))).name}}};
}

std::vector<Area> withTestArea() {
    Area area{
        .name = "test",
        .methods =
            {
                {"Mobile.give", Access::Session, give},
                {"Mobile.stumble", Access::Session, stumble},
                {"Mobile.crash", Access::Session, crash},
                {"Mobile.list", Access::Session, echo},
                {"Mobile.list:residents", Access::Session, listResidents, "listResidents"},
                {"BlockService.init", Access::Session, issueBlockKey},
                {"BlockService.echo", Access::BlockKey, echo},
                {"Surgeon.echo", Access::AppHeader, echo},
            },
        .pictures = {{"names/", drawName}},
        .catchUp = [](World& world, Player& player) { player.motto = std::to_string(world.now); },
        .extendRow = [](World& world, const Player&, const Value& row) { row.set("pet", world.pictureUrl("cat")); },
    };
    return {accountsArea(), residentsArea(), area};
}

class Base : public ServerTest {
protected:
    Base() : ServerTest(withTestArea()) {}

    const Account vito = signUp("Vito");
    const Account anna = signUp("Anna", "F");
    const Int cash = player(vito.id).cash.amount();
};

TEST_F(Base, ARefusalUndoesTheCallButNotThePassingOfTime) {
    // The game catches Vito up before the call runs, and catchUp writes the time into his motto.
    // The motto must still be there after the refusal, although the gift and Anna's event are
    // gone.
    wait(5);
    const Answer answer = call(vito, "Mobile.give", {"Anna", cash + 1});
    EXPECT_TRUE(answer.refused());
    EXPECT_EQ(answer.error(), "You don't have enough cash.");
    EXPECT_EQ(answer.user()["cash"], cash);
    EXPECT_EQ(player(anna.id).cash.amount(), cash);
    EXPECT_EQ(events(anna.id).size(), 1u);
    EXPECT_EQ(player(vito.id).motto, std::to_string(now));
}

TEST_F(Base, ASetbackIsKeptAndAFailureIsNot) {
    const Answer setback = call(vito, "Mobile.stumble");
    EXPECT_FALSE(setback.refused());
    EXPECT_EQ(setback.error(), "You trip.");
    EXPECT_EQ(player(vito.id).energy.value, 90);

    std::string reported;
    // The options are read when a game is built, so the reporter is set first and a new game
    // follows. That game has a world of its own, hence the second sign-up.
    options.reportError = [&](const std::string& line) { reported = line; };
    game = std::make_unique<Game>(options, withTestArea(), BASE_URL);
    const Account again = signUp("Vito");
    EXPECT_TRUE(call(again, "Mobile.crash").refused());
    EXPECT_EQ(reported, "Mobile.crash failed: the disk is full");
    EXPECT_EQ(player(again.id).cash.amount(), cash);
}

TEST_F(Base, MoneyIsNeitherMadeNorLost) {
    // Amounts must be positive whole numbers within the limit. A numeric string such as "100" is
    // accepted further down, but "ten", true and a list are not.
    for (const Value& bad :
         Value::List{-1, 0, 1.5, NOT_A_NUMBER, 1e13, 1e300, "ten", "", true, nullptr, Value::list({1})})
        EXPECT_EQ(call(vito, "Mobile.give", {"Anna", bad}).error(), "That is not a valid amount.") << bad.toText();
    // Giver and receiver are the same player here. Both changes must reach one record; with two
    // copies, one change would overwrite the other and make or lose 100.
    EXPECT_EQ(call(vito, "Mobile.give", {"Vito", 100}).user()["cash"], cash);
    EXPECT_EQ(call(vito, "Mobile.give", {"anna", "100"}).user()["cash"], cash - 100);
    EXPECT_EQ(player(anna.id).cash.amount(), cash + 100);

    // A full purse can't take even 1 more, so the gift is refused instead of part of it vanishing.
    edit(anna.id, [](Player& rich) { rich.cash = Purse(Currency::Cash, Purse::CAPACITY); });
    EXPECT_TRUE(call(vito, "Mobile.give", {"Anna", 1}).refused());
    EXPECT_THROW(totalPrice(MAX_AMOUNT, MAX_AMOUNT), Refusal);
    EXPECT_EQ(moneyText(1234567), "$1,234,567");
}

TEST_F(Base, EachKindOfAccessTakesOnlyItsOwnKey) {
    // The block key travels as the first argument and is removed before the handler runs, so echo
    // sees 7. The surgeon's key is the session sent beside the arguments.
    const Value blockKey = call(vito, "BlockService.init")["msg"];
    const Answer block = send("BlockService.echo", {blockKey, 7});
    EXPECT_EQ(block.name(), "BlockService.echo");
    EXPECT_EQ(block["number"], 7);
    EXPECT_EQ(block.user()["id"], vito.id);

    const Answer surgeon = send("Surgeon.echo", {7}, anna.session);
    EXPECT_EQ(surgeon.name(), "echo");
    EXPECT_EQ(surgeon["number"], 7);
    EXPECT_EQ(surgeon.user()["id"], anna.id);

    // Each key is valid somewhere but used in the wrong place: a session for a block method, a
    // block key for a mobile one, and a session among the arguments instead of in the header.
    for (const Answer& wrong :
         {call(vito, "BlockService.echo"), send("Mobile.loadUser", {blockKey}), send("Surgeon.echo", {vito.session})})
        EXPECT_EQ(wrong.error(), "Invalid session key");
}

TEST_F(Base, ASharedMethodIsRoutedByItsArgumentAndPagesAreClamped) {
    // Without "residents" the call goes to the plain method. With it, the longer entry answers
    // under its own reply name, and 99 is read as the page and lowered to the last one, 9.
    EXPECT_EQ(call(vito, "Mobile.list")["number"], -1);
    const Answer last = call(vito, "Mobile.list", {"residents", 99});
    EXPECT_EQ(last.name(), "listResidents");
    EXPECT_EQ(last["page"], 9);
    EXPECT_EQ(last["totalPages"], 9);
    EXPECT_EQ(last["users"].at(9)["id"], 90);
    EXPECT_EQ(last["users"].at(9)["pet"], "http://127.0.0.1:1/images/cat.png");
    EXPECT_EQ(call(vito, "Mobile.list", {"residents", -3})["page"], 1);
}

TEST_F(Base, GaugesComeBackHoweverOftenOneLooks) {
    for (const Id id : {vito.id, anna.id})
        edit(id, [&](Player& tired) {
            tired.energy.value = 0;
            tired.turns.value = 40;
            tired.jail = {now + 120, "Loitering"};
        });
    // The 24 looks, each followed by a wait of 5, cover exactly the 120 of the jail term, so the
    // last look at 115 still finds Vito inside. Anna is not looked at meanwhile, yet both must
    // reach 10 energy: time too short for a whole point may not be dropped at each look.
    for (int look = 0; look < 24; ++look) {
        EXPECT_EQ(call(vito, "Mobile.loadUser").user()["jailed_for"], "Loitering");
        wait(5);
    }
    for (const Id id : {vito.id, anna.id}) {
        EXPECT_EQ(player(id).energy.value, 10);
        EXPECT_EQ(player(id).turns.value, 40);
        EXPECT_EQ(player(id).jail, Stay{});
    }
    // Setting the clock back must not take energy away or stop it from growing once time moves on
    // again.
    wait(-DAY);
    EXPECT_GE(player(vito.id).energy.value, 9);
    wait(2 * DAY);
    EXPECT_EQ(player(vito.id).energy.value, player(vito.id).energy.max);
}

TEST_F(Base, ExperienceCarriesOverSeveralLevels) {
    game->transact([&](World& world) {
        Player& player = world.players.get(vito.id);
        player.health.drain(1000);
        EXPECT_FALSE(world.awardExperience(player, 49));
        // Level 1 takes 50 experience and level 2 takes 80. After the first 49, this award
        // supplies the missing 1, then 80, and leaves 7 on level 3. The health drained above is
        // full again after the rise.
        EXPECT_TRUE(world.awardExperience(player, 1 + 80 + 7));
    });
    const Value user = call(vito, "Mobile.loadUser").user();
    EXPECT_EQ(user["level"], 3);
    EXPECT_EQ(user["experience"], 7);
    EXPECT_EQ(user["health"], 150);
    EXPECT_EQ(user["new_events"], 2);
}

TEST_F(Base, ResidentsAreOnlineJailedAndInHospitalAtAnyTime) {
    // The pauses add up, so the numbers must hold at the start, shortly after and more than a year
    // later.
    for (const Time pause : {Time(0), 10 * MINUTE, 400 * DAY}) {
        wait(pause);
        call(vito, "Mobile.loadUser");
        int online = 0, jailed = 0, hospitalized = 0;
        for (Id id = 1; id < vito.id; ++id) {
            const Player resident = player(id);
            online += resident.isOnline(now);
            jailed += bool(resident.jail);
            hospitalized += bool(resident.hospital);
        }
        EXPECT_GT(online, 5 * Page::USUAL_SIZE);
        EXPECT_LT(online, 90);
        EXPECT_EQ(jailed, 8);
        EXPECT_EQ(hospitalized, 12);
    }
}

TEST_F(Base, AnAreaComputesPictures) {
    EXPECT_EQ(game->drawing("/images/names/" + std::to_string(vito.id) + ".png").value().layers.at(0).svg, "Vito");
    EXPECT_FALSE(hasPicture("/images/names/999.png"));
}

TEST(PictureCache, DropsWhatWasUsedLongestAgo) {
    PictureCache cache(10);
    cache.keep("a", "1111");
    cache.keep("b", "2222");
    cache.find("a");
    // The two entries use 8 of 10 bytes, so a third of 4 must push one out. Looking up "a" just
    // before made "b" the one unused for longest.
    cache.keep("c", "3333");
    EXPECT_EQ(cache.find("a"), "1111");
    EXPECT_FALSE(cache.find("b"));
    cache.keep("d", "larger than the whole cache");
    EXPECT_FALSE(cache.find("d"));
}

} // namespace
} // namespace corvane::server
