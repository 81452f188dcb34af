// Most qualification objects have two editors, a classic dialog and a block command, and the site
// chooses between them.
#pragma once

#include "host/routing/switches.h"
#include "host/ui/block_commands.h"
#include "host/ui/messages.h"

inline bool uses_classic_editors() {
  return KXS::Routing::EnvironmentVariable::IsNewQualifyPartDialogDisabled();
}

inline constexpr std::string_view kPortCommand = "KXS::RoutingUI::QualifyPortUI";
inline constexpr std::string_view kTerminalsCommand = "KXS::RoutingUI::AssignTerminalsUI";
inline constexpr std::string_view kPathCommand = "KXS::RoutingUI::BuiltInPathUI";
inline constexpr std::string_view kAnchorCommand = "KXS::RoutingUI::AnchorUI";
inline constexpr std::string_view kCrossSectionCommand = "KXS::RoutingUI::CrossSectionUI";
inline constexpr std::string_view kCsysCommand =
    "KXS::RoutingUI::FormboardPlacementCoordinateSystemUI";

// An editor that ends in any other way, Back too, counts as having changed something.
inline bool is_change(Response response) { return response != Response::kCancel; }

// Warns of an object that does not suit the part's type, and asks whether to go on.
inline bool is_wanted_anyway(std::string_view title, const MessageText& text) {
  return mtWarningDialog(title, text, {{"&Yes", Response::kYes}, {"&No", Response::kNo}}) !=
         Response::kNo;
}
