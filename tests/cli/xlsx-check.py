#!/usr/bin/env python3
"""The workbook of `ozmira-cli calc --format xlsx` read back with openpyxl, for
every document given, against the same program's `--format csv`: every
payment row with the same date and amounts, dates as dates, money as
numbers, the totals row equal to the sums of the CSV's columns (to the cent)
and to the sums of the sheet's own rows, and the loan's sheet with its terms
as numbers. Also: xlsx without --output is refused, and a target that is no
regular file is refused and left alone.

usage: xlsx-check.py OZMIRA_CLI DOCUMENT...
"""
import csv
import datetime
import io
import os
import subprocess
import sys
import tempfile

import openpyxl

CLI = sys.argv[1]
DOCUMENTS = sys.argv[2:]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def cents(value):
    return round(float(value) * 100)


def calc(*arguments):
    return subprocess.run([CLI, "calc", *arguments], capture_output=True, env=dict(
        os.environ, LC_ALL="C.UTF-8"))


with tempfile.TemporaryDirectory() as folder:
    for document in DOCUMENTS:
        name = os.path.basename(document)
        rows = list(csv.DictReader(io.StringIO(calc(document, "--format", "csv").stdout.decode())))
        workbook_path = os.path.join(folder, name + ".xlsx")
        result = calc(document, "--format", "xlsx", "--output", workbook_path)
        check(result.returncode in (0, 2), f"{name}: status {result.returncode} {result.stderr!r}")
        check(result.stdout == b"", f"{name}: xlsx printed {result.stdout[:40]!r}")
        book = openpyxl.load_workbook(workbook_path)
        check(book.sheetnames == ["Schedule", "Loan"], f"{name}: sheets {book.sheetnames}")
        sheet = book["Schedule"]
        table = list(sheet.iter_rows(values_only=True))
        check(table[0] == ("Row #", "Payment Date", "Account Balance", "Periodic Payment",
                           "Principal Paid", "Interest Paid", "Interest Due"),
              f"{name}: titles {table[0]}")
        payments, totals = table[1:-1], table[-1]
        check(len(payments) == len(rows), f"{name}: {len(payments)} rows, csv {len(rows)}")
        for line, row in zip(payments, rows):
            number, date, balance, payment, principal, interest, due = line
            where = f"{name} row {row['PaymentNo']}"
            check(isinstance(number, int) and number == int(row["PaymentNo"]), where + " number")
            check(isinstance(date, datetime.datetime) and date.date().isoformat() == row["Date"],
                  f"{where}: date {date!r} != {row['Date']}")
            for got, expected in ((balance, cents(row["Balance"]) + cents(row["PrincipalPaid"])),
                                  (payment, cents(row["RegularPmt"])),
                                  (principal, cents(row["PrincipalPaid"])),
                                  (interest, cents(row["InterestPaid"])),
                                  (due, cents(row["InterestNotCollected"]))):
                check(isinstance(got, (int, float)) and cents(got) == expected,
                      f"{where}: {got!r} != {expected / 100}")
        check(totals[0] == "Total", f"{name}: totals row {totals}")
        for column, key in ((3, "RegularPmt"), (4, "PrincipalPaid"), (5, "InterestPaid")):
            from_csv = sum(cents(row[key]) for row in rows)
            from_sheet = sum(cents(line[column]) for line in payments)
            check(cents(totals[column]) == from_csv == from_sheet,
                  f"{name}: total {key} {totals[column]} csv {from_csv} sheet {from_sheet}")
        check(sheet.cell(row=2, column=3).number_format == "#,##0.00", f"{name}: money format")
        terms = {label: value for label, value in book["Loan"].iter_rows(values_only=True)}
        for label in ("Loan Amount", "Interest Rate", "Number Of Payments", "Periodic Payment",
                      "Total Payment", "Total Interest"):
            check(isinstance(terms.get(label), (int, float)), f"{name}: {label} = {terms.get(label)!r}")
        check(isinstance(terms.get("Maturity Date"), datetime.datetime), f"{name}: maturity date")
        check(cents(terms["Total Payment"]) == cents(totals[3]), f"{name}: total payment")

    document = DOCUMENTS[0]
    refused = calc(document, "--format", "xlsx")
    check(refused.returncode == 1 and b"--output" in refused.stderr, f"no --output: {refused}")
    fifo = os.path.join(folder, "pipe.xlsx")
    os.mkfifo(fifo)
    refused = calc(document, "--format", "xlsx", "--output", fifo)
    check(refused.returncode == 1, f"fifo: status {refused.returncode}")
    check(os.path.exists(fifo) and not os.path.isfile(fifo), "fifo replaced")
    check(not [f for f in os.listdir(folder) if f.startswith(".")], "temporaries left behind")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
