// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>
#include <QVariantAnimation>
#include <QWidget>

namespace talvinor::activities {

// Tells the pupil that a check was made, whatever its outcome, without touching any text: a
// coloured rim lights around the figure checked and fades out within a second, orange when
// the drawing is not right yet, green when it is. Each check lights it afresh, so that a second
// failed check shows as plainly as the first. The rim lies outside the figure and lets every
// click through.
class CheckAcknowledgement : public QWidget {
public:
    explicit CheckAcknowledgement(QWidget* window);

    static constexpr int durationMs = 900;

    // Lights the rim around that rectangle of the window.
    void acknowledge(QRect figure, bool passed);
    // The rim's colour as it is drawn now.
    QColor colour() const;
    // Ends the fading at once.
    void finish();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation fading_;
    bool passed_ = false;
    QRect figure_;
};

} // namespace talvinor::activities
