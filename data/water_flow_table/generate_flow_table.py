#!/usr/bin/env python3
"""Builds the compiled-in flow table of the SP water module from flow_table_sp.csv.

Every (N, q) key of the table has one CSV row.  A value present in the CSV is a
published value and is used unchanged.  An empty value is reconstructed from the
published values of the same column (same q, same position in the cell):

  * x = ln N, y = ln v.  Within the range of the published rows that carry the
    value, y(x) is the monotone piecewise-cubic Hermite interpolant
    (Fritsch-Carlson slopes) through those rows; it passes through every
    published value and rises wherever they rise.
  * q above 23 l/h: only N = 1 and N = 1000 are published.  Between them the
    column follows the shape of the q = 23 column:
        y(N, q) = (1 - s) y(1, q) + s y(1000, q),
        s = (y(N, 23) - y(1, 23)) / (y(1000, 23) - y(1, 23)),
    and above N = 1000 it rises as the q = 23 column does:
        y(N, q) = y(1000, q) + y(N, 23) - y(1000, 23).
  * Reconstructed values are rounded to three significant figures, as the
    printed table is.

With --check the script also predicts every published row from the other
published rows (leave one out) and prints the relative error of every value;
it fails when a reconstruction is not monotone in N and q or when
--max-loo-error is exceeded.

Output (--output): a C++ header with one constant array of 970 cells in
ascending N, then ascending q: N, q, the four values (hot/total second flow
l/s, hot/total maximum hourly flow m3/h, cold second flow l/s, cold maximum
hourly flow m3/h), whether any value of the cell is reconstructed and which
(bit k set: value k + 1 is reconstructed).

Python 3 standard library only.
"""

import argparse
import csv
import math
import os
import sys

VALUE_COLUMNS = ["hot_total_second_l_s", "hot_total_max_hourly_m3_h",
                 "cold_second_l_s", "cold_max_hourly_m3_h"]
SHAPE_Q = 23


def read_table(path):
    rows = []
    with open(path, newline="", encoding="utf-8") as f:
        for line, r in enumerate(csv.DictReader(f), start=2):
            try:
                n = int(r["N"])
                q = int(r["q_l_h"])
                values = [float(r[c]) if r[c].strip() else None for c in VALUE_COLUMNS]
            except (KeyError, ValueError) as e:
                raise SystemExit(f"{path}:{line}: {e}")
            for v in values:
                if v is not None and not (math.isfinite(v) and v > 0):
                    raise SystemExit(f"{path}:{line}: value must be a positive number")
            rows.append((n, q, values))
    keys = [(n, q) for n, q, _ in rows]
    if keys != sorted(keys) or len(set(keys)) != len(keys):
        raise SystemExit(f"{path}: rows must be in ascending N, then q, without repeats")
    return rows


def pchip(xs, ys, x):
    """Monotone cubic Hermite interpolation; linear beyond the ends."""
    n = len(xs)
    if n == 1:
        return ys[0]
    h = [xs[i + 1] - xs[i] for i in range(n - 1)]
    d = [(ys[i + 1] - ys[i]) / h[i] for i in range(n - 1)]
    m = [0.0] * n
    m[0], m[-1] = d[0], d[-1]
    for i in range(1, n - 1):
        if d[i - 1] * d[i] <= 0:
            m[i] = 0.0
        else:
            w1, w2 = 2 * h[i] + h[i - 1], h[i] + 2 * h[i - 1]
            m[i] = (w1 + w2) / (w1 / d[i - 1] + w2 / d[i])
    if x <= xs[0]:
        return ys[0] + m[0] * (x - xs[0])
    if x >= xs[-1]:
        return ys[-1] + m[-1] * (x - xs[-1])
    i = max(k for k in range(n - 1) if xs[k] <= x)
    t = (x - xs[i]) / h[i]
    h00, h10 = 2 * t**3 - 3 * t**2 + 1, t**3 - 2 * t**2 + t
    h01, h11 = -2 * t**3 + 3 * t**2, t**3 - t**2
    return h00 * ys[i] + h10 * h[i] * m[i] + h01 * ys[i + 1] + h11 * h[i] * m[i + 1]


def round3(v):
    if v <= 0:
        return v
    digits = 2 - int(math.floor(math.log10(v)))
    return round(v, digits)


class Model:
    """The reconstruction over a set of published values {(N, q, k): v}."""

    def __init__(self, published):
        self.published = published
        self.columns = {}
        for (n, q, k), v in published.items():
            self.columns.setdefault((q, k), []).append((n, v))
        for pts in self.columns.values():
            pts.sort()

    def column_y(self, q, k, n):
        pts = self.columns.get((q, k), [])
        if len(pts) >= 2 and pts[0][0] <= n <= pts[-1][0]:
            return pchip([math.log(p[0]) for p in pts], [math.log(p[1]) for p in pts], math.log(n))
        return None

    def value(self, n, q, k):
        if (n, q, k) in self.published:
            return self.published[(n, q, k)]
        y = self.column_y(q, k, n)
        if y is None or q > SHAPE_Q:
            y = self.shape_transfer(n, q, k)
        return math.exp(y)

    def shape_transfer(self, n, q, k):
        pts = self.columns.get((q, k), [])
        if len(pts) < 2:
            raise SystemExit(f"column q={q}, value {k + 1}: fewer than two published rows")
        lo, hi = pts[0], pts[-1]
        if q == SHAPE_Q:
            return pchip([math.log(p[0]) for p in pts], [math.log(p[1]) for p in pts], math.log(n))
        y_shape = lambda m: math.log(self.value(m, SHAPE_Q, k))
        if n <= hi[0]:
            s = (y_shape(n) - y_shape(lo[0])) / (y_shape(hi[0]) - y_shape(lo[0]))
            return (1 - s) * math.log(lo[1]) + s * math.log(hi[1])
        return math.log(hi[1]) + y_shape(n) - y_shape(hi[0])


def build(rows):
    published = {}
    for n, q, values in rows:
        for k, v in enumerate(values):
            if v is not None:
                published[(n, q, k)] = v
    model = Model(published)
    cells = []
    for n, q, values in rows:
        out = []
        for k, v in enumerate(values):
            out.append(v if v is not None else round3(model.value(n, q, k)))
        mask = sum(1 << k for k, v in enumerate(values) if v is None)
        cells.append((n, q, out, mask))
    return published, cells


def check_monotone(cells):
    problems = []
    by_key = {(n, q): vals for n, q, vals, _ in cells}
    ns = sorted({n for n, _, _, _ in cells})
    for n, q, vals, _ in cells:
        for k in range(4):
            nxt = [m for m in ns if m > n and (m, q) in by_key]
            if nxt and by_key[(nxt[0], q)][k] < vals[k]:
                problems.append(f"N={n}->{nxt[0]}, q={q}, value {k + 1} falls")
            qs = sorted(p for m, p in by_key if m == n and p > q)
            if qs and by_key[(n, qs[0])][k] < vals[k]:
                problems.append(f"N={n}, q={q}->{qs[0]}, value {k + 1} falls")
        # The maximum hourly flow of the group is at least its mean hourly flow
        # N q (the hot/total column's q) and at most the second flow held for
        # a whole hour.
        if vals[1] < n * q / 1000.0 or vals[1] > 3.6 * vals[0] or vals[3] > 3.6 * vals[2]:
            problems.append(f"N={n}, q={q}: hourly and second flows do not fit together")
    return problems


def leave_one_out(published):
    """Each published row predicted from the other published rows."""
    errors = {}
    for row in sorted({n for n, _, _ in published}):
        others = {key: v for key, v in published.items() if key[0] != row}
        model = Model(others)
        for (n, q, k), v in published.items():
            if n != row:
                continue
            try:
                predicted = model.value(n, q, k)
            except SystemExit:
                continue
            errors[(n, q, k)] = (predicted - v) / v
    return errors


def write_header(cells, path):
    directory = os.path.dirname(path)
    if directory:
        os.makedirs(directory, exist_ok=True)
    lines = [
        "// Generated by data/water_flow_table/generate_flow_table.py from flow_table_sp.csv.",
        "// Do not edit: correct the CSV instead.",
        "#pragma once",
        "",
        "namespace QuorelWaterExpenceSP",
        "{",
        "",
        "struct FlowTableSourceCell",
        "{",
        "    int devices;",
        "    int specificFlow;",
        "    double values[4];",
        "    bool reconstructed;",
        "    unsigned reconstructedValues;",
        "};",
        "",
        f"constexpr int FlowTableSourceCellCount = {len(cells)};",
        "",
        "constexpr FlowTableSourceCell FlowTableSourceCells[FlowTableSourceCellCount] = {",
    ]
    for n, q, vals, rec in cells:
        lines.append("    {%d, %d, {%s}, %s, %du}," % (n, q, ", ".join(repr(float(v)) for v in vals),
                                                       "true" if rec else "false", rec))
    lines += ["};", "", "} // namespace QuorelWaterExpenceSP", ""]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--csv", required=True)
    parser.add_argument("--output")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--max-loo-error", type=float, default=None,
                        help="largest allowed leave-one-out relative error (fraction)")
    parser.add_argument("--write-reconstructed-csv")
    args = parser.parse_args()

    rows = read_table(args.csv)
    published, cells = build(rows)
    problems = check_monotone(cells)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    if args.check:
        errors = leave_one_out(published)
        per_row = {}
        for (n, q, k), e in sorted(errors.items()):
            lo, hi = per_row.get(n, (0.0, 0.0))
            per_row[n] = (min(lo, e), max(hi, e))
        for n, (lo, hi) in sorted(per_row.items()):
            print(f"N={n}: leave-one-out error {lo * 100:+.1f} % ... {hi * 100:+.1f} %")
        worst = max(abs(e) for e in errors.values())
        if args.max_loo_error is not None and worst > args.max_loo_error:
            print(f"worst leave-one-out error {worst:.3f} above {args.max_loo_error}", file=sys.stderr)
            return 1
        for n, q, vals, rec in cells:
            for k in range(4):
                if (n, q, k) in published and published[(n, q, k)] != vals[k]:
                    print(f"published value N={n} q={q} #{k + 1} changed", file=sys.stderr)
                    return 1
    if args.write_reconstructed_csv:
        with open(args.write_reconstructed_csv, "w", newline="", encoding="utf-8") as f:
            w = csv.writer(f, lineterminator="\n")
            w.writerow(["N", "q_l_h"] + VALUE_COLUMNS + ["reconstructed"])
            for n, q, vals, rec in cells:
                w.writerow([n, q] + vals + [int(bool(rec))])
    if args.output:
        write_header(cells, args.output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
