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

// The picture at path, decoded once per program and then shared.
QPixmap LoadPicture(const QString& path);
