#include "widgets/mytable.h"

#include "context/mycontext.h"
#include "context/sizepresets.h"

#include <QHeaderView>

MyTable::MyTable(int rows, int columns, QWidget* parent)
    : QTableWidget(rows, columns, parent)
{
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setShowGrid(false);
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFont(MyContext::normalFont());

    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(SizePresets::tableRow().height());

    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setFixedHeight(SizePresets::tableHeader().height());
    header->setStretchLastSection(true);
    if (columns > 0)
        header->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    setStyleSheet("QTableWidget{background:white;color:#484848;selection-background-color:#ECEFF9;"
                  "selection-color:#484848;}"
                  "QTableWidget::item{border-bottom:1px solid #EEF0F5;}"
                  "QHeaderView::section{background:#F6F7FB;color:#484848;border:none;}");
}
