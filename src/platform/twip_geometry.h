// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace talvinor::platform {

// Left, Top, Width and Height of a control in twips, relative to its parent's client area. The
// values are kept exactly as set (single precision) and read back unchanged; the widget itself is
// placed on the nearest pixels, each edge rounded on its own so that neighbours never gap.
class TwipGeometry {
public:
    explicit TwipGeometry(QWidget* widget) : widget_(*widget) {}
    virtual ~TwipGeometry() = default;
    TwipGeometry(const TwipGeometry&) = delete;
    TwipGeometry& operator=(const TwipGeometry&) = delete;

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void setLeft(float left);
    void setTop(float top);
    void setWidth(float width);
    void setHeight(float height);
    void Move(float left, float top, float width, float height);

protected:
    // Called after the pixel geometry changed, for controls whose content depends on their size.
    virtual void twipGeometryChanged() {}

private:
    void apply();

    QWidget& widget_;
    float left_ = 0.0f;
    float top_ = 0.0f;
    float width_ = 0.0f;
    float height_ = 0.0f;
};

} // namespace talvinor::platform
