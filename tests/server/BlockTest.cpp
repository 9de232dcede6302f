#include "server/block/Block.h"

#include "platform/data/Assets.h"
#include "server/ServerTest.h"
#include "server/core/Content.h"
#include "server/economy/Goods.h"

#include <set>

namespace corvane::server {
namespace {

constexpr Id LUMBER_YARD = 1, FACTORY = 2, GLASS_STUDIO = 3, STEEL_MILL = 4, BAR = 5, STATUE = 7, CLINIC = 8,
             LAW_OFFICE = 9, CHAPEL = 15, INSIDE_JOB = 17;
constexpr Int PLENTY = 10'000;

/// A player with plenty of everything, and a block key.
class BlockTest : public ServerTest {
protected:
    BlockTest() {
        for (const Resource& resource : RESOURCES)
            setStock(resource.key, resource.key == "cash" ? 100 * PLENTY : PLENTY);
    }

    Answer ask(const std::string& method, Value::List arguments = {}) {
        arguments.insert(arguments.begin(), key);
        return send("BlockService." + method, std::move(arguments));
    }

    Id build(Id plan, Int x = 0, Int y = 0, bool flipped = false) {
        const Answer answer = ask("build", {plan, x, y, flipped ? 1 : 0});
        EXPECT_EQ(answer.error(), "");
        return answer["block"]["buildings"].items().back()["id"].toInt64();
    }

    Id buildAndWait(Id plan, Int x = 0, Int y = 0) {
        const Id id = build(plan, x, y);
        wait(planById(plan).buildTime);
        return id;
    }

    Value building(Id id) { return findById(ask("refresh")["block"]["buildings"], id); }
    Int stock(std::string_view name) {
        return findById(ask("refresh")["resources"], findResource(name)->id)["amount"].toInt64();
    }
    Int diamonds() { return player(vito.id).diamonds.amount(); }

    void setStock(std::string_view name, Int amount) {
        const Int held = stock(name);
        game->transact([&](World& world) {
            takeResource(world, world.players.get(vito.id), *findResource(name), held);
            giveResource(world, world.players.get(vito.id), *findResource(name), amount);
        });
    }

    Int goods(std::string_view name) {
        Int count = 0;
        game->transact([&](World& world) { count = countGoods(world, world.players.get(vito.id), itemNamed(name)); });
        return count;
    }

    Time stayOfAThousandSeconds(Stay Player::*place) {
        game->transact([&](World& world) { world.confine(world.players.get(vito.id), place, 1000, "Testing"); });
        return (player(vito.id).*place).until - now;
    }

    Account vito = signUp("Vito");
    Answer opening = call(vito, "BlockService.init", {true});
    Value key = opening["blockkey"];
};

TEST_F(BlockTest, OpensWithABlockThatHasSomethingToCollect) {
    EXPECT_EQ(opening.name(), "BlockService.init");
    EXPECT_FALSE(opening["status"]["disabled"].truthy());
    EXPECT_GT(opening.user()["premium_days"].toNumber(), 0);
    const Value first = opening["block"]["buildings"].at(0);
    EXPECT_EQ(first["complete"], 1);
    EXPECT_GT(first["current_capacity"].toNumber(), 0);

    const Value factory = findById(opening["block"]["availableBuildings"], FACTORY);
    EXPECT_EQ(factory["build_time"], 0.5);
    EXPECT_EQ(factory["build_lumber"], 10);
    EXPECT_EQ(factory["build_steel"], 0);
    EXPECT_EQ(findById(opening["resources"], factory["resource"].toInt64())["name"], "Bricks");
}

TEST_F(BlockTest, EveryPlanAndResourceHasItsPictures) {
    for (const Plan& plan : allPlans()) {
        SCOPED_TRACE(plan.name);
        EXPECT_TRUE(hasPicture("/images/block/buildings/" + plan.picture));
        EXPECT_TRUE(hasPicture("/images/block/buildings/mobile/" + plan.picture));
        EXPECT_GE(plan.width, plan.height);
        EXPECT_TRUE(Assets::find("art/block/UnderConstruction_" + std::to_string(plan.width) + "x" +
                                 std::to_string(plan.height) + ".svg"));
        if (plan.lootItem != 0) {
            EXPECT_TRUE(hasPicture("/images/" + itemById(plan.lootItem).picture + ".png"));
        }
    }
    for (const Value& resource : opening["resources"].items())
        EXPECT_TRUE(hasPicture("/images/block/resource/" + resource["image"].toText()));
    EXPECT_FALSE(hasPicture("/images/block/buildings/mobile/../resource/cash.png"));
}

TEST_F(BlockTest, BuildingIsChargedInTheGoodsOfTheInventoryAndFollowsTheClock) {
    const Id id = build(FACTORY, 4, 0, true);
    EXPECT_EQ(stock("cash"), 100 * PLENTY - 300);
    EXPECT_EQ(goods("lumber"), PLENTY - 10);
    const Value site = building(id);
    EXPECT_EQ(Value::list({site["x"], site["y"], site["width"], site["height"], site["flipped"]}),
              Value::list({4, 0, 1, 2, 1}));

    wait(29);
    EXPECT_EQ(building(id)["complete"], START + 30);
    wait(1);
    EXPECT_EQ(building(id)["complete"], 1);
    EXPECT_EQ(building(id)["next_resource"], now + MINUTE);
}

TEST_F(BlockTest, ARefusedBuildingCostsNothing) {
    build(STEEL_MILL, 0, 0);
    build(CLINIC, 0, 4);
    setStock("glass", 2);
    const Answer before = ask("refresh");
    const std::vector<std::pair<Value::List, std::string>> cases = {
        {{FACTORY, 4, 0, 0}, "stick out"},
        {{FACTORY, 3, 4, 1}, "stick out"},
        {{STATUE, 1, 1, 0}, "standing there"},
        {{FACTORY, 0, 3, 1}, "standing there"},
        {{CLINIC, 4, 4, 0}, "only 1"},
        {{INSIDE_JOB, 3, 0, 0}, "level 9"},
        {{BAR, 4, 4, 0}, "3 more glass"},
        {{999, 4, 4, 0}, "no such plan"},
        {{STATUE, -1, 4, 0}, ""},
        {{STATUE, 3.5, 4, 0}, ""},
    };
    for (const auto& [arguments, reason] : cases) {
        const Answer answer = ask("build", arguments);
        EXPECT_TRUE(answer.refused() && answer.error().find(reason) != std::string::npos)
            << testing::PrintToString(arguments) << " gave " << answer.error();
    }
    EXPECT_EQ(ask("refresh").envelope, before.envelope);
}

TEST_F(BlockTest, CollectingKeepsTheBatchUnderWayUnlessTheStoreWasFull) {
    const Id id = buildAndWait(LUMBER_YARD);
    EXPECT_TRUE(ask("gatherBuilding", {id}).refused());
    wait(2 * MINUTE + 50);
    const Answer answer = ask("gatherBuilding", {id});
    EXPECT_EQ(answer["buildingid"], id);
    EXPECT_EQ(answer["item"]["quantity"], 8);
    EXPECT_EQ(answer["item"]["image_full"], std::string(BASE_URL) + "/images/block/resource/lumber.png");
    EXPECT_EQ(findById(answer["resources"], 1)["amount"], PLENTY + 8);
    EXPECT_EQ(findById(answer["block"]["buildings"], id)["current_capacity"], 0);
    EXPECT_EQ(building(id)["next_resource"], now + 10);

    wait(DAY);
    EXPECT_EQ(ask("gatherBuilding", {id})["item"]["quantity"], 60);
    EXPECT_EQ(building(id)["next_resource"], now + MINUTE);
    EXPECT_TRUE(ask("gatherBuilding", {id}).refused());
}

TEST_F(BlockTest, TheBarAlwaysPaysAndSometimesBringsWhiskey) {
    const Id id = buildAndWait(BAR);
    const Int cash = stock("cash");
    const Int bottles = goods("whiskey");
    Int shown = 0;
    for (int round = 0; round < 30; ++round) {
        wait(2 * MINUTE);
        shown += ask("gatherBuilding", {id})["item"]["image_full"].toText().ends_with("whiskey.png") ? 1 : 0;
    }
    EXPECT_EQ(stock("cash") - cash, 30 * 25);
    EXPECT_EQ(goods("whiskey") - bottles, shown);
    EXPECT_TRUE(shown > 0 && shown < 30) << shown;
}

TEST_F(BlockTest, CollectAllEmptiesEveryFinishedBuildingForPremiumPlayers) {
    const Id studio = buildAndWait(GLASS_STUDIO);
    const Id yard = buildAndWait(LUMBER_YARD, 0, 1);
    buildAndWait(STATUE, 4, 4);
    wait(MINUTE);
    ask("upgradeBuilding", {yard});
    const Value items = ask("gatherAllBuildings")["collected"]["items"];
    EXPECT_EQ(items.size(), 2U) << "the studio and the inherited building";
    EXPECT_EQ(items[std::to_string(studio)]["quantity"], 2);
    EXPECT_TRUE(ask("gatherAllBuildings").refused());

    wait(30 * DAY);
    EXPECT_TRUE(ask("gatherAllBuildings").refused());
    EXPECT_TRUE(ask("gatherBuilding", {studio}).ok());
}

TEST_F(BlockTest, AnUpgradeCostsWhatWasQuotedAndPausesProductionWithoutLosingIt) {
    const Id id = buildAndWait(FACTORY);
    wait(MINUTE);
    const Value quote = building(id);
    const Int lumber = stock("lumber");
    ASSERT_TRUE(ask("upgradeBuilding", {id}).ok());
    EXPECT_EQ(quote["upgrade_lumber"], lumber - stock("lumber"));
    EXPECT_EQ(building(id)["level"], 2);
    EXPECT_EQ(building(id)["complete"], now + quote["upgrade_time"].toInt64() * MINUTE);
    for (const char* method : {"upgradeBuilding", "gatherBuilding", "destroyBuilding"})
        EXPECT_TRUE(ask(method, {id}).refused()) << method;

    wait((quote["upgrade_time"].toInt64() + 1) * MINUTE);
    EXPECT_EQ(building(id)["current_capacity"], 3 + 6);
    EXPECT_TRUE(ask("upgradeBuilding", {buildAndWait(STATUE, 4, 4)}).refused());
}

TEST_F(BlockTest, HurryingCostsWhatTheFormulaOfTheRecordGives) {
    edit(vito.id, [](Player& player) { player.setLevel(9); });
    const Id bank = build(INSIDE_JOB);
    EXPECT_EQ(building(bank)["rush_formula"], Value::record({{"a", 1}, {"b", 5}, {"c", 60}}));
    const Int before = diamonds();
    wait(30 * MINUTE);
    ask("rushBuilding", {bank});
    EXPECT_EQ(before - diamonds(), 18) << "ceil(5 ln 30)";
    EXPECT_EQ(building(bank)["complete"], 1);
    EXPECT_EQ(building(bank)["next_resource"], now + 30 * MINUTE);

    EXPECT_TRUE(ask("rushBuilding", {bank}).ok());
    ask("rushBuilding", {build(STATUE, 4, 4)});
    EXPECT_EQ(before - diamonds(), 18 + 0 + 1);

    edit(vito.id, [](Player& player) { player.diamonds.take(player.diamonds.amount()); });
    EXPECT_TRUE(ask("rushBuilding", {build(STATUE, 4, 3)}).refused());
}

TEST_F(BlockTest, CancellingReturnsHalf) {
    const Id site = build(BAR);
    ASSERT_TRUE(ask("cancelBuilding", {site}).ok());
    EXPECT_TRUE(building(site).isUndefined());
    EXPECT_EQ(stock("cash"), 100 * PLENTY - 200);
    EXPECT_EQ(stock("lumber"), PLENTY - 15 + 7);

    const Id id = buildAndWait(FACTORY);
    EXPECT_NE(id, site);
    EXPECT_TRUE(ask("cancelBuilding", {id}).refused());
    wait(MINUTE);
    const Int cash = stock("cash");
    ask("upgradeBuilding", {id});
    ask("cancelBuilding", {id});
    EXPECT_EQ(stock("cash"), cash - 300);
    const Value after = building(id);
    EXPECT_EQ(Value::list({after["level"], after["complete"], after["current_capacity"]}), Value::list({1, 1, 3}));
}

TEST_F(BlockTest, DemolishingFreesTheGroundAndSavesWhatWasStored) {
    const Id id = buildAndWait(LUMBER_YARD);
    wait(MINUTE);
    ASSERT_TRUE(ask("destroyBuilding", {id}).ok());
    EXPECT_EQ(stock("lumber"), PLENTY + 4);
    EXPECT_TRUE(ask("build", {STATUE, 1, 0, 0}).ok());
}

TEST_F(BlockTest, ExpandingCostsTheQuotedDiamondsUpToTheLargestSize) {
    edit(vito.id, [](Player& player) { player.diamonds.add(PLENTY); });
    Value block = ask("addCol")["block"];
    EXPECT_EQ(Value::list({block["cols"], block["rows"]}), Value::list({6, 5}));
    EXPECT_TRUE(ask("build", {STATUE, 5, 4, 0}).ok());
    for (Int rows = 6; rows <= block["max_size"].toInt64(); ++rows) {
        const Int expected = diamonds() - block["row_upgrade_cost"].toInt64();
        block = ask("addRow")["block"];
        ASSERT_EQ(block["rows"], rows);
        EXPECT_EQ(diamonds(), expected);
    }
    EXPECT_EQ(block["row_upgrade_cost"], 0);
    EXPECT_TRUE(ask("addRow").refused());

    edit(vito.id, [](Player& player) { player.diamonds.take(player.diamonds.amount()); });
    EXPECT_TRUE(ask("addCol").refused());
}

TEST_F(BlockTest, OthersMayLookButNotTouch) {
    const Id yard = buildAndWait(LUMBER_YARD);
    wait(HOUR);
    const Id site = build(STATUE, 4, 4);
    key = call(signUp("Sonny"), "BlockService.init", {true})["blockkey"];
    const Answer visit = ask("view", {"vito"});
    EXPECT_EQ(visit["block"]["owner"]["name"], "Vito");
    EXPECT_EQ(visit["block"]["buildings"].size(), 3U);
    EXPECT_EQ(visit.user()["name"], "Sonny");
    EXPECT_TRUE(ask("view", {"Nobody"}).refused());
    for (const char* method :
         {"upgradeBuilding", "destroyBuilding", "cancelBuilding", "rushBuilding", "gatherBuilding"})
        EXPECT_TRUE(ask(method, {yard}).refused() && ask(method, {site}).refused()) << method;

    key = vito.session;
    EXPECT_EQ(ask("refresh").error(), "Invalid session key");
}

TEST_F(BlockTest, ResidentsHaveBlocksThatCouldHaveBeenBuilt) {
    std::set<std::size_t> sizes;
    for (const Value& resident : content("residents")["residents"].items()) {
        SCOPED_TRACE(resident["name"].toText());
        game->transact([&](World& world) {
            Block block = Block::of(world.db, world.players.named(resident["name"].toText()));
            for (const Building& next : std::exchange(block.buildings, {})) {
                EXPECT_NO_THROW(block.requireRoomFor(next));
                block.buildings.push_back(next);
            }
            sizes.insert(block.buildings.size());
        });
    }
    EXPECT_GT(*sizes.begin(), 10U);
    EXPECT_GT(sizes.size(), 5U);
    EXPECT_EQ(ask("view", {"DonCalzone"})["block"]["cols"], Block::MAX_SIDE);
}

TEST_F(BlockTest, FinishedBuildingsShortenStays) {
    edit(vito.id, [](Player& player) { player.setLevel(6); });
    const Id office = build(LAW_OFFICE);
    EXPECT_EQ(stayOfAThousandSeconds(&Player::jail), 1000);
    buildAndWait(CHAPEL, 1, 0);
    ask("upgradeBuilding", {office});
    EXPECT_EQ(stayOfAThousandSeconds(&Player::jail), 855) << "10% and then 5%";
    EXPECT_EQ(stayOfAThousandSeconds(&Player::hospital), 1000);

    buildAndWait(CLINIC, 2, 0);
    wait(HOUR);
    EXPECT_EQ(building(office)["stat_value"], 80);
    EXPECT_EQ(stayOfAThousandSeconds(&Player::jail), 760);
    EXPECT_EQ(stayOfAThousandSeconds(&Player::hospital), 900);
}

} // namespace
} // namespace corvane::server
