// Bend Report: lists the bends of one stock for a tube-bending machine or a drawing.
#pragma once

void route_bend_report();
