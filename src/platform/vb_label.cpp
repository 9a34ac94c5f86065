#include "platform/vb_label.h"

#include "platform/fonts.h"

#include <QMouseEvent>
#include <QPainter>

namespace talvinor::platform {

VbLabel::VbLabel(QWidget* parent) : QWidget(parent), TwipGeometry(this) {
    setMouseTracking(true);
    applyFont();
}

void VbLabel::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void VbLabel::setBackColor(VbColor colour) {
    backColor_ = colour;
    update();
}

void VbLabel::setForeColor(VbColor colour) {
    foreColor_ = colour;
    update();
}

void VbLabel::setBorderStyle(int style) {
    borderStyle_ = style == 1 ? 1 : 0;
    update();
}

void VbLabel::setFontSize(double points) {
    if (!(points > 0.0))
        return;
    fontSize_ = points;
    applyFont();
}

void VbLabel::setFontName(const QString& family) {
    fontName_ = family;
    applyFont();
}

void VbLabel::applyFont() {
    setFont(vbFont(fontName_, fontSize_));
    update();
}

void VbLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(backColor_));
    QRect inner = rect();
    if (borderStyle_ == 1) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        inner.adjust(1, 1, -1, -1);
    }
    painter.setPen(toQColor(foreColor_));
    painter.drawText(inner, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption_);
}

void VbLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void VbLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->pos());
    pressed_ = false;
    if (click)
        emit clicked();
}

void VbLabel::mouseMoveEvent(QMouseEvent*) {
    emit mouseMoved();
}

} // namespace talvinor::platform
