import QtQuick
import QtTest
import Varnholt

// Developer tool, not part of the suite: photographs the results page's figures with the real
// controller in both palettes. A river spot where OOP, facing a half-pot bet after checking, has
// an action no hand takes (the bar shows "—" for its equity and EV); a short-deck tournament spot
// whose header and distribution read-out name the payouts' unit.
//   mkdir -p /tmp/figureshots && xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/qml/qml_tests \
//       -platform xcb -input tests/qml/gallery/FiguresShots.qml
// writes /tmp/figureshots/<shot>-<palette>.png (the tournament's page also in German).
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
        }
    }

    function spot(fields) {
        const m = {
            variant: "holdem", starting_street: "river", starting_pot: 18, effective_stack: 91, max_iterations: 400,
            target_exploitability: 0.09, thread_count: 2, rake_percent: 0, rake_cap: 0, utility_model: "cash"
        }
        for (const seat of ["oop", "ip"]) {
            for (const street of ["flop", "turn", "river"]) {
                m[seat + "_" + street + "_bet_sizes"] = "50"
                m[seat + "_" + street + "_raise_sizes"] = "75"
            }
        }
        return Object.assign(m, fields)
    }

    TestCase {
        name: "FiguresShots"
        when: windowShown

        function solved(map) {
            const controller = testHarness.createRealController()
            controller.startSolveWithConfig(map)
            tryVerify(function () { return !controller.running }, 120000)
            compare(controller.statusText, "Done")
            return controller
        }

        function shoot(page, name) {
            waitForRendering(page, 5000)
            tryCompare(page, "_handCombosLoading", false, 5000)
            wait(250)
            grabImage(stage).save("/tmp/figureshots/" + name + "-" + (appTheme.dark ? "dark" : "light") + ".png")
        }

        function test_noHandAction() {
            const controller = solved(stage.spot({ board: "Kh9d5c2s3h", oop_range: "AA:0.5,KQo,76o,98s:0.3",
                                                  ip_range: "QQ,JJ,A9s" }))
            for (const dark of [true, false]) {
                appTheme.dark = dark
                const page = createTemporaryObject(pageComponent, stage, { controller: controller })
                page.selectActionAtLevel(0, 0)            // OOP checks
                page.selectActionAtLevel(1, 1)            // IP bets half the pot
                const call = page.actionFrequenciesActions[1]
                compare(call.name, "Call")
                verify(isNaN(call.ev) && isNaN(call.equity), "no hand calls")
                shoot(page, "no-hand-call")
            }
        }

        function test_tournament() {
            const controller = solved(stage.spot({ variant: "shortdeck", board: "KhKd9h8h7c", utility_model: "icm",
                                                  oop_stack: 91, ip_stack: 91, icm_payouts: "1000",
                                                  oop_range: "AQs,99,88,77,AK,AJ,T9s,A7o", ip_range: "KQ,QQ,JTs,A6s" }))
            for (const dark of [true, false]) {
                appTheme.dark = dark
                const page = createTemporaryObject(pageComponent, stage, { controller: controller })
                shoot(page, "tournament-root")
                page.openDistributions()
                page._distMetricEquity = false
                tryVerify(function () { return !!page._distPayload.ok }, 60000)
                page._distHoverT = 0.3
                shoot(page, "tournament-distributions")
                findChild(page, "distDialog").close()
            }
            // The header in German, whose unit is the longest.
            const languages = testHarness.createLanguageManager()
            languages.setLanguage("de")
            const german = createTemporaryObject(pageComponent, stage, { controller: controller })
            shoot(german, "tournament-root-de")
            languages.setLanguage("en")
        }
    }
}
