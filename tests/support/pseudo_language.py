#!/usr/bin/env python3
"""Writes a test language from the English messages: every text 40 % longer and in accented
letters, so that a label, button or heading sized for English shows where a longer language
would be cut off. Kept: %1 and the other arguments, the & of an access key, line breaks,
leading and trailing spaces.

    pseudo_language.py zr47_en.ts OUT.ts CODE
"""
import math
import re
import sys
import xml.etree.ElementTree as ElementTree

ACCENTED = str.maketrans(
    "abcdeghiklnorstuwyzABCDEGHIKLNORSTUWYZ",
    "àƀçđéĝĥîķĺñöŕšţüŵýžÀßÇĐÉĜĤÎĶĹÑÖŔŠŢÜŴÝŽ")
FILLER = "ÅÉÎÖÜ"
PLACEHOLDER = re.compile(r"(%\d|&&|&.)")


def longer(line):
    core = line.strip(" ")
    if not core:
        return line
    lead = line[: len(line) - len(line.lstrip(" "))]
    trail = line[len(line.rstrip(" ")):]
    parts = PLACEHOLDER.split(core)
    shown = "".join(p.translate(ACCENTED) if i % 2 == 0 else p for i, p in enumerate(parts))
    visible = len(PLACEHOLDER.sub("x", core))
    extra = math.ceil(visible * 0.4)
    filler = (FILLER * (extra // len(FILLER) + 1))[:extra]
    return lead + shown + filler + trail


def main(source, target, code):
    tree = ElementTree.parse(source)
    root = tree.getroot()
    root.set("language", code)
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        translation.text = "\n".join(longer(line) for line in text.split("\n"))
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(*sys.argv[1:])
