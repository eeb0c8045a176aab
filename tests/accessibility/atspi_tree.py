#!/usr/bin/env python3
# What a screen reader sees of one running program over AT-SPI. Prints one line per object that
# shows, indented by its depth: role|name|states|actions|labelled by|text, the text being what its
# text interface holds, line feeds written as \n. With --do NAME ACTION it first does that action
# on the first object so named that has it, as a screen reader's user would; with --lines NAME it
# then prints that object's text line by line as a reader steps through it, one "line|" a line.
import sys
import time

import pyatspi

WATCHED_STATES = [
    (pyatspi.STATE_CHECKABLE, "checkable"),
    (pyatspi.STATE_CHECKED, "checked"),
    (pyatspi.STATE_EDITABLE, "editable"),
    (pyatspi.STATE_FOCUSABLE, "focusable"),
    (pyatspi.STATE_READ_ONLY, "read-only"),
    (pyatspi.STATE_SENSITIVE, "sensitive"),
]


def find_program(pid, seconds=15.0):
    end = time.time() + seconds
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.2)
    return None


def actions_of(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def labels_of(acc):
    names = []
    for relation in acc.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def text_of(acc):
    try:
        text = acc.queryText()
    except NotImplementedError:
        return ""
    return text.getText(0, -1).replace("\n", "\\n")


def lines_of(acc):
    text = acc.queryText()
    lines = []
    offset = 0
    while offset < text.characterCount:
        line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        if end <= offset:
            break
        lines.append("line|" + line.replace("\n", "\\n"))
        offset = end
    return lines


def walk(acc, depth, out):
    states = acc.getState()
    if depth > 1 and not states.contains(pyatspi.STATE_SHOWING):
        return
    shown = [word for state, word in WATCHED_STATES if states.contains(state)]
    out.append("%s%s|%s|%s|%s|%s|%s" % ("  " * depth, acc.getRoleName(), acc.name,
                                        ",".join(shown), ",".join(actions_of(acc)),
                                        ",".join(labels_of(acc)), text_of(acc)))
    for child in acc:
        if child is not None:
            walk(child, depth + 1, out)


def find_named(acc, name, action=None):
    if acc.name == name and (action is None or action in actions_of(acc)):
        return acc
    for child in acc:
        if child is not None:
            found = find_named(child, name, action)
            if found is not None:
                return found
    return None


def main():
    pid = int(sys.argv[1])
    app = find_program(pid)
    if app is None:
        print("no program with pid %d on the accessibility bus" % pid, file=sys.stderr)
        return 2
    args = sys.argv[2:]
    lines_name = None
    while args:
        if len(args) >= 3 and args[0] == "--do":
            target = find_named(app, args[1], args[2])
            if target is None:
                print("nothing named %s with the action %s" % (args[1], args[2]),
                      file=sys.stderr)
                return 3
            target.queryAction().doAction(actions_of(target).index(args[2]))
            time.sleep(0.3)
            args = args[3:]
        elif len(args) >= 2 and args[0] == "--lines":
            lines_name = args[1]
            args = args[2:]
        else:
            print("unknown arguments: %s" % " ".join(args), file=sys.stderr)
            return 4
    out = []
    walk(app, 0, out)
    if lines_name is not None:
        target = find_named(app, lines_name)
        if target is None:
            print("nothing named %s" % lines_name, file=sys.stderr)
            return 3
        out += lines_of(target)
    print("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
