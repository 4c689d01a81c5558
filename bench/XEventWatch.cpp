// SPDX-License-Identifier: GPL-3.0-or-later
// Times what a user sees from the X server's side, by its events rather than by polling:
//
//   x_event_watch start PROGRAM [ARGS...]
//       starts PROGRAM and prints "PID MAP_MS DAMAGE_MS WINDOW": the milliseconds from just
//       before the exec to the first MapNotify of a top-level window, and to the first damage
//       (new pixels) on it. The program is left running, its output going nowhere.
//   x_event_watch keys WINDOW COUNT KEYSYM [X,Y,W,H]
//       presses the key COUNT times through XTest and prints, per press, the milliseconds from
//       the press to the first damage on WINDOW and to the last before it settles (200 ms with
//       no damage); damage that lies wholly inside the rectangle X,Y,W,H of the window (a clock
//       that ticks on its own) is not counted.
//
// Damage is watched on the root window, which takes in every window drawn on the screen, so no
// drawing can slip past before a window of its own is watched.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "x_event_watch: %s\n", why.c_str());
    std::exit(1);
}

struct Received {
    XEvent event;
    Clock::time_point at;
};

struct Watch {
    Display* display = XOpenDisplay(nullptr);
    Window root = display ? DefaultRootWindow(display) : 0;
    int damageEvent = 0;

    Watch()
    {
        if (!display)
            fail("cannot open the display");
        // A window may go away between its event and a question about it: that is no failure.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        int damageError = 0;
        if (!XDamageQueryExtension(display, &damageEvent, &damageError))
            fail("the X server has no DAMAGE extension");
        XSelectInput(display, root, SubstructureNotifyMask);
        XDamageCreate(display, root, XDamageReportRawRectangles);
        XSync(display, False);
    }

    // The next event and when it was read, or nothing if none came within the timeout.
    std::optional<Received> next(int timeoutMs)
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!XPending(display)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return std::nullopt;
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, int(left));
        }
        Received received;
        XNextEvent(display, &received.event);
        received.at = Clock::now();
        return received;
    }

    // The screen area damage reports, if the event is damage.
    std::optional<XRectangle> damaged(const XEvent& event) const
    {
        if (event.type != damageEvent + XDamageNotify)
            return std::nullopt;
        return reinterpret_cast<const XDamageNotifyEvent&>(event).area;
    }

    // Where the window lies on the screen; nothing if it is already gone.
    std::optional<XRectangle> onScreen(Window window) const
    {
        XWindowAttributes a;
        if (!XGetWindowAttributes(display, window, &a))
            return std::nullopt;
        return XRectangle{short(a.x), short(a.y), ushort(a.width), ushort(a.height)};
    }
};

bool intersects(const XRectangle& a, const XRectangle& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool within(const XRectangle& inner, const XRectangle& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width
           && inner.y + inner.height <= outer.y + outer.height;
}

double ms(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

int start(char** program)
{
    Watch watch;
    const Clock::time_point begin = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The program outlives this watch: it must not hold the output the caller reads.
        close(ConnectionNumber(watch.display));
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(program[0], program);
        _exit(127);
    }
    if (pid < 0)
        fail("cannot start the program");
    Window window = 0;
    XRectangle area{};
    double mapped = 0;
    while (auto received = watch.next(30000)) {
        const XEvent& event = received->event;
        if (!window && event.type == MapNotify && event.xmap.event == watch.root && !event.xmap.override_redirect) {
            if (const auto shown = watch.onScreen(event.xmap.window)) {
                window = event.xmap.window;
                mapped = ms(begin, received->at);
                area = *shown;
            }
        } else if (auto damage = watch.damaged(event); window && damage && intersects(*damage, area)) {
            std::printf("%d %.2f %.2f %lu\n", int(pid), mapped, ms(begin, received->at), window);
            return 0;
        }
    }
    fail(window ? "the window was mapped but never drawn" : "no window was mapped");
}

XRectangle parseRectangle(const char* text)
{
    int x = 0, y = 0, w = 0, h = 0;
    if (std::sscanf(text, "%d,%d,%d,%d", &x, &y, &w, &h) != 4)
        fail(std::string("not a rectangle X,Y,W,H: ") + text);
    return {short(x), short(y), ushort(w), ushort(h)};
}

int keys(Window window, int count, const char* keysymName, XRectangle ignored)
{
    Watch watch;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(watch.display, &event, &error, &major, &minor))
        fail("the X server has no XTEST extension");
    const KeySym keysym = XStringToKeysym(keysymName);
    const KeyCode key = keysym == NoSymbol ? 0 : XKeysymToKeycode(watch.display, keysym);
    if (!key)
        fail(std::string("no key types ") + keysymName);
    const auto shown = watch.onScreen(window);
    if (!shown)
        fail("no such window");
    const XRectangle area = *shown;
    ignored.x = short(ignored.x + area.x);
    ignored.y = short(ignored.y + area.y);

    auto counts = [&](const XEvent& event) {
        const auto damage = watch.damaged(event);
        return damage && intersects(*damage, area) && !within(*damage, ignored);
    };
    // Waits until 200 ms pass with no damage counted; returns when the last came.
    auto settle = [&] {
        std::optional<Clock::time_point> last;
        auto until = Clock::now() + std::chrono::milliseconds(200);
        while (Clock::now() < until) {
            const auto received =
                watch.next(int(std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count()) + 1);
            if (received && counts(received->event)) {
                last = received->at;
                until = received->at + std::chrono::milliseconds(200);
            }
        }
        return last;
    };
    settle();
    for (int i = 0; i < count; ++i) {
        const Clock::time_point pressed = Clock::now();
        XTestFakeKeyEvent(watch.display, key, True, CurrentTime);
        XFlush(watch.display);
        std::optional<double> drawn;
        while (auto received = watch.next(2000)) {
            if (counts(received->event)) {
                drawn = ms(pressed, received->at);
                break;
            }
        }
        // Released at once, so that a window slow to settle never sees the key repeat.
        XTestFakeKeyEvent(watch.display, key, False, CurrentTime);
        XFlush(watch.display);
        if (!drawn)
            fail("a key press drew nothing");
        const std::optional<Clock::time_point> last = settle();
        std::printf("%.3f %.3f\n", *drawn, last ? ms(pressed, *last) : *drawn);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "start") == 0)
        return start(argv + 2);
    if ((argc == 5 || argc == 6) && std::strcmp(argv[1], "keys") == 0) {
        const XRectangle ignored = argc == 6 ? parseRectangle(argv[5]) : XRectangle{};
        return keys(std::strtoul(argv[2], nullptr, 0), std::atoi(argv[3]), argv[4], ignored);
    }
    std::fprintf(stderr, "usage: x_event_watch start PROGRAM [ARGS...] | keys WINDOW COUNT KEYSYM [X,Y,W,H]\n");
    return 2;
}
