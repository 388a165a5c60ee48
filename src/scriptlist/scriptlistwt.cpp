#include "scriptlist/scriptlistwt.h"

#include "context/mycontext.h"
#include "context/sizepresets.h"
#include "context/unsavedscript.h"
#include "engine/playscriptthread.h"
#include "forms/inputtimedialog.h"
#include "keys/keyname.h"
#include "keycapture/keypressdialog.h"
#include "keycapture/scriptexehotkeybtn.h"
#include "storage/scriptsettings.h"
#include "packages/packagenotice.h"
#include "packages/scriptpackage.h"
#include "packages/scripttrust.h"
#include "targeting/runcontext.h"
#include "widgets/answerdialog.h"
#include "widgets/dialogfolder.h"
#include "widgets/dialogparts.h"
#include "widgets/mycheckbox.h"
#include "widgets/mydialog.h"
#include "widgets/mytable.h"
#include "widgets/namewidget.h"
#include "widgets/updatenamedialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

namespace {

constexpr unsigned long kRunnerEndWaitMs = 2000;

const char* const kStatusRunning = "执行中";
const char* const kStatusEnded = "执行结束";
const char* const kStatusFailed = "执行失败";

QString hotKeyText(int key)
{
    return QStringLiteral("启停热键(") + (key == -1 ? QStringLiteral("无") : keyName(key)) + ')';
}

} // namespace

ScriptListWT::ScriptListWT(const ScriptListKind& kind, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_table(new MyTable(0, 4, this))
    , m_checkGroup(new QButtonGroup(this))
{
    setFont(MyContext::normalFont());
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("ScriptListWT{background:white;}");
    m_checkGroup->setExclusive(true);

    m_table->setHorizontalHeaderLabels({"", "脚本名称", "状态", "操作"});
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_table->setColumnWidth(0, SizePresets::listCheckColumn().width());
    m_table->setColumnWidth(1, SizePresets::listNameColumn().width());
    m_table->setColumnWidth(2, SizePresets::listStatusColumn().width());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 15, 15, 5);
    layout->setSpacing(15);
    layout->addWidget(m_table, 1);
}

ScriptListWT::~ScriptListWT()
{
    if (m_runner) {
        m_runner->stop();
        m_runner->wait(kRunnerEndWaitMs);
    }
}

void ScriptListWT::setButtonBar(QWidget* bar)
{
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, bar);
}

void ScriptListWT::loadRows()
{
    const QStringList names = QDir(m_kind.baseFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, m_kind.listOrder);
    int row = 0;
    for (const QString& name : names) {
        if (!isUnsavedScript(m_kind.scriptDir(name)))
            addRow(row++, name, m_kind.listedStatus);
    }
}

void ScriptListWT::addRow(int row, const QString& name, const QString& status)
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
    connect(nameCell->renameBtn(), &QPushButton::clicked, this, &ScriptListWT::onUpdateNameBtnClicked);
    m_table->setCellWidget(row, 1, nameCell);

    auto* statusCell = new QLabel(status, m_table);
    statusCell->setObjectName("statusLabel");
    statusCell->setAlignment(Qt::AlignCenter);
    statusCell->setStyleSheet("QLabel{color:red;}");
    m_table->setCellWidget(row, 2, statusCell);

    auto* buttons = new QWidget(m_table);
    QPushButton* edit = linkButton("编辑脚本", "editScriptBtn", buttons);
    QPushButton* execute = linkButton("执行脚本", "executeBtn", buttons);
    const int key = readScriptSettings(m_kind.settingsFile(name)).hotKey;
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
    QPushButton* trust = linkButton("受限 · 信任此脚本", "trustBtn", buttons);
    trust->setStyleSheet("QPushButton{color:#E6782F;background:transparent;border:none;}");
    trust->setToolTip("此脚本从脚本包导入，受限运行：不能运行程序、读写文件或加载代码。"
                      "信任后它以您的全部权限运行。");
    // Its room is kept while hidden, so that the buttons of every row line up.
    QSizePolicy keepRoom = trust->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    trust->setSizePolicy(keepRoom);
    trust->setVisible(!isScriptTrusted(m_kind.scriptDir(name)));
    connect(trust, &QPushButton::clicked, this, &ScriptListWT::onTrustBtnClicked);
    connect(edit, &QPushButton::clicked, this, &ScriptListWT::onEditScriptBtnClicked);
    connect(execute, &QPushButton::clicked, this, &ScriptListWT::onExecuteBtnClicked);
    connect(hotKey, &QPushButton::clicked, this, &ScriptListWT::onScriptExeHotKeyChangeBtnClicked);
    connect(setting, &QPushButton::clicked, this, &ScriptListWT::onSettingBtnClicked);
    connect(remove, &QPushButton::clicked, this, &ScriptListWT::onDelScriptBtnClicked);
    auto* buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->setSpacing(20);
    buttonLayout->addStretch();
    for (QPushButton* button : {edit, execute, static_cast<QPushButton*>(hotKey), setting, remove, trust})
        buttonLayout->addWidget(button);
    buttonLayout->addStretch();
    m_table->setCellWidget(row, 3, buttons);
}

PlayScriptThread* ScriptListWT::runner() const
{
    return m_runner;
}

QString ScriptListWT::scriptName(int row) const
{
    QWidget* cell = m_table->cellWidget(row, 0);
    auto* check = cell ? cell->findChild<MyCheckBox*>("checkBox") : nullptr;
    return check ? check->name() : QString();
}

QLabel* ScriptListWT::statusLabel(int row) const
{
    return qobject_cast<QLabel*>(m_table->cellWidget(row, 2));
}

ScriptExeHotKeyBtn* ScriptListWT::hotKeyBtn(int row) const
{
    QWidget* cell = m_table->cellWidget(row, 3);
    return cell ? cell->findChild<ScriptExeHotKeyBtn*>("hotKeyBtn") : nullptr;
}

QPushButton* ScriptListWT::trustBtn(int row) const
{
    QWidget* cell = m_table->cellWidget(row, 3);
    return cell ? cell->findChild<QPushButton*>("trustBtn") : nullptr;
}

int ScriptListWT::rowOf(const QWidget* cellChild) const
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

int ScriptListWT::rowOfSender() const
{
    return rowOf(qobject_cast<QWidget*>(sender()));
}

bool ScriptListWT::isPageKey(int) const
{
    return false;
}

bool ScriptListWT::isRowBusy(int row) const
{
    return m_running && row == m_runningRow;
}

void ScriptListWT::rowRemoved(int) {}

void ScriptListWT::onExecuteBtnClicked(bool)
{
    const int row = rowOfSender();
    if (row < 0)
        return;
    if (m_running) {
        if (m_kind.noticeWhileRunning)
            notice("请等待脚本执行完成！");
        return;
    }
    execute(row);
}

void ScriptListWT::execute(int row)
{
    if (m_running || row < 0)
        return;
    const QString refusal = startScript(row);
    if (!refusal.isEmpty())
        notice(refusal);
}

int ScriptListWT::rowOfScript(const QString& name) const
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (scriptName(row) == name)
            return row;
    }
    return -1;
}

QString ScriptListWT::startScript(int row)
{
    if (m_running)
        return QStringLiteral("请等待脚本执行完成！");
    if (row < 0 || row >= m_table->rowCount())
        return QStringLiteral("没有这个脚本。");
    const QString name = scriptName(row);
    RunContext context;
    const QString refusal = prepareRun(name, &context);
    if (!refusal.isEmpty())
        return refusal;
    const ScriptSettings settings = readScriptSettings(m_kind.settingsFile(name));
    m_running = true;
    m_runningRow = row;
    m_failure.clear();
    QLabel* status = statusLabel(row);
    status->setText(kStatusRunning);
    status->setToolTip(QString());
    emit runStarted();
    emit scriptStarted(name);

    auto* runner = new PlayScriptThread(m_kind.defaultFile(name), name, settings.exeTimes, settings.exeSplitSec);
    runner->setObjectName(QUuid::createUuid().toString());
    runner->setRunContext(context);
    // Read at every start: the mark is the folder's, whoever changed it.
    runner->setRestricted(!isScriptTrusted(m_kind.scriptDir(name)), importedScriptRestriction());
    m_runner = runner;
    hotKeyBtn(row)->setRunner(runner);
    connect(runner, &PlayScriptThread::scriptError, this, [this, runner](int run, const QString& message) {
        if (runner == m_runner && m_failure.isEmpty())
            m_failure = QStringLiteral("第%1次执行出错：%2").arg(run).arg(message);
    });
    connect(runner, &PlayScriptThread::runingOver, this, &ScriptListWT::stopScript);
    connect(runner, &QThread::finished, runner, &QObject::deleteLater);
    runner->start();
    return QString();
}

void ScriptListWT::toggleScript(int winKey)
{
    const auto bound = m_hotKeys.find(winKey);
    if (bound == m_hotKeys.end())
        return;
    const int row = rowOf(bound->second);
    if (!m_running) {
        execute(row);
        return;
    }
    if (row == m_runningRow)
        stopRunningScript();
}

void ScriptListWT::stopRunningScript()
{
    if (!m_running)
        return;
    if (m_runner)
        m_runner->stop();
    endRun(true);
}

void ScriptListWT::stopScript()
{
    qDebug() << "begin stop script";
    auto* runner = qobject_cast<PlayScriptThread*>(sender());
    if (!runner)
        return;
    runner->stop();
    if (runner == m_runner)
        endRun(false);
}

void ScriptListWT::endRun(bool stopped)
{
    const QString name = scriptName(m_runningRow);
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
    emit scriptEnded(name, stopped, m_failure);
    if (!m_failure.isEmpty())
        notice(QStringLiteral("脚本执行失败。") + m_failure);
}

void ScriptListWT::onScriptExeHotKeyChangeBtnClicked(bool)
{
    const DialogOpen open(*this);
    auto* button = qobject_cast<ScriptExeHotKeyBtn*>(sender());
    const int row = rowOfSender();
    if (!button || row < 0)
        return;
    KeyPressDialog dialog(button->hotKey(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog starts with the row's key, so it answers "none" only for a
    // row that has none: nothing to change.
    const int code = dialog.key();
    if (code == -1)
        return;
    if (isPageKey(code) || m_hotKeys.count(code) != 0) {
        notice("当前热键已经被使用，请重新设置");
        return;
    }
    if (keyName(code).toLower() == QLatin1String("unknown"))
        return;
    QString error;
    if (!writeScriptSettings(m_kind.settingsFile(scriptName(row)), {{singkey::HotKey, code}}, &error)) {
        notice(QStringLiteral("热键没有保存：") + error);
        return;
    }
    m_hotKeys.erase(button->hotKey());
    button->setText(hotKeyText(code));
    button->setHotKey(code);
    m_hotKeys[code] = button;
}

void ScriptListWT::onSettingBtnClicked(bool)
{
    const DialogOpen open(*this);
    const int row = rowOfSender();
    if (row < 0)
        return;
    const QString name = scriptName(row);
    qDebug() << "scriptName is:" << name;
    const QString ini = m_kind.settingsFile(name);
    const ScriptSettings settings = readScriptSettings(ini);
    InputTimeDialog dialog(this);
    dialog.timesEdit()->setText(QString::number(settings.exeTimes));
    dialog.splitEdit()->setText(QString::number(settings.exeSplitSec));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QVariantMap values{{singkey::ExeTimes, dialog.timesEdit()->text().toInt()},
                             {singkey::ExeSplitSec, dialog.splitEdit()->text().toInt()}};
    QString error;
    if (!writeScriptSettings(ini, values, &error))
        notice(QStringLiteral("设置没有保存：") + error);
}

void ScriptListWT::onUpdateNameBtnClicked(bool)
{
    const DialogOpen open(*this);
    const int row = rowOfSender();
    if (row < 0)
        return;
    if (isRowBusy(row)) {
        notice(QStringLiteral("脚本正在%1，请先停止再改名。").arg(m_kind.busyWhat));
        return;
    }
    UpdateNameDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString oldName = scriptName(row);
    const QString newName = dialog.name();
    switch (m_kind.rename(oldName, newName)) {
    case ScriptRename::Unchanged:
        return;
    case ScriptRename::NameTaken:
        notice(ScriptNameTakenText);
        return;
    case ScriptRename::NameTooLong:
        notice(scriptNameTooLongText());
        return;
    case ScriptRename::InvalidName:
    case ScriptRename::MoveFailed:
        notice(QStringLiteral("修改脚本名称失败：无法把“%1”改名为“%2”。").arg(oldName, newName));
        return;
    case ScriptRename::Renamed:
        break;
    }
    renameRow(row, newName);
}

void ScriptListWT::renameRow(int row, const QString& name)
{
    m_table->cellWidget(row, 0)->findChild<MyCheckBox*>("checkBox")->setName(name);
    static_cast<NameWidget*>(m_table->cellWidget(row, 1))->setName(name);
}

void ScriptListWT::onDelScriptBtnClicked(bool)
{
    const DialogOpen open(*this);
    const int row = rowOfSender();
    if (row < 0)
        return;
    if (isRowBusy(row)) {
        notice(QStringLiteral("脚本正在%1，请先停止再删除。").arg(m_kind.busyWhat));
        return;
    }
    AnswerDialog question("您确定要删除当前脚本吗？", this);
    if (question.exec() != QDialog::Accepted)
        return;
    // A folder that is already gone leaves only its row to remove.
    QDir folder(m_kind.scriptDir(scriptName(row)));
    if (folder.exists() && !folder.removeRecursively()) {
        notice("删除失败！");
        return;
    }
    m_checkGroup->removeButton(m_table->cellWidget(row, 0)->findChild<MyCheckBox*>("checkBox"));
    if (ScriptExeHotKeyBtn* button = hotKeyBtn(row))
        m_hotKeys.erase(button->hotKey());
    m_table->removeRow(row);
    if (m_running && m_runningRow > row)
        --m_runningRow;
    rowRemoved(row);
}

void ScriptListWT::onTrustBtnClicked(bool)
{
    const DialogOpen open(*this);
    const int row = rowOfSender();
    if (row < 0)
        return;
    const QString name = scriptName(row);
    AnswerDialog question(QStringLiteral("信任脚本“%1”后，它以您的全部权限运行：可以运行程序、读写您的文件。"
                                         "只信任您了解的脚本。是否信任？")
                              .arg(name),
                          this);
    if (question.exec() != QDialog::Accepted)
        return;
    QString error;
    if (!setScriptTrusted(m_kind.scriptDir(name), true, &error)) {
        notice(QStringLiteral("没有信任此脚本：无法删除") + error);
        return;
    }
    if (QPushButton* button = trustBtn(row))
        button->hide();
}

void ScriptListWT::onExportBtnClicked(bool)
{
    const DialogOpen open(*this);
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
        if (m_kind.noticeExportCancelled)
            notice("没有选择目录");
        return;
    }
    const PackageResult result = exportPackage(name, m_kind.packageSuffix, folder, m_kind.scriptDir(name));
    notice(result.ok() ? QStringLiteral("脚本导出成功！") : packageFailureText("脚本导出失败：", result));
}

void ScriptListWT::onImportBtnClicked(bool)
{
    const DialogOpen open(*this);
    const QString file
        = QFileDialog::getOpenFileName(this, "打开文件", dialogStartFolder(), QStringLiteral("*.") + m_kind.packageSuffix,
                                       nullptr, QFileDialog::DontUseNativeDialog);
    if (file.isEmpty())
        return;
    rememberDialogChoice(file);
    const QString name = packageScriptName(file);
    if (QFileInfo::exists(m_kind.scriptDir(name))) {
        notice("当前脚本已经存在，请先删除再导入！");
        return;
    }
    // Someone else's script runs restricted. When it reaches for more than
    // clicks and keys, the user sees what, and may trust it at once.
    const ScriptReview review = [this, &name](const QVector<ScriptFinding>& findings) -> std::optional<ImportTrust> {
        AnswerDialog question(scriptReviewQuestion(name, findings), this);
        QCheckBox* trust = question.addOption("信任此脚本，允许它做上述事情");
        trust->setObjectName("trustOption");
        if (question.exec() != QDialog::Accepted)
            return std::nullopt;
        return trust->isChecked() ? ImportTrust::Trusted : ImportTrust::Restricted;
    };
    const PackageResult result = importPackage(name, file, m_kind.baseFolder(), review);
    if (result.error == PackageError::Declined)
        return;
    if (!result.ok()) {
        notice(packageFailureText("脚本导入失败：", result));
        return;
    }
    addRow(m_table->rowCount(), name, m_kind.listedStatus);
    notice("脚本导入成功");
}

void ScriptListWT::notice(const QString& text)
{
    MyDialog::showNotice(text, this);
}
