"""x_focus.py AWAY BACK: waits for a window on the X display, gives it the input focus, takes
the focus away to the root window for AWAY seconds, then gives it back and waits BACK seconds.
Prints one line per step. Talks to Xlib directly, so it needs nothing but libX11."""
import ctypes
import sys
import time

x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XOpenDisplay.restype = ctypes.c_void_p
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
Window = ctypes.c_ulong
x.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                         ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
x.XSetInputFocus.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_ulong]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
REVERT_TO_PARENT = 2

display = x.XOpenDisplay(None)
if not display:
    sys.exit("x_focus: no X display")
root = x.XDefaultRootWindow(display)


def windows():
    parent, top, count = Window(), Window(), ctypes.c_uint()
    children = ctypes.POINTER(Window)()
    x.XQueryTree(display, root, ctypes.byref(top), ctypes.byref(parent), ctypes.byref(children),
                 ctypes.byref(count))
    return [children[i] for i in range(count.value)]


def focus(window, what):
    x.XSetInputFocus(display, window, REVERT_TO_PARENT, 0)
    x.XSync(display, 0)
    print("x_focus:", what, flush=True)


away, back = float(sys.argv[1]), float(sys.argv[2])
deadline = time.monotonic() + 30
while not windows():
    if time.monotonic() > deadline:
        sys.exit("x_focus: no window came")
    time.sleep(0.1)
time.sleep(1)  # the window's first frames
game = windows()[-1]
focus(game, "the window has the focus")
time.sleep(0.5)
focus(root, "the focus went away")
time.sleep(away)
focus(game, "the focus came back")
time.sleep(back)
