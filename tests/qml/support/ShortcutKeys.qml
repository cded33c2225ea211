import QtQuick
import QtTest

// Sends the keys of window shortcuts (F5, Escape, Ctrl+1..4, Ctrl+,). The test's key goes to the
// application's focus window and a Shortcut fires only there; on xcb the harness starts the tests
// even when its window has not become active within five seconds of showing, and a window an
// earlier test showed and closed leaves none active. So the key waits until the window it is for
// has the focus, asked for when it lacks it.
Item {
    id: keys

    required property TestCase test

    // `item`: an item of the window the key is for; by default the window this helper is in.
    function click(key, modifiers, item) {
        const target = item || keys
        if (!testHarness.isFocusWindow(target))
            target.Window.window.requestActivate()
        keys.test.tryVerify(() => testHarness.isFocusWindow(target), 10000, "the key's window has the focus")
        keys.test.keyClick(key, modifiers === undefined ? Qt.NoModifier : modifiers)
    }
}
