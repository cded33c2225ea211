import QtQuick
import QtTest
import Varnholt
import "qrc:/Varnholt/components/random.js" as Random

// Developer tool, not part of the suite: the turn spot Ad Jd 8s 4c solved with the real
// controller, practised as IP, OOP and both; at the river the table's river card opens the card
// picker. Prints each seat's cards and the cells the picker greys out, and photographs the picker
// in both palettes, at 1600 and 1100 px, in English and Russian; as IP and OOP it then chooses a
// card the face-down seat holds, plays the hand out and photographs the table with the hand's
// details ("-after"), and shows the picker's refusal text once ("-refused").
//   mkdir -p /tmp/pickershots && xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/qml/qml_tests \
//       -platform xcb -input tests/qml/gallery/PracticePickerShots.qml
// writes /tmp/pickershots/<language>-<palette>-<width>-<role>.png.
Item {
    id: stage

    width: 1600
    height: 1000

    Theme {
        id: appTheme
    }

    Rectangle {
        anchors.fill: parent
        color: appTheme.bg0
    }

    Component {
        id: pageComponent

        ResultsPage {
            width: stage.width
            height: stage.height
            theme: appTheme
            gameVariant: "holdem"
            boardText: "AdJd8s4c"
        }
    }

    function turnSpot() {
        const m = { variant: "holdem", board: "AdJd8s4c", starting_street: "turn", starting_pot: 60,
                    effective_stack: 200, oop_range: "AA,KK,QQ,JJ,TT,99,AKs,AQs,KQs,QJs,JTs,AKo,AQo,KQo",
                    ip_range: "AA,QQ,JJ,TT,77,66,AKs,AJs,KJs,K6s,QJs,JTs,T9s,76s,65s,AKo,AJo,KQo",
                    max_iterations: 40, target_exploitability: 0, thread_count: 2 }
        for (const seat of ["oop", "ip"])
            for (const street of ["flop", "turn", "river"]) {
                m[seat + "_" + street + "_bet_sizes"] = "75"
                m[seat + "_" + street + "_raise_sizes"] = "60"
            }
        return m
    }

    TestCase {
        name: "PracticePickerShots"
        when: windowShown

        // Plays passively (check or call) until the river is out and a decision waits.
        function reachRiver(page) {
            for (let hand = 0; hand < 60; ++hand) {
                if (hand > 0)
                    page._resetToRootAndRestartHand()
                for (let step = 0; step < 12; ++step) {
                    tryVerify(() => page.playAwaitingUserAction || page.playHandComplete, 5000)
                    if (page.playHandComplete)
                        break
                    if (page.playBoardText.length >= 10 && page.playAwaitingUserAction)
                        return true
                    const actions = page._actionListAtPlayNode()
                    let pick = actions.findIndex(a => a.name === "Check" || a.name === "Call")
                    page._handlePlayChoice(pick >= 0 ? pick : 0)
                }
            }
            return false
        }

        function disabledCells(page) {
            const picker = findChild(page, "chancePicker")
            const out = []
            for (const s of "shdc")
                for (const r of "AKQJT98765432") {
                    const cell = findChild(picker.contentItem, "chanceCell_" + r + s)
                    if (cell && cell.disabled)
                        out.push(r + s)
                }
            return out
        }

        function test_shots() {
            Random.setSource(Random.seeded(46))
            const controller = testHarness.createRealController()
            controller.startSolveWithConfig(stage.turnSpot())
            tryVerify(() => !controller.running, 120000)
            compare(controller.statusText, "Done")
            const languages = testHarness.createLanguageManager()
            testHarness.inject("languageManager", languages)
            for (const language of ["en", "ru"]) {
                languages.setLanguage(language)
                for (const dark of [true, false]) {
                    appTheme.dark = dark
                    for (const width of [1600, 1100]) {
                        stage.width = width
                        stage.height = width === 1600 ? 1000 : 800
                        for (const role of ["IP", "OOP", "BOTH"]) {
                            const page = createTemporaryObject(pageComponent, stage, { controller: controller })
                            page.playStepDelayMs = 0
                            page.playMode = true
                            page.startPlaySession(role)
                            verify(reachRiver(page), "a hand reaches the river as " + role)
                            page._practiceBoardCardClicked(4)
                            const picker = findChild(page, "chancePicker")
                            tryCompare(picker, "opened", true)
                            wait(400)
                            console.log(role, "board", page.playBoardText, "OOP", page.oopCard1 + page.oopCard2,
                                        "IP", page.ipCard1 + page.ipCard2, "greyed", disabledCells(page).join(" "))
                            const tag = language + "-" + (dark ? "dark" : "light") + "-" + width + "-" + role
                            grabImage(page).save("/tmp/pickershots/" + tag + ".png")
                            if (role === "BOTH") {
                                page.chancePickerMessage = qsTranslate("ResultsPage", "No hand of the opponent's range goes with this card. Choose another card.")
                                wait(200)
                                grabImage(page).save("/tmp/pickershots/" + tag + "-refused.png")
                                picker.close()
                                page.destroy()
                                wait(0)
                                continue
                            }
                            const hidden = role === "IP" ? page.oopCard1 : page.ipCard1
                            const first = role === "IP" ? page.oopCard1 + page.oopCard2 : page.ipCard1 + page.ipCard2
                            mouseClick(findChild(picker.contentItem, "chanceCell_" + hidden))
                            tryCompare(picker, "visible", false)
                            while (!page.playHandComplete) {
                                tryVerify(() => page.playAwaitingUserAction || page.playHandComplete)
                                if (page.playAwaitingUserAction) {
                                    const actions = page._actionListAtPlayNode()
                                    const pick = actions.findIndex(a => a.name === "Check" || a.name === "Call")
                                    page._handlePlayChoice(pick >= 0 ? pick : 0)
                                }
                            }
                            wait(400)
                            const row = page.playHandLog.get(0)
                            console.log(role, "chose", hidden, "first pocket", first, "now OOP", page.oopCard1 + page.oopCard2,
                                        "IP", page.ipCard1 + page.ipCard2, "log", row.board, row.oop, row.ip, row.line)
                            grabImage(page).save("/tmp/pickershots/" + tag + "-after.png")
                            page.destroy()
                            wait(0)
                        }
                    }
                }
            }
            languages.setLanguage("en")
            testHarness.inject("languageManager", null)
        }
    }
}
