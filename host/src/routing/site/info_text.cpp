// The text builder, and the descriptions of a view and of its disciplines.
#include "host/routing/info_text.h"

#include "routing/site/application_view.h"

namespace {

// Listings are built by appending to a string that the caller owns, so several calls in a row make
// up one text. The small functions add headers, lines and single values, and the two at the end
// combine labelled fields into the description of a view or of one discipline. This one pads the
// label to 32 columns so that the equals signs line up; a longer label is not cut and pushes its
// sign to the right.
void add_field(std::string& text, std::string_view label, std::string_view value) {
  text += formatted("%-32s = %s\n", label, value);
}

std::string titles_of(const CharxMap& charx) {
  std::vector<std::string> titles;
  for (const auto& [title, value] : charx) titles.push_back(title);
  return joined(titles, ", ");
}

// Puts the name first and its filters beneath it, in their stored order and as they were written,
// so a filter that could not be parsed is listed too.
void add_selection(std::string& text, const char* kind, const host::LibrarySelection& selection) {
  add_field(text, kind, selection.name);
  for (const host::Filter& filter : selection.filters)
    add_field(text, "  Filter", filter.expression());
}

}  // namespace

void ROUTE_add_info_header(std::string& text, std::string_view title) {
  ROUTE_add_info_delimiter(text, '=');
  // Begins with a line break because the delimiter before it adds none; the closing delimiter
  // needs its own newline for the same reason.
  text += formatted("\n%s\n", nat110(title));
  ROUTE_add_info_delimiter(text, '=');
  ROUTE_add_info_newline(text);
}

void ROUTE_add_info_string(std::string& text, std::string_view string, Translate translate) {
  text += translate == Translate::kYes ? nat110(string) : std::string{string};
}

void ROUTE_add_info_double(std::string& text, double value) { text += formatted("%.6f", value); }

void ROUTE_add_info_newline(std::string& text) { text += '\n'; }

void ROUTE_add_info_delimiter(std::string& text, char character, int count) {
  text.append(static_cast<std::size_t>(count), character);
}

void ROUTE_AddCharxInfo(std::string& text, const CharxMap& charx) {
  for (const auto& [title, value] : charx)
    text += formatted("%-20s = %s\n", title, value.GetString());
}

void ROUTE_add_app_view_info(std::string& text, const AppView* view) {
  // A missing view leaves the text unchanged, without falling back on the defaults.
  if (!view) return;
  add_field(text, "Name", view->name);
  for (const auto& discipline : view->disciplines) add_selection(text, "Discipline", discipline);
  for (const auto& one : view->specifications) add_selection(text, "Specification", one);
  add_field(text, "Required part characteristics", titles_of(view->part_titles.required));
  add_field(text, "Optional part characteristics", titles_of(view->part_titles.optional));
  add_field(text, "Required stock characteristics", titles_of(view->stock_titles.required));
  add_field(text, "Optional stock characteristics", titles_of(view->stock_titles.optional));
  for (const auto& [title, synonym] : view->synonyms)
    add_field(text, "Synonym of " + title, synonym);
  for (const host::DesignRule& rule : view->design_rules) add_field(text, "Design rule", rule.name);
}

void ROUTE_add_discipline_info(std::string& text, const AppView* view, int discipline) {
  // Must come before the unchecked index below. An empty name means that there is no discipline to
  // describe, and nothing is added.
  if (ROUTE_ask_app_view_discipline(view, discipline).empty()) return;
  add_selection(text, "Discipline", view->disciplines[discipline]);
}
