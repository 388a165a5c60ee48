// Draws the help pictures of the command kinds at build time: each is the
// kind's own form, filled in with an example, under the kind's name and what
// it does. Run on the offscreen platform; writes kind<N>.png into the
// folder given.

#include "commands/commandstate.h"
#include "commands/hongcodes.h"
#include "context/mycontext.h"
#include "forms/addcommanddialog.h"
#include "forms/clickimgwt.h"
#include "forms/commandhelp.h"
#include "forms/getmouseposwt.h"
#include "forms/helpwt.h"
#include "forms/hoverimgwt.h"
#include "forms/ifwt.h"
#include "forms/keyclickwt.h"
#include "forms/mousepressupwt.h"
#include "forms/mousewheelscrollwt.h"
#include "forms/movetowt.h"
#include "forms/msgboxwt.h"
#include "forms/pointertapwt.h"
#include "forms/searchimgwt.h"
#include "forms/textinputwt.h"
#include "forms/waitingimgwt.h"
#include "forms/waitingwt.h"
#include "forms/whilewt.h"
#include "widgets/mycombobox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextEdit>

#include <cstdio>

// The icons the forms show (drop-down arrows, the delete button of a
// condition row).
static void initIcons()
{
    Q_INIT_RESOURCE(tarnwick);
}

namespace {

// A button as a user would cut it from the screen for the image commands.
QString exampleButton(const QString& folder)
{
    QImage image(120, 44, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor("#3C6EFF"));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(1, 1, 118, 42), 8, 8);
    painter.setPen(Qt::white);
    QFont font = MyContext::normalFont();
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, "开始游戏");
    painter.end();
    const QString path = QDir(folder).filePath("button.png");
    image.save(path);
    return path;
}

void fillExample(AddCommandDialog& dialog, int kind, const QString& button)
{
    switch (kind) {
    case hong::MoveTo: {
        auto* form = dialog.form<MoveToWT>(kind);
        form->xEdit()->setText("860");
        form->yEdit()->setText("420");
        form->xRandEdit()->setText("5");
        form->yRandEdit()->setText("5");
        break;
    }
    case hong::Waiting:
        dialog.form<WaitingWT>(kind)->secondsEdit()->setText("1.5");
        break;
    case hong::PointerTap: {
        auto* form = dialog.form<PointerTapWT>(kind);
        form->timesCom()->setCurrentIndex(1);
        form->typeCom()->setCurrentIndex(1);
        form->xEdit()->setText("860");
        form->yEdit()->setText("420");
        break;
    }
    case hong::KeyClick:
    case hong::KeyPress:
    case hong::KeyUp: {
        auto* form = dialog.form<KeyClickWT>(kind);
        form->setKey('C');
        form->modifierBoxes().at(2)->setChecked(true);
        break;
    }
    case hong::TextInput:
        dialog.form<TextInputWT>(kind)->textEdit()->setPlainText("你好，世界！");
        break;
    case hong::While: {
        auto* form = dialog.form<WhileWT>(kind);
        form->timesCom()->setCurrentIndex(1);
        form->countEdit()->setText("10");
        break;
    }
    case hong::If: {
        auto* form = dialog.form<IfWT>(kind);
        QWidget* row = form->conditionRows().constFirst();
        auto* variable = row->findChild<QComboBox*>("firstComb");
        variable->setCurrentIndex(variable->findText("rate"));
        row->findChild<QComboBox*>("secComb")->setCurrentIndex(3);
        row->findChild<QLineEdit*>("thirdEdit")->setText("80");
        break;
    }
    case hong::ClickImg:
    case hong::HoverImg:
        dialog.form<ImgFormWT>(kind)->takePicture(button);
        break;
    case hong::GetMousePos: {
        auto* form = dialog.form<GetMousePosWT>(kind);
        form->varXEdit()->setText("mx");
        form->varYEdit()->setText("my");
        break;
    }
    case hong::SearchImg: {
        auto* form = dialog.form<SearchImgWT>(kind);
        form->takePicture(button);
        form->varXEdit()->setText("found_x");
        form->varYEdit()->setText("found_y");
        form->varMatchEdit()->setText("rate");
        break;
    }
    case hong::WaitingImg: {
        auto* form = dialog.form<WaitingImgWT>(kind);
        form->takePicture(button);
        form->varXEdit()->setText("found_x");
        form->varYEdit()->setText("found_y");
        form->varMatchEdit()->setText("rate");
        break;
    }
    case hong::MsgBox:
        dialog.form<MsgBoxWT>(kind)->textEdit()->setPlainText("脚本执行完毕，请查看结果。");
        break;
    case hong::MouseWheelScroll: {
        auto* form = dialog.form<MouseWheelScrollWT>(kind);
        form->directionCom()->setCurrentIndex(1);
        form->stepEdit()->setText("3");
        break;
    }
    default:
        break;
    }
}

// The name and text above the filled form, framed like a card.
QImage compose(const CommandHelp& help, const QImage& form)
{
    const int width = 680;
    const int margin = 20;
    QFont titleFont = MyContext::largeFont();
    titleFont.setBold(true);
    const QFont textFont = MyContext::normalFont();
    const QRect textRoom(margin, 0, width - 2 * margin, 1000);
    const int titleHeight = QFontMetrics(titleFont).height();
    const int textHeight =
        QFontMetrics(textFont).boundingRect(textRoom, Qt::TextWordWrap, help.text).height();
    const QImage shown = form.width() > width - 2 * margin
        ? form.scaledToWidth(width - 2 * margin, Qt::SmoothTransformation)
        : form;
    const int formTop = margin + titleHeight + 8 + textHeight + 16;
    QImage card(width, formTop + shown.height() + margin, QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter painter(&card);
    painter.setPen(QColor("#027DF0"));
    painter.setFont(titleFont);
    painter.drawText(QRect(margin, margin, width - 2 * margin, titleHeight), Qt::AlignLeft, help.title);
    painter.setPen(QColor("#484848"));
    painter.setFont(textFont);
    painter.drawText(QRect(margin, margin + titleHeight + 8, width - 2 * margin, textHeight), Qt::TextWordWrap,
                     help.text);
    painter.drawImage(margin, formTop, shown);
    painter.setPen(QColor("#DDDDDD"));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(margin - 1, formTop - 1, shown.width() + 1, shown.height() + 1));
    return card;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    initIcons();
    QTemporaryDir data;
    if (!data.isValid())
        return 1;
    MyContext::initDataFolders(data.path(), data.path());
    MyContext::setScreenClass(1920, 1080, 96.0);
    const QString out = QDir(argv[1]).absolutePath();
    QDir().mkpath(out);
    const QString button = exampleButton(data.path());
    for (const char* name : {"found_x", "found_y", "rate"})
        registerVariable(name);

    AddCommandDialog dialog;
    bool ok = true;
    for (int kind : dialog.formKinds()) {
        if (kind == 10)
            continue;
        dialog.showForm(kind, "添加指令", "help");
        dialog.show();
        fillExample(dialog, kind, button);
        QApplication::processEvents();
        const QImage picture = compose(commandHelp(kind), dialog.grab().toImage());
        const QString path = QDir(out).filePath(QStringLiteral("kind%1.png").arg(kind));
        if (!picture.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
