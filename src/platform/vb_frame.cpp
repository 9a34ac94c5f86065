#include "platform/vb_frame.h"

#include "platform/fonts.h"

#include <QFontMetrics>
#include <QPainter>

namespace talvinor::platform {

VbFrame::VbFrame(QWidget* parent) : QWidget(parent), TwipGeometry(this) {
    setMouseTracking(true);
    applyFont();
}

void VbFrame::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void VbFrame::setBackColor(VbColor colour) {
    backColor_ = colour;
    update();
}

void VbFrame::setForeColor(VbColor colour) {
    foreColor_ = colour;
    update();
}

void VbFrame::setFontSize(double points) {
    if (!(points > 0.0))
        return;
    fontSize_ = points;
    applyFont();
}

void VbFrame::setFontName(const QString& family) {
    fontName_ = family;
    applyFont();
}

void VbFrame::applyFont() {
    setFont(vbFont(fontName_, fontSize_));
    update();
}

void VbFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor back = toQColor(backColor_);
    painter.fillRect(rect(), back);

    // The etched line runs through the middle of the caption's height, broken where it stands.
    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;
    const QRect box(0, lineY, width() - 2, height() - lineY - 2);
    painter.setPen(back.darker(150));
    painter.drawRect(box);
    painter.setPen(back.lighter(150));
    painter.drawRect(box.translated(1, 1));

    if (!caption_.isEmpty()) {
        const int textLeft = 6;
        const QRect label(textLeft, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height());
        painter.fillRect(label, back);
        painter.setPen(toQColor(foreColor_));
        painter.drawText(label, Qt::AlignCenter, caption_);
    }
}

void VbFrame::mouseMoveEvent(QMouseEvent*) {
    emit mouseMoved();
}

} // namespace talvinor::platform
