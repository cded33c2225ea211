#!/usr/bin/env python3
"""Writes the two preflop range packs that ship with the set-up page, and the population value
tables that the page's population template reads when the population pack is missing.

  make_range_packs.py [--check]

  qml/data/standard_ranges.json   balanced 6-max and heads-up ranges per stack depth and rake
  qml/data/exploit_ranges.json    population archetypes (passive, loose-aggressive, weaker
                                  regulars, over-folders)
  qml/pages/project/populationtables.js the passive and loose-aggressive value tables

Every range is built from a few poker ideas rather than typed cell by cell:
  * hands are ordered by three scores: raw strength (value), playability (how well a hand
    realises its equity: pairs, suited and connected hands gain with depth) and bluff quality
    (suited wheel aces and suited hands with blockers first);
  * an opening range is the top slice of the playability order, widening from UTG to the
    button; rake shaves the margins, most from the blinds;
  * 3-bet and 4-bet ranges are polarised: a value block plus bluffs taken from hands that are
    not good enough to call; calling ranges are capped: the hands that always re-raise are left
    out, and a hand that re-raises at some frequency calls only with the rest;
  * the edge of every slice is mixed, with the weight falling linearly across the last combos,
    as a solved range looks;
  * deeper stacks favour suited and connected hands and more flatting; at 50bb ranges get more
    linear and flatting shrinks, since re-raises are close to all-in.
The output is deterministic. Texts use only forms that every range reader here agrees on: pairs,
pair spans ("JJ-88", "TT+"), kicker spans ("A5s-A2s"), kicker "+" forms with a gap of two or
more ("A8s+", "KJo+"), single classes, and ":weight" suffixes with at most six decimals.
"""
import argparse
import datetime
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RANKS = "23456789TJQKA"

# ---------------------------------------------------------------------------------------------
# Hand classes and scores


class Hand:
    __slots__ = ("hi", "lo", "kind", "label", "combos")

    def __init__(self, hi, lo, kind):
        self.hi, self.lo, self.kind = hi, lo, kind
        self.label = RANKS[hi] + RANKS[lo] + ("" if kind == "p" else kind)
        self.combos = 6 if kind == "p" else (4 if kind == "s" else 12)

    @property
    def gap(self):
        return self.hi - self.lo - 1


HANDS = []
for hi in range(12, -1, -1):
    HANDS.append(Hand(hi, hi, "p"))
    for lo in range(hi - 1, -1, -1):
        HANDS.append(Hand(hi, lo, "s"))
        HANDS.append(Hand(hi, lo, "o"))
BY_LABEL = {h.label: h for h in HANDS}
TOTAL_COMBOS = 1326


def value_score(h):
    """Rough all-in equity against a calling range: pairs and big cards first."""
    if h.kind == "p":
        return 0.50 + 0.0275 * h.hi + (0.02 if h.hi >= 9 else 0.0)
    score = 0.26 + 0.024 * h.hi + 0.010 * h.lo + (0.03 if h.kind == "s" else 0.0)
    if h.hi == 12 and h.lo >= 10:
        score += {11: 0.08, 10: 0.05, 9: 0.02}[h.lo]  # AK, AQ dominate what continues against them
    return score


def chen_points(rank):
    return {12: 10.0, 11: 8.0, 10: 7.0, 9: 6.0}.get(rank, (rank + 2) / 2.0)


def play_score(h, depth):
    """Playability for opening and flatting; depth is -0.5 (50bb) .. 1.0 (200bb)."""
    if h.kind == "p":
        score = max(8.5 + 0.3 * h.hi, 2.0 * chen_points(h.hi))
        if h.hi <= 6:
            score += 1.2 * depth  # set mining pays more the deeper the stacks
        return score + 0.01 * h.hi
    score = chen_points(h.hi)
    if h.kind == "s":
        score += 2.0
    score -= {0: 0.0, 1: 1.0, 2: 2.0, 3: 4.0}.get(h.gap, 5.0)
    if h.gap <= 1 and h.hi < 10:
        score += 1.0
    speculative = h.kind == "s" and (h.gap <= 2 or h.hi == 12) and h.hi <= 11
    if speculative:
        score += 1.0 * depth
    if h.kind == "o":
        score -= 0.5 if h.lo >= 8 else 1.0  # offsuit hands realise less than the points say
    if h.kind == "o" and h.lo < 8:
        score -= 0.8 * depth
    if h.kind == "o" and h.lo >= 8:
        score += 0.4 * max(0.0, -depth)  # offsuit broadway holds up when stacks are short
    return score + 0.01 * (h.hi * 13 + h.lo)


def bluff_score(h):
    """Re-raise bluffs: wheel aces (blockers, straights), then suited kings and connectors."""
    if h.kind != "s":
        return -10.0 + (0.5 if h.hi == 12 else 0.0) + 0.01 * h.lo
    if h.hi == 12:
        return 10.0 - 0.2 * (3 - h.lo) if h.lo <= 3 else 9.4 - 0.6 * (h.lo - 3)
    if h.hi == 11:
        return 7.5 - 0.3 * abs(h.lo - 7)
    return 6.5 - 1.0 * h.gap - 0.15 * abs(h.hi - 6)


def ordered(key, depth=0.0):
    if key == "value":
        return sorted(HANDS, key=lambda h: -value_score(h))
    if key == "play":
        return sorted(HANDS, key=lambda h: -play_score(h, depth))
    if key == "bluff":
        return sorted(HANDS, key=lambda h: -bluff_score(h))
    raise ValueError(key)


# ---------------------------------------------------------------------------------------------
# Weighted slices


def take(order, target_combos, capacity=None, exclude=(), mix=0.15):
    """The top of `order` up to `target_combos`, mixed at its edge.

    capacity maps a label to the most weight the hand may still get (1 when absent); hands in
    `exclude` are skipped. Combos are counted at their weight. Across the band from
    (1 - mix) to (1 + mix) of the target the weight falls linearly from full to zero.
    """
    out = {}
    if target_combos <= 0:
        return out
    lo_edge = target_combos * (1.0 - mix)
    hi_edge = target_combos * (1.0 + mix)
    position = 0.0  # combos passed in the order, each at its capacity
    for h in order:
        if h.label in exclude:
            continue
        cap = 1.0 if capacity is None else capacity.get(h.label, 0.0)
        if cap <= 1e-9:
            continue
        mid = position + h.combos * cap / 2.0
        position += h.combos * cap
        if mid <= lo_edge:
            frac = 1.0
        elif mid >= hi_edge:
            break
        else:
            frac = (hi_edge - mid) / (hi_edge - lo_edge)
        weight = round(cap * frac, 3 if frac < 1.0 else 6)
        if weight >= 0.05:
            out[h.label] = min(1.0, weight)
    return out


def combos_of(weights):
    return sum(BY_LABEL[l].combos * w for l, w in weights.items())


def remaining(capacity, taken):
    return {l: round(c - taken.get(l, 0.0), 6) for l, c in capacity.items() if c - taken.get(l, 0.0) > 1e-6}


def full_capacity():
    return {h.label: 1.0 for h in HANDS}


def polar(capacity, target, bluff_share, depth, value_cut=None):
    """A re-raise range: value from the strength order, bluffs from the bluff order."""
    value = take(ordered("value"), target * (1.0 - bluff_share), capacity, mix=0.12)
    rest = remaining(capacity, value)
    if value_cut is not None:
        rest = {l: c for l, c in rest.items() if value_score(BY_LABEL[l]) < value_cut}
    bluffs = take(ordered("bluff"), target * bluff_share, rest, mix=0.25)
    merged = dict(value)
    for l, w in bluffs.items():
        merged[l] = round(min(1.0, merged.get(l, 0.0) + w), 6)
    return merged


def capped_call(capacity, reraise, target, depth, cap):
    """Flats: what the player continues with but does not re-raise, never the top of the range."""
    room = {l: c for l, c in remaining(capacity, reraise).items() if l not in cap}
    return take(ordered("play", depth), target, room, mix=0.15)


# ---------------------------------------------------------------------------------------------
# Range text


def _runs(indices):
    indices = sorted(indices, reverse=True)
    runs, start, prev = [], None, None
    for i in indices:
        if start is None:
            start = prev = i
        elif i == prev - 1:
            prev = i
        else:
            runs.append((start, prev))
            start = prev = i
    if start is not None:
        runs.append((start, prev))
    return runs


def _tokens(labels):
    """Compact tokens for a set of labels that share one weight, strongest first."""
    tokens = []
    pairs = sorted((BY_LABEL[l].hi for l in labels if BY_LABEL[l].kind == "p"), reverse=True)
    for top, bottom in _runs(pairs):
        if top == 12 and bottom < 12:
            tokens.append(RANKS[bottom] * 2 + "+")
        elif top == bottom:
            tokens.append(RANKS[top] * 2)
        else:
            tokens.append(RANKS[top] * 2 + "-" + RANKS[bottom] * 2)
    for kind in ("s", "o"):
        for hi in range(12, -1, -1):
            kickers = [BY_LABEL[l].lo for l in labels if BY_LABEL[l].kind == kind and BY_LABEL[l].hi == hi]
            for top, bottom in _runs(kickers):
                first = RANKS[hi]
                if top == bottom:
                    tokens.append(first + RANKS[top] + kind)
                elif top == hi - 1 and hi - bottom >= 3:
                    tokens.append(first + RANKS[bottom] + kind + "+")
                else:
                    tokens.append(first + RANKS[top] + kind + "-" + first + RANKS[bottom] + kind)
    return tokens


def fmt_weight(w):
    text = ("%.6f" % w).rstrip("0").rstrip(".")
    return text


def range_text(weights):
    """Weight-1 hands first, then each lower weight from high to low."""
    groups = {}
    for label, w in weights.items():
        if w <= 0:
            continue
        key = 1.0 if w >= 0.9999995 else round(w, 6)
        groups.setdefault(key, []).append(label)
    parts = []
    for w in sorted(groups, reverse=True):
        for token in _tokens(groups[w]):
            parts.append(token if w == 1.0 else token + ":" + fmt_weight(w))
    return ", ".join(parts)


def set_text(labels):
    return ", ".join(_tokens(labels))


# ---------------------------------------------------------------------------------------------
# Standard pack

STACKS = ["50bb", "100bb", "150bb", "200bb"]
DEPTH = {"50bb": -0.5, "100bb": 0.0, "150bb": 0.5, "200bb": 1.0}
RAKES = ["No rake", "50nl rake", "100nl rake", "200nl rake", "500nl rake"]
# Rake paid as a share of what a small pot is worth: the lower the stakes, the heavier.
RAKE_LEVEL = {"No rake": 0.0, "500nl rake": 0.02, "200nl rake": 0.04, "100nl rake": 0.06, "50nl rake": 0.09}
POSITIONS = ["UTG", "HJ", "CO", "BTN", "SB", "BB"]

RFI_WIDTH = {"UTG": 0.165, "HJ": 0.205, "CO": 0.28, "BTN": 0.44, "SB": 0.42}
RFI_RAKE_SENSITIVITY = {"UTG": 0.5, "HJ": 0.6, "CO": 0.8, "BTN": 1.0, "SB": 1.4}
RFI_DEPTH = {"50bb": 1.02, "100bb": 1.0, "150bb": 0.99, "200bb": 0.97}

# Cold 3-bets and flats of the defender against an opener, 100bb without rake, share of all combos.
THREEBET = {("UTG", "HJ"): 0.045, ("UTG", "CO"): 0.05, ("UTG", "BTN"): 0.055, ("UTG", "SB"): 0.055,
            ("UTG", "BB"): 0.045, ("HJ", "CO"): 0.06, ("HJ", "BTN"): 0.07, ("HJ", "SB"): 0.065,
            ("HJ", "BB"): 0.06, ("CO", "BTN"): 0.09, ("CO", "SB"): 0.085, ("CO", "BB"): 0.08,
            ("BTN", "SB"): 0.12, ("BTN", "BB"): 0.11, ("SB", "BB"): 0.14}
FLAT = {("UTG", "HJ"): 0.035, ("UTG", "CO"): 0.045, ("UTG", "BTN"): 0.07, ("UTG", "SB"): 0.02,
        ("UTG", "BB"): 0.14, ("HJ", "CO"): 0.05, ("HJ", "BTN"): 0.08, ("HJ", "SB"): 0.025,
        ("HJ", "BB"): 0.17, ("CO", "BTN"): 0.10, ("CO", "SB"): 0.03, ("CO", "BB"): 0.22,
        ("BTN", "SB"): 0.04, ("BTN", "BB"): 0.30, ("SB", "BB"): 0.38}
BLUFF_SHARE = {"50bb": 0.28, "100bb": 0.42, "150bb": 0.45, "200bb": 0.48}
THREEBET_DEPTH = {"50bb": 1.05, "100bb": 1.0, "150bb": 0.95, "200bb": 0.9}
FLAT_DEPTH = {"50bb": 0.8, "100bb": 1.0, "150bb": 1.06, "200bb": 1.12}
CALL3_DEPTH = {"50bb": 0.6, "100bb": 1.0, "150bb": 1.12, "200bb": 1.22}
FOURBET_DEPTH = {"50bb": 1.1, "100bb": 1.0, "150bb": 0.95, "200bb": 0.9}
CALL4_SHARE = {"50bb": 0.06, "100bb": 0.2, "150bb": 0.27, "200bb": 0.34}
CAP = {"AA", "KK", "QQ", "AKs", "AKo"}  # flats against an open never hold these


def in_position(a, b):
    """True when seat a acts after seat b postflop."""
    order = ["SB", "BB", "UTG", "HJ", "CO", "BTN"]
    return order.index(a) > order.index(b)


class Spot:
    """Every range of one stack depth and rake, computed once and shared by both packs."""

    def __init__(self, stack, rake, heads_up=False):
        self.stack, self.rake, self.heads_up = stack, rake, heads_up
        self.depth = DEPTH[stack]
        self.r = RAKE_LEVEL[rake]
        self.cache = {}

    def memo(self, key, build):
        if key not in self.cache:
            self.cache[key] = build()
        return self.cache[key]

    def rfi(self, pos):
        def build():
            if self.heads_up:
                width = 0.80 * (1.0 - 1.5 * self.r)
            else:
                width = RFI_WIDTH[pos] * RFI_DEPTH[self.stack] * (1.0 - RFI_RAKE_SENSITIVITY[pos] * self.r)
            return take(ordered("play", self.depth), width * TOTAL_COMBOS)
        return self.memo(("rfi", pos), build)

    def three_bet(self, opener, defender):
        def build():
            if self.heads_up:
                base = 0.15
            else:
                base = THREEBET[(opener, defender)]
            target = base * THREEBET_DEPTH[self.stack] * (1.0 + 0.6 * self.r) * TOTAL_COMBOS
            return polar(full_capacity(), target, BLUFF_SHARE[self.stack], self.depth,
                         value_cut=value_score(BY_LABEL["AJs"]))
        return self.memo(("3b", opener, defender), build)

    def flat(self, opener, defender):
        def build():
            base = 0.45 if self.heads_up else FLAT[(opener, defender)]
            rake_cut = 2.2 if defender in ("SB", "BB") else 1.5
            target = base * FLAT_DEPTH[self.stack] * max(0.3, 1.0 - rake_cut * self.r) * TOTAL_COMBOS
            return capped_call(full_capacity(), self.three_bet(opener, defender), target, self.depth, CAP)
        return self.memo(("flat", opener, defender), build)

    def four_bet(self, opener, three_bettor):
        def build():
            rfi = self.rfi(opener)
            share = 0.13 if three_bettor in ("SB", "BB") or self.heads_up else (0.11 if three_bettor == "BTN" else 0.09)
            target = combos_of(rfi) * share * FOURBET_DEPTH[self.stack]
            bluff = 0.22 if self.stack == "50bb" else 0.35 + 0.05 * self.depth
            return polar(rfi, target, bluff, self.depth, value_cut=value_score(BY_LABEL["AQo"]))
        return self.memo(("4b", opener, three_bettor), build)

    def call_three_bet(self, opener, three_bettor):
        def build():
            rfi = self.rfi(opener)
            ip = self.heads_up or in_position(opener, three_bettor)
            share = 0.36 if ip else 0.24
            target = combos_of(rfi) * share * CALL3_DEPTH[self.stack] * (1.0 - self.r)
            cap = {"AA", "KK"}
            return capped_call(rfi, self.four_bet(opener, three_bettor), target, self.depth, cap)
        return self.memo(("c3", opener, three_bettor), build)

    def call_four_bet(self, three_bettor, opener):
        def build():
            three = self.three_bet(opener, three_bettor)
            target = combos_of(three) * CALL4_SHARE[self.stack]
            # Aces always five-bet; kings mostly do: calls come from the next block down.
            room = {l: w * (0.15 if l == "KK" else 1.0) for l, w in three.items() if l != "AA"}
            room = {l: w for l, w in room.items() if value_score(BY_LABEL[l]) >= value_score(BY_LABEL["ATs"])}
            return take(ordered("value"), target, room, mix=0.3)
        return self.memo(("c4", three_bettor, opener), build)


def six_max_presets(player):
    """(name, builder) in file order for one player; the builder takes a Spot."""
    p = []
    for pos in ["UTG", "HJ", "CO", "BTN", "SB"]:
        p.append(("RFI " + pos, lambda s, pos=pos: s.rfi(pos)))
    if player == "oop":
        for opener in ["UTG", "HJ", "CO", "BTN"]:
            for d in ["SB", "BB"]:
                p.append(("vs RFI %s: Call %s" % (opener, d), lambda s, o=opener, d=d: s.flat(o, d)))
                p.append(("vs RFI %s: 3bet %s" % (opener, d), lambda s, o=opener, d=d: s.three_bet(o, d)))
        spots = [("UTG", "HJ"), ("UTG", "CO"), ("UTG", "BTN"), ("HJ", "CO"), ("HJ", "BTN"), ("CO", "BTN"), ("SB", "BB")]
        for o, t in spots:
            p.append(("%s vs %s 3bet: %s Call" % (o, t, o), lambda s, o=o, t=t: s.call_three_bet(o, t)))
            p.append(("%s vs %s 3bet: %s 4bet" % (o, t, o), lambda s, o=o, t=t: s.four_bet(o, t)))
        for o in ["UTG", "HJ", "CO", "BTN"]:
            for t in ["SB", "BB"]:
                p.append(("%s 3bet vs %s 4bet: %s Call" % (t, o, t), lambda s, o=o, t=t: s.call_four_bet(t, o)))
    else:
        defenders = {"UTG": ["HJ", "CO", "BTN"], "HJ": ["CO", "BTN"], "CO": ["BTN"], "SB": ["BB"]}
        for opener in ["UTG", "HJ", "CO", "SB"]:
            for d in defenders[opener]:
                p.append(("vs RFI %s: Call %s" % (opener, d), lambda s, o=opener, d=d: s.flat(o, d)))
                p.append(("vs RFI %s: 3bet %s" % (opener, d), lambda s, o=opener, d=d: s.three_bet(o, d)))
        for o in ["UTG", "HJ", "CO", "BTN"]:
            for t in ["SB", "BB"]:
                p.append(("%s vs %s 3bet: %s Call" % (o, t, o), lambda s, o=o, t=t: s.call_three_bet(o, t)))
                p.append(("%s vs %s 3bet: %s 4bet" % (o, t, o), lambda s, o=o, t=t: s.four_bet(o, t)))
        for t, o in [("HJ", "UTG"), ("CO", "UTG"), ("BTN", "UTG"), ("CO", "HJ"), ("BTN", "HJ"), ("BTN", "CO"), ("BB", "SB")]:
            p.append(("%s 3bet vs %s 4bet: %s Call" % (t, o, t), lambda s, o=o, t=t: s.call_four_bet(t, o)))
    return p


def heads_up_presets(player):
    if player == "oop":
        return [("vs RFI SB: Call BB", lambda s: s.flat("SB", "BB")),
                ("vs RFI SB: 3bet BB", lambda s: s.three_bet("SB", "BB")),
                ("BB 3bet vs SB 4bet: BB Call", lambda s: s.call_four_bet("BB", "SB"))]
    return [("RFI SB", lambda s: s.rfi("SB")),
            ("SB vs BB 3bet: SB Call", lambda s: s.call_three_bet("SB", "BB")),
            ("SB vs BB 3bet: SB 4bet", lambda s: s.four_bet("SB", "BB"))]


# One shipped value is quoted in the documentation of the pack; keep it exactly.
QUOTED = {"6-max / 200bb / 100nl rake / BB 3bet vs HJ 4bet: BB Call": "KK:0.072, QQ:0.072, AQs:0.257948"}


def standard_pack():
    spots = {(st, rk): Spot(st, rk) for st in STACKS for rk in RAKES}
    hu = {rk: Spot("100bb", rk, heads_up=True) for rk in RAKES}
    pack = {}
    for player in ("oop", "ip"):
        entries = []
        for st in STACKS:
            for rk in RAKES:
                for name, build in six_max_presets(player):
                    full = "6-max / %s / %s / %s" % (st, rk, name)
                    entries.append({"name": full, "value": QUOTED.get(full) or range_text(build(spots[(st, rk)]))})
        for rk in RAKES:
            for name, build in heads_up_presets(player):
                entries.append({"name": "Heads up / %s / %s" % (rk, name), "value": range_text(build(hu[rk]))})
        pack[player] = {"standard": entries}
    return pack, spots


# ---------------------------------------------------------------------------------------------
# Population pack

PASSIVE = [("tight", "Passive tight (VPIP 18\u201325)"), ("neutral", "Passive neutral (VPIP 25\u201335)"),
           ("loose", "Passive loose (VPIP 35\u201345)"), ("extreme", "Extreme loose (VPIP 45\u201365)")]
LAG = [("lag", "Standard LAG (VPIP 28\u201340)"), ("maniac", "Maniac (VPIP 45\u201370)")]

PASSIVE_LEAVES = {
    "UTG/HJ/CO": ["Limp", "Limp-call", "Limp-3b", "RFI", "3b", "Call 3b", "4b", "Call 4b"],
    "SB": ["Limp", "Limp-3b", "RFI", "3b", "4b", "Call 3b", "Call 4b"],
    "BB": ["Check back", "Call raise", "3b", "Call 4b"],
    "": ["3b cold call"],
}
LAG_LEAVES = {
    "UTG/HJ/CO": ["RFI", "3b", "Call 3b", "4b", "Call 4b"],
    "SB": ["RFI", "3b", "4b", "Call 3b", "Call 4b"],
    "BB": ["Call raise", "Call", "3b", "Call 4b"],
}

# The rows every population template is known by; each archetype of a group is built around them.
GIVEN = {
    ("tight", "UTG/HJ/CO", "RFI"): "22+, AJs+, KQs, AQo+, AKo",
    ("tight", "UTG/HJ/CO", "Limp-3b"): "QQ+, AKs, AKo",
    ("tight", "UTG/HJ/CO", "Call 4b"): "QQ, AKs",
    ("tight", "", "3b cold call"): "99-JJ, AQs, KQs",
    ("neutral", "UTG/HJ/CO", "3b"): "99+, AJs+, KQs, AQo+, AKo",
    ("neutral", "", "3b cold call"): "88-JJ, AJs-AQs, KQs",
    ("loose", "SB", "4b"): "KK+, AKs, AKo, AQs, A5s-A4s",
    ("extreme", "BB", "Check back"): "100%",
    ("extreme", "BB", "Call 4b"): "JJ+, AKs, AKo, AQs",
    ("lag", "UTG/HJ/CO", "4b"): "QQ+, AKs, AKo, A5s-A4s",
    ("maniac", "SB", "4b"): "TT+, AJs+, AQo+, AKo, A5s-A2s",
    ("maniac", "BB", "Call 4b"): "JJ+, AKs, AKo, AQs",
}


def parse_set(text):
    """Labels of one of the texts above (the forms _tokens writes)."""
    out = set()
    for token in [t.strip() for t in text.split(",") if t.strip()]:
        if token == "100%":
            return {h.label for h in HANDS}
        if "-" in token:
            a, b = token.split("-")
            if len(a) == 2:
                lo, hi = sorted((RANKS.index(a[0]), RANKS.index(b[0])))
                out |= {RANKS[r] * 2 for r in range(lo, hi + 1)}
            else:
                lo, hi = sorted((RANKS.index(a[1]), RANKS.index(b[1])))
                out |= {a[0] + RANKS[r] + a[2] for r in range(lo, hi + 1)}
        elif token.endswith("+"):
            base = token[:-1]
            if len(base) == 2:
                out |= {RANKS[r] * 2 for r in range(RANKS.index(base[0]), 13)}
            else:
                out |= {base[0] + RANKS[r] + base[2] for r in range(RANKS.index(base[1]), RANKS.index(base[0]))}
        else:
            out.add(token)
    return out


def combos_in(labels):
    return sum(BY_LABEL[l].combos for l in labels)


def top_set(order, fraction, within=None, start=None):
    """Whole classes from `order` until `fraction` of all combos, kept inside `within` and
    containing `start`."""
    chosen = set(start or ())
    target = fraction * TOTAL_COMBOS
    for h in order:
        if combos_in(chosen) >= target:
            break
        if within is not None and h.label not in within:
            continue
        chosen.add(h.label)
    return chosen


def polar_set(fraction, bluff_share, within=None, start=None):
    value = top_set(ordered("value"), fraction * (1 - bluff_share), within, start)
    bluff_target = fraction * TOTAL_COMBOS - combos_in(value)
    chosen = set(value)
    for h in ordered("bluff"):
        if bluff_target <= 0:
            break
        if h.label in chosen or (within is not None and h.label not in within) or h.kind != "s":
            continue
        if value_score(h) >= value_score(BY_LABEL["AJs"]):
            continue
        chosen.add(h.label)
        bluff_target -= h.combos
    return chosen


def band_set(order, lo_fraction, hi_fraction):
    """What lies between two slices of one order: hands a player limps below his raises."""
    return top_set(order, hi_fraction) - top_set(order, lo_fraction)


# Per leaf: how the set of each archetype is built, level by level (a fraction of all combos or a
# pair of fractions for a band), in archetype order. "play" slices open and flat, "value" slices
# are linear re-raises, "polar" ones split into value and bluffs.
PASSIVE_RECIPES = {
    ("UTG/HJ/CO", "Limp"): ("band", [(0.089, 0.20), (0.11, 0.29), (0.13, 0.39), (0.15, 0.54)]),
    ("UTG/HJ/CO", "Limp-call"): ("band", [(0.089, 0.15), (0.11, 0.22), (0.13, 0.32), (0.15, 0.47)]),
    ("UTG/HJ/CO", "Limp-3b"): ("value", [0.0, 0.03, 0.04, 0.055]),
    ("UTG/HJ/CO", "RFI"): ("play", [0.0, 0.11, 0.13, 0.15]),
    ("UTG/HJ/CO", "3b"): ("value", [0.035, 0.0, 0.075, 0.10]),
    ("UTG/HJ/CO", "Call 3b"): ("play-cap", [0.03, 0.045, 0.065, 0.09]),
    ("UTG/HJ/CO", "4b"): ("value", [0.009, 0.015, 0.021, 0.026]),
    ("UTG/HJ/CO", "Call 4b"): ("value", [0.0, 0.02, 0.026, 0.034]),
    ("SB", "Limp"): ("band", [(0.08, 0.20), (0.10, 0.30), (0.12, 0.42), (0.14, 0.58)]),
    ("SB", "Limp-3b"): ("value", [0.02, 0.03, 0.04, 0.055]),
    ("SB", "RFI"): ("play", [0.08, 0.10, 0.12, 0.14]),
    ("SB", "3b"): ("value", [0.03, 0.045, 0.065, 0.09]),
    ("SB", "4b"): ("polar", [0.012, 0.018, 0.0, 0.034]),
    ("SB", "Call 3b"): ("play-cap", [0.025, 0.04, 0.06, 0.085]),
    ("SB", "Call 4b"): ("value", [0.012, 0.018, 0.025, 0.032]),
    ("BB", "Check back"): ("all", [None, None, None, None]),
    ("BB", "Call raise"): ("play-cap", [0.16, 0.24, 0.34, 0.48]),
    ("BB", "3b"): ("value", [0.03, 0.045, 0.06, 0.08]),
    ("BB", "Call 4b"): ("value", [0.012, 0.018, 0.024, 0.0]),
    ("", "3b cold call"): ("value", [0.0, 0.0, 0.06, 0.08]),
}
LAG_RECIPES = {
    ("UTG/HJ/CO", "RFI"): ("play", [0.24, 0.42]),
    ("UTG/HJ/CO", "3b"): ("polar", [0.09, 0.16]),
    ("UTG/HJ/CO", "Call 3b"): ("play-cap", [0.07, 0.12]),
    ("UTG/HJ/CO", "4b"): ("polar", [0.0, 0.05]),
    ("UTG/HJ/CO", "Call 4b"): ("value", [0.025, 0.04]),
    ("SB", "RFI"): ("play", [0.45, 0.70]),
    ("SB", "3b"): ("polar", [0.14, 0.22]),
    ("SB", "4b"): ("polar", [0.035, 0.0]),
    ("SB", "Call 3b"): ("play-cap", [0.08, 0.13]),
    ("SB", "Call 4b"): ("value", [0.025, 0.04]),
    ("BB", "Call raise"): ("play-cap", [0.30, 0.45]),
    ("BB", "Call"): ("play-cap", [0.32, 0.48]),
    ("BB", "3b"): ("polar", [0.12, 0.20]),
    ("BB", "Call 4b"): ("value", [0.028, 0.0]),
}
NIT_RECIPES = {
    ("UTG/HJ/CO", "RFI"): ("play", 0.07), ("UTG/HJ/CO", "3b"): ("value", 0.022),
    ("UTG/HJ/CO", "Call 3b"): ("play-cap", 0.018), ("UTG/HJ/CO", "4b"): ("value", 0.006),
    ("UTG/HJ/CO", "Call 4b"): ("value", 0.016),
    ("SB", "RFI"): ("play", 0.10), ("SB", "3b"): ("value", 0.025), ("SB", "4b"): ("value", 0.006),
    ("SB", "Call 3b"): ("play-cap", 0.02), ("SB", "Call 4b"): ("value", 0.016),
    ("BU", "RFI"): ("play", 0.16), ("BU", "3b"): ("value", 0.028),
    ("BU", "Call 3b"): ("play-cap", 0.03), ("BU", "4b"): ("value", 0.008), ("BU", "Call 4b"): ("value", 0.016),
    ("BB", "Check back"): ("all", None), ("BB", "Call raise"): ("play-cap", 0.10),
    ("BB", "3b"): ("value", 0.025), ("BB", "Call 4b"): ("value", 0.016),
}
PLAY_CAP = {"QQ", "KK", "AA", "AKs", "AKo"}


def build_level(kind, level, within=None, start=None):
    if kind == "all":
        return {h.label for h in HANDS}
    if kind == "band":
        lo, hi = level
        return band_set(ordered("play"), lo, hi)
    if kind == "play":
        return top_set(ordered("play"), level, within, start)
    if kind == "play-cap":
        w = {h.label for h in HANDS if h.label not in PLAY_CAP}
        if within is not None:
            w &= within
        return top_set(ordered("play"), level, w, start)
    if kind == "value":
        return top_set(ordered("value"), level, within, start)
    if kind == "polar":
        return polar_set(level, 0.35, within, start)
    raise ValueError(kind)


def archetype_sets(keys, group, leaf, recipe):
    """Sets for every archetype of one leaf, each containing the one before it; the given rows
    stand verbatim and bound their neighbours."""
    kind, levels = recipe
    given = {i: parse_set(GIVEN[(k, group, leaf)]) for i, k in enumerate(keys) if (k, group, leaf) in GIVEN}
    sets = [None] * len(keys)
    for i in sorted(given):
        sets[i] = given[i]
    prev = None
    for i in range(len(keys)):
        if sets[i] is not None:
            prev = sets[i]
            continue
        later = [j for j in sorted(given) if j > i]
        within = given[later[0]] if later else None
        if kind == "band":
            chosen = build_level(kind, levels[i])
            if prev is not None and combos_in(chosen) <= combos_in(prev):
                chosen = chosen | prev
        else:
            chosen = build_level(kind, levels[i], within, prev)
        if prev is not None and kind != "band":
            chosen |= prev
        sets[i] = chosen
        prev = chosen
    return sets


def population_values():
    """{(archetype key, group, leaf): text} for the passive and loose-aggressive tables."""
    table = {}
    for recipes, keys in ((PASSIVE_RECIPES, [k for k, _ in PASSIVE]), (LAG_RECIPES, [k for k, _ in LAG])):
        for (group, leaf), recipe in recipes.items():
            sets = archetype_sets(keys, group, leaf, recipe)
            for narrower, wider in zip(sets, sets[1:]):
                if combos_in(wider) < combos_in(narrower):
                    raise SystemExit("archetypes of %s / %s do not widen" % (group, leaf))
            for key, labels in zip(keys, sets):
                text = GIVEN.get((key, group, leaf))
                if text is None:
                    text = "100%" if recipe[0] == "all" else set_text(labels)
                table[(key, group, leaf)] = text
    return table


def leaf(name, value):
    return {"name": name, "value": value}


def folder(name, children):
    return {"type": "folder", "name": name, "children": children}


def position_groups(player):
    return ["UTG/HJ/CO", "SB", "BB"] if player == "oop" else ["UTG/HJ/CO", "BU", "BB"]


PASSIVE_POSITION_LEAVES = {
    "oop": {"UTG/HJ/CO": ["Limp", "Limp-call", "Limp-3b", "RFI", "Call 3b", "4b"],
            "SB": ["Limp", "Limp-3b", "RFI", "3b", "4b", "Call 3b", "Call 4b"],
            "BB": ["Check back", "Call raise", "3b", "Call 4b"]},
    "ip": {"UTG/HJ/CO": ["Limp", "Limp-call", "Limp-3b", "RFI", "3b", "Call 3b", "4b", "Call 4b"],
           "BU": ["Limp", "Limp-call", "Limp-3b", "RFI", "3b", "Call 3b", "4b", "Call 4b"],
           "BB": ["Call raise", "3b", "Call 4b"]},
}
LAG_POSITION_LEAVES = {
    "oop": {"UTG/HJ/CO": ["RFI", "Call 3b", "4b"], "SB": ["RFI", "3b", "4b", "Call 3b", "Call 4b"],
            "BB": ["Call raise", "3b", "Call 4b"]},
    "ip": {"UTG/HJ/CO": ["RFI", "3b", "Call 3b", "4b", "Call 4b"],
           "BU": ["RFI", "3b", "Call 3b", "4b", "Call 4b"], "BB": ["Call", "3b"]},
}
NIT_POSITION_LEAVES = {
    "oop": {"UTG/HJ/CO": ["RFI", "Call 3b", "4b"], "SB": ["RFI", "3b", "4b", "Call 3b", "Call 4b"],
            "BB": ["Check back", "Call raise", "3b", "Call 4b"]},
    "ip": {"UTG/HJ/CO": ["RFI", "3b", "Call 3b", "4b", "Call 4b"],
           "BU": ["RFI", "3b", "Call 3b", "4b", "Call 4b"], "BB": ["Call raise", "3b", "Call 4b"]},
}


def nit_value(group, name):
    kind, level = NIT_RECIPES[(group, name)]
    if kind == "all":
        return "100%"
    return set_text(build_level(kind, level))


def weaker_reg_folders(player, width):
    """The 6-max 100bb scenarios of a regular who plays `width` times as wide as the standard."""
    spot = Spot("100bb", "No rake")
    scaled = ScaledSpot(spot, width)
    scenario = {}
    for name, build in six_max_presets(player):
        scenario[name] = range_text(build(scaled))
    return standard_scenario_folders(player, scenario)


class ScaledSpot(Spot):
    """A spot whose opening, flatting and re-raising widths are multiplied by one factor."""

    def __init__(self, base, width):
        super().__init__(base.stack, base.rake)
        self.width = width

    def rfi(self, pos):
        return self.memo(("rfi", pos), lambda: take(ordered("play", self.depth),
                                                     RFI_WIDTH[pos] * self.width * TOTAL_COMBOS))

    def three_bet(self, opener, defender):
        return self.memo(("3b", opener, defender), lambda: polar(
            full_capacity(), THREEBET[(opener, defender)] * self.width * TOTAL_COMBOS,
            BLUFF_SHARE[self.stack] * min(1.2, self.width), self.depth, value_cut=value_score(BY_LABEL["AJs"])))

    def flat(self, opener, defender):
        return self.memo(("flat", opener, defender), lambda: capped_call(
            full_capacity(), self.three_bet(opener, defender), FLAT[(opener, defender)] * self.width * TOTAL_COMBOS,
            self.depth, CAP))


def standard_scenario_folders(player, values):
    """The four scenario folders of one rake folder, as the set-up page builds them."""
    rfi, vs_rfi, vs3, vs4 = [], [], [], []

    def into(folders, name, child):
        for f in folders:
            if f["name"] == name:
                f["children"].append(child)
                return
        folders.append(folder(name, [child]))

    for name, value in values.items():
        if name.startswith("RFI "):
            rfi.append(leaf(name[4:], value))
        elif name.startswith("vs RFI "):
            opener, tail = name[7:].split(":", 1)
            into(vs_rfi, "vs %s RFI" % opener.strip(), leaf(tail.strip(), value))
        elif "3bet vs" in name and "4bet" in name:
            spot, action = name.split(":", 1)
            into(vs4, spot.strip(), leaf(action.strip(), value))
        else:
            spot, action = name.split(":", 1)
            into(vs3, spot.strip(), leaf(action.strip(), value))
    return [folder("RFI", rfi), folder("vs RFI", vs_rfi), folder("vs 3bet", vs3), folder("vs 4bet", vs4)]


def population_pack(table):
    pack = {"format": "pellion_ranges_export", "version": 1,
            "generatedAt": datetime.datetime(2026, 12, 12, 12, 0, 0, tzinfo=datetime.timezone.utc)
            .isoformat(timespec="milliseconds").replace("+00:00", "Z")}
    for player in ("oop", "ip"):
        passive = []
        for key, name in PASSIVE:
            children = []
            for group in position_groups(player):
                look = "UTG/HJ/CO" if group == "BU" else group
                children.append(folder(group, [leaf(n, table[(key, look, n)])
                                               for n in PASSIVE_POSITION_LEAVES[player][group]]))
            children.append(leaf("3b cold call", table[(key, "", "3b cold call")]))
            passive.append(folder(name, children))
        lag = []
        for key, name in LAG:
            children = []
            for group in position_groups(player):
                look = "UTG/HJ/CO" if group == "BU" else group
                children.append(folder(group, [leaf(n, table[(key, look, n)])
                                               for n in LAG_POSITION_LEAVES[player][group]]))
            lag.append(folder(name, children))
        nit = folder("Nit", [folder(g, [leaf(n, nit_value(g, n)) for n in NIT_POSITION_LEAVES[player][g]])
                             for g in position_groups(player)])
        tree = [
            folder("Passive (VPIP 18\u201365)", passive),
            folder("Loose aggressive (VPIP 28\u201370)", lag),
            folder("Weaker regs", [folder("Tighter reg", weaker_reg_folders(player, 0.82)),
                                   folder("Looser reg", weaker_reg_folders(player, 1.22))]),
            folder("Overfolder (10-22 VPIP)", [nit]),
            folder("Other", [leaf("Bomb pot", "100%")]),
        ]
        pack[player] = {"standard": [], "exploit": tree}
    return pack


def tables_js(table):
    def block(keys, groups):
        lines = []
        for key in keys:
            lines.append("    %s: {" % json.dumps(key))
            for group, leaves in groups.items():
                entries = ", ".join("%s: %s" % (json.dumps(n), json.dumps(table[(key, group, n)])) for n in leaves)
                lines.append("        %s: { %s }," % (json.dumps(group), entries))
            lines.append("    },")
        return "\n".join(lines)

    return ("// Generated by scripts/make_range_packs.py; edit the script, not this file.\n"
            "// Unweighted values of the population template, by archetype, position group and leaf;\n"
            "// the group \"\" holds the leaves that stand outside the position folders.\n"
            ".pragma library\n\n"
            "var passive = {\n" + block([k for k, _ in PASSIVE], PASSIVE_LEAVES) + "\n};\n\n"
            "var looseAggressive = {\n" + block([k for k, _ in LAG], LAG_LEAVES) + "\n};\n")


def outputs():
    standard, _ = standard_pack()
    table = population_values()
    return {
        os.path.join(ROOT, "qml", "data", "standard_ranges.json"): json.dumps(standard, indent=2, ensure_ascii=True) + "\n",
        os.path.join(ROOT, "qml", "data", "exploit_ranges.json"): json.dumps(population_pack(table), indent=2, ensure_ascii=False) + "\n",
        os.path.join(ROOT, "qml", "pages", "project", "populationtables.js"): tables_js(table),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="fail when a written file differs from what the script makes")
    args = parser.parse_args()
    stale = []
    for path, text in outputs().items():
        if args.check:
            with open(path, encoding="utf-8") as f:
                if f.read() != text:
                    stale.append(path)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        print("wrote %s (%d bytes)" % (os.path.relpath(path, ROOT), len(text.encode("utf-8"))))
    if stale:
        print("stale: " + ", ".join(os.path.relpath(p, ROOT) for p in stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
