#pragma once

#include "packages/packageresult.h"
#include "packages/scriptscan.h"

#include <QString>
#include <QVector>

// The notice of a package operation that failed, in the pages' words:
// "脚本导出失败：" or "脚本导入失败：" followed by the reason.
QString packageFailureText(const QString& prefix, const PackageResult& result);

// The question asked before importing a package whose script reaches beyond
// the script API: which calls, on which lines, and that the script will run
// restricted, where they fail, until the user trusts it.
QString scriptReviewQuestion(const QString& name, const QVector<ScriptFinding>& findings);
