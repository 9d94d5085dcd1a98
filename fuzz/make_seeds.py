#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets: valid files and boundary cases.

Run from anywhere: python3 fuzz/make_seeds.py. The seeds are committed; run it
again only to change them.
"""
import math
import os
import random
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
RECORD = 232


def text(value, capacity, length=None):
    data = value.encode("cp1252")[:capacity]
    n = len(data) if length is None else length
    return bytes([n]) + data + bytes(capacity - len(data))


def record(desc="Family wagon", make="Volvo", model="240", year=1991, price=3200.0,
           mileage=142000.0, rating=0.0, codes=(2, 2, 2, 2, 2), accessories=(), desc_len=None):
    out = bytearray(RECORD)
    out[0:41] = text(desc, 40, desc_len)
    out[41:62] = text(make, 20)
    out[62:83] = text(model, 20)
    struct.pack_into("<i", out, 84, year)
    struct.pack_into("<ddd", out, 88, price, mileage, rating)
    struct.pack_into("<iiiii", out, 112, *codes)
    for i, (name, value) in enumerate(accessories):
        base = 136 + 32 * i
        out[base:base + 21] = text(name, 20)
        struct.pack_into("<d", out, base + 24, value)
    return bytes(out)


def write(folder, name, data):
    with open(os.path.join(HERE, "corpus", folder, name), "wb") as f:
        f.write(data)


def project_seeds():
    write("project_file", "empty.car", b"")
    write("project_file", "short-record.car", record()[:231])
    write("project_file", "one.car", record())
    write("project_file", "three.car", record() + record("Rusty coupé", "Ford", "Escort", 1985, 900, 210000,
                                                          codes=(0, 1, 0, 3, 4), accessories=[("Roof rack", 120)])
          + record("Nearly new", "Honda", "Civic", 2026, 18500.5, 1200, codes=(4, 4, 4, 4, 4),
                   accessories=[("Stereo", 300), ("Tow bar", 250.25), ("Mats", 40)]))
    rng = random.Random(1)
    full = b"".join(record("Car %d" % i, "Make", "Model", rng.randint(1950, 2030), rng.uniform(0, 50000),
                           rng.uniform(-1000, 400000), codes=tuple(rng.randint(0, 4) for _ in range(5)))
                    for i in range(100))
    write("project_file", "hundred.car", full)
    write("project_file", "hundred-and-one.car", full + record())
    write("project_file", "trailing-bytes.car", record() + b"\x01\x02\x03")
    write("project_file", "nan-price.car", record(price=math.nan))
    write("project_file", "infinite-mileage.car", record(mileage=math.inf))
    write("project_file", "huge-accessories.car", record(accessories=[("A", 1e308), ("B", 1e308), ("C", -1e308)]))
    write("project_file", "at-the-limits.car", record(price=1e9, accessories=[("A", -1e9), ("B", -1e9), ("C", -1e9)])
          + record(price=-1e9, mileage=-1e8, accessories=[("A", 1e9), ("B", 1e9), ("C", 1e9)]))
    write("project_file", "damaged-codes.car", record(codes=(-1, 5, 2**31 - 1, -2**31, 7), year=-2**31))
    write("project_file", "long-length-bytes.car", record(desc_len=255))
    write("project_file", "equal-ratings.car", record() * 5)
    # Texts may say what numbers must never show.
    write("project_file", "nan-in-texts.car", record("NAN INF", "INF", "NAN", accessories=[("NAN", 5)]))
    # Texts an old file may hold: control characters and formulas.
    write("project_file", "control-texts.car", record("Two\r\nlines\tand a tab", "=1+1", "\x00\x7f",
                                                      accessories=[("\x1b[31m", 5)]))


CSV_COLUMNS = ["#", "Description", "Make", "Model", "Year", "Price", "Mileage",
               "Tires", "Tires (word)", "Body", "Body (word)", "Engine", "Engine (word)",
               "Drivetrain", "Drivetrain (word)", "Reliability", "Reliability (word)",
               "Accessory 1", "Accessory 1 value", "Accessory 2", "Accessory 2 value",
               "Accessory 3", "Accessory 3 value", "Rating", "Band"]
WORDS = ["Poor", "Fair", "Average", "Good", "New"]
RELIABILITY = ["Poor", "Fair", "Average", "Good", "Excellent"]


def csv_cell(value):
    text = str(value)
    if any(c in text for c in ',"\r\n') or text[:1] in " \t" or text[-1:] in " \t":
        return '"' + text.replace('"', '""') + '"'
    return text


def csv_row(i, desc="Family wagon", make="Volvo", model="240", year=1991, price="3200",
            mileage="142000", codes=(2, 2, 2, 2, 2), accessories=(("", "0"),) * 3):
    cells = [i + 1, desc, make, model, year, price, mileage]
    for k, code in enumerate(codes):
        cells += [code, (RELIABILITY if k == 4 else WORDS)[code]]
    for name, value in accessories:
        cells += [name, value]
    cells += ["1234.56", "Average"]
    return ",".join(csv_cell(c) for c in cells) + "\r\n"


def csv_export(rows):
    return ("\ufeff" + ",".join(CSV_COLUMNS) + "\r\n" + "".join(rows)).encode("utf-8")


def csv_seeds():
    write("csv", "export-empty.csv", csv_export([]))
    write("csv", "export-three.csv", csv_export([
        csv_row(0),
        csv_row(1, 'Rusty coupé, "cheap"\r\nsecond line', "Ford", "Escort", 1985, "900.5", "210000",
                (0, 1, 0, 3, 4), (("Roof rack", "120"), ("", "0"), ("Tow bar €", "-50.25"))),
        csv_row(2, " Nearly new ", "Honda", "Civic", 2050, "1000000000", "-100000000", (4, 4, 4, 4, 4)),
    ]))
    rng = random.Random(2)
    write("csv", "export-ninety-seven.csv", csv_export([
        csv_row(i, "Car %d" % i, year=rng.randint(1900, 2050), price=repr(rng.uniform(-1e9, 1e9)),
                mileage=repr(rng.uniform(-1e8, 1e8)), codes=tuple(rng.randint(0, 4) for _ in range(5)))
        for i in range(97)]))
    write("csv", "export-hundred.csv", csv_export([csv_row(i, "Car %d" % i) for i in range(100)]))
    write("csv", "lf-no-bom-few-columns.csv", b"description,PRICE,year\nWagon,1500,2001\n\n,,\nCoupe,+2.5e3,1999")
    write("csv", "windows-1252.csv", "Description,Make\r\nCafé,Citroën\r\n".encode("cp1252"))
    write("csv", "words-only.csv", b"Tires (word),Reliability (word),Body\nfair,EXCELLENT,3\n")
    write("csv", "bad-numbers.csv", b"Price,Mileage,Year,Engine\nabc,nan,1899,5\ninf,1e999,2050.5,-1\n1,000,1,2\n")
    write("csv", "bad-quotes.csv", b'Description,Price\n"closed"x,1\n"a ""b"" c",2\n"never closed,3\n')
    write("csv", "no-header.csv", b"Blue sedan,Toyota,10000\n")
    write("csv", "duplicate-columns.csv", b"Price,price,Model\n1,2,3\n")
    write("csv", "extra-cells.csv", b"Price\n1,,\n2,x\n")
    write("csv", "word-mismatch.csv", b"Tires,Tires (word)\n3,Poor\n")
    write("csv", "empty.csv", b"")
    write("csv", "blank-lines.csv", b"\r\n  \r\n\r")
    # Texts a spreadsheet would take as formulas, as an export writes them and as typed.
    write("csv", "formulas.csv", ("\ufeffDescription,Make,Model,Accessory 1\r\n"
                                  "\"'=HYPERLINK(\"\"http://x\"\",\"\"Click\"\")\",\"'+1+cmd|' /C calc'!A0\",\"''-2\",@SUM(A1)\r\n"
                                  "'plain,\"'\t\",=1+1,-\r\n").encode("utf-8"))
    # Control characters in cells, refused; their pictures, as an export writes them, taken.
    write("csv", "control-cells.csv", b'Description,Model\r\n"a\tb",x\r\n"line\nbreak",\x7f\r\nnul\x00here,\x1b[31m\r\n')
    write("csv", "control-pictures.csv", "Description,Make\r\n\u2409tab\u2400,\u2421\u240d\u240a\r\n".encode("utf-8"))
    # Saved as spreadsheets in other settings save it.
    write("csv", "utf16.csv", "\ufeffDescription,Price\r\nWagon,1500\r\n".encode("utf-16-le"))
    write("csv", "utf16-no-bom.csv", "Description,Price\r\nWagon,1500\r\n".encode("utf-16-be"))
    write("csv", "semicolons.csv", b'"Description";"Price";"Year"\r\nWagon;1500,50;2001\r\n')


def settings_seeds():
    write("settings", "usual.ini", b"[FileHistory]\nCount=2\nPath0=/home/ann/cars/family.car\n"
          b"Path1=/home/ann/old.car\n\n[Welcome]\nShow=1\n")
    write("settings", "crlf-bom.ini", b"\xef\xbb\xbf; kept\r\n[Welcome]\r\nShow = 0 \r\n")
    write("settings", "odd-lines.ini", b"\\\xff[]\n(=\n\r\r\nh")
    write("settings", "bom-value.ini", b" \xef\xbb\xbfec")
    write("settings", "no-final-break.ini", b"[FileHistory]\nCount=999\nPath0=")
    write("settings", "duplicates.ini", b"[welcome]\nshow=0\n[WELCOME]\nSHOW=1\n# c\n[Other]\nx=y\n")
    write("settings", "empty.ini", b"")
    write("settings", "ends-in-carriage-return.ini", b"[WELCOME]\nSHOW=\r")
    # Ends in a lone "\r"; its last byte asks for the recent list to be replaced.
    write("settings", "lone-cr-end.ini", b"[FileHistory]\nC\xef\xbb\xbf; kept\r\n[Welcome]\r\nShow = 0 o\r")
    write("settings", "lone-cr-end-crlf.ini", b"[FileHistor\0\0\0\0\0 kept\r\n[Welcome]\r\nShow = 0 o\r")


def sidecar_seeds():
    head = '{"format": "Velmora project details", "version": 1, '
    usual = ('{\n  "format": "Velmora project details",\n  "version": 1,\n  "assumptions": {\n    "years": 5,\n'
             '    "milesPerYear": 15000,\n    "fuelPricePerGallon": 3.6,\n    "loan": {"downPaymentPercent": 20, '
             '"aprPercent": 6, "months": 84}\n  },\n  "vehicles": [\n    {"row": 1, "description": "Blue sedan", '
             '"make": "Volvo", "model": "V70", "year": 2015, "listing": "https://cars.example/ad/1", '
             '"vin": "1M8GDM9AXKP042788", "notes": "Seller: Ann\\n\\tnew tyres \\u00e9 \\ud83d\\ude97", '
             '"milesPerGallon": 30, "insurancePerYear": 1000, "feesPerYear": 200, "upkeepPerYear": 500},\n'
             '    {"row": 3, "description": "Twin", "make": "Volvo", "model": "V70", "year": 2015, "notes": "x"}\n'
             '  ],\n  "unmatched": [\n    {"description": "Twin", "make": "Volvo", "model": "V70", "year": 2015, '
             '"vin": "kept"},\n    {"description": "Sold", "make": "Saab", "model": "900", "year": 1991}\n  ]\n}\n')
    write("sidecar", "usual.json", usual.encode())
    write("sidecar", "cut-short.json", usual.encode()[:200])
    write("sidecar", "crlf-bom.json", b"\xef\xbb\xbf" + usual.replace("\n", "\r\n").encode())
    write("sidecar", "later-version.json", b'{"format": "Velmora project details", "version": 2}')
    write("sidecar", "not-ours.json", b'{"cars": []}')
    write("sidecar", "bad-values.json", (head + '"assumptions": {"years": 0, "milesPerYear": -1}, "vehicles": '
                                         '[{"row": 101, "listing": "javascript:alert(1)", "milesPerGallon": 0}]}')
          .encode())
    write("sidecar", "deep.json", b"[" * 70 + b"]" * 70)
    write("sidecar", "escapes.json", (head + '"assumptions": {"years": 1, "milesPerYear": 0}, "vehicles": [{"row": 2, '
                                      '"description": "a\\u0000b\\"c", "notes": "\\r\\n\\u0007"}]}').encode())
    write("sidecar", "duplicate.json", (head + '"assumptions": {"years": 5, "years": 6}}').encode())
    write("sidecar", "numbers.json", (head + '"assumptions": {"years": 3e0, "milesPerYear": 1e-400, '
                                      '"fuelPricePerGallon": 1e999}}').encode())
    write("sidecar", "not-utf8.json", (head + '"assumptions": {"years": 5, "milesPerYear": 1}, "vehicles": '
                                       '[{"row": 1, "notes": "\xff"}]}').encode("latin-1"))


if __name__ == "__main__":
    project_seeds()
    settings_seeds()
    csv_seeds()
    sidecar_seeds()
