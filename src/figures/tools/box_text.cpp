// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/box_text.h"

#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace talvinor::figures {

// Breaks the text into lines once, in the constructor, and keeps that layout for size(), lines()
// and draw(). Each line is placed below the previous ones by adding up their heights.
BoxText::BoxText(const QString& text, const QFont& font, const QPaintDevice* device, double width)
    : layout_(std::make_unique<QTextLayout>(text, font, device)) {
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);
    double y = 0.0;
    double widest = 0.0;
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        // A room of zero or negative width still gets lines one pixel wide.
        line.setLineWidth(std::max(1.0, width));
        line.setPosition(QPointF(0.0, y));
        y += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout_->endLayout();
    size_ = QSizeF(std::ceil(widest), std::ceil(y));
}

std::vector<BoxText::Line> BoxText::lines() const {
    std::vector<Line> out;
    const QString& text = layout_->text();
    for (int i = 0; i < layout_->lineCount(); ++i) {
        const QTextLine line = layout_->lineAt(i);
        // The line's start and length index the whole text, so each piece is cut from it directly.
        out.push_back({text.mid(line.textStart(), line.textLength()),
                       QRectF(line.position(), QSizeF(line.naturalTextWidth(), line.height()))});
    }
    return out;
}

void BoxText::draw(QPainter& painter, QPointF topLeft) const {
    layout_->draw(&painter, topLeft);
}

} // namespace talvinor::figures
