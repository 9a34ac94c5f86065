// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/check_acknowledgement.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>

namespace talvinor::activities {

namespace {

// Pixels between the figure and the rim, and the rim's width.
constexpr int gap = 2;
constexpr int rim = 5;

} // namespace

CheckAcknowledgement::CheckAcknowledgement(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    fading_.setStartValue(1.0);
    fading_.setEndValue(0.0);
    fading_.setDuration(durationMs);
    // InQuad fades slowly at first: halfway, at 450 ms, the strength is still 0.75.
    fading_.setEasingCurve(QEasingCurve::InQuad);
    connect(&fading_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(&fading_, &QVariantAnimation::finished, this, &QWidget::hide);
}

void CheckAcknowledgement::acknowledge(QRect figure, bool passed) {
    passed_ = passed;
    figure_ = figure;
    // Seven pixels are added on each side: a figure of 100 by 50 at (20, 20) gives 114 by 64 at
    // (13, 13).
    const QRect outer = figure.adjusted(-gap - rim, -gap - rim, gap + rim, gap + rim);
    setGeometry(outer);
    const QRect local = rect();
    // The mask is in the widget's own coordinates and cuts out the middle, leaving the figure and
    // its gap uncovered; paintEvent() can then fill the whole rectangle.
    setMask(QRegion(local) - QRegion(local.adjusted(rim, rim, -rim, -rim)));
    // start() does nothing on a running animation, so stop() comes first to light the rim afresh.
    fading_.stop();
    fading_.start();
    show();
    raise();
    update();
}

QColor CheckAcknowledgement::colour() const {
    QColor c = passed_ ? QColor(40, 170, 60) : QColor(255, 130, 0);
    const double strength =
        fading_.state() == QAbstractAnimation::Running ? fading_.currentValue().toDouble() : 1.0;
    c.setAlphaF(static_cast<float>(std::clamp(strength, 0.0, 1.0)));
    return c;
}

void CheckAcknowledgement::finish() {
    fading_.stop();
    // stop() does not emit finished, so the rim must be hidden here.
    hide();
}

void CheckAcknowledgement::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colour());
}

} // namespace talvinor::activities
