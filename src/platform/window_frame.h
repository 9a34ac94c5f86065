// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <functional>

class QWidget;

namespace talvinor::platform {

// A top-level window seen in twips: Left/Top/Width/Height are its outer rectangle, frame
// included (a hidden window has none yet, so outer = client); ScaleWidth/ScaleHeight its client
// area. Values set are read back exactly while the window still has the pixels they gave, so
// the layout's single-precision comparisons see what it wrote. The frame is known only once the
// window is shown: when it appears on a window placed without one, the client area is resized so
// that the outer size stays the one asked for. A maximised window's outer rectangle is its
// screen's available area, a full-screen one's the whole screen: the frame, which the window
// manager changes with the state and Qt learns late, never enters them.
class WindowFrame : public QObject {
public:
    enum State { Normal = 0, Minimised = 1, Maximised = 2 };

    explicit WindowFrame(QWidget* window);

    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    void setLeft(float left);
    void setTop(float top);
    void setWidth(float width);
    void setHeight(float height);
    void Move(float left, float top, float width, float height);

    int WindowState() const;
    void setWindowState(int state);

    float ScaleWidth() const;
    float ScaleHeight() const;

    // Run at every size change of the window: Qt's resize events while it is shown, and at once
    // for a change made through this object while it is hidden (Qt would defer that to the show).
    void setResizeHandler(std::function<void()> handler) { resizeHandler_ = std::move(handler); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Kept {
        float twips = 0.0f;
        int pixels = 0;
        bool valid = false;
    };
    QRect outerPixels() const;
    float read(const Kept& kept, int pixels) const;
    static Kept keep(float twips);
    // Keeps one edge or extent and places the window with only that side of it changed.
    void setKept(Kept& kept, float twips, void (QRect::*change)(int));
    void place(QRect outer);
    QSize frameExtra() const;
    void noticeFrameChange(bool whilePainting);
    void followFrameChange();

    QWidget& window_;
    Kept left_, top_, width_, height_;
    // What the frame added to the client size when the window was last placed, and as last seen.
    QSize placedFrameExtra_{0, 0};
    QSize seenFrameExtra_{0, 0};
    bool frameChangePending_ = false;
    std::function<void()> resizeHandler_;
};

} // namespace talvinor::platform
