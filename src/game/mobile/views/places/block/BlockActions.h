#pragma once

#include "platform/data/Value.h"
#include "platform/events/Callback.h"

namespace corvane {

class AMFCallEvent;
class BlockDetailWindow;
class BlockSearchEvent;
class BlockService;
class BuildingEvent;
class CorvaneApp;
class EventDispatcher;
class PlanEvent;

/// Turns what the player asks for on the block into questions and calls.
class BlockActions : public Object {
public:
    /// The app owns the view that owns this, and so outlives it.
    BlockActions(CorvaneApp& app, Ref<BlockService> service, const Ref<BlockDetailWindow>& detailWindow)
        : _app(app), _service(std::move(service)), _detailWindow(detailWindow) {}

    /// `source` is the map, the detail window or the search box.
    void listenTo(EventDispatcher& source);
    void collectAll();

    /// Takes the prices of an expansion from a reply's block. One that is missing or 0 stays as it was.
    void updateExpansionCosts(const Value& block);
    void forgetExpansionCosts() { _rowUpgradeCost = _colUpgradeCost = 0; }

private:
    void onBuild(const PlanEvent& event);
    void onUpgrade(const BuildingEvent& event);
    void onDestroy(const BuildingEvent& event);
    void onCancel(const BuildingEvent& event);
    void onHurry(const BuildingEvent& event);
    void onCollect(const BuildingEvent& event);
    void onExpand(const BuildingEvent& event);
    void onSearch(const BlockSearchEvent& event);

    struct Order {
        std::string_view loadingText;
        std::string_view method;
        Value::List arguments;
        bool closesDetail = false;
    };
    void ask(std::string_view question, Order order);
    void carryOut(const Order& order);
    void onCallFailed(const AMFCallEvent& event);

    CorvaneApp& _app;
    const Ref<BlockService> _service;
    const Weak<BlockDetailWindow> _detailWindow;
    /// The request id of the action whose outcome the open detail waits for.
    std::string _detailWaitsFor;
    double _rowUpgradeCost = 0;
    double _colUpgradeCost = 0;
};

} // namespace corvane
