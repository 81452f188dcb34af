// Path confirmation: the user steps through the candidates of a search and accepts one.
#pragma once

#include <span>
#include <string_view>

#include "host/ui/choice_popup.h"
#include "host/ui/selection_list.h"

// What stands for the popup's response when there was nothing to ask.
inline constexpr PopupResponse kOnlyCandidate{0};
inline constexpr PopupResponse kNoCandidate{-99};

struct ConfirmedPath {
  PopupResponse response = kNoCandidate;
  Tags objects;  // of the accepted candidate: those not yet selected, as shown, and highlighted

  bool is_accepted() const {
    return response == kOnlyCandidate || response == PopupResponse::kOk ||
           response == PopupResponse::kFirstButton;
  }
};

// `name` goes into the status line.
ConfirmedPath confirm_path(std::span<const TagSet> candidates, const SEL_list_s& selected,
                           std::string_view name = {});
