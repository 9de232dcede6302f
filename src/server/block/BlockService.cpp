/*
 * Runs the calls by which players build, upgrade, empty and expand their city blocks, and ties the
 * block into the rest of the game through blockArea. init is called with a session id and issues
 * the block key that the other methods take. A handler that changes something loads a copy of the
 * block, checks it, settles the payment, saves and then answers with home. The area's hooks give
 * new players their first building and let finished buildings shorten stays.
 */
#include "platform/data/Assets.h"
#include "server/Areas.h"
#include "server/block/BlockRecords.h"
#include "server/core/Call.h"
#include "server/core/Content.h"
#include "server/core/Keys.h"
#include "server/core/PlayerRecords.h"
#include "server/economy/Goods.h"

// The city block. A boss can run it from anywhere, so neither jail nor hospital keeps a player out.
namespace corvane::server {
namespace {

constexpr char STILL_BUILDING[] = "The builders aren't done with that one yet.";
constexpr char NOTHING_WAITING[] = "There is nothing to collect yet.";

Block myBlock(Call& call) {
    return Block::of(call.db, call.me());
}

Building finishedBuilding(Call& call, Id id) {
    const Building building = myBlock(call).building(id);
    require(building.isFinished(call.now), STILL_BUILDING);
    return building;
}

/// The caller's block and resources as they now stand, which every reply at home carries.
Value home(Call& call, Value::Members params = {}) {
    // The block is loaded anew, so a handler must save its changes before calling home, or the
    // reply shows the old state.
    params.emplace_back("block", blockRecord(myBlock(call), call.now));
    params.emplace_back("resources", resourceRecords(call, call.me()));
    return Value::record(std::move(params));
}

// Charges for the level that the building carries now, so upgrade has to raise it first. At level
// 3 that is three times the plan's price.
void payForWorks(Call& call, const Building& building) {
    for (const Resource& resource : RESOURCES)
        takeResource(call, call.me(), resource, building.plan->cost(resource, building.level));
}

Value gatheredRecord(const World& world, const std::string& picture, Int quantity) {
    return Value::record({{"quantity", quantity}, {"image_full", world.pictureUrl(picture)}});
}

Value findLoot(Call& call, const Plan& plan) {
    // Needs a plan that names a loot item; collect comes here only when the plan's lootChance
    // comes up. The output has been handed over by then, so the find is extra.
    const Item& loot = itemById(plan.lootItem);
    giveGoods(call, call.me(), loot);
    call.addEvent(call.me(), "You found " + goodsText(loot, 1) + " among the takings of your " + plan.name + ".");
    return gatheredRecord(call, loot.picture, 1);
}

/// Hands over what is waiting. The client shows one thing for each building, so a lucky find comes before the output.
Value collect(Call& call, Building& building) {
    const Plan& plan = *building.plan;
    const Int amount = building.collect(call.now);
    saveBuilding(call.db, building);
    // The resource is null for a plan that makes nothing. Callers must first see that waiting is
    // above 0, as gather, gatherAll and destroy do.
    giveResource(call, call.me(), *plan.output.resource, amount);
    if (call.dice.chance(plan.lootChance))
        return findLoot(call, plan);
    return gatheredRecord(call, "block/resource/" + std::string(plan.output.resource->key), amount);
}

Value init(Call& call) {
    Value params = home(call, {{"blockkey", issueKey(call, call.me().id, KeyKind::Block)},
                               {"status", Value::record({{"disabled", false}})}});
    // The plans go out with init alone; the later replies from home leave them out.
    params["block"].set("availableBuildings", planRecords());
    return params;
}

Value refresh(Call& call) {
    return home(call);
}

Value view(Call& call, const std::string& name) {
    // Residents can be viewed too, since Block::of makes up their blocks. Unlike home, the reply
    // tells nothing of the owner's resources.
    const Player& owner = call.players.named(name);
    const Value block = blockRecord(Block::of(call.db, owner), call.now);
    block.set("owner", playerRow(call, owner));
    return Value::record({{"block", block}});
}

Value build(Call& call, Id planId, Int x, Int y, bool flipped) {
    const Plan& plan = planById(planId);
    require(call.me().level >= plan.requiredLevel,
            "Nobody will sell you that permit before level " + withCommas(plan.requiredLevel) + ".");
    Building building{.plan = &plan, .x = x, .y = y, .flipped = flipped};
    // Room is checked before anything is paid. The building is still at its default level 1, so
    // the works cost the plan's plain price and take its plain time.
    myBlock(call).requireRoomFor(building);
    payForWorks(call, building);
    building.finishAt(call.now + plan.worksTime(building.level));
    addBuilding(call.db, call.me().id, building);
    return home(call);
}

Value upgrade(Call& call, Id id) {
    Building building = finishedBuilding(call, id);
    require(building.level < building.plan->levels, "This building is already at max level.");
    // This raises the level, so it must come before the payment. Going from 2 to 3 costs three
    // times the plan's price and takes nine times its build time.
    building.startUpgrade(call.now);
    payForWorks(call, building);
    saveBuilding(call.db, building);
    return home(call);
}

Value destroy(Call& call, Id id) {
    Building building = finishedBuilding(call, id);
    // What is waiting goes to the owner first, because it is lost with the row. The price of the
    // building is not paid back.
    if (building.waiting(call.now) > 0)
        collect(call, building);
    removeBuilding(call.db, building);
    return home(call);
}

Value cancel(Call& call, Id id) {
    Building building = myBlock(call).building(id);
    require(!building.isFinished(call.now), "Too late: the builders have finished and gone to the bar.");
    // Half of what these works cost comes back, rounded down for each resource: 75 gives 37. The
    // level is still the one being built, so this must come before it is lowered.
    for (const Resource& resource : RESOURCES)
        giveResource(call, call.me(), resource, building.plan->cost(resource, building.level) / 2);
    // Production starts again from now, while the stock from before the upgrade is kept.
    building.finishAt(call.now);
    // A first build falls from 1 to 0 and disappears; an upgrade to 3 falls back to 2 and stays.
    if (--building.level == 0)
        removeBuilding(call.db, building);
    else
        saveBuilding(call.db, building);
    return home(call);
}

Value rush(Call& call, Id id) {
    Building building = myBlock(call).building(id);
    // The works may have ended while the player was making up their mind: that is no error, and costs nothing.
    if (!building.isFinished(call.now)) {
        // The price depends on the time left, so it has to be worked out before finishAt sets that
        // to nothing.
        call.me().diamonds.take(building.hurryCost(call.now));
        building.finishAt(call.now);
        saveBuilding(call.db, building);
    }
    return home(call);
}

Value gather(Call& call, Id id) {
    Building building = finishedBuilding(call, id);
    require(building.waiting(call.now) > 0, NOTHING_WAITING);
    // collect runs while the arguments are being made, before home loads the block, so the reply
    // shows the building emptied.
    return home(call, {{"buildingid", id}, {"item", collect(call, building)}});
}

Value gatherAll(Call& call) {
    require(call.me().isPremium(), "Only VIPs have people to do their rounds for them.");
    const Value items = Value::record();
    // Looping over a member of the temporary block keeps the whole block alive until the loop
    // ends. Each collect saves its own building.
    for (Building& building : myBlock(call).buildings)
        if (building.waiting(call.now) > 0)
            items.set(std::to_string(building.id), collect(call, building));
    require(items.size() > 0, NOTHING_WAITING);
    return home(call, {{"collected", Value::record({{"items", items}})}});
}

// One handler serves both directions: the template argument says whether rows or columns grow.
template <Int Block::*side>
Value expand(Call& call) {
    Block block = myBlock(call);
    // This check also guards the price, since expansionCost gives 0 at the greatest length and
    // growth would be free.
    require(block.*side < Block::MAX_SIDE, "Your block can't grow any further that way.");
    // The price is that of the old length, so growing from 5 to 6 costs 15.
    call.me().diamonds.take(Block::expansionCost(block.*side));
    ++(block.*side);
    saveSize(call.db, block);
    return home(call, {{"msg", "The neighbors have kindly agreed to move. Your block is now " +
                                   withCommas(block.columns) + " by " + withCommas(block.rows) + "."}});
}

/// The client asks for the buildings on its map in a folder of their own. They are the same pictures.
std::optional<Drawing> drawForMap(World&, std::string_view name) {
    const auto svg = Assets::find("world/images/block/buildings/" + std::string(name) + ".svg");
    return svg ? std::optional(Drawing{{{std::string(*svg)}}}) : std::nullopt;
}

/// A new block has one going concern in its middle, with money in the till.
void welcome(World& world, Player& player) {
    // The size goes in first because a building's player refers to a row of blocks. The block
    // keeps its default 5 by 5.
    saveSize(world.db, {.owner = player.id});
    const Plan& plan = planById(content("block")["first_plan"].toInt64());
    // Half of 5 rounds down to 2, the middle cell when counting from 0.
    Building inherited{.plan = &plan, .x = Block::FIRST_SIDE / 2, .y = Block::FIRST_SIDE / 2};
    // One batch is there to collect at once; finishAt leaves it alone and starts the next batch
    // now.
    inherited.stored = inherited.quantity();
    inherited.finishAt(world.now);
    addBuilding(world.db, player.id, inherited);
}

void shortenStay(World& world, const Player& player, Stay Player::*place, Time& length) {
    const std::string_view stat = place == &Player::jail ? "jail_time" : "hospital_time";
    // Buildings with the same stat multiply: two that each leave 90 percent turn 1000 into 900 and
    // then 810. One still being built has a finished level of 0 and leaves 100 percent, and one
    // being upgraded counts at its old level.
    for (const Building& building : Block::of(world.db, player).buildings)
        if (building.plan->shortenedStat == stat)
            length = length * building.plan->statPercent(building.finishedLevel(world.now)) / 100;
}

} // namespace

Area blockArea() {
    return {
        .name = "block",
        .schema = {BLOCK_SCHEMA},
        .methods =
            {
                {"BlockService.init", Access::Session, init},
                {"BlockService.refresh", Access::BlockKey, refresh},
                {"BlockService.view", Access::BlockKey, view},
                {"BlockService.build", Access::BlockKey, build},
                {"BlockService.upgradeBuilding", Access::BlockKey, upgrade},
                {"BlockService.destroyBuilding", Access::BlockKey, destroy},
                {"BlockService.cancelBuilding", Access::BlockKey, cancel},
                {"BlockService.rushBuilding", Access::BlockKey, rush},
                {"BlockService.gatherBuilding", Access::BlockKey, gather},
                {"BlockService.gatherAllBuildings", Access::BlockKey, gatherAll},
                {"BlockService.addRow", Access::BlockKey, expand<&Block::rows>},
                {"BlockService.addCol", Access::BlockKey, expand<&Block::columns>},
            },
        .pictures = {{"block/buildings/mobile/", drawForMap}},
        .welcome = welcome,
        .shortenStay = shortenStay,
    };
}

} // namespace corvane::server
