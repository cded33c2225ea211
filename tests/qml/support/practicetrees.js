.pragma library

// Solved trees for the practice tests, answered through the controller double's `answers`.

// An all-in before the river: OOP checks (ends the hand) or moves all in; IP folds or calls.
// The call ends the betting at node 4, whose actions are the next board cards; on a flop the
// turn card leads to node 5, whose actions are the river cards; every river card ends at 6.
function allInTree(fake, board) {
    const deck = []
    const ranks = "AKQJT98765432", suits = "cdhs"
    for (let r = 0; r < 13; ++r)
        for (let k = 0; k < 4; ++k)
            if (board.indexOf(ranks[r] + suits[k]) < 0)
                deck.push(ranks[r] + suits[k])
    const meta = function (type, player, pot, oop, ip) {
        return { nodeType: type, chanceDeal: "", player: player, pot: pot, effectiveStack: 100,
                 investedOop: oop, investedIp: ip, hasChildren: type !== "terminal" }
    }
    const metas = [meta("decision", "OOP", 100, 0, 0), meta("terminal", "", 100, 0, 0),
                   meta("decision", "IP", 200, 100, 0), meta("terminal", "", 200, 100, 0),
                   meta("terminal", "", 300, 100, 100), meta("terminal", "", 300, 100, 100),
                   meta("terminal", "", 300, 100, 100)]
    const cardsTo = function (child) {
        return deck.map(function (c) { return { name: c, actionType: "chance", frequency: 1 / deck.length, childIndex: child } })
    }
    const A = function (name, type, f, child) { return { name: name, actionType: type, frequency: f, childIndex: child } }
    fake.answers.treeNodeCount = metas.length
    fake.answers.nodeMeta = function (i) { return i >= 0 && i < metas.length ? Object.assign({}, metas[i]) : {} }
    fake.answers.nodeActions = function (i) {
        switch (i) {
        case 0: return [A("Check", "check", 0.5, 1), A("All-In", "allin", 0.5, 2)]
        case 2: return [A("Fold", "fold", 0.5, 3), A("Call", "call", 0.5, 4)]
        case 4: return cardsTo(board.length === 6 ? 5 : 6)
        case 5: return board.length === 6 ? cardsTo(6) : []
        default: return []
        }
    }
    fake.answers.nodeSeatHandCombos = function (node, seat) {
        return [seat === "IP" ? { c1: "Qc", c2: "Qd", weight: 1 } : { c1: "Kc", c2: "Kd", weight: 1 }]
    }
    // KK's all-in is best; QQ always calls it.
    fake.answers.nodeHandCombos = function (i) {
        if (i === 0)
            return [{ c1: "Kc", c2: "Kd", actionEvs: [100, 150], actionProbs: [0, 1] }]
        if (i === 2)
            return [{ c1: "Qc", c2: "Qd", actionEvs: [0, -50], actionProbs: [0, 1] }]
        return []
    }
}

// A spot played to its next card (a flop's turn, a turn's river): OOP checks and IP checks behind;
// node 2 deals the card, whose every choice leads to OOP's decision at 3: Check ends the hand,
// Bet 100% leaves IP to fold or call. KK's bet is best; QQ checks behind and always calls the bet.
function nextCardTree(fake, board) {
    const meta = function (type, player, deal) {
        return { nodeType: type, chanceDeal: deal || "", player: player, pot: 100, effectiveStack: 100,
                 investedOop: 0, investedIp: 0, hasChildren: type !== "terminal" }
    }
    const deal = board.length === 6 ? "turn" : "river"
    const metas = [meta("decision", "OOP"), meta("decision", "IP"), meta("chance", "", deal), meta("decision", "OOP"),
                   meta("terminal", ""), meta("decision", "IP"), meta("terminal", ""), meta("terminal", "")]
    const A = function (name, type, f, child) { return { name: name, actionType: type, frequency: f, childIndex: child } }
    const cards = ["2s", "3s", "5d"].filter(function (c) { return board.indexOf(c) < 0 })
    fake.answers.treeNodeCount = metas.length
    fake.answers.nodeMeta = function (i) { return i >= 0 && i < metas.length ? Object.assign({}, metas[i]) : {} }
    fake.answers.nodeActions = function (i) {
        switch (i) {
        case 0: return [A("Check", "check", 1, 1)]
        case 1: return [A("Check", "check", 1, 2)]
        case 2: return cards.map(function (c) { return A(c, "chance", 1 / cards.length, 3) })
        case 3: return [A("Check", "check", 0, 4), A("Bet 100%", "bet", 1, 5)]
        case 5: return [A("Fold", "fold", 0, 6), A("Call", "call", 1, 7)]
        default: return []
        }
    }
    fake.answers.nodeSeatHandCombos = function (node, seat) {
        return [seat === "IP" ? { c1: "Qc", c2: "Qd", weight: 1 } : { c1: "Kc", c2: "Kd", weight: 1 }]
    }
    fake.answers.nodeHandCombos = function (i) {
        if (i === 0)
            return [{ c1: "Kc", c2: "Kd", actionEvs: [100], actionProbs: [1] }]
        if (i === 1)
            return [{ c1: "Qc", c2: "Qd", actionEvs: [0], actionProbs: [1] }]
        if (i === 3)
            return [{ c1: "Kc", c2: "Kd", actionEvs: [100, 150], actionProbs: [0, 1] }]
        return []
    }
}
