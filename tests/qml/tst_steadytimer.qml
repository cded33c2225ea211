import QtQuick
import QtTest
import Varnholt

// A wait that neither the animation clock nor the system clock moves. Qt Quick's Timer ticks on
// the animation clock, which leaps ahead on a busy machine: that early tick is emulated by
// emitting `triggered` by hand. The system clock is set back and forth through the harness.
Item {
    id: stage

    Component {
        id: timerComponent

        SteadyTimer {
            duration: 300
        }
    }

    SignalSpy {
        id: expiredSpy

        signalName: "expired"
    }

    TestCase {
        name: "SteadyTimer"
        when: windowShown

        property var timer

        function init() {
            timer = createTemporaryObject(timerComponent, stage)
            expiredSpy.clear()
            expiredSpy.target = timer
        }

        function cleanup() {
            testHarness.resetSystemClock()
        }

        function test_expiresOnceItsTimeHasPassed() {
            const armedAt = testHarness.monotonicMs()
            timer.arm()
            verify(timer.running)
            expiredSpy.wait(10000)
            verify(testHarness.monotonicMs() - armedAt >= timer.duration, "no sooner than its duration")
            verify(!timer.running)
            wait(2 * timer.duration)
            compare(expiredSpy.count, 1, "once")
        }

        function test_earlyTickWaitsForWhatIsLeft_data() {
            return [
                { tag: "one early tick", ticks: 1 },
                { tag: "ticks in a row", ticks: 5 },
            ]
        }

        // Arms the timer and has `early` tick it at once, until the ticks were made inside its time
        // (a machine that stalls past it gives a tick that is due, not early: it is armed again);
        // returns when it was armed and what it had done right after the ticks.
        function armAndTickEarly(early) {
            for (let attempt = 0; attempt < 20; ++attempt) {
                timer.disarm()
                expiredSpy.clear()
                const armedAt = testHarness.monotonicMs()
                timer.arm()
                early()
                const after = { armedAt: armedAt, expired: expiredSpy.count, running: timer.running }
                if (testHarness.monotonicMs() - armedAt < timer.duration)
                    return after
            }
            fail("no tick inside the timer's " + timer.duration + " ms in 20 tries")
        }

        function test_earlyTickWaitsForWhatIsLeft(data) {
            timer.duration = 2000
            const after = armAndTickEarly(function () {
                for (let i = 0; i < data.ticks; ++i)
                    timer.triggered()
            })
            compare(after.expired, 0, "not before its time")
            verify(after.running, "waits on")
            expiredSpy.wait(10000)
            verify(testHarness.monotonicMs() - after.armedAt >= timer.duration, "no sooner than its duration")
        }

        // An NTP step or a hand change of the clock while the wait runs leaves it at its length:
        // set back, a wait on the time of day would go on for the hour too; set forth, the next
        // early tick would end it.
        function test_clockSetDuringTheWait_data() {
            return [
                { tag: "set back an hour", shift: -3600000 },
                { tag: "set back 20 s", shift: -20000 },
                { tag: "set forth an hour", shift: 3600000 },
            ]
        }

        function test_clockSetDuringTheWait(data) {
            timer.duration = 1000
            const after = armAndTickEarly(function () {
                testHarness.resetSystemClock()
                testHarness.shiftSystemClock(data.shift)
                timer.triggered()
            })
            compare(after.expired, 0, "not before its time")
            verify(after.running, "waits on")
            expiredSpy.wait(15000)
            verify(testHarness.monotonicMs() - after.armedAt >= timer.duration, "no sooner than its duration")
        }

        // Armed again, the wait starts from then with the duration it has then; disarmed, it
        // never goes off.
        function test_armAgainAndDisarm() {
            timer.duration = 600
            timer.arm()
            wait(100)
            const againAt = testHarness.monotonicMs()
            timer.duration = 800
            timer.arm()
            expiredSpy.wait(10000)
            verify(testHarness.monotonicMs() - againAt >= 800, "counted from the second arm")

            timer.arm()
            timer.disarm()
            verify(!timer.running)
            timer.triggered()
            wait(2 * timer.duration)
            compare(expiredSpy.count, 1, "a disarmed timer stays quiet")
        }
    }
}
