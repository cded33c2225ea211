.pragma library

// A reason the controller gives as {text, args} (its engine_reason), in the language shown now:
// the text is one of its translated messages (an unknown one stays as the engine wrote it), the
// arguments are pieces of the user's input and stay as they are. Read in a binding, the text
// follows every change of language.
function reasonText(reason) {
    if (!reason || !reason.text)
        return ""
    let text = qsTranslate("AppController", String(reason.text))
    const args = reason.args || []
    for (let i = 0; i < args.length; ++i)
        text = text.arg(String(args[i]))
    return text
}
