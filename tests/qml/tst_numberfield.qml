import QtQuick
import QtQuick.Controls
import QtTest
import Varnholt

// The set-up page's number field typed into: a number outside its range is put back, and the
// field says why under itself for a few seconds instead of silently keeping the old value.
Item {
    id: stage

    width: 600
    height: 300

    Theme {
        id: appTheme
    }

    Column {
        x: 20
        y: 20
        spacing: 40

        NumberField {
            id: potField

            width: 200
            theme: appTheme
            value: 100
            low: 0.01
            high: 100000
            onCommitted: v => potField.value = v
        }

        TextField {
            id: elsewhere

            width: 200
        }
    }

    SignalSpy {
        id: commits

        target: potField
        signalName: "committed"
    }

    TestCase {
        name: "NumberField"
        when: windowShown

        function init() {
            elsewhere.forceActiveFocus()
            potField.value = 100
            commits.clear()
        }

        function typeInto(field, text) {
            mouseClick(field)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            for (const c of text)
                keyClick(c)
        }

        function notice() {
            return findChild(potField, "refusalNotice")
        }

        function test_outOfRangeSaysWhy_data() {
            return [
                { tag: "a pot of 0, then Tab", typed: "0", leave: Qt.Key_Tab },
                { tag: "a stack of 99,999,999,999, then Return", typed: "99999999999", leave: Qt.Key_Return },
            ]
        }

        function test_outOfRangeSaysWhy(data) {
            typeInto(potField, data.typed)
            keyClick(data.leave)
            tryCompare(notice(), "visible", true)
            compare(notice().text, "Out of range: 0.01 to 100000. Kept 100.")
            elsewhere.forceActiveFocus()
            compare(potField.text, "100")
            compare(potField.value, 100)
            compare(commits.count, 0)
            tryCompare(notice(), "visible", false, 6000, "the notice goes after a few seconds")
        }

        function test_aNumberInRangeIsTakenQuietly() {
            typeInto(potField, "250")
            keyClick(Qt.Key_Return)
            compare(commits.count, 1)
            compare(potField.value, 250)
            wait(100)
            verify(!notice().visible)
        }
    }
}
