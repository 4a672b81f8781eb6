#!/usr/bin/env python3
"""Lists the functions declared in headers under src/ that nothing calls, and those only tests call.

Usage: unused_functions.py [--build build/each] [--jobs 3] [--out FILE]

Reads the compile commands of a build without unity batches (scripts/compile_each.sh configures
build/each) and indexes every source of src/, tests/, bench/ and fuzz/ with clang's indexer
(c-index-test -index-file), which resolves each name to the declaration it means: overloads,
same-named methods of other classes and functions of other namespaces stay apart. A reference is any
use of a function, not only a call: a function taken by address (a callback, a slot connected by
pointer, a row of the Lisp console's or the plugin registry's tables) counts as reached.

Left out, as reached by other means: destructors, methods marked `override` or `final` (called
through their base), special members that are `= default` or `= delete`, and a function's mentions
of itself. Caller folders: src/ counts as the program; tests/, bench/ and fuzz/ as test code, named
in the list. A function whose only callers sit inside template bodies whose call resolves at
instantiation cannot be seen by the indexer; each such entry is marked "(name also written in …)"
when its bare name occurs as a word in a file other than its own header and source: check those by
hand.

Prints the two lists grouped by folder (Markdown); exits 0.
"""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor

FUNCTION_KINDS = {
    "function",
    "function-template",
    "c++-instance-method",
    "c++-instance-method-template",
    "c++-static-method",
    "c++-static-method-template",
    "constructor",
    "constructor-template",
    "conversion-func",
}

# A constructor called through a template (std::make_unique, emplace_back) is invisible to the
# indexer; its class named outside its header stands for the call.
CLASS_KINDS = {"struct", "c++-class", "c++-class-template", "struct-template", "union"}

FIELD = re.compile(r"(\w[\w+-]*(?: [\w+-]+)*): (.*)")


def parse_fields(part):
    """Splits 'kind: x | name: y | USR: z | ...' into a dict (first occurrence wins)."""
    out = {}
    for item in part.split(" | "):
        m = FIELD.match(item.strip())
        if m and m.group(1) not in out:
            out[m.group(1)] = m.group(2)
    return out


def index_command(entry):
    args = entry.get("arguments") or shlex.split(entry["command"])
    out = []
    skip = False
    for a in args[1:]:
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD") or a.startswith("-fsanitize") or a.startswith("-W"):
            continue
        out.append(a)
    return ["c-index-test", "-index-file", "-w"] + out


def loc_file(loc, main):
    # loc: /path/file.h:12:3, or 12:3 inside the main source
    parts = loc.rsplit(":", 2)
    if len(parts) == 2:
        return main, int(parts[0])
    return parts[0], int(parts[1])


def index_one(entry, root):
    """Returns (declarations, references) found in one source, both limited to the tree."""
    # The indexer reports every declaration of the system and Qt headers too: grep keeps the lines
    # located in the tree (a path under it, or a bare line:column in the main source) at C speed.
    index = subprocess.Popen(
        index_command(entry), cwd=entry["directory"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL
    )
    proc = subprocess.Popen(
        ["grep", "-aE", r"\| loc: ([0-9]|" + re.escape(root) + "/)"],
        stdin=index.stdout,
        stdout=subprocess.PIPE,
        text=True,
        errors="replace",
    )
    index.stdout.close()
    decls = []
    refs = []
    prefix = root + os.sep
    main = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    for line in proc.stdout:
        if line.startswith("[indexDeclaration]: "):
            f = parse_fields(line[len("[indexDeclaration]: ") :])
            if f.get("kind") not in FUNCTION_KINDS or "loc" not in f:
                continue
            path, ln = loc_file(f["loc"], main)
            if not path.startswith(prefix):
                continue
            decls.append((f["USR"], f.get("name", "?"), f["kind"], path, ln, f.get("isDef") == "1"))
        elif line.startswith("[indexEntityReference]: "):
            body = line[len("[indexEntityReference]: ") :]
            head, _, parent = body.partition(" | <parent>:: ")
            f = parse_fields(head)
            if (f.get("kind") not in FUNCTION_KINDS and f.get("kind") not in CLASS_KINDS) or "loc" not in f:
                continue
            path, ln = loc_file(f["loc"], main)
            if not path.startswith(prefix):
                continue
            p = parse_fields(parent)
            refs.append((f["USR"], path, ln, p.get("USR", "")))
    proc.wait()
    index.wait()
    return decls, refs


def declaration_text(path, line):
    """The declaration starting at line, up to its first ';' or '{' (a few lines at most)."""
    try:
        with open(path, encoding="utf-8", errors="replace") as fh:
            lines = fh.readlines()
    except OSError:
        return ""
    text = ""
    for l in lines[line - 1 : line + 7]:
        text += l
        if ";" in l or "{" in l:
            break
    return text


def caller_group(rel):
    top = rel.split("/", 1)[0]
    return top if top in ("tests", "bench", "fuzz") else "src"


def index_tree(root, build, jobs):
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as fh:
        entries = json.load(fh)
    seen = set()
    todo = []
    for e in entries:
        path = os.path.realpath(os.path.join(e["directory"], e["file"]))
        rel = os.path.relpath(path, root)
        if rel.split("/", 1)[0] not in ("src", "tests", "bench", "fuzz"):
            continue  # moc output and other generated sources are the build's
        if path in seen:
            continue
        seen.add(path)
        todo.append(e)
    decls = defaultdict(list)  # usr -> [(name, kind, path, line, isDef)]
    refs = defaultdict(set)  # usr -> {(path, line)}
    done = 0
    with ThreadPoolExecutor(jobs) as pool:
        for ds, rs in pool.map(lambda e: index_one(e, root), todo):
            for usr, name, kind, path, ln, is_def in ds:
                decls[usr].append((name, kind, path, ln, is_def))
            for usr, path, ln, parent in rs:
                if parent == usr:
                    continue  # a function mentioning itself
                refs[usr].add((path, ln))
            done += 1
            if done % 100 == 0:
                print(f"unused_functions: {done}/{len(todo)} sources", file=sys.stderr)
    return {"decls": {u: sorted(set(map(tuple, v))) for u, v in decls.items()},
            "refs": {u: sorted(v) for u, v in refs.items()}}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default="build/each")
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--out", default="-")
    ap.add_argument("--reuse", action="store_true",
                    help="classify the index the last run kept in the build folder, without indexing again")
    args = ap.parse_args()
    root = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))
    build = os.path.realpath(args.build)
    kept = os.path.join(build, "unused_functions_index.json")
    if args.reuse:
        with open(kept, encoding="utf-8") as fh:
            index = json.load(fh)
    else:
        index = index_tree(root, build, args.jobs)
        with open(kept, "w", encoding="utf-8") as fh:
            json.dump(index, fh)
    decl_sites = index["decls"]
    refs = index["refs"]

    src = os.path.join(root, "src") + os.sep
    rows = {"uncalled": [], "test_only": []}
    for usr, sites in decl_sites.items():
        headers = sorted(s for s in sites if s[2].startswith(src) and s[2].endswith(".h"))
        if not headers:
            continue
        name, kind, hpath, hline, _ = headers[0]
        if name.startswith("~"):
            continue
        text = declaration_text(hpath, hline)
        # Members a macro declares (Q_OBJECT's metaObject, tr, ...) are the macro's business.
        if not re.search(r"\b" + re.escape(name.split(" ")[0]) + r"\b", text):
            continue
        if re.search(r"\b(override|final)\b", text) or re.search(r"=\s*(default|delete)\s*;", text):
            continue
        own_files = {p for _, _, p, _, _ in sites}
        own_files |= {re.sub(r"\.h$", ".cpp", p) for p in own_files}
        own = {(p, l) for _, _, p, l, _ in sites}
        callers = {tuple(r) for r in refs.get(usr, ()) if tuple(r) not in own}
        if not callers and kind.startswith("constructor") and "@F@" in usr:
            cls = usr.rsplit("@F@", 1)[0]
            callers = {tuple(r) for r in refs.get(cls, ()) if r[0] != hpath}
        groups = sorted({caller_group(os.path.relpath(p, root)) for p, _ in callers})
        row = (os.path.dirname(os.path.relpath(hpath, root)), os.path.relpath(hpath, root), hline, name, kind,
               groups, own_files)
        if not callers:
            rows["uncalled"].append(row)
        elif "src" not in groups:
            rows["test_only"].append(row)

    # The indexer's blind spot: a call inside a template body that resolves only at instantiation, an
    # implicit call (range-for's begin and end, an operator a library template applies). An entry whose
    # name is written outside its own files, or that is an operator, goes to a list of its own.
    words = {r[3] for v in rows.values() for r in v if re.fullmatch(r"\w+", r[3])}
    written = defaultdict(set)
    if words:
        pattern = "|".join(sorted(words))
        grep = subprocess.run(["git", "grep", "-nwE", pattern, "--"]
                              + [f"{top}/*.{ext}" for top in ("src", "tests", "bench", "fuzz") for ext in ("h", "cpp", "c")],
                              cwd=root, capture_output=True, text=True)
        word = re.compile(r"\b(" + pattern + r")\b")
        for line in grep.stdout.splitlines():
            path, _, rest = line.partition(":")
            _, _, code = rest.partition(":")
            for w in set(word.findall(code)):
                written[w].add(os.path.join(root, path))

    def elsewhere(row, where):
        name, own_files = row[3], row[6]
        return sorted(os.path.relpath(p, root) for p in written.get(name, ())
                      if p not in own_files and caller_group(os.path.relpath(p, root)) in where)

    uncalled, uncertain, test_only, test_uncertain = [], [], [], []
    for r in rows["uncalled"]:
        if not re.fullmatch(r"\w+", r[3]) or elsewhere(r, ("src", "tests", "bench", "fuzz")):
            uncertain.append(r)
        else:
            uncalled.append(r)
    for r in rows["test_only"]:
        if not re.fullmatch(r"\w+", r[3]) or elsewhere(r, ("src",)):
            test_uncertain.append(r)
        else:
            test_only.append(r)

    def entry(row, with_callers, show_written):
        folder, rel_h, hline, name, kind, groups, own_files = row
        label = f"- `{name}` ({rel_h}:{hline})"
        if with_callers:
            label += " — called from " + ", ".join(groups)
        if show_written:
            others = elsewhere(row, ("src",) if with_callers else ("src", "tests", "bench", "fuzz"))
            if others:
                label += "; name also in " + ", ".join(others[:3]) + (", …" if len(others) > 3 else "")
        return label

    out = []

    def section(title, items, with_callers, show_written):
        out.append(f"## {title} ({len(items)})\n")
        for folder in sorted({r[0] for r in items}):
            out.append(f"### {folder}\n")
            for r in sorted((x for x in items if x[0] == folder), key=lambda x: (x[1], x[2], x[3])):
                out.append(entry(r, with_callers, show_written))
            out.append("")

    section("Called nowhere", uncalled, False, False)
    section("Called only from tests, benchmarks or fuzzers", test_only, True, False)
    section("Not seen called, but the name is written elsewhere (a template body, an implicit call or a "
            "namesake): check by hand", uncertain, False, True)
    section("Seen called only from tests, but the name is written in src (a template body or a namesake): "
            "check by hand", test_uncertain, True, True)
    text = "\n".join(out) + "\n"
    if args.out == "-":
        sys.stdout.write(text)
    else:
        with open(args.out, "w", encoding="utf-8") as fh:
            fh.write(text)
    print(f"unused_functions: {len(uncalled)} called nowhere, {len(test_only)} only from tests; "
          f"{len(uncertain)} and {len(test_uncertain)} to check by hand", file=sys.stderr)


if __name__ == "__main__":
    main()
