// The dialog "Specify Item". It lists the entries for the kind of choice, but the user may browse
// to any other. `set Item` names an entry by its part number; any other item is a characteristic
// to apply.
#include "siblings/part_chooser.h"

#include <algorithm>

#include "host/system/text.h"
#include "system/observation.h"
#include "ui/interaction.h"

namespace host {
namespace {

using KXS::Routing::ReuseNode;

constexpr std::string_view kEntryItem = "Item";

const ReuseNode& start_node(LibraryKind kind) {
  const AppView* view = ROUTE_ask_current_app_view();
  switch (kind) {
    case LibraryKind::kStock:
      return ROUTE_ask_app_view_start_stock_node(view);
    case LibraryKind::kSpaceReservation:
      return ROUTE_ask_app_view_start_space_reservation_node(view);
    case LibraryKind::kFillerStock:
      return ROUTE_ask_app_view_start_filler_node(view);
    case LibraryKind::kOverstock:
      return ROUTE_ask_app_view_start_overstock_node(view);
    default:
      return ROUTE_ask_app_view_start_part_node(view);
  }
}

std::string name_of(const CharxMap& entry) {
  const std::string number = ROUTE_FindPartNumberInCharx(entry);
  return number.empty() ? ROUTE_SetStringDataFromPart(entry) : number;
}

CharxValue value_of(const std::string& text) {
  if (const auto integer = parse_int(text)) return *integer;
  if (const auto real = parse_real(text)) return *real;
  return text;
}

class PartChooser final : public Interaction {
 public:
  PartChooser(LibraryKind kind, const CharxMap& applied)
      : kind_{kind}, choice_{.applied = applied} {}

  std::optional<PartChoice> ask() {
    notice("dialog " + in_quotes(title()));
    run();
    return accepted_ ? std::optional{choice_} : std::nullopt;
  }

 private:
  std::string title() const override { return "Specify Item"; }

  std::vector<std::string> describe() const override {
    std::vector<std::string> names;
    for (const CharxMap& entry : ROUTE_MatchCharxInPlib(start_node(kind_), {})) {
      names.push_back(name_of(entry));
    }
    std::vector<std::string> lines{
        formatted("%s: %s of [%s]", kEntryItem, name_of(choice_.entry), joined(names, ", "))};
    for (const auto& [title, value] : choice_.applied) {
      lines.push_back(title + ": " + value.GetString());
    }
    return lines;
  }

  void navigate(Navigation button) override {
    if (button == Navigation::kApply) return Interaction::navigate(button);
    if (button == Navigation::kOk && choice_.entry.empty()) throw Refusal{"no item is chosen"};
    accepted_ = button == Navigation::kOk;
    finish();
  }

  void set(std::string_view item, const std::vector<std::string>& values) override {
    if (values.size() != 1) throw Mistake{in_quotes(item) + " takes one value"};
    if (item == kEntryItem) return choose(values.front());
    choice_.applied[std::string{item}] = value_of(values.front());
  }

  void choose(const std::string& name) {
    const auto& library = KXS::Routing::ReuseLibraryDatabase::Get();
    const std::array trees{&start_node(kind_),       &library.GetPartRoot(),
                           &library.GetStockRoot(),  &library.GetSpaceResRoot(),
                           &library.GetFillerRoot(), &library.GetOverstockRoot()};
    for (int tree = 0; tree < std::ssize(trees); ++tree) {
      const std::vector<CharxMap> entries = ROUTE_MatchCharxInPlib(*trees[tree], {});
      if (const auto found = std::ranges::find(entries, name, name_of); found != entries.end()) {
        choice_.entry = *found;
        choice_.origin = {tree, static_cast<int>(found - entries.begin())};
        return;
      }
    }
    throw Refusal{"the part library does not offer " + in_quotes(name)};
  }

  LibraryKind kind_;
  PartChoice choice_;
  bool accepted_ = false;
};

}  // namespace

std::optional<PartChoice> run_part_chooser(LibraryKind kind, const CharxMap& applied) {
  return PartChooser{kind, applied}.ask();
}

}  // namespace host
