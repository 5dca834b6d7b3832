#include "ui/core/GridModel.h"

#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

/// A window's data as the grid sees it: a row count and a table of texts.
struct FakeTable
{
    int rows = 0;
    QStringList refused;                   // values the before-update refuses
    QList<QPair<QString, QString>> stored; // (bookmark, text) stored by the after-update

    CellValueFunction Values() const
    {
        return [this](const QString &bookmark, int column) -> QString {
            const int row = BookmarkRow(bookmark, rows);
            if (row == OutsideRows || column > 2)
                return {};
            return QStringLiteral("%1:%2").arg(row).arg(column);
        };
    }
};

} // namespace

class TestGridModelGui : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void showsTheWindowsRowsAndValues()
    {
        FakeTable table;
        table.rows = 5;
        GridModel model(3);
        model.SetCellValue(table.Values());
        model.SetRowCount(table.rows);
        QTableView view;
        view.setModel(&model);
        QCOMPARE(view.model()->rowCount(), 5);
        QCOMPARE(model.index(4, 2).data().toString(), QStringLiteral("4:2"));
        QCOMPARE(model.CellText(QStringLiteral(" 3"), 1), QStringLiteral("3:1"));
        QVERIFY(model.CellText(QString(), 1).isNull());
    }

    void reReadKeepsTheCurrentCellAndShowsNewValues()
    {
        FakeTable table;
        table.rows = 5;
        int generation = 0;
        GridModel model(3);
        model.SetCellValue([&](const QString &bookmark, int column) {
            return QStringLiteral("%1/%2/%3").arg(bookmark.trimmed()).arg(column).arg(generation);
        });
        model.SetRowCount(table.rows);
        QTableView view;
        view.setModel(&model);
        QVERIFY(GridModel::SelectBookmark(view, QStringLiteral(" 3"), 1));
        QCOMPARE(GridModel::CurrentBookmark(view), QStringLiteral(" 3"));

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        generation = 1;
        model.ReRead();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(view.currentIndex().row(), 3);
        QCOMPARE(view.currentIndex().column(), 1);
        QCOMPARE(model.index(3, 1).data().toString(), QStringLiteral("3/1/1"));

        // A shorter table takes rows away at the end; the current row survives when it is kept.
        model.SetRowCount(4);
        QCOMPARE(view.model()->rowCount(), 4);
        QCOMPARE(GridModel::CurrentBookmark(view), QStringLiteral(" 3"));
        QVERIFY(!GridModel::SelectBookmark(view, QStringLiteral(" 4")));
        QVERIFY(!GridModel::SelectBookmark(view, QString()));
    }

    void oneRowReReadsItsValuesAndColours()
    {
        GridModel model(2);
        int generation = 0;
        model.SetCellValue([&](const QString &bookmark, int column) {
            return QStringLiteral("%1/%2/%3").arg(bookmark.trimmed()).arg(column).arg(generation);
        });
        model.SetStyledColumns({0});
        model.SetCellStyle([&](const QString &, int, GridCellStyle &style) {
            style.background = GridRgb{generation, 0, 0};
        });
        model.SetRowCount(5);
        QCOMPARE(model.index(2, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(0, 0, 0));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        generation = 9;
        model.ReReadRow(2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex(), model.index(2, 0));
        QCOMPARE(changed.first().at(1).toModelIndex(), model.index(2, 1));
        // The colours of the row asked for last are not kept past a re-read of it.
        QCOMPARE(model.index(2, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(9, 0, 0));
        QCOMPARE(model.index(2, 1).data().toString(), QStringLiteral("2/1/9"));
        model.ReReadRow(5);
        model.ReReadRow(-1);
        QCOMPARE(changed.count(), 1);
    }

    void disabledGridShowsNoRowsUntilItReReads()
    {
        FakeTable table;
        table.rows = 10;
        GridModel model(3);
        model.SetCellValue(table.Values());
        model.SetRowCount(table.rows);
        QTableView view;
        view.setModel(&model);

        model.SetEnabled(false);
        QCOMPARE(view.model()->rowCount(), 0);
        table.rows = 7;
        model.SetRowCount(7); // the load sets the new count while the grid is disabled
        model.ReRead();
        QCOMPARE(view.model()->rowCount(), 0);

        model.SetEnabled(true);
        QCOMPARE(view.model()->rowCount(), 0);
        model.ReRead();
        QCOMPARE(view.model()->rowCount(), 7);
    }

    void disabledGridFetchesNoRows()
    {
        GridModel model(1);
        FakeTable table;
        table.rows = 3;
        model.SetCellValue(table.Values());
        model.SetRowCount(3);
        struct Buffer final : GridRowBuffer
        {
            int RowsAsked() const override { return 5; }
            int ColumnCount() const override { return 1; }
            int GridColumn(int) const override { return 0; }
            void SetValue(int, int, const QString &v) override { values.append(v); }
            void SetBookmark(int, const QString &) override {}
            void SetRowsFilled(int rows) override { filled = rows; }
            QStringList values;
            int filled = -1;
        } buffer;
        int position = -1;
        model.SetEnabled(false);
        model.FetchRows(buffer, QString(), 1, &position);
        QCOMPARE(buffer.filled, -1);
        model.SetEnabled(true);
        model.FetchRows(buffer, QString(), 1, &position);
        QCOMPARE(buffer.filled, 3);
        QCOMPARE(buffer.values, (QStringList{"0:0", "1:0", "2:0"}));
        QCOMPARE(position, 0);
    }

    void styledColumnsStartBlackOnWhite()
    {
        GridModel model(3);
        model.SetRowCount(2);
        model.SetStyledColumns({1});
        QList<int> seenColumns;
        model.SetCellStyle([&](const QString &bookmark, int column, GridCellStyle &style) {
            seenColumns.append(column);
            QCOMPARE(style, GridCellStyle());
            if (bookmark == QStringLiteral(" 1"))
                style.background = {255, 0, 255};
        });
        model.SetColumnColours(2, QColor(212, 208, 200));

        QCOMPARE(model.index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
        QCOMPARE(model.index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        QCOMPARE(model.index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 255));
        // Unstyled columns never reach the window's rules.
        QCOMPARE(model.index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
        QCOMPARE(model.index(1, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(212, 208, 200));
        QVERIFY(!seenColumns.contains(0));
        QVERIFY(!seenColumns.contains(2));
    }

    void oneCallLookIsWhatTheRolesGive()
    {
        // The cell painter's one call must show exactly what the roles show, cell by cell: styled
        // and coloured columns, rows the data no longer has, and indexes of no cell.
        GridModel model(4);
        int rows = 6;
        model.SetCellValue([&](const QString &bookmark, int column) -> QString {
            const int row = BookmarkRow(bookmark, rows);
            if (row == OutsideRows || column == 3)
                return {};
            return row == 2 ? QStringLiteral("") : QStringLiteral("%1:%2").arg(row).arg(column);
        });
        model.SetStyledColumns({0, 2});
        model.SetCellStyle([](const QString &bookmark, int column, GridCellStyle &style) {
            const int row = bookmark.trimmed().toInt();
            style.background = {row * 40, column * 60, 7};
            style.foreground = {255 - row, 0, column};
        });
        model.SetColumnColours(1, QColor(212, 208, 200), QColor(128, 128, 128));
        model.SetColumnAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        model.SetColumnAlignment(2, Qt::AlignCenter);
        model.SetRowCount(rows);
        rows = 4; // the data shrank; the view has not re-read yet

        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 4; ++column) {
                const QModelIndex index = model.index(row, column);
                GridModel::CellLook look;
                QVERIFY(model.CellLookAt(index, look));
                QCOMPARE(look.text, index.data().toString());
                QCOMPARE(look.text.isNull(), !index.data().isValid());
                QCOMPARE(look.background, index.data(Qt::BackgroundRole).value<QColor>());
                QCOMPARE(look.foreground, index.data(Qt::ForegroundRole).value<QColor>());
                QCOMPARE(int(look.alignment), index.data(Qt::TextAlignmentRole).toInt());
            }
        }
        GridModel other(4);
        other.SetRowCount(6);
        GridModel::CellLook look;
        QVERIFY(!model.CellLookAt(QModelIndex(), look));
        QVERIFY(!model.CellLookAt(other.index(1, 1), look));
    }

    void eachCellFunctionKeepsItsOwnBookmark()
    {
        // A row's bookmark is made once for all its cells; a cell function that asks the model for
        // another row meanwhile must still hold its own.
        GridModel model(2);
        model.SetRowCount(5);
        QStringList seen;
        model.SetCellValue([&](const QString &bookmark, int column) -> QString {
            if (column == 0) {
                const int row = bookmark.trimmed().toInt();
                const QString below = model.index((row + 1) % 5, 1).data().toString();
                seen.append(bookmark);
                return bookmark + QLatin1Char('/') + below;
            }
            return bookmark;
        });
        QCOMPARE(model.index(3, 0).data().toString(), QStringLiteral(" 3/ 4"));
        QCOMPARE(model.index(4, 0).data().toString(), QStringLiteral(" 4/ 0"));
        QCOMPARE(model.index(4, 1).data().toString(), QStringLiteral(" 4"));
        QCOMPARE(model.index(2, 1).data().toString(), QStringLiteral(" 2"));
        QCOMPARE(seen, (QStringList{" 3", " 4"}));
        QCOMPARE(model.CellText(QStringLiteral(" 12"), 1), QStringLiteral(" 12"));
    }

    void onlyANewCaptionTellsTheHeader()
    {
        // A header change lays every view of the model out again; a re-read after every change,
        // or a caption set to what it already shows, must not cost that.
        GridModel model(3);
        model.SetRowCount(4);
        QSignalSpy header(&model, &QAbstractItemModel::headerDataChanged);
        model.ReRead();
        model.SetColumnCaption(1, QString());
        QCOMPARE(header.count(), 0);
        model.SetColumnCaption(1, QStringLiteral("+"));
        model.SetColumnCaption(1, QStringLiteral("+"));
        QCOMPARE(header.count(), 1);
        QCOMPARE(header.first().at(1).toInt(), 1);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("+"));
    }

    void typingGoesThroughTheWindowsUpdateRules()
    {
        FakeTable table;
        table.rows = 3;
        GridModel model(3);
        model.SetCellValue(table.Values());
        model.SetRowCount(3);
        model.SetColumnLocked(0, true);
        bool refusedOnce = false;
        model.SetUpdateFunctions(
                [&](const QString &, int, const QString &text) {
                    if (text != QStringLiteral("50"))
                        return true;
                    refusedOnce = true;
                    return false;
                },
                [&](const QString &bookmark, int, const QString &text) {
                    table.stored.append({bookmark, text});
                    table.rows = 2; // the window re-reads a shorter table while storing
                    model.SetRowCount(table.rows);
                });
        QTableView view;
        view.setModel(&model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);

        view.setCurrentIndex(model.index(2, 1));
        view.edit(model.index(2, 1));
        QWidget *editor = view.indexWidget(model.index(2, 1));
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("50"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(refusedOnce);
        QVERIFY(table.stored.isEmpty());
        QTRY_VERIFY(!view.indexWidget(model.index(2, 1)));
        QTest::qWait(10);

        view.edit(model.index(2, 1));
        editor = view.indexWidget(model.index(2, 1));
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("7"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(table.stored.size(), 1);
        QCOMPARE(table.stored[0].first, QStringLiteral(" 2"));
        QCOMPARE(table.stored[0].second, QStringLiteral("7"));
        QCOMPARE(view.model()->rowCount(), 2);
    }
};

QTEST_MAIN(TestGridModelGui)
#include "TestGridModel.moc"
