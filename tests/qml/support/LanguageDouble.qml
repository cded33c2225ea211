import QtQuick

// A language manager that only normalises and announces, as the real one does, without
// translators: enough to follow the settings page's combo box.
QtObject {
    id: fake

    property string currentLanguage: "system"
    // Set by a test: the store refused the last language chosen.
    property bool languageNotStored: false
    // ... because another window kept the settings file busy past the wait.
    property bool languageNotStoredBusy: false
    property var requested: []

    function setLanguage(code) {
        fake.requested = fake.requested.concat([code])
        const t = String(code).trim()
        const normalised = t === "" || t.toLowerCase() === "auto" || t.toLowerCase() === "system" ? "system" : t
        if (normalised !== fake.currentLanguage)
            fake.currentLanguage = normalised
    }
}
