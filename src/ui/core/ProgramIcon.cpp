#include "ui/core/ProgramIcon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>
#include <optional>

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
class ParsedPicture
{
public:
    explicit ParsedPicture(QString path)
        : m_path(std::move(path))
    {}

    /// Null when the file is missing or not a picture.
    QSvgRenderer *Renderer()
    {
        if (!m_renderer) {
            m_renderer.emplace(m_path);
            m_valid = m_renderer->isValid();
        }
        return m_valid ? &*m_renderer : nullptr;
    }

    const QString &Path() const { return m_path; }

private:
    QString m_path;
    std::optional<QSvgRenderer> m_renderer;
    bool m_valid = false;
};

std::shared_ptr<ParsedPicture> PictureFile(const QString &path)
{
    // Pixmaps (and so every icon) live on the window thread only.
    static QHash<QString, std::weak_ptr<ParsedPicture>> known;
    std::shared_ptr<ParsedPicture> picture = known.value(path).lock();
    if (!picture) {
        picture = std::make_shared<ParsedPicture>(path);
        known.insert(path, picture);
    }
    return picture;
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
        QSvgRenderer *renderer = m_picture->Renderer();
        if (!renderer)
            return QSize();
        QSize drawn = renderer->defaultSize();
        if (!drawn.isNull())
            drawn.scale(size, Qt::KeepAspectRatio);
        return drawn.isEmpty() ? QSize() : drawn;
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
        QImage image(drawn, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        QPainter painter(&image);
        m_picture->Renderer()->render(&painter);
        painter.end();
        pm = QPixmap::fromImage(image);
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

    bool isNull() override { return m_picture->Renderer() == nullptr; }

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
    static const bool loaded = (LoadProgramPictures(), true);
    Q_UNUSED(loaded);
    return QIcon(new ParsedPictureEngine(PictureFile(QStringLiteral(":/icons/%1.svg").arg(name))));
}

QIcon ProgramIcon(const QString &name)
{
    return QIcon(new FadedWhenDisabledEngine(ProgramPicture(name)));
}
