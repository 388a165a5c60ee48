#include "recorder/recorderwt.h"

#include "context/mycontext.h"
#include "context/scriptpaths.h"
#include "hooks/globalhooks.h"
#include "hooks/globalkeyevent.h"
#include "hooks/globalmouseevent.h"
#include "keys/keyname.h"
#include "keycapture/keypressdialog.h"
#include "recorder/recorddialog.h"
#include "recorder/recorderkeys.h"
#include "recorder/recordingwt.h"
#include "recorder/recordlines.h"
#include "targeting/runcontext.h"
#include "widgets/mytable.h"
#include "widgets/operbtn.h"
#include "widgets/operbtnbar.h"
#include "widgets/scriptdialog.h"

#include <QDateTime>
#include <QDebug>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>


namespace {

const char* const kStatusRecording = "录制中";
const char* const kStatusRecorded = "录制完成";
const char* const kKeyTaken = "当前热键已经被使用，请重新设置";

const ScriptListKind kRecordedScripts{
    MyContext::recorderFolder,
    recordedScriptDir,
    recordedDefaultFile,
    recordedSettingsFile,
    renameRecordedScript,
    QDir::Name | QDir::IgnoreCase,
    "wvr",
    kStatusRecorded,
    "录制或执行",
    true, // noticeWhileRunning
    true, // noticeExportCancelled
};

QString beginText(int key)
{
    return QStringLiteral("开始录制(") + keyName(key) + ')';
}

} // namespace

RecorderWT::RecorderWT(QWidget* parent)
    : ScriptListWT(kRecordedScripts, parent)
    , m_recordingWT(new RecordingWT(this))
{
    auto* bar = new OperBtnBar(this);
    m_beginBtn = bar->addButton(QIcon(), beginText(m_recordHotKey));
    m_hotKeyChangeBtn = bar->addButton(QIcon(), "切换录制热键");
    m_importBtn = bar->addButton(QIcon(), "导入脚本");
    m_exportBtn = bar->addButton(QIcon(), "导出脚本");
    setButtonBar(bar);
    connect(m_beginBtn, &QPushButton::clicked, this, &RecorderWT::onBeginRecordBtnClicked);
    connect(m_hotKeyChangeBtn, &QPushButton::clicked, this, &RecorderWT::onHotKeyChangeBtnClicked);
    connect(m_importBtn, &QPushButton::clicked, this, &RecorderWT::onImportBtnClicked);
    connect(m_exportBtn, &QPushButton::clicked, this, &RecorderWT::onExportBtnClicked);
    connect(m_recordingWT, &RecordingWT::stopRequested, this, [this] { onStopRecordBtnClicked(); });

    GlobalKeyEvent::listen(KeyHook::Recorder, this, [this](const QKeyEvent& event, int winKey) { on_keyEvent(event, winKey); });
    GlobalMouseEvent::listen(MouseHook::Recorder, this, [this](const QMouseEvent& event) { on_mouseEvent(event); });
    GlobalMouseEvent::listenToWheel(MouseHook::Recorder, this,
                                    [this](const QWheelEvent& event) { on_wheelEvent(event); });
    loadRows();
}

RecorderWT::~RecorderWT()
{
    m_writer.close();
}

void RecorderWT::onBeginRecordBtnClicked(bool)
{
    if (m_recording)
        return;
    if (isRunning()) {
        notice("请等待脚本执行完成！");
        return;
    }
    quint32 confirmedAt = 0;
    bool confirmedByKey = false;
    {
        const DialogOpen open(*this);
        RecordDialog dialog(this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        confirmedAt = dialog.confirmedAt();
        confirmedByKey = dialog.confirmedByKey();
    }
    const QString refusal = beginRecording(confirmedAt, confirmedByKey);
    if (!refusal.isEmpty())
        notice(refusal);
}

QString RecorderWT::startRecording()
{
    if (m_recording)
        return QStringLiteral("正在录制。");
    if (isRunning())
        return QStringLiteral("请等待脚本执行完成！");
    return beginRecording(0, false);
}

QString RecorderWT::beginRecording(quint32 confirmedAt, bool confirmedByKey)
{
    const qint64 confirmedLocal = QDateTime::currentMSecsSinceEpoch();

    const QString name = newRecordedScriptName();
    const QString folder = recordedScriptDir(name);
    QString error;
    if (!QDir().mkpath(folder))
        return QStringLiteral("无法创建录制文件夹“%1”，录制没有开始。").arg(folder);
    if (!m_writer.open(recordedDefaultFile(name), &error)) {
        QDir(folder).removeRecursively();
        return QStringLiteral("无法创建录制文件（%1），录制没有开始。").arg(error);
    }
    if (!installMouseHook(MouseHook::Recorder)) {
        m_writer.close();
        QDir(folder).removeRecursively();
        return QStringLiteral("无法监听鼠标，录制没有开始。请确认桌面支持 XTEST 和 RECORD 扩展。");
    }

    emit runStarted();
    m_recordingWT->setStopText(keyName(m_recordHotKey));
    m_recordingWT->showAtCorner();
    m_recordingRow = table()->rowCount();
    addRow(m_recordingRow, name, kStatusRecording);
    m_recording = true;
    m_confirmKeyDown = confirmedByKey;
    m_confirmedAt = confirmedAt;
    m_overlayButtons = Qt::NoButton;
    m_writer.start(confirmedAt, confirmedLocal);
    emit recordingStarted(name);
    return QString();
}

void RecorderWT::onStopRecordBtnClicked(bool)
{
    if (m_recordingRow == -1)
        return;
    const QString name = scriptName(m_recordingRow);
    m_recordingWT->hide();
    if (QLabel* status = statusLabel(m_recordingRow))
        status->setText(kStatusRecorded);
    m_recordingRow = -1;
    m_recording = false;
    m_writer.close();
    emit runEnded();
    emit recordingEnded(name);
}

void RecorderWT::record(quint32 eventTime, const QString& line)
{
    QString error;
    if (m_writer.write(eventTime, QDateTime::currentMSecsSinceEpoch(), line, &error))
        return;
    onStopRecordBtnClicked();
    notice(QStringLiteral("录制文件写入失败（%1），录制已停止，已写入的内容保留在文件中。").arg(error));
}

void RecorderWT::on_keyEvent(const QKeyEvent& event, int winKey)
{
    const bool press = event.type() == QEvent::KeyPress;
    // Keys typed into one of the page's dialogs trigger nothing; a replay
    // rests the record key, a recording the script keys.
    RecorderKeyState state;
    state.recording = m_recording;
    state.recordHotKey = m_recordHotKey;
    state.recordHotKeyEnabled = !dialogOpen() && !isRunning();
    state.scriptHotKeysEnabled = !dialogOpen() && !m_recording;
    switch (recorderKeyAction(state, winKey, press, event.isAutoRepeat(), isHotKey(winKey))) {
    case RecorderKeyAction::ToggleRecording:
        qDebug() << "=======================================begin or stop recording";
        if (m_recording)
            onStopRecordBtnClicked();
        else
            onBeginRecordBtnClicked();
        return;
    case RecorderKeyAction::ToggleScript:
        qDebug() << "=======================================begin or stop playing";
        toggleScript(winKey);
        return;
    case RecorderKeyAction::Record:
        qDebug() << (press ? "key press is:" : "key up is:") << winKey;
        // The Return that confirmed the dialog went down before the start:
        // its release is left out as its press is.
        // The global input may report its press only now, stamped before the
        // start; a later press is a new one.
        if (winKey == kConfirmKey && m_confirmKeyDown) {
            if (!press) {
                m_confirmKeyDown = false;
                return;
            }
            if (pauseBetween(m_confirmedAt, quint32(event.timestamp())) > 0)
                m_confirmKeyDown = false;
        }
        record(quint32(event.timestamp()), keyLine(press, winKey));
        return;
    case RecorderKeyAction::Ignore:
        return;
    }
}

void RecorderWT::on_mouseEvent(const QMouseEvent& event)
{
    if (!m_recording)
        return;
    // What the overlay takes never reaches the program below it: a press on
    // it, its release wherever that happens, and moves over it.
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        if (m_recordingWT->covers(event.globalPos())) {
            m_overlayButtons |= event.button();
            return;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_overlayButtons & event.button()) {
            m_overlayButtons &= ~event.button();
            return;
        }
        break;
    default:
        if (m_recordingWT->covers(event.globalPos()))
            return;
        break;
    }
    record(quint32(event.timestamp()), mouseLine(event));
}

void RecorderWT::on_wheelEvent(const QWheelEvent& event)
{
    qDebug() << "wheel" << (event.angleDelta().y() > 0 ? "forward" : "backward") << "at" << event.globalPosition().toPoint();
}

QString RecorderWT::prepareRun(const QString&, RunContext*)
{
    if (m_recording)
        return QStringLiteral("正在录制，请先停止录制再执行脚本。");
    // Recorded points are screen points: the context stays whole-screen.
    return QString();
}

bool RecorderWT::isPageKey(int winKey) const
{
    return winKey == m_recordHotKey;
}

bool RecorderWT::isRowBusy(int row) const
{
    return row == m_recordingRow || ScriptListWT::isRowBusy(row);
}

void RecorderWT::rowRemoved(int row)
{
    if (m_recordingRow > row)
        --m_recordingRow;
}

void RecorderWT::onEditScriptBtnClicked(bool)
{
    const int row = rowOfSender();
    if (row < 0)
        return;
    auto* dialog = new ScriptDialog(row, recordedDefaultFile(scriptName(row)), this);
    dialog->setModal(false);
    dialog->show();
}

void RecorderWT::onHotKeyChangeBtnClicked(bool)
{
    const DialogOpen open(*this);
    KeyPressDialog dialog(m_recordHotKey, this);
    if (dialog.exec() != QDialog::Accepted || dialog.key() == -1)
        return;
    const int code = dialog.key();
    if (isHotKey(code)) {
        notice(kKeyTaken);
        return;
    }
    if (keyName(code).toLower() == QLatin1String("unknown"))
        return;
    m_recordHotKey = code;
    m_beginBtn->setText(beginText(code));
}
