#pragma once
// Makes Qt Quick layouts take their children's current sizes after many of them changed at once.

class QObject;

namespace varnholt {

// Qt 6.4's layouts keep the size a child had when the child changes while the layout already
// waits for its next polish: of several children that change in one pass (a retranslation sets
// every text of the window at once) only the first is measured again, and the layouts of a closed
// popup, which never polish, keep the old widths of all the others until the popup has been shown
// twice ("Abbr…" for "Abbrechen"). Walks every item under `root` (popups and their contents
// included) and lets each layout, innermost first, measure each child anew.
void remeasureLayouts(QObject* root);

// The same for the content of every Qt Quick window of the application.
void remeasureAllLayouts();

}  // namespace varnholt
