// A navigator's tree as a page of the host's web browser.
#pragma once

#include <string>

#include "host/ui/tree_list.h"

/// Writes the rows of the tree that exist, with their columns and depth, as an HTML table titled
/// `title` to "navigator.html" in the working folder, and shows it in the browser (recorded).
void NAV_output_html(const KXS::TL_tree_list& tree, const std::string& title);
