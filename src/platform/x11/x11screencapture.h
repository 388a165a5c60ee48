#pragma once

#include "platform/screencapture.h"

#include <memory>
#include <mutex>

namespace platform::x11 {

class X11Connection;
class X11ShmImage;

// Captures the root window through a connection of its own. With the MIT-SHM
// extension the server copies the pixels straight into memory shared with
// this program (kept for the next capture of the same size); where that is
// not possible (no extension, a server on another machine) XGetImage sends
// them over the connection, which is logged once. Only the part of a
// rectangle that lies on the root window is read; the rest stays black.
class X11ScreenCapture : public ScreenCapture {
public:
    explicit X11ScreenCapture(std::unique_ptr<X11Connection> connection);
    ~X11ScreenCapture() override;

    bool capture(int x, int y, int width, int height, ScreenImage* image) override;

    // Whether captures go through shared memory (until a failure ends it).
    bool usesSharedMemory() const;

private:
    // Reads the width x height rectangle at (x, y), all on the root window,
    // into image at (toX, toY).
    bool readShared(int x, int y, int width, int height, ScreenImage* image, int toX, int toY);
    bool readPlain(int x, int y, int width, int height, ScreenImage* image, int toX, int toY);
    void stopSharing(const QString& why);

    std::unique_ptr<X11Connection> m_connection;
    mutable std::mutex m_mutex;
    bool m_sharing = false;
    std::unique_ptr<X11ShmImage> m_shm;
};

} // namespace platform::x11
