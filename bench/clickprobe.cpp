// tarnwick-clickprobe: an independent X client that watches the clicks of the
// benchmarks. A plain Xlib window covers the given area and notes every
// button press it receives, with the server's time stamp and the moment it
// read the event on CLOCK_MONOTONIC (the clock of std::chrono::steady_clock),
// so that a benchmark can measure periods as a user's program sees them.
//
//   tarnwick-clickprobe [--geometry WxH+X+Y] [--each]
//
// Lines on stdout:
//   ready <window id>
//   count <presses so far> <monotonic us of the last>   (after 20 ms without
//                                                       a new press)
//   press <button> <x> <y> <server ms> <monotonic us>   (with --each)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/select.h>
#include <time.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

long long monotonicUs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000000 + now.tv_nsec / 1000;
}

} // namespace

int main(int argc, char** argv)
{
    int x = 0;
    int y = 0;
    unsigned width = 800;
    unsigned height = 600;
    bool each = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--geometry" && i + 1 < argc)
            XParseGeometry(argv[++i], &x, &y, &width, &height);
        else if (option == "--each")
            each = true;
    }

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "clickprobe: cannot open the display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = WhitePixel(display, screen);
    attributes.event_mask = ButtonPressMask | ButtonReleaseMask | ExposureMask;
    const Window window =
        XCreateWindow(display, RootWindow(display, screen), x, y, width, height, 0, CopyFromParent, InputOutput,
                      CopyFromParent, CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
    XStoreName(display, window, "tarnwick click probe");
    XMapRaised(display, window);
    XSync(display, False);

    long long presses = 0;
    long long lastPressUs = 0;
    long long reported = -1;
    bool ready = false;
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == Expose && !ready) {
                ready = true;
                std::printf("ready %lu\n", window);
                std::fflush(stdout);
            } else if (event.type == ButtonPress) {
                ++presses;
                lastPressUs = monotonicUs();
                if (each) {
                    std::printf("press %u %d %d %lu %lld\n", event.xbutton.button, event.xbutton.x, event.xbutton.y,
                                event.xbutton.time, monotonicUs());
                    std::fflush(stdout);
                }
            }
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval timeout{0, 20000};
        const int ready_fds = select(fd + 1, &readable, nullptr, nullptr, &timeout);
        if (ready_fds == 0 && presses != reported) {
            reported = presses;
            std::printf("count %lld %lld\n", presses, lastPressUs);
            std::fflush(stdout);
        }
        if (ready_fds < 0)
            return 1;
    }
}
