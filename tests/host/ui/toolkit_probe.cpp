// A dialog with one item of each kind, for the toolkit's own scenarios.
#include "console/verbs.h"
