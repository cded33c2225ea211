#pragma once
// The node answers a project file keeps: the five caches the results page reads for a node when
// there is no live solve. A damaged answer refuses the whole file, as a damaged result does: a
// node shown from half a cache, or one whose cache was dropped while the file still lists it,
// would show the user something no solve said.

#include <QString>
#include <QVariantMap>
#include <optional>

namespace varnholt {

// The node a cache item or a lock record belongs to: its "nodeIndex" when that is a whole number
// from 0 up and, with a tree (`nodeCount` ≥ 0), below the tree's node count. Any other item
// belongs to no node and is dropped, never truncated onto another node.
std::optional<int> itemNode(const QVariantMap& item, int nodeCount);

// The seat of an item of "seatHandCombosByNode": "OOP" or "IP" in any letter case, blanks
// around it allowed; an item of any other seat is dropped.
std::optional<QString> seatOf(const QVariantMap& item);

// Why the "nodeCaches" member cannot be what the node queries answered; empty when it can. Only
// items that belong to a node are judged. Refused: data of another shape than the query's;
// frequencies, probabilities and equities outside 0..1; combos outside 0..1326; a combo's or a
// seat's hand weight outside 0..1, a cell's weight outside 0..12·1326; EVs beyond the figures the
// results allow; names longer than any a solve writes; card texts that are no card. JSON null is
// what the writer makes of an EV or equity there is none of (an action no hand takes).
QString nodeCachesProblem(const QVariantMap& caches, int nodeCount);

}  // namespace varnholt
