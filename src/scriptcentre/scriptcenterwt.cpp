#include "scriptcentre/scriptcenterwt.h"

#include "context/mycontext.h"
#include "context/scriptpaths.h"
#include "context/sizepresets.h"
#include "scriptcentre/samplescript.h"
#include "scriptcentre/scripthelpwt.h"
#include "widgets/dialogparts.h"
#include "widgets/mydialog.h"
#include "widgets/mytable.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kPackageFileRole = Qt::UserRole;
constexpr int kCentred = Qt::AlignHCenter | Qt::AlignVCenter;

const QColor kNameColour(255, 58, 0);

QTableWidgetItem* centredItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(kCentred);
    return item;
}

} // namespace

ScriptCenterWT::ScriptCenterWT(QWidget* parent, const QString& samplesFolder)
    : QWidget(parent)
    , m_samplesFolder(samplesFolder.isEmpty() ? samplePackageDir() : samplesFolder)
    , m_table(new MyTable(0, 4, this))
{
    setFont(MyContext::normalFont());
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("ScriptCenterWT{background:white;}");

    m_table->setHorizontalHeaderLabels({"序号", "脚本名称", "上传者", "操作"});
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_table->setColumnWidth(0, SizePresets::centreNumberColumn().width());
    m_table->setColumnWidth(1, SizePresets::centreNameColumn().width());
    m_table->setColumnWidth(2, SizePresets::centreUploaderColumn().width());
    for (int row = 0; row < sampleScripts().size(); ++row)
        addRow(row);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 20, 15, 5);
    layout->setSpacing(0);
    layout->addWidget(m_table);
}

void ScriptCenterWT::addRow(int row)
{
    const SampleScript& sample = sampleScripts().at(row);
    m_table->insertRow(row);
    QTableWidgetItem* number = centredItem(sample.number);
    number->setData(kPackageFileRole, sample.packageFile);
    m_table->setItem(row, 0, number);
    for (const auto& [column, text] : {std::pair{1, sample.displayName}, std::pair{2, sample.uploader}}) {
        QTableWidgetItem* item = centredItem(text);
        item->setForeground(kNameColour);
        m_table->setItem(row, column, item);
    }

    auto* cell = new QWidget(m_table);
    QPushButton* download = linkButton("下载脚本", "downScriptBtn", cell);
    QPushButton* help = linkButton("查看脚本说明", "showScriptNoteBtn", cell);
    connect(download, &QPushButton::clicked, this, &ScriptCenterWT::onDownloadScriptBtnClicked);
    connect(help, &QPushButton::clicked, this, &ScriptCenterWT::onScriptHelpBtnClicked);
    auto* buttons = new QHBoxLayout(cell);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(download);
    buttons->addWidget(help);
    buttons->addStretch();
    m_table->setCellWidget(row, 3, cell);
}

int ScriptCenterWT::rowOfSender() const
{
    auto* button = qobject_cast<QPushButton*>(sender());
    QWidget* cell = button ? button->parentWidget() : nullptr;
    if (!cell)
        return -1;
    return m_table->indexAt(cell->pos()).row();
}

void ScriptCenterWT::onDownloadScriptBtnClicked(bool)
{
    const int row = rowOfSender();
    if (row < 0)
        return;
    const QString folder = chooseFolder(this);
    if (folder.isEmpty()) {
        qDebug() << "没有选择目录";
        return;
    }
    copyPackage(row, folder);
}

void ScriptCenterWT::copyPackage(int row, const QString& folder)
{
    const QString fileName = m_table->item(row, 0)->data(kPackageFileRole).toString();
    const QString source = m_samplesFolder + '/' + fileName;
    const QString destination = folder + '/' + fileName;
    qDebug().noquote() << "script file path======================:" << source;

    // The copy is the user's only way to the sample; a failed one must not
    // read as a success, and a file the user already has is not replaced
    // behind their back.
    if (!QFileInfo(source).isFile()) {
        MyDialog::showNotice("脚本下载失败：找不到脚本包“" + fileName + "”，请重新安装本程序。", this);
        return;
    }
    if (QFileInfo::exists(destination)) {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            this, "文件已存在", "所选目录中已有“" + fileName + "”，是否覆盖？", QMessageBox::Yes | QMessageBox::No,
            QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
        QFile existing(destination);
        if (!existing.remove()) {
            MyDialog::showNotice("脚本下载失败：无法覆盖“" + destination + "”：" + existing.errorString(), this);
            return;
        }
    }
    QFile package(source);
    if (!package.copy(destination)) {
        MyDialog::showNotice("脚本下载失败：无法写入“" + destination + "”：" + package.errorString(), this);
        return;
    }
    MyDialog::showNotice("脚本下载成功！", this);
}

void ScriptCenterWT::onScriptHelpBtnClicked(bool)
{
    const int row = rowOfSender();
    if (row < 0)
        return;
    auto* help = new ScriptHelpWT(this);
    help->show();
    help->setContent(row);
}
