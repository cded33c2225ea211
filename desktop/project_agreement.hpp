#pragma once
// Whether the parts of a project file agree with each other. Each part has passed its own checks
// before this is asked (project_results, solve_settings, project_caches); here the parts meet: the
// node records against the rules of the game, the stored solve settings against the tree and
// figures they were solved into, and every cached answer against the node it is stored for. A
// file the application writes never contradicts itself, so a contradiction refuses the file with
// one line that names it, instead of showing impossible hands or re-solving another spot.
//
// One walk over the tree's compact records, and the cached answers
// and both ranges beside it: cheap next to reading the file.

#include <QString>
#include <QVariantMap>

namespace varnholt {

struct ResultsSection;

// Why the results section, the stored solve settings (`settings`, empty when the file holds
// none) and the cached answers (`caches`, the file's "nodeCaches") of a project with results
// contradict each other; empty when they agree. Asked in this order:
// - the node records: the root is OOP's decision at the starting pot with nothing put in; every
//   pot is the starting pot plus what both seats have put in, neither more than the stack; no
//   seat takes back chips; a seat's bet or check hands the turn to the other seat, a fold ends
//   the hand, and a call or IP's check ends the street's betting; a card is dealt only there
//   (or after both are all in), turn before river and never past the river, to OOP's turn to act;
// - the stored settings against the tree: its starting pot and stack, the board its summary,
//   streets and dealt cards show, the deck its cards come from, each seat's hands at the root
//   (exactly its range's on that board), the utility model its figures are in, a cash spot's
//   rake against what the EVs lost to it, a tournament's payouts against its EVs, the iteration
//   limit against the iterations run;
// - every cached answer against its node: answers only at decisions, one probability and EV per
//   action, the node's own action names and types, hands of the seat acting there (or of the
//   seat the answer is for) that hold no card of the node's board.
QString partsAgreementProblem(const ResultsSection& results, const QVariantMap& settings, const QVariantMap& caches);

}  // namespace varnholt
