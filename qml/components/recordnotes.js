.pragma library

// What the interface says of a record the settings store did not take (the controller's
// practiceNotRecorded... and solveNotRecorded... flags), wherever it is shown: that the record is
// gone, and why. A practice hand or a finished solve cannot be made again, so a busy window is
// told as the reason it was lost, not as something to try again. A clear the store did not take
// (practiceNotCleared...) lost nothing: the statistics stand, and the user may clear again.

function _note(controller, flag, busy, unreadable, refused) {
    if (!controller || controller[flag] !== true)
        return ""
    if (controller[flag + "Busy"] === true)
        return busy
    return controller[flag + "Unreadable"] === true ? unreadable : refused
}

function practiceNote(controller) {
    if (controller && controller.practiceNotCleared === true)
        return _note(controller, "practiceNotCleared",
                     qsTranslate("HomePage", "Practice statistics were not cleared: another Varnholt window was busy with the settings. Please try again."),
                     "",
                     qsTranslate("HomePage", "Practice statistics were not cleared: the settings folder or file cannot be written."))
    return _note(controller, "practiceNotRecorded",
                 qsTranslate("HomePage", "Practice statistics could not be stored: another Varnholt window was busy with the settings."),
                 qsTranslate("HomePage", "Practice statistics could not be stored: the settings file cannot be read."),
                 qsTranslate("HomePage", "Practice statistics could not be stored: the settings folder or file cannot be written."))
}

function solveNote(controller) {
    return _note(controller, "solveNotRecorded",
                 qsTranslate("HomePage", "The last solve was not recorded: another Varnholt window was busy with the settings."),
                 qsTranslate("HomePage", "The last solve was not recorded: the settings file cannot be read."),
                 qsTranslate("HomePage", "The last solve was not recorded: the settings folder or file cannot be written."))
}
