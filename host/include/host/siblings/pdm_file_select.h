// The PDM system's dialog in which the user chooses an item or a revision, and the folders in
// which it starts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KXS::DataManagement {

namespace DatabaseObjectClass {
enum Type { kItem = 116, kItemRevision = 117 };
}  // namespace DatabaseObjectClass

// The classes of object that the user may choose, and the kinds of each by name.
using FileSelectFilter = std::map<DatabaseObjectClass::Type, std::vector<std::string>>;

// What the user chose: an item, or one of its revisions.
struct ChosenObject {
  std::string item_id;
  std::string revision_id;  // empty for an item
};

struct FileSelectContext {
  std::string title;
  std::string cue;
  int mode = 0;
  FileSelectFilter filter;
  std::string folder;  // where the dialog starts, and then where it ended
  std::optional<ChosenObject> chosen;
};

namespace Application::FileSelectManager {
// Each is empty until one is set.
std::string GetImportRunsFolderPath();
std::string GetCompareRunsFolderPath();
void SetImportRunsFolderPath(const std::string& folder);
void SetCompareRunsFolderPath(const std::string& folder);
// The folder below the user's home folder of the PDM system.
std::string AddHomeToFolderPath(const std::string& folder);
}  // namespace Application::FileSelectManager

}  // namespace KXS::DataManagement

// Shows one of the PDM UI's dialogs by name: -2 for OK, -3 for Cancel.
int PDMUI_invoke_modal_dialog(std::string_view name,
                              KXS::DataManagement::FileSelectContext& context);
