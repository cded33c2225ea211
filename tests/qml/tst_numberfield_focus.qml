import QtQuick
import QtTest
import Varnholt

// The form kit's number field with the keyboard: what is typed is committed; a value that changes
// while the field keeps the focus shows at once and is never overwritten by the old text.
Item {
    id: stage

    width: 400
    height: 200

    Theme {
        id: appTheme
    }

    QtObject {
        id: store

        property real value: 0.5
    }

    Component {
        id: fieldComponent

        NumberField {
            width: 120
            theme: appTheme
            value: store.value
            decimals: 6
            onCommitted: v => store.value = v
        }
    }

    TextInput {
        id: elsewhere

        y: 100
        width: 100
        height: 20
    }

    TestCase {
        name: "NumberFieldFocus"
        when: windowShown

        function init() {
            store.value = 0.5
        }

        function test_valueReplacedWhileFocusedSurvivesLeaving() {
            const field = createTemporaryObject(fieldComponent, stage)
            mouseClick(field)
            verify(field.activeFocus)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick("2")
            keyClick(Qt.Key_Return)
            compare(store.value, 2)
            // A new project puts its own value in while the field still has the focus.
            store.value = 0.5
            compare(field.text, "0.5")
            mouseClick(elsewhere)
            verify(!field.activeFocus)
            compare(store.value, 0.5, "leaving the field wrote the old text back")
        }

        function test_typedTextIsCommittedOnLeaving() {
            const field = createTemporaryObject(fieldComponent, stage)
            mouseClick(field)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick("3")
            // Typed and not yet committed: an outside change does not replace what is being typed.
            store.value = 0.25
            compare(field.text, "3")
            mouseClick(elsewhere)
            compare(store.value, 3)
            compare(field.text, "3")
        }
    }
}
