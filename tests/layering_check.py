#!/usr/bin/env python3
"""Fails when an #include under src/ crosses a forbidden edge.

The layers are the libraries of src/CMakeLists.txt: a folder may include its own headers and those of
the libraries its DEPS name, directly or through them; a folder added there is checked from then on.
Logic never includes a forms/ header. Qt Widgets is found by module: any header that the Qt Widgets
include folder holds is allowed only in a forms/ folder and in a program's main.cpp.

Inside src/editor the folders are layers too, in the order EDITOR_LAYERS lists them, lowest first: a
file includes the editor headers of its own folder and of the folders listed before it. Every SUBDIRS
folder of the editor's line is listed there, and nothing else.

usage: layering_check.py SRC_DIR CMAKE_LISTS QT_WIDGETS_INCLUDE_DIR EDITOR_LAYERS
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
# The span library is loaded at run time by others; it includes no header of the project but its own.
STANDALONE = 'rastel/'


def libraries(cmake_lists):
    """{target: (folder, deps, subdirs)} from the kest_library calls."""
    text = re.sub(r'#.*', '', open(cmake_lists, encoding='utf-8').read())
    libs = {}
    for call in re.finditer(r'kest_library\s*\(([^)]*)\)', text):
        words = call.group(1).split()
        target, folder, section = words[0], words[1], None
        deps, subdirs = set(), set()
        for w in words[2:]:
            if w in ('SUBDIRS', 'DEPS', 'FORMS_DEPS'):
                section = w
            elif section in ('DEPS', 'FORMS_DEPS') and '::' not in w:
                deps.add(w)
            elif section == 'SUBDIRS':
                subdirs.add(w)
        libs[target] = (folder, deps, subdirs)
    return libs


def editor_layers(path, name, subdirs):
    """{folder under src/editor ('.' for the root files): its rank}, and what is wrong with the list."""
    names = [line.split('#')[0].strip() for line in open(path, encoding='utf-8')]
    names = [n for n in names if n]
    problems = [f'{name}: lists {n} twice' for n in sorted({n for n in names if names.count(n) > 1})]
    expected = subdirs | {'.'}
    problems += [f'{name}: lists {n}, which is no SUBDIRS folder of the editor' for n in names
                 if n not in expected]
    problems += [f'{name}: does not place the editor folder {n}/' for n in sorted(expected - set(names))]
    return {n: i for i, n in enumerate(names)}, problems


def editor_folder(path):
    """The layer of a path under src/ within the editor ('.' for its root files), None outside it."""
    parts = path.split('/')
    if parts[0] != 'editor' or 'forms' in parts:
        return None
    return parts[1] if len(parts) > 2 else '.'


def layer_label(folder):
    return 'the root of editor/' if folder == '.' else f'editor/{folder}/'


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
    return tuple(sorted(folder + '/' for t, (folder, _, _) in libs.items()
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
    src, cmake_lists, widgets_dir, layers_file = sys.argv[1:5]
    if not os.path.isdir(widgets_dir):
        print(f'no Qt Widgets include folder at {widgets_dir}')
        return 2
    widget_headers = {name for name in os.listdir(widgets_dir) if not name.startswith('.')}
    libs = libraries(cmake_lists)
    folder_of = {t: f for t, (f, _, _) in libs.items()}
    target_of = {f: t for t, f in folder_of.items()}
    subsystem_folders = subsystems(libs)
    layers_name = os.path.relpath(layers_file, os.path.dirname(os.path.abspath(src)))
    rank, failures = editor_layers(layers_file, layers_name, libs['editor'][2] - {'forms'})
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
                if rel.startswith(STANDALONE) and bracket == '"' and not header.startswith(STANDALONE):
                    failures.append(f'{rel}: includes the project header "{header}"; the span library '
                                    'includes only its own')
                if bracket == '"' and rel.startswith(REGISTRY_OWNERS) and header.startswith(subsystem_folders):
                    if rel not in WIRING:
                        failures.append(f'{rel}: includes the subsystem header "{header}"; use the registry')
                if bracket == '<':
                    module_header = header.split('/')[0] == 'QtWidgets' or header in widget_headers
                    if module_header and not (in_forms or is_main):
                        failures.append(f'{rel}: Qt Widgets header <{header}> outside forms/')
                    continue
                below, above = editor_folder(rel), editor_folder(header)
                if below in rank and above in rank and rank[above] > rank[below]:
                    failures.append(f'{rel}: includes "{header}", but {layer_label(above)} lies above '
                                    f'{layer_label(below)} in the layers of {layers_name}')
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
