// The HTML page of a navigator's tree: a table of its rows, each indented by its depth.
#include "host/ui/navigator_html.h"

#include <fstream>

#include "host/system/errors.h"
#include "host/system/text.h"
#include "system/observation.h"

namespace {

constexpr char kPageFile[] = "navigator.html";

std::string escaped(std::string_view text) {
  std::string html;
  for (const char c : text) {
    switch (c) {
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      case '&':
        html += "&amp;";
        break;
      case '"':
        html += "&quot;";
        break;
      default:
        html += c;
    }
  }
  return html;
}

std::size_t depth_of(const KXS::TL_tree_list& tree, TreeItem item) {
  std::size_t depth = 0;
  for (TreeItem parent = tree.AskParent(item); parent; parent = tree.AskParent(parent)) {
    ++depth;
  }
  return depth;
}

}  // namespace

void NAV_output_html(const KXS::TL_tree_list& tree, const std::string& title) {
  std::ofstream page{kPageFile};
  if (!page) ERROR_raise(ErrorCode::kRlistCannotWriteFile, formatted("Cannot write %s", kPageFile));
  page << "<html><head><title>" << escaped(title) << "</title></head><body>\n<table>\n<tr>";
  const int columns = tree.AskColumnCount();
  for (int column = 0; column < columns; ++column) {
    page << "<th>" << escaped(tree.AskColumnData(column).title.value_or("")) << "</th>";
  }
  page << "</tr>\n";
  for (TreeItem item = tree.AskFirstItem(); item; item = tree.AskNextItem(item)) {
    page << "<tr>";
    for (int column = 0; column < columns; ++column) {
      page << "<td>";
      if (column == 0) page << std::string(2 * depth_of(tree, item), '.');
      page << escaped(tree.AskText({item, column})) << "</td>";
    }
    page << "</tr>\n";
  }
  page << "</table>\n</body></html>\n";
  host::record(formatted("web browser shows %s, titled %s", kPageFile, host::in_quotes(title)));
}
