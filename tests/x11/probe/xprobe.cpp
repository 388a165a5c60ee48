// An independent X client for the tests: a plain Xlib window that prints
// every button and key event it receives, one a line, flushed at once.
//
//   tarnwick-xprobe [--geometry WxH+X+Y] [--title T] [--legacy-title T]
//                   [--class C] [--child WxH+X+Y] [--times 1]
//
// --title goes to _NET_WM_NAME (UTF-8); --legacy-title to WM_NAME (defaults
// to the title); --child adds a child window inside, whose events are printed
// with the prefix "child"; --times 1 ends button and key lines with the X
// server's time stamp of the event in milliseconds. Lines:
//   ready <window id> <child id or 0>
//   [child ]press|release <button> <x> <y> <state>[ <time>]
//   [child ]keypress|keyrelease <keysym name>[ <time>]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Geometry {
    int x = 100;
    int y = 100;
    unsigned width = 400;
    unsigned height = 300;
    bool given = false;
};

Geometry parseGeometry(const char* text)
{
    Geometry g;
    const int flags = XParseGeometry(text, &g.x, &g.y, &g.width, &g.height);
    g.given = (flags & (XValue | YValue)) != 0;
    return g;
}

void setUtf8(Display* display, Window window, const char* property, const std::string& value)
{
    XChangeProperty(display, window, XInternAtom(display, property, False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(value.data()), int(value.size()));
}

} // namespace

int main(int argc, char** argv)
{
    Geometry geometry;
    Geometry childGeometry;
    std::string title = "tarnwick probe";
    std::string legacyTitle;
    std::string windowClass = "TarnwickProbe";
    bool times = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--geometry")
            geometry = parseGeometry(argv[i + 1]);
        else if (option == "--title")
            title = argv[i + 1];
        else if (option == "--legacy-title")
            legacyTitle = argv[i + 1];
        else if (option == "--class")
            windowClass = argv[i + 1];
        else if (option == "--child")
            childGeometry = parseGeometry(argv[i + 1]);
        else if (option == "--times")
            times = std::strcmp(argv[i + 1], "1") == 0;
    }
    if (legacyTitle.empty())
        legacyTitle = title;

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xprobe: cannot open the display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const long mask = ButtonPressMask | ButtonReleaseMask | KeyPressMask | KeyReleaseMask | ExposureMask;
    Window window = XCreateSimpleWindow(display, RootWindow(display, screen), geometry.x, geometry.y,
                                        geometry.width, geometry.height, 0, BlackPixel(display, screen),
                                        WhitePixel(display, screen));
    XSelectInput(display, window, mask | StructureNotifyMask);

    XStoreName(display, window, legacyTitle.c_str());
    setUtf8(display, window, "_NET_WM_NAME", title);
    XClassHint classHint;
    std::string instance = "tarnwick-xprobe";
    classHint.res_name = instance.data();
    classHint.res_class = windowClass.data();
    XSetClassHint(display, window, &classHint);
    XSizeHints* hints = XAllocSizeHints();
    hints->flags = USSize | (geometry.given ? USPosition : 0);
    hints->x = geometry.x;
    hints->y = geometry.y;
    hints->width = int(geometry.width);
    hints->height = int(geometry.height);
    XSetWMNormalHints(display, window, hints);
    XFree(hints);
    XWMHints* wmHints = XAllocWMHints();
    wmHints->flags = InputHint;
    wmHints->input = True;
    XSetWMHints(display, window, wmHints);
    XFree(wmHints);

    Window child = None;
    if (childGeometry.given) {
        child = XCreateSimpleWindow(display, window, childGeometry.x, childGeometry.y, childGeometry.width,
                                    childGeometry.height, 0, BlackPixel(display, screen),
                                    BlackPixel(display, screen));
        XSelectInput(display, child, mask);
        XMapWindow(display, child);
    }
    XMapWindow(display, window);

    bool ready = false;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        const char* prefix = event.xany.window == child && child != None ? "child " : "";
        switch (event.type) {
        case Expose:
            if (!ready && event.xexpose.window == window) {
                ready = true;
                XSetInputFocus(display, window, RevertToParent, CurrentTime);
                XSync(display, False);
                std::printf("ready %lu %lu\n", window, child);
            }
            break;
        case ButtonPress:
        case ButtonRelease:
            std::printf("%s%s %u %d %d %u", prefix, event.type == ButtonPress ? "press" : "release",
                        event.xbutton.button, event.xbutton.x, event.xbutton.y, event.xbutton.state);
            if (times)
                std::printf(" %lu", event.xbutton.time);
            std::printf("\n");
            break;
        case KeyPress:
        case KeyRelease: {
            char text[32];
            KeySym keysym = NoSymbol;
            XLookupString(&event.xkey, text, sizeof text, &keysym, nullptr);
            const char* name = XKeysymToString(keysym);
            std::printf("%s%s %s", prefix, event.type == KeyPress ? "keypress" : "keyrelease",
                        name ? name : "NoSymbol");
            if (times)
                std::printf(" %lu", event.xkey.time);
            std::printf("\n");
            break;
        }
        case MappingNotify:
            XRefreshKeyboardMapping(&event.xmapping);
            break;
        default:
            break;
        }
        std::fflush(stdout);
    }
}
