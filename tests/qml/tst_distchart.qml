import QtQuick
import QtTest
import "../../qml/pages/results/distchart.js" as DistChart

// The distribution chart's series, scales and hover read-out.
TestCase {
    name: "DistChart"

    function hands(prefix, n) {
        const out = []
        for (let i = 0; i < n; ++i)
            out.push(prefix + String(i).padStart(3, "0"))
        return out
    }

    // Values falling with the index, so the sorted order is the list order.
    function falling(n) {
        const out = []
        for (let i = 0; i < n; ++i)
            out.push(1 - i / n)
        return out
    }

    function test_sortingAndTies() {
        const payload = { ok: true, pending: false,
                          oopHands: ["KdKh", "AcAd", "KcKd", "7c7d", "", "QcQd"],
                          equityOop: [0.5, 0.9, 0.5, NaN, 0.99, "0.2"],
                          ipHands: ["JcJd"], equityIp: [0.3],
                          evOop: [1, 2], evIp: [] }
        const s = DistChart.sortedSeries(payload, true)
        compare(s.oopHands, ["AcAd", "KcKd", "KdKh", "QcQd"], "equal values by hand text, smaller first")
        compare(s.oop, [0.9, 0.5, 0.5, 0.2])
        compare(s.nOop, 4)
        compare(s.nIp, 1)
        compare(s.nMax, 4)
        const ev = DistChart.sortedSeries(payload, false)
        compare(ev.oopHands, ["AcAd", "KdKh"], "only as many points as both lists hold")
        compare(ev.nIp, 0)
        compare(DistChart.compareEntries({ hand: "a", value: 1 }, { hand: "a", value: 1 }), 0)
        compare(DistChart.compareEntries({ hand: "B", value: 1 }, { hand: "a", value: 1 }), -1, "character-code order")
    }

    function test_unmatchedTailDropped() {
        const payload = { ok: true, oopHands: hands("o", 10), evOop: falling(8), ipHands: [], evIp: [] }
        compare(DistChart.sortedSeries(payload, false).nOop, 8)
        compare(DistChart.sortedSeries({}, true).nMax, 0)
    }

    function test_data() {
        const two = { oop: [1, 0], ip: [], nOop: 2, nIp: 0, nMax: 2 }
        verify(DistChart.hasData({ ok: true }, two))
        verify(!DistChart.hasData({ ok: true, pending: true }, two))
        verify(!DistChart.hasData({ ok: false }, two))
        verify(!DistChart.hasData({ ok: true }, { nMax: 1 }), "one point per seat draws nothing")
        const p = DistChart.unavailablePayload()
        compare(p.error, "Unavailable")
        verify(!p.ok && !p.pending)
    }

    function test_scale_data() {
        return [
            { tag: "equity", oop: [5, 7], ip: [], equity: true, min: 0, max: 1 },
            { tag: "ev range widened by 8 %", oop: [8, -2], ip: [3], equity: false, min: -2.8, max: 8.8 },
            { tag: "flat ev series stays inside the plot", oop: [5, 5, 5], ip: [5, 5], equity: false, min: 4, max: 6 },
            { tag: "flat at zero", oop: [0, 0], ip: [], equity: false, min: -1, max: 1 },
            { tag: "one point", oop: [-3], ip: [], equity: false, min: -4, max: -2 },
            { tag: "no values", oop: [], ip: [], equity: false, min: 0, max: 1 }
        ]
    }

    function test_scale(data) {
        const scale = DistChart.valueScale({ oop: data.oop, ip: data.ip }, data.equity)
        fuzzyCompare(scale.min, data.min, 1e-9)
        fuzzyCompare(scale.max, data.max, 1e-9)
        // Every value lands inside the plot.
        const frame = DistChart.plotFrame(600, 300)
        for (const v of data.oop.concat(data.ip)) {
            if (data.equity)
                continue
            const y = DistChart.yAt(frame, scale, v)
            verify(y >= frame.y0 && y <= frame.y0 + frame.ph, "y " + y)
        }
    }

    function test_frameAndMapping() {
        const frame = DistChart.plotFrame(600, 300)
        compare(frame, { x0: 52, y0: 14, pw: 532, ph: 252 })
        compare(DistChart.plotFrame(10, 10), { x0: 52, y0: 14, pw: 1, ph: 1 })
        // Each series spans the full width whatever its length.
        compare(DistChart.xAt(frame, 0, 300), 52)
        compare(DistChart.xAt(frame, 299, 300), 584)
        compare(DistChart.xAt(frame, 499, 500), 584)
        const scale = { min: 0, max: 1 }
        compare(DistChart.yAt(frame, scale, 1), 14)
        compare(DistChart.yAt(frame, scale, 0), 266)
        compare([0, 1, 2, 3, 4].map(function (t) { return DistChart.gridLabel(scale, t, true) }),
                ["100%", "75%", "50%", "25%", "0%"])
        compare(DistChart.gridLabel({ min: -2.8, max: 8.8 }, 4, false), "-2.80")
        compare(DistChart.gridLabel({ min: -0.004, max: 0 }, 1, false), "0.00", "a line just below zero has no sign")
    }

    function test_hover() {
        const frame = DistChart.plotFrame(600, 300)
        compare(DistChart.hoverT(frame, 0), 0, "left of the plot clamps")
        compare(DistChart.hoverT(frame, 52 + 266), 0.5)
        compare(DistChart.hoverT(frame, 900), 1)
        // OOP 300 hands, IP 500: at the midpoint OOP reads position 150 (149.5 up), IP 250 (249.5 up).
        compare(DistChart.hoverIndex(0.5, 300), 150)
        compare(DistChart.hoverIndex(0.5, 500), 250)
        compare(DistChart.hoverIndex(1.5, 10), 9)
        compare(DistChart.hoverIndex(-1, 10), 0)
        compare(DistChart.hoverIndex(0.5, 0), -1)
        const series = DistChart.sortedSeries({ ok: true, oopHands: hands("o", 300), equityOop: falling(300),
                                                ipHands: hands("i", 500), equityIp: falling(500) }, true)
        const r = DistChart.readOut(series, 0.5)
        compare(r.oopHand, "o150")
        compare(r.ipHand, "i250")
        fuzzyCompare(r.oopValue, 0.5, 1e-12)
        const none = DistChart.readOut({ oopHands: [], oop: [], nOop: 0, ipHands: ["x"], ip: [0.25], nIp: 1 }, 0.3)
        compare(none.oopHand, "")
        verify(isNaN(none.oopValue))
        compare(none.ipHand, "x")
        compare(DistChart.valueText(0.5556, true), "55.6%")
        compare(DistChart.valueText(-1.234, false), "-1.23")
        compare(DistChart.valueText(-0.004, false), "0.00")
        compare(DistChart.valueText(NaN, true), "\u2014")
    }
}
