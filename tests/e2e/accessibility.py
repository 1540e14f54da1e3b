"""The program as a screen reader meets it, through AT-SPI.

Usage: accessibility.py PID URL_LOG TYPE_QUESTION TITLE
PID is the running program, URL_LOG the stand-in browser's record, TYPE_QUESTION a command that types its
argument into the question window, TITLE the caption of the program's windows. Prints what it checks and
the events seen while a reading opens; exits non-zero at the first failed check.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

PID, URL_LOG, TYPE_QUESTION, TITLE = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
HOME_PAGE = "https://www.orrisel.example"
OFFER_SITE = "https://help.orrisel.example/"

# A call that waits on a modal window would otherwise hang for the bus's 25 s: fail it sooner.
Atspi.set_timeout(3000, 10000)


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)
    print("ok: " + message)


def wait_for(what, probe, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump()
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    fail("timed out waiting for " + what)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == PID:
            return app
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def states(node):
    return node.getState()


def showing(node):
    return states(node).contains(pyatspi.STATE_SHOWING)


def windows():
    app = application()
    return [w for w in app if w is not None and showing(w)] if app else []


def window_with(name):
    for w in windows():
        for node in walk(w):
            if node.name == name:
                return w
    return None


def find(root, role=None, name=None, pred=None):
    for node in walk(root):
        if role is not None and node.getRole() != role:
            continue
        if name is not None and node.name != name:
            continue
        if pred is not None and not pred(node):
            continue
        return node
    return None


def find_all(root, role):
    return [node for node in walk(root) if node.getRole() == role]


def do_action(node):
    action = node.queryAction()
    check(action.nActions >= 1, "%s '%s' offers an action" % (node.getRoleName(), node.name))
    action.doAction(0)  # raises when no reply comes within the timeout


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def urls():
    try:
        with open(URL_LOG) as log:
            return log.read().splitlines()
    except FileNotFoundError:
        return []


def no_inner_frames(window, what):
    inner = [n for n in walk(window) if n != window and n.getRole() == pyatspi.ROLE_FRAME]
    check(not inner, "%s: no control claims to be a window (inner frames: %d)" % (what, len(inner)))


def child_names(node):
    return [c.name for c in node]


# --- The question window -------------------------------------------------------------------------------
main = wait_for("the question window on the accessibility bus", lambda: window_with("Get My Lumenfold Reading"))
no_inner_frames(main, "question window")
question = find(main, pyatspi.ROLE_PANEL, "Enter Your Question") or find(main, name="Enter Your Question")
check(question is not None and question.getRole() != pyatspi.ROLE_FRAME,
      "the question panel is a grouping named by its caption (%s)" % (question.getRoleName() if question else None))

links = find_all(main, pyatspi.ROLE_LINK)
check(len(links) == 3, "three links in the question window (%d)" % len(links))
offers = [l for l in links if OFFER_SITE in l.description]  # one lies over the other, at random
check([showing(o) for o in offers].count(True) == 1,
      "of the two offers in one place only the one in front reports showing (%s)"
      % [(o.name[:20], showing(o)) for o in offers])
for link in links:
    if showing(link):
        check(states(link).contains(pyatspi.STATE_FOCUSABLE), "link '%s...' is a Tab stop" % link.name[:24])
    check(link.description.startswith("Opens https://"), "link '%s...' says what it opens" % link.name[:24])

forum = find(main, pyatspi.ROLE_LINK, pred=lambda n: n.description == "Opens %s in your web browser" % HOME_PAGE)
before = len(urls())
do_action(forum)
wait_for("the forum page in the browser", lambda: len(urls()) > before)
check(urls()[-1].rstrip("/") == HOME_PAGE, "activating the forum link opens " + HOME_PAGE)

focused = [n for n in walk(main) if states(n).contains(pyatspi.STATE_FOCUSED)]
check([n.getRoleName() for n in focused] == ["text"],
      "only the question box reports the focus, not its inner area (%s)" % [n.getRoleName() for n in focused])

# Get My Lumenfold Reading from the menu with an empty box: the answer comes before the message box.
menu_entry = find(main, pyatspi.ROLE_MENU_ITEM, "Get My Lumenfold Reading")
do_action(menu_entry)
print("ok: the menu entry answered at once")
box = wait_for("the message box", lambda: window_with("Please Enter  Your Question !"))
icon = find(box, pred=lambda n: n.getRole() in (pyatspi.ROLE_ICON, pyatspi.ROLE_IMAGE, pyatspi.ROLE_LABEL)
            and n.name in ("Information", "Stop"))
check(icon is not None and icon.name == "Information", "the message box names its icon 'Information'")
do_action(find(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
wait_for("the message box to close", lambda: window_with("Please Enter  Your Question !") is None)

# About Software: a modal window; the menu entry answers while it is open.
do_action(find(main, pyatspi.ROLE_MENU_ITEM, "About Software"))
print("ok: About Software answered at once")
about = wait_for("the About window", lambda: window_with(TITLE) if window_with("OK") else None)
about = window_with("OK")
no_inner_frames(about, "About window")
check(find(about, pyatspi.ROLE_SEPARATOR) is not None, "About's line is a separator")
about_links = find_all(about, pyatspi.ROLE_LINK)
check(len(about_links) == 2, "two links in About (%d)" % len(about_links))
before = len(urls())
do_action(about_links[0])
wait_for("About's first link in the browser", lambda: len(urls()) > before)
print("ok: About's link opened " + urls()[-1])
do_action(find(about, pyatspi.ROLE_PUSH_BUTTON, "OK"))
wait_for("About to close", lambda: window_with("OK") is None)

# --- A reading -----------------------------------------------------------------------------------------
events = []


def record(event):
    source = event.source
    try:
        who = "%s '%s'" % (source.getRoleName(), source.name)
    except Exception:  # the source may be gone already
        who = "?"
    if event.type.startswith("object:property-change") and source.getRole() != pyatspi.ROLE_FRAME:
        return  # the texts filled in before the window shows, and the farewell window loaded hidden
    detail = event.detail1
    if event.type == "window:activate":
        detail = source.description[:70] + "..."  # what a reader says of the window as it comes
    if event.type.startswith("object:property-change"):
        detail = getattr(source, event.type.split(":")[-1].replace("accessible-", ""), "")[:70] + "..."
    events.append("%s %s %s" % (event.type, who, detail))


pyatspi.Registry.registerEventListener(record, "window:activate", "object:state-changed:focused",
                                       "object:property-change:accessible-description",
                                       "object:property-change:accessible-name")
subprocess.run([TYPE_QUESTION, "will it rain"], check=True)
reading_button = find(main, pyatspi.ROLE_PUSH_BUTTON, "Get My Lumenfold Reading")
do_action(reading_button)
reading = wait_for("the reading window", lambda: window_with("More About the Tarot Card"))
# The events of the opening arrive after the window; Back taking the focus comes last.
wait_for("Back to take the focus",
         lambda: any(e.startswith("object:state-changed:focused push button 'Back'") for e in events))
pump()
print("events while the reading opened:")
for e in events:
    print("   " + e)
pyatspi.Registry.deregisterEventListener(record, "window:activate", "object:state-changed:focused",
                                         "object:property-change:accessible-description",
                                         "object:property-change:accessible-name")

no_inner_frames(reading, "reading window")
card_heading = find(reading, name="Tarot Card")
labelled = [r.getTarget(0) for r in card_heading.getRelationSet()
            if r.getRelationType() == pyatspi.RELATION_LABEL_FOR]
check(len(labelled) == 1, "'Tarot Card' labels one control")
card = labelled[0]
card_name = text_of(card)
check(card_name != "" and card_name == card.name, "the card name reads through the text interface: " + card_name)
check(any(r.getRelationType() == pyatspi.RELATION_LABELLED_BY and r.getTarget(0).name == "Tarot Card"
          for r in card.getRelationSet()), "the card name is labelled by 'Tarot Card'")

panels = [c for c in walk(reading) if c.getRole() == pyatspi.ROLE_PANEL and c.getRoleName() == "panel"
          and any(x.name == "Tarot Card" for x in c)]
check(len(panels) == 1, "the card and its texts are grouped in one panel")
card_panel = panels[0]
names = child_names(card_panel)
check(names[:2] == ["Tarot Card", card_name] and names[2] == "More About the Tarot Card",
      "the card panel reads heading, name, heading, meaning, picture: %s" % [n[:20] for n in names])
meaning = card_panel[3]
meaning_text = text_of(meaning)
check(len(meaning_text) > 20 and meaning_text == meaning.name, "the meaning reads through the text interface")
crystal = find(reading, name="Associated Crystal")
crystal_names = child_names(crystal.parent)
check(crystal_names[0] == "Associated Crystal" and crystal_names[2] == "More About the Crystal",
      "the crystal panel reads heading, name, heading, description: %s" % [n[:20] for n in crystal_names])
crystal_name, crystal_text = text_of(crystal.parent[1]), text_of(crystal.parent[3])
order = [card_panel.getIndexInParent(), crystal.parent.getIndexInParent()]
check(order[0] < order[1], "the card panel comes before the crystal panel")

said = reading.description
check(said.startswith("Tarot Card: " + card_name) and "Associated Crystal: " + crystal_name in said
      and meaning_text[:30] in said and crystal_name in said
      and said.index(crystal_name, len(card_name)) > said.index(meaning_text[:30]) and crystal_text[:30] in said,
      "the reading window says card, meaning, crystal, description, with their captions: " + said[:60] + "...")
# Readers hear of the window only once it is on the screen, its reading already written.
activated = [e for e in events if e.startswith("window:activate") and card_name in e]
check(activated, "the window carried its reading when it became active")
# --- The farewell window: the forum check box opens the forum and says so ------------------------------
events.clear()
pyatspi.Registry.registerEventListener(record, "object:state-changed:checked")
do_action(find(reading, pyatspi.ROLE_PUSH_BUTTON, "Exit"))
farewell = wait_for("the farewell window", lambda: window_with("Refer A Friend"))
no_inner_frames(farewell, "farewell window")
check(find(farewell, name="Refer A Friend").getRole() == pyatspi.ROLE_PANEL, "the referral panel is named")
forum_box = find(farewell, pyatspi.ROLE_CHECK_BOX)
before = len(urls())
do_action(forum_box)
wait_for("the forum page from the check box", lambda: len(urls()) > before)
check(urls()[-1].rstrip("/") == HOME_PAGE, "the check box opens the forum")
wait_for("the check box to clear", lambda: events and events[-1].endswith(" 0"))
pyatspi.Registry.deregisterEventListener(record, "object:state-changed:checked")
print("check box events: %s" % events)
check(any(e.endswith(" 1") for e in events) and events[-1].endswith(" 0"),
      "the check box reported checked, then cleared once the page was on its way")
print("all checks passed")
