#pragma once

#include "platform/data/Value.h"
#include "platform/events/Timer.h"

namespace corvane {

struct AMFLoaderRequest;
class CorvaneApp;

/// The block view's line to the server: it sends the calls with the block key, and refreshes the block when nothing has
/// been heard for a while. It alone knows how far the player's block has come. A key is good only in the session that
/// it was issued in, and nothing is sent without one: the server would take the call for an expired session. While it
/// is closed it sends nothing, so an old key can never end a later session.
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
    /// The block that the opening asked for has been drawn. An empty `key` keeps the one there was.
    void onBlockLoaded(const Value& key);
    /// The map no longer shows the player's block, and the next refresh asks for all of it.
    void onBlockLost() { _block = Block::Missing; }
    /// Another player has signed in.
    void forget();
    /// The map shows the present session's block, and calls can go out with its key.
    bool hasBlock() const { return _block != Block::Missing; }

    /// `arguments` follow the key. The request is null when nothing was sent.
    Ref<const AMFLoaderRequest> call(std::string_view method, Value::List arguments = {});
    Ref<const AMFLoaderRequest> callWithLoading(std::string_view message, std::string_view method,
                                                Value::List arguments = {});

    /// The refresh that no tap asked for: the client's own call (see CallsByItself).
    void refresh();
    /// Counts the time to the next refresh from now.
    void restartAutoRefresh();
    void stopAutoRefresh() { _autoRefreshTimer.stop(); }

private:
    static constexpr double AUTO_REFRESH_DELAY = 30'000;

    /// How far the player's block has come.
    enum class Block {
        /// Not in this session, or it was lost since: the view waits for it.
        Missing,
        /// In an earlier opening of this session. The plans may have changed since, and only an init brings them.
        Earlier,
        /// With this opening.
        Current,
    };

    void init();
    bool canCall() const { return _open && _blockKey.truthy(); }

    CorvaneApp& _app;
    Timer _autoRefreshTimer{AUTO_REFRESH_DELAY, 1};
    std::string _sessionId;
    Value _blockKey = nullptr;
    Block _block = Block::Missing;
    bool _open = false;
};

} // namespace corvane
