#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that no two builds share a folder: each CMake preset has its own, and the scripts that
# build without tests (scripts/run, scripts/package) use none of the presets' folders, so that
# `ctest --preset X` never meets a build without tests or stale test programs. And that every
# test preset fails when it finds no tests.
# Usage: check-build-folders.sh SOURCE_DIR
set -euo pipefail
source_dir=${1:?usage: check-build-folders.sh SOURCE_DIR}

python3 - "$source_dir" <<'PY'
import json, re, sys
root = sys.argv[1]
presets = json.load(open(f"{root}/CMakePresets.json"))
failures = []
folders = {}
for p in presets["configurePresets"]:
    folder = p["binaryDir"].replace("${sourceDir}/", "")
    if folder in folders:
        failures.append(f"presets {folders[folder]} and {p['name']} share {folder}")
    folders[folder] = "preset " + p["name"]
for script in ("run", "package", "bench"):
    text = open(f"{root}/scripts/{script}").read()
    for folder in re.findall(r'^build="\$root/([^"]+)"', text, re.M):
        owner = folders.get(folder)
        if owner and not (script == "package" and owner == "script run"):
            failures.append(f"scripts/{script} builds in {folder}, the folder of {owner}")
        folders.setdefault(folder, "script " + script)
for t in presets["testPresets"]:
    if t.get("execution", {}).get("noTestsAction") != "error":
        failures.append(f"test preset {t['name']} does not fail when it finds no tests")
for f in failures:
    print("check-build-folders:", f)
if not failures:
    print("check-build-folders:", ", ".join(f"{v}: {k}" for k, v in folders.items()))
sys.exit(1 if failures else 0)
PY
