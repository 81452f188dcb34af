#include "stock_report_floors.h"

#include <map>
#include <string>

#include "host/display/highlight.h"
#include "host/display/redraw.h"
#include "host/display/temporary.h"
#include "host/geometry/frames.h"
#include "host/routing/bends.h"
#include "host/routing/stock.h"
#include "host/system/text.h"
#include "host/ui/messages.h"
#include "system/store.h"

namespace bench {
namespace {

Tag nicknamed(const std::string& nickname) { return host::find_nicknamed(nickname); }

}  // namespace

Work fif_lines(int bends) {
  return [tube = nicknamed(formatted("tube_%d", bends))] {
    const auto info = ROUTE_bend_report_get_segment_info(tube);
    for (const Tag body : ROUTE_stock_ask_bodies(info->stock)) DSS_HILT_highlight_object(body);
    DSS_REFRSH_refresh_display();
    const ROUTE_bend_report_xyz_s points = ROUTE_bend_report_generate_xyz_report(*info);
    const Transform wcs = WCS_ask_frame();
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
      DSS_TEMP_display_text(wcs.point(points[i].position), formatted("%d", i));
    }
    std::map<double, std::size_t> radii;
    for (const BendPoint& point : points) {
      if (radii.try_emplace(point.radius, radii.size()).second) {
        listUIaddLine(formatted("%.8f", point.radius));
      }
    }
    for (const BendPoint& point : points) {
      const auto& [x, y, z] = point.position;
      listUIaddLine(formatted("%.6f %.6f %.6f X", x, y, z));
      listUIaddLine(formatted("%u 0 0", radii[point.radius]));
    }
    for (const Tag body : ROUTE_stock_ask_bodies(info->stock)) DSS_HILT_unhighlight_object(body);
  };
}

}  // namespace bench
