// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphical_button.h"

#include "platform/focus_ring.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace talvinor::platform {

namespace {

// The title-button signs, laid out on the em square of the symbol font at the button's size and
// snapped to whole pixels so that their edges stay sharp at every scale.
struct SignBox {
    int left;
    int top;
    int size;
    int stroke;
};

SignBox signBox(const QRect& area, double emPixels) {
    const int size = std::max(5, static_cast<int>(std::lround(emPixels * 0.6)));
    const int stroke = std::max(1, static_cast<int>(std::lround(emPixels / 11.0)));
    return {area.left() + (area.width() - size) / 2, area.top() + (area.height() - size) / 2, size,
            stroke};
}

// A window outline: thin sides and a title band as thick as two strokes.
QPainterPath windowOutline(int left, int top, int width, int height, int stroke) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(left, top, width, height);
    path.addRect(left + stroke, top + 2 * stroke, width - 2 * stroke, height - 3 * stroke);
    return path;
}

void drawSign(QPainter& painter, QChar sign, const SignBox& box, const QColor& colour) {
    const int s = box.size;
    const int t = box.stroke;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    switch (sign.unicode()) {
    case '0':
        painter.fillRect(box.left + s / 6, box.top + s - 2 * t, s - s / 3, 2 * t, colour);
        break;
    case '1':
        painter.drawPath(windowOutline(box.left, box.top, s, s, t));
        break;
    case '2': {
        const int inner = s * 2 / 3;
        const int shift = s - inner;
        painter.drawPath(windowOutline(box.left + shift, box.top, inner, inner, t));
        painter.fillRect(box.left, box.top + shift, inner, inner, painter.background());
        painter.drawPath(windowOutline(box.left, box.top + shift, inner, inner, t));
        break;
    }
    case 'r': {
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(colour, 1.5 * t, Qt::SolidLine, Qt::FlatCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const double inset = s / 8.0;
        const QRectF r(box.left + inset, box.top + inset, s - 2 * inset, s - 2 * inset);
        painter.drawLine(r.topLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomLeft());
        break;
    }
    default:
        break;
    }
}

// What each title-button sign stands for, as assistive technology names the button.
QString signName(const QString& caption) {
    if (caption == u"0")
        return QStringLiteral(u"Réduire");
    if (caption == u"1")
        return QStringLiteral(u"Agrandir");
    if (caption == u"2")
        return QStringLiteral(u"Restaurer");
    if (caption == u"r")
        return QStringLiteral(u"Quitter");
    return caption;
}

} // namespace

GraphicalButton::GraphicalButton(QWidget* parent)
    : QAbstractButton(parent), TwipGeometry(this), ControlAppearance(this, 0x00E0E0E0u) {
    // A click may move the focus elsewhere in its handler; the button must not take it back.
    setFocusPolicy(Qt::TabFocus);
}

void GraphicalButton::captionChanged() {
    setText(Caption());
    nameForAssistiveTechnology();
}

void GraphicalButton::setSymbolMode(bool on) {
    symbolMode_ = on;
    nameForAssistiveTechnology();
    update();
}

void GraphicalButton::nameForAssistiveTechnology() {
    // A sign's character means nothing read aloud; a caption is read as it is written.
    setAccessibleName(symbolMode_ ? signName(Caption()) : QString());
}

void GraphicalButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain && !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

QSize GraphicalButton::sizeHint() const {
    return fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(12, 8);
}

void GraphicalButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor back = toQColor(BackColor());
    const bool sunken = isDown();
    painter.fillRect(rect(), back);
    painter.setBackground(back);

    // A raised or, while pressed, sunken bevel, as the graphical style draws it.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    painter.setPen(sunken ? back.darker(200) : back.lighter(140));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(sunken ? back.lighter(140) : back.darker(200));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());

    const QRect content = rect().translated(sunken ? 1 : 0, sunken ? 1 : 0);
    const QColor fore = isEnabled() ? toQColor(ForeColor()) : back.darker(160);
    if (symbolMode_ && text().size() == 1) {
        const double em = FontSize() * logicalDpiY() / 72.0;
        drawSign(painter, text().front(), signBox(content, em), fore);
    } else {
        painter.setPen(fore);
        painter.setFont(font());
        painter.drawText(content, Qt::AlignCenter | Qt::TextWordWrap, text());
    }
    if (hasFocus())
        paintFocusRing(painter, rect());
}

} // namespace talvinor::platform
