// The wire page: the wire that carries a connection, typed or chosen from the part library.
#include "electrical/connection_wizard_pages.h"
#include "electrical/stock_pages/stock_fields.h"
#include "framework/services/companions.h"
#include "host/siblings/component_library.h"

namespace {

// Edits one wire record on a wizard page and can refill it from the part library. The text fields
// work on copies held by the page object, while the class and the display colour are bound to the
// record itself. When the page ends, the copies are stored first; if the select button ended it,
// the library choice is then applied and the same step is asked for again.
double real_of(const UF_EPLIB_charx_s& charx) {
  return charx.type == LegacyCharxType::kInteger ? charx.integer : charx.real;
}

// What a characteristic of the chosen wire fills in; any other is kept as it is.
void take_characteristic(const UF_EPLIB_charx_s& charx, ROUTE_conn_wiz_wire_s& wire) {
  // Titles are compared without regard to case, so "Gauge" and "GAUGE" fill the same field.
  if (equals_ignoring_case(charx.title, "GAUGE")) {
    wire.gauge = real_of(charx);
  } else if (equals_ignoring_case(charx.title, "OD")) {
    wire.od = real_of(charx);
  } else if (equals_ignoring_case(charx.title, "TYPE")) {
    wire.type = charx.text;
  } else if (equals_ignoring_case(charx.title, "PART_NUMBER")) {
    wire.part_number = charx.text;
  } else if (equals_ignoring_case(charx.title, "STOCK_KEY")) {
    wire.part_name = charx.text;
  } else if (equals_ignoring_case(charx.title, "COLOR")) {
    wire.color = charx.text;
    // A name that the routing model does not know still becomes the colour text, but the display
    // colour stays as it was.
    display_colour_from_name(wire.color, wire.display_color);
  } else {
    wire.charx.push_back(charx);
  }
}

void choose_wire(ROUTE_conn_wiz_wire_s& wire) {
  UF_EPLIB_part_lib_part_s entry;
  UF_EPLIB_part_lib_part_s applied;
  // Without a choice the record keeps everything, its old characteristics included.
  if (!UI_ROUTE_ask_rovatcomp_functions().ChoosePartRecords(LibraryKind::kWire, entry, applied)) {
    return;
  }
  // Unrecognised characteristics are appended, so those of the previous wire must go first. The
  // named fields are not reset: one that the new part does not supply keeps its value.
  wire.charx.clear();
  // The applied record comes second, so where both give an OD, its value is the one that stays.
  for (const auto* list : {&entry, &applied}) {
    for (const UF_EPLIB_charx_s& charx : *list) take_characteristic(charx, wire);
  }
}

class WirePage {
 public:
  // The items and callbacks refer to members of this object, so it must stay in place while the
  // page is in use.
  WirePage(ROUTE_conn_wiz_wire_s& wire, WizardDialog& wizard)
      : wire_{wire},
        wizard_{wizard},
        part_name_{wire.part_name},
        type_{wire.type},
        gauge_{gauge_text(wire.gauge)},
        od_{stock_number_text(wire.od)},
        part_number_{wire.part_number},
        multiplier_{wire.multiplier},
        offset_{wire.offset},
        color_{wire.color} {
    const ConnectionListLabels listed;
    page_.items = {
        item::button("Select Wire", [this] { select_wire(); }),
        item::group("", 4),
        item::label(listed("part_name", "Part Name")),
        item::text("", part_name_),
        item::label(listed("type", "##473Type")),
        item::text("", type_),
        item::label(listed("gauge", "Gauge")),
        item::text("", gauge_),
        item::label(listed("od", "Outer Diameter")),
        item::text("", od_),
        item::label(listed("part_number", "Part Number")),
        item::text("", part_number_),
        item::label(listed("multiplier", "Multiplier")),
        item::text("", multiplier_),
        item::label(listed("offset", "Offset")),
        item::text("", offset_),
        item::label(listed("class", "Class")),
        item::choice("", {"Regular", "Stowed", "Twisted"}, wire_.wire_class),
        item::label(listed("color", "Color")),
        item::text("", color_).on_change([this] {
          display_colour_from_name(color_, wire_.display_color);
        }),
        item::label(listed("color_rgb", "Display Color")),
        item::color("", wire_.display_color).on_change([this] {
          // This changes the page's copy of the name; store() carries it into the record.
          name_from_display_colour(wire_.display_color, color_);
        }),
        item::group_end(),
    };
  }

  WizardResponse run() {
    const WizardResponse response = WIZ_dialog(wizard_, page_);
    // Storing has to come before the library choice, or the old page texts would overwrite the
    // chosen wire's values.
    store();
    if (!chosen_) return response;
    choose_wire(wire_);
    return WIZ_step_response(kStockStepNumber);
  }

 private:
  void select_wire() {
    // Only notes the request and ends the page; run() opens the library after the page's texts
    // have been stored.
    chosen_ = true;
    WIZ_end_page(page_, WIZ_step_response(kStockStepNumber));
  }

  void store() {
    store_checked(od_, wire_.od);
    store_checked(gauge_, wire_.gauge);
    store_checked_text(multiplier_, wire_.multiplier);
    store_checked_text(offset_, wire_.offset);
    wire_.part_name = part_name_;
    wire_.part_number = part_number_;
    wire_.type = type_;
    wire_.color = color_;
  }

  ROUTE_conn_wiz_wire_s& wire_;
  WizardDialog& wizard_;
  std::string part_name_;
  std::string type_;
  std::string gauge_;
  std::string od_;
  std::string part_number_;
  std::string multiplier_;
  std::string offset_;
  std::string color_;
  Dialog page_;
  bool chosen_ = false;
};

}  // namespace

WizardResponse route_conn_wiz_wire_page(ROUTE_conn_wiz_wire_s& wire, WizardDialog& wizard) {
  return WirePage{wire, wizard}.run();
}
