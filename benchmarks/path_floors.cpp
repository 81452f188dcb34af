#include "path_floors.h"

#include <algorithm>
#include <vector>

#include "host/display/highlight.h"
#include "host/display/temporary.h"
#include "host/display/transform_path.h"
#include "host/geometry/update.h"
#include "host/journal/control_points.h"
#include "host/journal/preferences.h"
#include "host/journal/segments.h"
#include "host/journal/session.h"
#include "host/journal/stock.h"
#include "host/journal/update.h"
#include "host/part/context.h"
#include "host/routing/application_view.h"
#include "host/routing/characteristics.h"
#include "host/routing/preferences.h"
#include "host/routing/segments.h"
#include "host/routing/stock.h"
#include "host/siblings/component_library.h"
#include "host/system/errors.h"
#include "host/system/modules.h"
#include "host/system/objects.h"
#include "host/system/text.h"
#include "path_models.h"
#include "system/store.h"

namespace bench {
namespace {

namespace TPB = KXS::Routing::TransformPathBuilder;
using VQOpen::Routing::CharacteristicList;
using VQOpen::Routing::CheckExisting;

constexpr int kLoadAsHostLibrary = 2;

Tag nicknamed(const std::string& nickname) { return host::find_nicknamed(nickname); }

KXS::RovatComp::IComponentLibrary& component_library() {
  void* library = LDR_load_module("librovatcomp", "ROVATCOMP_init_module", kLoadAsHostLibrary);
  if (!library) ERROR_internal("the component library does not load");
  return *static_cast<KXS::RovatComp::IComponentLibrary*>(library);
}

CharacteristicList characteristic_list(const CharxMap& characteristics) {
  CharacteristicList list = unjournaled<VQOpen::Preferences::RoutingPartLibrary>().CreateCriteria();
  component_library().FillCharacteristicList(characteristics, list);
  return list;
}

}  // namespace

Work offset_path_with_default_stock(int control_points) {
  const int applies = offset_applies(control_points);
  return undone([applies] {
    const Tag part = CONTEXT_ask_work_part();
    const CheckExisting merge = ROUTE_ask_app_view_merge_dup_rcps(ROUTE_ask_current_app_view())
                                    ? CheckExisting::kCheck
                                    : CheckExisting::kDontCheck;
    const auto rcps = unjournaled<VQOpen::Routing::ControlPointCollection>();
    const auto segments = unjournaled<VQOpen::Routing::SegmentManager>();
    const auto stocks = unjournaled<VQOpen::Routing::StockCollection>();
    const auto update = unjournaled<VQOpen::Update>();
    const auto session = unjournaled<VQOpen::Session>();
    const LibraryChoice stock = ROUTE_AskPrefsStock();
    const CharacteristicList entry = characteristic_list(stock.entry);
    const CharacteristicList applied = characteristic_list(stock.applied);
    const std::string tile = ROUTE_ask_current_tile();
    Tag last = rcps.CreateAtPosition(part, kOffsetPathStart, merge).rcp;
    for (int i = 0; i < applies; ++i) {
      const Tag next = rcps.CreateAtWcsOffset(part, last, kOffsetPathStep, merge).rcp;
      const Tag segment = segments.CreateLineSegment(part, last, next);
      stocks.Refresh(part);
      if (stocks.AddStock(segment, entry, applied, stocks.GetStockStyle(), tile) !=
          ErrorCode::kOk) {
        ERROR_internal("the default stock cannot be assigned");
      }
      stocks.Refresh(part);
      for (const Tag changed : {segment, last, next}) UPDATE_log_entity_to_update(changed);
      update.DoUpdate(session.GetNewestUndoMark());
      last = next;
    }
  });
}

Work copies_previewed_at_each_drag(int segments) {
  Tags given;
  for (int i = 1; i <= segments; ++i) given.push_back(nicknamed(preview_segment(segments, i)));
  return [given] {
    {
      const DisplaySeries series;
      for (const Tag object : given) DSS_HILT_highlight_object(object);
    }
    Tags drawn;
    for (const Tag segment : given) {
      const SegmentEnds ends = ES_ROUTE_ask_segment_end_objs(segment);
      drawn.insert(drawn.end(), {segment, ends.start, ends.end});
    }
    const Tag stock = ES_ROUTE_ask_segment_stock(given.front()).front();
    drawn.push_back(ES_ROUTE_ask_segment_end_objs(given.front()).start);
    drawn.push_back(ES_ROUTE_ask_segment_end_objs(given.back()).end);
    for (const Tag body : ROUTE_stock_ask_bodies(stock)) drawn.push_back(body);
    std::ranges::sort(drawn);
    const auto repeated = std::ranges::unique(drawn);
    drawn.erase(repeated.begin(), repeated.end());
    std::vector<TPB::DrawnObject> objects;
    objects.reserve(drawn.size());
    for (const Tag object : drawn) objects.push_back({object, Transform{}});

    TemporaryDisplay preview;
    for (int drag = 1; drag <= kPreviewDrags; ++drag) {
      preview.restart();
      const Transform motion = Transform::translation({kPreviewDragStep * drag, 0, 0});
      Transform power = motion;
      for (int copy = 1; copy <= kPreviewCopies; ++copy, power = motion * power) {
        TPB::DrawObjects(power, objects);
      }
    }
    preview.erase();
    const DisplaySeries series;
    for (const Tag object : given) DSS_HILT_unhighlight_object(object);
  };
}

}  // namespace bench
