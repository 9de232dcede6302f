#pragma once

namespace corvane {

class EventDispatcher;
class ViewCorvaneApp;

/// Has the main view answer those requests of `source`, a panel or the console, that open another view: the forms, the
/// profiles, the block and the avatar editor.
void listenForViewRequests(ViewCorvaneApp& mainView, EventDispatcher& source);

} // namespace corvane
