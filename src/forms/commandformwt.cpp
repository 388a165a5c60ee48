#include "forms/commandformwt.h"

#include "context/mycontext.h"
#include "context/sizepresets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

int labelWidth()
{
    return MyContext::isSmallScreen() ? 120 : 140;
}

} // namespace

CommandFormWT::CommandFormWT(QWidget* parent)
    : QWidget(parent)
    , m_rows(new QVBoxLayout(this))
{
    setFont(MyContext::normalFont());
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(MyContext::isSmallScreen() ? 8 : 12);
}

QString CommandFormWT::validate() const
{
    return QString();
}

QWidget* CommandFormWT::addRow(const QString& label, std::initializer_list<QWidget*> fields, const QString& unit)
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* title = new QLabel(label, row);
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    title->setFixedWidth(labelWidth());
    // As high as one line of fields, so that the label stands beside the
    // first line of a taller field (a text box, a preview) too.
    title->setFixedHeight(SizePresets::operBtn().height());
    layout->addWidget(title, 0, Qt::AlignTop);
    for (QWidget* field : fields) {
        field->setParent(row);
        layout->addWidget(field, 0, Qt::AlignTop);
    }
    if (!unit.isEmpty()) {
        auto* unitLabel = new QLabel(unit, row);
        unitLabel->setFixedHeight(SizePresets::operBtn().height());
        layout->addWidget(unitLabel, 0, Qt::AlignTop);
    }
    layout->addStretch();
    m_rows->addWidget(row);
    return row;
}

void CommandFormWT::endRows()
{
    m_rows->addStretch();
}
