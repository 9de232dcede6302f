#include "game/mobile/views/places/block/BlockService.h"

#include "framework/utils/AMFLoader.h"
#include "framework/utils/AMFLoaderEvent.h"
#include "game/mobile/CallsByItself.h"
#include "game/mobile/CorvaneApp.h"

namespace corvane {

void BlockService::open(const std::string& sessionId) {
    _open = true;
    if (std::exchange(_sessionId, sessionId) != sessionId)
        forget();
    else if (_block == Block::Current)
        _block = Block::Earlier;
    _initRefused = false;
    _app.showLoading(LOADING);
    init();
}

void BlockService::init() {
    _app.amfLoader->callMethod(INIT, _sessionId, true);
}

void BlockService::onBlockLoaded(const Value& key) {
    if (key.truthy())
        _blockKey = key.toText();
    _block = _blockKey.truthy() ? Block::Current : Block::Missing;
}

void BlockService::onBlockLost() {
    _block = Block::Missing;
    _initRefused = false;
}

// The next refresh is an init, which brings the plans too.
void BlockService::onBlockShown() {
    if (_block == Block::Missing && _blockKey.truthy())
        _block = Block::Earlier;
}

void BlockService::forget() {
    _blockKey = nullptr;
    _block = Block::Missing;
}

void BlockService::close() {
    _open = false;
    _visit = nullptr;
    stopAutoRefresh();
}

Ref<const AMFLoaderRequest> BlockService::call(std::string_view method, Value::List arguments) {
    if (!canCall())
        return nullptr;
    arguments.insert(arguments.begin(), _blockKey);
    auto request = _app.amfLoader->callMethodWith(method, std::move(arguments));
    if (method == VIEW)
        _visit = request;
    return request;
}

Ref<const AMFLoaderRequest> BlockService::callWithLoading(std::string_view message, std::string_view method,
                                                          Value::List arguments) {
    if (canCall())
        _app.showLoading(message);
    return call(method, std::move(arguments));
}

// Until the opening's block has come, the init is asked for again, as it alone brings the plans and a key.
void BlockService::refresh() {
    const CallsByItself byItself(_app);
    if (_open && _block != Block::Current)
        init();
    else
        call(REFRESH);
}

void BlockService::goHome() {
    _visit = nullptr;
    callWithLoading("Loading your block...", REFRESH);
}

// A reply that is no longer awaited has lost its request.
bool BlockService::bringsAwaitedVisit(const AMFLoaderEvent& reply) const {
    return _visit && reply.request() == _visit;
}

// A block that the view waits for is asked for again soon, so that it comes within seconds of the server answering.
void BlockService::restartAutoRefresh() {
    if (!_open)
        return;
    _autoRefreshTimer.setDelay(_block == Block::Missing && !_initRefused ? RETRY_DELAY : AUTO_REFRESH_DELAY);
    _autoRefreshTimer.start(callback(this, &BlockService::refresh));
}

} // namespace corvane
