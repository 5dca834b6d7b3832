#include "ui/core/GridModel.h"
#include "ui/core/GridView.h"
#include "ui/history/LogGridWidget.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTest>

namespace {

/// How one case lays out the grid; applied alike to Qt's table view and to ours.
struct Layout
{
    int rows = 30;
    int columns = 11;
    QSize size{300, 220};
    QList<int> hiddenRows;
    QList<int> hiddenColumns;
    QList<int> narrowColumns; // 9 pixels wide instead of 30
    bool headersHidden = false;
    bool rightToLeft = false;
    bool alternate = false;
    bool disabled = false;
    bool plainDelegate = false; // the program's cell painter instead of the style's
    bool closedStyle = false;   // a style that closes a grid without headers at its top and left
    bool perPixel = false;
    qreal ratio = 1;    // device pixels per widget pixel of the painted viewport (a scaled screen)
    int scrollDown = 0; // scroll bar steps
    int scrollRight = 0;
    QList<QPoint> selected; // (column, row)
    QPoint current{-1, -1};
};

/// A desktop style that draws the top and left grid lines of a grid without headers.
class ClosedGridStyle final : public QProxyStyle
{
public:
    ClosedGridStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {}
    int styleHint(StyleHint hint,
                  const QStyleOption *option,
                  const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_Table_AlwaysDrawLeftTopGridLines)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

/// A table of texts, a few with their own colours (as the program's hi-lites).
void FillModel(QStandardItemModel &model, const Layout &layout, int generation)
{
    model.setRowCount(layout.rows);
    model.setColumnCount(layout.columns);
    for (int r = 0; r < layout.rows; ++r) {
        for (int c = 0; c < layout.columns; ++c) {
            auto *item = new QStandardItem(
                    QStringLiteral("%1").arg((r * 7 + c * 3 + generation) % 50));
            item->setTextAlignment(Qt::AlignCenter);
            if ((r + c + generation) % 7 == 0)
                item->setBackground(QColor(255, 255, 0));
            if ((r * c + generation) % 5 == 1)
                item->setForeground(QColor(200, 0, 0));
            model.setItem(r, c, item);
        }
    }
}

void Shape(QTableView &view, const Layout &layout, QStyle *closedStyle)
{
    if (layout.closedStyle)
        view.setStyle(closedStyle);
    view.setFocusPolicy(Qt::NoFocus); // neither view takes the focus from the other
    view.setFixedSize(layout.size);
    view.setLayoutDirection(layout.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    view.setAlternatingRowColors(layout.alternate);
    view.setEnabled(!layout.disabled);
    if (layout.plainDelegate)
        view.setItemDelegate(new PlainCellDelegate(&view));
    if (layout.perPixel) {
        view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    }
    view.verticalHeader()->setDefaultSectionSize(17);
    view.verticalHeader()->setMinimumSectionSize(5);
    view.horizontalHeader()->setMinimumSectionSize(5);
    for (int c = 0; c < layout.columns; ++c)
        view.setColumnWidth(c, layout.narrowColumns.contains(c) ? 9 : 30);
    for (int r : layout.hiddenRows)
        view.setRowHidden(r, true);
    for (int c : layout.hiddenColumns)
        view.setColumnHidden(c, true);
    if (layout.headersHidden) {
        view.horizontalHeader()->hide();
        view.verticalHeader()->hide();
    }
    for (const QPoint &cell : layout.selected)
        view.selectionModel()->select(view.model()->index(cell.y(), cell.x()),
                                      QItemSelectionModel::Select);
    if (layout.current.x() >= 0)
        view.selectionModel()->setCurrentIndex(
                view.model()->index(layout.current.y(), layout.current.x()),
                QItemSelectionModel::NoUpdate);
}

void Scroll(QTableView &view, const Layout &layout)
{
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->value()
                                       + layout.scrollDown
                                                 * view.verticalScrollBar()->singleStep());
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value()
                                         + layout.scrollRight
                                                   * view.horizontalScrollBar()->singleStep());
}

/// The viewport painted in full, then painted again over `part` only after the data changed: a
/// partial update as the program's re-reads and selection changes cause.
QImage PaintViewport(QTableView &view,
                     QStandardItemModel &model,
                     const Layout &layout,
                     const QRegion &part)
{
    QImage image(view.viewport()->size() * layout.ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(layout.ratio);
    image.fill(Qt::magenta);
    view.viewport()->render(&image);
    if (!part.isEmpty()) {
        FillModel(model, layout, 1);
        view.viewport()->render(&image, part.boundingRect().topLeft(), part);
    }
    return image;
}

QString FirstDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("first different pixel at %1,%2: %3 against %4")
                        .arg(x)
                        .arg(y)
                        .arg(a.pixel(x, y), 8, 16)
                        .arg(b.pixel(x, y), 8, 16);
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Layout)

class TestGridView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void drawsExactlyWhatQtsTableViewDraws_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QRegion>("part");
        const QRegion none;
        Layout plain;
        QTest::newRow("larger than its window") << plain << none;
        Layout small = plain;
        small.rows = 3;
        small.columns = 2;
        QTest::newRow("smaller than its window") << small << none;
        QTest::newRow("smaller, updated beyond its cells")
                << small << QRegion(70, 10, 100, 120).united(QRegion(5, 5, 20, 8));
        Layout scrolled = plain;
        scrolled.scrollDown = 9;
        scrolled.scrollRight = 3;
        QTest::newRow("scrolled") << scrolled << none;
        Layout pixel = scrolled;
        pixel.perPixel = true;
        pixel.scrollDown = 5;
        pixel.scrollRight = 2;
        QTest::newRow("scrolled by pixels") << pixel << QRegion(13, 7, 101, 57);
        Layout end = plain;
        end.scrollDown = 1000;
        end.scrollRight = 1000;
        QTest::newRow("scrolled to the end") << end << none;
        Layout hidden = plain;
        hidden.hiddenColumns = {0, 3, 4, 10};
        hidden.hiddenRows = {1, 2, 29};
        QTest::newRow("hidden rows and columns, the last ones too") << hidden << none;
        Layout hiddenSmall = small;
        hiddenSmall.rows = 5;
        hiddenSmall.columns = 5;
        hiddenSmall.hiddenColumns = {3, 4};
        hiddenSmall.hiddenRows = {3, 4};
        QTest::newRow("hidden last rows and columns, updated beyond")
                << hiddenSmall << QRegion(40, 30, 200, 150);
        Layout slip = plain;
        slip.rows = 8;
        slip.columns = 18;
        slip.headersHidden = true;
        slip.narrowColumns = {2, 11};
        slip.hiddenColumns = {6, 7, 8, 15, 16, 17};
        slip.size = QSize(400, 200);
        QTest::newRow("no headers, as the play slips") << slip << none;
        QTest::newRow("no headers, updated in the corner") << slip << QRegion(0, 0, 40, 20);
        Layout headless = slip;
        headless.scrollDown = 0;
        headless.rows = 30;
        headless.size = QSize(200, 150);
        headless.scrollDown = 3;
        headless.scrollRight = 2;
        QTest::newRow("no headers, scrolled") << headless << none;
        Layout closed = slip;
        closed.closedStyle = true;
        QTest::newRow("no headers, closed by the style") << closed << none;
        QTest::newRow("no headers, closed by the style, updated in the corner")
                << closed << QRegion(0, 0, 40, 20).united(QRegion(100, 30, 50, 50));
        Layout closedScrolled = headless;
        closedScrolled.closedStyle = true;
        closedScrolled.hiddenColumns = {0, 1};
        QTest::newRow("no headers, closed by the style, scrolled") << closedScrolled << none;
        Layout rtl = hidden;
        rtl.rightToLeft = true;
        QTest::newRow("right to left") << rtl << QRegion(50, 20, 90, 90);
        Layout rtlSmall = small;
        rtlSmall.rightToLeft = true;
        rtlSmall.headersHidden = true;
        QTest::newRow("right to left, smaller, no headers") << rtlSmall << QRegion(150, 0, 130, 40);
        Layout rtlScrolled = scrolled;
        rtlScrolled.rightToLeft = true;
        QTest::newRow("right to left, scrolled") << rtlScrolled << none;
        Layout selected = plain;
        selected.alternate = true;
        selected.selected = {{1, 2}, {2, 2}, {3, 2}, {5, 4}};
        selected.current = {2, 2};
        QTest::newRow("alternate rows and a selection") << selected << none;
        QTest::newRow("alternate rows and a selection, partly updated")
                << selected << QRegion(0, 20, 300, 40).united(QRegion(100, 90, 30, 30));
        Layout disabled = selected;
        disabled.disabled = true;
        QTest::newRow("disabled") << disabled << none;
        Layout program = selected;
        program.plainDelegate = true;
        QTest::newRow("the program's cell painter") << program << none;
        Layout programHidden = hidden;
        programHidden.plainDelegate = true;
        programHidden.selected = {{1, 5}, {2, 5}, {5, 5}, {6, 5}};
        programHidden.scrollDown = 2;
        QTest::newRow("the program's cell painter, hidden columns, partly updated")
                << programHidden << QRegion(30, 0, 60, 200).united(QRegion(150, 60, 100, 18));
        Layout twice = programHidden;
        twice.ratio = 2;
        QTest::newRow("scaled screen") << twice << QRegion(30, 0, 60, 200);
        Layout half = scrolled;
        half.ratio = 1.5;
        half.hiddenColumns = {2, 5};
        QTest::newRow("screen scaled by a half") << half << QRegion(13, 7, 101, 57);
        Layout closedScaled = closed;
        closedScaled.ratio = 1.25;
        QTest::newRow("scaled, no headers, closed by the style") << closedScaled << none;
        Layout rtlScaled = rtl;
        rtlScaled.ratio = 2;
        QTest::newRow("scaled, right to left") << rtlScaled << QRegion(50, 20, 90, 90);
    }

    void drawsExactlyWhatQtsTableViewDraws()
    {
        QFETCH(Layout, layout);
        QFETCH(QRegion, part);
        ClosedGridStyle closedStyle;
        // Both views in one window: the same active state and palette for each.
        QWidget window;
        auto *box = new QHBoxLayout(&window);
        QStandardItemModel qtModel;
        QStandardItemModel ourModel;
        QStandardItemModel bareModel;
        FillModel(qtModel, layout, 0);
        FillModel(ourModel, layout, 0);
        FillModel(bareModel, layout, 0);
        auto *qt = new QTableView;
        auto *ours = new GridView;
        auto *bare = new QTableView; // no grid lines at all
        qt->setModel(&qtModel);
        ours->setModel(&ourModel);
        bare->setModel(&bareModel);
        bare->setGridStyle(Qt::NoPen);
        for (QTableView *view : {qt, static_cast<QTableView *>(ours), bare}) {
            box->addWidget(view);
            Shape(*view, layout, &closedStyle);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (QTableView *view : {qt, static_cast<QTableView *>(ours), bare})
            Scroll(*view, layout);
        QCOMPARE(ours->verticalScrollBar()->value(), qt->verticalScrollBar()->value());
        QCOMPARE(ours->horizontalScrollBar()->value(), qt->horizontalScrollBar()->value());

        // The whole grid: frame, headers, scroll bars, cells and lines.
        const QImage qtWhole = qt->grab().toImage();
        const QImage ourWhole = ours->grab().toImage();
        QVERIFY2(qtWhole != bare->grab().toImage(), "the case shows no grid lines to compare");
        QVERIFY2(qtWhole == ourWhole, qPrintable(FirstDifference(qtWhole, ourWhole)));

        const QImage qtPainted = PaintViewport(*qt, qtModel, layout, part);
        const QImage ourPainted = PaintViewport(*ours, ourModel, layout, part);
        QVERIFY2(qtPainted == ourPainted, qPrintable(FirstDifference(qtPainted, ourPainted)));
    }

    void programCellPainterShowsAGridModelAsItsRoles_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("disabled") << false;
    }

    void programCellPainterShowsAGridModelAsItsRoles()
    {
        // The cell painter reads a GridModel in one call per cell, any other model role by role:
        // the same cells must look the same either way.
        QFETCH(bool, enabled);
        const int rows = 12;
        const int columns = 6;
        GridModel grid(columns);
        grid.SetCellValue([](const QString &bookmark, int column) -> QString {
            const int row = BookmarkRow(bookmark, rows);
            if (column == 5)
                return {};
            return row % 4 == 3 ? QStringLiteral("") : QStringLiteral("%1").arg(row * column + 1);
        });
        grid.SetStyledColumns({1, 2, 3});
        grid.SetCellStyle([](const QString &bookmark, int column, GridCellStyle &style) {
            const int row = BookmarkRow(bookmark, rows);
            if ((row + column) % 3 == 0)
                style.background = {255, 255, 0};
            if (row % 2 == 1)
                style.foreground = {200, 0, 0};
        });
        grid.SetColumnColours(4, QColor(212, 208, 200), QColor(128, 128, 128));
        grid.SetColumnAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        for (int c = 1; c < columns; ++c)
            grid.SetColumnAlignment(c, Qt::AlignCenter);
        grid.SetRowCount(rows);

        QStandardItemModel items(rows, columns);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const QModelIndex index = grid.index(r, c);
                auto *item = new QStandardItem;
                if (const QVariant text = index.data(); text.isValid())
                    item->setText(text.toString());
                item->setBackground(index.data(Qt::BackgroundRole).value<QColor>());
                item->setForeground(index.data(Qt::ForegroundRole).value<QColor>());
                item->setTextAlignment(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()));
                items.setItem(r, c, item);
            }
        }

        QWidget window;
        auto *box = new QHBoxLayout(&window);
        auto *byRoles = new GridView;
        auto *byLook = new GridView;
        byRoles->setModel(&items);
        byLook->setModel(&grid);
        for (GridView *view : {byRoles, byLook}) {
            box->addWidget(view);
            view->setFocusPolicy(Qt::NoFocus);
            view->setFixedSize(260, 180);
            view->setItemDelegate(new PlainCellDelegate(view));
            view->verticalHeader()->setDefaultSectionSize(17);
            view->verticalHeader()->hide(); // each model numbers its rows its own way
            for (int c = 0; c < columns; ++c)
                view->setColumnWidth(c, c == 0 ? 44 : 30);
            view->setColumnHidden(2, true);
            for (int c : {0, 1, 3})
                view->selectionModel()->select(view->model()->index(4, c),
                                               QItemSelectionModel::Select);
            view->selectionModel()->setCurrentIndex(view->model()->index(4, 1),
                                                    QItemSelectionModel::NoUpdate);
            view->setEnabled(enabled);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The cells only: the header shows each model's own captions.
        const QImage roles = byRoles->viewport()->grab().toImage();
        const QImage look = byLook->viewport()->grab().toImage();
        QVERIFY2(roles == look, qPrintable(FirstDifference(roles, look)));
    }

    void keepsTheDesktopStyleForItsChildren()
    {
        // The light style is the grid's own: its headers, scroll bars and editors, and every other
        // widget, keep the application's style.
        GridView view;
        QTableView other;
        QCOMPARE(view.horizontalHeader()->style(), QApplication::style());
        QCOMPARE(view.verticalScrollBar()->style(), QApplication::style());
        QCOMPARE(other.style(), QApplication::style());
    }
};

QTEST_MAIN(TestGridView)
#include "TestGridView.moc"
