#!/usr/bin/env python3
"""Maintains the seven interface catalogues in i18n/ (Qt Linguist .ts files).

  i18n_tool.py set CONTEXT SOURCE de=... fr=... es=... it=... pl=... ru=... pt_BR=...
      adds or replaces one message in every catalogue (all seven languages are required);
  i18n_tool.py apply TABLE.json
      the same for a table {context: {source: {language: translation}}};
  i18n_tool.py remove CONTEXT SOURCE
      takes a message the sources no longer use out of every catalogue;
  i18n_tool.py check
      runs lupdate over the sources into temporary copies of the catalogues and fails when any
      message that exists in the sources is unfinished or has an empty translation.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
I18N = os.path.join(ROOT, "i18n")
LANGUAGES = ["de", "es", "fr", "it", "pl", "pt_BR", "ru"]
SOURCE_DIRS = ["desktop", "qml"]
LUPDATE_CANDIDATES = ["/usr/lib/qt6/bin/lupdate", shutil.which("lupdate6") or "", shutil.which("lupdate") or ""]


def catalogue_path(language):
    return os.path.join(I18N, f"pellion_{language}.ts")


def load(language):
    path = catalogue_path(language)
    if os.path.exists(path):
        return ET.parse(path)
    root = ET.Element("TS", version="2.1", language=language)
    return ET.ElementTree(root)


def save(tree, language):
    ET.indent(tree, space="    ")
    with open(catalogue_path(language), "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
        out.write(b"\n")


def set_message(tree, context_name, source, translation):
    root = tree.getroot()
    context = next((c for c in root.findall("context") if c.findtext("name") == context_name), None)
    if context is None:
        context = ET.SubElement(root, "context")
        ET.SubElement(context, "name").text = context_name
    message = next((m for m in context.findall("message") if m.findtext("source") == source), None)
    if message is None:
        message = ET.SubElement(context, "message")
        ET.SubElement(message, "source").text = source
        ET.SubElement(message, "translation")
    element = message.find("translation")
    element.attrib.clear()
    element.text = translation


def remove_message(context_name, source):
    found = False
    for language in LANGUAGES:
        tree = load(language)
        for context in tree.getroot().findall("context"):
            if context.findtext("name") != context_name:
                continue
            for message in context.findall("message"):
                if message.findtext("source") == source:
                    context.remove(message)
                    found = True
        save(tree, language)
    if not found:
        sys.exit(f"no message {context_name}/{source!r}")


def apply_table(table):
    for language in LANGUAGES:
        tree = load(language)
        for context, messages in table.items():
            for source, translations in messages.items():
                if not translations.get(language, "").strip():
                    sys.exit(f"missing {language} translation of {context}/{source!r}")
                set_message(tree, context, source, translations[language])
        save(tree, language)


def check():
    lupdate = next((c for c in LUPDATE_CANDIDATES if c and os.path.exists(c)), None)
    if lupdate is None:
        sys.exit("lupdate not found")
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        for language in LANGUAGES:
            copy = os.path.join(tmp, f"pellion_{language}.ts")
            shutil.copy(catalogue_path(language), copy)
            sources = [os.path.join(ROOT, d) for d in SOURCE_DIRS]
            # lupdate's parser notes on C++ qualifiers are noise here; only its failure matters.
            run = subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", *sources, "-ts", copy],
                                 cwd=ROOT, capture_output=True, text=True)
            if run.returncode != 0:
                sys.exit(f"lupdate failed:\n{run.stderr}")
            for context in ET.parse(copy).getroot().findall("context"):
                for message in context.findall("message"):
                    translation = message.find("translation")
                    text = "".join(translation.itertext()) if translation is not None else ""
                    unfinished = translation is None or translation.get("type") in ("unfinished", "vanished")
                    if unfinished or not text.strip():
                        problems.append(f"{language}: {context.findtext('name')}: {message.findtext('source')!r}")
    for problem in problems:
        print("untranslated", problem)
    if problems:
        sys.exit(f"{len(problems)} untranslated message(s)")
    print(f"all {len(LANGUAGES)} catalogues complete")


def main(argv):
    if len(argv) >= 2 and argv[1] == "check":
        check()
    elif len(argv) == 3 and argv[1] == "apply":
        with open(argv[2], encoding="utf-8") as f:
            apply_table(json.load(f))
    elif len(argv) == 4 and argv[1] == "remove":
        remove_message(argv[2], argv[3])
    elif len(argv) >= 4 and argv[1] == "set":
        translations = dict(arg.split("=", 1) for arg in argv[4:])
        apply_table({argv[2]: {argv[3]: translations}})
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
