#include "widgets/dialogparts.h"

#include "widgets/dialogfolder.h"

#include "context/sizepresets.h"

#include <QFileDialog>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QPushButton>

void styleDialogButtons(QPushButton* ok, QPushButton* cancel)
{
    for (QPushButton* button : {ok, cancel}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedSize(SizePresets::operBtn());
    }
    ok->setDefault(true);
    ok->setStyleSheet("QPushButton{color:white;background:#3C6EFF;border:none;border-radius:6px;}");
    cancel->setStyleSheet("QPushButton{color:#484848;background:#ECEFF9;border:none;border-radius:6px;}");
}

QFrame* shadowPanel(QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setStyleSheet("QFrame{background:white;border-radius:6px;}");
    auto* shadow = new QGraphicsDropShadowEffect(panel);
    shadow->setBlurRadius(50);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0, 60));
    panel->setGraphicsEffect(shadow);
    return panel;
}

QString chooseFolder(QWidget* parent)
{
    const QString folder = QFileDialog::getExistingDirectory(parent, "选择目录", dialogStartFolder(),
                                                             QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    rememberDialogChoice(folder);
    return folder;
}

QPushButton* linkButton(const QString& text, const char* objectName, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet("QPushButton{color:#3C6EFF;background:transparent;border:none;}");
    return button;
}
