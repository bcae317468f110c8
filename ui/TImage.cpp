// SPDX-License-Identifier: GPL-3.0-or-later
#include "TImage.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>

QPixmap LoadPicture(const QString& path) {
    QPixmap picture;
    if (QPixmapCache::find(path, &picture)) return picture;
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    // Without this the reader instantiates every image plugin to ask whether it reads the format.
    reader.setAutoDetectImageFormat(false);
    picture = QPixmap::fromImage(reader.read());
    QPixmapCache::insert(path, picture);
    return picture;
}

void TImage::setPicture(const QString& path) {
    picture_ = path;
    setPixmap(LoadPicture(path));
}
