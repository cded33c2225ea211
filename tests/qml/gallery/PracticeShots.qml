import QtQuick
import QtQuick.Window
import QtTest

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

    TestCase {
        name: "PracticeShots"
        when: windowShown

        function test_shots() {
            const modes = ["none", "oop", "ip", "both", "drill", "log", "stats"]
            for (const light of [false, true]) {
                for (const mode of modes) {
                    const showcase = createTemporaryObject(showcaseComponent, stage, { mode: mode, light: light,
                                                                                      width: stage.width, height: stage.height })
                    if (mode === "stats")
                        tryCompare(showcase.statsDialog, "opened", true)
                    wait(400)
                    const image = grabImage(stage.Window.window.contentItem)
                    image.save("/tmp/practiceshots/practice_" + mode + (light ? "_light" : "_dark") + ".png")
                    showcase.destroy()
                    wait(50)
                }
            }
        }
    }
}
