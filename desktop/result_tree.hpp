#pragma once
// The published result tree as the node queries read it: the session's compact snapshot
// records, turned into the interface's maps only for the node asked about. A flop tree of a
// million nodes is tens of megabytes this way, where a map per node and per action ran to
// gigabytes and took seconds to build on the GUI thread.
//
// A project load builds the same records from the file. A hand-edited file may hold entries
// the records cannot express exactly (other keys, odd values); those few are kept as the maps
// the file gave, so every answer stays what the file said.

#include <QHash>
#include <QVariantList>
#include <QVariantMap>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/solve_progress.hpp"

namespace varnholt {

class ResultTree {
 public:
  ResultTree() = default;
  // The tree of a finished solve: every node has meta and an action list.
  explicit ResultTree(std::shared_ptr<const pellion_app::SolveSnapshot> snapshot);

  // Number of per-node action lists (the tree node count) and of meta entries; equal for a
  // solve, either may be longer in a hand-edited file.
  int nodeCount() const { return nodeCount_; }
  int metaCount() const { return metaCount_; }
  bool isEmpty() const { return nodeCount_ == 0 && metaCount_ == 0; }

  // TreeNodeMeta and the TreeNodeAction list of one node; empty out of range.
  QVariantMap meta(int node) const;
  QVariantList actions(int node) const;
  int actionCount(int node) const;
  // The "actionType" value of a node's action j, as actions(node) would hold it.
  QVariant actionType(int node, int j) const;

  // Compact access for the project writer: whether a node's entry is held as records, and
  // the records themselves.
  bool metaIsRecord(int node) const { return node < metaCount_ && !metaOverrides_.contains(node); }
  bool actionsAreRecords(int node) const { return node < nodeCount_ && !actionOverrides_.contains(node); }
  const pellion_app::SolveSnapshot& records() const { return *snapshot_; }
  // Every node's meta and actions are records (no entry kept as the file's map).
  bool allRecords() const { return metaOverrides_.isEmpty() && actionOverrides_.isEmpty(); }
  double effectiveStack() const { return effectiveStack_; }

  // What a project load collects, entry by entry, into the same records.
  class Builder {
   public:
    Builder();
    // A meta entry that fits the records (false: the caller keeps the map instead).
    bool addMeta(int node, pellion_app::SnapshotNodeType type, pellion_app::SnapshotDeal deal,
                 pellion_app::SnapshotSeat seat, std::int32_t pot, std::int32_t invested_oop,
                 std::int32_t invested_ip, double effective_stack, bool has_children);
    void addMetaMap(int node, QVariantMap meta);
    // One node's action list as records (actions in order).
    struct Action {
      std::string_view name;  // valid for the call
      std::string_view action_type;
      float frequency;
      std::int32_t child_index;
    };
    void addActions(int node, const std::vector<Action>& actions);
    void addActionList(int node, QVariantList actions);
    // Forget every meta entry (every action list) added so far: a list given again in the
    // file replaces the earlier one.
    void discardMeta();
    void discardActions();
    void setCounts(int metaCount, int nodeCount);
    // Room for about this many nodes and actions, so that millions of entries do not move.
    void reserve(std::size_t nodes, std::size_t actions);
    ResultTree finish();

   private:
    std::uint32_t label(std::string_view name, std::string_view type);
    pellion_app::SnapshotNodeMeta& node(int index);
    std::shared_ptr<pellion_app::SolveSnapshot> snapshot_;
    QHash<QByteArray, std::uint32_t> labels_;
    std::vector<std::uint8_t> hasChildren_;  // 0 no, 1 yes, 2 no record meta
    std::optional<double> effectiveStack_;
    QHash<int, QVariantMap> metaOverrides_;
    QHash<int, QVariantList> actionOverrides_;
    int metaCount_ = 0;
    int nodeCount_ = 0;
  };

 private:
  std::shared_ptr<const pellion_app::SolveSnapshot> snapshot_;
  int nodeCount_ = 0;
  int metaCount_ = 0;
  double effectiveStack_ = 0.0;
  QHash<int, QVariantMap> metaOverrides_;
  QHash<int, QVariantList> actionOverrides_;
};

}  // namespace varnholt
