#pragma once

#include "platform/events/Object.h"

#include <string_view>

namespace corvane {

class CVPanel;
struct AppInfo;

/// Builds the top-level panel of that PANEL_NAME; none for an unknown name.
Ref<CVPanel> createPanel(std::string_view panelName, const AppInfo& appInfo);

} // namespace corvane
