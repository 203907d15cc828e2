#!/usr/bin/env python3
"""Settings-file checks of the soak runs (scripts/soak).

  snapshot DB OUT          rows of the settings file as JSON (empty when there is no file)
  check DB BEFORE JOURNAL  after a kill: "ok", "split" or "damaged" on one line. The file must
                           pass SQLite's integrity check and hold exactly the rows of BEFORE
                           with every committed save event of JOURNAL applied, or those and
                           the one save event that was on its way when the game was killed.
                           "ok" is followed by " in a reset" when that save event was a reset's
                           clearing of the file.
  corpus DIR GOOD          writes the bad-store corpus into DIR, one data folder per case,
                           made from the good settings file GOOD; prints the case names
  sound DB BEFORE           "ok" when the game wrote no value it should never write (no NULL,
                           no non-finite number, each value of its kind's type): a bad row
                           may only be one that BEFORE already held as it is
"""
import json
import math
import os
import shutil
import sqlite3
import struct
import sys

SCHEMA = "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"


def rows(db):
    if not os.path.exists(db):
        return {}
    con = sqlite3.connect("file:%s?mode=ro" % db, uri=True)
    try:
        return {k: [kind, v] for k, kind, v in con.execute("SELECT key, kind, value FROM settings")}
    except sqlite3.DatabaseError:
        return {}
    finally:
        con.close()


def same_value(kind, a, b):
    if kind == 1 and isinstance(a, float) and isinstance(b, float):
        return struct.pack("f", a) == struct.pack("f", b)
    return a == b and type(a) == type(b)


def same_rows(a, b):
    if a.keys() != b.keys():
        return False
    return all(a[k][0] == b[k][0] and same_value(a[k][0], a[k][1], b[k][1]) for k in a)


def replay(before, transactions):
    con = sqlite3.connect(":memory:")
    con.execute(SCHEMA)
    con.executemany("INSERT INTO settings VALUES(?, ?, ?)", [(k, kv[0], kv[1]) for k, kv in before.items()])
    for statements in transactions:
        for sql in statements:
            con.execute(sql)
    out = {k: [kind, v] for k, kind, v in con.execute("SELECT key, kind, value FROM settings")}
    con.close()
    return out


def check(db, before_file, journal):
    with open(before_file) as f:
        before = json.load(f)
    committed, pending = [], None
    if os.path.exists(journal):
        with open(journal) as f:
            for line in f:
                if not line.endswith("\n"):
                    break  # the kill cut the line short: that save never began
                entry = json.loads(line)
                if "pending" in entry:
                    pending = entry["pending"]
                elif entry.get("committed") and pending is not None:
                    committed.append(pending)
                    pending = None
                else:
                    pending = None
    if os.path.exists(db):
        con = sqlite3.connect("file:%s?mode=ro" % db, uri=True)
        try:
            verdict = con.execute("PRAGMA integrity_check").fetchone()[0]
        except sqlite3.DatabaseError as e:
            verdict = str(e)
        con.close()
        if verdict != "ok":
            print("damaged")
            print(verdict, file=sys.stderr)
            return
    actual = rows(db)
    expected = replay(before, committed)
    ok = "ok in a reset" if pending is not None and "DELETE FROM settings" in pending else "ok"
    if same_rows(actual, expected):
        print(ok)
        return
    if pending is not None and same_rows(actual, replay(before, committed + [pending])):
        print(ok)
        return
    print("split")
    for k in sorted(set(actual) | set(expected)):
        if k not in actual or k not in expected or not same_rows({k: actual[k]}, {k: expected[k]}):
            print("  %s: file %s, committed %s" % (k, actual.get(k), expected.get(k)), file=sys.stderr)


def corpus(out_dir, good):
    cases = []

    def case(name):
        path = os.path.join(out_dir, name)
        os.makedirs(path, exist_ok=True)
        cases.append(name)
        return os.path.join(path, "settings.db")

    with open(good, "rb") as f:
        good_bytes = f.read()
    # Broken files.
    with open(case("zero-bytes"), "wb"):
        pass
    for fraction in (0.1, 0.5, 0.9):
        with open(case("truncated-%d" % int(fraction * 100)), "wb") as f:
            f.write(good_bytes[: int(len(good_bytes) * fraction)])
    with open(case("garbage"), "wb") as f:
        f.write(bytes((i * 97 + 13) % 256 for i in range(16384)))
    damaged = bytearray(good_bytes)
    for i in range(100, len(damaged), 997):
        damaged[i] ^= 0x5A
    with open(case("flipped-bytes"), "wb") as f:
        f.write(bytes(damaged))
    con = sqlite3.connect(case("another-schema"))
    con.execute("CREATE TABLE settings(name TEXT, amount REAL)")
    con.execute("INSERT INTO settings VALUES('SaveTotalZar', 5)")
    con.commit()
    con.close()
    con = sqlite3.connect(case("foreign-tables"))
    con.execute("CREATE TABLE wallet(zar)")
    con.commit()
    con.close()
    # Every key the game keeps, at every kind of bad value.
    keys = [(k, kind) for k, (kind, _) in sorted(rows(good).items())]
    variants = [
        ("null", lambda kind: None),
        ("text", lambda kind: "not a number"),
        ("blob", lambda kind: b"\x00\xff\x10"),
        ("negative", lambda kind: -7.5 if kind == 1 else -7),
        ("huge", lambda kind: 3.0e38 if kind == 1 else 2 ** 40),
        ("infinity", lambda kind: math.inf),
        ("minus-infinity", lambda kind: -math.inf),
        ("wrong-kind", None),
    ]
    for key, kind in keys:
        for vname, make in variants:
            db = case("key-%s-%s" % ("".join(c if c.isalnum() else "_" for c in key), vname))
            shutil.copyfile(good, db)
            con = sqlite3.connect(db)
            if make is None:
                con.execute("UPDATE settings SET kind = 7 WHERE key = ?", (key,))
            else:
                con.execute("UPDATE settings SET value = ? WHERE key = ?", (make(kind), key))
            con.commit()
            con.close()
    for name in cases:
        print(name)


def sound(db, before_db):
    bad = []
    planted = rows(before_db)
    for key, (kind, value) in rows(db).items():
        if key in planted and same_rows({key: planted[key]}, {key: [kind, value]}):
            continue
        if value is None:
            bad.append("%s is NULL" % key)
        elif isinstance(value, float) and not math.isfinite(value):
            bad.append("%s is %s" % (key, value))
        elif kind == 0 and not isinstance(value, int):
            bad.append("%s of kind int holds %r" % (key, value))
        elif kind == 1 and not isinstance(value, (int, float)):
            bad.append("%s of kind float holds %r" % (key, value))
        elif kind == 2 and not isinstance(value, (str, bytes)):
            bad.append("%s of kind string holds %r" % (key, value))
    print("ok" if not bad else "bad: " + "; ".join(bad[:5]))


def main(argv):
    if len(argv) >= 3 and argv[1] == "snapshot":
        with open(argv[3], "w") as f:
            json.dump(rows(argv[2]), f)
    elif len(argv) == 5 and argv[1] == "check":
        check(argv[2], argv[3], argv[4])
    elif len(argv) == 4 and argv[1] == "corpus":
        corpus(argv[2], argv[3])
    elif len(argv) == 4 and argv[1] == "sound":
        sound(argv[2], argv[3])
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
