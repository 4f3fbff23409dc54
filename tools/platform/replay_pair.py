#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs one replay on two builds of the replay tool and checks that they agree.

Takes the replay tool's own arguments, so that it can stand in for the tool
(the tests start it through QUELVANE_REPLAY_TOOL):

    QUELVANE_PAIR_PRIMARY='qemu-arm-static -L SYSROOT build-arm/check/quelvane-replay' \\
    QUELVANE_PAIR_REFERENCE=build/quelvane-replay \\
    QUELVANE_PAIR_LOG=pairs.jsonl  replay_pair.py [--save DIR] ... SCRIPT

The primary build runs the replay as asked, and what it writes (screenshots,
state files, the save folder, its output and exit status) is what the caller
gets. The reference build then runs the same script on a copy of the save
folder as it was before, with its files written aside, and every output is
compared byte for byte. One JSON line per replay goes to QUELVANE_PAIR_LOG:
the script, its frames, both run times and the differences found. When the
two disagree the exit status is 99, whatever the primary's was.
"""
import json
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

MISMATCH = 99
OUTPUT_COMMANDS = ("shot", "state", "window")


def parse_arguments(args):
    """The replay tool's arguments: (options as pairs, save folder, script)."""
    save, script = None, None
    takes_value = {"--seed", "--save", "--maps", "--desktop", "--scale"}
    i = 0
    while i < len(args):
        a = args[i]
        if a in takes_value and i + 1 < len(args):
            if a == "--save":
                save = args[i + 1]
            i += 2
            continue
        if not a.startswith("-"):
            script = a
        i += 1
    return save, script


def last_frame(script):
    """The script's last frame number."""
    last = 0
    with open(script, encoding="utf-8", errors="replace") as f:
        for raw in f:
            words = raw.split(None, 1)
            if words and words[0].isdigit():
                last = max(last, int(words[0]))
    return last


def reference_script(script, out_dir):
    """The script with every output moved into out_dir (absolute paths)."""
    folder = os.path.dirname(script)
    lines, moved = [], {}
    with open(script, encoding="utf-8", errors="replace") as f:
        for raw in f:
            line = raw.strip()
            words = line.split(None, 2)
            if len(words) == 3 and words[0].isdigit() and words[1] in OUTPUT_COMMANDS:
                path = words[2].strip()
                full = path if path.startswith("/") else os.path.join(folder, path)
                if full not in moved:
                    moved[full] = os.path.join(out_dir, "%d%s" % (len(moved), os.path.splitext(full)[1]))
                line = "%s %s %s" % (words[0], words[1], moved[full])
            lines.append(line)
    return "\n".join(lines) + "\n", moved


def tree(folder):
    """Every file under folder: relative path -> bytes."""
    files = {}
    if folder and os.path.isdir(folder):
        for root, _, names in os.walk(folder):
            for n in names:
                full = os.path.join(root, n)
                with open(full, "rb") as f:
                    files[os.path.relpath(full, folder)] = f.read()
    return files


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


def main():
    args = sys.argv[1:]
    primary = shlex.split(os.environ.get("QUELVANE_PAIR_PRIMARY", ""))
    reference = shlex.split(os.environ.get("QUELVANE_PAIR_REFERENCE", ""))
    if not primary or not reference:
        sys.stderr.write("replay_pair: set QUELVANE_PAIR_PRIMARY and QUELVANE_PAIR_REFERENCE\n")
        return 2
    save, script = parse_arguments(args)
    if not script or not os.path.isfile(script):
        # Nothing to compare: let the primary answer as the tool would.
        return subprocess.call(primary + args)

    work = tempfile.mkdtemp(prefix="quelvane-pair-")
    try:
        saved_before = os.path.join(work, "save")
        source_save = save if save else os.path.join("data", "save")
        if os.path.isdir(source_save):
            shutil.copytree(source_save, saved_before)
        else:
            os.makedirs(saved_before)

        start = time.monotonic()
        first = subprocess.run(primary + args, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        primary_seconds = time.monotonic() - start

        frames = last_frame(script)
        out_dir = os.path.join(work, "out")
        os.makedirs(out_dir)
        text, moved = reference_script(script, out_dir)
        ref_script = os.path.join(work, "script.txt")
        with open(ref_script, "w", encoding="utf-8") as f:
            f.write(text)
        ref_args, i = [], 0
        while i < len(args):
            if args[i] == "--save" and i + 1 < len(args):
                i += 2
                continue
            if args[i] == script:
                i += 1
                continue
            ref_args.append(args[i])
            i += 1
        start = time.monotonic()
        second = subprocess.run(reference + ref_args + ["--save", saved_before, ref_script],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        reference_seconds = time.monotonic() - start

        differences = []
        if first.returncode != second.returncode:
            differences.append("exit status %d, reference %d" % (first.returncode, second.returncode))
        if first.stdout != second.stdout:
            differences.append("standard output")
        ref_err = second.stderr
        for original, aside in moved.items():
            ref_err = ref_err.replace(aside.encode(), original.encode())
        ref_err = ref_err.replace(ref_script.encode(), script.encode())
        # Messages name the save folder as the tool joins it: FOLDER/ + file.
        ref_err = ref_err.replace((saved_before + "/").encode(), (source_save.rstrip("/") + "/").encode())
        if first.stderr != ref_err:
            differences.append("standard error")
        for original, aside in moved.items():
            if read(original) != read(aside):
                differences.append("output " + os.path.basename(original))
        after, ref_after = tree(source_save), tree(saved_before)
        for name in sorted(set(after) | set(ref_after)):
            if after.get(name) != ref_after.get(name):
                differences.append("save file " + name)

        log = os.environ.get("QUELVANE_PAIR_LOG")
        if log:
            entry = {"script": script, "frames": frames + 1, "primary_seconds": round(primary_seconds, 3),
                     "reference_seconds": round(reference_seconds, 3), "outputs": len(moved),
                     "same": not differences, "differences": differences}
            with open(log, "a", encoding="utf-8") as f:
                f.write(json.dumps(entry) + "\n")

        sys.stdout.buffer.write(first.stdout)
        sys.stderr.buffer.write(first.stderr)
        if differences:
            sys.stderr.write("replay_pair: the two builds differ: %s\n" % "; ".join(differences))
            return MISMATCH
        return first.returncode
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
