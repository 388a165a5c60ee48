#include "library/mousehongwt.h"

#include "commands/commandstate.h"
#include "context/mycontext.h"
#include "context/scriptpaths.h"
#include "context/unsavedscript.h"
#include "editor/hongdialog.h"
#include "hooks/globalkeyevent.h"
#include "library/hongoperbtnbar.h"
#include "targeting/bindtargetwindow.h"
#include "targeting/runcontext.h"
#include "targeting/winmode.h"
#include "widgets/mytable.h"
#include "widgets/operbtn.h"

#include <QDebug>
#include <QKeyEvent>
#include <QSettings>

namespace {

const char* const kStatusListed = "创建成功";

const ScriptListKind kMacroScripts{
    MyContext::macroFolder,
    macroScriptDir,
    macroDefaultFile,
    macroSettingsFile,
    renameMacroScript,
    QDir::NoSort,
    "wvh",
    kStatusListed,
    "执行",
    false, // noticeWhileRunning
    false, // noticeExportCancelled
};

} // namespace

MouseHongWT::MouseHongWT(QWidget* parent)
    : ScriptListWT(kMacroScripts, parent)
    , m_buttonBar(new HongOperBtnBar(this))
{
    setButtonBar(m_buttonBar);
    connect(m_buttonBar->createBtn(), &QPushButton::clicked, this, &MouseHongWT::onCreateScriptBtnClicked);
    connect(m_buttonBar->importBtn(), &QPushButton::clicked, this, &MouseHongWT::onImportBtnClicked);
    connect(m_buttonBar->exportBtn(), &QPushButton::clicked, this, &MouseHongWT::onExportBtnClicked);
    GlobalKeyEvent::listen(KeyHook::Hong, this, [this](const QKeyEvent& event, int winKey) { on_keyEvent(event, winKey); });
    loadRows();
}

void MouseHongWT::addRow(int row, const QString& name)
{
    ScriptListWT::addRow(row, name, kStatusListed);
}

QString MouseHongWT::prepareRun(const QString& name, RunContext* context)
{
    // A window-mode script whose window is not open would click wherever its
    // points fall on the screen: it does not start.
    const QSettings ini(macroSettingsFile(name), QSettings::IniFormat);
    if (bindTargetWindow(ini, context))
        return QString();
    return QStringLiteral("找不到脚本绑定的窗口（类名：%1，标题：%2），脚本没有执行。请先打开该窗口。")
        .arg(context->windowClass, context->windowTitle);
}

void MouseHongWT::on_keyEvent(const QKeyEvent& event, int winKey)
{
    const bool press = event.type() == QEvent::KeyPress && !event.isAutoRepeat();
    if (!isHotKey(winKey) || !press)
        return;
    qDebug() << "stopPlayingScript=====================," << !dialogOpen();
    if (!dialogOpen())
        toggleScript(winKey);
}

void MouseHongWT::onCreateScriptBtnClicked(bool)
{
    const DialogOpen open(*this);
    // A name no script has yet: a second script within the same second gets
    // "-2" instead of being refused.
    const QString name = newMacroScriptName();
    emit editorOpened();
    clearCommandState();
    HongDialog editor(false, name, this);
    if (editor.exec() == QDialog::Accepted)
        addRow(table()->rowCount(), editor.scriptName());
    // The program's quit ends the editor's loop without a word from it.
    else if (isUnsavedScript(macroScriptDir(editor.scriptName())))
        QDir(macroScriptDir(editor.scriptName())).removeRecursively();
    emit editorClosed();
}

void MouseHongWT::onEditScriptBtnClicked(bool)
{
    const DialogOpen open(*this);
    const int row = rowOfSender();
    if (row < 0)
        return;
    if (isRowBusy(row)) {
        notice("脚本正在执行，请先停止再编辑。");
        return;
    }
    emit editorOpened();
    clearCommandState();
    HongDialog editor(true, scriptName(row), this);
    // A save may have renamed the folder before a later step failed; the row
    // follows the folder however the editor is left.
    editor.exec();
    renameRow(row, editor.scriptName());
    emit editorClosed();
}
