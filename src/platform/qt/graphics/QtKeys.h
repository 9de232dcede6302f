#pragma once

#include "platform/display/InputEvents.h"

class QKeyEvent;

namespace corvane {

/// Editing shortcuts are those of the desktop. F10 stands in for the Menu key, which many keyboards lack.
Key keyOf(const QKeyEvent& event);

} // namespace corvane
