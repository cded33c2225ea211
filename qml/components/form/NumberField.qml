import QtQuick
import QtQuick.Controls
import Varnholt
import "fields.js" as Fields

// A number field: shows the stored value while unfocused, and on Return, Enter or focus loss
// stores what was typed when it is a number the field takes as written; anything else is refused
// whole, the stored value comes back and a note under the field says why.
PageField {
    id: numberField

    property real value: 0
    property bool integer: false
    property real low: 0
    property real high: 100
    property int decimals: 2
    // Store every number the field takes while it is typed (painting reads it at once); a refused
    // text then puts back the value from before the edit.
    property bool live: false
    readonly property string shown: numberField._show(numberField.value)
    // Wide enough for the longest value the field takes, in its own font.
    readonly property real fitWidth: Math.ceil(widest.advanceWidth) + numberField.leftPadding
                                     + numberField.rightPadding + 2

    signal committed(real value)

    // Typed since the last commit. Only typed text is committed: a value that changes while the
    // field keeps the focus (a new project, a preset) shows at once, and leaving the field later
    // never writes the old text over it.
    property bool _typed: false
    // The value the edit started from; a refused edit of a live field goes back to it.
    property real _valueBefore: 0
    // The last refusal, kept as its kind and value so that its note reads in the language shown
    // now, also when the language changes while the note is up.
    property string _refusedError: ""
    property real _refusedKept: 0

    function _show(v) {
        return numberField.integer ? Fields.showInteger(v) : Fields.showDecimal(v)
    }

    function _bounds() {
        return { integer: numberField.integer, low: numberField.low, high: numberField.high,
                 decimals: numberField.decimals }
    }

    // The note for a refused text; `kept` is the value the field holds after the refusal.
    function _refusal(error, kept) {
        const keptText = numberField._show(kept)
        switch (error) {
        case "sign": return qsTr("No sign allowed. Kept %1.").arg(keptText)
        case "whole": return qsTr("Whole numbers only. Kept %1.").arg(keptText)
        case "decimals": return qsTr("Too many decimals: at most %1. Kept %2.").arg(numberField.decimals).arg(keptText)
        case "range":
            return qsTr("Out of range: %1 to %2. Kept %3.").arg(numberField._show(numberField.low))
                                                           .arg(numberField._show(numberField.high)).arg(keptText)
        }
        return qsTr("Not a number. Kept %1.").arg(keptText)
    }

    function _beginEdit() {
        numberField._typed = false
        numberField._valueBefore = numberField.value
    }

    inputMethodHints: numberField.integer ? Qt.ImhDigitsOnly : Qt.ImhFormattedNumbersOnly
    text: numberField.shown

    Component.onCompleted: numberField._valueBefore = numberField.value
    onShownChanged: {
        if (!numberField.activeFocus || !numberField._typed) {
            numberField.text = numberField.shown
            numberField._valueBefore = numberField.value
        }
    }
    onActiveFocusChanged: {
        if (numberField.activeFocus)
            numberField._beginEdit()
        else if (!numberField._typed)
            numberField.text = numberField.shown
    }
    onTextEdited: {
        numberField._typed = true
        if (!numberField.live)
            return
        const r = Fields.readTyped(numberField.text, numberField._bounds())
        if (r.error === "")
            numberField.committed(r.value)
    }
    onEditingFinished: {
        if (!numberField._typed) {
            numberField.text = numberField.shown
            return
        }
        const r = Fields.readTyped(numberField.text, numberField._bounds())
        const kept = numberField._valueBefore
        numberField._beginEdit()
        if (r.error === "") {
            numberField._valueBefore = r.value
            numberField.committed(r.value)
            numberField.text = numberField._show(r.value)
            return
        }
        // A live field has stored the numbers on the way; none of them was what the user typed.
        if (numberField.live && numberField.value !== kept)
            numberField.committed(kept)
        numberField.text = numberField._show(kept)
        if (r.error !== "empty") {
            numberField._refusedError = r.error
            numberField._refusedKept = kept
            refusalNotice.open()
        }
    }

    TextMetrics {
        id: widest

        font: numberField.font
        text: Fields.widestText(numberField._bounds())
    }

    ThemedToolTip {
        id: refusalNotice
        objectName: "refusalNotice"

        theme: numberField.theme
        type: numberField.type
        text: numberField._refusedError !== "" ? numberField._refusal(numberField._refusedError, numberField._refusedKept) : ""
        x: 0
        y: numberField.height + 4
        delay: 0
        timeout: 4000
    }
}
