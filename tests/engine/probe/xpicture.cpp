// An independent X client for the tests: a plain Xlib window that shows a
// picture (a binary PPM file) pixel for pixel and repaints it when exposed.
//
//   tarnwick-xpicture [--geometry WxH+X+Y] [--title T] [--class C] picture.ppm
//
// The window takes the picture's size; --geometry gives its place. Prints
// "ready <window id>" once the picture is on the screen.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

bool readPpm(const char* path, Picture* picture)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> picture->width >> picture->height >> maxValue;
    in.get();
    if (!in || magic != "P6" || maxValue != 255 || picture->width <= 0 || picture->height <= 0)
        return false;
    picture->rgb.resize(size_t(picture->width) * size_t(picture->height) * 3);
    in.read(reinterpret_cast<char*>(picture->rgb.data()), std::streamsize(picture->rgb.size()));
    return bool(in);
}

unsigned long scaled(unsigned value, unsigned long mask)
{
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return (static_cast<unsigned long>(value) * mask / 255) << shift;
}

} // namespace

int main(int argc, char** argv)
{
    int x = 100;
    int y = 100;
    std::string title = "tarnwick picture";
    std::string windowClass = "TarnwickPicture";
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--geometry" && i + 1 < argc) {
            unsigned w = 0;
            unsigned h = 0;
            XParseGeometry(argv[++i], &x, &y, &w, &h);
        } else if (option == "--title" && i + 1 < argc) {
            title = argv[++i];
        } else if (option == "--class" && i + 1 < argc) {
            windowClass = argv[++i];
        } else {
            path = argv[i];
        }
    }
    Picture picture;
    if (!path || !readPpm(path, &picture)) {
        std::fprintf(stderr, "xpicture: no readable binary PPM picture given\n");
        return 1;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xpicture: cannot open the display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    Visual* visual = DefaultVisual(display, screen);
    const int depth = DefaultDepth(display, screen);
    if (visual->c_class != TrueColor || depth < 24) {
        std::fprintf(stderr, "xpicture: needs a true-colour screen of 24 bits or more\n");
        return 1;
    }
    XImage* image = XCreateImage(display, visual, unsigned(depth), ZPixmap, 0, nullptr, unsigned(picture.width),
                                 unsigned(picture.height), 32, 0);
    image->data = static_cast<char*>(std::malloc(size_t(image->bytes_per_line) * size_t(picture.height)));
    for (int py = 0; py < picture.height; ++py) {
        for (int px = 0; px < picture.width; ++px) {
            const unsigned char* rgb = &picture.rgb[(size_t(py) * size_t(picture.width) + size_t(px)) * 3];
            XPutPixel(image, px, py,
                      scaled(rgb[0], visual->red_mask) | scaled(rgb[1], visual->green_mask)
                          | scaled(rgb[2], visual->blue_mask));
        }
    }

    Window window = XCreateSimpleWindow(display, RootWindow(display, screen), x, y, unsigned(picture.width),
                                        unsigned(picture.height), 0, BlackPixel(display, screen),
                                        BlackPixel(display, screen));
    XSelectInput(display, window, ExposureMask | StructureNotifyMask);
    XStoreName(display, window, title.c_str());
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), int(title.size()));
    XClassHint classHint;
    std::string instance = "tarnwick-xpicture";
    classHint.res_name = instance.data();
    classHint.res_class = windowClass.data();
    XSetClassHint(display, window, &classHint);
    XSizeHints* hints = XAllocSizeHints();
    hints->flags = USPosition | USSize;
    hints->x = x;
    hints->y = y;
    hints->width = picture.width;
    hints->height = picture.height;
    XSetWMNormalHints(display, window, hints);
    XFree(hints);
    XMapWindow(display, window);
    GC gc = XCreateGC(display, window, 0, nullptr);

    bool ready = false;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != Expose)
            continue;
        XPutImage(display, window, gc, image, 0, 0, 0, 0, unsigned(picture.width), unsigned(picture.height));
        XSync(display, False);
        if (!ready && event.xexpose.count == 0) {
            ready = true;
            std::printf("ready %lu\n", window);
            std::fflush(stdout);
        }
    }
}
