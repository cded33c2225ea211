#pragma once
// Lets Qt Quick layouts take their children's current sizes where Qt 6.4 would keep old ones.

#include <QObject>
#include <QtQml/qqmlregistration.h>

class LayoutMeasure : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit LayoutMeasure(QObject* parent = nullptr) : QObject(parent) {}

  // Qt 6.4's layouts keep the size a child had when the child changes while the layout already
  // waits for its next polish: of several children that change before it (a retranslation sets
  // every text at once) only the first is measured again. A closed popup's layouts never polish,
  // so they keep the old sizes of every child that changed since they were made, whatever the
  // language ("Abbr…" for "Abbrechen", a translated file filter cut short). Walks every item under
  // `root` (popups and their contents included) and lets each layout, innermost first, measure
  // each child anew.
  Q_INVOKABLE void measureAgain(QObject* root) const;
};
