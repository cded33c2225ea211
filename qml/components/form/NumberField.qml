import QtQuick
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
        if (!numberField.activeFocus)
            numberField.text = numberField.shown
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
