#include "server/ServerTest.h"
#include "server/core/Content.h"
#include "server/economy/Goods.h"

#include <set>

namespace corvane::server {
namespace {

class ActionsTest : public ServerTest {
protected:
    /// Frees Vito and fills his gauges.
    void refresh() {
        edit(vito.id, [](Player& me) {
            me.jail = me.hospital = {};
            me.setLevel(me.level);
        });
    }

    Int owned(const std::string& itemName) {
        Int count = 0;
        game->transact(
            [&](World& world) { count = countGoods(world, world.players.get(vito.id), itemNamed(itemName)); });
        return count;
    }

    Account vito = signUp("Vito");
};

TEST_F(ActionsTest, TheContentNamesOnlyWhatExists) {
    for (const auto& [file, key] : {std::pair{"crimes", "loot"}, {"scavenging", "item"}})
        for (const Value& entry : content(file).items())
            if (entry.has(key)) {
                EXPECT_NO_THROW(itemNamed(entry[key].toText())) << entry[key].toText();
            }
    for (const Value& resident : content("residents")["residents"].items())
        EXPECT_TRUE(findById(content("cities"), resident["city"].toInt64()).isRecord());
    for (const std::string picture : {"mug", "exp", "jail", "hospital"})
        EXPECT_TRUE(hasPicture("/images/explore/" + picture + ".png")) << picture;
    EXPECT_GE(send("Mobile.getCrimes", {}, vito.session)["crimes"].size(), 20U);
}

TEST_F(ActionsTest, ACrimeSpendsNerveAndPaysTowardsTheNextLevel) {
    const Player before = player(vito.id);
    EXPECT_TRUE(call(vito, "Mobile.doCrime", {1}).ok());
    const Player after = player(vito.id);
    EXPECT_EQ(after.brave.value, before.brave.value - 2);
    EXPECT_EQ(after.cash.amount(), before.cash.amount() + 35);
    EXPECT_EQ(after.experience, 4);
    EXPECT_EQ(after.rapSheet.crimesCash, 35);

    edit(vito.id, [](Player& me) { me.experience = me.experienceRequired() - 1; });
    EXPECT_TRUE(call(vito, "Mobile.doCrime", {1})["crime"]["result"].toText().ends_with("You are now level 2!"));
}

TEST_F(ActionsTest, AFailedCrimePaysNothingAndCanEndInJailOrHospitalForMinutes) {
    const Int cash = player(vito.id).cash.amount();
    std::set<std::string> endings;
    for (int attempt = 0; attempt < 60 && endings.size() < 3; ++attempt) {
        refresh();
        edit(vito.id, [](Player& me) { me.will.value = 0; });
        const Answer answer = call(vito, "Mobile.doCrime", {1});
        ASSERT_FALSE(answer.ok() || answer.refused());
        const Player me = player(vito.id);
        EXPECT_EQ(me.brave.value, me.brave.max - 2);
        EXPECT_LE(std::max(me.jail.until, me.hospital.until), now + 10 * MINUTE);
        endings.insert(me.jail ? "jail" : me.hospital ? "hospital" : "free");
    }
    EXPECT_EQ(endings.size(), 3U);
    EXPECT_EQ(player(vito.id).cash.amount(), cash);
}

TEST_F(ActionsTest, RefusalsChangeNothing) {
    const std::tuple<const char*, Value::List, const char*> cases[] = {
        {"Mobile.doCrime", {24}, "enough nerve"},
        {"Mobile.doCrime", {999}, "no such crime"},
        {"Mobile.explore", {0}, "0 times"},
        {"Mobile.explore", {26}, "enough turns"},
        {"Mobile.train", {"iq", 1}, "can't train that"},
        {"Mobile.train", {"speed", 101}, "enough energy"},
        {"Mobile.useItemGym", {106}, "not allowed"},
        {"Mobile.travel", {1}, "already in"},
        {"Mobile.travel", {3}, "level 3"},
        {"Mobile.bust", {vito.id}, "not in jail"},
        {"Mobile.takeCourse", {4}, "level 2"},
        {"Mobile.takeJob", {99}, "no such career"},
        {"Mobile.promoteJob", {}, "don't have a job"},
        {"Mobile.quitJob", {}, "don't have a job"},
    };
    const Player before = player(vito.id);
    for (const auto& [method, arguments, reason] : cases) {
        const Answer answer = call(vito, method, arguments);
        EXPECT_TRUE(answer.refused() && answer.error().find(reason) != std::string::npos)
            << method << ": " << answer.error();
    }
    EXPECT_TRUE(player(vito.id) == before);

    edit(vito.id, [](Player& me) { me.cash.take(me.cash.amount()); });
    EXPECT_EQ(call(vito, "Mobile.travel", {2}).error(), "You don't have enough cash.");
    EXPECT_EQ(call(vito, "Mobile.takeCourse", {1}).error(), "You don't have enough cash.");

    edit(vito.id, [&](Player& me) { me.jail = {now + MINUTE, "Loitering"}; });
    for (const char* method : {"Mobile.doCrime", "Mobile.explore", "Mobile.travel", "Mobile.bust", "Mobile.takeJob"})
        EXPECT_EQ(call(vito, method, {2}).error(), "You can't do that from a jail cell.") << method;
}

TEST_F(ActionsTest, ScavengingGivesAndTakesWhatItsResultsSayAndStopsAtAStay) {
    edit(vito.id, [](Player& me) { me.level = 50; });
    bool stoppedEarly = false;
    for (int outing = 0; outing < 12; ++outing) {
        refresh();
        Player expected = player(vito.id);
        Int cannoli = owned("Cannoli");
        const Value results = call(vito, "Mobile.explore", {25})["results"]["results"];
        for (const Value& result : results.items()) {
            const Int found = result["item"]["quantity"].toInt64();
            expected.cash.add(result["item"]["name"] == "Cash" ? found : 0);
            cannoli += result["item"]["name"] == "Cannoli" ? found : 0;
            expected.cash.take(result["mugged"].toInt64());
            expected.health.value -= result["damage"].toInt64();
            expected.experience += result["exp"].toInt64();
            expected.turns.value -= 1;
        }
        const Player me = player(vito.id);
        EXPECT_TRUE(me.cash == expected.cash && me.health == expected.health && me.turns == expected.turns);
        EXPECT_EQ(me.experience, expected.experience);
        EXPECT_EQ(owned("Cannoli"), cannoli);
        EXPECT_TRUE(results.size() == 25 || !me.isFree());
        stoppedEarly |= results.size() < 25;
    }
    EXPECT_TRUE(stoppedEarly);
}

TEST_F(ActionsTest, TrainingTurnsEnergyIntoAStatAndSnacksGiveItBack) {
    const Value user = call(vito, "Mobile.train", {"defense", 40}).user();
    EXPECT_EQ(user["energy"], 60);
    EXPECT_EQ(user["defense"], 16);
    EXPECT_EQ(user["strength"], 10);

    const Answer eaten = call(vito, "Mobile.useItemGym", {101});
    EXPECT_EQ(eaten.user()["energy"], 70);
    EXPECT_EQ(findById(eaten["items"], 101)["quantity"], 4);
}

TEST_F(ActionsTest, ABustFreesTheInmateOrFails) {
    const Account sonny = signUp("Sonny");
    std::set<bool> outcomes;
    for (int attempt = 0; attempt < 40 && outcomes.size() < 2; ++attempt) {
        refresh();
        edit(sonny.id, [&](Player& inmate) { inmate.jail = {now + 1, "Loitering"}; });
        const Answer list = call(vito, "Mobile.getUsers", {"jailed", "all"});
        ASSERT_EQ(list.name(), "getJailed");
        ASSERT_EQ(list["users"].at(0)["name"], "Sonny");

        const bool worked = call(vito, "Mobile.bust", {sonny.id}).ok();
        EXPECT_EQ(player(sonny.id).isFree(), worked);
        outcomes.insert(worked);
    }
    EXPECT_EQ(outcomes.size(), 2U);
    EXPECT_EQ(events(sonny.id).front(), "Vito busted you out of jail.");
}

TEST_F(ActionsTest, ACourseRewardsOnceWhenItsTimeIsUp) {
    EXPECT_EQ(call(vito, "Mobile.takeCourse", {2}).user()["class_current"], 2);
    EXPECT_TRUE(call(vito, "Mobile.takeCourse", {1}).refused());
    wait(DAY - 1);
    EXPECT_EQ(findById(call(vito, "Mobile.getCourses")["courses"], 2)["time_complete"], "1 second");

    wait(1);
    EXPECT_TRUE(call(vito, "Mobile.takeCourse", {2}).refused());
    const Answer list = call(vito, "Mobile.getCourses");
    EXPECT_EQ(findById(list["courses"], 2)["completed"], 1);
    EXPECT_EQ(list.user()["strength"], 30);
    EXPECT_EQ(list.user()["class_current"], 0);
}

TEST_F(ActionsTest, AJobPaysAtFiveAndPromotesOnlyThoseWhoExceedItsRequirements) {
    const Int cash = player(vito.id).cash.amount();
    const auto earned = [&] { return call(vito, "Mobile.getCourses").user()["cash"].toInt64() - cash; };
    EXPECT_EQ(call(vito, "Mobile.takeJob", {2}).user()["job"], 21);
    EXPECT_TRUE(call(vito, "Mobile.takeJob", {1}).refused());

    wait(DAY - now % DAY + 17 * HOUR - 1);
    EXPECT_EQ(earned(), 0);
    wait(1);
    EXPECT_EQ(earned(), 200);
    wait(3 * DAY);
    EXPECT_EQ(earned(), 800);

    edit(vito.id, [](Player& me) { me.strength = me.labor = 20; });
    EXPECT_TRUE(call(vito, "Mobile.promoteJob").refused());
    edit(vito.id, [](Player& me) { me.strength = me.labor = 1000; });
    for (const int job : {22, 23, 24, 25})
        EXPECT_EQ(call(vito, "Mobile.promoteJob").user()["job"], job);
    EXPECT_TRUE(call(vito, "Mobile.promoteJob").refused());

    EXPECT_EQ(call(vito, "Mobile.quitJob").user()["career"], 0);
    wait(DAY);
    EXPECT_EQ(earned(), 800);
}

} // namespace
} // namespace corvane::server
