// The integration with the product-data-management system Marlistra.
#pragma once

#include <string>
#include <string_view>

bool KXMGR_is_penetration_active();

struct PdmPartName {
  std::string number;
  std::string revision;
};

/// Takes apart a file name of the form "@DB/number/revision". Any other is all number.
PdmPartName KXMGR_decode_part_filename(std::string_view file_name);

/// Forgets the template from which the last new part was made.
void UI_KXMGR_reset_template_part_static();
