#include "app/outsidecontrol.h"

#include "app/mainwidget.h"
#include "clicking/conclickmainwt.h"
#include "clicking/conclickwt.h"
#include "clicking/keyclickmainwt.h"
#include "control/controlservice.h"
#include "control/globalshortcutsportal.h"
#include "library/mousehongwt.h"
#include "recorder/recorderwt.h"
#include "widgets/mydialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kClickerShortcut = QStringLiteral("clicker");
const QString kKeysShortcut = QStringLiteral("keys");

// The command that the desktop's shortcut settings run: the bare name where
// the desktop finds this program by it, else its full path.
QString commandFor(const QString& what)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString found = QStandardPaths::findExecutable(QStringLiteral("tarnwick"));
    const bool byName = !found.isEmpty() && QFileInfo(found).canonicalFilePath() == QFileInfo(self).canonicalFilePath();
    return (byName ? QStringLiteral("tarnwick") : self) + QStringLiteral(" --toggle ") + what;
}

RunEnd scriptEnd(bool stopped, const QString& failure)
{
    if (!failure.isEmpty())
        return RunEnd::Failed;
    return stopped ? RunEnd::Stopped : RunEnd::Finished;
}

} // namespace

OutsideControl::OutsideControl(MainWidget& window, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_service(new ControlService(*this, this))
    , m_bus(QString())
{
    connectPages();
}

void OutsideControl::connectPages()
{
    ConClickMainWT* clicker = m_window.conClickWT()->mainWT();
    connect(clicker, &ConClickMainWT::runStarted, m_service,
            [this] { m_service->announceStarted(RunKind::Clicker, QString()); });
    connect(clicker, &ConClickMainWT::runEnded, m_service,
            [this] { m_service->announceEnded(RunKind::Clicker, QString(), RunEnd::Stopped, QString()); });
    KeyClickMainWT* keys = m_window.keyClickMainWT();
    connect(keys, &KeyClickMainWT::runStarted, m_service,
            [this] { m_service->announceStarted(RunKind::Keys, QString()); });
    connect(keys, &KeyClickMainWT::runEnded, m_service,
            [this] { m_service->announceEnded(RunKind::Keys, QString(), RunEnd::Stopped, QString()); });

    const auto connectList = [this](ScriptListWT* page, RunKind kind) {
        connect(page, &ScriptListWT::scriptStarted, m_service,
                [this, kind](const QString& name) { m_service->announceStarted(kind, name); });
        connect(page, &ScriptListWT::scriptEnded, m_service,
                [this, kind](const QString& name, bool stopped, const QString& failure) {
                    m_service->announceEnded(kind, name, scriptEnd(stopped, failure), failure);
                });
    };
    connectList(m_window.mouseHongWT(), RunKind::Script);
    connectList(m_window.recorderWT(), RunKind::Recorded);
    connect(m_window.recorderWT(), &RecorderWT::recordingStarted, m_service,
            [this](const QString& name) { m_service->announceStarted(RunKind::Recording, name); });
    connect(m_window.recorderWT(), &RecorderWT::recordingEnded, m_service, [this](const QString& name) {
        m_service->announceEnded(RunKind::Recording, name, RunEnd::Stopped, QString());
    });
}

void OutsideControl::start(const QDBusConnection& bus)
{
    m_bus = bus;
    QString why;
    if (!m_service->registerOn(m_bus, &why))
        qWarning("control: not offered on the session bus (%s); tarnwick --toggle and the like cannot reach this copy",
                 qUtf8Printable(why));

    const bool asked = qgetenv("TARNWICK_HOTKEYS") == "desktop";
    if (asked || !m_window.hearsGlobalKeys())
        useDesktopShortcuts();
    else
        connect(&m_window, &MainWidget::globalKeysUnheard, this, &OutsideControl::useDesktopShortcuts);
}

void OutsideControl::useDesktopShortcuts()
{
    if (m_portal)
        return;
    m_portal = new GlobalShortcutsPortal(m_bus, this);
    if (!m_portal->isAvailable()) {
        offerCommandLine(QStringLiteral("the desktop offers no global shortcuts portal"));
        return;
    }
    connect(m_portal, &GlobalShortcutsPortal::bound, this, &OutsideControl::onShortcutsBound);
    connect(m_portal, &GlobalShortcutsPortal::failed, this, &OutsideControl::offerCommandLine);
    connect(m_portal, &GlobalShortcutsPortal::activated, this, &OutsideControl::onShortcutActivated);
    m_portal->bind({{kClickerShortcut,
                     {{QStringLiteral("description"), QStringLiteral("鼠标连点 开始/停止")},
                      {QStringLiteral("preferred_trigger"), QStringLiteral("F8")}}},
                    {kKeysShortcut, {{QStringLiteral("description"), QStringLiteral("键盘连点 开始/停止")}}}});
}

void OutsideControl::onShortcutsBound(const QMap<QString, QString>& triggers)
{
    qInfo("control: the hot-keys are the desktop's shortcuts now");
    m_window.leaveHotKeysToDesktop();
    const auto shown = [](const QString& trigger) {
        return trigger.isEmpty() ? QStringLiteral("未绑定") : trigger;
    };
    m_window.conClickWT()->mainWT()->showDesktopHotKey(shown(triggers.value(kClickerShortcut)));
    m_window.keyClickMainWT()->showDesktopHotKey(shown(triggers.value(kKeysShortcut)));
}

void OutsideControl::offerCommandLine(const QString& why)
{
    qWarning("control: no global hot-keys (%s); offering the command line for the desktop's shortcut settings",
             qUtf8Printable(why));
    m_window.conClickWT()->mainWT()->setDesktopCommand(commandFor(kClickerShortcut));
    m_window.keyClickMainWT()->setDesktopCommand(commandFor(kKeysShortcut));
    MyDialog::showNotice(QStringLiteral("无法监听全局按键，热键不可用。可以在桌面的快捷键设置中添加自定义快捷键，"
                                        "命令为“%1”（“切换热键”中可以复制）。")
                             .arg(commandFor(kClickerShortcut)),
                         &m_window);
}

void OutsideControl::onShortcutActivated(const QString& id)
{
    if (id != kClickerShortcut && id != kKeysShortcut)
        return;
    const RunKind kind = id == kClickerShortcut ? RunKind::Clicker : RunKind::Keys;
    // As the program's own hot-key: a stop always, a start only when nothing
    // else runs and no dialog holds the keyboard. A start the form refuses
    // is said by the page.
    if (m_service->state() == runKindWord(kind)) {
        m_service->stop(kind);
        return;
    }
    if (m_service->state() != QLatin1String("idle") || dialogOpen())
        return;
    if (kind == RunKind::Clicker)
        m_window.conClickWT()->mainWT()->toggleClicking();
    else
        m_window.keyClickMainWT()->toggleKeyPressing();
}

bool OutsideControl::dialogOpen() const
{
    return QApplication::activeModalWidget() != nullptr || m_window.mouseHongWT()->dialogOpen()
        || m_window.recorderWT()->dialogOpen();
}

ControlRefusal OutsideControl::start(RunKind kind, const QString& name)
{
    switch (kind) {
    case RunKind::Clicker: {
        ConClickMainWT* page = m_window.conClickWT()->mainWT();
        const QString refusal = page->startRefusal();
        if (!refusal.isEmpty())
            return ControlRefusal::refused(QStringLiteral("clicker"), refusal);
        page->conClickWrapper();
        return ControlRefusal::none();
    }
    case RunKind::Keys: {
        KeyClickMainWT* page = m_window.keyClickMainWT();
        const QString refusal = page->startRefusal();
        if (!refusal.isEmpty())
            return ControlRefusal::refused(QStringLiteral("key presser"), refusal);
        page->toggleKeyPressing();
        return ControlRefusal::none();
    }
    case RunKind::Script:
    case RunKind::Recorded: {
        ScriptListWT* page = kind == RunKind::Script ? static_cast<ScriptListWT*>(m_window.mouseHongWT())
                                                     : static_cast<ScriptListWT*>(m_window.recorderWT());
        const int row = page->rowOfScript(name);
        if (row < 0)
            return ControlRefusal::unknownScript(
                QStringLiteral("There is no %1 named \"%2\".")
                    .arg(kind == RunKind::Script ? QStringLiteral("macro script") : QStringLiteral("recorded script"),
                         name));
        const QString refusal = page->startScript(row);
        if (!refusal.isEmpty())
            return ControlRefusal::refused(QStringLiteral("script \"%1\"").arg(name), refusal);
        return ControlRefusal::none();
    }
    case RunKind::Recording: {
        const QString refusal = m_window.recorderWT()->startRecording();
        if (!refusal.isEmpty())
            return ControlRefusal::refused(QStringLiteral("recording"), refusal);
        return ControlRefusal::none();
    }
    }
    return ControlRefusal::none();
}

void OutsideControl::stop(RunKind kind)
{
    switch (kind) {
    case RunKind::Clicker:
        m_window.conClickWT()->mainWT()->stopClicking();
        return;
    case RunKind::Keys:
        m_window.keyClickMainWT()->stopKeyPressing();
        return;
    case RunKind::Script:
        m_window.mouseHongWT()->stopRunningScript();
        return;
    case RunKind::Recorded:
        m_window.recorderWT()->stopRunningScript();
        return;
    case RunKind::Recording:
        m_window.recorderWT()->onStopRecordBtnClicked();
        return;
    }
}
