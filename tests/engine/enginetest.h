#pragma once

#include "context/mycontext.h"
#include "input/heldinput.h"
#include "platform/sim/simdesktop.h"
#include "platform/winconst.h"
#include "support/logcapture.h"
#include "support/qtprinters.h"
#include "support/noiseimage.h"
#include "support/simfixture.h"
#include "support/winmodeguard.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <vector>

// The engine on a fresh simulated 1920 x 1080 desktop in whole-screen mode,
// with data folders of its own and the debug log captured.
class EngineTest : public testsupport::SimDesktopTest {
protected:
    EngineTest() { MyContext::initDataFolders(m_root.path(), m_root.path()); }
    ~EngineTest() override { HeldInput::releaseCurrentThread(); }

    // Shows a noise picture on the whole simulated screen.
    QImage showNoise(quint32 seed = 7)
    {
        const QSize size = sim().windows().screenSize();
        const QImage screen = testsupport::noiseImage(size.width(), size.height(), seed);
        sim().simScreen().setImage(screen);
        return screen;
    }

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_root.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
        return path;
    }

    QString savePicture(const QString& name, const QImage& image)
    {
        const QString path = m_root.filePath(name);
        EXPECT_TRUE(image.save(path)) << path.toStdString();
        return path;
    }

    QStringList screenshotFiles() const
    {
        return QDir(MyContext::screenshotFolder()).entryList(QDir::Files);
    }

    // The virtual keys pressed (down events) on the simulated desktop.
    std::vector<int> keysPressed()
    {
        std::vector<int> keys;
        for (const platform::SimEvent& e : sim().log().entries(platform::SimEvent::Kind::Key)) {
            if (!(e.flags & platform::KEYEVENTF_KEYUP))
                keys.push_back(e.vk);
        }
        return keys;
    }

    QTemporaryDir m_root;
    testsupport::WinModeGuard m_modeGuard;
    testsupport::LogCapture m_log;
};
