import QtQuick
import QtTest
import Varnholt
import "qrc:/Varnholt/pages/settings/settings.js" as Rules

// The settings page's rules: accent texts, the language list, swatch marking and the update
// panel's lines and buttons in every state of the manager.
TestCase {
    id: testCase

    name: "SettingsLogic"

    Theme {
        id: theme
    }

    function init() {
        theme.dark = true
        theme.useAccentOverride = false
        theme.accentOverride = "#3FB950"
    }

    function test_hexColors_data() {
        return [
            { tag: "six digits", text: "#58A6FF", valid: true, change: "#58A6FF" },
            { tag: "lower case", text: "#a371f7", valid: true, change: "#a371f7" },
            { tag: "eight digits with alpha", text: "#80F0B429", valid: true, change: "#80F0B429" },
            { tag: "blanks around", text: "  #F85149 ", valid: true, change: "#F85149" },
            { tag: "empty turns the override off", text: "", valid: false, change: "" },
            { tag: "blanks turn it off too", text: "   ", valid: false, change: "" },
            { tag: "missing", text: undefined, valid: false, change: "" },
            { tag: "no hash", text: "58A6FF", valid: false, change: null },
            { tag: "three digits", text: "#FFF", valid: false, change: null },
            { tag: "seven digits", text: "#58A6FF0", valid: false, change: null },
            { tag: "not hexadecimal", text: "#GGGGGG", valid: false, change: null },
            { tag: "colour name", text: "red", valid: false, change: null }
        ]
    }

    function test_hexColors(data) {
        compare(Rules.isValidHexColor(data.text), data.valid)
        compare(Rules.accentChange(data.text), data.change)
    }

    function test_storedAccent() {
        compare(Rules.storedAccentHex(null), "")
        compare(Rules.storedAccentHex(theme), "")
        theme.useAccentOverride = true
        theme.accentOverride = "#58A6FF"
        compare(Rules.storedAccentHex(theme), "#58A6FF")
    }

    function test_languageList() {
        const model = Rules.languageModel("Systemstandard")
        compare(model.length, 9)
        compare(model[0].label, "Systemstandard")
        compare(model.map(e => e.code).join(" "), "system en es fr de pt_BR it pl ru")
        compare(model[8].label, "Русский")
        compare(model[5].label, "Português (Brasil)")
    }

    function test_languageIndex_data() {
        return [
            { tag: "system", code: "system", index: 0 },
            { tag: "German", code: "de", index: 4 },
            { tag: "Brazilian Portuguese", code: "pt_BR", index: 5 },
            { tag: "empty reads as system", code: "", index: 0 },
            { tag: "no manager", code: undefined, index: 0 },
            { tag: "stored code not in the list", code: "xx", index: 0 },
            { tag: "case matters as in the manager", code: "DE", index: 0 }
        ]
    }

    function test_languageIndex(data) {
        compare(Rules.languageIndex(data.code), data.index)
    }

    function test_swatchMarking() {
        compare(Rules.swatchMarked(theme, "#3FB950"), true)   // the dark default accent is the green preset
        compare(Rules.swatchMarked(theme, "#58A6FF"), false)
        theme.dark = false
        for (const preset of Rules.ACCENT_PRESETS)
            compare(Rules.swatchMarked(theme, preset.color), preset.label === "Green", "light default: " + preset.label)
        theme.useAccentOverride = true
        theme.accentOverride = "#f0b429"
        compare(Rules.swatchMarked(theme, "#F0B429"), true)
        compare(Rules.swatchMarked(null, "#F0B429"), false)
    }

    // Each row is one manager state; the expected columns name the lines and button states shown.
    function test_updatePanel_data() {
        const checked = new Date(2026, 11, 12, 9, 41)
        return [
            { tag: "no manager", u: null, lines: "", check: "idle:off", primary: "update:off" },
            { tag: "before the first check", u: {}, lines: "", check: "idle:on", primary: "update:off" },
            { tag: "invalid check time", u: { lastCheckedAt: new Date(NaN) }, lines: "", check: "idle:on",
              primary: "update:off" },
            { tag: "checking", u: { lastCheckedAt: checked, busy: true }, lines: "checked", check: "busy:off",
              primary: "update:off" },
            { tag: "found nothing", u: { lastCheckedAt: checked }, lines: "checked none", check: "idle:on",
              primary: "update:off" },
            { tag: "check failed", u: { lastCheckedAt: checked, lastError: "Update check failed: x" },
              lines: "checked error", check: "idle:on", primary: "update:off" },
            { tag: "cached update before any check", u: { updateAvailable: true, releaseNotes: "Fixes" },
              lines: "available notes", check: "idle:on", primary: "update:on" },
            { tag: "blank notes are hidden", u: { lastCheckedAt: checked, updateAvailable: true, releaseNotes: "  \n" },
              lines: "checked available", check: "idle:on", primary: "update:on" },
            { tag: "downloading, size known",
              u: { lastCheckedAt: checked, updateAvailable: true, downloadBusy: true, downloadProgress: 0.429,
                   downloadBytesTotal: 1000 },
              lines: "checked available download:percent:42", check: "idle:on", primary: "updating:off" },
            { tag: "downloading, no size",
              u: { lastCheckedAt: checked, updateAvailable: true, downloadBusy: true, downloadBytesTotal: -1 },
              lines: "checked available download:unknown:0", check: "idle:on", primary: "updating:off" },
            { tag: "downloaded",
              u: { lastCheckedAt: checked, updateAvailable: true, downloaded: true, downloadProgress: 1,
                   downloadBytesTotal: 1000 },
              lines: "checked available download:done:100", check: "idle:on", primary: "install:on" },
            { tag: "download failed",
              u: { lastCheckedAt: checked, updateAvailable: true, lastError: "Download failed: closed" },
              lines: "checked error available", check: "idle:on", primary: "update:on" }
        ]
    }

    function test_updatePanel(data) {
        const p = Rules.updatePanel(data.u)
        const lines = []
        if (p.checked)
            lines.push("checked")
        if (p.showError)
            lines.push("error")
        if (p.showAvailable)
            lines.push("available")
        if (p.showNoUpdates)
            lines.push("none")
        if (p.showNotes)
            lines.push("notes")
        if (p.showDownload)
            lines.push("download:" + p.downloadState + ":" + p.percent)
        compare(lines.join(" "), data.lines)
        compare((p.checkBusy ? "busy" : "idle") + ":" + (p.checkEnabled ? "on" : "off"), data.check)
        compare(p.primaryState + ":" + (p.primaryEnabled ? "on" : "off"), data.primary)
    }
}
