#!/usr/bin/env python3
"""Fails when an #include under src/ crosses a forbidden edge.

The layers are the libraries of src/CMakeLists.txt: a folder may include its own headers and those of
the libraries its DEPS name, directly or through them; a folder added there is checked from then on.
Logic never includes a forms/ header. Qt Widgets is found by module: any header that the Qt Widgets
include folder holds is allowed only in a forms/ folder and in a program's main.cpp.

usage: layering_check.py SRC_DIR CMAKE_LISTS QT_WIDGETS_INCLUDE_DIR
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)

# The subsystems plug in through editor::Plugins: the folders that own the registry look rows up and
# never include a subsystem's folder; only the wiring files name every subsystem's Register. A subsystem
# is a library built on the editor that owns no registry.
REGISTRY_OWNERS = ('editor/', 'planview/', 'shell/')
WIRING = ('shell/subsystems.cpp', 'shell/forms/subsystem_forms.cpp')


def libraries(cmake_lists):
    """{target: (folder, deps)} from the kest_library calls."""
    text = re.sub(r'#.*', '', open(cmake_lists, encoding='utf-8').read())
    libs = {}
    for call in re.finditer(r'kest_library\s*\(([^)]*)\)', text):
        words = call.group(1).split()
        target, folder, section = words[0], words[1], None
        deps = set()
        for w in words[2:]:
            if w in ('SUBDIRS', 'DEPS', 'FORMS_DEPS'):
                section = w
            elif section in ('DEPS', 'FORMS_DEPS') and '::' not in w:
                deps.add(w)
        libs[target] = (folder, deps)
    return libs


def closure(libs, target):
    seen, todo = set(), [target]
    while todo:
        t = todo.pop()
        if t in seen or t not in libs:
            continue
        seen.add(t)
        todo.extend(libs[t][1])
    return seen


def subsystems(libs):
    """The folders of the libraries above the editor that own no registry."""
    return tuple(sorted(folder + '/' for t, (folder, _) in libs.items()
                        if t != 'editor' and 'editor' in closure(libs, t)
                        and not (folder + '/').startswith(REGISTRY_OWNERS)))


def owner(folders, path):
    """The library folder a path under src/ lies in: the longest folder that prefixes it."""
    best = None
    for folder in folders:
        if path == folder or path.startswith(folder + '/'):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def main():
    src, cmake_lists, widgets_dir = sys.argv[1:4]
    if not os.path.isdir(widgets_dir):
        print(f'no Qt Widgets include folder at {widgets_dir}')
        return 2
    widget_headers = {name for name in os.listdir(widgets_dir) if not name.startswith('.')}
    libs = libraries(cmake_lists)
    folder_of = {t: f for t, (f, _) in libs.items()}
    target_of = {f: t for t, f in folder_of.items()}
    subsystem_folders = subsystems(libs)
    failures = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src).replace(os.sep, '/')
            in_forms = '/forms/' in '/' + rel
            is_main = name == 'main.cpp'
            home = owner(folder_of.values(), rel)
            allowed = {folder_of[t] for t in closure(libs, target_of[home])} if home else set()
            text = open(path, encoding='utf-8', errors='replace').read()
            for bracket, header in INCLUDE.findall(text):
                if bracket == '"' and rel.startswith(REGISTRY_OWNERS) and header.startswith(subsystem_folders):
                    if rel not in WIRING:
                        failures.append(f'{rel}: includes the subsystem header "{header}"; use the registry')
                if bracket == '<':
                    module_header = header.split('/')[0] == 'QtWidgets' or header in widget_headers
                    if module_header and not (in_forms or is_main):
                        failures.append(f'{rel}: Qt Widgets header <{header}> outside forms/')
                    continue
                target = owner(folder_of.values(), header)
                if target is None or home is None:
                    continue
                if target not in allowed:
                    failures.append(f'{rel}: includes "{header}" of {target}, above or beside {home}')
                elif '/forms/' in '/' + header and not (in_forms or is_main):
                    failures.append(f'{rel}: logic includes the form header "{header}"')
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
