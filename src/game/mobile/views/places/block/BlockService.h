#pragma once

#include "platform/data/Value.h"
#include "platform/events/Timer.h"

namespace corvane {

class CorvaneApp;

/// The block view's line to the server: it sends the calls with the block key, and refreshes the block when nothing has
/// been heard for a while. Until an opening's block has come, each refresh asks for the whole block again. While it is
/// closed it sends nothing, so an old key can never end a later session.
class BlockService : public Object {
public:
    // Unlike other replies, these bear the full name of their call.
    static constexpr std::string_view PREFIX = "BlockService.";
    static constexpr std::string_view INIT = "BlockService.init";
    static constexpr std::string_view REFRESH = "BlockService.refresh";
    static constexpr std::string_view VIEW = "BlockService.view";
    static constexpr std::string_view BUILD = "BlockService.build";
    static constexpr std::string_view UPGRADE = "BlockService.upgradeBuilding";
    static constexpr std::string_view DESTROY = "BlockService.destroyBuilding";
    static constexpr std::string_view CANCEL = "BlockService.cancelBuilding";
    static constexpr std::string_view RUSH = "BlockService.rushBuilding";
    static constexpr std::string_view GATHER = "BlockService.gatherBuilding";
    static constexpr std::string_view GATHER_ALL = "BlockService.gatherAllBuildings";
    static constexpr std::string_view ADD_ROW = "BlockService.addRow";
    static constexpr std::string_view ADD_COLUMN = "BlockService.addCol";

    static constexpr std::string_view LOADING = "Loading block...";

    /// The app owns the view that owns this, and so outlives it.
    explicit BlockService(CorvaneApp& app) : _app(app) {}

    /// Asks for the block, its plans and a key.
    void open(const std::string& sessionId);
    void close();
    /// The block that the opening asked for has been drawn.
    void onBlockLoaded() { _blockLoaded = true; }

    /// `arguments` follow the key.
    void call(std::string_view method, Value::List arguments = {});
    void callWithLoading(std::string_view message, std::string_view method, Value::List arguments = {});

    /// The refresh that no tap asked for.
    void refresh();
    /// Counts the time to the next refresh from now.
    void restartAutoRefresh();
    void stopAutoRefresh() { _autoRefreshTimer.stop(); }

    Value blockKey = nullptr;

private:
    static constexpr double AUTO_REFRESH_DELAY = 30'000;

    void init();

    CorvaneApp& _app;
    Timer _autoRefreshTimer{AUTO_REFRESH_DELAY, 1};
    std::string _sessionId;
    bool _open = false;
    bool _blockLoaded = false;
};

} // namespace corvane
