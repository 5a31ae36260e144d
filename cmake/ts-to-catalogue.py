#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Writes the core's built-in translation catalogues (a C++ source) from Qt Linguist .ts files,
# so that the core and the command-line tool translate without Qt: the .ts files are the one
# source, and nothing is read at run time.
#
#     ts-to-catalogue.py OUTPUT.cpp ratemesh_core_de.ts ratemesh_core_fr.ts ...
#
# Unfinished, obsolete and vanished entries are left out (the English text shows instead; the
# translation test fails on them). A language whose plural rule is not known here, a plural
# entry with the wrong number of forms, or two entries for one text stop the build.
import sys
import xml.etree.ElementTree as ET

# The plural rules of the languages the program ships, as Qt's numerus rules have them.
RULES = {"en": ("OneOther", 2), "de": ("OneOther", 2), "fr": ("ZeroOneOther", 2)}


def literal(text):
    out = ['"']
    for byte in text.encode("utf-8"):
        ch = chr(byte)
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\t":
            out.append("\\t")
        elif byte < 0x20 or byte >= 0x7F or ch == "?":
            # Octal escapes end after three digits, so a following digit cannot join them;
            # "?" is escaped so that no trigraph forms.
            out.append("\\%03o" % byte)
        else:
            out.append(ch)
    out.append('"')
    return "".join(out)


def read(path):
    root = ET.parse(path).getroot()
    language = (root.get("language") or "").split("_")[0].lower()
    if language not in RULES:
        sys.exit(f"{path}: no plural rule for the language '{root.get('language')}'")
    rule, forms = RULES[language]
    entries = {}
    for context in root.findall("context"):
        name = context.findtext("name") or ""
        for message in context.findall("message"):
            source = message.findtext("source") or ""
            comment = message.findtext("comment") or ""
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            if message.get("numerus") == "yes":
                texts = [f.text or "" for f in translation.findall("numerusform")]
                if len(texts) != forms:
                    sys.exit(f"{path}: '{source}' has {len(texts)} plural forms, {language} has {forms}")
                if not all(texts):
                    continue
            else:
                texts = [translation.text or ""]
                if not texts[0]:
                    continue
            key = (name, source, comment)
            if key in entries:
                sys.exit(f"{path}: '{source}' of {name} is there twice")
            entries[key] = texts
    return language, rule, entries


def main():
    output, sources = sys.argv[1], sys.argv[2:]
    catalogues = [read(path) for path in sources]
    lines = [
        "// Written by cmake/ts-to-catalogue.py from the translations' .ts files: do not edit.",
        '#include "CoreCatalogue.h"',
        "",
        "namespace corecatalogue {",
        "namespace {",
    ]
    for language, _, entries in catalogues:
        lines.append(f"const Entry {language}Entries[] = {{")
        for key in sorted(entries, key=lambda k: tuple(part.encode("utf-8") for part in k)):
            texts = entries[key] + [None] * (2 - len(entries[key]))
            forms = ", ".join(literal(t) if t is not None else "nullptr" for t in texts)
            lines.append("    {" + ", ".join(literal(part) for part in key) + ", {" + forms + "}},")
        if not entries:
            lines.append('    {"", "", "", {nullptr, nullptr}},')
        lines.append("};")
    lines.append("} // namespace")
    lines.append("")
    lines.append("const Catalogue Catalogues[] = {")
    for language, rule, entries in catalogues:
        lines.append(f'    {{"{language}", PluralRule::{rule}, {language}Entries, {len(entries)}}},')
    lines.append("};")
    lines.append("const std::size_t CatalogueCount = sizeof Catalogues / sizeof Catalogues[0];")
    lines.append("")
    lines.append("} // namespace corecatalogue")
    text = "\n".join(lines) + "\n"
    with open(output, "w", encoding="utf-8") as new:
        new.write(text)


main()
