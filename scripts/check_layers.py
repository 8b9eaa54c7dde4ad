#!/usr/bin/env python3
"""Checks the include structure of the source tree.

Fails (exit 1) when
  - a file includes a header of a higher layer
    (platform < suite < module < host; see docs/architecture.md),
  - an include climbs out of its folder with "..",
  - the folders of the module, or the folders of platform/, include each other in a cycle.

Usage: check_layers.py [ROOT]   (ROOT defaults to the repository holding this script)
"""
import os
import re
import sys

LAYERS = {"platform": 0, "suite": 1, "module": 2, "host": 3}
# Top-level folders of the module; everything in them builds into the module.
MODULE_FOLDERS = {"common", "app", "otheritems", "reports", "library", "legality", "tools",
                  "modelcheck", "resources"}
# Folders that may use every layer (they are not part of one).
UNLAYERED = {"tests", "bench", "samples", "build", ".git", "scripts", "docs", ".ci", "cmake"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_of(top):
    if top in ("platform", "suite", "host"):
        return top
    if top in MODULE_FOLDERS:
        return "module"
    return None


def source_files(root):
    for top in sorted(os.listdir(root)):
        if top in UNLAYERED or not os.path.isdir(os.path.join(root, top)):
            continue
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def includes_of(root, rel):
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1)


def resolve(root, rel, target):
    """The repository path an include names, or None when it names nothing of the tree."""
    if "/" not in target:
        beside = os.path.join(os.path.dirname(rel), target)
        return beside if os.path.exists(os.path.join(root, beside)) else None
    return target if os.path.exists(os.path.join(root, target)) else target


def folder_of(path):
    """The folder a file belongs to; a "detail" folder is the private part of its parent."""
    folder = os.path.dirname(path)
    return os.path.dirname(folder) if os.path.basename(folder) == "detail" else folder


def find_cycles(edges):
    """Strongly connected components with more than one node (Tarjan, iterative)."""
    index, low, on_stack, stack, result = {}, {}, set(), [], []
    counter = [0]
    for start in sorted(edges):
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, ()))))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter[0]
                    counter[0] += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges.get(child, ())))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    top = stack.pop()
                    on_stack.discard(top)
                    component.append(top)
                    if top == node:
                        break
                if len(component) > 1:
                    result.append(sorted(component))
    return result


def check(root):
    problems = []
    module_edges, platform_edges = {}, {}
    for rel in source_files(root):
        top = rel.split("/", 1)[0]
        layer = layer_of(top)
        if layer is None:
            continue
        folder = folder_of(rel)
        for number, target in includes_of(root, rel):
            where = f"{rel}:{number}"
            if ".." in target.split("/"):
                problems.append(f"{where}: include climbs with '..': \"{target}\"")
                continue
            path = resolve(root, rel, target)
            if path is None:
                continue
            target_top = path.split("/", 1)[0]
            target_layer = layer_of(target_top)
            if target_layer is None:
                continue
            if LAYERS[target_layer] > LAYERS[layer]:
                problems.append(f"{where}: {layer} includes {target_layer}: \"{target}\"")
            target_folder = folder_of(path)
            if target_folder == folder:
                continue
            if layer == "module" and target_layer == "module":
                module_edges.setdefault(folder, set()).add(target_folder)
            if layer == "platform" and target_layer == "platform":
                platform_edges.setdefault(folder, set()).add(target_folder)
    for kind, edges in (("module", module_edges), ("platform", platform_edges)):
        for cycle in find_cycles(edges):
            problems.append(f"include cycle between {kind} folders: {' <-> '.join(cycle)}")
    return problems


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    problems = check(root)
    for p in problems:
        print(p)
    if problems:
        print(f"layer check: {len(problems)} problem(s)")
        return 1
    print("layer check: no upward include, no folder cycle")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
