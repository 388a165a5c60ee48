#include "engine/bmpfile.h"
#include "engine/capturefile.h"
#include "enginetest.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

#include <opencv2/imgcodecs.hpp>

#include <gtest/gtest.h>

namespace {

platform::ScreenImage imageOf(int width, int height, int stride)
{
    platform::ScreenImage image;
    image.width = width;
    image.height = height;
    image.stride = stride;
    image.pixels.assign(size_t(stride) * height, 0xEE); // padding that must not reach the file
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uchar* p = image.row(y) + x * 4;
            p[0] = uchar(10 * x);      // blue
            p[1] = uchar(100 + y);     // green
            p[2] = uchar(200 + x + y); // red
            p[3] = 0;
        }
    }
    return image;
}

template <typename T>
T field(const QByteArray& file, int offset)
{
    return qFromLittleEndian<T>(file.constData() + offset);
}

TEST(BmpFile, HeadersDescribeAn32BitBottomUpImage)
{
    const QByteArray file = bmpFileBytes(imageOf(3, 2, 3 * 4 + 8));
    const int rowBytes = 3 * 4;
    ASSERT_EQ(file.size(), 54 + rowBytes * 2);
    EXPECT_EQ(file.left(2), QByteArray("BM"));
    struct Field {
        int offset;
        int size;
        qint64 expected;
        const char* what;
    };
    const Field fields[] = {
        {2, 4, 54 + rowBytes * 2, "file size"},
        {6, 4, 0, "reserved"},
        {10, 4, 54, "pixel data offset"},
        {14, 4, 40, "information header size"},
        {18, 4, 3, "width"},
        {22, 4, 2, "height, positive for bottom-up rows"},
        {26, 2, 1, "planes"},
        {28, 2, 32, "bits per pixel"},
        {30, 4, 0, "compression"},
        {34, 4, 0, "image size"},
        {38, 4, 0, "horizontal resolution"},
        {42, 4, 0, "vertical resolution"},
        {46, 4, 0, "colours used"},
        {50, 4, 0, "important colours"},
    };
    for (const Field& f : fields) {
        const qint64 actual = f.size == 2 ? qint64(field<quint16>(file, f.offset)) : qint64(field<qint32>(file, f.offset));
        EXPECT_EQ(actual, f.expected) << f.what;
    }
}

TEST(BmpFile, RowsGoFromTheBottomUpWithoutThePadding)
{
    const platform::ScreenImage image = imageOf(3, 2, 3 * 4 + 8);
    const QByteArray file = bmpFileBytes(image);
    const QByteArray firstStored = file.mid(54, 12);
    const QByteArray secondStored = file.mid(54 + 12, 12);
    EXPECT_EQ(firstStored, QByteArray(reinterpret_cast<const char*>(image.row(1)), 12)) << "bottom row first";
    EXPECT_EQ(secondStored, QByteArray(reinterpret_cast<const char*>(image.row(0)), 12));
}

TEST(BmpFile, DecodesToTheCapturedColours)
{
    const platform::ScreenImage image = imageOf(5, 4, 5 * 4);
    const QByteArray file = bmpFileBytes(image);
    const cv::Mat decoded = cv::imdecode(cv::Mat(1, file.size(), CV_8UC1, const_cast<char*>(file.constData())),
                                         cv::IMREAD_COLOR);
    ASSERT_EQ(decoded.cols, 5);
    ASSERT_EQ(decoded.rows, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            const cv::Vec3b bgr = decoded.at<cv::Vec3b>(y, x);
            const uchar* p = image.row(y) + x * 4;
            EXPECT_EQ(bgr, cv::Vec3b(p[0], p[1], p[2])) << x << ',' << y;
        }
    }
}

using CaptureFileTest = EngineTest;

TEST_F(CaptureFileTest, WritesTheScreenRectangleUnderARandomName)
{
    const QImage screen = showNoise();
    const QString path = captureAreaToFile(100, 50, 40, 30);
    ASSERT_FALSE(path.isEmpty());
    const QFileInfo info(path);
    EXPECT_EQ(info.absolutePath(), QFileInfo(MyContext::screenshotFolder()).absoluteFilePath());
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}\\.bmp$").match(info.fileName()).hasMatch()) << info.fileName().toStdString();
    const QImage written(path);
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), screen.copy(100, 50, 40, 30));
    EXPECT_NE(captureAreaToFile(100, 50, 40, 30), path) << "every capture gets a file of its own";
}

TEST_F(CaptureFileTest, PartsOutsideTheScreenAreBlack)
{
    const QImage screen = showNoise();
    const QString path = captureAreaToFile(1900, -10, 40, 30);
    ASSERT_FALSE(path.isEmpty());
    const QImage written = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(written.size(), QSize(40, 30));
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool onScreen = 1900 + x < 1920 && y >= 10;
            const QRgb expected = onScreen ? screen.pixel(1900 + x, y - 10) : qRgb(0, 0, 0);
            ASSERT_EQ(written.pixel(x, y), expected) << x << ',' << y;
        }
    }
}

TEST_F(CaptureFileTest, EmptyPathWhenTheFileCannotBeCreated)
{
    showNoise();
    ASSERT_TRUE(QDir(MyContext::screenshotFolder()).removeRecursively());
    EXPECT_TRUE(captureAreaToFile(0, 0, 10, 10).isEmpty());
    EXPECT_TRUE(captureAreaToFile(0, 0, 0, 10).isEmpty()) << "nothing to capture";
}

} // namespace
