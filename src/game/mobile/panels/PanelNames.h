#pragma once

#include <string_view>

/// The PANEL_NAME of each top-level panel that the navigation leads to, for those who need not know its class.
namespace corvane::panel_names {

inline constexpr std::string_view ACTIONS = "CVPanelActions";
inline constexpr std::string_view CONVERSATIONS = "CVPanelConversations";
inline constexpr std::string_view EVENTS = "CVPanelEvents";
inline constexpr std::string_view LANDING_PAGE = "CVPanelLandingPage";
inline constexpr std::string_view ME = "CVPanelMe";
inline constexpr std::string_view PLACES = "CVPanelPlaces";
inline constexpr std::string_view PLAYERS = "CVPanelPlayers";
inline constexpr std::string_view SHOP = "CVPanelShop";
inline constexpr std::string_view SHOUTBOX = "CVPanelShoutbox";

} // namespace corvane::panel_names
