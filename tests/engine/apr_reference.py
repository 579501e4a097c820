#!/usr/bin/env python3
"""Reference APRs for the table in RateSolverTest.cpp (APRTest).

Not part of the build and not run by the tests: the table holds the numbers,
this script only shows where they came from. It shares no code with the
engine. It builds each loan's schedule from its terms, amortizes it, takes
the amount financed, and then searches the APR the way the program does:
the amount financed lent on the contract date, the loan's own payments on
their dates, compounding once per payment period, 30/360 U.S. days, no
sub-cent carrying, trial rates written with four decimals, bracket by
doubling from 50 %, bisect down to a step of 1e-10, and keep the earliest
trial with the smallest residual.

The program computes in 80-bit extended reals (64-bit significand, round to
nearest even); every real operation here is an exact rational rounded the
same way (`X`), so that money rounding, which is done in binary and can
fall either way on a decimal half, comes out as the program's does.

Run from the repository root:

    python3 tests/engine/apr_reference.py

(Python 3.11, standard library only, under a minute.) It prints one line per
loan: last payment, amount financed and the APR written out exactly
(every trial rate is a short binary fraction).
"""

import datetime
from fractions import Fraction as F

# ---- 80-bit extended reals ---------------------------------------------------


def X(q):
    """The extended real nearest to the rational q (ties to even)."""
    q = F(q)
    if q == 0:
        return F(0)
    sign = -1 if q < 0 else 1
    a = abs(q)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    # Scale a into [2^63, 2^64): a 64-bit significand.
    while True:
        m = a / F(2) ** (e - 63)
        if m < 2**63:
            e -= 1
        elif m >= 2**64:
            e += 1
        else:
            break
    return sign * F(round(m)) * F(2) ** (e - 63)  # round(): ties to even


def trunc(q):
    return F(int(q))  # toward zero


def rint(q):
    return int(round(q))  # ties to even


# ---- Money: whole ten-thousandths ----------------------------------------------


def from_real(value):
    """A real in currency units to ten-thousandths, ties to even."""
    return rint(X(value * 10000))


def round_money(count, power=100):
    """Round to two decimals, halves away from zero, in the binary steps."""
    v = X(F(count) / 10000)
    i = trunc(v)
    f = X(v - i)
    t = X(f * power)
    t = X(t * 10000)
    t = X(t + 5000) if count >= 0 else X(t - 5000)
    t = trunc(X(t / 10000))
    t = X(t / power)
    return rint(X(X(i + t) * 10000))


def units(count):
    return X(F(count) / 10000)


def money_text(count):
    sign = "-" if count < 0 else ""
    count = abs(count)
    return f"{sign}{count // 10000}.{count % 10000:04d}"


def fixed4(value):
    """The rate text with four decimals, halves away from zero."""
    value = F(value)
    sign = -1 if value < 0 else 1
    scaled = abs(value) * 10000
    whole = int(scaled)
    if scaled - whole >= F(1, 2):
        whole += 1
    return sign * F(whole, 10000)


def parse_rate(text_value):
    """The four-decimal text read back as the nearest extended real."""
    return X(text_value)


# ---- Dates --------------------------------------------------------------------

EPOCH = datetime.date(1899, 12, 30)


def day(y, m, d):
    return (datetime.date(y, m, d) - EPOCH).days


def ymd(n):
    date = EPOCH + datetime.timedelta(days=n)
    return date.year, date.month, date.day


def days_in_month(y, m):
    nxt = datetime.date(y + (m == 12), m % 12 + 1, 1)
    return (nxt - datetime.date(y, m, 1)).days


# A period: ("days"|"weeks"|"months", count).
def add_periods(period, n, date):
    unit, count = period
    if n == 0:
        return date
    if unit == "days":
        return date + n * max(count, 1)
    if unit == "weeks":
        return date + 7 * n * max(count, 1)
    y, m, d = ymd(date)
    m += n * count
    y += (m - 1) // 12
    m = (m - 1) % 12 + 1
    return day(y, m, min(d, days_in_month(y, m)))


def periods_per_year(period):
    unit, count = period
    return {"days": 365, "weeks": 52, "months": 12}[unit] / count


def days_360us(a, b):
    y1, m1, d1 = ymd(min(a, b))
    y2, m2, d2 = ymd(max(a, b))
    if d1 == days_in_month(y1, m1):
        d1 = 30
    if d2 == 31:
        if d1 >= 30:
            d2 = 30
        else:
            d2 = 1
            m2 += 1
            if m2 == 13:
                m2, y2 = 1, y2 + 1
    return (y2 - y1) * 360 + (m2 - m1) * 30 + d2 - d1


def days_actual(a, b):
    return abs(b - a)


# Interest years: (day count, days in the year of the daily rate).
YEAR_360US = (days_360us, 360)
YEAR_365 = (days_actual, 365)

# ---- Rows and the amortization ---------------------------------------------------


class Account:
    def __init__(self, opening):
        self.opening, self.added, self.paid = opening, 0, 0

    @property
    def balance(self):
        return self.opening + self.added - self.paid


class Row:
    def __init__(self, date, payment=False):
        self.date = date
        self.payment_flag = payment
        self.contract = False
        self.compound = False
        self.rate = None  # the four-decimal rate, as an extended real
        self.draw = 0
        self.regular = 0
        self.prepaid_interest = 0


def apply_credit(interest, prepaid):
    if prepaid.balance != 0:
        x = min(interest.balance, -prepaid.balance)
        if x != 0:
            prepaid.added += x
            interest.paid += x


def amortize(rows, year):
    """Runs the rows; returns the payoff row's payment (ten-thousandths)."""
    day_count, year_days = year
    p = i = c = 0
    a = F(0)  # hundredths of the currency unit, not yet booked
    r = F(0)
    for k, row in enumerate(rows[:-1]):
        principal, interest, prepaid = Account(p), Account(i), Account(c)
        principal.added = row.draw
        prepaid.paid = row.prepaid_interest
        apply_credit(interest, prepaid)
        if row.regular != 0:
            x = min(row.regular, interest.balance)
            interest.paid += x
            principal.paid += row.regular - x
        if row.compound:
            x = interest.balance
            principal.added += x
            interest.paid += x
        if row.rate is not None:
            r = row.rate
        daily = X(r / year_days)
        days = day_count(row.date, rows[k + 1].date)
        a = X(X(X(daily * X(days * principal.balance)) + X(a * 10000)) / 10000)
        booked = round_money(from_real(X(a / 100)))
        a = F(0)  # no sub-cent carrying
        interest.added += booked
        apply_credit(interest, prepaid)
        p, i, c = principal.balance, interest.balance, prepaid.balance
    last = rows[-1]
    principal, interest, prepaid = Account(p), Account(i), Account(c)
    prepaid.paid = last.prepaid_interest
    principal.added = last.draw
    payoff = 0
    x = -prepaid.balance
    prepaid.added += x
    interest.paid += x
    x = interest.balance
    interest.paid += x
    payoff += x
    x = principal.balance
    principal.paid += x
    payoff += x
    return payoff


def mark_compounding(rows, period, start, end):
    k = 0
    at = 0
    while True:
        point = add_periods(period, k, start)
        if point >= end:
            return
        while at < len(rows) and rows[at].date < point:
            at += 1
        if at == len(rows) or rows[at].date != point:
            rows.insert(at, Row(point))
        rows[at].compound = True
        k += 1


def ensure_row(rows, date):
    at = 0
    while at < len(rows) and rows[at].date < date:
        at += 1
    if at == len(rows) or rows[at].date != date:
        rows.insert(at, Row(date))
    return rows[at]


# ---- A loan from its terms ------------------------------------------------------


class Loan:
    def __init__(self, **terms):
        self.amount = from_real(terms["amount"])
        self.rate = X(terms["rate"])
        self.n = terms["n"]
        self.payment = from_real(terms["payment"])
        self.contract = terms["contract"]
        self.first_due = terms["first_due"]
        self.year = terms["year"]
        self.actuarial = terms["actuarial"]
        self.pay_period = terms["pay_period"]
        self.compound_period = terms["compound_period"]
        self.balloon = terms.get("balloon")  # (position, amount) or None
        self.mortgage_date = terms.get("mortgage_date")
        self.pfc_percent = X(terms.get("pfc_percent", 0))
        self.pfc_fixed = from_real(terms.get("pfc_fixed", 0))

    def prepaid_interest(self):
        if self.mortgage_date is None:
            return 0
        day_count, year_days = self.year
        daily = X(self.rate / year_days)
        days = day_count(self.mortgage_date, self.contract)
        return round_money(from_real(X(X(X(units(self.amount) * daily) * days) / 100)))

    def amount_financed(self):
        percent_amount = round_money(from_real(X(X(self.pfc_percent * units(self.amount)) / 100)))
        return self.amount - (percent_amount + self.prepaid_interest() + self.pfc_fixed)

    def compound_start(self):
        dates = [self.first_due, self.contract]
        if self.mortgage_date is not None:
            dates.append(self.mortgage_date)
        return min(dates)

    def rows(self):
        rows = []
        for k in range(self.n):
            row = Row(add_periods(self.pay_period, k, self.first_due), payment=True)
            row.regular = self.payment
            if self.balloon and self.balloon[0] == k + 1:
                row.regular = from_real(self.balloon[1])
            rows.append(row)
        if self.actuarial and rows:
            last = rows[-1].date
            mark_compounding(rows, self.compound_period, self.compound_start(),
                             min(last, self.first_due))
            mark_compounding(rows, self.compound_period, self.first_due, last)
        contract = ensure_row(rows, self.contract)
        contract.contract = True
        contract.rate = parse_rate(fixed4(self.rate))
        contract.draw = self.amount
        contract.prepaid_interest = self.prepaid_interest()
        return rows

    def last_payment(self):
        return amortize(self.rows(), self.year)

    def apr(self):
        target = self.last_payment()
        financed = self.amount_financed()
        # The schedule of the APR: the rows with a draw or a payment, the
        # amount financed on the contract date, compounding once per payment
        # period from the earlier of the contract and first due dates.
        rows = []
        for source in self.rows():
            if source.draw == 0 and source.regular == 0:
                continue
            row = Row(source.date, source.payment_flag)
            row.contract = source.contract
            row.draw, row.regular = source.draw, source.regular
            rows.append(row)
        last = rows[-1].date
        mark_compounding(rows, self.pay_period, min(self.first_due, self.contract),
                         min(last, self.first_due))
        mark_compounding(rows, self.pay_period, self.first_due, last)
        contract = next(row for row in rows if row.contract)
        contract.draw = financed

        def residual(rate):
            contract.rate = parse_rate(fixed4(rate))
            return target - amortize(rows, YEAR_360US)

        high = F(0)
        k = 0
        for _ in range(31):
            high = F(50 * k)
            if residual(high) <= 0:
                break
            k = 1 if k == 0 else 2 * k
        best_rate, best = F(0), 2**63 - 1
        rate = step = high
        while True:
            g = residual(rate)
            if abs(g) < best:
                best, best_rate = abs(g), rate
            if g == 0 or step <= X(F(1, 10**10)):
                break
            half = X(step / 2)
            rate = X(rate + half) if g > 0 else X(rate - half)
            step = half
        return target, financed, best_rate


MONTHLY = ("months", 1)
QUARTERLY = ("months", 3)
SEMIANNUAL = ("months", 6)
ANNUAL = ("months", 12)
WEEKLY = ("weeks", 1)
DAILY = ("days", 1)

LOANS = {
    "actuarial, compounded quarterly": Loan(
        amount=15000, rate=F("9.99"), n=48, payment=F("381.79"),
        contract=day(2025, 1, 31), first_due=day(2025, 3, 15), year=YEAR_365,
        actuarial=True, pay_period=MONTHLY, compound_period=QUARTERLY),
    "weekly, compounded daily": Loan(
        amount=12000, rate=F("11.25"), n=104, payment=F("129.23"),
        contract=day(2024, 7, 1), first_due=day(2024, 7, 15), year=YEAR_365,
        actuarial=True, pay_period=WEEKLY, compound_period=DAILY),
    "mortgage with prepaid finance charges": Loan(
        amount=240000, rate=F("5.875"), n=360, payment=F("1420.41"),
        contract=day(2024, 4, 12), first_due=day(2024, 6, 1), year=YEAR_365,
        actuarial=True, pay_period=MONTHLY, compound_period=SEMIANNUAL,
        mortgage_date=day(2024, 5, 1), pfc_percent=1, pfc_fixed=1250),
    "balloon": Loan(
        amount=80000, rate=F("8"), n=84, payment=F("995.90"),
        contract=day(2024, 9, 3), first_due=day(2024, 11, 1), year=YEAR_360US,
        actuarial=True, pay_period=MONTHLY, compound_period=ANNUAL,
        balloon=(84, 30000)),
}



def exact_decimal(value):
    """A binary fraction written out in full (it always ends)."""
    value = F(value)
    digits = 0
    while (value * 10**digits).denominator != 1:
        digits += 1
    whole = value * 10**digits
    text = str(abs(whole.numerator)).rjust(digits + 1, "0")
    text = text[:-digits] + "." + text[-digits:] if digits else text
    return ("-" if value < 0 else "") + text


if __name__ == "__main__":
    for name, loan in LOANS.items():
        last, financed, apr = loan.apr()
        print(f"{name}: last payment {money_text(last)}, amount financed "
              f"{money_text(financed)}, APR {exact_decimal(apr)}")
