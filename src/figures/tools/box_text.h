// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;

namespace talvinor::figures {

// A text broken into lines once, at word boundaries (inside a word only when it is wider than
// the room), for a room of the given width: what is measured is what is drawn, so that a box
// sized to it always holds it whole. Measuring the text and letting the painter break it again
// in a rectangle of the measured width can break it differently, and the last words are lost.
class BoxText {
public:
    BoxText(const QString& text, const QFont& font, const QPaintDevice* device, double width);

    // The size the lines take, rounded up to whole pixels.
    QSizeF size() const { return size_; }

    struct Line {
        QString text; // its blanks at the break included
        QRectF rect;  // relative to the top left corner of the text
    };
    std::vector<Line> lines() const;

    void draw(QPainter& painter, QPointF topLeft) const;

private:
    std::unique_ptr<QTextLayout> layout_;
    QSizeF size_;
};

} // namespace talvinor::figures
