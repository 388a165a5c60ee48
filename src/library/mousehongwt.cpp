#include "library/mousehongwt.h"

#include "commands/commandstate.h"
#include "context/mycontext.h"
#include "context/scriptpaths.h"
#include "context/sizepresets.h"
#include "editor/hongdialog.h"
#include "engine/playscriptthread.h"
#include "forms/inputtimedialog.h"
#include "input/globalkeyevent.h"
#include "input/keyname.h"
#include "input/keypressdialog.h"
#include "input/scriptexehotkeybtn.h"
#include "library/hongoperbtnbar.h"
#include "packages/packagenotice.h"
#include "library/scriptnames.h"
#include "library/scriptsettings.h"
#include "packages/scriptpackage.h"
#include "targeting/bindtargetwindow.h"
#include "targeting/wininfo.h"
#include "targeting/winmode.h"
#include "widgets/answerdialog.h"
#include "widgets/dialogparts.h"
#include "widgets/mycheckbox.h"
#include "widgets/mydialog.h"
#include "widgets/mytable.h"
#include "widgets/namewidget.h"
#include "widgets/operbtn.h"
#include "widgets/updatenamedialog.h"

#include <QButtonGroup>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

constexpr unsigned long kRunnerEndWaitMs = 2000;

const char* const kStatusListed = "创建成功";
const char* const kStatusRunning = "执行中";
const char* const kStatusEnded = "执行结束";
const char* const kStatusFailed = "执行失败";

QString hotKeyText(int key)
{
    return QStringLiteral("启停热键(") + (key == -1 ? QStringLiteral("无") : keyName(key)) + ')';
}

// Clears the page's idle flag for the length of a handler, so that a hot-key
// pressed meanwhile (under one of its dialogs) is ignored.
class Busy {
public:
    explicit Busy(bool& idle)
        : m_idle(idle)
        , m_was(idle)
    {
        m_idle = false;
    }
    ~Busy() { m_idle = m_was; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    bool& m_idle;
    bool m_was;
};

} // namespace

MouseHongWT::MouseHongWT(QWidget* parent)
    : QWidget(parent)
    , m_table(new MyTable(0, 4, this))
    , m_buttonBar(new HongOperBtnBar(this))
    , m_checkGroup(new QButtonGroup(this))
{
    setFont(MyContext::normalFont());
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("MouseHongWT{background:white;}");
    m_checkGroup->setExclusive(true);

    m_table->setHorizontalHeaderLabels({"", "脚本名称", "状态", "操作"});
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_table->setColumnWidth(0, SizePresets::listCheckColumn().width());
    m_table->setColumnWidth(1, SizePresets::listNameColumn().width());
    m_table->setColumnWidth(2, SizePresets::listStatusColumn().width());

    connect(m_buttonBar->createBtn(), &QPushButton::clicked, this, &MouseHongWT::onCreateScriptBtnClicked);
    connect(m_buttonBar->importBtn(), &QPushButton::clicked, this, &MouseHongWT::onImportBtnClicked);
    connect(m_buttonBar->exportBtn(), &QPushButton::clicked, this, &MouseHongWT::onExportBtnClicked);
    connect(GlobalKeyEvent::instance(), &GlobalKeyEvent::hongHotKeyEvent, this, &MouseHongWT::on_keyEvent,
            Qt::DirectConnection);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 15, 15, 5);
    layout->setSpacing(15);
    layout->addWidget(m_buttonBar);
    layout->addWidget(m_table, 1);
    loadRows();
}

MouseHongWT::~MouseHongWT()
{
    if (m_runner) {
        m_runner->stop();
        m_runner->wait(kRunnerEndWaitMs);
    }
}

void MouseHongWT::loadRows()
{
    const QStringList names = QDir(MyContext::macroFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                                        QDir::NoSort);
    for (int i = 0; i < names.size(); ++i)
        addRow(i, names.at(i));
}

void MouseHongWT::addRow(int row, const QString& name)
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
    connect(nameCell->renameBtn(), &QPushButton::clicked, this, &MouseHongWT::onUpdateNameBtnClicked);
    m_table->setCellWidget(row, 1, nameCell);

    auto* status = new QLabel(kStatusListed, m_table);
    status->setObjectName("statusLabel");
    status->setAlignment(Qt::AlignCenter);
    status->setStyleSheet("QLabel{color:red;}");
    m_table->setCellWidget(row, 2, status);

    auto* buttons = new QWidget(m_table);
    QPushButton* edit = linkButton("编辑脚本", "editScriptBtn", buttons);
    QPushButton* execute = linkButton("执行脚本", "executeBtn", buttons);
    const int key = readScriptSettings(macroSettingsFile(name)).hotKey;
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
    connect(edit, &QPushButton::clicked, this, &MouseHongWT::onEditScriptBtnClicked);
    connect(execute, &QPushButton::clicked, this, &MouseHongWT::onExecuteBtnClicked);
    connect(hotKey, &QPushButton::clicked, this, &MouseHongWT::onScriptExeHotKeyChangeBtnClicked);
    connect(setting, &QPushButton::clicked, this, &MouseHongWT::onSettingBtnClicked);
    connect(remove, &QPushButton::clicked, this, &MouseHongWT::onDelScriptBtnClicked);
    auto* buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->setSpacing(20);
    buttonLayout->addStretch();
    for (QPushButton* button : {edit, execute, static_cast<QPushButton*>(hotKey), setting, remove})
        buttonLayout->addWidget(button);
    buttonLayout->addStretch();
    m_table->setCellWidget(row, 3, buttons);
}

PlayScriptThread* MouseHongWT::runner() const
{
    return m_runner;
}

QString MouseHongWT::scriptName(int row) const
{
    QWidget* cell = m_table->cellWidget(row, 0);
    auto* check = cell ? cell->findChild<MyCheckBox*>("checkBox") : nullptr;
    return check ? check->name() : QString();
}

QLabel* MouseHongWT::statusLabel(int row) const
{
    return qobject_cast<QLabel*>(m_table->cellWidget(row, 2));
}

ScriptExeHotKeyBtn* MouseHongWT::hotKeyBtn(int row) const
{
    QWidget* cell = m_table->cellWidget(row, 3);
    return cell ? cell->findChild<ScriptExeHotKeyBtn*>("hotKeyBtn") : nullptr;
}

int MouseHongWT::rowOfSender() const
{
    auto* button = qobject_cast<QWidget*>(sender());
    QWidget* cell = button ? button->parentWidget() : nullptr;
    return cell ? m_table->indexAt(cell->pos()).row() : -1;
}

void MouseHongWT::onExecuteBtnClicked(bool)
{
    const int row = rowOfSender();
    if (row >= 0)
        execute(row);
}

void MouseHongWT::execute(int row)
{
    if (m_running)
        return;
    const QString name = scriptName(row);
    const ScriptSettings settings = readScriptSettings(macroSettingsFile(name));
    // A window-mode script whose window is not open would click wherever its
    // points fall on the screen: it does not start.
    const QSettings ini(macroSettingsFile(name), QSettings::IniFormat);
    if (!bindTargetWindow(ini)) {
        notice(QStringLiteral("找不到脚本绑定的窗口（类名：%1，标题：%2），脚本没有执行。请先打开该窗口。")
                   .arg(runWinInfo().className(), runWinInfo().title()));
        return;
    }
    m_running = true;
    m_runningRow = row;
    m_failure.clear();
    QLabel* status = statusLabel(row);
    status->setText(kStatusRunning);
    status->setToolTip(QString());
    emit runStarted();

    auto* runner = new PlayScriptThread(macroDefaultFile(name), name, settings.exeTimes, settings.exeSplitSec);
    m_runner = runner;
    hotKeyBtn(row)->setRunner(runner);
    connect(runner, &PlayScriptThread::scriptError, this, [this, runner](int run, const QString& message) {
        if (runner == m_runner && m_failure.isEmpty())
            m_failure = QStringLiteral("第%1次执行出错：%2").arg(run).arg(message);
    });
    connect(runner, &PlayScriptThread::runingOver, this, &MouseHongWT::stopScript);
    connect(runner, &QThread::finished, runner, &QObject::deleteLater);
    runner->start();
}

void MouseHongWT::stopScript()
{
    qDebug() << "begin stop script";
    auto* runner = qobject_cast<PlayScriptThread*>(sender());
    if (!runner)
        return;
    runner->stop();
    if (runner == m_runner)
        endRun();
}

void MouseHongWT::endRun()
{
    if (QLabel* status = statusLabel(m_runningRow)) {
        status->setText(m_failure.isEmpty() ? kStatusEnded : kStatusFailed);
        status->setToolTip(m_failure);
    }
    if (ScriptExeHotKeyBtn* button = hotKeyBtn(m_runningRow))
        button->setRunner(nullptr);
    m_running = false;
    m_runningRow = -1;
    m_runner = nullptr;
    emit runEnded();
    if (!m_failure.isEmpty())
        notice(QStringLiteral("脚本执行失败。") + m_failure);
}

void MouseHongWT::on_keyEvent(QKeyEvent* event, int winKey)
{
    const auto bound = m_hotKeys.find(winKey);
    const bool press = event->type() == QEvent::KeyPress && !event->isAutoRepeat();
    delete event;
    if (bound == m_hotKeys.end() || !press)
        return;
    qDebug() << "stopPlayingScript=====================," << m_idle;
    if (!m_idle)
        return;
    ScriptExeHotKeyBtn* button = bound->second;
    const int row = m_table->indexAt(button->parentWidget()->pos()).row();
    if (!m_running) {
        execute(row);
        return;
    }
    if (row != m_runningRow)
        return;
    if (m_runner)
        m_runner->stop();
    endRun();
}

void MouseHongWT::onScriptExeHotKeyChangeBtnClicked(bool)
{
    Busy busy(m_idle);
    auto* button = qobject_cast<ScriptExeHotKeyBtn*>(sender());
    const int row = rowOfSender();
    if (!button || row < 0)
        return;
    KeyPressDialog dialog(button->hotKey(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int code = dialog.key();
    if (m_hotKeys.count(code) != 0) {
        notice("当前热键已经被使用，请重新设置");
        return;
    }
    if (code != -1 && keyName(code).toLower() == QLatin1String("unknown"))
        return;
    const QString settings = macroSettingsFile(scriptName(row));
    QVariantMap values{{singkey::HotKey, code == -1 ? QVariant() : QVariant(code)}};
    QString error;
    if (!writeScriptSettings(settings, values, &error)) {
        notice(QStringLiteral("热键没有保存：") + error);
        return;
    }
    m_hotKeys.erase(button->hotKey());
    button->setText(hotKeyText(code));
    button->setHotKey(code);
    if (code != -1)
        m_hotKeys[code] = button;
}

void MouseHongWT::onUpdateNameBtnClicked(bool)
{
    Busy busy(m_idle);
    const int row = rowOfSender();
    if (row < 0)
        return;
    UpdateNameDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString oldName = scriptName(row);
    const QString newName = dialog.name();
    switch (renameMacroScript(oldName, newName)) {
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

void MouseHongWT::onSettingBtnClicked(bool)
{
    Busy busy(m_idle);
    const int row = rowOfSender();
    if (row < 0)
        return;
    const QString ini = macroSettingsFile(scriptName(row));
    const QSettings stored(ini, QSettings::IniFormat);
    InputTimeDialog dialog(this);
    for (const auto& [key, edit] : {std::pair{singkey::ExeTimes, dialog.timesEdit()},
                                    std::pair{singkey::ExeSplitSec, dialog.splitEdit()}}) {
        if (stored.contains(key))
            edit->setText(stored.value(key).toString());
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QVariantMap values{{singkey::ExeTimes, dialog.timesEdit()->text().toInt()},
                             {singkey::ExeSplitSec, dialog.splitEdit()->text().toInt()}};
    QString error;
    if (!writeScriptSettings(ini, values, &error))
        notice(QStringLiteral("设置没有保存：") + error);
}

void MouseHongWT::onDelScriptBtnClicked(bool)
{
    Busy busy(m_idle);
    const int row = rowOfSender();
    if (row < 0)
        return;
    if (m_running && row == m_runningRow) {
        notice("脚本正在执行，请先停止再删除。");
        return;
    }
    AnswerDialog question("您确定要删除当前脚本吗？", this);
    if (question.exec() != QDialog::Accepted)
        return;
    const QString name = scriptName(row);
    QDir folder(macroScriptDir(name));
    if (!folder.exists() || !folder.removeRecursively()) {
        notice("删除失败！");
        return;
    }
    m_checkGroup->removeButton(m_table->cellWidget(row, 0)->findChild<MyCheckBox*>("checkBox"));
    if (ScriptExeHotKeyBtn* button = hotKeyBtn(row))
        m_hotKeys.erase(button->hotKey());
    m_table->removeRow(row);
    if (m_running && m_runningRow > row)
        --m_runningRow;
}

void MouseHongWT::onExportBtnClicked(bool)
{
    Busy busy(m_idle);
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
        qDebug() << "没有选择目录";
        return;
    }
    const PackageResult result = exportPackage(name, "wvh", folder, macroScriptDir(name));
    notice(result.ok() ? QStringLiteral("脚本导出成功！") : packageFailureText("脚本导出失败：", result));
}

void MouseHongWT::onImportBtnClicked(bool)
{
    Busy busy(m_idle);
    const QString file = QFileDialog::getOpenFileName(this, "打开文件",
                                                      QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                                      "*.wvh", nullptr, QFileDialog::DontUseNativeDialog);
    if (file.isEmpty())
        return;
    const QString name = packageScriptName(file);
    if (QFileInfo(macroScriptDir(name)).exists()) {
        notice("当前脚本已经存在，请先删除再导入！");
        return;
    }
    // Someone else's script may do more than click and press keys: the user
    // sees what it reaches for and decides.
    const ScriptReview review = [this, &name](const QVector<ScriptFinding>& findings) {
        AnswerDialog question(scriptReviewQuestion(name, findings), this);
        return question.exec() == QDialog::Accepted;
    };
    const PackageResult result = importPackage(name, file, MyContext::macroFolder(), review);
    if (result.error == PackageError::Declined)
        return;
    if (!result.ok()) {
        notice(packageFailureText("脚本导入失败：", result));
        return;
    }
    addRow(m_table->rowCount(), name);
    notice("脚本导入成功");
}

void MouseHongWT::onCreateScriptBtnClicked(bool)
{
    Busy busy(m_idle);
    const QString name = newMacroScriptName();
    if (QFileInfo::exists(macroScriptDir(name)))
        return;
    emit editorOpened();
    clearCommandState();
    HongDialog editor(false, name, this);
    if (editor.exec() == QDialog::Accepted)
        addRow(m_table->rowCount(), editor.scriptName());
    emit editorClosed();
}

void MouseHongWT::onEditScriptBtnClicked(bool)
{
    Busy busy(m_idle);
    const int row = rowOfSender();
    if (row < 0)
        return;
    emit editorOpened();
    clearCommandState();
    HongDialog editor(true, scriptName(row), this);
    if (editor.exec() == QDialog::Accepted) {
        m_table->cellWidget(row, 0)->findChild<MyCheckBox*>("checkBox")->setName(editor.scriptName());
        static_cast<NameWidget*>(m_table->cellWidget(row, 1))->setName(editor.scriptName());
    }
    emit editorClosed();
}

void MouseHongWT::notice(const QString& text)
{
    MyDialog::showNotice(text, this);
}
