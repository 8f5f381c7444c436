#!/usr/bin/env python3
"""Checks that no library reaches above its floor: every source and header
of a library's folder (its tests aside) includes project headers only from
its own folder and from the folders of the libraries it links, directly or
through them, as CMakeLists.txt declares them with vertanix_library().

Usage: check_layers.py SOURCE_DIR; exit 1 and one line per offending
include when one reaches too far."""
import os
import re
import sys


def libraries(cmake_text):
    """name -> ([folders], [library dependencies]); the first folder is the
    library's own, the others are those its DIRS adds beneath it."""
    libs = {}
    for m in re.finditer(r'^\s*vertanix_library\(([^)]*)\)', cmake_text, re.M):
        parts = m.group(1).split()
        extra = []
        if 'DIRS' in parts:
            at = parts.index('DIRS')
            parts, extra = parts[:at], parts[at + 1:]
        name, folder, deps = parts[0], parts[1], [p for p in parts[2:] if p != 'QT']
        libs[name] = ([folder] + extra, deps)
    return libs


def reachable(libs, name):
    seen, todo = set(), [name]
    while todo:
        lib = todo.pop()
        if lib in seen or lib not in libs:
            continue
        seen.add(lib)
        todo.extend(libs[lib][1])
    return seen


def folder_of(header, folders):
    """The deepest library folder that holds the header; None for others."""
    best = None
    for folder in folders:
        if header.startswith(folder + '/') and '/' not in header[len(folder) + 1:]:
            if best is None or len(folder) > len(best):
                best = folder
    return best


def main():
    root = sys.argv[1]
    with open(os.path.join(root, 'CMakeLists.txt'), encoding='utf-8') as f:
        libs = libraries(f.read())
    folders = {folder: name for name, (dirs, _) in libs.items() for folder in dirs}
    include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
    faults = []
    for name, (dirs, _) in sorted(libs.items()):
        allowed = {folder for lib in reachable(libs, name) for folder in libs[lib][0]}
        for folder in dirs:
            check_folder(root, name, folder, allowed, folders, include, faults)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


def check_folder(root, name, folder, allowed, folders, include, faults):
    path = os.path.join(root, folder)
    if not os.path.isdir(path):
        return
    for file in sorted(os.listdir(path)):
        if not file.endswith(('.cpp', '.h')):
            continue
        with open(os.path.join(path, file), encoding='utf-8', errors='replace') as f:
            text = f.read()
        for header in include.findall(text):
            owner = folder_of(header, folders)
            if owner is not None and owner not in allowed:
                faults.append(f'{folder}/{file}: {header} belongs to {folders[owner]}, '
                              f'which {name} does not link')


if __name__ == '__main__':
    sys.exit(main())
