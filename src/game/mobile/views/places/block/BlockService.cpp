/*
 * Makes the block's server calls for one session and tracks whether its block key belongs to the
 * current opening. open asks for the block, onBlockLoaded stores the key and marks the block
 * current, and call puts that key in front of the arguments.
 */
#include "game/mobile/views/places/block/BlockService.h"

#include "framework/utils/AMFLoader.h"
#include "game/mobile/CallsByItself.h"
#include "game/mobile/CorvaneApp.h"

namespace corvane {

void BlockService::open(const std::string& sessionId) {
    _open = true;
    // A new session drops the key. The same session keeps it but marks a current block as Earlier,
    // so refresh repeats init until onBlockLoaded runs.
    if (std::exchange(_sessionId, sessionId) != sessionId)
        forget();
    else if (_block == Block::Current)
        _block = Block::Earlier;
    _app.showLoading(LOADING);
    init();
}

void BlockService::init() {
    _app.amfLoader->callMethod(INIT, _sessionId, true);
}

void BlockService::onBlockLoaded(const Value& key) {
    // A reply without a key leaves the one already held in use.
    if (key.truthy())
        _blockKey = key.toText();
    _block = _blockKey.truthy() ? Block::Current : Block::Missing;
}

void BlockService::forget() {
    _blockKey = nullptr;
    _block = Block::Missing;
}

void BlockService::close() {
    _open = false;
    stopAutoRefresh();
}

Ref<const AMFLoaderRequest> BlockService::call(std::string_view method, Value::List arguments) {
    if (!canCall())
        return nullptr;
    // Arguments {id} go out as {key, id}.
    arguments.insert(arguments.begin(), _blockKey);
    return _app.amfLoader->callMethodWith(method, std::move(arguments));
}

Ref<const AMFLoaderRequest> BlockService::callWithLoading(std::string_view message, std::string_view method,
                                                          Value::List arguments) {
    // Checked here as well as in call, so that no loading message appears when no call follows.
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

void BlockService::restartAutoRefresh() {
    // A restart that comes after close leaves the timer stopped.
    if (_open)
        _autoRefreshTimer.start(callback(this, &BlockService::refresh));
}

} // namespace corvane
