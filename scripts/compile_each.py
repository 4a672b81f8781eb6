#!/usr/bin/env python3
"""Compiles each source alone, syntax only, with the flags its build gives it.

Usage: compile_each.py BUILD_FOLDER [SOURCE...]   (no sources: every one the build compiles)

The build must be configured without unity batches, so that its compile commands name each source.
Exits 1 and prints each failing source's first errors when any does not compile on its own.
"""
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def syntax_command(entry):
    args = entry.get("arguments") or shlex.split(entry["command"])
    out = []
    skip = False
    for a in args:
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD") or a.startswith("-fsanitize"):
            continue
        out.append(a)
    # A compiler launcher (ccache) is of no use to a run that writes nothing.
    if os.path.basename(out[0]) == "ccache":
        out = out[1:]
    return out + ["-fsyntax-only"]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = sys.argv[1]
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    by_file = {}
    for e in entries:
        path = os.path.realpath(os.path.join(e["directory"], e["file"]))
        # Generated sources (moc, precompiled-header holders) are the build's, not ours.
        if os.path.realpath(build) + os.sep in path:
            continue
        by_file.setdefault(path, e)
    wanted = [os.path.realpath(s) for s in sys.argv[2:]]
    unknown = [w for w in wanted if w not in by_file]
    if unknown:
        for u in unknown:
            print(f"compile_each: {os.path.relpath(u)} is not compiled by {build}")
        sys.exit(2)
    files = wanted or sorted(by_file)

    def run(path):
        e = by_file[path]
        p = subprocess.run(syntax_command(e), cwd=e["directory"], capture_output=True, text=True)
        return path, p.returncode, p.stderr

    jobs = int(os.environ.get("KEST_JOBS", os.cpu_count() or 2))
    failed = 0
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for path, code, err in pool.map(run, files):
            if code != 0:
                failed += 1
                errors = [l for l in err.splitlines() if "error" in l][:5]
                print(f"FAILED {os.path.relpath(path)}")
                for l in errors:
                    print(f"  {l}")
    print(f"compile_each: {len(files)} sources, {failed} do not compile on their own")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
