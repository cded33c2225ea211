import QtQuick
import QtTest
import Varnholt
import "support/pagedriver.js" as Drive

// Every number field of the set-up page typed into as a user types, key by key, in English and in
// German: a number is stored as written ("," is a decimal point in every language) or refused
// whole, and the note under the field says why and keeps what is really kept.
Item {
    id: stage

    width: 1540
    height: 1000

    Theme {
        id: appTheme
    }

    Component {
        id: pageComponent

        ProjectPage {
            height: stage.height
            theme: appTheme
        }
    }

    TestCase {
        id: testCase

        name: "SetupNumbers"
        when: windowShown

        property var languages: null

        function cleanup() {
            if (testCase.languages)
                testCase.languages.setLanguage("en")
        }

        // A spot with a value in every field that differs from every row's typed number.
        function makePage(props) {
            const page = createTemporaryObject(pageComponent, stage, Object.assign({
                width: stage.width, startingPot: 40, effectiveStack: 100, rakePercent: 5, rakeCap: 3,
                targetExploitability: 0.5, oopStack: 1500, ipStack: 1500,
                oopAddAllInIfJamLtEnabled: true, oopAddAllInIfJamLtPct: 30 }, props || {}))
            verify(page)
            waitForRendering(page)
            return page
        }

        function child(page, name) {
            const item = findChild(page, name)
            verify(item, name)
            return item
        }

        function useLanguage(code) {
            if (!testCase.languages)
                testCase.languages = testHarness.createLanguageManager()
            testCase.languages.setLanguage(code)
        }

        // Key by key, as typed; then the key that ends the edit.
        function typeInto(field, text, finish) {
            Drive.reveal(testCase, field)
            mouseClick(field)
            verify(field.activeFocus)
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
            keyClick(finish)
        }

        function test_typedNumber_data() {
            const rows = [
                { tag: "7,5 is seven and a half", field: "startingPotField", prop: "startingPot", typed: "7,5",
                  stored: 7.5, en: "", de: "" },
                { tag: "12,75 in the pot", field: "startingPotField", prop: "startingPot", typed: "12,75", key: Qt.Key_Return,
                  stored: 12.75, en: "", de: "" },
                { tag: "12.50 with a point", field: "startingPotField", prop: "startingPot", typed: "12.50",
                  stored: 12.5, en: "", de: "" },
                { tag: "123,45 effective stack", field: "effectiveStackField", prop: "effectiveStack", typed: "123,45",
                  stored: 123.45, en: "", de: "" },
                { tag: "0,25 target", field: "targetField", prop: "targetExploitability", typed: "0,25",
                  stored: 0.25, en: "", de: "" },
                { tag: "3,75 rake", field: "rakePercentField", prop: "rakePercent", typed: "3,75",
                  stored: 3.75, en: "", de: "" },
                { tag: "12,5 jam threshold", field: "oopJamField", prop: "oopAddAllInIfJamLtPct", typed: "12,5",
                  stored: 12.5, en: "", de: "" },
                { tag: "12,5 click weight", field: "oopClickWeightField", prop: "oopClickWeightPct", typed: "12,5",
                  stored: 12.5, en: "", de: "" },
                { tag: "1,5 in an integer field", field: "rakeCapField", prop: "rakeCap", typed: "1,5",
                  stored: 3, en: "Whole numbers only. Kept 3.", de: "Nur ganze Zahlen. 3 beibehalten." },
                { tag: "1000000000 into an ICM stack", icm: true, field: "oopStackField", prop: "oopStack", typed: "1000000000",
                  stored: 1500, en: "Out of range: 1 to 21474836. Kept 1500.",
                  de: "Außerhalb des Bereichs: 1 bis 21474836. 1500 beibehalten." },
                { tag: "-5", field: "startingPotField", prop: "startingPot", typed: "-5", key: Qt.Key_Return,
                  stored: 40, en: "No sign allowed. Kept 40.", de: "Kein Vorzeichen erlaubt. 40 beibehalten." },
                { tag: "a 4th decimal", field: "rakePercentField", prop: "rakePercent", typed: "3,7512",
                  stored: 5, en: "Too many decimals: at most 3. Kept 5.",
                  de: "Zu viele Nachkommastellen: höchstens 3. 5 beibehalten." },
                { tag: "a 4th decimal in the click weight, stored on the way", field: "oopClickWeightField",
                  prop: "oopClickWeightPct", typed: "12,3456", stored: 100, en: "Too many decimals: at most 3. Kept 100.",
                  de: "Zu viele Nachkommastellen: höchstens 3. 100 beibehalten." },
                { tag: "a 4th digit in the jam threshold", field: "oopJamField", prop: "oopAddAllInIfJamLtPct", typed: "1500",
                  stored: 30, en: "Out of range: 0 to 1000. Kept 30.", de: "Außerhalb des Bereichs: 0 bis 1000. 30 beibehalten." },
                { tag: "beyond the pot's range", field: "startingPotField", prop: "startingPot", typed: "250000",
                  stored: 40, en: "Out of range: 0.01 to 100000. Kept 40.",
                  de: "Außerhalb des Bereichs: 0.01 bis 100000. 40 beibehalten." },
                { tag: "0 in the pot", field: "startingPotField", prop: "startingPot", typed: "0",
                  stored: 40, en: "Out of range: 0.01 to 100000. Kept 40.",
                  de: "Außerhalb des Bereichs: 0.01 bis 100000. 40 beibehalten." },
                { tag: "thousands grouped", field: "effectiveStackField", prop: "effectiveStack", typed: "1.000,5",
                  stored: 100, en: "Not a number. Kept 100.", de: "Keine Zahl. 100 beibehalten." },
            ]
            const out = []
            for (const language of ["en", "de"]) {
                for (const row of rows)
                    out.push(Object.assign({}, row, { tag: language + ": " + row.tag, language: language,
                                                     note: row[language] }))
            }
            return out
        }

        function test_typedNumber(data) {
            useLanguage(data.language)
            const page = makePage({ utilityModel: data.icm ? "icm" : "cash" })
            const field = child(page, data.field)
            const notice = findChild(field, "refusalNotice")
            verify(notice)
            typeInto(field, data.typed, data.key || Qt.Key_Tab)
            compare(page[data.prop], data.stored)
            if (data.note === "") {
                verify(!notice.visible, notice.text)
            } else {
                tryCompare(notice, "visible", true)
                compare(notice.text, data.note)
            }
            if (field.activeFocus)
                keyClick(Qt.Key_Tab)
            verify(!field.activeFocus)
            compare(field.text, String(data.stored), "the field shows what is stored")
        }

        // Once focus has left, a field shows its whole value from its first digit, at the page's
        // widest and narrowest scale.
        function test_wholeValueShown_data() {
            const rows = [
                { tag: "target", field: "targetField", typed: "0.123456" },
                { tag: "OOP stack", icm: true, field: "oopStackField", typed: "10000000" },
                { tag: "IP stack at the top", icm: true, field: "ipStackField", typed: "21474836" },
                { tag: "pot", field: "startingPotField", typed: "99999.99" },
                { tag: "rake cap", field: "rakeCapField", typed: "1000000" },
                { tag: "jam threshold", field: "oopJamField", typed: "999.999" },
                { tag: "click weight", field: "oopClickWeightField", typed: "99.999" },
            ]
            const out = []
            for (const width of [1540, 1100]) {
                for (const row of rows)
                    out.push(Object.assign({}, row, { tag: row.tag + " at " + width, width: width }))
            }
            return out
        }

        function test_wholeValueShown(data) {
            const page = makePage({ width: data.width, utilityModel: data.icm ? "icm" : "cash" })
            const field = child(page, data.field)
            typeInto(field, data.typed, Qt.Key_Tab)
            verify(!field.activeFocus)
            compare(field.text, data.typed)
            waitForRendering(field)
            verify(field.positionToRectangle(0).x >= 0,
                   "the first digit is in view at " + field.positionToRectangle(0).x)
            verify(field.contentWidth <= field.width - field.leftPadding - field.rightPadding,
                   field.contentWidth + " wide in " + (field.width - field.leftPadding - field.rightPadding))
        }
    }
}
