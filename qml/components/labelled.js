.pragma library

// A label and what it names, joined the way the interface language joins them: "IP: Call", and in
// French "IP : Suivre" with a no-break space before the colon. Texts put together in code with a
// colon go through here, so that each catalogue words the separator once.
function labelled(label, text) {
    return qsTranslate("AppShell", "%1: %2").arg(label).arg(text)
}
