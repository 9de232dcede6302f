/*
 * Works out what a call may do to the holdings by finding its method in a table of member
 * functions. Terms::of wraps the call and its arguments in a Deal and runs the entry that the
 * table gives. That member reads the arguments by position, looks up prices in the lists or rows
 * in the database, and answers with signed amounts: a minus is paid or handed over, a plus is
 * received. Prices, levels and waiting goods are read as they stand at that moment, so this has to
 * run before the call itself changes them.
 */
#include "stress/engine/Terms.h"

#include "server/block/Block.h"
#include "server/core/Call.h"
#include "server/core/Content.h"
#include "server/economy/Items.h"

namespace corvane::stress {
namespace {

using namespace server;
using enum Terms::Leeway;
constexpr Id CASH = Holdings::CASH;
constexpr Id DIAMONDS = Holdings::DIAMONDS;

// Keeps a reference to the call, so it must not outlive it. Terms::of uses it as a temporary
// within one expression.
class Deal {
public:
    Deal(Call& call, Handler::Arguments arguments)
        : _call(call), _arguments(Value::list({arguments.begin(), arguments.end()})) {}

    // What is due is the fee alone, not the sum deposited. Multiplying before dividing keeps the
    // small parts: 199 in cash from a premium player gives 199 * 5 / 100 = 9, where dividing first
    // would give 5.
    Terms deposit() const {
        const Int percent = _arguments.at(0) != "cash" ? 0 : _call.me().isPremium() ? 5 : 10;
        return {mine({{CASH, -(number(1) * percent / 100)}})};
    }

    Terms buyFromStore() const { return {mine({{number(1), 1}, {CASH, -item(1).price}})}; }
    Terms buyFromDon() const { return {mine({{number(1), 1}, {DIAMONDS, -item(1).diamonds}})}; }
    Terms buyProperty() const { return {mine({{number(0), 1}, {CASH, -item(0).price}})}; }
    Terms sell() const { return {mine({{number(1), -number(2)}, {CASH, totalPrice(item(1).vendorPrice, number(2))}})}; }
    Terms use() const { return {mine({{number(0), -1}, {CASH, item(0).entry["cash"].toInt64()}})}; }

    Terms takeCourse() const { return {costIn("courses"), None, true}; }
    Terms travel() const { return {costIn("cities"), None, true}; }

    // Argument 1 says what is given and argument 2 how much. Argument 3 is read as an item's id
    // when argument 1 is neither "cash" nor "diamonds".
    Terms give() const {
        const Id asset = _arguments.at(1) == "cash" ? CASH : _arguments.at(1) == "diamonds" ? DIAMONDS : number(3);
        const Id recipient = _call.db.integer("SELECT id FROM players WHERE name = trim(?)", _arguments.at(0).toText());
        return {Holdings().move(me(), holder(recipient), asset, number(2))};
    }

    // Two moves in opposite directions: the goods come from the seller, and the price for that
    // many pieces goes back.
    Terms buyListing() const {
        const Value listing = _call.db.row("SELECT * FROM listings WHERE id = ?", number(1));
        const Id seller = holder(listing["seller"].toInt64());
        return {Holdings()
                    .move(seller, me(), listing["item"].toInt64(), number(2))
                    .move(me(), seller, CASH, totalPrice(listing["price"].toInt64(), number(2)))};
    }

    Terms rent() const {
        const Value lease = _call.db.row("SELECT * FROM leases WHERE id = ?", number(0));
        return {Holdings().move(me(), holder(lease["owner"].toInt64()), CASH, lease["rent"].toInt64()), None, true};
    }

    Terms build() const { return {works(planById(number(0)), 1, -1)}; }
    // An upgrade from level 3 is paid at the price of level 4, while cancelling goes by the level
    // that the building has now.
    Terms upgrade() const { return {works(*building().plan, building().level + 1, -1)}; }
    Terms cancelWorks() const { return {works(*building().plan, building().level, 2), None, true}; }
    Terms gather() const { return {output({building()}), Find, true}; }
    Terms gatherAll() const { return {output(block().buildings), Find, true}; }
    Terms addRow() const { return {mine({{DIAMONDS, -Block::expansionCost(block().rows)}})}; }
    Terms addColumn() const { return {mine({{DIAMONDS, -Block::expansionCost(block().columns)}})}; }

    // The cost depends on the time of the call, and a building that is finished by then costs
    // nothing to rush.
    Terms rush() const {
        const Int cost = building().isFinished(_call.now) ? 0 : building().hurryCost(_call.now);
        return {mine({{DIAMONDS, -cost}}), None, true};
    }

    // For methods with no fixed amount due, where the leeway says it all. Leeway and claim are
    // template parameters because the table holds members that take no arguments.
    template <Terms::Leeway leeway, bool isClaim = false>
    Terms only() const {
        return {{}, leeway, isClaim};
    }

private:
    // Money among the resources is booked under CASH, so that building costs and shop prices count
    // towards the same asset.
    static Id assetOf(const Resource& resource) { return resource.key == "cash" ? CASH : resource.id; }

    Int number(std::size_t position) const { return readArgument<Int>(_arguments.at(position)); }
    const Item& item(std::size_t position) const { return itemById(number(position)); }
    Id me() const { return _call.me().id; }
    // All residents are booked as a single holder, so it does not matter which of them takes part
    // in a deal.
    Id holder(Id player) const { return _call.players.get(player).isResident ? Holdings::RESIDENTS : player; }
    Block block() const { return Block::of(_call.db, _call.me()); }
    Building building() const { return block().building(number(0)); }

    Holdings mine(std::initializer_list<std::pair<Id, Int>> amounts) const {
        Holdings change;
        for (const auto& [asset, amount] : amounts)
            change.add(me(), asset, amount);
        return change;
    }

    Holdings costIn(std::string_view list) const {
        return mine({{CASH, -findById(content(list), number(0))["cost"].toInt64()}});
    }

    // The divisor carries both the sign and the share. A cost of 75 becomes -75 with -1, and 37
    // with 2, as whole division drops the half.
    Holdings works(const Plan& plan, Int level, Int divisor) const {
        Holdings change;
        for (const Resource& resource : RESOURCES)
            change.add(me(), assetOf(resource), plan.cost(resource, level) / divisor);
        return change;
    }

    Holdings output(const std::vector<Building>& buildings) const {
        Holdings change;
        // A building whose plan yields no resource has a null pointer here and is passed over.
        for (const Building& building : buildings)
            if (const Resource* made = building.plan->output.resource)
                change.add(me(), assetOf(*made), building.waiting(_call.now));
        return change;
    }

    Call& _call;
    const Value _arguments;
};

// Methods with the same effect on the holdings share a member: destroying a building is due the
// same waiting output as gathering from it.
const std::map<std::string_view, Terms (Deal::*)() const> BY_METHOD{
    {"Mobile.register", &Deal::only<Welcome>},
    {"Mobile.facebookRegister", &Deal::only<Welcome>},
    {"Mobile.doCrime", &Deal::only<Venture>},
    {"Mobile.explore", &Deal::only<Venture>},
    {"Mobile.takeCourse", &Deal::takeCourse},
    {"Mobile.travel", &Deal::travel},
    {"Mobile.finalizeAttack", &Deal::only<Transfer, true>},
    {"Mobile.deposit", &Deal::deposit},
    {"Mobile.buyStoreItem", &Deal::buyFromStore},
    {"Mobile.buyDonItem", &Deal::buyFromDon},
    {"Mobile.buyProperty", &Deal::buyProperty},
    {"Mobile.sellItem", &Deal::sell},
    {"Mobile.useItem", &Deal::use},
    {"Mobile.useItemGym", &Deal::use},
    {"Mobile.giveUser", &Deal::give},
    {"Mobile.buyMarketItem", &Deal::buyListing},
    {"Mobile.cancelMarketAuction", &Deal::only<None, true>},
    {"Mobile.rentProperty", &Deal::rent},
    {"Mobile.cancelLease", &Deal::only<Transfer, true>},
    {"BlockService.build", &Deal::build},
    {"BlockService.upgradeBuilding", &Deal::upgrade},
    {"BlockService.cancelBuilding", &Deal::cancelWorks},
    {"BlockService.rushBuilding", &Deal::rush},
    {"BlockService.destroyBuilding", &Deal::gather},
    {"BlockService.gatherBuilding", &Deal::gather},
    {"BlockService.gatherAllBuildings", &Deal::gatherAll},
    {"BlockService.addRow", &Deal::addRow},
    {"BlockService.addCol", &Deal::addColumn},
};

} // namespace

Terms Terms::of(Call& call, std::string_view method, Handler::Arguments arguments) {
    // The whole evaluation lies inside the try, since a Refusal can come from any lookup that a
    // member makes. Such a call then has the same terms as an unknown method: nothing is due and
    // there is no leeway.
    try {
        const auto known = BY_METHOD.find(method);
        return known == BY_METHOD.end() ? Terms{} : (Deal(call, arguments).*known->second)();
    } catch (const Refusal&) {
        // The arguments name nothing that exists.
        return {};
    }
}

} // namespace corvane::stress
