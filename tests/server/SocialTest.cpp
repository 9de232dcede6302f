/*
 * Checks how players deal with each other: personal lists, search and profiles, then fights, then
 * gangs. SocialTest signs up two newcomers; FightTest makes one of them strong, and GangTest adds
 * the steps for taking over and filling a gang. Tests act through ask() and refuses() and look at
 * the outcome in later replies, in events or in the stored player. Several put refused attempts
 * before the permitted one, so the success that follows also proves that no refusal used anything
 * up. An hour's wait between fights lets players recover.
 */
#include "platform/data/Text.h"
#include "server/ServerTest.h"
#include "server/economy/Equipment.h"
#include "server/economy/Goods.h"

#include <algorithm>
#include <set>

namespace corvane::server {
namespace {

class SocialTest : public ServerTest {
protected:
    Value profile(const Account& viewer, Id id) { return ask(viewer, "loadProfile", {id})["profile"]; }
    // Gang id 0 names no gang, but the reply still carries the caller's own record, with its
    // gangid and rank.
    Value me(const Account& who) { return ask(who, "gangInfo", {0}).user(); }

    bool wasTold(const Account& who, std::string_view words) {
        return std::ranges::any_of(events(who.id), [&](const auto& text) { return text::contains(text, words); });
    }

    Account vito = signUp("Vito");
    Account rosa = signUp("Rosa", "F");
};

TEST_F(SocialTest, EachListKeepsItsOwnPlayers) {
    struct Case {
        std::string kind, list, suffix, listReply;
    };
    for (const auto& [kind, list, suffix, listReply] : {Case{"friend", "friends", "Friend", "getUsersFriends"},
                                                        {"enemy", "enemies", "Enemy", "getUsersEnemies"},
                                                        {"blocked", "blocked", "Blocked", "getUsersBlocked"}}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(ask(vito, "addUser", {kind, rosa.id}).name(), "add" + suffix);
        // Adding someone twice succeeds but leaves one entry, so the list holds Rosa and player 1:
        // two users, and one after the removal.
        ask(vito, "addUser", {kind, rosa.id});
        ask(vito, "addUser", {kind, 1});
        const Answer listed = ask(vito, "getUsers", {list, "all", 1});
        EXPECT_EQ(listed.name(), listReply);
        EXPECT_EQ(listed["users"].size(), 2u);
        EXPECT_EQ(profile(vito, rosa.id)["is" + suffix], true);
        EXPECT_EQ(profile(rosa, vito.id)["is" + suffix], false);

        const Answer removed = ask(vito, "removeUser", {kind, rosa.id});
        EXPECT_EQ(removed.name(), "remove" + suffix);
        EXPECT_EQ(removed["users"].size(), 1u);
        // call() is used here since ask() would fail the test on a refusal; even a refusal bears
        // the name that belongs to its kind.
        EXPECT_EQ(call(vito, "Mobile.addUser", {kind, vito.id}).name(), "add" + suffix);
        EXPECT_TRUE(refuses(vito, "addUser", {kind, vito.id}));
        EXPECT_TRUE(refuses(vito, "addUser", {kind, 9999}));
    }
    EXPECT_TRUE(refuses(vito, "addUser", {"cousin", rosa.id}));
    EXPECT_TRUE(wasTold(rosa, "Vito added you to their friends"));
    EXPECT_FALSE(wasTold(rosa, "blocked"));
}

TEST_F(SocialTest, TheOnlineListPagesPastFivePagesWithoutRepeats) {
    const Int pages = ask(vito, "getUsers", {"online", "all", 1})["totalPages"].toInt64();
    EXPECT_GT(pages, 5);
    std::set<std::string> names;
    // The clock stands still while the pages are read, so nobody drops out halfway. The second of
    // insert() is false for a name already seen, which catches a player shown on two pages.
    for (Int page = 1; page <= pages; ++page)
        for (const Value& row : ask(vito, "getUsers", {"online", "all", page})["users"].items())
            EXPECT_TRUE(row["isOnline"].truthy() && names.insert(row["name"].toText()).second);
    EXPECT_TRUE(names.contains("Rosa"));
    wait(HOUR);
    // Rosa has made no call for an hour, so she no longer counts as online; recordWith() gives an
    // undefined Value when nothing matches.
    EXPECT_TRUE(recordWith(ask(vito, "getUsers", {"online", "all", 1})["users"], "name", "Rosa").isUndefined());
}

TEST_F(SocialTest, SearchGoesByNameLevelAndCity) {
    const auto found = [&](Value::List query) {
        const Value names = Value::list();
        for (const Value& row : ask(vito, "searchUsers", std::move(query))["users"].items())
            names.push(row["name"]);
        return names.toText();
    };
    EXPECT_EQ(found({" ROSA ", 1, 999, "anywhere", 1}), "Rosa,NonnaRosa");
    // A new player is below level 2, which leaves Rosa out. The upper bound 0 means no bound, or
    // NonnaRosa, whose level is between 52 and 58, would be missing.
    EXPECT_EQ(found({"rosa", 2, 0, "anywhere", 1}), "NonnaRosa");
    EXPECT_EQ(found({"", 52, 58, "anywhere", 1}), "TheAccountant,NonnaRosa");
    EXPECT_EQ(found({"", 52, 58, "city", 1}), "NonnaRosa");
    // The sign is searched for as it stands; as an SQL wildcard it would match every name.
    EXPECT_EQ(found({"%", 0, 999, "anywhere", 1}), "");
    EXPECT_TRUE(refuses(vito, "searchUsers", {"", 9, 3, "anywhere", 1}));
}

TEST_F(SocialTest, OnlyTheOwnProfileTellsTheTrainingStats) {
    EXPECT_EQ(profile(vito, vito.id)["strength"], 10);
    const Value seen = profile(rosa, vito.id);
    for (const char* key : {"strength", "speed", "defense", "labor", "iq", "cash_in_bank"})
        EXPECT_FALSE(seen.has(key)) << key;
}

class FightTest : public SocialTest {
protected:
    // The accounts are members of the base class and so exist by now. Strength 500 against a
    // newcomer's 10 gives Vito the fights that the tests need him to win.
    FightTest() {
        edit(vito.id, [](Player& player) { player.strength = player.defense = player.speed = 500; });
    }

    bool beats(const Account& attacker, const Account& defender) {
        return ask(attacker, "attack", {defender.id})["winner"] == attacker.id;
    }
};

TEST_F(FightTest, OnlyTheWinnerSettlesAndOnlyOnce) {
    // Nobody has won yet. After the fight the loser, another victim and an unknown choice are
    // refused in turn, and the win is still there to be settled for cash.
    EXPECT_TRUE(refuses(vito, "finalizeAttack", {rosa.id, "cash"}));
    ASSERT_TRUE(beats(vito, rosa));
    EXPECT_TRUE(refuses(rosa, "finalizeAttack", {vito.id, "cash"}));
    EXPECT_TRUE(refuses(vito, "finalizeAttack", {1, "cash"}));
    EXPECT_TRUE(refuses(vito, "finalizeAttack", {rosa.id, "shoes"}));

    // Newcomers start with the same cash, so one amount stands for both. The sum stays 2 * each:
    // what Vito gains is what Rosa loses.
    const Int each = player(rosa.id).cash.amount();
    ask(vito, "finalizeAttack", {rosa.id, "cash"});
    EXPECT_LT(player(rosa.id).cash.amount(), each);
    EXPECT_EQ(player(rosa.id).cash.amount() + player(vito.id).cash.amount(), 2 * each);
    EXPECT_TRUE(refuses(vito, "finalizeAttack", {rosa.id, "exp"}));
    EXPECT_TRUE(wasTold(rosa, "Vito attacked you and won") && wasTold(rosa, "Vito mugged you for $"));
    EXPECT_EQ(player(vito.id).rapSheet, (RapSheet{.attacks = 1, .attacksWon = 1}));
}

TEST_F(FightTest, ARefusedChoiceLeavesTheOthersOpenForAWhile) {
    // With no diamonds to take, that choice is refused, yet the win stays open and can still be
    // settled another way.
    edit(rosa.id, [](Player& player) { player.diamonds.take(player.diamonds.amount()); });
    ASSERT_TRUE(beats(vito, rosa));
    EXPECT_TRUE(refuses(vito, "finalizeAttack", {rosa.id, "diamonds"}));
    ask(vito, "finalizeAttack", {rosa.id, "hospitalize"});
    EXPECT_EQ(player(rosa.id).hospital.reason, "Roughed up by Vito");

    // The first hour gets Rosa out of hospital for a second fight, and the next one lets the
    // unsettled win expire.
    wait(HOUR);
    ASSERT_TRUE(beats(vito, rosa));
    wait(HOUR);
    EXPECT_TRUE(refuses(vito, "finalizeAttack", {rosa.id, "exp"}));
}

TEST_F(FightTest, ALoserLandsInHospitalWithNothingToSettle) {
    EXPECT_FALSE(beats(rosa, vito));
    EXPECT_TRUE(player(rosa.id).hospital);
    EXPECT_TRUE(refuses(rosa, "finalizeAttack", {vito.id, "cash"}));
    EXPECT_EQ(player(vito.id).rapSheet, (RapSheet{.defenses = 1, .defensesWon = 1}));
}

TEST_F(FightTest, EquipmentDecidesBetweenEquals) {
    const Account sally = signUp("Sally");
    game->transact([&](World& world) {
        Player& armed = world.players.get(rosa.id);
        // Sally and Rosa are both newcomers, so the weapon with the highest attack is what sets
        // them apart.
        const Item& weapon = *std::ranges::max_element(allItems(), {}, &Item::attack);
        giveGoods(world, armed, weapon);
        equip(world, armed, weapon);
    });
    // The hour after each round lets Sally leave the hospital, where a lost attack puts her.
    for (int round = 0; round < 10; ++round, wait(HOUR))
        EXPECT_FALSE(beats(sally, rosa));
}

TEST_F(FightTest, SomeAttacksAreNotAllowed) {
    using Change = std::function<void(Player&)>;
    // The lambdas read now when they run, not here, so a term ends one minute after the round in
    // which it is set.
    const Change jail = [&](Player& player) { player.jail = {now + MINUTE, "Loitering"}; };
    const Change hospital = [&](Player& player) { player.hospital = {now + MINUTE, "Gout"}; };
    const Change hurt = [](Player& player) { player.health.value = 5; };
    const Change tired = [](Player& player) { player.energy.value = 0; };
    const Change away = [](Player& player) { player.city = 2; };
    for (const auto& [id, change] : {std::pair{vito.id, jail},
                                     {rosa.id, jail},
                                     {vito.id, hospital},
                                     {rosa.id, hospital},
                                     {vito.id, hurt},
                                     {rosa.id, hurt},
                                     {vito.id, tired},
                                     {rosa.id, away}}) {
        edit(id, change);
        EXPECT_TRUE(refuses(vito, "attack", {rosa.id}));
        // Waiting undoes jail, hospital, poor health and lost energy, but it does not bring a
        // player back from another city.
        edit(id, [](Player& player) { player.city = 1; });
        wait(HOUR);
    }
    EXPECT_TRUE(refuses(vito, "attack", {vito.id}));
    // A win at the end shows that the refusals came from the obstacles and that none of them
    // lingers.
    EXPECT_TRUE(beats(vito, rosa));
}

class GangTest : public SocialTest {
protected:
    Value requests(const Account& who, std::string_view kind) { return ask(who, "gangGetPersonalInvites")[kind]; }
    Id gangId(const Account& who) { return me(who)["gangid"].toInt64(); }
    // Rank 1 is the president and 2 the vice president; a displaced vice president falls to 3.
    int rank(const Account& who) { return me(who)["rank"].toInt32(); }
    Value gang(const Account& who) { return ask(who, "gangInfo", {gangId(who)})["gang"]; }

    // Whoever accepts the invitation of a gang without a president leads it. The gangs are looked
    // up anew on each call, since an offer ends once somebody else takes the place; an empty Value
    // comes back if there is none.
    Value offerToLead(const Account& who) {
        for (const Value& invite : requests(who, "invites").items())
            if (!ask(who, "gangInfo", {invite["gangid"]})["gang"]["members"].has("president"))
                return invite;
        return {};
    }

    void takeLead(const Account& who) { ask(who, "gangAcceptInvite", {offerToLead(who)["id"]}); }

    void recruit(const Account& officer, const Account& guest) {
        ask(officer, "gangInvite", {guest.id});
        ask(guest, "gangAcceptInvite", {recordWith(requests(guest, "invites"), "gangid", gangId(officer))["id"]});
    }
};

TEST_F(GangTest, EveryNewPlayerCanBecomeAPresident) {
    EXPECT_FALSE(ask(vito, "gangInfo", {0})["gang"].isRecord());
    EXPECT_EQ(requests(vito, "invites").size(), 2u);
    // Both players are offered the same vacancy. Once Vito has taken it, this id is no longer good
    // for Rosa, and takeLead() finds her another gang.
    const Value outdated = offerToLead(rosa)["id"];
    takeLead(vito);
    EXPECT_TRUE(refuses(rosa, "gangAcceptInvite", {outdated}));
    takeLead(rosa);
    EXPECT_EQ(rank(vito), 1);
    EXPECT_EQ(rank(rosa), 1);
    EXPECT_NE(gang(vito)["name"], gang(rosa)["name"]);
    EXPECT_EQ(me(vito)["isOfficer"], true);
    EXPECT_EQ(gang(rosa)["members"]["members"].size(), 3u);
}

TEST_F(GangTest, ARequestIsOnlyItsOwnersToAnswer) {
    const Value invite = requests(vito, "invites").at(0)["id"];
    ask(vito, "gangApply", {1});
    const Value application = requests(vito, "applications").at(0)["id"];
    EXPECT_TRUE(refuses(vito, "gangApply", {1}));
    EXPECT_TRUE(refuses(rosa, "gangAcceptInvite", {invite}));
    EXPECT_TRUE(refuses(rosa, "gangDeclineInvite", {invite}));
    EXPECT_TRUE(refuses(rosa, "gangCancelApplication", {application}));
    // An application is for the gang to accept; its sender cannot pass it off as an invitation.
    EXPECT_TRUE(refuses(vito, "gangAcceptInvite", {application}));

    ask(vito, "gangCancelApplication", {application});
    ask(vito, "gangDeclineInvite", {invite});
    wait(HOUR);
    EXPECT_EQ(gangId(vito), 0);
    EXPECT_EQ(requests(vito, "invites").size(), 1u);
}

TEST_F(GangTest, ResidentsAnswerAfterAWhileButPlayersForThemselves) {
    ask(vito, "gangApply", {2});
    ask(vito, "gangApply", {1});
    EXPECT_EQ(gangId(vito), 0);
    wait(MINUTE);
    // The earlier application, to gang 2, wins, and the one to gang 1 is dropped with it.
    EXPECT_EQ(gangId(vito), 2);
    EXPECT_EQ(requests(vito, "applications").size(), 0u);
    EXPECT_TRUE(refuses(vito, "gangAcceptInvite", {offerToLead(vito)["id"]}));
    ask(vito, "gangQuit");

    takeLead(vito);
    const Id loner = 90;
    ask(vito, "gangInvite", {loner});
    EXPECT_TRUE(refuses(vito, "gangInvite", {1}));
    ask(rosa, "gangApply", {gangId(vito)});
    wait(MINUTE);
    EXPECT_EQ(profile(vito, loner)["gangid"], gangId(vito));
    // Vito's gang is led by a player, so time alone does not admit Rosa, while the resident he
    // invited has joined.
    EXPECT_EQ(gangId(rosa), 0);
    EXPECT_TRUE(wasTold(vito, "Rosa applied"));
    // Inviting somebody who has already applied admits them at once, with no invitation to accept.
    ask(vito, "gangInvite", {rosa.id});
    EXPECT_EQ(gangId(rosa), gangId(vito));
}

TEST_F(GangTest, OnlyTheRightRankRunsTheGang) {
    const Account sally = signUp("Sally");
    const Account outsider = signUp("Outsider");
    EXPECT_TRUE(refuses(vito, "gangInvite", {rosa.id}));
    takeLead(vito);
    takeLead(outsider);
    recruit(vito, rosa);
    EXPECT_TRUE(refuses(rosa, "gangInvite", {sally.id}));
    EXPECT_TRUE(refuses(vito, "attack", {rosa.id}));
    ask(vito, "gangPromote", {rosa.id});
    recruit(rosa, sally);

    // Sally is a plain member, Rosa vice president and Vito president. Outsider leads a gang too,
    // but that gives no power over the members of this one.
    for (const char* method : {"gangPromote", "gangDemote", "gangPass", "gangKick"}) {
        SCOPED_TRACE(method);
        EXPECT_TRUE(refuses(sally, method, {rosa.id}));
        EXPECT_TRUE(refuses(rosa, method, {vito.id}));
        EXPECT_TRUE(refuses(vito, method, {vito.id}));
        EXPECT_TRUE(refuses(outsider, method, {rosa.id}));
        EXPECT_TRUE(refuses(outsider, method, {sally.id}));
    }
    EXPECT_TRUE(refuses(rosa, "gangPromote", {sally.id}));

    // There is one vice president at a time: promoting Sally moves Rosa down to 3, and Sally may
    // now kick her, which was refused above.
    EXPECT_EQ(ask(vito, "gangPromote", {sally.id})["gang"]["members"]["vicepresident"]["name"], "Sally");
    EXPECT_EQ(rank(rosa), 3);
    ask(sally, "gangKick", {rosa.id});
    EXPECT_TRUE(wasTold(rosa, "Sally kicked you out"));
    EXPECT_EQ(ask(vito, "gangPass", {sally.id}).user()["rank"], 2);
    EXPECT_FALSE(ask(sally, "gangDemote", {vito.id})["gang"]["members"].has("vicepresident"));
}

TEST_F(GangTest, AGangOutlivesItsPresidentButNotItsLastMember) {
    takeLead(vito);
    const Id id = gangId(vito);
    recruit(vito, rosa);
    ask(vito, "gangPromote", {rosa.id});
    ask(vito, "gangQuit");
    EXPECT_EQ(rank(rosa), 1);

    // The other members have to be kicked out before the president can dissolve the gang.
    EXPECT_TRUE(refuses(rosa, "gangDestroy"));
    for (const Value& member : gang(rosa)["members"]["members"].items())
        ask(rosa, "gangKick", {member["id"]});
    // An invitation that is still open must vanish along with the gang.
    ask(rosa, "gangInvite", {vito.id});
    EXPECT_EQ(ask(rosa, "gangDestroy").user()["gangid"], 0);
    EXPECT_TRUE(refuses(vito, "gangInfo", {id}));
    EXPECT_TRUE(recordWith(requests(vito, "invites"), "gangid", id).isUndefined());
}

TEST_F(GangTest, ABlockKeepsInvitationsAway) {
    takeLead(vito);
    ask(rosa, "addUser", {"blocked", vito.id});
    EXPECT_TRUE(refuses(vito, "gangInvite", {rosa.id}));
}

TEST_F(GangTest, AVictoryMovesRespectBetweenGangs) {
    takeLead(vito);
    takeLead(rosa);
    edit(vito.id, [](Player& player) { player.strength = player.speed = 500; });
    // Both gangs start with the same respect, so one reading serves for the two. The attack alone
    // moves a point; nothing is settled afterwards.
    const Int each = gang(vito)["respect"].toInt64();
    ask(vito, "attack", {rosa.id});
    EXPECT_EQ(gang(vito)["respect"], each + 1);
    EXPECT_EQ(gang(rosa)["respect"], each - 1);
    EXPECT_EQ(ask(vito, "gangInfo", {1})["gang"]["wars"].size(), 2u);
}

} // namespace
} // namespace corvane::server
