// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/tools/box_text.h"

#include <QRectF>
#include <QString>
#include <QWidget>
#include <optional>

namespace talvinor::figures {

class ToolRunner;

// Drawn over the figure while a tool is used: the object under the pointer and those already
// taken are ringed, what the tool is building follows the pointer, and the tool's request is
// written in a box placed clear of the figure's texts and of what may be taken. It covers its
// parent, the figure, and mouse events pass through to it.
class ConstructionOverlay : public QWidget {
    Q_OBJECT
public:
    ConstructionOverlay(ToolRunner& runner, QWidget* parent);

    // The text of the box (the request or what the tools last said), and where the box goes;
    // an empty text when there is no box.
    QString boxText() const;
    QRectF boxPlace();

    // The box as it is painted: its text broken into lines for the room the figure leaves it,
    // the box around them, and the padding between the two; nothing when there is no box.
    struct RequestBox {
        BoxText text;
        QRectF place;
        double padding;
    };
    std::optional<RequestBox> requestBox();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ToolRunner& runner_;
};

} // namespace talvinor::figures
