#include "ui/core/GridModel.h"
#include "ui/core/GridView.h"
#include "ui/history/LogGridWidget.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QStyleOptionSlider>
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

    void drawsItsScrollBarAsTheDesktopStyle_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("active"); // QStyle::SubControl under the mouse or pressed
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("rightToLeft");
        const int none = QStyle::SC_None;
        QTest::newRow("tall, at the top")
                << 500 << 1.0 << 0 << 100 << none << false << true << false;
        QTest::newRow("tall, in the middle")
                << 500 << 1.0 << 50 << 100 << none << false << true << false;
        QTest::newRow("tall, at the end")
                << 500 << 1.0 << 100 << 100 << none << false << true << false;
        QTest::newRow("one band and a row")
                << 89 << 1.0 << 3 << 10 << none << false << true << false;
        QTest::newRow("a long slider") << 700 << 1.0 << 1 << 2 << none << false << true << false;
        QTest::newRow("nothing to scroll")
                << 400 << 1.0 << 0 << 0 << none << false << true << false;
        QTest::newRow("slider under the mouse")
                << 400 << 1.0 << 20 << 100 << int(QStyle::SC_ScrollBarSlider) << false << true
                << false;
        QTest::newRow("slider pressed") << 400 << 1.0 << 20 << 100
                                        << int(QStyle::SC_ScrollBarSlider) << true << true << false;
        QTest::newRow("down arrow pressed")
                << 400 << 1.0 << 20 << 100 << int(QStyle::SC_ScrollBarAddLine) << true << true
                << false;
        QTest::newRow("up arrow under the mouse")
                << 400 << 1.0 << 20 << 100 << int(QStyle::SC_ScrollBarSubLine) << false << true
                << false;
        QTest::newRow("disabled") << 400 << 1.0 << 20 << 100 << none << false << false << false;
        QTest::newRow("right to left") << 400 << 1.0 << 20 << 100 << none << false << true << true;
        QTest::newRow("scaled screen") << 400 << 2.0 << 20 << 100 << none << false << true << false;
        QTest::newRow("scaled, pressed")
                << 300 << 2.0 << 70 << 100 << int(QStyle::SC_ScrollBarSlider) << true << true
                << false;
        QTest::newRow("screen scaled by a half")
                << 400 << 1.5 << 20 << 100 << none << false << true << false;
        QTest::newRow("short") << 60 << 1.0 << 2 << 5 << none << false << true << false;
    }

    void drawsItsScrollBarAsTheDesktopStyle()
    {
        // The grid's vertical scroll bar is drawn in bands; each pixel must be the one the
        // desktop's style draws, in every state the bar can show.
        QFETCH(int, height);
        QFETCH(qreal, ratio);
        QFETCH(int, value);
        QFETCH(int, maximum);
        QFETCH(int, active);
        QFETCH(bool, pressed);
        QFETCH(bool, enabled);
        QFETCH(bool, rightToLeft);
        GridView view;
        QScrollBar *bar = view.verticalScrollBar();
        bar->setRange(0, maximum);
        bar->setValue(value);
        bar->setEnabled(enabled);
        bar->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        bar->resize(bar->sizeHint().width(), height);
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.subControls = QStyle::SC_All;
        option.activeSubControls = QStyle::SubControl(active);
        if (active != QStyle::SC_None)
            option.state |= pressed ? QStyle::State_Sunken : QStyle::State_MouseOver;

        const auto draw = [&](const QStyle *style) {
            QImage image(QSize(bar->width(), height) * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(QColor(200, 120, 40)); // a background the bar must cover or keep
            QPainter painter(&image);
            style->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, bar);
            painter.end();
            return image;
        };
        QVERIFY2(bar->style() != QApplication::style(), "the bar is not drawn by the grid's style");
        const QImage ours = draw(bar->style());
        const QImage desktop = draw(QApplication::style());
        const QString difference = FirstDifference(desktop, ours);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void keepsTheDesktopStyleForItsChildren()
    {
        // The light style is the grid's own and its vertical scroll bar's, which it draws as the
        // desktop's style does (above): the headers, the other scroll bar and editors, and every
        // other widget, keep the application's style.
        GridView view;
        QTableView other;
        QCOMPARE(view.horizontalHeader()->style(), QApplication::style());
        QCOMPARE(view.horizontalScrollBar()->style(), QApplication::style());
        QCOMPARE(other.style(), QApplication::style());
        QCOMPARE(other.verticalScrollBar()->style(), QApplication::style());
    }
};

QTEST_MAIN(TestGridView)
#include "TestGridView.moc"
