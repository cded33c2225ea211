.pragma library

// The interface's one source of randomness. Math.random cannot be seeded, so every draw goes
// through here and a test can put a seeded or scripted source in its place. A library script is
// shared by every document of the engine, so one setSource() reaches all of them.

var _source = Math.random

// A number in [0, 1).
function next() {
    const v = Number(_source())
    return isFinite(v) && v >= 0 && v < 1 ? v : 0
}

// A whole number in [0, n).
function nextInt(n) {
    const count = Math.floor(Number(n))
    if (!(count > 0))
        return 0
    return Math.min(count - 1, Math.floor(next() * count))
}

function setSource(fn) {
    _source = typeof fn === "function" ? fn : Math.random
}

function reset() {
    _source = Math.random
}

// A repeatable source (mulberry32) for tests and reproducible runs.
function seeded(seed) {
    let a = (Number(seed) >>> 0) || 0x9E3779B9
    return function () {
        a = (a + 0x6D2B79F5) >>> 0
        let t = a
        t = Math.imul(t ^ (t >>> 15), t | 1)
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61)
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296
    }
}

// A source that returns the given values in turn, starting again after the last.
function sequence(values) {
    const list = Array.isArray(values) && values.length > 0 ? values.slice() : [0]
    let i = 0
    return function () {
        const v = list[i % list.length]
        ++i
        return v
    }
}
