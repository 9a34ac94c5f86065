// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/drawing/label_text.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>

namespace talvinor::figures {

// Labels drawn once into images with a rim of the background's colour around the letters, so
// that a name stays readable where it crosses a line, and then only copied at every repaint:
// outlining the letters anew each time would cost far more than a drag step may take.
class LabelSprites {
public:
    struct Sprite {
        QImage image;   // at the painter's device pixel ratio
        QPointF offset; // from the label's baseline start to the image's top left corner
    };

    const Sprite& sprite(const LabelText& label, const QColor& ink, const QColor& rim,
                         qreal devicePixelRatio);

    // How far a sprite reaches around the label's bounds: its rim of background.
    static double rimWidth(const LabelText& label);

    // The cache is bounded: past this many labels it starts afresh.
    static constexpr qsizetype capacity = 64;

private:
    QHash<QString, Sprite> sprites_;
};

} // namespace talvinor::figures
