// Opens the route lists' dialogs of formats, filters and the stock report, as the commands that
// call them do, and prints what each hands back.
#include "console/fixtures.h"
#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/devices.h"
#include "host/routing/legacy_characteristics.h"
#include "host/system/memory.h"
#include "host/system/text.h"
#include "host/system/text_files.h"
#include "lumvar/route_lists.h"
#include "rlist/filters.h"
#include "rlist/format_dialogs.h"
#include "rlist/route_list_objects.h"
#include "rlist/stock_report.h"

namespace {

using console::Words;

// The numbers are the list types that the route-list functions take; a scenario uses the words.
constexpr host::Spelling<int> kLists[] = {{1, "connections"}, {2, "components"}};

// Names the three responses that the scenarios tell apart by word; another value comes out as its
// number, so an unexpected response still shows in the transcript.
std::string response_word(Response response) {
  switch (response) {
    case Response::kOk:
      return "OK";
    case Response::kCancel:
      return "Cancel";
    case Response::kBack:
      return "Back";
    default:
      return formatted("%d", static_cast<int>(response));
  }
}

// A null tag becomes "none" here, so om::label is called with real tags only.
std::string object_word(Tag object) { return object ? om::label(object) : "none"; }

// Gives both dialogs one form of line, so their transcripts compare easily. A cancelled filter
// dialog that hands back nothing reads "Define Filter: Cancel, none, name none".
void tell(std::string_view dialog, Response response, Tag object,
          const std::optional<std::string>& name) {
  // A name is put in quotes, which keeps an empty name apart from no name at all.
  host::notice(formatted("%s: %s, %s, name %s", dialog, response_word(response),
                         object_word(object), name ? host::in_quotes(*name) : "none"));
}

// Reads its one operand and checks for the end of the words before the dialog opens; then passes
// the three parts of the result to tell.
void define_format(Words& words) {
  const int list = console::expect<int>(words, kLists);
  words.expect_end();
  console::run_audited([&] {
    const DefineFormatResult result = UI_RLIST_define_format(list, 0);
    tell("Define Format", result.response, result.format, result.name);
  });
}

// Works as define_format does, with the filter in place of the format.
void define_filter(Words& words) {
  const int list = console::expect<int>(words, kLists);
  words.expect_end();
  console::run_audited([&] {
    const DefineFilterResult result = UI_RLIST_define_flt(list);
    tell("Define Filter", result.response, result.filter, result.name);
  });
}

// The types that a stock report's field can be given on the command line; "text" stands for
// kString.
constexpr host::Spelling<LegacyCharxType> kTypes[] = {
    {LegacyCharxType::kInteger, "integer"},
    {LegacyCharxType::kReal, "real"},
    {LegacyCharxType::kString, "text"},
};

// stock-report TITLE TYPE... on DEVICE...
void stock_report(Words& words) {
  std::vector<UF_EPLIB_charx_s> fields;
  // Reads pairs of title and type until the word "on". "OD real MATERIAL text on" gives two
  // fields, and "on" at once gives none; it follows that no field can have the title "on".
  while (!words.accept("on")) {
    // The title comes before the type in the words, so it must be read first. No value is set,
    // since the dialog is offered fields and not characteristics of a device.
    UF_EPLIB_charx_s field{.title = words.text()};
    field.type = console::expect<LegacyCharxType>(words, kTypes);
    fields.push_back(field);
  }
  // Whatever follows "on" is taken as devices, so this must come after the loop.
  const Tags devices = words.objects();
  console::run_audited([&] { UI_RLIST_stock_report_dialog(fields, devices); });
}

// A route-list file line by line; an empty line shows as "|", so that a transcript can see it.
void show_route_list_file(Words& words) {
  const std::string name = words.text();
  const auto lines = CFI_read_lines(name);
  // No value means that the file could not be had; a file that exists but has no lines passes this
  // test and prints nothing.
  if (!lines) return host::notice("no file " + name);
  for (const std::string& line : *lines) host::notice(line.empty() ? "|" : line);
}

// As another product calls it: the response and what came back through the pointers.
void define_format_exported(Words& words) {
  const int list = console::expect<int>(words, kLists);
  words.expect_end();
  console::run_audited([&] {
    // Both start as null so that the line below has something defined to show if the call leaves
    // them untouched.
    Tag format = kNullTag;
    char* name = nullptr;
    // The two pointers select the exported overload, which returns the response as an int and
    // hands the rest back through them.
    const int response = UI_RLIST_define_format(list, 0, &format, &name);
    host::notice(formatted("UI_RLIST_define_format: %d, %s, name %s", response, object_word(format),
                           name ? host::in_quotes(name) : "null"));
    // The name belongs to the caller once it is handed back, and is freed after its last use in
    // the notice.
    SM_free(name);
  });
}

const console::Verb kVerbs[] = {
    {"define-format-exported", "connections|components",
     "open Define Format through its exported form", define_format_exported},
    {"show route-list-file", "NAME", "list the lines of a route-list file, empty ones as |",
     show_route_list_file},
    {"find-format", "NAME connections|components [as NICKNAME]",
     "find the first format of that name and list",
     [](Words& words) {
       const std::string name = words.text();
       const int list = console::expect<int>(words, kLists);
       const Tag format = UI_RLIST_find_format(name, list);
       // Stops before name_if_asked, so a nickname is not given to a null tag.
       if (!format) throw host::Refusal{"there is no format " + name};
       words.name_if_asked(format);
     }},
    {"define-format", "connections|components", "open Define Format on the list", define_format},
    {"define-filter", "connections|components", "open Define Filter on the list", define_filter},
    {"find-filter", "NAME [as NICKNAME]", "find the first filter of that name",
     [](Words& words) {
       const Tag filter = RLIST_get_flt_tag_from_name(words.text());
       // As for formats, a filter that was not found ends the verb before a nickname can be given.
       if (!filter) throw host::Refusal{"there is no such filter"};
       words.name_if_asked(filter);
     }},
    {"rename-format", "FORMAT NAME", "give a format a name, even one in use, as a file load may",
     [](Words& words) {
       // The format is read in a statement of its own: C++ does not fix the order in which
       // arguments are evaluated, so two reads inside one call could take the words in the wrong
       // order.
       const Tag format = words.object();
       RLIST_set_format_name(format, words.text());
     }},
    {"stock-definition", "DEVICE OBJECT",
     "let the device's stock definition give it the characteristics of the object",
     [](Words& words) {
       // The first word is the device, and its definition is looked up at once; the second is the
       // object that supplies the characteristics.
       const Tag definition = ELEC_ask_item_definition(words.object());
       const Tag object = words.object();
       // Checked before the definition is changed, so that surplus words are met while nothing has
       // been altered yet.
       words.expect_end();
       KXS::Routing::ItemDefinition::SetDefiningVQObject(definition, object);
     }},
    {"stock-report", "[TITLE integer|real|text]... on DEVICE...",
     "open the Stock Report dialog with these fields offered", stock_report},
};

}  // namespace
