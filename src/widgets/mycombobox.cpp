#include "widgets/mycombobox.h"

#include "context/mycontext.h"
#include "context/sizepresets.h"

#include <QStyledItemDelegate>

MyComboBox::MyComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setObjectName("itemDelegate");
    // The styled delegate lets the style sheet size and colour the items;
    // the default delegate ignores it.
    setItemDelegate(new QStyledItemDelegate(this));
    setFont(MyContext::normalFont());
    setFixedHeight(SizePresets::operBtn().height());

    const bool small = MyContext::isSmallScreen();
    const QString dropWidth = small ? "30" : "50";
    const QString arrow = small ? ":/icons/icons/down_arrow_small.png" : ":/icons/icons/down_arrow.png";
    const QString itemHeight = small ? "40" : "45";
    setStyleSheet(QString(
        "QComboBox{border:1px solid #027DF0;border-radius:5px;color:#484848;padding-left:10px;background:white;}"
        "QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:top right;width:%1px;border:none;}"
        "QComboBox::down-arrow{image:url(%2);}"
        "QComboBox QAbstractItemView{border:1px solid #027DF0;outline:0px;color:#484848;background:white;}"
        "QComboBox QAbstractItemView::item{min-height:%3px;padding-left:10px;}"
        "QComboBox QAbstractItemView::item:selected{background:#ECEFF9;color:#3C6EFF;}"
        "QScrollBar:vertical{width:6px;background:transparent;border:none;}"
        "QScrollBar::handle:vertical{background:#C8CDD8;border-radius:3px;min-height:20px;}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}")
                      .arg(dropWidth, arrow, itemHeight));
}
