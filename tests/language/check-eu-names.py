#!/usr/bin/env python3
"""The program's own APR and the Reg Z APR keep neutral names.

European consumer-credit law names its own, different figure, the annual
percentage rate of charge: "effektiver Jahreszins" in German, "TAEG" or
"taux annuel effectif global" in French. A translation of a text about the
program's APR or the Reg Z APR must not borrow those names; a text about the
EU APRC is the one place where they belong.

    check-eu-names.py TS...

Prints every APR message translated by an EU term and exits 1; 0 when none is.
"""
import importlib.util
import pathlib
import re
import sys

EU_NAMES = re.compile(
    r"effektive[nr]? Jahreszins|eff\. Jahreszins|TAEG|taux annuel effectif", re.I)
# A text about an APR: the word APR, or the annual percentage rate, which
# is not the rate of charge.
ABOUT_APR = re.compile(r"\bAPRs?\b|annual percentage rate(?! of charge)", re.I)
ABOUT_APRC = re.compile(r"\bAPRC\b|rate of charge", re.I)


def messages(path):
    """(context, source, translation) of each message, as the placeholder check reads them."""
    here = pathlib.Path(__file__).with_name("check-placeholders.py")
    found = importlib.util.spec_from_file_location("check_placeholders", here)
    reader = importlib.util.module_from_spec(found)
    found.loader.exec_module(reader)
    return reader.messages(path)


def main(paths):
    status = 0
    for path in paths:
        for context, source, translation in messages(path):
            if ABOUT_APR.search(source) and not ABOUT_APRC.search(source) \
                    and EU_NAMES.search(translation):
                print(f"{path}: {context}: {source!r} translated as {translation!r}")
                status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
