/*
 * Serves a solved tree node by node, from compact snapshot records or, where an entry was kept as
 * a QVariant map or list, from the override tables, which are looked up first. A tree either wraps
 * a finished snapshot or comes from the Builder, which takes the meta and action entries of a
 * project file separately and joins them by node index. The Builder needs setCounts after the
 * entries and before finish, since finish and the accessors go by those counts. finish hands
 * everything over and leaves the Builder spent.
 */
#include "desktop/result_tree.hpp"

#include <algorithm>

namespace varnholt {

namespace {

QString fromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

// A snapshot gives each node both meta and actions, so the two counts agree here; from a file they
// may differ. Stacks are stored in hundredths: 20000 becomes 200.0 chips.
ResultTree::ResultTree(std::shared_ptr<const pellion_app::SolveSnapshot> snapshot) : snapshot_(std::move(snapshot)) {
  if (!snapshot_) return;
  nodeCount_ = static_cast<int>(snapshot_->tree_nodes.size());
  metaCount_ = nodeCount_;
  effectiveStack_ = snapshot_->effective_stack / 100.0;
}

// Bounded by metaCount_, while the action accessors go by nodeCount_. A record is expanded into a
// fresh map on each call, with amounts turned into chips (250 becomes 2.5) and "hasChildren"
// worked out from the actions.
QVariantMap ResultTree::meta(int node) const {
  if (node < 0 || node >= metaCount_) return {};
  if (const auto it = metaOverrides_.constFind(node); it != metaOverrides_.constEnd()) return *it;
  const pellion_app::SnapshotNodeMeta& n = snapshot_->tree_nodes[static_cast<std::size_t>(node)];
  return QVariantMap{{QStringLiteral("nodeType"), fromUtf8(pellion_app::snapshot_text(n.node_type))},
                     {QStringLiteral("chanceDeal"), fromUtf8(pellion_app::snapshot_text(n.chance_deal))},
                     {QStringLiteral("player"), fromUtf8(pellion_app::snapshot_text(n.player))},
                     {QStringLiteral("pot"), n.pot / 100.0},
                     {QStringLiteral("effectiveStack"), effectiveStack_},
                     {QStringLiteral("investedOop"), n.invested_oop / 100.0},
                     {QStringLiteral("investedIp"), n.invested_ip / 100.0},
                     {QStringLiteral("hasChildren"), actionCount(node) != 0}};
}

QVariantList ResultTree::actions(int node) const {
  if (node < 0 || node >= nodeCount_) return {};
  if (const auto it = actionOverrides_.constFind(node); it != actionOverrides_.constEnd()) return *it;
  const pellion_app::SnapshotNodeMeta& n = snapshot_->tree_nodes[static_cast<std::size_t>(node)];
  QVariantList out;
  out.reserve(static_cast<qsizetype>(n.action_count));
  for (const pellion_app::SnapshotNodeAction& action : snapshot_->actions_of(n)) {
    const pellion_app::SnapshotActionLabel& label = snapshot_->label_of(action);
    out.append(QVariantMap{{QStringLiteral("name"), fromUtf8(label.name)},
                           {QStringLiteral("actionType"), fromUtf8(label.action_type)},
                           {QStringLiteral("frequency"), action.frequency},
                           {QStringLiteral("childIndex"), action.child_index}});
  }
  return out;
}

int ResultTree::actionCount(int node) const {
  if (node < 0 || node >= nodeCount_) return 0;
  if (const auto it = actionOverrides_.constFind(node); it != actionOverrides_.constEnd()) {
    return static_cast<int>(it->size());
  }
  return static_cast<int>(snapshot_->tree_nodes[static_cast<std::size_t>(node)].action_count);
}

// Gives one action's type without building the whole list as actions() does; an index out of range
// gives an invalid QVariant.
QVariant ResultTree::actionType(int node, int j) const {
  if (node < 0 || node >= nodeCount_ || j < 0) return {};
  if (const auto it = actionOverrides_.constFind(node); it != actionOverrides_.constEnd()) {
    return j < it->size() ? it->at(j).toMap().value(QStringLiteral("actionType")) : QVariant();
  }
  const auto actions = snapshot_->actions_of(snapshot_->tree_nodes[static_cast<std::size_t>(node)]);
  if (static_cast<std::size_t>(j) >= actions.size()) return {};
  return fromUtf8(snapshot_->label_of(actions[static_cast<std::size_t>(j)]).action_type);
}

// ---- building from a project file ------------------------------------------------------------

ResultTree::Builder::Builder() : snapshot_(std::make_shared<pellion_app::SolveSnapshot>()) {}

// Finds or creates a node's record, keeping hasChildren_ as long as tree_nodes; 2 there means that
// no record meta has said anything. With 3 nodes, index 6 grows both to 7 and leaves 3 to 5 blank.
// The reference holds only until tree_nodes grows again.
pellion_app::SnapshotNodeMeta& ResultTree::Builder::node(int index) {
  auto& nodes = snapshot_->tree_nodes;
  if (static_cast<std::size_t>(index) == nodes.size()) {
    // Entries arrive in node order: one more at the end.
    hasChildren_.push_back(2);
    return nodes.emplace_back();
  }
  if (static_cast<std::size_t>(index) > nodes.size()) {
    nodes.resize(static_cast<std::size_t>(index) + 1);
    hasChildren_.resize(nodes.size(), 2);
  }
  return nodes[static_cast<std::size_t>(index)];
}

std::uint32_t ResultTree::Builder::label(std::string_view name, std::string_view type) {
  // A tree has a few dozen distinct labels: a scan beats hashing a key for each of millions of
  // actions; the hash serves files with many.
  auto& labels = snapshot_->action_labels;
  if (labels.size() <= 64) {
    // Searches from the newest label back. With exactly 64 labels a miss goes on to the hash;
    // above 64 the scan is skipped.
    for (std::size_t i = labels.size(); i-- > 0;) {
      if (labels[i].name == name && labels[i].action_type == type) return static_cast<std::uint32_t>(i);
    }
    if (labels.size() < 64) {
      labels.push_back(pellion_app::SnapshotActionLabel{std::string(name), std::string(type)});
      return static_cast<std::uint32_t>(labels.size() - 1);
    }
  }
  QByteArray key;
  key.reserve(static_cast<qsizetype>(name.size() + type.size() + 1));
  // The zero byte keeps the pairs "ab", "c" and "a", "bc" from giving the same key.
  key.append(name.data(), static_cast<qsizetype>(name.size())).append('\0').append(type.data(), static_cast<qsizetype>(type.size()));
  // Runs on the first miss with 64 labels: the ones found by scanning so far must enter the hash,
  // or they would be added a second time.
  if (labels_.isEmpty()) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
      QByteArray k = QByteArray::fromStdString(labels[i].name);
      k.append('\0').append(QByteArray::fromStdString(labels[i].action_type));
      labels_.insert(k, static_cast<std::uint32_t>(i));
    }
  }
  if (const auto it = labels_.constFind(key); it != labels_.constEnd()) return *it;
  const auto index = static_cast<std::uint32_t>(labels.size());
  labels.push_back(pellion_app::SnapshotActionLabel{std::string(name), std::string(type)});
  labels_.insert(key, index);
  return index;
}

bool ResultTree::Builder::addMeta(int index, pellion_app::SnapshotNodeType type, pellion_app::SnapshotDeal deal,
                                  pellion_app::SnapshotSeat seat, std::int32_t pot, std::int32_t invested_oop,
                                  std::int32_t invested_ip, double effective_stack, bool has_children) {
  // One effective stack serves the whole tree, as a solve writes it.
  if (!effectiveStack_) effectiveStack_ = effective_stack;
  // Refused before node() is called, so nothing is stored for this entry. The comparison is exact,
  // and the first entry sets the stack for the rest.
  if (*effectiveStack_ != effective_stack) return false;
  pellion_app::SnapshotNodeMeta& n = node(index);
  n.node_type = type;
  n.chance_deal = deal;
  n.player = seat;
  n.pot = pot;
  n.invested_oop = invested_oop;
  n.invested_ip = invested_ip;
  hasChildren_[static_cast<std::size_t>(index)] = has_children ? 1 : 0;
  return true;
}

void ResultTree::Builder::addMetaMap(int index, QVariantMap meta) {
  // Makes the slot so that records and overrides share one numbering; its flag stays 2 unless a
  // record meta sets it, and finish then leaves the map's own word alone.
  node(index);
  metaOverrides_.insert(index, std::move(meta));
}

void ResultTree::Builder::addActions(int index, const std::vector<Action>& actions) {
  pellion_app::SnapshotNodeMeta& n = node(index);
  // A node's actions form one unbroken run in tree_actions: with 5 stored, a node with 3 gets
  // first_action 5 and the next run starts at 8. The reference n stays valid below because only
  // labels and actions are added.
  n.first_action = static_cast<std::uint32_t>(snapshot_->tree_actions.size());
  n.action_count = static_cast<std::uint32_t>(actions.size());
  for (const Action& a : actions) {
    snapshot_->tree_actions.push_back(
        pellion_app::SnapshotNodeAction{label(a.name, a.action_type), a.frequency, a.child_index});
  }
}

void ResultTree::Builder::addActionList(int index, QVariantList actions) {
  pellion_app::SnapshotNodeMeta& n = node(index);
  n.first_action = static_cast<std::uint32_t>(snapshot_->tree_actions.size());
  n.action_count = 0;
  actionOverrides_.insert(index, std::move(actions));
}

// Clears the meta half so that another list can be read in its place. The nodes stay, since their
// actions need them, and the stack is forgotten so that the new list can set its own.
void ResultTree::Builder::discardMeta() {
  for (pellion_app::SnapshotNodeMeta& n : snapshot_->tree_nodes) {
    // Everything but the node's actions, which the other list gave.
    pellion_app::SnapshotNodeMeta blank;
    blank.first_action = n.first_action;
    blank.action_count = n.action_count;
    n = blank;
  }
  std::fill(hasChildren_.begin(), hasChildren_.end(), std::uint8_t{2});
  metaOverrides_.clear();
  effectiveStack_.reset();
}

// The labels and their hash both stay, so they still match and a label met again keeps its index.
void ResultTree::Builder::discardActions() {
  for (pellion_app::SnapshotNodeMeta& n : snapshot_->tree_nodes) {
    n.first_action = 0;
    n.action_count = 0;
  }
  snapshot_->tree_actions.clear();
  actionOverrides_.clear();
}

void ResultTree::Builder::reserve(std::size_t nodes, std::size_t actions) {
  snapshot_->tree_nodes.reserve(nodes);
  snapshot_->tree_actions.reserve(actions);
  hasChildren_.reserve(nodes);
}

void ResultTree::Builder::setCounts(int metaCount, int nodeCount) {
  metaCount_ = metaCount;
  nodeCount_ = nodeCount;
  // The accessors index tree_nodes by either count, so it must reach the longer list: 5 metas and
  // 3 action lists call node(4). Empty lists must not call node(-1).
  if (std::max(metaCount, nodeCount) > 0) node(std::max(metaCount, nodeCount) - 1);
}

ResultTree ResultTree::Builder::finish() {
  ResultTree tree;
  tree.nodeCount_ = nodeCount_;
  tree.metaCount_ = metaCount_;
  tree.effectiveStack_ = effectiveStack_.value_or(0.0);
  tree.actionOverrides_ = std::move(actionOverrides_);
  tree.metaOverrides_ = std::move(metaOverrides_);
  // Reserved by an estimate: give back what is far beyond it.
  if (snapshot_->tree_nodes.capacity() > snapshot_->tree_nodes.size() * 5 / 4) snapshot_->tree_nodes.shrink_to_fit();
  // Room for 1000 with 700 used is given back, as 1000 is above 875; with 900 used it stays.
  if (snapshot_->tree_actions.capacity() > snapshot_->tree_actions.size() * 5 / 4) snapshot_->tree_actions.shrink_to_fit();
  tree.snapshot_ = snapshot_;
  // A map that does not say whether the node leads on says what its actions say: the page takes a
  // missing "hasChildren" for a leaf.
  for (auto it = tree.metaOverrides_.begin(); it != tree.metaOverrides_.end(); ++it) {
    if (!it->contains(QStringLiteral("hasChildren"))) it->insert(QStringLiteral("hasChildren"), tree.actionCount(it.key()) != 0);
  }
  // A record meta derives "hasChildren" from the node's actions: where the file said otherwise
  // (or gave no record), the map keeps what it said.
  const auto& nodes = snapshot_->tree_nodes;
  // Without overrides the record's own count settles the common case with no hash lookups. Maps
  // added in the loop do not upset this, as each belongs to an index already passed.
  const bool plain = tree.metaOverrides_.isEmpty() && tree.actionOverrides_.isEmpty();
  for (int i = 0; i < metaCount_; ++i) {
    const std::uint8_t said = hasChildren_[static_cast<std::size_t>(i)];
    if (said == 2) continue;  // a map, or no entry
    if (plain && i < nodeCount_ && (said == 1) == (nodes[static_cast<std::size_t>(i)].action_count != 0)) continue;
    if (tree.metaOverrides_.contains(i)) continue;
    // A node said to be a leaf but holding two actions gets a map with "hasChildren" false, which
    // kindProblem later refuses.
    if ((said == 1) != (tree.actionCount(i) != 0)) {
      QVariantMap map = tree.meta(i);
      map.insert(QStringLiteral("hasChildren"), said == 1);
      tree.metaOverrides_.insert(i, map);
    }
  }
  // Leaves the tree as the snapshot's owner; the Builder's other methods would now dereference
  // null.
  snapshot_.reset();
  return tree;
}

}  // namespace varnholt
