#include "app/LabelLook.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Make = std::function<QWidget *(QWidget *parent)>;

/// The widget drawn on the window's dark red ground, as the window shows it.
QImage OnRedGround(const Make &make, const QSize &size)
{
    QWidget ground;
    QPalette palette = ground.palette();
    palette.setColor(QPalette::Window, QColor(128, 0, 0));
    ground.setPalette(palette);
    ground.setAutoFillBackground(true);
    ground.resize(size + QSize(4, 4));
    QWidget *widget = make(&ground);
    widget->setGeometry(QRect(QPoint(2, 2), size));
    ground.ensurePolished();
    widget->ensurePolished();
    return ground.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

QLabel *StyledLabel(QWidget *parent, const QString &text, const QString &sheet)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(sheet);
    return label;
}

} // namespace

/// The labels and captions of the main window take their colours and fonts from the widgets
/// themselves; they must look exactly as the style sheets they replace made them, in any font the
/// desktop gives the program.
class TestLabelLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QApplication::setFont(QFont()); }

    void looksAsItsStyleSheetMadeIt_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<QString>("kind");
        const QList<QPair<QString, int>> fonts = {{QStringLiteral("DejaVu Sans"), 9},
                                                  {QStringLiteral("DejaVu Sans"), 14},
                                                  {QStringLiteral("Liberation Serif"), 11},
                                                  {QStringLiteral("Liberation Mono"), 20}};
        for (const auto &[family, size] : fonts)
            for (const char *kind : {"bold label",
                                     "plain label",
                                     "title",
                                     "play label",
                                     "line",
                                     "caption",
                                     "disabled caption"})
                QTest::addRow("%s %d %s", qPrintable(family), size, kind)
                        << family << size << QString::fromLatin1(kind);
    }
    void looksAsItsStyleSheetMadeIt()
    {
        QFETCH(QString, family);
        QFETCH(int, pointSize);
        QFETCH(QString, kind);
        QApplication::setFont(QFont(family, pointSize));
        const QString text = QStringLiteral("Hot Numbers in last 1000 games");
        Make sheet;
        Make ours;
        QSize size(262, 20);
        if (kind == QLatin1String("bold label")) {
            sheet = [&](QWidget *p) {
                return StyledLabel(p, text, QStringLiteral("color: white; font-weight: bold;"));
            };
            ours = [&](QWidget *p) {
                auto *label = new QLabel(text, p);
                SetTextColour(*label, Qt::white);
                MakeBold(*label);
                return label;
            };
        } else if (kind == QLatin1String("plain label")) {
            sheet = [&](QWidget *p) {
                return StyledLabel(p, text, QStringLiteral("color: white;"));
            };
            ours = [&](QWidget *p) {
                auto *label = new QLabel(text, p);
                SetTextColour(*label, Qt::white);
                return label;
            };
        } else if (kind == QLatin1String("title")) {
            size = QSize(170, 40);
            sheet = [&](QWidget *p) {
                return StyledLabel(p,
                                   QStringLiteral("Kestrove"),
                                   QStringLiteral("color: #ffff80; font-size: 22pt; "
                                                  "font-weight: bold; font-style: italic;"));
            };
            ours = [&](QWidget *p) {
                auto *label = new QLabel(QStringLiteral("Kestrove"), p);
                SetTextColour(*label, QColor(0xff, 0xff, 0x80));
                QFont font = label->font();
                font.setPointSize(22);
                font.setBold(true);
                font.setItalic(true);
                label->setFont(font);
                return label;
            };
        } else if (kind == QLatin1String("play label")) {
            size = QSize(62, 20);
            sheet = [&](QWidget *p) {
                QLabel *label = StyledLabel(p,
                                            QStringLiteral("1.A"),
                                            QStringLiteral("QLabel { background: white; "
                                                           "color: black; }"));
                label->setAlignment(Qt::AlignCenter);
                return label;
            };
            ours = [&](QWidget *p) {
                auto *label = new QLabel(QStringLiteral("1.A"), p);
                label->setAlignment(Qt::AlignCenter);
                SetGround(*label, Qt::white);
                SetTextColour(*label, Qt::black);
                return label;
            };
        } else if (kind == QLatin1String("line")) {
            size = QSize(182, 3);
            sheet = [&](QWidget *p) {
                auto *line = new QFrame(p);
                line->setFrameShape(QFrame::HLine);
                line->setStyleSheet(QStringLiteral("color: white;"));
                return line;
            };
            ours = [&](QWidget *p) {
                auto *line = new QFrame(p);
                line->setFrameShape(QFrame::HLine);
                SetTextColour(*line, Qt::white);
                return line;
            };
        } else {
            const bool enabled = kind == QLatin1String("caption");
            sheet = [&, enabled](QWidget *p) {
                QLabel *label = StyledLabel(p,
                                            text,
                                            QStringLiteral("QLabel { background: #000080; color: "
                                                           "white; font-weight: bold; "
                                                           "padding-left: 4px; }"));
                label->setEnabled(enabled);
                return label;
            };
            ours = [&, enabled](QWidget *p) {
                auto *label = new QLabel(text, p);
                MakeTableCaption(*label);
                label->setEnabled(enabled);
                return label;
            };
        }
        const QImage expected = OnRedGround(sheet, size);
        const QImage actual = OnRedGround(ours, size);
        QCOMPARE(actual.size(), expected.size());
        QVERIFY(actual == expected);
    }
};

QTEST_MAIN(TestLabelLook)
#include "TestLabelLook.moc"
