#!/usr/bin/env python3
"""Sends _NET_WM_PING to a window and waits for its owner's answer on the root window.

    python3 ping.py WINDOW [SECONDS]

Exits 0 once the answer arrives, 1 when none comes within SECONDS (default 2) or the window is gone. The
X server hands a client its events in order, so an answer means the program has handled everything sent
to it before the ping (keys, clicks, a destroyed window): the scenarios and the screenshot tool wait on it
instead of sleeping. Part of the X harness (xharness.sh).
"""

import select
import sys
import time

from Xlib import X, display, error, protocol

window_id = int(sys.argv[1], 0)
limit = float(sys.argv[2]) if len(sys.argv) > 2 else 2.0

d = display.Display()
root = d.screen().root
WM_PROTOCOLS = d.intern_atom("WM_PROTOCOLS")
NET_WM_PING = d.intern_atom("_NET_WM_PING")
# The owner sends its answer on to the root window for the window manager; Qt sends it to those who
# select the root's structure events.
root.change_attributes(event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask)
serial = int(time.monotonic() * 1000) & 0x7FFFFFFF
w = d.create_resource_object("window", window_id)
gone = error.CatchError(error.BadWindow)
w.send_event(protocol.event.ClientMessage(window=w, client_type=WM_PROTOCOLS,
                                          data=(32, [NET_WM_PING, serial, window_id, 0, 0])),
             event_mask=0, onerror=gone)
d.sync()
if gone.get_error():
    sys.exit(1)
deadline = time.monotonic() + limit
while True:
    while d.pending_events():
        e = d.next_event()
        if (e.type == X.ClientMessage and e.window.id == root.id and e.client_type == WM_PROTOCOLS
                and e.data[1][0] == NET_WM_PING and e.data[1][1] == serial):
            sys.exit(0)
    left = deadline - time.monotonic()
    if left <= 0:
        sys.exit(1)
    select.select([d], [], [], min(left, 0.05))
