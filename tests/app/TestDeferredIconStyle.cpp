// The style the program puts over the desktop's: the menu bar no longer has Qt load the picture
// format plugins at the start, and the icons it defers are the desktop style's own.

#include "app/DeferredIconStyle.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QTest>

namespace {

bool PictureFormatPluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/imageformats/");
}

QImage Painted(const QIcon &icon, QSize size, qreal ratio, QIcon::Mode mode)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(0, 0), size), Qt::AlignCenter, mode);
    return image;
}

} // namespace

class TestDeferredIconStyle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
        DeferExtensionIcons();
        QVERIFY(qobject_cast<DeferredIconStyle *>(QApplication::style()));
    }

    void menuBarLoadsNoPictureFormatPlugin()
    {
        // First in this process: once loaded, a plugin stays.
        QVERIFY(!PictureFormatPluginLoaded());
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&File"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!PictureFormatPluginLoaded());
    }

    void extensionIconsAreTheDesktopStylesOwn_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("rightToLeft");
        const int h = QStyle::SP_ToolBarHorizontalExtensionButton;
        const int v = QStyle::SP_ToolBarVerticalExtensionButton;
        QTest::newRow("horizontal, 16") << h << 16 << 1.0 << int(QIcon::Normal) << false;
        QTest::newRow("horizontal, 8") << h << 8 << 1.0 << int(QIcon::Normal) << false;
        QTest::newRow("horizontal, 24, disabled")
                << h << 24 << 1.0 << int(QIcon::Disabled) << false;
        QTest::newRow("horizontal, 16, scaled") << h << 16 << 2.0 << int(QIcon::Active) << false;
        QTest::newRow("horizontal, right to left") << h << 16 << 1.0 << int(QIcon::Normal) << true;
        QTest::newRow("vertical, 16") << v << 16 << 1.0 << int(QIcon::Normal) << false;
        QTest::newRow("vertical, 32, scaled by a half")
                << v << 32 << 1.5 << int(QIcon::Selected) << false;
    }

    void extensionIconsAreTheDesktopStylesOwn()
    {
        QFETCH(int, which);
        QFETCH(int, size);
        QFETCH(qreal, ratio);
        QFETCH(int, mode);
        QFETCH(bool, rightToLeft);
        const auto pixmap = QStyle::StandardPixmap(which);
        const auto iconMode = QIcon::Mode(mode);
        QWidget widget;
        widget.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        auto *style = qobject_cast<DeferredIconStyle *>(QApplication::style());
        QVERIFY(style);
        const QIcon deferred = style->standardIcon(pixmap, nullptr, &widget);
        const QIcon own = style->baseStyle()->standardIcon(pixmap, nullptr, &widget);
        QVERIFY(!own.isNull());
        QCOMPARE(deferred.isNull(), own.isNull());
        const QSize wanted(size, size);
        QCOMPARE(deferred.actualSize(wanted, iconMode), own.actualSize(wanted, iconMode));
        QCOMPARE(deferred.availableSizes(iconMode), own.availableSizes(iconMode));
        QCOMPARE(deferred.pixmap(wanted, ratio, iconMode).toImage(),
                 own.pixmap(wanted, ratio, iconMode).toImage());
        QCOMPARE(Painted(deferred, wanted, ratio, iconMode), Painted(own, wanted, ratio, iconMode));
    }
};

QTEST_MAIN(TestDeferredIconStyle)
#include "TestDeferredIconStyle.moc"
