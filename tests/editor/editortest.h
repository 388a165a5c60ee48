#pragma once

#include "../forms/formtest.h"
#include "treedescription.h"
#include "commands/commandrow.h"
#include "commands/hongcodes.h"
#include "editor/dragdroptreewt.h"
#include "editor/hongdialog.h"
#include "editor/hongdialogcommandwt.h"
#include "forms/addcommanddialog.h"
#include "forms/getmouseposwt.h"
#include "forms/imgformwt.h"
#include "forms/keyclickwt.h"
#include "forms/mousewheelscrollwt.h"
#include "forms/movetowt.h"
#include "forms/msgboxwt.h"
#include "forms/searchimgwt.h"
#include "forms/textinputwt.h"
#include "forms/waitingimgwt.h"
#include "forms/ifwt.h"
#include "forms/pointertapwt.h"
#include "forms/waitingwt.h"
#include "forms/whilewt.h"
#include "widgets/answerdialog.h"
#include "widgets/mycombobox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMimeData>
#include <QStandardItemModel>
#include <QTimer>
#include <QTextEdit>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <utility>

// The help pictures are a resource library of their own.
inline void initHelpPictures()
{
    Q_INIT_RESOURCE(helppictures);
}

namespace editortest {

// Fills the form of a kind with acceptable values, as a user would; the
// image forms take the picture file given.
inline void fillForm(AddCommandDialog* dialog, int kind, const QString& picture = QString())
{
    switch (kind) {
    case hong::MoveTo: {
        auto* form = dialog->form<MoveToWT>(kind);
        form->typeCom()->setCurrentIndex(form->typeCom()->findData(hong::PosFixed));
        form->xEdit()->setText("100");
        form->yEdit()->setText("100");
        break;
    }
    case hong::Waiting:
        dialog->form<WaitingWT>(kind)->secondsEdit()->setText("0.01");
        break;
    case hong::PointerTap: {
        auto* form = dialog->form<PointerTapWT>(kind);
        form->typeCom()->setCurrentIndex(form->typeCom()->findData(hong::PosFixed));
        form->xEdit()->setText("120");
        form->yEdit()->setText("80");
        break;
    }
    case hong::MouseWheelScroll: {
        auto* form = dialog->form<MouseWheelScrollWT>(kind);
        form->directionCom()->setCurrentIndex(form->directionCom()->findData(hong::WheelDown));
        form->stepEdit()->setText("3");
        break;
    }
    case hong::KeyClick:
        dialog->form<KeyClickWT>(kind)->setKey(65);
        break;
    case hong::KeyPress:
    case hong::KeyUp:
        dialog->form<KeyClickWT>(kind)->setKey(66);
        break;
    case hong::TextInput:
        dialog->form<TextInputWT>(kind)->textEdit()->setPlainText("你好");
        break;
    case hong::GetMousePos: {
        auto* form = dialog->form<GetMousePosWT>(kind);
        form->varXEdit()->setText("px");
        form->varYEdit()->setText("py");
        break;
    }
    case hong::ClickImg:
    case hong::HoverImg:
        dialog->form<ImgFormWT>(kind)->takePicture(picture);
        break;
    case hong::SearchImg: {
        auto* form = dialog->form<SearchImgWT>(kind);
        form->takePicture(picture);
        form->varXEdit()->setText("sx");
        form->varYEdit()->setText("sy");
        form->varMatchEdit()->setText("sm");
        break;
    }
    case hong::WaitingImg: {
        auto* form = dialog->form<WaitingImgWT>(kind);
        form->takePicture(picture);
        form->timeoutEdit()->setText("2");
        form->varXEdit()->setText("wx");
        form->varYEdit()->setText("wy");
        form->varMatchEdit()->setText("wm");
        break;
    }
    case hong::If: {
        QWidget* row = dialog->form<IfWT>(kind)->conditionRows().value(0);
        auto* variable = row->findChild<QComboBox*>("firstComb");
        variable->setCurrentIndex(1);
        auto* oper = row->findChild<QComboBox*>("secComb");
        oper->setCurrentIndex(oper->findData(hong::OperEqual));
        row->findChild<QLineEdit*>("thirdEdit")->setText("1");
        break;
    }
    case hong::MsgBox:
        dialog->form<MsgBoxWT>(kind)->textEdit()->setPlainText("完成");
        break;
    default:
        break;
    }
}

// The editor of a script on the simulated desktop, shown (not executed) so
// that the test drives it; its modal forms and questions are answered by
// the functions set here, from their own modal loops.
class EditorTest : public formtest::FormTest {
protected:
    EditorTest()
    {
        initHelpPictures();
        m_answerer.setInterval(5);
        QObject::connect(&m_answerer, &QTimer::timeout, [this] { answerModal(); });
        m_answerer.start();
    }

    std::unique_ptr<HongDialog> openEditor(bool isEdit, const QString& name)
    {
        auto editor = std::make_unique<HongDialog>(isEdit, name);
        editor->show();
        // The condition form needs a variable to compare; the editor
        // started with a clean registry.
        registerVariable("v");
        return editor;
    }

    // Where a drop lands: below every row, onto a row, or just above a row.
    static QPoint belowAll(HongDialog& editor)
    {
        QWidget* viewport = editor.tree()->viewport();
        return QPoint(60, viewport->height() - 5);
    }
    static QPoint onto(HongDialog& editor, const QModelIndex& index)
    {
        return editor.tree()->visualRect(index).center();
    }
    static QPoint above(HongDialog& editor, const QModelIndex& index)
    {
        const QRect rect = editor.tree()->visualRect(index);
        return QPoint(rect.left() + 40, rect.top() + 1);
    }

    // Drags a palette command onto the tree at pos and lets the editor
    // handle it (its form is answered from the modal loop). The drag enters
    // and moves first, as a real one does: the view takes only a drop whose
    // drag it accepted.
    void drop(HongDialog& editor, const QString& command, const QPoint& pos)
    {
        QTreeWidget* palette = editor.palette()->commandTree();
        QAbstractItemModel* model = palette->model();
        const QModelIndexList found = model->match(model->index(0, 0), Qt::DisplayRole, command, 1,
                                                   Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << command.toStdString();
        std::unique_ptr<QMimeData> mime(model->mimeData(found));
        QDragEnterEvent enter(pos, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor.tree()->viewport(), &enter);
        QDragMoveEvent move(pos, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(editor.tree()->viewport(), &move);
        QDropEvent event(pos, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        event.setDropAction(Qt::CopyAction);
        QCoreApplication::sendEvent(editor.tree()->viewport(), &event);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    void answerModal()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* form = qobject_cast<AddCommandDialog*>(modal)) {
            ++m_formsShown;
            if (m_cancelForm) {
                form->cancel();
            } else {
                if (m_nextFill)
                    std::exchange(m_nextFill, nullptr)(form);
                else
                    fillForm(form, form->kind(), m_picture);
                form->ok();
            }
        } else if (auto* question = qobject_cast<AnswerDialog*>(modal)) {
            m_questions << question->text();
            if (!m_answers.isEmpty())
                m_answers.takeFirst()(question);
            else
                question->cancel();
        }
    }

    QTimer m_answerer;
    // Fills the next form instead of fillForm.
    std::function<void(AddCommandDialog*)> m_nextFill;
    // The picture file the image forms take.
    QString m_picture;
    int m_formsShown = 0;
    bool m_cancelForm = false;
    // Each question takes the next answer; without one it is cancelled.
    QList<std::function<void(AnswerDialog*)>> m_answers;
    QStringList m_questions;
};

} // namespace editortest
