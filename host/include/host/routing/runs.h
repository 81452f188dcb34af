// Runs: the lines of a plant, each a set of segments and components. A *subroute* is a stretch of
// a run with one direction of flow. Queries accept occurrences of segments too. A run has a From
// and a To end, each a list of items, and its members between them. A *routing* is a named,
// ordered list of runs of one part; a run is in at most one.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/geometry/math.h"
#include "host/system/callbacks.h"
#include "host/system/tag.h"

// The lists of a run that an item can be in.
enum class RunItemKind { kNone = 0, kFrom = 1, kTo = 2, kMember = 3, kStub = 4 };

// Segments and part occurrences, in the order in which they joined the run.
Tags ROUTE_run_ask_member_items(Tag run);
// Ports, components and control points, in the order in which they were added.
Tags ROUTE_run_ask_from_items(Tag run);
Tags ROUTE_run_ask_to_items(Tag run);
// Adds an item to one of the run's lists, and tells the run-edited listeners. A segment, or the
// segments of a stock, that the run lacks join its members along their subroutes.
void ROUTE_run_add_item(Tag run, Tag item, RunItemKind kind);
// Gives the run the id and the lists, its members along the subroutes of their chains.
void ROUTE_run_set_items(Tag run, const std::string& id, const Tags& from, const Tags& to,
                         const Tags& members);
// Turns the component round in the run, so that the run passes it the other way.
void ROUTE_run_flip_component(Tag run, Tag component);
// Whether the run passes the component the other way round.
bool ROUTE_run_is_component_flipped(Tag run, Tag component);
// Takes the item out of that list of the run, and tells the run-edited listeners.
void ROUTE_run_remove_item(Tag run, Tag item, RunItemKind kind);
// Oldest first.
Tags ROUTE_run_ask_runs_in_part(Tag part);
// The segments of the run's members, in the order of the members.
Tags ROUTE_ask_run_segments(Tag run);

// What a comparison of the run with another part found, as bits; 0 when it was not compared.
enum RunCompareStatus : unsigned {
  kCompareMissing = 0x2,
  kCompareExtra = 0x4,
  kCompareDiscrepancyItems = 0x20,
  kCompareNewRouting = 0x40,
  kCompareDifferentRouting = 0x80,
  kCompareSpecification = 0x100,
};
unsigned ROUTE_run_ask_compare_status(Tag run);
// The specification that the comparison found, for kCompareSpecification.
std::string ROUTE_run_ask_compare_specification(Tag run);
// Stores both and asks the run navigator to refresh the run's rows.
void ROUTE_run_set_compare_status(Tag run, unsigned status, const std::string& specification);
// The kind of run that the routing model gives it; empty for none.
std::string ROUTE_run_ask_run_type(Tag run);
void ROUTE_run_set_run_type(Tag run, const std::string& type);

// A run's status, as the routing model last stored it, and its validity, which is one of the
// first two.
enum RunStatus : int { kRunSound = 0, kRunBroken = 1, kRunInError = 2 };
int ROUTE_run_ask_run_status(Tag run);
// Stores the status and asks the run navigator to refresh the run's rows.
void ROUTE_run_set_run_status(Tag run, int status);
// Broken when the run lacks a From or a To item, its members do not lead from the first to the
// second, or one of its segments has no stock; else sound.
int ROUTE_run_is_run_valid(Tag run);
void ROUTE_delete_run(Tag run);

// The listing window's lines on a run: its id, its From items, members and To items.
void ROUTE_run_list_run_info(Tag run);
// On a routing: its name, and each of its runs.
void ROUTE_run_list_routing_info(Tag routing);

// Draws the lines of the runs; display work only.
void ROUTE_show_run_line(std::span<const Tag> runs);

// Routings
Tags ROUTE_ask_routings_in_part(Tag part);
// A new, empty routing, told to the routing-created listeners.
Tag ROUTE_create_routing(Tag part, std::string_view name);
std::string ROUTE_ask_routing_name(Tag routing);
// Tells the routing-edited listeners.
void ROUTE_rename_routing(Tag routing, std::string_view name);
// In their order in the routing.
Tags ROUTE_ask_routing_runs(Tag routing);
// The null tag for a run outside any routing.
Tag ROUTE_ask_run_routing(Tag run);
// Takes the run out of any other routing first. Tells the routing-edited listeners.
void ROUTE_run_add_run_to_routing(Tag routing, Tag run);
void ROUTE_run_remove_run_from_routing(Tag routing, Tag run);
// The listeners hear of the routing's deletion while its runs are still in it.
void ROUTE_delete_routing(Tag routing);
// Deletes the runs first, then the routing.
void ROUTE_delete_routing_and_runs(Tag routing);

// The routing model's changes to runs and routings, each with the object, fired as they happen
// and never by an undo. A run made in a routing is told as created, then the routing as edited.
CallbackReason<Tag>& ROUTE_run_created_reason();
CallbackReason<Tag>& ROUTE_run_edited_reason();
CallbackReason<Tag>& ROUTE_run_deleted_reason();
CallbackReason<Tag>& ROUTE_routing_created_reason();
// With the routing, the runs that joined or left it: none when only its name changed.
CallbackReason<Tag, const Tags&>& ROUTE_routing_edited_reason();
CallbackReason<Tag>& ROUTE_routing_deleted_reason();
// A new stock, once it lies on its segments.
CallbackReason<Tag>& ROUTE_stock_created_reason();
// The stocks that an update fitted to their segments again, or to another definition, each once,
// when the update has ended.
CallbackReason<const Tags&>& ROUTE_stock_edited_reason();
// A stock that the update is about to delete, while it is still there.
CallbackReason<Tag>& ROUTE_stock_deleted_reason();
// Asks the run navigator to refresh the rows of an object.
CallbackReason<Tag>& ROUTE_run_nav_update_node_reason();
// Asks the run navigator to select and highlight the rows of the objects, or to let them go.
CallbackReason<const Tags&, bool>& RUN_NAV_highlight_nodes_and_items_reason();
// The reference id that a member has in its run: none until one is given, and it may be empty.
std::optional<std::string> ROUTE_run_ask_item_ref_id(Tag member);
bool ROUTE_run_is_active(Tag run);
void ROUTE_run_set_active(Tag run, bool active);
// Whether Assemble brought the run up from the runs of the sub-assemblies.
bool ROUTE_run_is_assemble_run(Tag run);
void ROUTE_run_set_assemble_run(Tag run, bool assembled);

// What the mechanical application keeps in a part.
struct MechDataRoot {
  Tag active_run = kNullTag;
};
MechDataRoot ROUTE_get_mech_data_root(Tag part);

// Oldest first. For a component too.
Tags ROUTE_ask_segment_runs(Tag segment);
// The first run of a segment, a component or a stock; the null tag when it is in none.
Tag ROUTE_run_return_owning_run(Tag object);

enum class SubrouteFlow { kUnassigned = 0, kForward = 1, kBackward = 2 };

// The null tag when the segment is not in the run.
Tag ROUTE_ask_segment_run_subroute(Tag segment, Tag run);
SubrouteFlow ROUTE_ask_subroute_flow(Tag subroute);
// Whether another product set the subroute's flow, which the library must leave as it is.
bool ROUTE_is_subroute_flow_fixed(Tag subroute);
// Oldest first.
Tags ROUTE_run_ask_subroutes(Tag run);
// True when the flow runs from the segment's end to its start.
bool ROUTE_is_segment_flow_dir_reversed(Tag segment, Tag subroute);
// kUnassigned takes the subroute's flow away.
void ROUTE_set_subroute_flow(Tag subroute, SubrouteFlow flow);
// Turns the flow of every subroute of the run that has one; false when none has.
bool ROUTE_reverse_run_flow(Tag run);

// Stub items: the placeholders of a run for a part still to be placed or assigned. A stub's point
// carries the characteristics that the part must have.
bool ROUTE_is_route_stub_item(Tag object);
bool ROUTE_is_route_virtual_stub_item(Tag stub);
// A new stub of the part with its point at the position.
Tag ROUTE_create_stub_item(Tag part, std::string_view reference_id, const Vec3& position);
// The part placed or assigned for the stub; the null tag while there is none.
Tag ROUTE_stub_item_ask_item_tag(Tag stub);
// The stubs that the part was placed or assigned for.
Tags ROUTE_ask_stub_items_of_item(Tag item);
// The null tag for a stub without a point.
Tag ROUTE_stub_item_ask_condemned_point(Tag stub);
std::string ROUTE_stub_item_ask_ref_id(Tag stub);
bool ROUTE_stub_item_is_suppressed(Tag stub);
void ROUTE_stub_item_set_suppressed(Tag stub, bool suppressed);

namespace KXS::Routing {
bool IsRun(Tag object);
bool IsRouting(Tag object);
std::string GetRunId(Tag run);
// True for the kinds of object that can be in a run: segments, components and stock.
bool IsValidObjectToGetOwningRuns(Tag object);
// The list of the run that the item is in; kNone when it is in none.
RunItemKind GetRunItemType(Tag run, Tag item);
// The stub's routing reference id: its own reference id as the routing names it.
std::string GetRoutingStubReferenceId(Tag stub);
// The component becomes the part placed for the stub.
void AssignComponentToStubItem(Tag component, Tag stub);
void LogStubForDelete(Tag stub);
// Whether the run's member meets other items of the run at each of its ends: a segment at each
// of its control points another of the run's segments or a port of one of its components, a
// component at each of its ports one of the run's segments.
bool HasConnectedMemberAttribute(Tag run, Tag member);
// Has the update look at the part's routings again once their runs have changed.
void LogRoutingsForCleanUp(Tag part);
// Writes the part's routings and runs, with their items, to a ZEQXML file: non-zero on success,
// 0 when the file cannot be written.
int ROUTE_zeqxml_export_mech_data(Tag part, const std::string& file);
}  // namespace KXS::Routing
