#!/usr/bin/env python3
"""A program that holds a selection and serves it well or badly, for the paste scenarios.

    python3 selection_owner.py SELECTION BEHAVIOUR TEXT

SELECTION is primary or clipboard. BEHAVIOUR says how it answers a request for the text:
  prompt      at once, in one piece
  incr        at once, in pieces of 1000 bytes (an incremental transfer, INCR)
  silent      never
  late        after LATE seconds (default 4), all requests in turn
  incr_stall  starts an incremental transfer, sends one piece and then nothing more
It asks for TARGETS as any holder does. It prints "ready" once it holds the selection and "request
TARGET" for every request, on its output, flushed, and runs until it is killed.
"""

import os
import sys
import time

from Xlib import X, Xatom, display, protocol

selection_name, behaviour, text = sys.argv[1], sys.argv[2], sys.argv[3].encode()
LATE = float(os.environ.get("LATE", "4"))
PIECE = 1000

d = display.Display()
d.set_error_handler(lambda *args: None)  # a requestor gone meanwhile is no fault of ours
selection = d.intern_atom(selection_name.upper())
TARGETS = d.intern_atom("TARGETS")
UTF8 = d.intern_atom("UTF8_STRING")
INCR = d.intern_atom("INCR")
owner = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
owner.set_selection_owner(selection, X.CurrentTime)
if d.get_selection_owner(selection) != owner:
    sys.exit("cannot hold the selection")
print("ready", flush=True)

transfers = {}  # (requestor id, property) -> the pieces still to send


def notify(request, prop):
    request.requestor.send_event(
        protocol.event.SelectionNotify(time=request.time, requestor=request.requestor,
                                       selection=request.selection, target=request.target, property=prop),
        event_mask=0)


def answer(request):
    prop = request.property or request.target
    if request.target == TARGETS:
        request.requestor.change_property(prop, Xatom.ATOM, 32, [TARGETS, UTF8, Xatom.STRING])
    elif request.target in (UTF8, Xatom.STRING):
        if behaviour in ("incr", "incr_stall"):
            pieces = [text[i:i + PIECE] for i in range(0, len(text), PIECE)] + [b""]
            if behaviour == "incr_stall":
                pieces = pieces[:1]  # and never the rest
            # The requestor deletes the property for each next piece.
            request.requestor.change_attributes(event_mask=X.PropertyChangeMask)
            request.requestor.change_property(prop, INCR, 32, [len(text)])
            transfers[(request.requestor.id, prop)] = (request.requestor, request.target, pieces)
        else:
            request.requestor.change_property(prop, request.target, 8, text)
    else:
        prop = X.NONE
    notify(request, prop)
    d.flush()


while True:
    e = d.next_event()
    if e.type == X.SelectionRequest:
        print("request", d.get_atom_name(e.target), flush=True)
        if behaviour == "silent":
            continue
        if behaviour == "late":
            time.sleep(LATE)
        answer(e)
    elif e.type == X.PropertyNotify and e.state == X.PropertyDelete:
        key = (e.window.id, e.atom)
        if key in transfers:
            requestor, target, pieces = transfers[key]
            if pieces:
                requestor.change_property(e.atom, target, 8, pieces.pop(0))
                d.flush()
            else:
                del transfers[key]
