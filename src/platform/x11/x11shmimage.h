#pragma once

#include <QString>

#include <memory>

typedef struct _XImage XImage;

namespace platform::x11 {

class X11Connection;

// An image of the root window's format in a shared-memory segment that the X
// server has attached, for XShmGetImage. The segment is marked for removal
// as soon as both sides are attached, so that it cannot outlive the program
// even if the program crashes. The owner holds the connection's lock when
// making and destroying one.
class X11ShmImage {
public:
    // Null, with the reason in whyNot, when the server cannot attach the
    // segment (a server on another machine) or memory runs out.
    static std::unique_ptr<X11ShmImage> create(X11Connection& connection, int width, int height, QString* whyNot);

    ~X11ShmImage();
    X11ShmImage(const X11ShmImage&) = delete;
    X11ShmImage& operator=(const X11ShmImage&) = delete;

    XImage* image() const;
    int width() const;
    int height() const;

private:
    // The segment's description; the image keeps a pointer to it.
    struct Segment;

    explicit X11ShmImage(X11Connection& connection);

    X11Connection& m_connection;
    std::unique_ptr<Segment> m_segment;
    XImage* m_image = nullptr;
    bool m_attached = false;
};

} // namespace platform::x11
