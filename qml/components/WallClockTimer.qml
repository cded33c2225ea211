import QtQuick

// A one-shot wait of `duration` ms of wall-clock time from the last arm(). Qt Quick's Timer keeps
// the animation clock, and that clock leaps ahead by seconds on a busy machine once slow frames
// stop: a six-second notice went after a tenth of a second. A tick that comes early waits again
// for what is left.
Timer {
    id: timer

    property int duration: 1000
    // When it goes off, in ms since the epoch; 0 while not armed.
    property double _deadline: 0

    repeat: false

    signal expired()

    // Starts the wait again from now.
    function arm() {
        timer._deadline = Date.now() + timer.duration
        timer.interval = timer.duration
        timer.restart()
    }

    function disarm() {
        timer._deadline = 0
        timer.stop()
    }

    onTriggered: {
        if (timer._deadline === 0)
            return
        const left = Math.ceil(timer._deadline - Date.now())
        if (left > 0) {
            timer.interval = left
            timer.start()
            return
        }
        timer._deadline = 0
        timer.expired()
    }
}
