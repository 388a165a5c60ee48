#include "recorder/recorderwt.h"

#include "context/mycontext.h"
#include "context/scriptpaths.h"
#include "context/sizepresets.h"
#include "engine/playscriptthread.h"
#include "forms/inputtimedialog.h"
#include "input/globalhooks.h"
#include "input/globalkeyevent.h"
#include "input/globalmouseevent.h"
#include "input/keyname.h"
#include "input/keypressdialog.h"
#include "input/scriptexehotkeybtn.h"
#include "library/scriptnames.h"
#include "library/scriptsettings.h"
#include "packages/packagenotice.h"
#include "packages/scriptpackage.h"
#include "recorder/recorddialog.h"
#include "recorder/recordingwt.h"
#include "recorder/recordlines.h"
#include "targeting/winmode.h"
#include "widgets/answerdialog.h"
#include "widgets/dialogparts.h"
#include "widgets/mycheckbox.h"
#include "widgets/mydialog.h"
#include "widgets/mytable.h"
#include "widgets/namewidget.h"
#include "widgets/operbtn.h"
#include "widgets/operbtnbar.h"
#include "widgets/updatenamedialog.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

namespace {

constexpr unsigned long kRunnerEndWaitMs = 2000;

const char* const kStatusRecording = "录制中";
const char* const kStatusRecorded = "录制完成";
const char* const kStatusRunning = "执行中";
const char* const kStatusEnded = "执行结束";
const char* const kStatusFailed = "执行失败";
const char* const kKeyTaken = "当前热键已经被使用，请重新设置";

QString hotKeyText(int key)
{
    return QStringLiteral("启停热键(") + (key == -1 ? QStringLiteral("无") : keyName(key)) + ')';
}

QString beginText(int key)
{
    return QStringLiteral("开始录制(") + keyName(key) + ')';
}

// Turns both hot-key kinds off while one of the page's dialogs is open, so
// that keys typed into it start neither a recording nor a script, and gives
// them back as they were on every way out.
class KeysOff {
public:
    explicit KeysOff(RecorderKeyState& keys)
        : m_keys(keys)
        , m_record(keys.recordHotKeyEnabled)
        , m_scripts(keys.scriptHotKeysEnabled)
    {
        m_keys.recordHotKeyEnabled = false;
        m_keys.scriptHotKeysEnabled = false;
    }
    ~KeysOff()
    {
        m_keys.recordHotKeyEnabled = m_record;
        m_keys.scriptHotKeysEnabled = m_scripts;
    }
    KeysOff(const KeysOff&) = delete;
    KeysOff& operator=(const KeysOff&) = delete;

private:
    RecorderKeyState& m_keys;
    bool m_record;
    bool m_scripts;
};

} // namespace

RecorderWT::RecorderWT(QWidget* parent)
    : QWidget(parent)
    , m_table(new MyTable(0, 4, this))
    , m_checkGroup(new QButtonGroup(this))
    , m_recordingWT(new RecordingWT(this))
{
    setFont(MyContext::normalFont());
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("RecorderWT{background:white;}");
    m_checkGroup->setExclusive(true);

    auto* bar = new OperBtnBar(this);
    m_beginBtn = bar->addButton(QIcon(), beginText(m_keys.recordHotKey));
    m_hotKeyChangeBtn = bar->addButton(QIcon(), "切换录制热键");
    m_importBtn = bar->addButton(QIcon(), "导入脚本");
    m_exportBtn = bar->addButton(QIcon(), "导出脚本");
    connect(m_beginBtn, &QPushButton::clicked, this, &RecorderWT::onBeginRecordBtnClicked);
    connect(m_hotKeyChangeBtn, &QPushButton::clicked, this, &RecorderWT::onHotKeyChangeBtnClicked);
    connect(m_importBtn, &QPushButton::clicked, this, &RecorderWT::onImportBtnClicked);
    connect(m_exportBtn, &QPushButton::clicked, this, &RecorderWT::onExportBtnClicked);
    connect(m_recordingWT, &RecordingWT::stopRequested, this, [this] { onStopRecordBtnClicked(); });

    m_table->setHorizontalHeaderLabels({"", "脚本名称", "状态", "操作"});
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_table->setColumnWidth(0, SizePresets::listCheckColumn().width());
    m_table->setColumnWidth(1, SizePresets::listNameColumn().width());
    m_table->setColumnWidth(2, SizePresets::listStatusColumn().width());

    connect(GlobalKeyEvent::instance(), &GlobalKeyEvent::keyEvent, this, &RecorderWT::on_keyEvent,
            Qt::DirectConnection);
    connect(GlobalMouseEvent::instance(), &GlobalMouseEvent::mouseEvent, this, &RecorderWT::on_mouseEvent,
            Qt::DirectConnection);
    connect(GlobalMouseEvent::instance(), &GlobalMouseEvent::wheelEvent, this, &RecorderWT::on_wheelEvent,
            Qt::DirectConnection);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 15, 15, 5);
    layout->setSpacing(15);
    layout->addWidget(bar);
    layout->addWidget(m_table, 1);
    loadRows();
}

RecorderWT::~RecorderWT()
{
    m_writer.close();
    if (m_runner) {
        m_runner->stop();
        m_runner->wait(kRunnerEndWaitMs);
    }
}

void RecorderWT::loadRows()
{
    const QStringList names = QDir(MyContext::recorderFolder())
                                  .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (int i = 0; i < names.size(); ++i)
        addRow(i, names.at(i), kStatusRecorded);
}

void RecorderWT::addRow(int row, const QString& name, const QString& status)
{
    m_table->insertRow(row);

    auto* checkCell = new QWidget(m_table);
    checkCell->setObjectName("checkBoxWT");
    auto* check = new MyCheckBox(checkCell);
    check->setObjectName("checkBox");
    check->setName(name);
    m_checkGroup->addButton(check);
    auto* checkLayout = new QHBoxLayout(checkCell);
    checkLayout->setContentsMargins(0, 0, 0, 0);
    checkLayout->addWidget(check, 0, Qt::AlignCenter);
    m_table->setCellWidget(row, 0, checkCell);

    auto* nameCell = new NameWidget(name, m_table);
    connect(nameCell->renameBtn(), &QPushButton::clicked, this, &RecorderWT::onUpdateNameBtnClicked);
    m_table->setCellWidget(row, 1, nameCell);

    auto* statusCell = new QLabel(status, m_table);
    statusCell->setObjectName("statusLabel");
    statusCell->setAlignment(Qt::AlignCenter);
    statusCell->setStyleSheet("QLabel{color:red;}");
    m_table->setCellWidget(row, 2, statusCell);

    auto* buttons = new QWidget(m_table);
    QPushButton* execute = linkButton("执行脚本", "executeBtn", buttons);
    const int key = readScriptSettings(recordedSettingsFile(name)).hotKey;
    auto* hotKey = new ScriptExeHotKeyBtn(hotKeyText(key), buttons);
    hotKey->setObjectName("hotKeyBtn");
    hotKey->setFlat(true);
    hotKey->setCursor(Qt::PointingHandCursor);
    hotKey->setStyleSheet("QPushButton{color:#3C6EFF;background:transparent;border:none;}");
    hotKey->setHotKey(key);
    if (key != -1)
        m_hotKeys[key] = hotKey;
    QPushButton* setting = linkButton("设置", "settingBtn", buttons);
    QPushButton* remove = linkButton("删除", "delBtn", buttons);
    connect(execute, &QPushButton::clicked, this, &RecorderWT::onExecuteBtnClicked);
    connect(hotKey, &QPushButton::clicked, this, &RecorderWT::onScriptExeHotKeyChangeBtnClicked);
    connect(setting, &QPushButton::clicked, this, &RecorderWT::onSettingBtnClicked);
    connect(remove, &QPushButton::clicked, this, &RecorderWT::onDelScriptBtnClicked);
    auto* buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->setSpacing(20);
    buttonLayout->addStretch();
    for (QPushButton* button : {execute, static_cast<QPushButton*>(hotKey), setting, remove})
        buttonLayout->addWidget(button);
    buttonLayout->addStretch();
    m_table->setCellWidget(row, 3, buttons);
}

PlayScriptThread* RecorderWT::runner() const
{
    return m_runner;
}

QString RecorderWT::scriptName(int row) const
{
    QWidget* cell = m_table->cellWidget(row, 0);
    auto* check = cell ? cell->findChild<MyCheckBox*>("checkBox") : nullptr;
    return check ? check->name() : QString();
}

QLabel* RecorderWT::statusLabel(int row) const
{
    return qobject_cast<QLabel*>(m_table->cellWidget(row, 2));
}

ScriptExeHotKeyBtn* RecorderWT::hotKeyBtn(int row) const
{
    QWidget* cell = m_table->cellWidget(row, 3);
    return cell ? cell->findChild<ScriptExeHotKeyBtn*>("hotKeyBtn") : nullptr;
}

int RecorderWT::rowOf(const QWidget* cellChild) const
{
    // By identity rather than by position: cell geometries are brought up to
    // date only when the table is laid out again after a row went away.
    const QWidget* cell = cellChild ? cellChild->parentWidget() : nullptr;
    for (int row = 0; cell && row < m_table->rowCount(); ++row) {
        for (int column = 0; column < m_table->columnCount(); ++column) {
            if (m_table->cellWidget(row, column) == cell)
                return row;
        }
    }
    return -1;
}

int RecorderWT::rowOfSender() const
{
    return rowOf(qobject_cast<QWidget*>(sender()));
}

void RecorderWT::onBeginRecordBtnClicked(bool)
{
    if (m_keys.recording)
        return;
    if (m_playing) {
        notice("请等待脚本执行完成！");
        return;
    }
    quint32 confirmedAt = 0;
    {
        KeysOff keysOff(m_keys);
        RecordDialog dialog(this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        confirmedAt = dialog.confirmedAt();
    }
    const qint64 confirmedLocal = QDateTime::currentMSecsSinceEpoch();

    const QString name = newRecordedScriptName();
    const QString folder = recordedScriptDir(name);
    QString error;
    if (!QDir().mkpath(folder)) {
        notice(QStringLiteral("无法创建录制文件夹“%1”，录制没有开始。").arg(folder));
        return;
    }
    if (!m_writer.open(recordedDefaultFile(name), &error)) {
        qDebug() << "文件打开结果为：" << false;
        QDir(folder).removeRecursively();
        notice(QStringLiteral("无法创建录制文件（%1），录制没有开始。").arg(error));
        return;
    }
    qDebug() << "文件打开结果为：" << true;
    if (!installMouseHook(MouseHook::Recorder)) {
        m_writer.close();
        QDir(folder).removeRecursively();
        notice("无法监听鼠标，录制没有开始。请确认桌面支持 XTEST 和 RECORD 扩展。");
        return;
    }

    m_keys.recordHotKeyEnabled = true;
    m_keys.scriptHotKeysEnabled = false;
    emit runStarted();
    m_recordingWT->setStopText(keyName(m_keys.recordHotKey));
    m_recordingWT->showAtCorner();
    m_recordingRow = m_table->rowCount();
    addRow(m_recordingRow, name, kStatusRecording);
    m_keys.recording = true;
    m_writer.start(confirmedAt, confirmedLocal);
}

void RecorderWT::onStopRecordBtnClicked(bool)
{
    if (m_recordingRow != -1) {
        m_recordingWT->hide();
        if (QLabel* status = statusLabel(m_recordingRow))
            status->setText(kStatusRecorded);
        m_recordingRow = -1;
        m_keys.recording = false;
        m_writer.close();
        emit runEnded();
    }
    m_keys.recordHotKeyEnabled = true;
    m_keys.scriptHotKeysEnabled = true;
}

void RecorderWT::record(quint32 eventTime, const QString& line)
{
    QString error;
    if (m_writer.write(eventTime, QDateTime::currentMSecsSinceEpoch(), line, &error))
        return;
    onStopRecordBtnClicked();
    notice(QStringLiteral("录制文件写入失败（%1），录制已停止，已写入的内容保留在文件中。").arg(error));
}

void RecorderWT::on_keyEvent(QKeyEvent* event, int winKey)
{
    const std::unique_ptr<QKeyEvent> owned(event);
    const bool press = event->type() == QEvent::KeyPress;
    const RecorderKeyAction action
        = recorderKeyAction(m_keys, winKey, press, event->isAutoRepeat(), m_hotKeys.count(winKey) != 0);
    switch (action) {
    case RecorderKeyAction::ToggleRecording:
        qDebug() << "=======================================begin or stop recording";
        if (m_keys.recording)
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
        record(quint32(event->timestamp()), keyLine(press, winKey));
        return;
    case RecorderKeyAction::Ignore:
        return;
    }
}

void RecorderWT::on_mouseEvent(QMouseEvent* event)
{
    const std::unique_ptr<QMouseEvent> owned(event);
    if (m_keys.recording)
        record(quint32(event->timestamp()), mouseLine(*event));
}

void RecorderWT::on_wheelEvent(QWheelEvent* event)
{
    const std::unique_ptr<QWheelEvent> owned(event);
    qDebug() << "wheel" << (event->angleDelta().y() > 0 ? "forward" : "backward") << "at" << event->globalPosition().toPoint();
}

void RecorderWT::toggleScript(int winKey)
{
    ScriptExeHotKeyBtn* button = m_hotKeys.at(winKey);
    const int row = rowOf(button);
    if (!m_playing) {
        execute(row);
        return;
    }
    if (row != m_playingRow)
        return;
    if (m_runner)
        m_runner->stop();
    endRun();
}

void RecorderWT::onExecuteBtnClicked(bool)
{
    const int row = rowOfSender();
    if (row < 0)
        return;
    if (m_playing) {
        notice("请等待脚本执行完成！");
        return;
    }
    execute(row);
}

void RecorderWT::execute(int row)
{
    if (m_playing || m_keys.recording || row < 0)
        return;
    const QString name = scriptName(row);
    const ScriptSettings settings = readScriptSettings(recordedSettingsFile(name));
    m_keys.recordHotKeyEnabled = false;
    m_keys.scriptHotKeysEnabled = true;
    // Recorded points are screen points, whatever mode the editor last used.
    setRunWinMode(WIN_MODE_SCREEN);
    m_playing = true;
    m_playingRow = row;
    m_failure.clear();
    QLabel* status = statusLabel(row);
    status->setText(kStatusRunning);
    status->setToolTip(QString());
    emit runStarted();

    auto* runner = new PlayScriptThread(recordedDefaultFile(name), name, settings.exeTimes, settings.exeSplitSec);
    m_runner = runner;
    hotKeyBtn(row)->setRunner(runner);
    connect(runner, &PlayScriptThread::scriptError, this, [this, runner](int run, const QString& message) {
        if (runner == m_runner && m_failure.isEmpty())
            m_failure = QStringLiteral("第%1次执行出错：%2").arg(run).arg(message);
    });
    connect(runner, &PlayScriptThread::runingOver, this, &RecorderWT::stopScript);
    connect(runner, &QThread::finished, runner, &QObject::deleteLater);
    runner->start();
}

void RecorderWT::stopScript()
{
    auto* runner = qobject_cast<PlayScriptThread*>(sender());
    if (!runner)
        return;
    runner->stop();
    if (runner == m_runner)
        endRun();
}

void RecorderWT::endRun()
{
    if (QLabel* status = statusLabel(m_playingRow)) {
        status->setText(m_failure.isEmpty() ? kStatusEnded : kStatusFailed);
        status->setToolTip(m_failure);
    }
    if (ScriptExeHotKeyBtn* button = hotKeyBtn(m_playingRow))
        button->setRunner(nullptr);
    m_playing = false;
    m_playingRow = -1;
    m_runner = nullptr;
    m_keys.recordHotKeyEnabled = true;
    m_keys.scriptHotKeysEnabled = true;
    emit runEnded();
    if (!m_failure.isEmpty())
        notice(QStringLiteral("脚本执行失败。") + m_failure);
}

void RecorderWT::onHotKeyChangeBtnClicked(bool)
{
    KeysOff keysOff(m_keys);
    KeyPressDialog dialog(m_keys.recordHotKey, this);
    if (dialog.exec() != QDialog::Accepted || dialog.key() == -1)
        return;
    const int code = dialog.key();
    if (m_hotKeys.count(code) != 0) {
        notice(kKeyTaken);
        return;
    }
    if (keyName(code).toLower() == QLatin1String("unknown"))
        return;
    m_keys.recordHotKey = code;
    m_beginBtn->setText(beginText(code));
}

void RecorderWT::onScriptExeHotKeyChangeBtnClicked(bool)
{
    KeysOff keysOff(m_keys);
    auto* button = qobject_cast<ScriptExeHotKeyBtn*>(sender());
    const int row = rowOfSender();
    if (!button || row < 0)
        return;
    KeyPressDialog dialog(button->hotKey(), this);
    if (dialog.exec() != QDialog::Accepted || dialog.key() == -1)
        return;
    const int code = dialog.key();
    if (code == m_keys.recordHotKey || m_hotKeys.count(code) != 0) {
        notice(kKeyTaken);
        return;
    }
    if (keyName(code).toLower() == QLatin1String("unknown"))
        return;
    QString error;
    if (!writeScriptSettings(recordedSettingsFile(scriptName(row)), {{singkey::HotKey, code}}, &error)) {
        notice(QStringLiteral("热键没有保存：") + error);
        return;
    }
    m_hotKeys.erase(button->hotKey());
    button->setText(hotKeyText(code));
    button->setHotKey(code);
    m_hotKeys[code] = button;
}

void RecorderWT::onSettingBtnClicked(bool)
{
    KeysOff keysOff(m_keys);
    const int row = rowOfSender();
    if (row < 0)
        return;
    const QString name = scriptName(row);
    qDebug() << "scriptName is:" << name;
    const QString ini = recordedSettingsFile(name);
    const ScriptSettings settings = readScriptSettings(ini);
    InputTimeDialog dialog(this);
    dialog.timesEdit()->setText(QString::number(settings.exeTimes));
    dialog.splitEdit()->setText(QString::number(settings.exeSplitSec));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString error;
    const QVariantMap values{{singkey::ExeTimes, dialog.timesEdit()->text().toInt()},
                             {singkey::ExeSplitSec, dialog.splitEdit()->text().toInt()}};
    if (!writeScriptSettings(ini, values, &error))
        notice(QStringLiteral("设置没有保存：") + error);
}

void RecorderWT::onUpdateNameBtnClicked(bool)
{
    KeysOff keysOff(m_keys);
    const int row = rowOfSender();
    if (row < 0)
        return;
    if (row == m_recordingRow || (m_playing && row == m_playingRow)) {
        notice("脚本正在录制或执行，请先停止再改名。");
        return;
    }
    UpdateNameDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString oldName = scriptName(row);
    const QString newName = dialog.name();
    switch (renameRecordedScript(oldName, newName)) {
    case ScriptRename::Unchanged:
        return;
    case ScriptRename::NameTaken:
        notice(ScriptNameTakenText);
        return;
    case ScriptRename::InvalidName:
    case ScriptRename::MoveFailed:
        notice(QStringLiteral("修改脚本名称失败：无法把“%1”改名为“%2”。").arg(oldName, newName));
        return;
    case ScriptRename::Renamed:
        break;
    }
    m_table->cellWidget(row, 0)->findChild<MyCheckBox*>("checkBox")->setName(newName);
    static_cast<NameWidget*>(m_table->cellWidget(row, 1))->setName(newName);
}

void RecorderWT::onDelScriptBtnClicked(bool)
{
    KeysOff keysOff(m_keys);
    const int row = rowOfSender();
    if (row < 0)
        return;
    if (row == m_recordingRow || (m_playing && row == m_playingRow)) {
        notice("脚本正在录制或执行，请先停止再删除。");
        return;
    }
    AnswerDialog question("您确定要删除当前脚本吗？", this);
    if (question.exec() != QDialog::Accepted)
        return;
    QDir folder(recordedScriptDir(scriptName(row)));
    if (folder.exists() && !folder.removeRecursively()) {
        notice("删除失败！");
        return;
    }
    m_checkGroup->removeButton(m_table->cellWidget(row, 0)->findChild<MyCheckBox*>("checkBox"));
    if (ScriptExeHotKeyBtn* button = hotKeyBtn(row))
        m_hotKeys.erase(button->hotKey());
    m_table->removeRow(row);
    if (m_playing && m_playingRow > row)
        --m_playingRow;
    if (m_recordingRow > row)
        --m_recordingRow;
}

void RecorderWT::onExportBtnClicked(bool)
{
    KeysOff keysOff(m_keys);
    QString name;
    for (int row = 0; row < m_table->rowCount() && name.isEmpty(); ++row) {
        auto* check = m_table->cellWidget(row, 0)->findChild<MyCheckBox*>("checkBox");
        if (check && check->isChecked())
            name = check->name();
    }
    if (name.isEmpty()) {
        notice("请选择要导出的脚本！");
        return;
    }
    const QString folder = chooseFolder(this);
    if (folder.isEmpty()) {
        notice("没有选择目录");
        return;
    }
    const PackageResult result = exportPackage(name, "wvr", folder, recordedScriptDir(name));
    notice(result.ok() ? QStringLiteral("脚本导出成功！") : packageFailureText("脚本导出失败：", result));
}

void RecorderWT::onImportBtnClicked(bool)
{
    KeysOff keysOff(m_keys);
    const QString file = QFileDialog::getOpenFileName(this, "打开文件",
                                                      QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                                      "*.wvr", nullptr, QFileDialog::DontUseNativeDialog);
    if (file.isEmpty())
        return;
    const QString name = packageScriptName(file);
    if (QFileInfo::exists(recordedScriptDir(name))) {
        notice("当前脚本已经存在，请先删除再导入！");
        return;
    }
    // A package may hold a script written by hand that does more than replay
    // input: the user sees what it reaches for and decides.
    const ScriptReview review = [this, &name](const QVector<ScriptFinding>& findings) {
        AnswerDialog question(scriptReviewQuestion(name, findings), this);
        return question.exec() == QDialog::Accepted;
    };
    const PackageResult result = importPackage(name, file, MyContext::recorderFolder(), review);
    if (result.error == PackageError::Declined)
        return;
    if (!result.ok()) {
        notice(packageFailureText("脚本导入失败：", result));
        return;
    }
    addRow(m_table->rowCount(), name, kStatusRecorded);
    notice("脚本导入成功");
}

void RecorderWT::notice(const QString& text)
{
    MyDialog::showNotice(text, this);
}
