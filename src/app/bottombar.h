#pragma once

#include <QWidget>

class LabelBtn;
class QLabel;

// The strip under the pages: the project's web address and the version.
class BottomBar : public QWidget {
    Q_OBJECT
public:
    explicit BottomBar(QWidget* parent = nullptr);

    // The address that the link opens.
    static QString webSite();

    LabelBtn* link() const { return m_link; }
    QLabel* versionLabel() const { return m_version; }

private:
    LabelBtn* m_link;
    QLabel* m_version;
};
