#include "layout_measure.hpp"

#include <QList>
#include <QQuickItem>
#include <QSet>
#include <algorithm>
#include <utility>

namespace {

int depth(const QQuickItem* item) {
  int d = 0;
  for (const QQuickItem* it = item->parentItem(); it; it = it->parentItem()) ++d;
  return d;
}

// Layouts under `root`, reached through both kinds of children: QObject children hold popups and
// their items (a closed popup's item has no parent item), visual children what layouts and
// popups reparented.
QList<QQuickItem*> layoutsUnder(QObject* root) {
  QList<QQuickItem*> layouts;
  QList<QObject*> pending{root};
  QSet<QObject*> seen;
  while (!pending.isEmpty()) {
    QObject* object = pending.takeLast();
    if (!object || seen.contains(object)) continue;
    seen.insert(object);
    pending.append(object->children());
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
      if (item->inherits("QQuickLayout")) layouts.append(item);
      for (QQuickItem* child : item->childItems()) pending.append(child);
    }
  }
  return layouts;
}

}  // namespace

void LayoutMeasure::measureAgain(QObject* root) const {
  if (!root) return;
  QList<std::pair<int, QQuickItem*>> byDepth;
  for (QQuickItem* layout : layoutsUnder(root)) byDepth.append({depth(layout), layout});
  // Inner layouts first: their new sizes are what the outer ones measure.
  std::stable_sort(byDepth.begin(), byDepth.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [unused, layout] : byDepth) {
    for (QQuickItem* child : layout->childItems()) {
      // A polished layout takes the next change of a child: a size changed and set back is one,
      // and nothing else about the child changes (a binding on it stays, the setter is C++'s).
      layout->ensurePolished();
      const qreal w = child->implicitWidth();
      const qreal h = child->implicitHeight();
      child->setImplicitWidth(w + 1);
      child->setImplicitHeight(h + 1);
      child->setImplicitWidth(w);
      child->setImplicitHeight(h);
    }
    layout->ensurePolished();
  }
}
