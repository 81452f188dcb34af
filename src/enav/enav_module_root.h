// The module root of the electrical navigators: all that they share for as long as the host runs.
// It is a stored object of the session, outside every part, so that an undo past its making takes
// it away with the navigators, their columns and their rules, and the next use makes a new one.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "enav/enav_column.h"
#include "enav/enav_schema.h"
#include "host/part/context.h"
#include "host/routing/electrical/configuration.h"
#include "host/system/guard.h"
#include "host/system/tag_table.h"
#include "host/ui/navigators.h"
#include "lumvar/export.h"

namespace KXS {

class ENAV_component_nav;
class ENAV_connection_nav;
class ENAV_node_rule;

class LUMVAR_API ENAV_module_root : public om::Stored<ENAV_module_root, NAV_module_root>,
                                    public Part::Context::IContextEventListener {
 public:
  /// Registers the model's callbacks and listens to changes of the work part.
  void InitializeCallbacks() const;
  /// Removes what InitializeCallbacks registered.
  void DeleteCallbacks() const;

  /// Null until the navigator is made.
  const ENAV_component_nav* GetComponentNavigator() const;
  void SetComponentNavigator(const ENAV_component_nav* navigator) const;
  const ENAV_connection_nav* GetConnectionNavigator() const;
  void SetConnectionNavigator(const ENAV_connection_nav* navigator) const;

  /// The columns of the list, in display order.
  std::vector<const ENAV_column*> GetColumnData(ElectricalList list) const;
  /// Deletes the list's previous columns.
  void SetColumnData(ElectricalList list, const std::vector<const ENAV_column*>& columns) const;

  const ENAV_node_rule& GetRule(ENAV_rule_type_e type) const;

  /// Null while no configuration is loaded.
  const ELEC_config_s* GetConfigurationData() const;
  void SetConfigurationData(const ELEC_config_s& configuration) const;

  // The formats of the list's files: the connection list for list type 1, else the component's.
  std::string GetImportFormat(int list_type) const;
  void SetImportFormat(int list_type, std::string_view name) const;
  std::string GetExportFormat(int list_type) const;
  void SetExportFormat(int list_type, std::string_view name) const;

  /// Takes the nodes of deleted devices out of both navigators, connections first.
  void UpdateNavigatorsOnDelete(const Tags& devices) const;

  const UITools::PerPartTreeListState* GetCompNavSavedState() const;
  const UITools::PerPartTreeListState* GetConnNavSavedState() const;
  void SetCompNavSavedState(const UITools::PerPartTreeListState* state) const;
  void SetConnNavSavedState(const UITools::PerPartTreeListState* state) const;

  /// The objects changed since the last refresh of the display that are still alive, in order of
  /// their tags.
  Tags GetModifiedSet() const;
  /// False when the object was there already.
  bool AddToModifiedSet(Tag object) const;
  void EmptyModifiedSet() const;

  // "Open" means that the navigator has been made, shown or not.
  bool IsComponentNavigatorOpen() const { return GetComponentNavigator() != nullptr; }
  bool IsConnectionNavigatorOpen() const { return GetConnectionNavigator() != nullptr; }
  /// Makes the navigator when needed and shows it; only in the electrical application with a
  /// view and a work part.
  void OpenComponentNavigator() const;
  void OpenConnectionNavigator() const;

  std::string GetContextEventListenerName() const override { return "ENAV_module_root"; }
  void OnActiveContextEvent(const Part::Context::ContextEvent& event) override;

  void links(om::Links& links) override;

  /// The one root that ENAV_ask_module_root makes: with its saved states, rules and callbacks.
  static const ENAV_module_root& Create();

 private:
  Tag component_navigator_ = kNullTag;
  Tag connection_navigator_ = kNullTag;
  Tags component_columns_;
  Tags connection_columns_;
  Tags rules_;
  // Copies share the registrations, which an undo must not drop with a before-image.
  std::shared_ptr<std::vector<Registration>> callbacks_;
  std::optional<ELEC_config_s> configuration_;
  std::string connection_import_format_;
  std::string connection_export_format_;
  std::string component_import_format_;
  std::string component_export_format_;
  // In the order of their changes, each once, with a flat table of them: many changed devices
  // make no heap node each.
  Tags modified_;
  host::TagTable modified_index_;
  Tag component_saved_state_ = kNullTag;
  Tag connection_saved_state_ = kNullTag;
};

}  // namespace KXS
