#!/usr/bin/env python3
"""Maintains the seven interface catalogues in i18n/ (Qt Linguist .ts files).

  i18n_tool.py set CONTEXT SOURCE de=... fr=... es=... it=... pl=... ru=... pt_BR=...
      adds or replaces one message in every catalogue (all seven languages are required); a count
      text (its source holds %n) takes its plural forms separated by "|", and en= its English ones;
  i18n_tool.py apply TABLE.json
      the same for a table {context: {source: {language: translation}}}, a count text's
      translation being the list of its plural forms;
  i18n_tool.py remove CONTEXT SOURCE
      takes a message the sources no longer use out of every catalogue;
  i18n_tool.py check
      runs lupdate over the sources into temporary copies of the catalogues and fails when any
      message that exists in the sources is unfinished or has an empty translation, a count text
      lacks one of its language's plural forms, a number in the sources is followed by a plural
      noun outside a count text, or the French catalogue lets a line break inside « » or before
      : ; ? !.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
I18N = os.path.join(ROOT, "i18n")
LANGUAGES = ["de", "es", "fr", "it", "pl", "pt_BR", "ru"]
# English needs a catalogue of its own for its count texts' plural forms only ("1 hand", "2 hands").
PLURAL_ONLY = ["en"]
# How many plural forms Qt's catalogues give each language: Polish and Russian tell 1, 2-4 and 5+.
PLURAL_FORMS = {"en": 2, "de": 2, "es": 2, "fr": 2, "it": 2, "pl": 3, "pt_BR": 2, "ru": 3}
# A figure before a plural noun is a count that needs plural forms (%n), unless it is an amount
# shown with decimals or the engine's fixed limit, listed here.
COUNT_NOUN = re.compile(r"%L?\d+ (?:hands|combos|threads|options|nodes|levels|ranges|chips|solves|iterations|files"
                        r"|cards|days|hours|minutes|seconds|items|entries|runs|actions|sizes|spots|locks|folders"
                        r"|profiles|steps|places|players|stacks|decimals)\b|\(s\)")
NOT_COUNTS = {
    ("ActionBar", "%1 combos"),  # weighted combos, shown with a decimal where fractional
    ("AppController", "Betting tree too large: more than %1 nodes"),  # the engine's fixed limit
    ("AppController", "Betting tree too deep: more than %1 levels"),  # the engine's fixed limit
    ("ProjectPage", "“%1” is above the largest stack, %2 chips"),  # an amount of chips
}
# French typography: no line may break inside « » or before high punctuation.
FRENCH_BREAKABLE = re.compile(r"« | »| [:;?!]")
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
    for form in list(element):
        element.remove(form)
    if isinstance(translation, list):
        message.set("numerus", "yes")
        element.text = None
        for form in translation:
            ET.SubElement(element, "numerusform").text = form
    else:
        message.attrib.pop("numerus", None)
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


def plural_problem(language, forms):
    """What is wrong with a count text's plural forms in `language`, or ""."""
    if not isinstance(forms, list):
        return "a count text needs its plural forms"
    if len(forms) != PLURAL_FORMS[language]:
        return f"{len(forms)} plural forms instead of {PLURAL_FORMS[language]}"
    if any(not f.strip() or "%n" not in f for f in forms):
        return "a plural form empty or without %n"
    return ""


def apply_table(table):
    for language in LANGUAGES + PLURAL_ONLY:
        tree = load(language)
        for context, messages in table.items():
            for source, translations in messages.items():
                count = "%n" in source
                if language in PLURAL_ONLY and not count:
                    continue
                value = translations.get(language)
                problem = plural_problem(language, value) if count else (
                    "" if isinstance(value, str) and value.strip() else "missing")
                if problem:
                    sys.exit(f"{language} translation of {context}/{source!r}: {problem}")
                set_message(tree, context, source, value)
        save(tree, language)


def check():
    lupdate = next((c for c in LUPDATE_CANDIDATES if c and os.path.exists(c)), None)
    if lupdate is None:
        sys.exit("lupdate not found")
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        for language in LANGUAGES + PLURAL_ONLY:
            copy = os.path.join(tmp, f"pellion_{language}.ts")
            shutil.copy(catalogue_path(language), copy)
            sources = [os.path.join(ROOT, d) for d in SOURCE_DIRS]
            plural_only = ["-pluralonly"] if language in PLURAL_ONLY else []
            # lupdate's parser notes on C++ qualifiers are noise here; only its failure matters.
            run = subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", *plural_only, *sources,
                                  "-ts", copy], cwd=ROOT, capture_output=True, text=True)
            if run.returncode != 0:
                sys.exit(f"lupdate failed:\n{run.stderr}")
            for context in ET.parse(copy).getroot().findall("context"):
                name = context.findtext("name")
                for message in context.findall("message"):
                    source = message.findtext("source")
                    where = f"{language}: {name}: {source!r}"
                    translation = message.find("translation")
                    text = "".join(translation.itertext()) if translation is not None else ""
                    unfinished = translation is None or translation.get("type") in ("unfinished", "vanished")
                    if unfinished or not text.strip():
                        problems.append(f"untranslated {where}")
                        continue
                    if message.get("numerus") == "yes":
                        problem = plural_problem(language, [f.text or "" for f in translation.findall("numerusform")])
                        if problem:
                            problems.append(f"plural forms {where}: {problem}")
                    elif COUNT_NOUN.search(source) and (name, source) not in NOT_COUNTS:
                        problems.append(f"count text without %n {where}")
                    if language == "fr" and FRENCH_BREAKABLE.search(text):
                        problems.append(f"breakable space in French {where}: {text!r}")
    for problem in problems:
        print(problem)
    if problems:
        sys.exit(f"{len(problems)} problem(s) in the catalogues")
    print(f"all {len(LANGUAGES)} catalogues complete, every count text with its plural forms")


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
        if "%n" in argv[3]:
            translations = {language: forms.split("|") for language, forms in translations.items()}
        apply_table({argv[2]: {argv[3]: translations}})
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
