#!/usr/bin/env python3
"""Writes the coefficient-alpha tables of the SNiP water module as C++ constant arrays.

Input (next to this script):
  alpha_table1_by_N_P.csv   alpha by device count N (rows) and probability P (columns)
  alpha_table2_by_NP.csv    alpha by the product N*P, 590 rows in table order

A row of table 2 whose alpha is empty (source "missing") gets the value interpolated
linearly by key between its two neighbours and is marked as interpolated.

The script checks the shape and the order of both tables (key order, alpha rising
with N, P and N*P); any problem ends it with a non-zero exit code and a message, and
no output is written.

Usage: generate_alpha_tables.py --data-dir DIR --output FILE.cpp

Python 3 standard library only.
"""

import argparse
import csv
import os
import sys

P_KEYS = ["0.1", "0.125", "0.16", "0.2", "0.25", "0.316", "0.4", "0.5", "0.63", "0.8"]
TABLE1_ROWS = 52
TABLE2_ROWS = 590


def fail(message):
    sys.stderr.write("generate_alpha_tables.py: " + message + "\n")
    sys.exit(1)


def number(text, where):
    try:
        value = float(text)
    except ValueError:
        fail("%s: '%s' is not a number" % (where, text))
    if value != value or value in (float("inf"), float("-inf")):
        fail("%s: '%s' is not a finite number" % (where, text))
    return value


def literal(value):
    text = repr(float(value))
    return text if ("." in text or "e" in text) else text + ".0"


def read_table1(path):
    with open(path, newline="", encoding="utf-8") as handle:
        rows = list(csv.reader(handle))
    header = rows[0]
    expected = ["N"] + ["alpha_P" + key for key in P_KEYS]
    if header != expected:
        fail("%s: header %s, expected %s" % (path, header, expected))
    data = []
    for index, row in enumerate(rows[1:], start=2):
        if not row:
            continue
        if len(row) != 11:
            fail("%s line %d: %d cells, expected 11" % (path, index, len(row)))
        data.append([number(cell, "%s line %d" % (path, index)) for cell in row])
    if len(data) != TABLE1_ROWS:
        fail("%s: %d rows, expected %d" % (path, len(data), TABLE1_ROWS))
    expected_n = list(range(2, 41, 2)) + list(range(45, 201, 5))
    if [row[0] for row in data] != expected_n:
        fail("%s: the N keys are not 2..40 step 2, 45..200 step 5" % path)
    for j in range(1, 11):
        for i in range(1, TABLE1_ROWS):
            if not data[i][j] > data[i - 1][j]:
                fail("%s: column %s does not increase at N = %g" % (path, P_KEYS[j - 1], data[i][0]))
    for row in data:
        for j in range(2, 11):
            if row[j] < row[j - 1]:
                fail("%s: row N = %g decreases at P = %s" % (path, row[0], P_KEYS[j - 1]))
    return data


def read_table2(path):
    with open(path, newline="", encoding="utf-8") as handle:
        reader = csv.DictReader(handle)
        rows = [row for row in reader]
    if len(rows) != TABLE2_ROWS:
        fail("%s: %d rows, expected %d" % (path, len(rows), TABLE2_ROWS))
    keys, alphas, interpolated = [], [], []
    for index, row in enumerate(rows):
        where = "%s row %d" % (path, index)
        if int(row["row"]) != index:
            fail("%s: row number %s out of order" % (where, row["row"]))
        keys.append(number(row["NP"], where))
        text = row["alpha"].strip()
        if text:
            alphas.append(number(text, where))
            interpolated.append(False)
        else:
            if row["source"] != "missing":
                fail("%s: empty alpha not marked missing" % where)
            alphas.append(None)
            interpolated.append(True)
    for index, alpha in enumerate(alphas):
        if alpha is not None:
            continue
        if index == 0 or index == TABLE2_ROWS - 1 or alphas[index - 1] is None or alphas[index + 1] is None:
            fail("%s row %d: a missing alpha needs two known neighbours" % (path, index))
        low, high = index - 1, index + 1
        share = (keys[index] - keys[low]) / (keys[high] - keys[low])
        alphas[index] = round(alphas[low] + share * (alphas[high] - alphas[low]), 6)
    if keys[0] != keys[1]:
        fail("%s: rows 0 and 1 must share the first key" % path)
    for index in range(2, TABLE2_ROWS):
        if not keys[index] > keys[index - 1]:
            fail("%s row %d: key %g does not increase" % (path, index, keys[index]))
    for index in range(1, TABLE2_ROWS):
        if not alphas[index] > alphas[index - 1]:
            fail("%s row %d: alpha %g does not increase" % (path, index, alphas[index]))
    return keys, alphas, interpolated


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--data-dir", default=os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--output", required=True)
    arguments = parser.parse_args()

    table1 = read_table1(os.path.join(arguments.data_dir, "alpha_table1_by_N_P.csv"))
    keys, alphas, interpolated = read_table2(os.path.join(arguments.data_dir, "alpha_table2_by_NP.csv"))

    lines = [
        "// Generated by generate_alpha_tables.py from alpha_table1_by_N_P.csv and",
        "// alpha_table2_by_NP.csv; do not edit.",
        "",
        '#include "ES_AlphaTables.h"',
        "",
        "namespace QuorelWaterExpenceSnip",
        "{",
        "",
        "const double AlphaTable1[AlphaTable1Rows][AlphaTable1Cells] = {",
        "    {1.0, " + ", ".join(literal(float(key)) for key in P_KEYS) + "},",
    ]
    for row in table1:
        lines.append("    {" + ", ".join(literal(cell) for cell in row) + "},")
    lines += ["};", "", "const double AlphaTable2[AlphaTable2Rows][2] = {"]
    for key, alpha in zip(keys, alphas):
        lines.append("    {%s, %s}," % (literal(key), literal(alpha)))
    lines += ["};", "", "const bool AlphaTable2Interpolated[AlphaTable2Rows] = {"]
    for start in range(0, TABLE2_ROWS, 10):
        lines.append("    " + ", ".join("true" if flag else "false" for flag in interpolated[start:start + 10]) + ",")
    lines += ["};", "", "} // namespace QuorelWaterExpenceSnip", ""]

    temporary = arguments.output + ".tmp"
    with open(temporary, "w", encoding="utf-8") as handle:
        handle.write("\n".join(lines))
    os.replace(temporary, arguments.output)


if __name__ == "__main__":
    main()
