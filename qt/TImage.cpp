// SPDX-License-Identifier: GPL-3.0-or-later
#include "TImage.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>

// The pictures are compiled into this library (resources/resources.qrc). A program that links it
// statically registers them itself: nothing else would pull them in.
static void RegisterPictures() { Q_INIT_RESOURCE(resources); }

QPixmap LoadPicture(const QString& path, qreal devicePixelRatio) {
    [[maybe_unused]] static const bool registered = (RegisterPictures(), true);
    const QFileInfo file(path);
    const QString dense = file.path() + QLatin1Char('/') + file.completeBaseName() + QLatin1String("@2x.") + file.suffix();
    const bool twice = devicePixelRatio > 1 && QFileInfo::exists(dense);
    const QString chosen = twice ? dense : path;
    QPixmap picture;
    if (QPixmapCache::find(chosen, &picture)) return picture;
    QImageReader reader(chosen, file.suffix().toLatin1());
    // Without this the reader instantiates every image plugin to ask whether it reads the format.
    reader.setAutoDetectImageFormat(false);
    picture = QPixmap::fromImage(reader.read());
    if (twice) picture.setDevicePixelRatio(2);
    QPixmapCache::insert(chosen, picture);
    return picture;
}

void TImage::setPicture(const QString& path) {
    picture_ = path;
    setPixmap(LoadPicture(path, devicePixelRatioF()));
}
