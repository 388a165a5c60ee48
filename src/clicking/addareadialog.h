#pragma once

#include "platform/wintypes.h"

#include <QDialog>
#include <QPoint>
#include <QVector>

class CommonMousePosWT;
class MyComboBox;
class QPushButton;
class QVBoxLayout;

// Collects the click areas of the mouse clicker: rows of two corners, each
// typed or picked with the mouse, and the order in which the areas are
// clicked. Every area is clicked at its centre. The rows stay between
// openings; the page reads the points after an accepted dialog.
//
// The rows are found by object name: each is an "areaWT" holding the corners
// "leftUpWidget" and "rightDownWidget", each corner an "xEdit" and a "yEdit".
class AddAreaDialog : public QDialog {
    Q_OBJECT
public:
    explicit AddAreaDialog(QWidget* parent = nullptr);

    // In background mode (391) picked corners are relative to the target
    // window; otherwise they are screen points.
    void setWinMode(int winMode);
    void setTargetWindow(platform::WindowHandle window);

    // The centre of every row's area, in row order; rebuilt at each call.
    QVector<QPoint> areaPoints();
    // The index of "点击顺序：": 0 random, 1 in order.
    int clickOrder() const;
    // The notice that keeps the dialog open, or an empty text.
    QString checkAreas() const;

    QList<QWidget*> areaRows() const;
    MyComboBox* clickOrderCom() const { return m_clickOrderCom; }
    QPushButton* addAreaBtn() const { return m_addAreaBtn; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    CommonMousePosWT* mousePosWT() const { return m_mousePosWT; }

public slots:
    void ok();
    void cancel();
    void onAddAreaBtn(bool checked = false);
    void onDelAreaBtn(bool checked = false);
    // A corner's "获取鼠标位置": picks that corner with the mouse.
    void onGetPosBtn(bool checked = false);

private:
    QWidget* newCorner(const QString& objectName, const QString& title, QWidget* row);

    int m_winMode;
    platform::WindowHandle m_targetWindow = 0;
    QVector<QPoint> m_points;
    MyComboBox* m_clickOrderCom;
    QWidget* m_rowsWidget;
    QVBoxLayout* m_rowsLayout;
    QPushButton* m_addAreaBtn;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    CommonMousePosWT* m_mousePosWT;
};
