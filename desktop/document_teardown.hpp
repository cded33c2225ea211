#pragma once
// Ends a loaded QML document so that nothing it made outlives the engine.

class QQmlApplicationEngine;

namespace varnholt {

// Deletes the engine's root objects (the window and everything it holds), then the objects their
// destruction queued for deferred deletion, while the engine still lives. Views hand their
// delegates to deleteLater as they go; left for later, a delegate dies after the engine's
// JavaScript heap, and its items' property reads and writes then find no storage ("Cannot find
// member data" from a layer effect's ShaderEffect).
void releaseDocument(QQmlApplicationEngine& engine);

}  // namespace varnholt
