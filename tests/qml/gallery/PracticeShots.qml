import QtQuick
import QtQuick.Window
import QtTest
import Varnholt
import "../support"
import "../../../qml/components/random.js" as Random
import "../../../qml/pages/results"

// Photographs the practice table in each state, dark and light, into /tmp/practiceshots/:
//   xvfb-run -a build/tests/qml/qml_tests -platform xcb -input tests/qml/gallery/PracticeShots.qml
Item {
    id: stage

    width: 1400
    height: 860

    Component {
        id: showcaseComponent
        PracticeShowcase {}
    }

    Component {
        id: fakeComponent
        FakeController {}
    }

    Component {
        id: themeComponent
        Theme {}
    }

    Component {
        id: pageComponent
        ResultsPage {
            boardText: "Ks9h4c7d2s"
        }
    }

    TestCase {
        name: "PracticeShots"
        when: windowShown

        function test_shots() {
            const modes = ["none", "oop", "ip", "both", "drill", "log", "stats", "unstored"]
            for (const light of [false, true]) {
                for (const mode of modes) {
                    const showcase = createTemporaryObject(showcaseComponent, stage, { mode: mode, light: light,
                                                                                      width: stage.width, height: stage.height })
                    if (mode === "stats" || mode === "unstored")
                        tryCompare(showcase.statsDialog, "opened", true)
                    wait(400)
                    const image = grabImage(stage.Window.window.contentItem)
                    image.save("/tmp/practiceshots/practice_" + mode + (light ? "_light" : "_dark") + ".png")
                    showcase.destroy()
                    wait(50)
                }
            }
        }

        // The whole results page in practice mode, after one hand (the page as the shell shows it).
        function test_pageShots() {
            for (const light of [false, true]) {
                Random.setSource(Random.sequence([0.2, 0.6]))
                const theme = createTemporaryObject(themeComponent, stage, { dark: !light })
                const fake = createTemporaryObject(fakeComponent, stage)
                fake.loadCannedResults(200)
                const page = createTemporaryObject(pageComponent, stage, { theme: theme, controller: fake,
                                                                           width: stage.width, height: stage.height })
                page.playStepDelayMs = 0
                page.playMode = true
                page.startPlaySession("OOP")
                tryVerify(function () { return page.playAwaitingUserAction })
                page._handlePlayChoice(0)
                page._resetToRootAndRestartHand()
                tryVerify(function () { return page.playAwaitingUserAction })
                wait(400)
                grabImage(stage.Window.window.contentItem).save("/tmp/practiceshots/page_" + (light ? "light" : "dark") + ".png")
                page.destroy()
                Random.reset()
                wait(50)
            }
        }
    }
}
