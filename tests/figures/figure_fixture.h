// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/figure_control.h"
#include "figures/scripts/figure_scripts.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QString>
#include <cmath>
#include <memory>
#include <utility>

namespace talvinor::figures::testing_support {

// The control holding figure n's embedded script, shown offscreen at the given pixel size;
// null when that script is missing or gives no figure, which the tests take as a failure.
inline std::unique_ptr<FigureControl> loadedFigure(int n, QSize size) {
    const std::string_view script = scripts::figureScript(n);
    if (script.empty())
        return nullptr;
    auto control = std::make_unique<FigureControl>();
    control->resize(size);
    control->setTextedelafigure(
        QString::fromUtf8(script.data(), static_cast<qsizetype>(script.size())));
    if (control->modeHost().figure().freePoints().empty())
        return nullptr;
    control->show();
    return control;
}

// A mouse event at a sub-pixel place, as a pointer device delivers it.
inline void sendMouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// A drag with the left button: press at one place, one move, release at the other.
inline void dragBy(QWidget& widget, QPointF from, QPointF by) {
    sendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseMove, from + by, Qt::NoButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton);
}

// How many pixels of the image, within radius of the centre, are of that ink (within a few
// levels), and how many there are.
inline std::pair<int, int> inkedAround(const QImage& image, QPointF centre, double radius,
                                       QColor ink) {
    int inked = 0;
    int all = 0;
    for (int y = static_cast<int>(centre.y() - radius); y <= centre.y() + radius; ++y) {
        for (int x = static_cast<int>(centre.x() - radius); x <= centre.x() + radius; ++x) {
            if (std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) > radius)
                continue;
            const QColor c = image.pixelColor(x, y);
            ++all;
            inked += std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) +
                         std::abs(c.blue() - ink.blue()) <
                     12;
        }
    }
    return {inked, all};
}

inline bool finite(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Nothing that the control draws carries a NaN or an infinity.
inline bool sceneIsFinite(FigureControl& control) {
    const Scene& scene = control.scene();
    for (const Scene::Stroke& stroke : scene.strokes) {
        for (int i = 0; i < stroke.path.elementCount(); ++i) {
            if (!finite(QPointF(stroke.path.elementAt(i))))
                return false;
        }
    }
    for (const Scene::Mark& mark : scene.marks) {
        if (!finite(mark.at))
            return false;
    }
    for (const Scene::Label& label : scene.labels) {
        if (!finite(label.box.topLeft()) || !finite(label.box.bottomRight()))
            return false;
    }
    return true;
}

} // namespace talvinor::figures::testing_support
