#!/usr/bin/env python3
"""Writes the data statements of the reference database QuorelCommonDatabase.sqlite.

The rows come from the CSV files next to this script:
  sources/   facts taken from norms and reference books (see README.md there and in data/);
  samples/   sample rows for the tables that have no source yet (to be replaced);
  corrections.csv   cells of the climate source that are left empty (known defects)
                    or renamed; each is applied only while the cell still holds the
                    defective value, so a corrected source row wins.

The output holds INSERT statements only; the tables themselves are created by the
schema file that the database build runs first.  With --schema the result is loaded
into an in-memory SQLite database together with the schema and checked; any problem
ends the script with a non-zero exit code and a message, and no output is written.

Usage:
  generate_reference_sql.py --output reference_data.sql [--schema schema.sql]
                            [--data-dir DIR] [--list-empty]

Python 3 standard library only.
"""

import argparse
import csv
import math
import os
import re
import sqlite3
import sys
import tempfile

COUNTRY_RF = "РОССИЙСКАЯ ФЕДЕРАЦИЯ"
DEFAULT_REGION = "Ленинградская область"
DEFAULT_SETTLEMENT = "Санкт-Петербург"

COLD_COLUMNS = [
    "MostColdDay_Supply98", "MostColdDay_Supply92", "MostCold5Days_Supply98",
    "MostCold5Days_Supply92", "Supply94", "AbsoluteCold", "AverageDayTempAmplitude",
    "AveragetempPairs_LessEqual0_uiDuration", "AveragetempPairs_LessEqual0_Averagetemp",
    "AveragetempPairs_LessEqual8_uiDuration", "AveragetempPairs_LessEqual8_Averagetemp",
    "AveragetempPairs_LessEqual10_uiDuration", "AveragetempPairs_LessEqual10_Averagetemp",
    "AverageMostColdMonthHumidity", "AverageMostColdMonthHumidity15", "Precipitations",
    "WindDirection", "MaxAverageWindSpeed", "AverageWindSpeed8", "SnowFallTemperature",
    "SnowFallIntensity", "SnowMoveIntensity"]
WARM_COLUMNS = [
    "Pressure", "Temp95", "Temp99", "MaxAveragetemp", "AbsoluteMaxTemp",
    "AverageDayTempAmplitude", "AverageMostWarmMonthHumidity",
    "AverageMostWarmMonthHumidity15", "Precipitations", "PrecipitationsMax", "Direction",
    "MinAverageWindSpeed"]
MONTH_COLUMNS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct",
                 "Nov", "Dec", "Year"]
WIND_COLUMNS = {"WindDirection", "Direction"}
WIND_TEXTS = {"", "С", "СВ", "В", "ЮВ", "Ю", "ЮЗ", "З", "СЗ"}

# The four climate tables of each edition: (table, block of the extra file, columns).
CLIMATE_EDITIONS = {
    0: [("TABLE1", "cold", COLD_COLUMNS), ("TABLE2", "warm", WARM_COLUMNS),
        ("TABLE3", "temperature", MONTH_COLUMNS), ("TABLE5", "vapour", MONTH_COLUMNS)],
    1: [("CLIMATE_TABLE1_2013", "cold", COLD_COLUMNS),
        ("CLIMATE_TABLE2_2013", "warm", WARM_COLUMNS),
        ("CLIMATE_TABLE3_2013", "temperature", MONTH_COLUMNS),
        ("CLIMATE_TABLE5_2013", "vapour", MONTH_COLUMNS)],
}

# Opening groups: (group, by-norms type, SP 23-101 glazings?, extra types, air
# permeability items).
# "По нормам" takes its coefficient from the required resistance of the room's mode
# for the groups that the heat-loss calculation knows; the skylights and the open
# opening keep the catalogue coefficient, so they get no by-norms type.  The by-norms
# type is one plain "По нормам" row, or (doors and gates) one "По нормам" row per
# entrance kind of the entrance-addition table, the kind in Material_perepleta.
# The air permeability items are those of the normative table (D1, D2, D3) for the
# group's by-norms rows; glazings take D1 by their frame (GLAZING_FRAME_D1_ITEMS).
# The open opening's infiltration formula needs no air permeability.
BY_NORMS_PLAIN = "plain"
BY_NORMS_DOOR_KINDS = "doors"
BY_NORMS_GATE_KINDS = "gates"
EMBRASURE_GROUPS = [
    ("ОКНА И БАЛКОННЫЕ ДВЕРИ", BY_NORMS_PLAIN, True, [], ("7", "8", "8")),
    ("БАЛКОННАЯ ДВЕРЬ", BY_NORMS_PLAIN, True, [], ("7", "8", "8")),
    ("ВИТРИНА", BY_NORMS_PLAIN, False, [], ("7", "8", "8")),
    ("ДВЕРЬ", BY_NORMS_DOOR_KINDS, False, [], ("5", "8", "8")),
    ("ВОРОТА", BY_NORMS_GATE_KINDS, False, [], ("8", "8", "8")),
    ("ФОНАРИ", None, True, [], ("7", "9", "9")),
    ("ОТКРЫТЫЙ ПРОЕМ", None, False, ["Открытый проем"], None),
]
BY_NORMS_TYPE = "По нормам"
# Air permeability item (D1) of a glazing by its frame: the SP 23-101 rows name "wood
# or PVC", which the norm's item 7 (wooden frames) covers; the glass blocks have no
# frame and the norm no item of their own, so they take the same window limit.
GLAZING_FRAME_D1_ITEMS = {"дерево или ПВХ": "7", "": "7"}
# Entrance additions: the door kinds (per metre of building height) and the gate kinds
# (a fixed addition): single, double with and without a vestibule, triple; gates with
# and without a vestibule.
DOOR_KIND_ITEMS = ["d", "b", "c", "a"]
GATE_KIND_ITEMS = ["f", "e"]

# Insulation materials of the SNiP II-3-79* subset collected again in the group that
# the heating-devices module offers for pipe insulation.
INSULATION_GROUP = "УТЕПЛИТЕЛИ"
INSULATION_SOURCE_GROUPS = ["Минераловатные и стекловолоконистные", "Полимерные",
                            "Пеностекло или газостекло"]

# Steel pipes: roughness and wall conductivity are looked up in the sources.
STEEL_PIPE_ROUGHNESS_ROW = ("Seamless steel tubes", "Water heating system pipelines, any source")
STEEL_LAMBDA_MATERIAL = "Сталь стержневая арматурная"

# The local-resistance picker of the hydraulic module lists, in the category
# "Элементы систем", the marks of the category's first device.
KMS_CATEGORY = "Элементы систем"
KMS_DEVICE = "Фасонные части и арматура"

# Connection nodes whose id selects a calculation scheme in the heating-devices module
# (scheme = id + 1) and the system types (one-pipe) they belong to.
CALCULATED_NODE_IDS = {16, 17, 18, 19, 29}
HEATING_DEVICE_GROUP_IDS = set(range(1, 8))
COOLANT_GROUP_IDS = {1, 2, 3}


class DataError(Exception):
    pass


def read_csv(path):
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


def require(condition, message):
    if not condition:
        raise DataError(message)


def number(text, what):
    try:
        value = float(text)
    except ValueError:
        raise DataError("%s: '%s' is not a number" % (what, text))
    require(math.isfinite(value), "%s: '%s' is not a finite number" % (what, text))
    return value


def sql_literal(value):
    if value is None:
        return "NULL"
    if isinstance(value, bool):
        raise DataError("boolean value in SQL")
    if isinstance(value, int):
        return str(value)
    if isinstance(value, float):
        return repr(value)
    return "'" + str(value).replace("'", "''") + "'"


class SqlText:
    """Collects INSERT statements in the order in which the rows must be read back."""

    def __init__(self):
        self.lines = []
        self.counts = {}

    def comment(self, text):
        self.lines.append("-- " + text)

    def insert(self, table, values):
        columns = [c for c, v in values if v is not None and v != ""]
        literals = [sql_literal(v) for c, v in values if v is not None and v != ""]
        require(columns, "an empty row for %s" % table)
        self.lines.append("INSERT INTO %s (%s) VALUES (%s);"
                          % (table, ", ".join(columns), ", ".join(literals)))
        self.counts[table] = self.counts.get(table, 0) + 1

    def text(self):
        return "\n".join(self.lines) + "\n"


# --------------------------------------------------------------------------- climate

def apply_corrections(rows, corrections, notes):
    """Empties or renames the cells listed in corrections.csv (see the module text)."""
    for c in corrections:
        column = c["column"]
        hits = [r for r in rows
                if r["region"] == c["region"]
                and (not c["settlement"] or r["settlement"] == c["settlement"])]
        if column == "region":
            hits = [r for r in rows if r["region"] == c["expected"]]
        if not hits:
            notes.append("%s / %s: not in the climate source; correction not applied"
                         % (c["region"], c["settlement"]))
        for r in hits:
            require(column in r, "correction names an unknown column %s" % column)
            if r[column] == c["expected"]:
                r[column] = c["replacement"]
                notes.append("%s / %s: %s '%s' -> '%s' (%s)" % (
                    c["region"], r["settlement"], column, c["expected"],
                    c["replacement"], c["reason"]))
            else:
                notes.append("%s / %s: %s holds '%s', not '%s'; correction not applied"
                             % (c["region"], r["settlement"], column, r[column],
                                c["expected"]))


def check_climate_row(row, where):
    for column in COLD_COLUMNS:
        value = row.get(column, "")
        if column in WIND_COLUMNS:
            require(value in WIND_TEXTS, "%s: unknown wind direction '%s'" % (where, value))
        elif value != "":
            number(value, "%s %s" % (where, column))
    for column in ("AveragetempPairs_LessEqual0_uiDuration",
                   "AveragetempPairs_LessEqual8_uiDuration",
                   "AveragetempPairs_LessEqual10_uiDuration"):
        value = row.get(column, "")
        require(value == "" or value.isdigit(), "%s: %s is not a whole number of days"
                % (where, column))


def write_climate_edition(sql, edition, tree, blocks):
    """tree: [(country, [(region, [settlement, ...]), ...]), ...];
    blocks: {(block, country, region, settlement): [values in column order]}."""
    for table, block, columns in CLIMATE_EDITIONS[edition]:
        sql.comment("%s: climate, edition %d" % (table, edition))
        for country, regions in tree:
            require(country == country.upper(), "country '%s' must be upper case" % country)
            sql.insert(table, [("Name", country)])
            for region, settlements in regions:
                require(region != region.upper(),
                        "region '%s' would read as a country (no lower-case letter)" % region)
                sql.insert(table, [("Name", region)])
                for settlement in settlements:
                    values = blocks.get((block, country, region, settlement))
                    if values is None:
                        continue
                    require(len(values) == len(columns), "%s %s: %d values for %d columns"
                            % (table, settlement, len(values), len(columns)))
                    data_text = "".join(v for c, v in zip(columns, values)
                                        if c not in WIND_COLUMNS)
                    require(data_text != "", "%s: %s has no values; it would read as a region"
                            % (table, settlement))
                    sql.insert(table, [("Name", settlement)] + list(zip(columns, values)))


def build_climate(sql, data_dir, notes, list_empty):
    rows = read_csv(os.path.join(data_dir, "sources/climate/sp131_2012_table3_1_cold_season.csv"))
    corrections = read_csv(os.path.join(data_dir, "corrections.csv"))
    apply_corrections(rows, corrections, notes)

    tree = []
    blocks = {}
    index = {}
    for r in rows:
        key = (r["country"], r["region"], r["settlement"])
        where = "climate %s / %s" % (r["region"], r["settlement"])
        require(key not in index, "%s listed twice" % where)
        check_climate_row(r, where)
        index[key] = r
        if not tree or tree[-1][0] != r["country"]:
            require(all(c != r["country"] for c, _ in tree), "country rows not together")
            tree.append((r["country"], []))
        regions = tree[-1][1]
        if not regions or regions[-1][0] != r["region"]:
            require(all(g != r["region"] for g, _ in regions),
                    "settlements of %s not together" % r["region"])
            regions.append((r["region"], []))
        regions[-1][1].append(r["settlement"])
        blocks[("cold",) + key] = [r.get(c, "") for c in COLD_COLUMNS]

    # Further blocks of single settlements (warm season, monthly values).
    for r in read_csv(os.path.join(data_dir, "sources/climate/sp131_2012_maikop_other_blocks.csv")):
        key = (r["country"], r["region"], r["settlement"])
        require(key in index, "extra climate block for unknown settlement %s" % (key,))
        size = len(WARM_COLUMNS) if r["block"] == "warm" else len(MONTH_COLUMNS)
        values = [r["v%d" % i] for i in range(1, size + 1)]
        require(r["block"] in ("warm", "temperature", "vapour"), "unknown block " + r["block"])
        for column, value in zip(WARM_COLUMNS if r["block"] == "warm" else MONTH_COLUMNS, values):
            if column in WIND_COLUMNS:
                require(value in WIND_TEXTS, "unknown wind direction " + value)
            elif value != "":
                number(value, "%s %s" % (key[2], column))
        blocks[(r["block"],) + key] = values

    require((COUNTRY_RF, DEFAULT_REGION, DEFAULT_SETTLEMENT) in index,
            "the default settlement is missing from the climate source")
    write_climate_edition(sql, 1, tree, blocks)

    # Edition 0: no source of its own; the project's default settlement only, with the
    # values of the edition-1 source (see README.md).
    default_key = (COUNTRY_RF, DEFAULT_REGION, DEFAULT_SETTLEMENT)
    tree0 = [(COUNTRY_RF, [(DEFAULT_REGION, [DEFAULT_SETTLEMENT])])]
    blocks0 = {(b,) + default_key: v for (b, *k), v in blocks.items() if tuple(k) == default_key}
    write_climate_edition(sql, 0, tree0, blocks0)

    if list_empty:
        for column in COLD_COLUMNS:
            empty = [r["settlement"] for r in rows if r.get(column, "") == ""]
            if column.startswith("SnowFall") or column == "SnowMoveIntensity":
                continue
            if empty:
                print("%s empty (%d): %s" % (column, len(empty), ", ".join(empty)))


# --------------------------------------------------------------------------- coolants

def build_coolants(sql, data_dir):
    sql.comment("COOLANTS: water (IAPWS), ethylene and propylene glycol (Melinder)")
    seen = set()
    for name in ("water_iapws.csv", "ethylene_glycol_melinder.csv", "propylene_glycol_melinder.csv"):
        rows = read_csv(os.path.join(data_dir, "sources/coolants", name))
        coolants = []
        for r in rows:
            if not coolants or coolants[-1][0] != r["coolantName"]:
                require(r["coolantName"] not in seen, "coolant %s twice" % r["coolantName"])
                seen.add(r["coolantName"])
                coolants.append((r["coolantName"], int(r["groupId"]), []))
            require(int(r["groupId"]) == coolants[-1][1], "coolant %s changes its group"
                    % r["coolantName"])
            coolants[-1][2].append(r)
        for coolant, group, props in coolants:
            require(group in COOLANT_GROUP_IDS, "coolant %s: unexpected group %d" % (coolant, group))
            temps = [int(p["T"]) for p in props]
            require(temps == list(range(temps[0], temps[0] + len(temps))),
                    "coolant %s: temperatures are not whole consecutive degrees" % coolant)
            sql.insert("COOLANTS", [("coolantName", coolant), ("groupId", group)])
            for p in props:
                for column in ("C", "RO", "VZK"):
                    require(number(p[column], "%s %s" % (coolant, column)) > 0,
                            "coolant %s at %s: %s is not positive" % (coolant, p["T"], column))
                sql.insert("COOLANTS", [("T", p["T"]), ("C", p["C"]), ("RO", p["RO"]),
                                        ("VZK", p["VZK"])])


# --------------------------------------------------------------------------- materials

def build_materials(sql, data_dir):
    rows = read_csv(os.path.join(data_dir, "sources/materials/snip_ii_3_79_app3_subset.csv"))
    sql.comment("MATERIALS: SNiP II-3-79* app. 3 (subset); K1 = density, K2 = lambda B")
    groups = []
    for r in rows:
        if not groups or groups[-1][0] != r["group"]:
            groups.append((r["group"], []))
        groups[-1][1].append(r)
    insulation = [r for g, members in groups if g in INSULATION_SOURCE_GROUPS for r in members]
    require(insulation, "no insulation materials found for %s" % INSULATION_GROUP)
    groups.append((INSULATION_GROUP, insulation))
    for group, members in groups:
        require(":" not in group, "material group '%s' contains ':'" % group)
        sql.insert("MATERIALS", [("MaterialGroup", group)])
        names = set()
        for r in members:
            name = r["material"].strip()
            require(":" not in name, "material '%s' contains ':'" % name)
            key = (name, r["density_kg_m3"].strip())
            require(key not in names, "material %s %s twice in %s" % (key + (group,)))
            names.add(key)
            require(number(r["lambdaB_W_mK"], name) > 0, "material %s: lambda not positive" % name)
            sql.insert("MATERIALS", [("MaterialName", name), ("K1", r["density_kg_m3"].strip()),
                                     ("K2", r["lambdaB_W_mK"].strip())])
    return {r["material"].strip(): r for r in rows}


# --------------------------------------------------------------------------- openings

def read_opening_norms(data_dir):
    """The normative air permeabilities and entrance additions by (table, item)."""
    rows = read_csv(os.path.join(
        data_dir, "sources/openings/normative_air_permeability_and_entrance_additions.csv"))
    norms = {}
    for r in rows:
        key = (r["table"].strip(), r["item"].strip())
        require(key not in norms, "opening norm %s %s twice" % key)
        value = r["value"].strip()
        require(number(value, "opening norm %s %s" % key) > 0,
                "opening norm %s %s is not positive" % key)
        norms[key] = r
    return norms


def opening_norm(norms, table, item):
    row = norms.get((table, item))
    require(row is not None, "opening norm %s item %s missing" % (table, item))
    return row["value"].strip()


def build_embrasures(sql, data_dir):
    glazings = read_csv(os.path.join(data_dir, "sources/openings/sp23_101_appL_windows_partial.csv"))
    norms = read_opening_norms(data_dir)
    sql.comment("EMBRASURES: SP 23-101-2004 app. L (K = 1/R); by-norms types; air permeability "
                "SP 50.13330.2012 table 9; entrance additions SNiP 2.04.05-91* app. 9")

    def air(items):
        return [("D_vozduh%d" % (n + 1), opening_norm(norms, "air_permeability", item))
                for n, item in enumerate(items)]

    def entrance_kinds(items):
        kinds = []
        for item in items:
            row = norms.get(("entrance_addition", item))
            require(row is not None, "opening norm entrance_addition item %s missing" % item)
            kind = row["element"].strip()
            require(kind and ":" not in kind, "entrance kind '%s' is empty or contains ':'" % kind)
            kinds.append((kind, opening_norm(norms, "entrance_addition", item)))
        return kinds

    for group, by_norms, with_glazings, extra, air_items in EMBRASURE_GROUPS:
        sql.insert("EMBRASURES", [("Typ_perekr", group)])
        if by_norms == BY_NORMS_PLAIN:
            sql.insert("EMBRASURES", [("Typ", BY_NORMS_TYPE)] + air(air_items) + [("K_visoty", "0")])
        elif by_norms in (BY_NORMS_DOOR_KINDS, BY_NORMS_GATE_KINDS):
            items = DOOR_KIND_ITEMS if by_norms == BY_NORMS_DOOR_KINDS else GATE_KIND_ITEMS
            for kind, addition in entrance_kinds(items):
                sql.insert("EMBRASURES", [("Typ", BY_NORMS_TYPE), ("Material_perepleta", kind)]
                           + air(air_items) + [("K_visoty", addition)])
        for name in extra:
            sql.insert("EMBRASURES", [("Typ", name)])
        if with_glazings:
            for g in glazings:
                resistance = number(g["R_m2K_W"], g["glazing"])
                require(resistance > 0, "glazing %s: resistance not positive" % g["glazing"])
                for text in (g["glazing"], g["frame"]):
                    require(":" not in text, "opening text '%s' contains ':'" % text)
                frame = g["frame"].strip()
                d1 = GLAZING_FRAME_D1_ITEMS.get(frame)
                require(d1 is not None, "glazing %s: no air permeability item for the frame '%s'"
                        % (g["glazing"], frame))
                sql.insert("EMBRASURES", [("Typ", g["glazing"].strip()),
                                          ("Material_perepleta", frame)]
                           + air((d1,) + tuple(air_items[1:]))
                           + [("K_visoty", "0"),
                              ("K_teploperedachi", "%.3f" % (1.0 / resistance))])


# --------------------------------------------------------------------------- pipes

def build_pipes(sql, data_dir, materials):
    roughness_rows = read_csv(os.path.join(data_dir, "sources/pipes/roughness_idelchik.csv"))
    match = [r for r in roughness_rows
             if (r["group"], r["condition"]) == STEEL_PIPE_ROUGHNESS_ROW]
    require(len(match) == 1, "roughness row %s not found once" % (STEEL_PIPE_ROUGHNESS_ROW,))
    roughness = match[0]["k_typical_mm"]
    require(number(roughness, "steel roughness") > 0, "steel roughness is not positive")
    steel = materials.get(STEEL_LAMBDA_MATERIAL)
    require(steel is not None, "material %s not found" % STEEL_LAMBDA_MATERIAL)
    lamda = steel["lambdaA_W_mK"]

    sql.comment("PIPES: GOST 3262-75 ordinary series; roughness after Idelchik; steel lambda")
    for r in read_csv(os.path.join(data_dir, "sources/pipes/gost3262_ordinary.csv")):
        name = "Стальные водогазопроводные ГОСТ 3262-75 Ду %s (%sх%s)" % (
            r["DN"], r["d_outside_mm"], r["wall_mm"])
        add_pipe(sql, name, r["d_outside_mm"], r["d_inside_mm"], roughness, lamda)
    sql.comment("PIPES: sample rows (to be replaced)")
    for r in read_csv(os.path.join(data_dir, "samples/pipes.csv")):
        add_pipe(sql, r["pipeType"], r["d_outside"], r["d_inside"], r["roughness"], r["lamda"])


def add_pipe(sql, name, d_outside, d_inside, roughness, lamda):
    outside, inside = number(d_outside, name), number(d_inside, name)
    require(0 < inside < outside, "pipe %s: diameters out of order" % name)
    require(number(roughness, name) > 0, "pipe %s: roughness is not positive" % name)
    require(number(lamda, name) > 0, "pipe %s: wall conductivity is not positive" % name)
    sql.insert("PIPES", [("pipeType", name), ("d_outside", d_outside), ("d_inside", d_inside),
                         ("roughness", roughness), ("lamda", lamda)])


# --------------------------------------------------------------------------- KMS

# Variant names of the source that keep the English term in brackets; users
# read the mark names, so they are written in Russian words only.
KMS_VARIANT_WORDS = {
    "врезка (stub-in)": "врезка",
    "с перегородкой (dam type)": "с перегородкой",
    "поворотный (swing)": "поворотный",
    "подъемный (lift)": "подъемный",
}

# Latin words users would read in a mark or comment (symbols such as r/D,
# K1, Ki, Kd and Re are no words).
LATIN_WORD = re.compile(r"[A-Za-z]{3,}")


def build_kms(sql, data_dir, notes):
    rows = read_csv(os.path.join(data_dir, "sources/kms/darby3k_fittings_turbulent.csv"))
    sql.comment("KMS: Darby 3-K, fully turbulent zeta, by nominal bore")
    sql.insert("KMS", [("CategoryName", KMS_CATEGORY)])
    sql.insert("KMS", [("DevicesHeating", KMS_DEVICE)])
    marks = []
    for r in rows:
        variant = r["Number_Mark"].strip()
        variant = KMS_VARIANT_WORDS.get(variant, variant)
        mark = "%s, %s" % (r["DevicesHeating"].strip(), variant)
        require(not LATIN_WORD.search(mark), "KMS mark %s: a word that is not Russian" % mark)
        if not marks or marks[-1][0] != mark:
            require(all(m != mark for m, _ in marks), "KMS mark %s not together" % mark)
            marks.append((mark, []))
        marks[-1][1].append(r)
    for mark, entries in marks:
        if all(number(r["KMS"], mark) == 0 for r in entries):
            # Only the laminar K1/Re term: no coefficient for turbulent flow to offer.
            notes.append("KMS %s left out: zeta is 0 in turbulent flow" % mark)
            continue
        sql.insert("KMS", [("Number_Mark", mark)])
        bores = set()
        for r in entries:
            require(r["DUP"] not in bores, "KMS %s: bore %s twice" % (mark, r["DUP"]))
            bores.add(r["DUP"])
            require(number(r["KMS"], mark) > 0, "KMS %s: zeta not positive" % mark)
            comment = "Метод Дарби (3-K) при Re→∞: K1=%s, Ki=%s, Kd=%s" % (r["K1"], r["Ki"], r["Kd"])
            require(not LATIN_WORD.search(comment), "KMS %s: comment with a word that is not Russian" % mark)
            sql.insert("KMS", [("DUP", r["DUP"]), ("KMS", r["KMS"]), ("Comment", comment)])


# --------------------------------------------------------------------------- water

def build_devices_din(sql, data_dir):
    sql.comment("DEVICES_DIN: DIN 1988-300 table 2 (subset); flows l/s, pressure MPa")
    for r in read_csv(os.path.join(data_dir, "sources/water/din1988_300_table2_subset.csv")):
        require(";" not in r["Type"], "DIN device '%s' contains ';'" % r["Type"])
        for column in ("ExpenditureCold", "ExpenditureHot", "Pressure"):
            number(r[column], r["Type"])
        sql.insert("DEVICES_DIN", [("Type", r["Type"]), ("Pressure", r["Pressure"]),
                                   ("ExpenditureCold", r["ExpenditureCold"]),
                                   ("ExpenditureHot", r["ExpenditureHot"])])


def build_consumers(sql, data_dir):
    sql.comment("CONSUMERS: sample rows (to be replaced)")
    current = None
    for r in read_csv(os.path.join(data_dir, "samples/consumers_snip.csv")):
        if r["Category"] != current:
            current = r["Category"]
            sql.insert("CONSUMERS", [("Category", current)])
        sql.insert("CONSUMERS", [(c, v) for c, v in r.items() if c != "Category"])


def build_consumers_sp(sql, data_dir):
    fixtures = read_csv(os.path.join(data_dir, "sources/water/sp30_2020_tableA1_fixtures.csv"))
    names = [f["fixture"] for f in fixtures]
    require(len(names) == len(set(names)), "SP 30 fixtures: repeated names")
    sql.comment("SPCONSUMERS: sample consumers (to be replaced) with the fixtures of "
                "SP 30.13330.2020 table A.1")
    current = None
    for r in read_csv(os.path.join(data_dir, "samples/consumers_sp.csv")):
        if r["Category"] != current:
            current = r["Category"]
            sql.insert("SPCONSUMERS", [("Category", current)])
        sql.insert("SPCONSUMERS", [("SubCategory", r["SubCategory"]), ("Unit", r["Unit"]),
                                   ("ExpenseGeneral", r["ExpenseGeneral"]),
                                   ("ExpenseHour", r["ExpenseHour"]),
                                   ("DrawDuration", r["DrawDuration"])])
        for f in fixtures:
            sql.insert("SPCONSUMERS", [("SubDevice", f["fixture"]),
                                       ("ExpenseXVS", f["q0hr_c_l_h"]),
                                       ("ExpenseGVS", f["q0hr_h_l_h"]),
                                       ("ExpenseSeparateDevices", f["q0s_l_s"])])


# --------------------------------------------------------------------------- samples

def build_heating_devices(sql, data_dir):
    sql.comment("HEATING_DEVICES: sample rows (to be replaced)")
    groups = {}
    order = []
    for r in read_csv(os.path.join(data_dir, "samples/heating_devices.csv")):
        if r["groupName"] not in groups:
            groups[r["groupName"]] = (int(r["groupId"]), [])
            order.append(r["groupName"])
        require(groups[r["groupName"]][0] == int(r["groupId"]),
                "heating device group %s with two ids" % r["groupName"])
        groups[r["groupName"]][1].append(r)
    require({g[0] for g in groups.values()} >= HEATING_DEVICE_GROUP_IDS,
            "heating device groups 1 to 7 must all exist")
    for name in order:
        group_id, devices = groups[name]
        sql.insert("HEATING_DEVICES", [("groupName", name), ("groupId", group_id)])
        for d in devices:
            for column in ("heatFlowUsual", "exponentUsual"):
                require(number(d[column], name) > 0, "heating device %s: %s not positive"
                        % (d["model"], column))
            sql.insert("HEATING_DEVICES", [
                ("id", int(d["id"])), ("height", int(d["height"])), ("depth", int(d["depth"])),
                ("width", int(d["width"])), ("exponentUsual", float(d["exponentUsual"])),
                ("exponentLast", float(d["exponentLast"])), ("wheelbase", int(d["wheelbase"])),
                ("heatFlowUsual", float(d["heatFlowUsual"])),
                ("heatFlowLast", float(d["heatFlowLast"])), ("vendor", d["vendor"]),
                ("model", d["model"]), ("brand", d["brand"])])


def build_radiator_valves(sql, data_dir):
    sql.comment("RADIATOR_VALVES: sample rows (to be replaced)")
    current = None
    for r in read_csv(os.path.join(data_dir, "samples/radiator_valves.csv")):
        if r["groupName"] != current:
            current = r["groupName"]
            sql.insert("RADIATOR_VALVES", [("groupName", current), ("groupId", int(r["groupId"]))])
        require(number(r["koef"], r["model"]) > 0, "valve %s: Kv not positive" % r["model"])
        sql.insert("RADIATOR_VALVES", [("id", int(r["id"])), ("koef", float(r["koef"])),
                                       ("vendor", r["vendor"]), ("model", r["model"]),
                                       ("setupType", r["setupType"]),
                                       ("description", r["description"])])


def build_connection_nodes(sql, data_dir):
    sql.comment("CONNECTING_NODES: sample rows (to be replaced)")
    ids = set()
    for r in read_csv(os.path.join(data_dir, "samples/connection_nodes.csv")):
        node_id = int(r["id"])
        require(node_id not in ids, "connection node id %d twice" % node_id)
        ids.add(node_id)
        sql.insert("CONNECTING_NODES", [("id", node_id), ("sysNum", int(r["sysNum"])),
                                        ("rate", float(r["rate"])),
                                        ("leaking", float(r["leaking"])),
                                        ("description", r["description"])])
    require(ids >= CALCULATED_NODE_IDS, "connection nodes %s missing"
            % sorted(CALCULATED_NODE_IDS - ids))


def build_chemical_resistance(sql, data_dir):
    sql.comment("CHEMICAL_RESISTANCE: sample rows (to be replaced)")
    for r in read_csv(os.path.join(data_dir, "samples/chemical_resistance.csv")):
        for column, value in r.items():
            if column not in ("name", "concentration", "formula"):
                require(value in ("", "+", "-"), "chemical resistance mark '%s'" % value)
        sql.insert("CHEMICAL_RESISTANCE", list(r.items()))


# --------------------------------------------------------------------------- checks

def check_database(schema_path, text):
    """Loads schema and data into memory and checks what the modules rely on."""
    db = sqlite3.connect(":memory:")
    try:
        with open(schema_path, encoding="utf-8") as f:
            db.executescript(f.read())
        db.executescript(text)
    except sqlite3.Error as e:
        raise DataError("the generated SQL does not load with %s: %s" % (schema_path, e))

    tables = [r[0] for r in db.execute("SELECT name FROM sqlite_master WHERE type='table' "
                                       "AND name NOT LIKE 'sqlite_%'")]
    for table in tables:
        count = db.execute("SELECT COUNT(*) FROM %s" % table).fetchone()[0]
        require(count > 0, "table %s is empty" % table)

    for table in ("TABLE1", "CLIMATE_TABLE1_2013"):
        names = [r[0] for r in db.execute("SELECT Name FROM %s" % table)]
        require(COUNTRY_RF in names and DEFAULT_REGION in names and DEFAULT_SETTLEMENT in names,
                "%s lacks the default settlement" % table)

    group = db.execute("SELECT SortID FROM MATERIALS WHERE MaterialGroup = ?",
                       (INSULATION_GROUP,)).fetchone()
    require(group is not None, "material group %s missing" % INSULATION_GROUP)

    bad = db.execute("SELECT pipeType FROM PIPES WHERE CAST(roughness AS REAL) <= 0 "
                     "OR CAST(d_inside AS REAL) <= 0 OR CAST(lamda AS REAL) <= 0").fetchall()
    require(not bad, "pipes with zero roughness, diameter or conductivity: %s" % bad)

    water = db.execute("SELECT SortID FROM COOLANTS WHERE coolantName = 'Вода'").fetchone()
    require(water is not None, "coolant Вода missing")
    rows = db.execute("SELECT CAST(T AS INTEGER) FROM COOLANTS WHERE SortID > ? AND "
                      "coolantName IS NULL ORDER BY SortID", water).fetchall()
    temps = []
    for (t,) in rows:
        if temps and t != temps[-1] + 1:
            break
        temps.append(t)
    require(temps and temps[0] <= 0 and temps[-1] >= 150, "water does not cover 0 to 150 °C")
    db.close()


# --------------------------------------------------------------------------- main

def generate(data_dir, list_empty=False):
    sql = SqlText()
    notes = []
    sql.comment("Reference data of QuorelCommonDatabase.sqlite, written by "
                "data/generate_reference_sql.py from the CSV files in data/. Do not edit.")
    build_climate(sql, data_dir, notes, list_empty)
    build_coolants(sql, data_dir)
    materials = build_materials(sql, data_dir)
    build_embrasures(sql, data_dir)
    build_pipes(sql, data_dir, materials)
    build_kms(sql, data_dir, notes)
    build_devices_din(sql, data_dir)
    build_consumers(sql, data_dir)
    build_consumers_sp(sql, data_dir)
    build_heating_devices(sql, data_dir)
    build_radiator_valves(sql, data_dir)
    build_connection_nodes(sql, data_dir)
    build_chemical_resistance(sql, data_dir)
    return sql, notes


def write_atomically(path, text):
    """Writes the whole text under a temporary name and renames it, so a failed run
    never leaves a half-written file behind."""
    directory = os.path.dirname(os.path.abspath(path))
    os.makedirs(directory, exist_ok=True)
    fd, temp = tempfile.mkstemp(dir=directory, prefix=".reference_data.", suffix=".tmp")
    try:
        with os.fdopen(fd, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        os.chmod(temp, 0o644)
        os.replace(temp, path)
    except OSError:
        os.unlink(temp)
        raise


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data-dir", default=os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--output", required=True)
    parser.add_argument("--schema", help="schema SQL to check the output against")
    parser.add_argument("--list-empty", action="store_true",
                        help="print the settlements with empty climate cells")
    parser.add_argument("--verbose", action="store_true", help="print the applied corrections")
    args = parser.parse_args(argv)
    try:
        sql, notes = generate(args.data_dir, args.list_empty)
        text = sql.text()
        if args.schema:
            check_database(args.schema, text)
    except (DataError, OSError, KeyError, ValueError) as e:
        print("generate_reference_sql.py: error: %s" % e, file=sys.stderr)
        return 1
    for note in notes:
        if args.verbose or "not applied" in note:
            print("generate_reference_sql.py: " + note)
    write_atomically(args.output, text)
    print("generate_reference_sql.py: wrote %s (%s)" % (
        args.output,
        ", ".join("%s %d" % kv for kv in sorted(sql.counts.items()))))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
