import QtQuick
import QtQuick.Controls
import Varnholt
import "fields.js" as Fields

// A number field: shows the stored value while unfocused, commits on Return, Enter or focus loss
// only when the validator accepts, then clamps and stores.
PageField {
    id: numberField

    property real value: 0
    property bool integer: false
    property real low: 0
    property real high: 100
    property int decimals: 2
    property real fallback: 0
    // Store every acceptable keystroke while focused, unclamped (painting reads it at once).
    property bool live: false
    readonly property string shown: numberField.integer ? Fields.showInteger(numberField.value)
                                                        : Fields.showDecimal(numberField.value)

    signal committed(real value)

    // Says, under the field, why a typed number was not taken: the field puts the stored value
    // back, and without a word the user would believe the number was kept.
    function _sayOutOfRange() {
        rangeNotice.text = qsTr("Out of range: %1 to %2. Kept %3.")
            .arg(numberField.integer ? Fields.showInteger(numberField.low) : Fields.showDecimal(numberField.low))
            .arg(numberField.integer ? Fields.showInteger(numberField.high) : Fields.showDecimal(numberField.high))
            .arg(numberField.shown)
        rangeNotice.open()
    }

    inputMethodHints: numberField.integer ? Qt.ImhDigitsOnly : Qt.ImhFormattedNumbersOnly
    validator: numberField.integer ? intValidator : doubleValidator
    text: numberField.shown

    // Typed since the last commit. Only typed text is committed: a value that changes while the
    // field keeps the focus (a new project, a preset) shows at once, and leaving the field later
    // never writes the old text over it.
    property bool _typed: false

    onShownChanged: {
        if (!numberField.activeFocus || !numberField._typed)
            numberField.text = numberField.shown
    }
    onActiveFocusChanged: {
        if (numberField.activeFocus) {
            // A new edit: text refused when the focus last left was put back, nothing is typed.
            numberField._typed = false
            return
        }
        if (numberField.text.trim() !== "" && !numberField.acceptableInput)
            numberField._sayOutOfRange()
        numberField.text = numberField.shown
    }
    // Return on a number the validator holds back does nothing else; a digit it refuses (one too
    // many) leaves the text as it was.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (!numberField.acceptableInput)
                numberField._sayOutOfRange()
            event.accepted = false
            return
        }
        if (event.text.length === 1 && event.text >= "0" && event.text <= "9") {
            const before = numberField.text
            const selected = numberField.selectedText
            Qt.callLater(function () {
                if (numberField.text === before && selected === "")
                    numberField._sayOutOfRange()
            })
        }
        event.accepted = false
    }
    onTextEdited: {
        numberField._typed = true
        if (!numberField.live || !numberField.acceptableInput)
            return
        const v = Fields.leadingDecimal(numberField.text)
        if (isFinite(v))
            numberField.committed(v)
    }
    onEditingFinished: {
        if (!numberField._typed) {
            numberField.text = numberField.shown
            return
        }
        numberField._typed = false
        const v = numberField.integer
                ? Fields.commitInteger(numberField.text, numberField.low, numberField.high, numberField.fallback)
                : Fields.commitDecimal(numberField.text, numberField.low, numberField.high, numberField.fallback)
        numberField.committed(v)
        numberField.text = numberField.integer ? Fields.showInteger(v) : Fields.showDecimal(v)
    }

    ToolTip {
        id: rangeNotice
        objectName: "rangeNotice"

        x: 0
        y: numberField.height + 4
        timeout: 4000
    }

    IntValidator {
        id: intValidator

        bottom: numberField.low
        top: numberField.high
        locale: "C"
    }

    DoubleValidator {
        id: doubleValidator

        bottom: numberField.low
        top: numberField.high
        decimals: numberField.decimals
        notation: DoubleValidator.StandardNotation
        locale: "C"
    }
}
