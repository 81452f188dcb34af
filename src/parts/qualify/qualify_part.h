// Qualify Part: declares what kind of routing part the work part is, and maintains the ports,
// anchors, paths and cross sections that make it one.
#pragma once

void route_qualify_part();
