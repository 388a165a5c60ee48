#include "editortest.h"

#include <QDragMoveEvent>
#include <QImage>

#include <functional>

namespace {

using editortest::EditorTest;

// The drop indicator as the script tree paints it while a palette command is
// dragged over it: a magenta box over a loop or condition that takes the
// command as a child, a red dot and line where it goes between rows.
class DropIndicator : public EditorTest {
protected:
    // Drags the palette command over the tree to pos without dropping it and
    // returns what the tree's viewport shows meanwhile.
    QImage hover(HongDialog& editor, const QPoint& pos)
    {
        QAbstractItemModel* palette = editor.palette()->commandTree()->model();
        const QModelIndexList found = palette->match(palette->index(0, 0), Qt::DisplayRole, "等待", 1,
                                                     Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(found.size(), 1);
        std::unique_ptr<QMimeData> mime(palette->mimeData(found));
        QWidget* viewport = editor.tree()->viewport();
        QDragEnterEvent enter(pos, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(pos, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        const QImage shown = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(viewport, &leave);
        return shown;
    }

    static bool isRed(QRgb c) { return qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90; }
    static bool isMagenta(QRgb c) { return qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) > 180; }

    static QVector<QPoint> pixels(const QImage& image, const std::function<bool(QRgb)>& colour)
    {
        QVector<QPoint> found;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (colour(image.pixel(x, y)))
                    found << QPoint(x, y);
            }
        }
        return found;
    }
};

TEST_F(DropIndicator, ABoxOverABlockAndALineBetweenRows)
{
    auto editor = openEditor(false, "indicator");
    drop(*editor, "循环", belowAll(*editor));
    drop(*editor, "鼠标点击", belowAll(*editor));
    ASSERT_EQ(editortest::describe(*editor->treeModel()), "11 16 2");
    QTreeView* tree = editor->tree();
    const QRect loop = tree->visualRect(editor->treeModel()->index(0, 0));
    const QRect click = tree->visualRect(editor->treeModel()->index(2, 0));

    struct Case {
        const char* name;
        QPoint pos;
        bool box;
        int y; // the box's top edge or the line's height
    };
    const Case cases[] = {
        {"onto the loop", loop.center(), true, loop.top()},
        {"just above the click", QPoint(loop.left() + 40, click.top() + 1), false, click.top()},
        // A click takes no child: over its middle the command goes beside it.
        {"onto the lower half of the click", QPoint(click.center().x(), click.bottom() - 2), false,
         click.bottom() + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage shown = hover(*editor, c.pos);
        const QVector<QPoint> red = pixels(shown, isRed);
        const QVector<QPoint> magenta = pixels(shown, isMagenta);
        if (c.box) {
            EXPECT_TRUE(red.isEmpty()) << red.size();
            ASSERT_FALSE(magenta.isEmpty());
            // The box's left side stands at x 5, its top on the row's top.
            const auto leftSide = std::count_if(magenta.begin(), magenta.end(), [&](const QPoint& p) {
                return qAbs(p.x() - 5) <= 1 && p.y() > loop.top() + 2 && p.y() < loop.bottom() - 2;
            });
            EXPECT_GE(leftSide, loop.height() / 2);
            const auto top = std::count_if(magenta.begin(), magenta.end(),
                                           [&](const QPoint& p) { return qAbs(p.y() - c.y) <= 1; });
            EXPECT_GE(top, shown.width() / 2);
        } else {
            EXPECT_TRUE(magenta.isEmpty()) << magenta.size();
            ASSERT_FALSE(red.isEmpty());
            const auto line = std::count_if(red.begin(), red.end(), [&](const QPoint& p) {
                return qAbs(p.y() - c.y) <= 1 && p.x() > 20;
            });
            EXPECT_GE(line, shown.width() / 2);
            // The dot: a ring of radius 6 around (10, y).
            for (const QPoint& ring : {QPoint(4, c.y), QPoint(10, c.y - 6), QPoint(10, c.y + 6)}) {
                EXPECT_TRUE(std::any_of(red.begin(), red.end(),
                                        [&](const QPoint& p) { return (p - ring).manhattanLength() <= 1; }))
                    << ring.x() << "," << ring.y();
            }
        }
    }
}

} // namespace
