/*
 * Decides whether a project's results can replace what is loaded, and returns the first problem
 * found as one translated line. resultsSectionProblem works from the outside in: the section
 * itself, the figures beside the tree, entries the reader could not keep, then the tree.
 * treeProblem walks the nodes once in index order; it checks a node's meta, then its actions,
 * gathers in a Departures what leaves the node, and hands that to kindProblem. Meta and actions
 * can each be compact records or QVariant maps, so the node tests come in two forms.
 */
#include "desktop/project_results.hpp"

#include <QCoreApplication>
#include <QVariantList>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <vector>

#include "desktop/file_values.hpp"

namespace varnholt {

namespace {

// The text is the lookup key under the "AppController" context, so rewording it loses its
// translations and the English shows instead.
QString wrongMemberType(const char* key) {
  return QCoreApplication::translate("AppController", "The project's results are damaged: \"%1\" has the wrong type.").arg(QLatin1String(key));
}
// The two-argument arg() fills both places in one pass, so a value from the file that itself
// contains "%2" is shown as it stands and not filled in again.
QString badMemberValue(const char* key, const QVariant& value) {
  return QCoreApplication::translate("AppController", "The project's results are damaged: \"%1\" cannot be %2.").arg(QLatin1String(key), shownValue(value));
}
QString missingMember(const char* key) {
  return QCoreApplication::translate("AppController", "The project's results are damaged: \"%1\" is missing.").arg(QLatin1String(key));
}
QString wrongNodeType(int node, const char* key) {
  return QCoreApplication::translate("AppController", "The project's result tree is damaged: at node %1, \"%2\" is missing or has the wrong type.")
      .arg(node)
      .arg(QLatin1String(key));
}
QString badNodeValue(int node, const char* key, const QVariant& value) {
  return QCoreApplication::translate("AppController", "The project's result tree is damaged: node %1 cannot have \"%2\" %3.")
      .arg(node)
      .arg(QLatin1String(key), shownValue(value));
}
QString pointsTo(int node, const QVariant& child) {
  return QCoreApplication::translate("AppController", "The project's result tree is damaged: node %1 points to node %2.").arg(node).arg(shownValue(child));
}

// The figures beside the tree. Missing ones read as zero or empty; JSON null is what the writer
// makes of a figure that was not finite.
QString figuresProblem(const QVariantMap& members) {
  const auto member = [&members](const char* key) { return members.value(QLatin1String(key)); };
  for (const char* key : {"resultStartingPot", "resultExploitability", "resultEvOop", "resultEvIp"}) {
    const QVariant v = member(key);
    if (!v.isValid() || v.isNull()) continue;
    if (!isNumber(v)) return wrongMemberType(key);
  }
  if (const QVariant pot = member("resultStartingPot"); isNumber(pot) && !isAmount(pot.toDouble())) {
    return badMemberValue("resultStartingPot", pot);
  }
  for (const char* key : {"resultExploitability", "resultEvOop", "resultEvIp"}) {
    if (const QVariant v = member(key); isNumber(v) && !isFigure(v.toDouble())) return badMemberValue(key, v);
  }
  if (const QVariant iterations = member("resultIterations"); iterations.isValid()) {
    if (!isNumber(iterations)) return wrongMemberType("resultIterations");
    const double n = iterations.toDouble();
    // Written as a negated conjunction so that NaN, which fails each of these comparisons, is
    // refused too. 200 passes, 2.5 fails the trunc test and 3000000000 is above the int range.
    if (!(n >= 0.0 && n <= std::numeric_limits<int>::max() && n == std::trunc(n))) {
      return badMemberValue("resultIterations", iterations);
    }
  }
  if (const QVariant summary = member("resultsSummary"); summary.isValid() && summary.typeId() != QMetaType::QString) {
    return wrongMemberType("resultsSummary");
  }
  if (const QVariant root = member("rootActions"); root.isValid()) {
    if (root.typeId() != QMetaType::QVariantList) return wrongMemberType("rootActions");
    for (const QVariant& action : root.toList()) {
      if (action.typeId() != QMetaType::QVariantMap) return wrongMemberType("rootActions");
    }
  }
  // A list is read into the tree; anything else under these keys stays a member.
  for (const char* key : {"treeNodeMeta", "treeNodeActions"}) {
    // contains() looks at the key alone, so a null is refused like any other non-list. An absent
    // key passes here; resultsSectionProblem reports it as missing.
    if (members.contains(QLatin1String(key))) return wrongMemberType(key);
  }
  return {};
}

// One of a few known texts; an unknown one is named in the message whatever its type.
bool isOneOf(const QVariant& v, std::initializer_list<const char*> known) {
  // toString() would turn a number or a bool into text, so the type is settled first; a missing or
  // null value ends here as well.
  if (v.typeId() != QMetaType::QString) return false;
  const QString text = v.toString();
  for (const char* k : known) {
    if (text == QLatin1String(k)) return true;
  }
  return false;
}

// Checks a node whose meta was kept as a map. The empty string is an accepted player and deal;
// "player" must be there even so, while "chanceDeal" may be left out. The four amounts are in
// chips and all required. kindProblem relies on nodeType and player having passed here.
QString metaMapProblem(int node, const QVariantMap& meta) {
  const QVariant type = meta.value(QStringLiteral("nodeType"));
  if (!isOneOf(type, {"decision", "chance", "terminal"})) return badNodeValue(node, "nodeType", type);
  const QVariant player = meta.value(QStringLiteral("player"));
  if (!isOneOf(player, {"OOP", "IP", ""})) return badNodeValue(node, "player", player);
  if (const QVariant deal = meta.value(QStringLiteral("chanceDeal")); deal.isValid() && !isOneOf(deal, {"turn", "river", ""})) {
    return badNodeValue(node, "chanceDeal", deal);
  }
  for (const char* key : {"pot", "investedOop", "investedIp", "effectiveStack"}) {
    const QVariant amount = meta.value(QLatin1String(key));
    if (!isNumber(amount)) return wrongNodeType(node, key);
    if (!isAmount(amount.toDouble())) return badNodeValue(node, key, amount);
  }
  return {};
}

// Node type, deal and seat are enum values in a record, and its amounts are int32 hundredths of a
// chip, which cannot be NaN or infinite. A pot of -250 is reported as -2.5. The tree keeps one
// effective stack for its records, so it is passed in.
QString recordMetaProblem(int node, const pellion_app::SnapshotNodeMeta& meta, double effectiveStack) {
  const std::pair<const char*, std::int32_t> amounts[] = {
      {"pot", meta.pot}, {"investedOop", meta.invested_oop}, {"investedIp", meta.invested_ip}};
  for (const auto& [key, hundredths] : amounts) {
    if (hundredths < 0) return badNodeValue(node, key, hundredths / 100.0);
  }
  if (!isAmount(effectiveStack)) return badNodeValue(node, "effectiveStack", effectiveStack);
  return {};
}

// In a tree of 10 nodes, node 3 may lead to 4 through 9; 2, 3 itself and 10 are refused.
QString childProblem(int node, int nodes, const QVariant& child) {
  if (!isNumber(child)) return wrongNodeType(node, "childIndex");
  const double c = child.toDouble();
  // NaN differs from its own trunc, so it stops here; an infinity equals its own and is caught by
  // the range test below.
  if (c != std::trunc(c)) return badNodeValue(node, "childIndex", child);
  if (!(c > node && c < nodes)) return pointsTo(node, child);
  return {};
}

QString actionMapProblem(int node, int nodes, const QVariantMap& action) {
  for (const char* key : {"name", "actionType"}) {
    if (action.value(QLatin1String(key)).typeId() != QMetaType::QString) return wrongNodeType(node, key);
  }
  // JSON null is what the writer makes of a frequency that was not finite.
  const QVariant frequency = action.value(QStringLiteral("frequency"));
  if (!isNumber(frequency) && !frequency.isNull()) return wrongNodeType(node, "frequency");
  if (isNumber(frequency) && !isFrequency(frequency.toDouble())) return badNodeValue(node, "frequency", frequency);
  return childProblem(node, nodes, action.value(QStringLiteral("childIndex")));
}

// A name as long as no solve writes: drawn as it stands it would run across the page.
bool isLongName(const QString& text) { return text.size() > kLongestName; }

// What leaves a node, for the test of its kind: whether any action deals a card, whether any is
// a seat's own, and the first name no solve writes.
struct Departures {
  bool dealt = false;
  bool played = false;
  // Points at a string literal, so it needs no owner; null until a long text is met, and the first
  // one found is kept.
  const char* longKey = nullptr;
  QString longText;
};

// The record labels' share of that, worked out once per label: a tree repeats few labels.
class LabelKinds {
 public:
  // One slot per label, indexed by an action's label number: the records must outlive this object
  // and gain no labels while it is in use.
  explicit LabelKinds(const pellion_app::SolveSnapshot& records)
      : records_(records), kinds_(records.action_labels.size(), kUnknown) {}
  void add(const pellion_app::SnapshotNodeAction& action, Departures& out) {
    std::int8_t& kind = kinds_[action.label];
    const pellion_app::SnapshotActionLabel& label = records_.label_of(action);
    if (kind == kUnknown) {
      // Length comes first. An overlong label counts as neither dealt nor played, which does no
      // harm because kindProblem reports longKey before it looks at either.
      kind = isLongName(QString::fromStdString(label.name))          ? kLongName
             : isLongName(QString::fromStdString(label.action_type)) ? kLongType
             : label.action_type == "chance"                         ? kDeal
                                                                     : kPlay;
    }
    if (kind == kDeal) out.dealt = true;
    if (kind == kPlay) out.played = true;
    if ((kind == kLongName || kind == kLongType) && !out.longKey) {
      out.longKey = kind == kLongName ? "name" : "actionType";
      out.longText = QString::fromStdString(kind == kLongName ? label.name : label.action_type);
    }
  }

 private:
  enum : std::int8_t { kUnknown = -1, kPlay, kDeal, kLongName, kLongType };
  const pellion_app::SolveSnapshot& records_;
  std::vector<std::int8_t> kinds_;
};

// The map form of LabelKinds::add, without a cache because each map carries its own text. The name
// is tested before the action type, as for records.
void addActionMap(const QVariantMap& action, Departures& out) {
  for (const char* key : {"name", "actionType"}) {
    const QString text = action.value(QLatin1String(key)).toString();
    if (isLongName(text) && !out.longKey) {
      out.longKey = key;
      out.longText = text;
    }
  }
  if (action.value(QStringLiteral("actionType")).toString() == QLatin1String("chance")) out.dealt = true;
  else out.played = true;
}

// A node's kind against what leaves it: a decision belongs to a seat and offers that seat's
// actions; a chance node, and a terminal whose all-in is run out card by card, lead on only by
// dealt cards; "hasChildren" says whether anything leads on.
QString kindProblem(const ResultTree& tree, int node, const Departures& out) {
  if (out.longKey) return badNodeValue(node, out.longKey, out.longText);
  const int count = tree.actionCount(node);
  bool decision = false, seated = false;
  QString type;
  if (tree.metaIsRecord(node)) {
    const pellion_app::SnapshotNodeMeta& meta = tree.records().tree_nodes[std::size_t(node)];
    decision = meta.node_type == pellion_app::SnapshotNodeType::Decision;
    seated = meta.player != pellion_app::SnapshotSeat::None;
    const std::string_view text = pellion_app::snapshot_text(meta.node_type);
    type = QString::fromLatin1(text.data(), qsizetype(text.size()));
  } else {
    const QVariantMap meta = tree.meta(node);
    type = meta.value(QStringLiteral("nodeType")).toString();
    decision = type == QLatin1String("decision");
    seated = !meta.value(QStringLiteral("player")).toString().isEmpty();
    const QVariant said = meta.value(QStringLiteral("hasChildren"));
    // A record has no flag to test: ResultTree::Builder::finish stores a map wherever the file's
    // flag contradicted the record's actions. Such a node, say two actions with "hasChildren"
    // false, is refused here.
    if (said.isValid() && (said.typeId() != QMetaType::Bool || said.toBool() != (count > 0))) {
      return badNodeValue(node, "hasChildren", said);
    }
  }
  if (decision && !seated) return badNodeValue(node, "player", QString());
  if (decision && out.dealt) return badNodeValue(node, "actionType", QStringLiteral("chance"));
  if (!decision && out.played) return badNodeValue(node, "nodeType", type);
  return {};
}

// Reports the lowest damaged node: its meta first, then its actions, and its kind last, because
// kindProblem needs what all the actions put into the Departures.
QString treeProblem(const ResultTree& tree) {
  const int nodes = tree.nodeCount();
  // metaCount() is the length of the meta list, nodeCount() that of the action lists. Equal
  // lengths let the loop below read both with one index.
  if (tree.metaCount() != nodes) {
    return QCoreApplication::translate("AppController",
                                       "The project's result tree is damaged: it describes %n nodes but lists actions for %1.",
                                       nullptr, tree.metaCount())
        .arg(nodes);
  }
  if (nodes == 0) return QCoreApplication::translate("AppController", "The project's result tree is damaged: it has no nodes.");
  const pellion_app::SolveSnapshot& records = tree.records();
  LabelKinds labels(records);
  for (int i = 0; i < nodes; ++i) {
    const QString metaProblem = tree.metaIsRecord(i)
                                    ? recordMetaProblem(i, records.tree_nodes[std::size_t(i)], tree.effectiveStack())
                                    : metaMapProblem(i, tree.meta(i));
    if (!metaProblem.isEmpty()) return metaProblem;
    Departures out;
    if (tree.actionsAreRecords(i)) {
      for (const pellion_app::SnapshotNodeAction& action : records.actions_of(records.tree_nodes[std::size_t(i)])) {
        if (action.child_index <= i || action.child_index >= nodes) return pointsTo(i, action.child_index);
        if (!isFrequency(action.frequency)) return badNodeValue(i, "frequency", double(action.frequency));
        labels.add(action, out);
      }
    } else {
      for (const QVariant& item : tree.actions(i)) {
        // toMap() gives an empty map for an item of another type, which actionMapProblem then
        // refuses for its missing name.
        const QVariantMap action = item.toMap();
        if (QString problem = actionMapProblem(i, nodes, action); !problem.isEmpty()) return problem;
        addActionMap(action, out);
      }
    }
    if (QString problem = kindProblem(tree, i, out); !problem.isEmpty()) return problem;
  }
  return {};
}

}  // namespace

QString resultsSectionProblem(const ResultsSection& results) {
  if (!results.present) return missingMember("results");
  if (!results.isObject) return wrongMemberType("results");
  if (QString problem = figuresProblem(results.members); !problem.isEmpty()) return problem;
  // The tree holds an empty entry at such a node, so treeProblem would blame a single member of
  // it; this must come first to name the list's entry. Node 0 can be at fault, hence the test
  // against 0 and not for truth.
  if (results.metaFaultNode >= 0) return wrongNodeType(results.metaFaultNode, "treeNodeMeta");
  if (results.actionsFaultNode >= 0) return wrongNodeType(results.actionsFaultNode, "treeNodeActions");
  // figuresProblem has already refused a non-list under either key, so a list not seen by now is
  // absent.
  if (!results.metaListed) return missingMember("treeNodeMeta");
  if (!results.actionsListed) return missingMember("treeNodeActions");
  return treeProblem(results.tree);
}

}  // namespace varnholt
