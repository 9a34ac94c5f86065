// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/vb_label.h"

#include "platform/focus_ring.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace talvinor::platform {

// Paints a label and turns key and mouse events into signals. Border and colour changes raise
// lookChanged(), and a click needs a press and a release, with pressed_ carrying the first to the
// second.
VbLabel::VbLabel(QWidget* parent)
    : QWidget(parent), TwipGeometry(this), ControlAppearance(this, 0x8000000Fu) {
    setMouseTracking(true);
}

void VbLabel::setBorderStyle(int style) {
    // Values other than 1 are stored as 0.
    borderStyle_ = style == 1 ? 1 : 0;
    emit lookChanged();
    update();
}

void VbLabel::coloursChanged() {
    emit lookChanged();
}

void VbLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(BackColor()));
    QRect inner = rect();
    if (borderStyle_ == 1) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        inner.adjust(1, 1, -1, -1);
    }
    painter.setPen(toQColor(ForeColor()));
    painter.drawText(inner, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, Caption());
    if (hasFocus())
        paintFocusRing(painter, rect());
}

void VbLabel::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    // The key goes out by reference, so a directly connected handler can set it to 0 before the
    // test below.
    emit keyDown(key, event->modifiers());
    if (key == 0)
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void VbLabel::focusInEvent(QFocusEvent* event) {
    // The ring is drawn only with the focus, so a change of focus needs a repaint.
    update();
    QWidget::focusInEvent(event);
}

void VbLabel::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void VbLabel::mousePressEvent(QMouseEvent* event) {
    // Another button's press clears the flag: left down, right down, left up gives no click.
    pressed_ = event->button() == Qt::LeftButton;
}

void VbLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go outside the label gives no click either.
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
