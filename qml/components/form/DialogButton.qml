import QtQuick
import QtQuick.Controls
import Varnholt
import "tokens.js" as Tokens

// Plain, confirm and danger buttons of the dialogs; "import" is the confirm button of the range
// import, pressed a little darker than the accent and paler when disabled.
AbstractButton {
    id: dialogButton

    property var theme
    property Typography type: Typography {}
    property string look: "plain"
    // The width a short label gets; a longer one (a translation) widens the button.
    property int baseWidth: 90

    readonly property color _accent: Tokens.color(dialogButton.theme, "accent", "#3FB950")

    implicitHeight: 32
    implicitWidth: Math.max(dialogButton.baseWidth, dialogButton.implicitContentWidth + 24)
    hoverEnabled: true

    contentItem: Text {
        text: dialogButton.text
        font.pixelSize: dialogButton.type.labelMd
        font.weight: dialogButton.type.weightSemibold
        // On the accent the label takes the foreground that reads better; on red it stays white.
        // Disabled, every look has the faint label, which reads as disabled in both palettes (the
        // accent's dark foreground on a grey button looked like a plain button ready to press).
        color: !dialogButton.enabled ? Tokens.color(dialogButton.theme, "textFaint", "#6E7681")
             : dialogButton.look === "plain" ? Tokens.color(dialogButton.theme, "text", "#F0F6FC")
             : dialogButton.look === "danger" ? "white"
             : Tokens.color(dialogButton.theme, "textOnAccent", "white")
        opacity: dialogButton.enabled ? 1.0 : 0.7
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: dialogButton.theme ? dialogButton.theme.radiusSm : 8
        opacity: dialogButton.enabled ? 1.0 : dialogButton.look === "import" ? 0.55 : 0.6
        color: dialogButton.look === "plain"
               ? (dialogButton.down ? Tokens.color(dialogButton.theme, "surface3", "#2D333B")
                  : dialogButton.hovered ? Tokens.color(dialogButton.theme, "surfaceHover", "#30363D")
                  : Tokens.color(dialogButton.theme, "surface2", "#21262D"))
               : dialogButton.look === "danger"
                 ? (dialogButton.down ? Qt.darker(Tokens.color(dialogButton.theme, "danger", "#F85149"), 1.05)
                    : Tokens.color(dialogButton.theme, "danger", "#F85149"))
                 : (!dialogButton.enabled ? Tokens.color(dialogButton.theme, "surface3", "#2D333B")
                    : dialogButton.down ? (dialogButton.look === "import" ? Qt.darker(dialogButton._accent, 1.12)
                                           : Tokens.color(dialogButton.theme, "accentMuted", "#238636"))
                    : dialogButton._accent)
        border.width: 1
        border.color: dialogButton.look === "plain" ? Tokens.color(dialogButton.theme, "stroke", "#30363D")
                                                    : Qt.rgba(1, 1, 1, 0.10)
    }

    FocusRing {
        control: dialogButton
        theme: dialogButton.theme
        controlRadius: dialogButton.theme ? dialogButton.theme.radiusSm : 8
    }
}
