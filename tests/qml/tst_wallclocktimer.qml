import QtQuick
import QtTest
import Varnholt

// A wait measured on the wall clock. Qt Quick's Timer ticks on the animation clock, which leaps
// ahead on a busy machine; the early tick is emulated here by emitting `triggered` by hand.
Item {
    id: stage

    Component {
        id: timerComponent

        WallClockTimer {
            duration: 300
        }
    }

    SignalSpy {
        id: expiredSpy

        signalName: "expired"
    }

    TestCase {
        name: "WallClockTimer"
        when: windowShown

        property var timer

        function init() {
            timer = createTemporaryObject(timerComponent, stage)
            expiredSpy.clear()
            expiredSpy.target = timer
        }

        function test_expiresOnceItsTimeHasPassed() {
            const armedAt = Date.now()
            timer.arm()
            expiredSpy.wait(10000)
            verify(Date.now() - armedAt >= timer.duration, "no sooner than its duration")
            wait(2 * timer.duration)
            compare(expiredSpy.count, 1, "once")
        }

        function test_earlyTickWaitsForWhatIsLeft_data() {
            return [
                { tag: "one early tick", ticks: 1 },
                { tag: "ticks in a row", ticks: 5 },
            ]
        }

        function test_earlyTickWaitsForWhatIsLeft(data) {
            timer.duration = 2000
            const armedAt = Date.now()
            timer.arm()
            for (let i = 0; i < data.ticks; ++i)
                timer.triggered()
            // A stall past its whole duration would make the expiry due: only an early tick is judged.
            if (Date.now() - armedAt < timer.duration) {
                compare(expiredSpy.count, 0, "not before its time")
                verify(timer.running, "waits on")
            }
            expiredSpy.wait(10000)
            verify(Date.now() - armedAt >= timer.duration, "no sooner than its duration")
        }

        // Armed again, the wait starts from then; disarmed, it never goes off.
        function test_armAgainAndDisarm() {
            timer.duration = 600
            timer.arm()
            wait(100)
            const againAt = Date.now()
            timer.arm()
            expiredSpy.wait(10000)
            verify(Date.now() - againAt >= timer.duration, "counted from the second arm")

            timer.arm()
            timer.disarm()
            timer.triggered()
            wait(2 * timer.duration)
            compare(expiredSpy.count, 1, "a disarmed timer stays quiet")
        }
    }
}
