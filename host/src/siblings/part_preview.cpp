// There are no pictures here: an image is only the name of the place that it would come from.
#include "host/siblings/part_preview.h"

#include "host/part/part.h"
#include "host/siblings/pdm.h"
#include "host/system/file_names.h"
#include "host/system/text.h"

std::optional<std::string> UI_PREV_read_preview_image(std::string_view file,
                                                      std::string_view stream) {
  const bool is_managed = !KXMGR_decode_part_filename(file).revision.empty();
  if (!is_managed && !CFI_file_exists(file)) return std::nullopt;
  return formatted("%s:%s", is_managed ? std::string{file} : PART_get_leaf(file).leaf, stream);
}
