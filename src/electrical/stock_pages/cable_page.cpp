// The cable page, in cable or in shield mode: the cable or shield that carries a connection,
// typed or chosen from the part library, whose cable part then gives the rest.
#include <limits>

#include "electrical/connection_wizard_pages.h"
#include "electrical/stock_pages/cable_import.h"
#include "electrical/stock_pages/stock_fields.h"
#include "framework/services/companions.h"
#include "host/routing/characteristics.h"
#include "host/siblings/component_library.h"
#include "host/ui/messages.h"

namespace {

// The values are positions in page_.items and must follow its order, labels and group ends
// included: kOuterDiameter is 13, the fourteenth item built. An item added to one needs its entry
// at the same place in the other, or the wrong field is greyed out.
enum Item {
  kSelectCable,
  kGroup,
  kPartNameLabel,
  kPartName,
  kPartNumberLabel,
  kPartNumber,
  kMultiplierLabel,
  kMultiplier,
  kOffsetLabel,
  kOffset,
  kCableTypeLabel,
  kCableType,
  kOuterDiameterLabel,
  kOuterDiameter,
  kWidthLabel,
  kWidth,
  kHeightLabel,
  kHeight,
  kCoverThicknessLabel,
  kCoverThickness,
  kWireSpacingLabel,
  kWireSpacing,
  kLocationLabel,
  kLocation,
  kColorLabel,
  kColor,
  kDisplayColorLabel,
  kDisplayColor,
  kGroupEnd,
};

// What a characteristic of the chosen cable fills in, matched by title or synonym; any other is
// kept as it is.
void take_characteristic(const std::string& title, const CharxValue& value,
                         ROUTE_conn_wiz_cable_s& cable) {
  // The tests below run in order and the first match takes the value, so a title that matches two
  // wanted names fills only the earlier one.
  const auto is = [&](std::string_view wanted) {
    return ROUTE_SynonymMatchCharxTitle(title, wanted);
  };
  if (is("HEIGHT")) {
    cable.height = value.GetReal();
  } else if (is("WIDTH")) {
    cable.width = value.GetReal();
  } else if (is("CT")) {
    cable.cover_thickness = value.GetReal();
  } else if (is("WS")) {
    cable.wire_spacing = value.GetReal();
  } else if (is("OD")) {
    cable.od = value.GetReal();
  } else if (is("PART_NUMBER")) {
    cable.part_number = value.GetString();
  } else if (is("PART_NAME")) {
    cable.part_name = value.GetString();
  } else if (is("TYPE")) {
    cable.cable_type =
        value.GetInteger() != 0 ? CableCrossSection::kFlat : CableCrossSection::kCircular;
  } else if (is("COLOR")) {
    cable.color = value.GetString();
    // The display colour is derived from the name at once, so that the two agree in the record.
    display_colour_from_name(cable.color, cable.display_color);
  } else {
    cable.charx.push_back(KXS::Routing::Routing_CopySingleCharacteristicToLegacy(title, value));
  }
}

// A cable part that cannot be imported leaves the record without what the part would give.
void forget_part(ROUTE_conn_wiz_cable_s& cable) {
  // Multiplier, offset, location, cross section and the kept characteristics stay. Clearing the
  // part name matters for the next try: a choice that brings no name would otherwise import the
  // refused part again.
  cable.od = cable.width = cable.height = cable.cover_thickness = cable.wire_spacing = 0.0;
  cable.part_name.clear();
  cable.part_number.clear();
  cable.color.clear();
}

// kImported also covers a choice without a part name, where there is nothing to import; only
// kRefused makes the user choose again.
enum class Choice { kCancelled, kImported, kRefused };

Choice choose_cable(ROUTE_conn_wiz_cable_s& cable, bool is_cable) {
  CharxMap entry;
  CharxMap applied;
  const LibraryKind kind = is_cable ? LibraryKind::kCable : LibraryKind::kShield;
  if (!UI_ROUTE_ask_rovatcomp_functions().ChoosePart(kind, entry, applied)) {
    return Choice::kCancelled;
  }
  // Cleared only once a choice is made, so cancelling the first choice leaves the record as the
  // page stored it. Without this, characteristics of an earlier choice would pile up.
  cable.charx.clear();
  // The characteristics go in first because they may bring the part name that the import loads. If
  // they bring none, the name already in the record is used. Values that the import fills then
  // replace those taken here.
  for (const auto& [title, value] : entry) take_characteristic(title, value, cable);
  if (cable.part_name.empty()) return Choice::kImported;
  // A part that is the work part and one without electrical data are both refused.
  if (route_conn_wiz_import_cable_part(cable) == CableImport::kImported) return Choice::kImported;
  forget_part(cable);
  return Choice::kRefused;
}

// Ends on an import or on cancelling. Cancelling after a refusal leaves the record with the fields
// that forget_part emptied.
void choose_until_imported(ROUTE_conn_wiz_cable_s& cable, bool is_cable) {
  while (choose_cable(cable, is_cable) == Choice::kRefused) {
    mtInformationDialog(
        "Import cable part",
        {"Unable to import the cable part", "Work part and the specified cable part are identical",
         "Specify a different cable part"});
  }
}

// Edits most fields as text copies that reach the record in store(). The cross section and the
// display colour are bound to the record itself and change it at once. The callbacks capture this,
// so an object must stay where it was built.
class CablePage {
 public:
  CablePage(ROUTE_conn_wiz_cable_s& cable, bool is_cable, WizardDialog& wizard)
      : cable_{cable},
        is_cable_{is_cable},
        wizard_{wizard},
        part_name_{cable.part_name},
        part_number_{cable.part_number},
        multiplier_{cable.multiplier},
        offset_{cable.offset},
        od_{stock_number_text(cable.od)},
        width_{stock_number_text(cable.width)},
        height_{stock_number_text(cable.height)},
        cover_thickness_{stock_number_text(cable.cover_thickness)},
        wire_spacing_{stock_number_text(cable.wire_spacing)},
        location_{formatted("%d", cable.location)},
        color_{cable.color} {
    const ConnectionListLabels listed;
    page_.items = {
        item::button(is_cable ? "Select Cable" : "Select Shield", [this] { select_part(); }),
        item::group("", 4),
        item::label(listed("part_name", "Part Name")),
        item::text("", part_name_),
        item::label(listed("part_number", "Part Number")),
        item::text("", part_number_),
        item::label(listed("multiplier", "Multiplier")),
        item::text("", multiplier_),
        item::label(listed("offset", "Offset")),
        item::text("", offset_),
        item::label(listed("cable_type", "Cable Type")),
        item::choice("", {"##83Circular", "##16Flat"}, cable_.cable_type).on_change([this] {
          show_cross_section();
        }),
        item::label(listed("od", "Outer Diameter")),
        item::text("", od_),
        item::label(listed("width", "Width")),
        item::text("", width_),
        item::label(listed("height", "Height")),
        item::text("", height_),
        item::label(listed("cover_thickness", "Cover Thickness")),
        item::text("", cover_thickness_),
        item::label(listed("wire_spacing", "Wire Spacing")),
        item::text("", wire_spacing_),
        item::label("##102Location"),
        item::text("", location_),
        item::label(listed("color", "Color")),
        item::text("", color_).on_change([this] {
          // The name and the display colour follow each other: typing a name sets the colour here,
          // and picking a colour rewrites the name below.
          display_colour_from_name(color_, cable_.display_color);
        }),
        item::label(listed("color_rgb", "Display Color")),
        item::color("", cable_.display_color).on_change([this] {
          name_from_display_colour(cable_.display_color, color_);
        }),
        item::group_end(),
    };
    // Comes after the items are set, since it addresses them by position; it gives the page its
    // first state from the record's cross section.
    show_cross_section();
  }

  WizardResponse run() {
    const WizardResponse response = WIZ_dialog(wizard_, page_);
    // Stored whatever the response, and before the import: the other way round, the old page texts
    // would overwrite what the cable part gave.
    store();
    if (!chosen_) return response;
    choose_until_imported(cable_, is_cable_);
    // The dialog's own response is replaced by the stock step, the step that select_part() ended
    // the page with.
    return WIZ_step_response(kStockStepNumber);
  }

 private:
  // A round cable has a diameter, a flat one a width, height, spacing and location.
  void show_cross_section() {
    // Cover thickness is not switched, as it applies to both cross sections.
    const bool flat = cable_.cable_type == CableCrossSection::kFlat;
    mtChangeItemSensitivity(page_, kOuterDiameter, !flat);
    for (const Item item : {kWidth, kHeight, kWireSpacing, kLocation}) {
      mtChangeItemSensitivity(page_, item, flat);
    }
  }

  void select_part() {
    // Only notes the wish and ends the page; the library opens in run(), after the dialog has
    // returned and the typed values are stored.
    chosen_ = true;
    WIZ_end_page(page_, WIZ_step_response(kStockStepNumber));
  }

  void store() {
    store_checked(od_, cable_.od);
    store_checked(width_, cable_.width);
    store_checked(height_, cable_.height);
    store_checked(cover_thickness_, cable_.cover_thickness);
    store_checked(wire_spacing_, cable_.wire_spacing);
    // A location that no whole number holds is not taken, as one that the check refuses is not.
    if (const auto location = route_conn_wiz_check_length_text(location_);
        location && *location < static_cast<double>(std::numeric_limits<int>::max())) {
      // The cast drops a fraction, so 2.7 would become 2. The limit is tested first because
      // converting a double beyond the range of int is undefined; with a 32-bit int, 3000000000
      // leaves the old location in place.
      cable_.location = static_cast<int>(*location);
    }
    store_checked_text(multiplier_, cable_.multiplier);
    store_checked_text(offset_, cable_.offset);
    // The names and the colour are taken as typed, empty ones too, without the check that the
    // numbers pass.
    cable_.part_name = part_name_;
    cable_.part_number = part_number_;
    cable_.color = color_;
  }

  // The caller's record, not a copy: it must outlive the page, and changes show there even before
  // store().
  ROUTE_conn_wiz_cable_s& cable_;
  bool is_cable_;
  WizardDialog& wizard_;
  std::string part_name_;
  std::string part_number_;
  std::string multiplier_;
  std::string offset_;
  std::string od_;
  std::string width_;
  std::string height_;
  std::string cover_thickness_;
  std::string wire_spacing_;
  std::string location_;
  std::string color_;
  Dialog page_;
  // Set by the select button alone; it tells run() that the page ended for a library choice and
  // not for an ordinary wizard response.
  bool chosen_ = false;
};

}  // namespace

WizardResponse route_conn_wiz_cable_page(ROUTE_conn_wiz_cable_s& record, bool cable,
                                         WizardDialog& wizard) {
  // The temporary lives until run() has returned, so the page's callbacks stay valid for the whole
  // dialog.
  return CablePage{record, cable, wizard}.run();
}
