// The dialog "Specify Item". It lists the entries for the kind of choice, but the user may browse
// to any other. `set Item` names an entry by its part number; any other item is a characteristic
// to apply. It starts with those that the application view defines.
#include "siblings/part_chooser.h"

#include <algorithm>

#include "host/system/text.h"
#include "routing/site/part_library.h"
#include "system/observation.h"
#include "ui/interaction.h"

namespace host {
namespace {

constexpr std::string_view kEntryItem = "Item";

const DefinedTitles& titles_for(LibraryKind kind) {
  const AppView& view = current_view();
  return tree_of(kind) == LibraryTree::kParts ? view.part_titles : view.stock_titles;
}

// The caller's values go before those of the environment, and those before the view's defaults.
CharxMap offered_values(LibraryKind kind, CharxMap applied) {
  applied.insert(charx_environment(kind).begin(), charx_environment(kind).end());
  applied.insert(titles_for(kind).required.begin(), titles_for(kind).required.end());
  applied.insert(titles_for(kind).optional.begin(), titles_for(kind).optional.end());
  return applied;
}

// Of the type that the title has so far, or else of the type that the text suggests.
CharxValue value_of(const std::string& text, const CharxValue* former) {
  const auto may_be = [&](CharxType type) { return !former || former->GetType() == type; };
  if (const auto integer = parse_int(text); integer && may_be(CharxType::kInteger)) return *integer;
  if (const auto real = parse_real(text); real && may_be(CharxType::kReal)) return *real;
  if (!may_be(CharxType::kString)) throw Refusal{in_quotes(text) + " is not a number of this kind"};
  return text;
}

class PartChooser final : public Interaction {
 public:
  PartChooser(LibraryKind kind, const CharxMap& applied)
      : kind_{kind}, choice_{.applied = offered_values(kind, applied)} {}

  std::optional<PartChoice> ask() {
    announce_opening();
    run();
    if (!accepted_) return std::nullopt;
    std::erase_if(choice_.applied, [this](const auto& one) { return is_left_out(one); });
    return choice_;
  }

 private:
  std::string title() const override { return "Specify Item"; }

  std::vector<std::string> describe() const override {
    std::vector<std::string> names;
    for (const CharxMap& entry : ROUTE_MatchCharxInPlib(start_node(kind_), {})) {
      names.push_back(ROUTE_SetStringDataFromPart(entry));
    }
    std::vector<std::string> lines{formatted("%s: %s of [%s]", kEntryItem,
                                             ROUTE_SetStringDataFromPart(choice_.entry),
                                             joined(names, ", "))};
    for (const auto& [title, value] : choice_.applied) {
      lines.push_back(title + ": " + value.GetString());
    }
    return lines;
  }

  void navigate(NavButton button) override {
    if (button == NavButton::kApply) return Interaction::navigate(button);
    if (button == NavButton::kOk) require_complete();
    accepted_ = button == NavButton::kOk;
    finish();
  }

  void set(std::string_view item, const std::vector<std::string>& values) override {
    if (values.size() != 1) throw Mistake{in_quotes(item) + " takes one value"};
    if (item == kEntryItem) return choose(values.front());
    const CharxValue value =
        value_of(values.front(), ROUTE_FindByTitleInCharx(choice_.applied, item));
    choice_.applied[std::string{item}] = value;
  }

  void require_complete() const {
    if (choice_.entry.empty()) throw Refusal{"no item is chosen"};
    for (const auto& [title, value] : titles_for(kind_).required) {
      if (ROUTE_AskValueInCharx(choice_.applied, title).empty())
        throw Refusal{title + " is required"};
    }
  }

  // An optional characteristic that is empty, or zero, is not applied.
  bool is_left_out(const CharxMap::value_type& characteristic) const {
    const auto& [title, value] = characteristic;
    return titles_for(kind_).optional.contains(title) &&
           value == CharxValue::FromText(value.GetType(), "");
  }

  void choose(const std::string& name) {
    const auto& library = KXS::Routing::ReuseLibraryDatabase::Get();
    const std::array trees{&start_node(kind_),       &library.GetPartRoot(),
                           &library.GetStockRoot(),  &library.GetSpaceResRoot(),
                           &library.GetFillerRoot(), &library.GetOverstockRoot()};
    for (int tree = 0; tree < std::ssize(trees); ++tree) {
      const std::vector<CharxMap> entries = ROUTE_MatchCharxInPlib(*trees[tree], {});
      if (const auto found = std::ranges::find(entries, name, ROUTE_SetStringDataFromPart);
          found != entries.end()) {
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
