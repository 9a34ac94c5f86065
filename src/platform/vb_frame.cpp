// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/vb_frame.h"

#include <QFontMetrics>
#include <QPainter>

namespace talvinor::platform {

// Paints a captioned frame and signals mouse moves over it, with tracking on so that they arrive
// without a button held. Each paint reads the colours, caption and font afresh and goes from back
// to front: fill, etched box, caption.
VbFrame::VbFrame(QWidget* parent)
    : QWidget(parent), TwipGeometry(this), ControlAppearance(this, 0x8000000Fu) {
    setMouseTracking(true);
}

void VbFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor back = toQColor(BackColor());
    painter.fillRect(rect(), back);

    // The etched line runs through the middle of the caption's height, broken where it stands.
    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;
    // drawRect covers one pixel more than the width it is given, and the light copy sits one
    // further on. For a width of 100 the dark box spans 0 to 98 and the light one 1 to 99.
    const QRect box(0, lineY, width() - 2, height() - lineY - 2);
    painter.setPen(back.darker(150));
    painter.drawRect(box);
    painter.setPen(back.lighter(150));
    painter.drawRect(box.translated(1, 1));

    const QString caption = Caption();
    if (!caption.isEmpty()) {
        const int textLeft = 6;
        const QRect label(textLeft, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
        painter.fillRect(label, back);
        painter.setPen(toQColor(ForeColor()));
        painter.drawText(label, Qt::AlignCenter, caption);
    }
}

void VbFrame::mouseMoveEvent(QMouseEvent*) {
    emit mouseMoved();
}

} // namespace talvinor::platform
