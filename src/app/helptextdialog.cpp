#include "app/helptextdialog.h"

#include "context/mycontext.h"
#include "context/sizepresets.h"

#include <QIcon>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpTextDialog::HelpTextDialog(const QString& title, const QString& html, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(title);
    setWindowIcon(QIcon(":/icons/icons/note.png"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(SizePresets::textDialog());
    setFont(MyContext::normalFont());

    auto* browser = new QTextBrowser(this);
    browser->setOpenExternalLinks(true);
    browser->setFrameShape(QFrame::NoFrame);
    browser->setHtml(html);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 15, 20, 15);
    layout->addWidget(browser);
}

QString HelpTextDialog::courseText()
{
    return QStringLiteral(
        "<h3>使用教程</h3>"
        "<p>每个页面的热键只在该页面显示时有效，切换页面即切换热键。</p>"
        "<p><b>鼠标连点</b>：选择鼠标按键、单击或双击、连点速度和连点位置，按热键（默认 F8）开始，"
        "再按一次停止。连点期间主窗口会隐藏到托盘（没有托盘的桌面上改为最小化）。"
        "“超级后台连点”把点击发送给拖动准星选中的窗口，不会移动您的鼠标。</p>"
        "<p><b>键盘连点</b>：选择按键和可选的组合键、按键间隔，按热键开始和停止。</p>"
        "<p><b>脚本录制</b>：按录制热键开始录制，鼠标和键盘操作会写成可以重复执行的脚本。</p>"
        "<p><b>鼠标宏</b>：在编辑器里把指令拖进脚本树，设置每条指令，保存后用脚本热键执行。"
        "窗口模式下坐标和找图都相对于选中的窗口。</p>"
        "<p><b>宏脚本市场</b>：下载示例脚本包，然后在“鼠标宏”页面导入。</p>"
        "<p>更详细的说明见程序源码附带的 README 文件。</p>");
}

QString HelpTextDialog::contactText()
{
    return QStringLiteral(
               "<h3>联系我们</h3>"
               "<p>Tarnwick 是一个开源的桌面自动化工具，没有客服电话。</p>"
               "<p>遇到问题时，请在项目的问题跟踪中提交反馈，写明：</p>"
               "<ul><li>版本号 %1；</li>"
               "<li>桌面环境（X11 或 XWayland，使用的窗口管理器）；</li>"
               "<li>操作步骤、预期结果和实际结果；</li>"
               "<li>相关的脚本包（.wvh 或 .wvr）。</li></ul>"
               "<p>项目主页：tarnwick.example.org（示例地址，请以 README 中的说明为准）。</p>")
        .arg(MyContext::version());
}
