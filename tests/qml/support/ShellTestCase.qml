import QtQuick
import QtTest
import Qt.labs.settings
import Varnholt

// A test case over a whole shell on the controller double, for the files that test the shell by
// concern: every test starts with an empty settings store and a fresh shell in the test case's
// parent (the window's stage), the double injected as the application's controller.
TestCase {
    id: shellTest

    // The quick-solve presets' ranges, as the customer's table gives them.
    readonly property string quickOop: "88+,A8s+,A5s,A4s,A3s-A2s:0.5,AJo+,ATo,K9s+,KQo,KJo:0.75,KTo:0.25,Q9s+,QJo:0.5,"
                                       + "J8s+,JTo:0.25,T8s+,T7s:0.45,97s+,96s:0.45,87s,86s:0.75,85s:0.45,75s+:0.75,"
                                       + "65s:0.75,64s:0.5,54s:0.75,53s:0.5,43s:0.5,32s:0.45,A9o:0.5,K8s:0.5,Q8s:0.5,"
                                       + "77:0.5,66:0.5,55:0.25"
    readonly property string quickIp: "AA:0.25,99-22,AJs-A6s,A5s-A4s:0.5,A3s-A2s,AQo-A7o,K2s+,K9o+,Q4s+,Q3s-Q2s:0.5,"
                                      + "Q9o+,J6s+,J9o+,T6s+,T9o,96s+,95s:0.5,98o,86s+,85s:0.5,75s+,74s:0.5,64s+,"
                                      + "63s:0.5,54s,53s:0.5,43s,QQ:0.25,JJ:0.25,TT:0.5,A5o:0.5,A4o:0.5,J5s:0.5,T5s:0.5"
    readonly property string shortOop: "AA-66,AKs-A6s,AKo,AQo,AJo,ATo:0.5,KQs-K9s,KQo,KJo:0.5,QJs-Q9s,QJo:0.5,"
                                       + "JTs-J9s,JTo:0.5,T9s,T8s:0.5,98s,87s,76s,97s:0.5,86s:0.5"

    readonly property Component fakeComponent: Component {
        FakeController {}
    }
    readonly property Component shellComponent: Component {
        AppShell {
            width: shellTest.parent.width
            height: shellTest.parent.height
        }
    }
    readonly property Component profileStoreComponent: Component {
        Settings {
            category: "settings_profiles"
        }
    }
    readonly property Component uiSettingsComponent: Component {
        Settings {
            category: "ui"
        }
    }

    property var fake
    property var shell

    when: windowShown

    function init() {
        testHarness.clearSettings()
        shellTest.fake = createTemporaryObject(shellTest.fakeComponent, shellTest.parent)
        testHarness.inject("appController", shellTest.fake)
        shellTest.shell = createTemporaryObject(shellTest.shellComponent, shellTest.parent, { controller: shellTest.fake })
        shellTest.fake.clearCalls()
    }

    function cleanup() {
        testHarness.inject("appController", null)
        testHarness.resetSystemClock()
    }

    function findPage(name) {
        return findChild(shellTest.shell, name.charAt(0).toLowerCase() + name.slice(1))
    }

    function projectPage() {
        return shellTest.findPage("ProjectPage")
    }

    function solvePage() {
        return shellTest.findPage("SolvePage")
    }

    // The quick-solve spot with an estimate that fits.
    function makeReady() {
        shellTest.shell.resetToDefaults()
        shellTest.fake.answerEstimate(2 * 1073741824)
        verify(shellTest.shell.canSolve)
    }

    function estimateRequests() {
        return shellTest.fake.callsTo("requestSolveMemoryEstimate").length
    }

    // makeReady, once the estimate it scheduled has gone out: later requests are the test's own.
    function makeReadyAndQuiet() {
        shellTest.makeReady()
        tryVerify(() => shellTest.estimateRequests() > 0, 5000, "the quick-solve spot's estimate goes out")
        shellTest.fake.clearCalls()
    }

    // The pause the shell waits after a set-up edit before it asks for the memory estimate (or,
    // for a set-up the gate refuses, drops the figure).
    function estimatePause() {
        return findChild(shellTest.shell, "solveMemEstimateTimer")
    }

    // Returns once the pause has run out, so that what it does is done whatever time this machine
    // took over the steps before: a test that crosses the pause says which side of it it reads.
    function waitForEstimatePause() {
        const pause = shellTest.estimatePause()
        tryVerify(() => !pause.running, 10000, "the estimate pause runs out")
    }
}
