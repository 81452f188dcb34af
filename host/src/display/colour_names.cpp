// The named colours of the palette.
#include "host/display/colour_names.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "host/system/text.h"

namespace {

struct NamedColour {
  int index;
  std::string_view name;
};

// The palette's named colours; the other indices up to kFirstViewColour have no name. One name is
// not plain ASCII, as a translated palette may have.
constexpr std::array kNamedColours{
    NamedColour{1, "White"},   NamedColour{2, "Gray"},    NamedColour{3, "Silver"},
    NamedColour{4, "Black"},   NamedColour{5, "Yellow"},  NamedColour{6, "Green"},
    NamedColour{7, "Cyan"},    NamedColour{8, "Blue"},    NamedColour{9, "Magenta"},
    NamedColour{10, "Red"},    NamedColour{11, "Orange"}, NamedColour{12, "Brown"},
    NamedColour{13, "Violet"}, NamedColour{14, "Pink"},   NamedColour{15, "Olive"},
    NamedColour{16, "Navy"},   NamedColour{17, "Teal"},   NamedColour{18, "Maroon"},
    NamedColour{19, "Gold"},   NamedColour{20, "Beige"},  NamedColour{21, "Gr\u00fcn"},
};

bool same_name(std::string_view left, std::string_view right) {
  return std::ranges::equal(left, right, [](unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
  });
}

}  // namespace

int ROUTE_return_color_index(std::string_view name) {
  const auto found = std::ranges::find_if(
      kNamedColours, [&](const NamedColour& colour) { return same_name(colour.name, name); });
  return found == kNamedColours.end() ? -1 : found->index;
}

std::string COLOR_ask_color_label(int index, ColourLabelForm form) {
  const auto found = std::ranges::find(kNamedColours, index, &NamedColour::index);
  if (found == kNamedColours.end()) return "";
  const std::string name{found->name};
  return form == ColourLabelForm::kName ? name : formatted("%s (%d)", name, index);
}

// Every index below the view's colours is in the palette.
int COLOR_ask_closest_color_in_displayed_part(int index) {
  return std::clamp(index, 1, kFirstViewColour - 1);
}
