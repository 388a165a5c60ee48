#include "app/toolkittranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installToolkitTranslation(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), folder)) {
        qWarning("the toolkit's Chinese translation is not installed in %s; its dialogs speak English",
                 qUtf8Printable(folder));
        delete translator;
        return false;
    }
    return app.installTranslator(translator);
}
