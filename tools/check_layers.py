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
    """name -> (folder, [library dependencies])"""
    libs = {}
    for m in re.finditer(r'^\s*vertanix_library\(([^)]*)\)', cmake_text, re.M):
        parts = m.group(1).split()
        name, folder, deps = parts[0], parts[1], [p for p in parts[2:] if p != 'QT']
        libs[name] = (folder, deps)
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
    folders = {folder: name for name, (folder, _) in libs.items()}
    include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
    faults = []
    for name, (folder, _) in sorted(libs.items()):
        allowed = {libs[lib][0] for lib in reachable(libs, name)}
        path = os.path.join(root, folder)
        if not os.path.isdir(path):
            continue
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
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
