// The piping report: the user names a .csv file, which gets a line for every stock, component
// and port of the work part, with the columns that the routing preferences name; a program that
// they name may then work on the file.
#include "piping/piping_report.h"

#include <sstream>
#include <unordered_map>

#include "host/part/attributes.h"
#include "host/part/entity_types.h"
#include "host/routing/characteristics.h"
#include "host/routing/connections.h"
#include "host/routing/piping.h"
#include "host/routing/ports.h"
#include "host/routing/runs.h"
#include "host/routing/stock.h"
#include "host/system/text_files.h"
#include "host/ui/file_box.h"
#include "host/ui/messages.h"
#include "piping/conflicts.h"

namespace {

// Reads the column names and an optional program from the preferences, asks for a path, writes the
// lines and then starts the program on the finished file. Each line joins the named columns,
// looked up in as many as three maps in turn, with eight fixed columns on the object, its port,
// the run and the connected port. Settings are kept once they have loaded, whereas the part's
// attributes and the table of runs are gathered again for each report.
constexpr char kExtension[] = ".csv";
// Longer texts are cut to these lengths, not refused. A column name is cut before it is used, so
// the shortened name is both the heading and the title looked up.
constexpr std::size_t kMostColumnBytes = 50;
constexpr std::size_t kMostSingleListBytes = 128;
constexpr std::size_t kMostProgramBytes = 256;
constexpr std::size_t kMostPortNameBytes = 30;

// The order must match that of the `fixed` values in write(), or headings and values drift apart.
constexpr const char* kFixedHeaders[] = {"start/end", "runid",   "id",         "type",
                                         "portid",    "portnam", "connportid", "connportnam"};

struct ReportSettings {
  std::vector<std::string> columns;
  std::string post_processor;
  // Stays false while no column is named; the report is then not written.
  bool loaded = false;
};

void piping_report_preference_not_found(const char* preference) {
  mtWarningDialog("Preference Not Found", {"Routing Preference not Found: ", preference});
}

void load(ReportSettings& settings) {
  const std::vector<std::string> program = ROUTE_ask_user_preferences("PIPING_REPORT_POST_PROCESS");
  if (!program.empty()) settings.post_processor = truncated(program.front(), kMostProgramBytes);
  std::vector<std::string> columns = ROUTE_ask_user_preferences("PIPING_REPORT_DEFINITIONS");
  if (columns.size() == 1) columns.front() = truncated(columns.front(), kMostSingleListBytes);
  // Empty names go before the check below, so a preference that holds nothing but empty strings is
  // reported as not found.
  std::erase_if(columns, [](const std::string& column) { return column.empty(); });
  if (columns.empty()) return piping_report_preference_not_found("PIPING_REPORT_DEFINITIONS");
  for (std::string& column : columns) column = truncated(column, kMostColumnBytes);
  settings.columns = std::move(columns);
  settings.loaded = true;
}

// A successful load lasts as long as the static object, so later changes to the preferences are
// not seen. A failed one is tried again, with its warning, at the next call.
const ReportSettings& piping_report_load_settings() {
  static ReportSettings settings;
  if (!settings.loaded) load(settings);
  return settings;
}

enum class RunEnd { kStart, kEnd };

struct PortRun {
  std::string run_id;
  RunEnd end;
};

// The runs whose From or To items hold each port; the first run that holds a port tells.
class RunTable {
 public:
  RunTable() {
    for (const Tag run : ROUTE_run_ask_runs_in_part(RM_ask_current_part())) {
      const std::string id = KXS::Routing::GetRunId(run);
      // From items are added before To items, and try_emplace leaves an existing entry alone. A
      // port found in both lists of one run is therefore reported as its start.
      add(ROUTE_run_ask_from_items(run), id, RunEnd::kStart);
      add(ROUTE_run_ask_to_items(run), id, RunEnd::kEnd);
    }
  }

  const PortRun* find(Tag port) const {
    const auto found = ports_.find(port);
    return found == ports_.end() ? nullptr : &found->second;
  }

 private:
  void add(const Tags& items, const std::string& id, RunEnd end) {
    for (const Tag item : items) {
      // Keyed by the port occurrence, not by the run's item, because find() is asked with the
      // ports that the report lists. Items that are no ports are skipped.
      if (KXS::Routing::IsPort(item)) ports_.try_emplace(port_occurrence_of_item(item), id, end);
    }
  }

  std::unordered_map<Tag, PortRun> ports_;
};

// The sources are borrowed pointers, so the maps behind them must outlive the call of write() that
// takes the line.
struct ReportLine {
  const char* type = nullptr;
  Tag object = kNullTag;
  Tag port = kNullTag;
  ReportSources sources;
};

class ReportWriter {
 public:
  ReportWriter(CfiFile& file, const std::vector<std::string>& columns)
      : file_{file}, columns_{columns} {
    for (const auto& attribute : KXS::Attr::GetUserAttributes(RM_ask_current_part())) {
      // Only text attributes of the part are taken over; a column that matches one of another type
      // finds nothing here.
      if (const auto* text = std::get_if<std::string>(&attribute.value)) {
        attributes_.emplace(attribute.title, *text);
      }
    }
  }

  void write_all() {
    write_header();
    const Tag part = RM_ask_current_part();
    for (const Tag stock : ES_cycle_entities_by_type(part, EntityType::kStock)) {
      const CharxMap own = ROUTE_AskAllCharx(stock);
      const Tag data = KXS::Routing::GetStockData(stock);
      const CharxMap of_data = data == kNullTag ? CharxMap{} : ROUTE_AskAllCharx(data);
      // A column is sought on the stock itself, then in its stock data, and last among the part's
      // attributes.
      write({"Stock", stock, kNullTag, {&own, &of_data, &attributes_}});
      write_ports(stock, ROUTE_ask_object_ports(stock), "StockPort");
    }
    for (const Tag component : ES_cycle_entities_by_type(part, EntityType::kComponent)) {
      const CharxMap own = ROUTE_AskAllCharx(component);
      write({"Component", component, kNullTag, {&own, nullptr, &attributes_}});
      write_ports(component, ROUTE_find_port_occs(component), "ComponentPort");
    }
  }

 private:
  void write_header() {
    std::string line;
    // Each named column brings its own comma, so the fixed ones can follow directly: "NPS" and
    // "SPEC" give "NPS,SPEC,start/end,runid" and so on.
    for (const std::string& column : columns_) line += column + ",";
    line +=
        joined(std::vector<std::string>(std::begin(kFixedHeaders), std::end(kFixedHeaders)), ",");
    file_.write_line(line);
  }

  void write_ports(Tag owner, const Tags& ports, const char* type) {
    for (const Tag port : ports) {
      const CharxMap own = ROUTE_AskAllCharx(port);
      // Ports have no fallback to their owner or the part, so a column that a port lacks stays
      // empty on its line.
      write({type, owner, port, {&own, nullptr, nullptr}});
    }
  }

  void write(const ReportLine& report) {
    std::string line;
    for (const std::string& column : columns_) {
      // A missing value still adds its comma, which keeps the later columns in place.
      line += piping_report_column(column, report.sources).value_or("") + ",";
    }
    const Tag connected =
        report.port == kNullTag ? kNullTag : ROUTE_ask_port_connected_port(report.port);
    // The run is looked up only for a connected port. An unconnected one leaves "start/end" and
    // "runid" empty even if a run holds it.
    const PortRun* run = connected == kNullTag ? nullptr : runs_.find(report.port);
    const std::vector<std::string> fixed{run == nullptr               ? ""
                                         : run->end == RunEnd::kStart ? "start of"
                                                                      : "end of",
                                         run == nullptr ? "" : run->run_id,
                                         std::to_string(report.object),
                                         report.type,
                                         tag_text(report.port),
                                         name_of(report.port),
                                         tag_text(connected),
                                         name_of(connected)};
    file_.write_line(line + joined(fixed, ","));
  }

  static std::string tag_text(Tag object) {
    return object == kNullTag ? std::string{} : std::to_string(object);
  }

  static std::string name_of(Tag port) {
    return port == kNullTag ? std::string{}
                            : truncated(KXS::OM::UserObjectName(port), kMostPortNameBytes);
  }

  CfiFile& file_;
  const std::vector<std::string>& columns_;
  CharxMap attributes_;
  // Filled once when the writer is made, so each port needs a lookup and not a walk over all the
  // runs.
  RunTable runs_;
};

// Null when the user would not replace the file, or it could not be opened.
std::unique_ptr<CfiFile> open_report(const std::string& path) {
  // Asking for a new file first makes an existing one show up as kFileExists, so nothing is
  // replaced before the user has answered Yes.
  OpenedFile opened = CFI_open_file(path, FileOpenMode::kCreateNew);
  if (opened.status == ErrorCode::kFileExists) {
    const Response answer =
        mtErrorDialog("File already exists!", "File already exists.  Overwrite?",
                      {{"Yes", Response::kYes}, {"No", Response::kNo}});
    if (answer != Response::kYes) return nullptr;
    opened = CFI_open_file(path, FileOpenMode::kReplace);
  }
  // Reached after a failure of either attempt; a refusal to overwrite has already returned without
  // this message.
  if (!opened.file) mtErrorDialog("Error Opening File!", "File Could not be opened.");
  // The move is needed because a member of a local object is not moved implicitly on return, and a
  // unique_ptr cannot be copied.
  return std::move(opened.file);
}

// The program gets the report's path as its one argument, and no command processor reads it
// unless the program is a batch script, which cannot be handed a path that holds a "%".
void post_process(const std::string& program, const std::string& path) {
  if (is_batch_script(program) && path.find('%') != std::string::npos) {
    mtErrorDialog("Piping Report",
                  {"A batch script cannot be given a report whose path holds \"%\":", path});
    return;
  }
  const int status = is_batch_script(program) ? SYS_run_batch_script(program, path)
                                              : SYS_run_program(program, {path});
  // Only a negative status is reported; zero and positive ones pass without a message.
  if (status < 0) mtErrorDialog("Piping Report", {"The program could not be started:", program});
}

}  // namespace

std::string piping_report_value(const CharxValue& value) {
  switch (value.GetType()) {
    case CharxType::kInteger:
      return std::to_string(value.GetInteger());
    case CharxType::kReal: {
      std::ostringstream text;
      // The stream's default format keeps six significant digits: 0.5 gives "0.5", and 1234567.0
      // gives "1.23457e+06".
      text << value.GetReal();
      return text.str();
    }
    case CharxType::kString:
      return value.GetString();
    case CharxType::kReference:
      // The empty text still counts as a value that was found, so piping_report_column does not go
      // on to the next source.
      return {};
  }
  return {};
}

// The first source that holds the column decides, even when its value is empty. Null sources are
// skipped, and no value at all means that none of them has the column.
std::optional<std::string> piping_report_column(const std::string& column,
                                                const ReportSources& sources) {
  for (const CharxMap* source : {sources.first, sources.second, sources.attributes}) {
    if (source == nullptr) continue;
    if (const auto found = source->find(column); found != source->end()) {
      return piping_report_value(found->second);
    }
  }
  return std::nullopt;
}

std::string piping_report_path(const std::string& typed) {
  // The comparison heeds case: "out" becomes "out.csv" and "out.csv" stays, while "out.CSV"
  // becomes "out.CSV.csv".
  return typed.ends_with(kExtension) ? typed : formatted("%s%s", typed, kExtension);
}

// Judged by the ending alone and in any case, so "run.Cmd" counts as a batch script.
bool is_batch_script(const std::string& program) {
  const std::string upper = to_upper(program);
  return upper.ends_with(".BAT") || upper.ends_with(".CMD");
}

void route_piping_report() {
  const ReportSettings& settings = piping_report_load_settings();
  // The user has already been told about the missing preference while it was loading.
  if (!settings.loaded) return;
  const std::optional<std::string> typed = BUI_create_filebox(
      "Designate the .csv output file", "Designate the .csv output file", kExtension);
  if (!typed) return;
  const std::string path = piping_report_path(*typed);
  {
    // Owned by this block, so the file object is gone before the program below is started on the
    // same path.
    const std::unique_ptr<CfiFile> file = open_report(path);
    if (!file) return;
    ReportWriter{*file, settings.columns}.write_all();
  }
  if (!settings.post_processor.empty()) post_process(settings.post_processor, path);
}
