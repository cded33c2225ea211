#!/usr/bin/env python3
"""No Repeater directly in a Qt Quick layout anywhere under qml/.

On Qt 6.4.2 a layout (RowLayout, ColumnLayout, GridLayout) that holds a Repeater's items can keep
reading an item the Repeater deleted when it rebuilds them (a model reassigned, a retranslation) and
crash in a real window on its next rearrangement. Repeated items belong in a positioner (Row,
Column, Grid, Flow) or a view. A layout is also any component of qml/ whose root is one (CardHeading
is a RowLayout), or whose default property puts its children into one (DialogFooter).

    repeaters_outside_layouts.py [QML_DIR]   checks every .qml file under QML_DIR (default: ../../qml)
    repeaters_outside_layouts.py --self-test runs the checker on small documents with known answers
"""

import os
import re
import sys

QT_LAYOUTS = {"RowLayout", "ColumnLayout", "GridLayout"}

TOKEN = re.compile(
    r"""(?P<comment>//[^\n]*|/\*.*?\*/)
      | (?P<string>"(?:\\.|[^"\\])*"|'(?:\\.|[^'\\])*'|`(?:\\.|[^`\\])*`)
      | (?P<open>\{) | (?P<close>\}) | (?P<other>[^{}"'`/]+|/)""",
    re.S | re.X)

# What stands before a brace that opens an object: an optional "name:" (a property or an inline
# component), then a type name.
OBJECT_HEAD = re.compile(r"(?:(?P<prop>[\w.]+)\s*:\s*)?(?P<type>[A-Z][\w.]*)\s*$")
COMPONENT_HEAD = re.compile(r"component\s+(?P<name>\w+)\s*:\s*(?P<type>[A-Z][\w.]*)\s*$")
ID = re.compile(r"^\s*id\s*:\s*(?P<id>\w+)\s*$", re.M)
DEFAULT_ALIAS = re.compile(r"default\s+property\s+alias\s+\w+\s*:\s*(?P<id>\w+)\.(?:data|children)\b")


def parse(text):
    """Object declarations of a document: (type, parent index or None, property it is assigned to,
    the text directly inside it, inline component name), in document order."""
    objects = []
    stack = []  # per open brace: index of an object, or None for a script or grouped block
    pending = ""  # text since the last brace, outside comments and strings
    for m in TOKEN.finditer(text):
        if m.group("comment") or m.group("string"):
            if m.group("string"):
                pending += '""'
            continue
        if m.group("other") is not None:
            pending += m.group("other")
            continue
        if m.group("open"):
            before, _, head = pending.rstrip().rpartition("\n")
            pending = ""
            if stack and stack[-1] is not None:
                objects[stack[-1]]["body"] += before + "\n"
            in_script = any(frame is None for frame in stack)
            component = COMPONENT_HEAD.search(head) if not in_script else None
            obj = OBJECT_HEAD.search(head) if not in_script else None
            if component or obj:
                parent = next((f for f in reversed(stack) if f is not None), None)
                objects.append({
                    "type": (component or obj).group("type"),
                    "parent": parent,
                    "prop": None if component else obj.group("prop"),
                    "component": component.group("name") if component else None,
                    "body": "",
                })
                stack.append(len(objects) - 1)
            else:
                stack.append(None)
            continue
        if stack:
            frame = stack.pop()
            if frame is not None:
                objects[frame]["body"] += pending
        pending = ""
    return objects


def layout_like(objects, layouts):
    """Component names a document defines that hold their children in a layout: the document's own
    root when it is one or when its default property aliases a layout's children, and inline
    components whose root is one."""
    found = {}
    if not objects:
        return found
    ids = {}
    for obj in objects:
        m = ID.search(obj["body"])
        if m:
            ids[m.group("id")] = obj["type"]
    root = objects[0]
    alias = DEFAULT_ALIAS.search(root["body"])
    found["<root>"] = root["type"] in layouts or bool(alias and ids.get(alias.group("id")) in layouts)
    for obj in objects:
        if obj["component"]:
            found[obj["component"]] = obj["type"] in layouts
    return found


def violations(documents):
    """documents: {component name: text}. Returns (component, line-free description) pairs."""
    parsed = {name: parse(text) for name, text in documents.items()}
    layouts = set(QT_LAYOUTS)
    # Components built on layouts, through any number of levels.
    changed = True
    while changed:
        changed = False
        for name, objects in parsed.items():
            for component, is_layout in layout_like(objects, layouts).items():
                key = name if component == "<root>" else component
                if is_layout and key not in layouts:
                    layouts.add(key)
                    changed = True
    found = []
    for name, objects in parsed.items():
        for obj in objects:
            if obj["type"] != "Repeater" or obj["prop"] is not None or obj["parent"] is None:
                continue
            parent = objects[obj["parent"]]
            if parent["type"] in layouts:
                found.append((name, "a Repeater directly in a %s" % parent["type"]))
    return found


def read_tree(folder):
    documents = {}
    for base, _, files in os.walk(folder):
        for f in sorted(files):
            if f.endswith(".qml"):
                with open(os.path.join(base, f), encoding="utf-8") as handle:
                    documents[os.path.relpath(os.path.join(base, f), folder)[:-4]] = handle.read()
    # Components are known by their file's base name.
    return {os.path.basename(k): v for k, v in documents.items()}


SELF_TEST = [
    ("in a RowLayout", {"A": "RowLayout { Repeater { model: 3; Text {} } }"}, 1),
    ("in a ColumnLayout under an Item", {"A": "Item { ColumnLayout { Repeater { model: 3 } } }"}, 1),
    ("in a Column", {"A": "ColumnLayout { Column { Repeater { model: 3 } } }"}, 0),
    ("in a Flow in a layout", {"A": "RowLayout { Flow { Repeater {} } }"}, 0),
    ("a layout's contentItem", {"A": "Popup { contentItem: GridLayout { Repeater {} } }"}, 1),
    ("a component rooted in a layout", {"Heading": "RowLayout { Text {} }", "A": "Item { Heading { Repeater {} } }"}, 1),
    ("a default property into a layout",
     {"Footer": "Item { default property alias buttons: row.data\n RowLayout { id: row } }",
      "A": "Footer { Repeater {} }"}, 1),
    ("an inline component rooted in a layout", {"A": "Item { component Row_: RowLayout {}\n Row_ { Repeater {} } }"}, 1),
    ("braces in script and strings", {"A": 'RowLayout { onX: { if (a) { b = "{" } }\n Row { Repeater {} } }'}, 0),
    ("commented out", {"A": "RowLayout { // Repeater {\n Text {} }"}, 0),
    ("a Repeater as a property value", {"A": "RowLayout { property Component c: Repeater {} }"}, 0),
]


def self_test():
    failed = 0
    for name, documents, expected in SELF_TEST:
        got = len(violations(documents))
        if got != expected:
            print("self-test %r: %d found, %d expected" % (name, got, expected))
            failed += 1
    print("%d of %d self-test cases pass" % (len(SELF_TEST) - failed, len(SELF_TEST)))
    return failed == 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return 0 if self_test() else 1
    folder = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "qml")
    if not self_test():
        return 1
    documents = read_tree(folder)
    found = violations(documents)
    for component, what in found:
        print("%s.qml: %s (put the repeated items in a Row, Column, Grid, Flow or a view)" % (component, what))
    print("%d documents checked, %d Repeaters directly in a layout" % (len(documents), len(found)))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
