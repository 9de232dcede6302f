#pragma once

#include "platform/events/Callback.h"
#include "platform/events/Event.h"

#include <string>
#include <vector>

namespace corvane {

class TabButton;

/// What a panel asks of the frame around it: the scroll pane, the title bar, the tab rows, another panel.
class CorvanePanelEvents : public Event {
public:
    using Type = EventType<CorvanePanelEvents>;
    static constexpr Type PANEL_CONTENT_RESIZED{"panel_resized"};
    static constexpr Type EVENT_HEADER_SHOW{"header_show"};
    static constexpr Type EVENT_HEADER_HIDE{"header_hide"};
    static constexpr Type EVENT_HEADER_BUTTONS_SHOW{"header_buttons_show"};
    static constexpr Type EVENT_HEADER_BUTTONS_HIDE{"header_buttons_hide"};
    static constexpr Type EVENT_HEADER_BUTTON_SELECTED{"header_button_selected"};
    static constexpr Type EVENT_SHOW_PANEL_BY_NAME{"show_panel_by_name"};
    static constexpr Type EVENT_PANEL_START_DRAG{"panel_start_drag"};
    static constexpr Type EVENT_PANEL_STOP_DRAG{"panel_stop_drag"};
    static constexpr Type EVENT_REMOVE_ALL_CLIPS{"remove_all_clips"};

    struct ContentSize {
        double height = 0;
        bool resetPosition = true;
    };

    using Event::Event;

    std::string headerName;
    std::string headerBtnText;
    Callback headerBtnFunction;
    Callback backBtnFunction;

    std::vector<Ref<TabButton>> headerButtons;
    int headerButtonsDepth = 0;
    std::string selectedHeaderButtonName;

    /// A panel's key with "header_button_selected", its PANEL_NAME with "show_panel_by_name".
    std::string panelName;
    std::string subpanelName;

    ContentSize data;
};

} // namespace corvane
