#include "packages/packagenotice.h"

namespace {

QString reasonOf(const PackageResult& result)
{
    switch (result.error) {
    case PackageError::None:
        return QString();
    case PackageError::BadName:
        return QStringLiteral("脚本名称不能用作文件夹名称");
    case PackageError::SourceMissing:
        return QStringLiteral("找不到“%1”").arg(result.detail);
    case PackageError::NothingToPack:
        return QStringLiteral("脚本文件夹中没有文件");
    case PackageError::CannotRead:
        return QStringLiteral("无法读取“%1”").arg(result.detail);
    case PackageError::CannotWrite:
        return QStringLiteral("无法写入“%1”").arg(result.detail);
    case PackageError::CipherFailed:
        return QStringLiteral("加密或解密出错");
    case PackageError::NotAPackage:
        return QStringLiteral("该文件不是脚本包");
    case PackageError::ChecksumMismatch:
        return QStringLiteral("脚本包已损坏（校验不符）");
    case PackageError::NotAnArchive:
        return QStringLiteral("脚本包已损坏（内容无法解压）");
    case PackageError::UnsafeEntry:
        return QStringLiteral("脚本包中有不安全的文件“%1”").arg(result.detail);
    case PackageError::TooLarge:
        return QStringLiteral("脚本包内容过大");
    case PackageError::TargetExists:
        return QStringLiteral("当前脚本已经存在，请先删除再导入！");
    case PackageError::Declined:
        return QStringLiteral("已取消导入");
    }
    return QString();
}

QString reachText(ScriptReach reach)
{
    switch (reach) {
    case ScriptReach::RunsPrograms:
        return QStringLiteral("运行其他程序");
    case ScriptReach::Files:
        return QStringLiteral("读写文件");
    case ScriptReach::LoadsCode:
        return QStringLiteral("加载代码");
    case ScriptReach::Debug:
        return QStringLiteral("调试库");
    }
    return QString();
}

} // namespace

QString packageFailureText(const QString& prefix, const PackageResult& result)
{
    return prefix + reasonOf(result);
}

QString scriptReviewQuestion(const QString& name, const QVector<ScriptFinding>& findings)
{
    QString text = QStringLiteral("脚本“%1”调用了脚本指令以外的功能：\n").arg(name);
    for (const ScriptFinding& finding : findings)
        text += QStringLiteral("第%1行：%2（%3）\n").arg(finding.line).arg(finding.call, reachText(finding.reach));
    text += QStringLiteral("导入后脚本受限运行：这些调用都会失败，直到您信任它。信任后它能做您能做的一切，只信任您了解的脚本。是否导入？");
    return text;
}
