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


if __name__ == "__main__":
    project_seeds()
    settings_seeds()
