// SPDX-License-Identifier: GPL-3.0-or-later
// The window's picture. The window definition names it by its resource path; it is decoded with
// the format its file name says, so Qt's image reader does not load every image plugin at start-up
// to ask which of them reads it.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

class TImage : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)

public:
    using QLabel::QLabel;

    QString picture() const { return picture_; }
    void setPicture(const QString& path);

private:
    QString picture_;
};

// The picture at path for a screen of the given density, decoded once per program and then
// shared. On a dense screen (a device pixel ratio above 1) it is the rendering at twice the size
// beside it (scale@2x.png for scale.png), drawn at the picture's own logical size.
QPixmap LoadPicture(const QString& path, qreal devicePixelRatio = 1);
