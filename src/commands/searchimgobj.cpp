#include "commands/searchimgobj.h"

#include "commands/hongcodes.h"
#include "commands/luatext.h"

SearchImgObj::SearchImgObj(QObject* parent)
    : ImgResultObj(hong::SearchImg, parent)
{
}

QStringList SearchImgObj::luaLines() const
{
    return {assignmentLine(QStringLiteral("imgMatch"), luaNumber(matchRate()) + QStringLiteral(",0"))};
}

QString SearchImgObj::title() const
{
    return QStringLiteral("查找图像");
}
