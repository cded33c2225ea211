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
#include <QStringList>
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
// - the stored settings against the tree: its starting pot and stack, the board its summary and
//   streets show, the deck its dealt cards come from, the utility model its figures are in, a
//   cash spot's rake against what the EVs lost to it, a tournament's payouts against its EVs,
//   the iteration limit against the iterations run, each seat's hands at the root (exactly its
//   range's on that board);
// - only then each deal against those settings, since board, deck and ranges decide the cards a
//   deal gives and skips: a card dealt that is already out, or one the deal lacks, by its node;
// - every cached answer against its node: answers only at decisions, one probability and EV per
//   action, the node's own action names and types, hands of the seat acting there (or of the
//   seat the answer is for) that hold no card of the node's board.
QString partsAgreementProblem(const ResultsSection& results, const QVariantMap& settings, const QVariantMap& caches);

// The boards the results' summary names ("Board Ks9h4c7d2s | iters …" in any language, wherever a
// translation puts it; `members` are the results section's): each word that reads as three to five
// distinct cards, as the settings' board is normalised. A river spot deals nothing, so its tree
// cannot tell its river; the summary the solve wrote can.
QStringList summaryBoards(const QVariantMap& members);

}  // namespace varnholt
