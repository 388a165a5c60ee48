#include "engine/imagecodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <dlfcn.h>

namespace {

constexpr const char* kModuleName = "libtarnwick_imagecodec.so";
constexpr unsigned long kReasonSize = 512;

QStringList modulePlaces()
{
    QStringList places;
    const QFileInfo executable(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
    if (!executable.filePath().isEmpty())
        places << executable.dir().filePath(QString::fromLatin1(kModuleName));
    places << QStringLiteral(TARNWICK_IMAGECODEC_BUILT);
    return places;
}

} // namespace

const ImageCodec* ImageCodec::load(QString* whyNot)
{
    struct Loaded {
        ImageCodec codec;
        QString whyNot;
        bool ok = false;
    };
    // Loaded once and never unloaded: OpenCV's libraries keep threads and
    // static state that an unload would pull from under them.
    static const Loaded loaded = [] {
        Loaded result;
        QStringList tried;
        for (const QString& place : modulePlaces()) {
            if (!QFileInfo::exists(place)) {
                tried << place + QStringLiteral(": not there");
                continue;
            }
            void* module = dlopen(QFile::encodeName(place).constData(), RTLD_NOW | RTLD_LOCAL);
            if (!module) {
                tried << QString::fromLocal8Bit(dlerror());
                continue;
            }
            result.codec.m_decode = reinterpret_cast<TarnwickDecodeColour>(dlsym(module, kDecodeColourSymbol));
            result.codec.m_write = reinterpret_cast<TarnwickWriteImage>(dlsym(module, kWriteImageSymbol));
            if (result.codec.m_decode && result.codec.m_write) {
                result.ok = true;
                return result;
            }
            tried << place + QStringLiteral(": not the image codec module");
        }
        result.whyNot = QStringLiteral("the image codecs cannot be loaded (%1)").arg(tried.join(QStringLiteral("; ")));
        return result;
    }();
    if (!loaded.ok) {
        *whyNot = loaded.whyNot;
        return nullptr;
    }
    return &loaded.codec;
}

bool ImageCodec::decodeColour(const QByteArray& bytes, cv::Mat* image, QString* whyNot) const
{
    char reason[kReasonSize] = {};
    if (m_decode(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<unsigned long>(bytes.size()),
                 image, reason, sizeof reason))
        return true;
    *whyNot = QString::fromLocal8Bit(reason);
    return false;
}

bool ImageCodec::write(const QString& path, const cv::Mat& image, QString* whyNot) const
{
    char reason[kReasonSize] = {};
    if (m_write(QFile::encodeName(path).constData(), &image, reason, sizeof reason))
        return true;
    *whyNot = QString::fromLocal8Bit(reason);
    return false;
}
