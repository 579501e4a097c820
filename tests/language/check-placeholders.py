#!/usr/bin/env python3
"""Every translation carries the placeholders of its source.

A printf-style text (Format(translate(...)) in the standard-library layers)
fills its placeholders in order: a translation that says %d where the source
says %s, or drops one, would read the wrong argument. A Qt-style text (%1,
%2, ...) may reorder its placeholders but must keep each of them.

    check-placeholders.py TS...

Prints every message whose placeholders differ and exits 1; 0 when all agree.
"""
import html
import re
import sys

# A Qt placeholder is % and a number from 1 to 99 (L for a localized number,
# n for the plural count); a printf conversion, as Format understands it,
# is % with optional flags (no blank: "&% from" is a percent sign, not a
# conversion), width and precision, then its letter; "%%" is a percent sign.
PLACEHOLDER = re.compile(
    r"%(?P<qt>L?[1-9]\d?|n)|%(?P<printf>[-+#0]*(?:\d+)?(?:\.\d+)?(?:hh|h|ll|l|L|z)?[diouxXeEfFgGcsp])|%%")


def placeholders(text):
    """(printf conversions in order, Qt placeholders sorted) of a text."""
    printf = []
    qt = []
    for match in PLACEHOLDER.finditer(text):
        if match.group("qt"):
            qt.append(match.group(0))
        elif match.group("printf"):
            printf.append(match.group(0))
    return printf, sorted(qt)


def messages(path):
    content = open(path, encoding="utf-8").read()
    for context in re.findall(r"<context>(.*?)</context>", content, re.S):
        name = re.search(r"<name>(.*?)</name>", context, re.S).group(1)
        for message in re.findall(r"<message[^>]*>(.*?)</message>", context, re.S):
            source = re.search(r"<source>(.*?)</source>", message, re.S)
            translation = re.search(r"<translation[^>]*>(.*?)</translation>", message, re.S)
            if not source or not translation:
                continue
            forms = re.findall(r"<numerusform>(.*?)</numerusform>", translation.group(1), re.S)
            for text in forms or [translation.group(1)]:
                yield name, html.unescape(source.group(1)), html.unescape(text)


def main(paths):
    status = 0
    for path in paths:
        for context, source, translation in messages(path):
            if not translation.strip():
                continue  # unfinished: the completeness check names it
            if placeholders(source) != placeholders(translation):
                print(f"{path}: {context} | {source!r} is translated as {translation!r}: "
                      f"its placeholders {placeholders(source)} became {placeholders(translation)}")
                status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
