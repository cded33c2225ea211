#pragma once
// A project file's "results" section as the loader reads it, and the check it passes before it
// replaces what is loaded: a file that is valid JSON but not a solve's results (hand-edited,
// damaged, another program's) is refused with one line that names what is wrong.

#include <QString>
#include <QVariantMap>

#include "desktop/result_tree.hpp"

namespace varnholt {

struct ResultsSection {
  bool present = false;  // the file has a "results" member
  bool isObject = true;  // false when "results" is there but is not an object
  // Every member as QJsonValue::toVariant gives it, but for the two tree lists when they are
  // lists: those are in `tree`.
  QVariantMap members;
  ResultTree tree;
  // Whether the two tree lists were given as lists (the last of a repeated key counts).
  bool metaListed = false;
  bool actionsListed = false;
  // The first node whose entry the streaming read could not keep as it stood (the tree holds
  // it empty): a meta entry that is not an object; an action list that is not a list of
  // objects. -1: none.
  int metaFaultNode = -1;
  int actionsFaultNode = -1;
};

// Why the section of a project that says it has results cannot be loaded, as one translated line
// for the user; empty when it holds together: it is there with both tree lists; the members have
// their types; the tree has nodes, and its meta and action lists are equally long; every child
// index points forward inside the tree (the nodes are listed parents first, so a walk down the
// tree always ends); amounts are finite, not negative and inside the chip range, the EVs and the
// exploitability inside twice that, frequencies between 0 and 1; node types, players and deals
// are known, and each node's kind agrees with what leaves it; action names are no longer than a
// solve writes; the iteration count is a whole number of at least 0.
QString resultsSectionProblem(const ResultsSection& results);

}  // namespace varnholt
