#!/usr/bin/env python3
"""Reference Regulation Z APRs for the worked examples in RegZAprTest.cpp.

Not part of the build and not run by the tests: the table holds the numbers,
this script only shows where they came from. It shares no code with the
engine. For each example of the regulation's appendix it places every
payment a whole number of unit-periods and a fraction of one after the
advance, as the appendix counts them, and solves the general equation

    advance = sum of P / ((1 + f i) (1 + i)^t)

for the unit-period rate i by bisection on exact fractions; the APR is
i x unit-periods per year x 100. The unit-period of each example is given,
not worked out (the test checks the engine's choice on its own).

Counting, for a payment on date d after the advance on date a:
  - a month: whole months counted back from d without passing a; the days
    left over 30;
  - a semimonth, k months: 30 days a month, so 30 x months + days left,
    over 15 or 30k;
  - weeks, days: the days over the days of the unit-period.

Run from the repository root:

    python3 tests/engine/regz_reference.py

(standard library only, a few seconds). It prints one line per example with
the APR to eight decimals.
"""

import datetime
from fractions import Fraction as F


def date(y, m, d):
    return datetime.date(y, m, d)


def days_in_month(y, m):
    nxt = datetime.date(y + (m == 12), m % 12 + 1, 1)
    return (nxt - datetime.date(y, m, 1)).days


def months_before(d, k):
    index = d.year * 12 + d.month - 1 - k
    y, m = divmod(index, 12)
    m += 1
    return datetime.date(y, m, min(d.day, days_in_month(y, m)))


def months_and_days(a, d):
    """Whole months back from d that do not pass a, and the days left."""
    k = 0
    while months_before(d, k + 1) >= a:
        k += 1
    return k, (months_before(d, k) - a).days


def position(a, d, unit):
    kind, count = unit
    if kind in ("days", "weeks"):
        per = count * (7 if kind == "weeks" else 1)
        days = (d - a).days
        return days // per, F(days % per, per)
    months, days = months_and_days(a, d)
    if kind == "month":
        return months, F(days, 30)
    per = 15 if kind == "semimonth" else 30 * count
    total = 30 * months + days
    return total // per, F(total % per, per)


PER_YEAR = {"days": 365, "weeks": 52, "semimonth": 24, "month": 12, "months": 12}


def apr(advance, a, payments, unit):
    kind, count = unit
    terms = [(position(a, d, unit), F(p)) for d, p in payments]

    def value(i):
        return sum(p / ((1 + f * i) * (1 + i) ** t) for (t, f), p in terms) - advance

    low, high = F(0), F(1)
    for _ in range(60):
        middle = (low + high) / 2
        if value(middle) > 0:
            low = middle
        else:
            high = middle
    i = (low + high) / 2
    per_year = F(PER_YEAR[kind], 1 if kind == "semimonth" else count)
    return float(i * per_year * 100)


def series(amount, count, first, step):
    """count payments of amount, one step apart from first."""
    out = []
    for n in range(count):
        kind, k = step
        if kind in ("days", "weeks"):
            out.append((first + datetime.timedelta(days=n * k * (7 if kind == "weeks" else 1)),
                        amount))
        elif kind == "semimonth":
            # The 1st and the 16th, from a first payment on the 1st.
            base = months_before(first, -(n // 2))
            out.append((base if n % 2 == 0 else base + datetime.timedelta(days=15), amount))
        else:
            out.append((months_before(first, -n * k), amount))
    return out


MONTH = ("month", 1)
EXAMPLES = [
    ("(c)(1)(i)", "5000", date(1978, 1, 10), series("230", 24, date(1978, 2, 10), MONTH), MONTH),
    ("(c)(1)(ii)", "6000", date(1978, 2, 10), series("200", 36, date(1978, 4, 1), MONTH), MONTH),
    ("(c)(1)(iii)", "5000", date(1978, 2, 23),
     series("219.17", 24, date(1978, 3, 1), ("semimonth", 1)), ("semimonth", 1)),
    ("(c)(1)(iv)", "10000", date(1978, 5, 23),
     series("385", 40, date(1978, 10, 1), ("months", 3)), ("months", 3)),
    ("(c)(1)(v)", "500", date(1978, 3, 20),
     series("17.60", 30, date(1978, 4, 21), ("weeks", 1)), ("weeks", 1)),
    ("(c)(2)(i)", "5000", date(1978, 1, 10),
     [(date(1978, 2, 10), "250")] + series("230", 23, date(1978, 3, 10), MONTH), MONTH),
    ("(c)(2)(ii)", "400", date(1978, 3, 18),
     [(date(1978, 4, 20), "39.50")] + series("38.31", 11, date(1978, 5, 18), ("weeks", 4)),
     ("weeks", 4)),
    ("(c)(3)(i)", "5000", date(1978, 1, 10),
     series("230", 23, date(1978, 2, 10), MONTH) + [(date(1980, 1, 10), "280")], MONTH),
    ("(c)(3)(ii)", "200", date(1978, 4, 3),
     series("9.50", 19, date(1978, 4, 11), ("weeks", 2))
     + [(date(1978, 4, 11) + datetime.timedelta(days=14 * 19), "30")], ("weeks", 2)),
    ("(c)(4)(i)", "5000", date(1978, 1, 10),
     [(date(1978, 2, 10), "250")] + series("230", 22, date(1978, 3, 10), MONTH)
     + [(date(1980, 1, 10), "280")], MONTH),
    ("(c)(4)(ii)", "8000", date(1978, 1, 10),
     [(date(1978, 3, 1), "449.36")] + series("465", 18, date(1978, 5, 1), ("months", 2))
     + [(date(1981, 5, 1), "200")], ("months", 2)),
    ("(c)(5)(i)", "1000", date(1978, 1, 3), [(date(1978, 9, 15), "1080")], ("days", 255)),
]

if __name__ == "__main__":
    for name, advance, start, payments, unit in EXAMPLES:
        figure = apr(F(advance), start, [(d, F(p)) for d, p in payments], unit)
        print(f"{name:12} {figure:.8f}")
