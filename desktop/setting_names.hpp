#pragma once
// A stored setting named as the user knows it: a project file that is refused for one of its
// settings points at the control that makes it, in the interface's language, and still names the
// file's key for whoever opens the file.

#include <QString>

namespace varnholt {

// The label of the control that sets `key` (a solve settings key such as "starting_pot", or a
// set-up record key such as "boardText"), as the set-up page (or, for the iteration limit, the
// threads and the street, the page that shows them) words it, translated now; the key itself for
// one no control sets. `tournament`: as the page's tournament layout words it ("Pot size").
QString settingName(const char* key, bool tournament = false);

}  // namespace varnholt
