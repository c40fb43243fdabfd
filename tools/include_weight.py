#!/usr/bin/env python3
"""Counts the units that include each heavy header, from a built tree's dependency records.

    tools/include_weight.py [build tree, default build/debug] [--size] [--top N] [--who HEADER]

Without options it prints, for the headers that cost most to parse, how many units reach them,
and the sum of all units' header reads (a unit's dependency count). --size also runs each unit's
preprocessor (three at a time) and sums the bytes it produces. --top N lists the N headers reached
by the most units; --who HEADER lists the project headers that include HEADER directly and how
many units reach each, which shows where to cut.
"""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
from collections import Counter
from concurrent.futures import ThreadPoolExecutor

HEAVY = ["nlohmann/json.hpp", "Engine/Save/ZsvCodec.h", "Engine/Core/FieldsRead.h",
         "Engine/Core/ComponentFactory.h", "SDL2/SDL.h"]


def read_deps(tree):
    out = subprocess.run(["ninja", "-C", tree, "-t", "deps"], check=True, capture_output=True,
                         text=True).stdout
    units, current = {}, None
    for line in out.splitlines():
        if not line.strip():
            current = None
            continue
        if not line.startswith(" "):
            target = line.split(":", 1)[0]
            current = target if target.endswith(".o") else None
            if current:
                units[current] = []
        elif current:
            units[current].append(os.path.normpath(os.path.join(tree, line.strip())))
    return units


def preprocessed_bytes(tree):
    with open(os.path.join(tree, "compile_commands.json")) as f:
        commands = json.load(f)

    def one(entry):
        args = shlex.split(entry["command"])
        if args and "ccache" in os.path.basename(args[0]):
            args = args[1:]
        keep, skip = [], False
        for a in args:
            if skip:
                skip = False
                continue
            if a in ("-o", "-MF", "-MT", "-MQ"):
                skip = True
                continue
            if a in ("-MD", "-MMD", "-c") or a.startswith("-Winvalid-pch"):
                continue
            keep.append(a)
        keep += ["-E", "-P", "-o", "-"]
        p = subprocess.run(keep, cwd=entry["directory"], capture_output=True)
        return len(p.stdout)

    with ThreadPoolExecutor(max_workers=3) as pool:
        return sum(pool.map(one, commands)), len(commands)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("tree", nargs="?", default="build/debug")
    ap.add_argument("--size", action="store_true")
    ap.add_argument("--top", type=int, default=0)
    ap.add_argument("--who")
    a = ap.parse_args()
    units = read_deps(a.tree)
    if not units:
        sys.exit(f"{a.tree}: no dependency records (build it first)")
    reach = Counter()
    for deps in units.values():
        for d in set(deps):
            reach[d] += 1

    def count(suffix):
        return sum(1 for deps in units.values() if any(d.endswith(suffix) for d in deps))

    print(f"units: {len(units)}")
    for h in HEAVY:
        print(f"{count(h):6d}  {h}")
    print(f"header reads over all units: {sum(len(d) for d in units.values())}")
    if a.top:
        for d, n in [r for r in reach.most_common() if not r[0].startswith("/usr/")][:a.top]:
            print(f"{n:6d}  {d}")
    if a.who:
        pattern = re.compile(r'#\s*include\s*[<"]' + re.escape(a.who) + r'[>"]')
        rows = []
        for d, n in reach.items():
            if "/usr/" in d or not os.path.exists(d):
                continue
            try:
                with open(d, errors="replace") as f:
                    if pattern.search(f.read()):
                        rows.append((n, d))
            except OSError:
                pass
        for n, d in sorted(rows, reverse=True):
            print(f"{n:6d}  {d}")
    if a.size:
        total, n = preprocessed_bytes(a.tree)
        print(f"preprocessed bytes over {n} units: {total}")


if __name__ == "__main__":
    main()
