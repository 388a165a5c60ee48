#pragma once

#include "commands/imgresultobj.h"

// Searches the screen for a picture once and stores where and how well it
// was found.
class SearchImgObj : public ImgResultObj {
    Q_OBJECT
public:
    explicit SearchImgObj(QObject* parent = nullptr);

    QStringList luaLines() const override;
    QString title() const override;

    // The search reports every match, however weak; the script compares the
    // stored percentage itself.
    int matchRate() const { return 0; }
};
