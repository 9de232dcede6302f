#include "game/mobile/views/places/block/BlockService.h"

#include "framework/utils/AMFLoader.h"
#include "game/mobile/CorvaneApp.h"

namespace corvane {

void BlockService::open(const std::string& sessionId) {
    _open = true;
    _blockLoaded = false;
    // A key is good only in the session that it was issued in.
    if (std::exchange(_sessionId, sessionId) != sessionId)
        blockKey = nullptr;
    _app.showLoading(LOADING);
    init();
}

void BlockService::init() {
    _app.amfLoader->callMethod(INIT, _sessionId, true);
}

void BlockService::close() {
    _open = false;
    stopAutoRefresh();
}

void BlockService::call(std::string_view method, Value::List arguments) {
    if (!_open)
        return;
    arguments.insert(arguments.begin(), blockKey);
    _app.amfLoader->callMethodWith(method, std::move(arguments));
}

void BlockService::callWithLoading(std::string_view message, std::string_view method, Value::List arguments) {
    if (_open)
        _app.showLoading(message);
    call(method, std::move(arguments));
}

// Without a key the server would take a refresh for an expired session. Until the opening's block has come, the init
// is asked for again, as it alone brings the plans and a key.
void BlockService::refresh() {
    if (_open && !_blockLoaded)
        init();
    else if (blockKey.truthy())
        call(REFRESH);
}

void BlockService::restartAutoRefresh() {
    if (_open)
        _autoRefreshTimer.start(callback(this, &BlockService::refresh));
}

} // namespace corvane
