#pragma once
// A project file's "results" section as the loader reads it, and the check it passes before it
// replaces what is loaded: a file that is valid JSON but not a solve's results (hand-edited,
// damaged, another program's) is refused with one line that names what is wrong.

#include <QString>
#include <QVariantMap>

#include "desktop/result_tree.hpp"

namespace varnholt {

struct ResultsSection {
  bool isObject = true;  // false when "results" is there but is not an object
  // Every member as QJsonValue::toVariant gives it, but for the two tree lists when they are
  // lists: those are in `tree`.
  QVariantMap members;
  ResultTree tree;
  // The first node whose entry the streaming read could not keep as it stood (the tree holds
  // it empty): a meta entry that is not an object; an action list that is not a list of
  // objects. -1: none.
  int metaFaultNode = -1;
  int actionsFaultNode = -1;
};

// Why the section cannot be loaded, as one translated line for the user; empty when it holds
// together: the members have their types; the tree's meta and action lists are equally long;
// every child index points forward inside the tree (the nodes are listed parents first, so a
// walk down the tree always ends); amounts are finite and not negative; node types, players
// and deals are known; the iteration count is a whole number of at least 0.
QString resultsSectionProblem(const ResultsSection& results);

}  // namespace varnholt
