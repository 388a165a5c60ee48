// An independent Qt program for the tests: a window with a line edit that
// prints its text changes and every click its window receives, one a line.
//
//   tarnwick-qtprobe --geometry X,Y,W,H --title T
//
// Lines:
//   ready <window id>
//   text <text>
//   press|release|dblclick <left|right|middle|other> <x> <y>   (window coordinates)
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace {

void say(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QString buttonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return QStringLiteral("left");
    case Qt::RightButton:
        return QStringLiteral("right");
    case Qt::MiddleButton:
        return QStringLiteral("middle");
    default:
        return QStringLiteral("other");
    }
}

// Watches the native window, which sees every click before any widget.
class ClickPrinter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWindowType())
            return false;
        const char* kind = nullptr;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            kind = "press";
            break;
        case QEvent::MouseButtonRelease:
            kind = "release";
            break;
        case QEvent::MouseButtonDblClick:
            kind = "dblclick";
            break;
        default:
            return false;
        }
        const auto* mouse = static_cast<QMouseEvent*>(event);
        say(QStringLiteral("%1 %2 %3 %4")
                .arg(QLatin1String(kind), buttonName(mouse->button()))
                .arg(mouse->localPos().toPoint().x())
                .arg(mouse->localPos().toPoint().y()));
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QRect geometry(200, 200, 400, 300);
    QString title = QStringLiteral("tarnwick qt probe");
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args.at(i) == QLatin1String("--geometry")) {
            const QStringList n = args.at(i + 1).split(QLatin1Char(','));
            if (n.size() == 4)
                geometry = QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
        } else if (args.at(i) == QLatin1String("--title")) {
            title = args.at(i + 1);
        }
    }

    QWidget window;
    window.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    layout->addWidget(edit);
    layout->addWidget(new QLabel(QStringLiteral("click area"), &window), 1);
    QObject::connect(edit, &QLineEdit::textChanged, [](const QString& text) { say(QStringLiteral("text ") + text); });

    ClickPrinter printer;
    app.installEventFilter(&printer);
    window.setGeometry(geometry);
    window.show();
    edit->setFocus();

    QTimer readiness;
    QObject::connect(&readiness, &QTimer::timeout, [&] {
        if (window.windowHandle() && window.windowHandle()->isExposed()) {
            readiness.stop();
            window.activateWindow();
            say(QStringLiteral("ready %1").arg(window.winId()));
        }
    });
    readiness.start(10);
    return app.exec();
}
