#include "ui/core/ProgramIcon.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QTest>

namespace {

QString PicturePath(const QString &name)
{
    return QStringLiteral(":/icons/%1.svg").arg(name);
}

QImage Pixels(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

/// What QIcon::paint leaves on a transparent ground of `ground` pixels.
QImage Painted(const QIcon &icon, const QSize &ground, const QRect &rect, QIcon::Mode mode)
{
    QImage image(ground, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QPainter painter(&image);
    icon.paint(&painter, rect, Qt::AlignCenter, mode);
    painter.end();
    return image;
}

} // namespace

/// The program's pictures are read once and drawn by the program itself; on screen they must be
/// exactly what Qt's SVG icon engine would draw from the same files.
class TestProgramPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The pictures' resource is registered when the first one is made.
        (void)ProgramPicture(QStringLiteral("kestrove"));
        QVERIFY(!QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")}).isEmpty());
    }

    void everyPictureDrawsAsTheSvgEngineDrawsIt_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList files
                = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")});
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << QFileInfo(file).completeBaseName();
    }
    void everyPictureDrawsAsTheSvgEngineDrawsIt()
    {
        QFETCH(QString, name);
        const QIcon ours = ProgramPicture(name);
        const QIcon qts(PicturePath(name));
        QVERIFY(!qts.isNull());
        QCOMPARE(ours.isNull(), false);
        QCOMPARE(ours.availableSizes(), qts.availableSizes());
        // Square sizes of buttons, menus and the logo, and shapes that leave room on one side.
        const QList<QSize> sizes = {QSize(16, 16),
                                    QSize(22, 22),
                                    QSize(24, 24),
                                    QSize(48, 48),
                                    QSize(72, 72),
                                    QSize(40, 22),
                                    QSize(22, 40)};
        for (const QSize &size : sizes) {
            for (const QIcon::Mode mode :
                 {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
                    const QString where = QStringLiteral("%1x%2 mode %3 state %4")
                                                  .arg(size.width())
                                                  .arg(size.height())
                                                  .arg(int(mode))
                                                  .arg(int(state));
                    QVERIFY2(ours.actualSize(size, mode, state)
                                     == qts.actualSize(size, mode, state),
                             qPrintable(where));
                    QVERIFY2(Pixels(ours.pixmap(size, mode, state))
                                     == Pixels(qts.pixmap(size, mode, state)),
                             qPrintable(where));
                }
            }
            const QRect rect(QPoint(3, 2), size);
            const QSize ground = size + QSize(6, 4);
            QVERIFY(Painted(ours, ground, rect, QIcon::Normal)
                    == Painted(qts, ground, rect, QIcon::Normal));
            QVERIFY(Painted(ours, ground, rect, QIcon::Disabled)
                    == Painted(qts, ground, rect, QIcon::Disabled));
        }
    }

    void aPictureDrawnAgainIsTheSame()
    {
        // The second drawing comes from the parsed file kept, or from the pixmap cache.
        const QIcon first = ProgramPicture(QStringLiteral("ascending"));
        const QImage once = Pixels(first.pixmap(QSize(22, 22)));
        QPixmapCache::clear();
        const QIcon second = ProgramPicture(QStringLiteral("ascending"));
        QCOMPARE(Pixels(second.pixmap(QSize(22, 22))), once);
        QCOMPARE(Pixels(first.pixmap(QSize(22, 22), QIcon::Disabled)),
                 Pixels(QIcon(PicturePath(QStringLiteral("ascending")))
                                .pixmap(QSize(22, 22), QIcon::Disabled)));
    }

    void aMissingPictureIsNullAsTheSvgEngineMakesIt()
    {
        const QIcon ours = ProgramPicture(QStringLiteral("no-such-picture"));
        const QIcon qts(PicturePath(QStringLiteral("no-such-picture")));
        QCOMPARE(ours.isNull(), qts.isNull());
        QVERIFY(ours.pixmap(QSize(22, 22)).isNull());
        QCOMPARE(ours.actualSize(QSize(22, 22)), qts.actualSize(QSize(22, 22)));
    }

    void aButtonPictureFadesWhenItsCommandCannotBeUsed()
    {
        const QIcon icon = ProgramIcon(QStringLiteral("print"));
        const QImage normal = Pixels(icon.pixmap(QSize(22, 22)));
        const QImage faded = Pixels(icon.pixmap(QSize(22, 22), QIcon::Disabled));
        QCOMPARE(faded.size(), normal.size());
        // Greyed and faded to about a third of the picture's own opacity.
        int opaque = 0;
        for (int y = 0; y < normal.height(); ++y)
            for (int x = 0; x < normal.width(); ++x) {
                const int alpha = qAlpha(normal.pixel(x, y));
                QVERIFY(qAlpha(faded.pixel(x, y)) <= alpha * 35 / 100 + 1);
                opaque += alpha == 255;
            }
        QVERIFY(opaque > 0);
    }
};

QTEST_MAIN(TestProgramPictures)
#include "TestProgramPictures.moc"
