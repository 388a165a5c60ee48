#include "widgets/scriptdialog.h"

#include "context/mycontext.h"
#include "context/sizepresets.h"
#include "widgets/closebtn.h"
#include "widgets/mytable.h"

#include <QDebug>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextStream>
#include <QVBoxLayout>

ScriptDialog::ScriptDialog(int index, const QString& path, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_index(index)
    , m_table(new MyTable(0, 2, this))
{
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(SizePresets::textDialog());
    setFont(MyContext::normalFont());
    setStyleSheet("QDialog{background:white;border:1px solid #3C6EFF;}");

    auto* header = new QWidget(this);
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet("QWidget{background:#3C6EFF;}");
    header->setFixedHeight(SizePresets::titleBar().height());
    auto* title = new QLabel("编辑脚本", header);
    title->setStyleSheet("QLabel{color:white;}");
    auto* close = new CloseBtn(header);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(15, 0, 5, 0);
    headerLayout->addWidget(title);
    headerLayout->addStretch();
    headerLayout->addWidget(close);

    m_table->setHorizontalHeaderLabels({"编号", "步骤"});
    // Only read: showing a script must neither need nor take the right to
    // write it.
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly | QIODevice::Text);
    qDebug() << "文件打开结果为：" << opened;
    if (opened) {
        QTextStream in(&file);
        in.setCodec("UTF-8");
        for (int number = 1; !in.atEnd(); ++number) {
            const QString line = in.readLine();
            if (line.isEmpty())
                break;
            const int row = m_table->rowCount();
            m_table->insertRow(row);
            for (const auto& [column, text] : {std::pair{0, QString::number(number)}, std::pair{1, line}}) {
                auto* item = new QTableWidgetItem(text);
                item->setTextAlignment(Qt::AlignCenter);
                m_table->setItem(row, column, item);
            }
        }
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(m_table, 1);
}
