#include "ui/core/ProgramIcon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QMutex>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>

// The pictures are compiled into the window library, which a linker may leave out of a program
// unless something asks for them.
static void LoadProgramPictures()
{
    Q_INIT_RESOURCE(kestrove);
}

namespace {

/// One picture file, parsed the first time it is drawn or measured and kept for the rest of the
/// run: the pictures never change, and Qt's own engine reads and parses the file again for every
/// size and mode it draws (and once more when the icon is made, only to see that it is valid).
/// A start may draw some pictures ahead on a helper thread, so every use takes the lock.
class ParsedPicture
{
public:
    explicit ParsedPicture(QString path)
        : m_path(std::move(path))
    {}

    /// The picture's own size scaled into `size`, keeping its shape; invalid when the file is
    /// missing or not a picture.
    QSize DrawnSize(const QSize &size)
    {
        const QMutexLocker lock(&m_mutex);
        QSvgRenderer *renderer = Renderer();
        if (!renderer)
            return QSize();
        QSize drawn = renderer->defaultSize();
        if (!drawn.isNull())
            drawn.scale(size, Qt::KeepAspectRatio);
        return drawn.isEmpty() ? QSize() : drawn;
    }

    /// The picture drawn in `drawn` pixels on a transparent ground, as the SVG engine draws it.
    QImage Drawn(const QSize &drawn)
    {
        const QMutexLocker lock(&m_mutex);
        const auto prepared = m_prepared.constFind(drawn);
        if (prepared != m_prepared.constEnd())
            return *prepared;
        QImage image(drawn, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        if (QSvgRenderer *renderer = Renderer()) {
            QPainter painter(&image);
            renderer->render(&painter);
        }
        return image;
    }

    /// Draws the picture in the drawn size for `size` and keeps it for the drawings asked later.
    void Prepare(const QSize &size)
    {
        const QSize drawn = DrawnSize(size);
        if (!drawn.isValid())
            return;
        const QImage image = Drawn(drawn);
        const QMutexLocker lock(&m_mutex);
        m_prepared.insert(drawn, image);
    }

    const QString &Path() const { return m_path; }

private:
    QSvgRenderer *Renderer()
    {
        if (!m_renderer) {
            m_renderer = std::make_unique<QSvgRenderer>(m_path);
            m_valid = m_renderer->isValid();
            // Parsed on a helper thread, it still belongs to the window thread that draws it.
            if (QCoreApplication *app = QCoreApplication::instance())
                m_renderer->moveToThread(app->thread());
        }
        return m_valid ? m_renderer.get() : nullptr;
    }

    QMutex m_mutex;
    QString m_path;
    std::unique_ptr<QSvgRenderer> m_renderer;
    bool m_valid = false;
    QHash<QSize, QImage> m_prepared;
};

std::shared_ptr<ParsedPicture> PictureFile(const QString &path)
{
    static QMutex mutex;
    // Kept to the very end of the process, so that a picture drawn ahead is still there when the
    // window first asks for it, and nothing of Qt's is touched after the application has gone.
    static auto *known = new QHash<QString, std::shared_ptr<ParsedPicture>>;
    const QMutexLocker lock(&mutex);
    std::shared_ptr<ParsedPicture> &picture = (*known)[path];
    if (!picture)
        picture = std::make_shared<ParsedPicture>(path);
    return picture;
}

QString PicturePath(const QString &name)
{
    static const bool loaded = (LoadProgramPictures(), true);
    Q_UNUSED(loaded);
    return QStringLiteral(":/icons/%1.svg").arg(name);
}

/// Draws a picture the way the SVG icon engine does: the picture's own size scaled into the size
/// asked for, keeping its shape, on a transparent ground; every mode but Normal is the desktop
/// style's form of the normal drawing (greyed, tinted). Drawn forms are kept in the pixmap cache.
class ParsedPictureEngine final : public QIconEngine
{
public:
    explicit ParsedPictureEngine(std::shared_ptr<ParsedPicture> picture)
        : m_picture(std::move(picture))
    {}

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return m_picture->DrawnSize(size);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize drawn = actualSize(size, mode, state);
        if (!drawn.isValid())
            return QPixmap();
        const QString key = QStringLiteral("kestrove_picture_%1_%2x%3_%4")
                                    .arg(m_picture->Path())
                                    .arg(drawn.width())
                                    .arg(drawn.height())
                                    .arg(int(mode));
        QPixmap pm;
        if (QPixmapCache::find(key, &pm))
            return pm;
        pm = QPixmap::fromImage(m_picture->Drawn(drawn));
        if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &option);
            if (!generated.isNull())
                pm = generated;
        }
        QPixmapCache::insert(key, pm);
        return pm;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        QSize size = rect.size();
        if (painter->device())
            size *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

    bool isNull() override { return !m_picture->DrawnSize(QSize(1, 1)).isValid(); }

    QIconEngine *clone() const override { return new ParsedPictureEngine(*this); }

private:
    std::shared_ptr<ParsedPicture> m_picture;
};

/// Draws the picture only in the sizes and modes a button asks for, when it asks: drawing every
/// picture of the toolbar in every size up front was half the cost of starting the program.
/// Greying alone leaves pictures drawn in greys (the printer) looking usable, so a command that
/// cannot be used is shown faded as well.
class FadedWhenDisabledEngine final : public QIconEngine
{
public:
    explicit FadedWhenDisabledEngine(QIcon drawn)
        : m_drawn(std::move(drawn))
    {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap p = pixmap(rect.size() * ratio, mode, state);
        p.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, p);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        if (mode != QIcon::Disabled)
            return m_drawn.pixmap(size, mode, state);
        const quint64 key = (quint64(quint32(size.width())) << 32) | quint32(size.height());
        if (const auto cached = m_faded.constFind(key); cached != m_faded.constEnd())
            return *cached;
        const QPixmap grey = m_drawn.pixmap(size, QIcon::Disabled, state);
        QPixmap faded(grey.size());
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(0.35);
        painter.drawPixmap(0, 0, grey);
        painter.end();
        m_faded.insert(key, faded);
        return faded;
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_drawn.actualSize(size, mode, state);
    }

    QIconEngine *clone() const override { return new FadedWhenDisabledEngine(*this); }

private:
    QIcon m_drawn;
    QHash<quint64, QPixmap> m_faded;
};

} // namespace

QIcon ProgramPicture(const QString &name)
{
    return QIcon(new ParsedPictureEngine(PictureFile(PicturePath(name))));
}

void PrepareProgramPictures(const QStringList &names, const QSize &size)
{
    for (const QString &name : names)
        PictureFile(PicturePath(name))->Prepare(size);
}

QIcon ProgramIcon(const QString &name)
{
    return QIcon(new FadedWhenDisabledEngine(ProgramPicture(name)));
}
