#include "forms/hoverimgwt.h"

#include "commands/hoverimgobj.h"
#include "forms/commandformparts.h"

#include <QIntValidator>
#include <QLineEdit>

HoverImgWT::HoverImgWT(QWidget* parent)
    : ImgFormWT(parent)
    , m_matchEdit(formEdit(shortFieldWidth()))
{
    m_matchEdit->setValidator(new QIntValidator(1, 100, m_matchEdit));
    m_matchEdit->setText("80");
    addPictureRow();
    addRow("匹配度大于：", {m_matchEdit}, "%");
    endRows();
}

void HoverImgWT::reset()
{
    clearPreview();
}

QString HoverImgWT::validate() const
{
    if (imgName().isEmpty())
        return "请选择图片！";
    if (m_matchEdit->text().trimmed().isEmpty())
        return "匹配度不能为空！";
    return QString();
}

void HoverImgWT::fillFrom(const HongObj* command)
{
    const auto* hover = qobject_cast<const HoverImgObj*>(command);
    if (!hover)
        return;
    showCommandPicture(hover->imgName());
    m_matchEdit->setText(QString::number(hover->matchRate()));
}

HongObj* HoverImgWT::createCommand(int, QObject* parent) const
{
    auto* command = new HoverImgObj(parent);
    command->setImgName(imgName());
    command->setMatchRate(matchRate());
    return command;
}

int HoverImgWT::matchRate() const
{
    const QString text = m_matchEdit->text().trimmed();
    return text.isEmpty() ? 80 : text.toInt();
}
