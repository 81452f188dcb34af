// Remove Part: takes placed routing parts out of the work part, as many rounds as the user likes.
#pragma once

void route_remove_part();
