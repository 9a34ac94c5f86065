// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/focus_ring.h"

#include <QEvent>
#include <QPainter>
#include <QPen>
#include <QWidget>

namespace talvinor::platform {

namespace {

// Paints the ring after the widget has painted itself; installed once per widget.
class FocusRingPainter : public QObject {
public:
    explicit FocusRingPainter(QWidget& widget) : QObject(&widget) { setObjectName(painterName); }

    static inline const QString painterName = QStringLiteral("talvinor-focus-ring");

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Paint: {
            if (!widget->hasFocus())
                return false;
            // QObject::event is public: the widget's own paint handler runs here, then the ring.
            static_cast<QObject*>(widget)->event(event);
            QPainter painter(widget);
            paintFocusRing(painter, widget->rect());
            return true;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            widget->update();
            return false;
        default:
            return false;
        }
    }
};

} // namespace

QColor focusRingColour() {
    return QColor(0, 70, 180);
}

void paintFocusRing(QPainter& painter, const QRect& area) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(focusRingColour(), focusRingWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A pen of even width is centred on the line between pixels: this rectangle covers the two
    // pixel rows and columns just inside the outermost one.
    const int inset = 1 + focusRingWidth / 2;
    painter.drawRect(QRectF(area).adjusted(inset, inset, -inset, -inset));
    painter.restore();
}

void addFocusRing(QWidget& widget) {
    if (widget.findChild<QObject*>(FocusRingPainter::painterName, Qt::FindDirectChildrenOnly))
        return;
    widget.installEventFilter(new FocusRingPainter(widget));
}

} // namespace talvinor::platform
