#!/usr/bin/env python3
# What a screen reader sees of one running program over AT-SPI. Prints one line per object that
# shows, indented by its depth: role|name|states|actions|labelled by. With --do NAME ACTION it first does
# that action on the first object so named that has it, as a screen reader's user would.
import sys
import time

import pyatspi

WATCHED_STATES = [
    (pyatspi.STATE_CHECKABLE, "checkable"),
    (pyatspi.STATE_CHECKED, "checked"),
    (pyatspi.STATE_FOCUSABLE, "focusable"),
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


def walk(acc, depth, out):
    states = acc.getState()
    if depth > 1 and not states.contains(pyatspi.STATE_SHOWING):
        return
    shown = [word for state, word in WATCHED_STATES if states.contains(state)]
    out.append("%s%s|%s|%s|%s|%s" % ("  " * depth, acc.getRoleName(), acc.name, ",".join(shown),
                                     ",".join(actions_of(acc)), ",".join(labels_of(acc))))
    for child in acc:
        if child is not None:
            walk(child, depth + 1, out)


def find_named(acc, name, action):
    if acc.name == name and action in actions_of(acc):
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
    if len(sys.argv) >= 5 and sys.argv[2] == "--do":
        target = find_named(app, sys.argv[3], sys.argv[4])
        if target is None:
            print("nothing named %s with the action %s" % (sys.argv[3], sys.argv[4]),
                  file=sys.stderr)
            return 3
        target.queryAction().doAction(actions_of(target).index(sys.argv[4]))
        time.sleep(0.3)
    out = []
    walk(app, 0, out)
    print("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
