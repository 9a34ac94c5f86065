#pragma once

#include "platform/twip_geometry.h"
#include "platform/vb_color.h"

#include <QString>
#include <QWidget>

namespace talvinor::platform {

// A label: caption centred on its back colour, an optional single-line border, and the click
// and mouse-move events (every move over it, buttons pressed or not).
class VbLabel : public QWidget, public TwipGeometry {
    Q_OBJECT
public:
    explicit VbLabel(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    VbColor BackColor() const { return backColor_; }
    void setBackColor(VbColor colour);
    VbColor ForeColor() const { return foreColor_; }
    void setForeColor(VbColor colour);
    // 0: no border, 1: a single line.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    double FontSize() const { return fontSize_; }
    void setFontSize(double points);
    QString FontName() const { return fontName_; }
    void setFontName(const QString& family);

signals:
    void clicked();
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void applyFont();

    QString caption_;
    VbColor backColor_ = 0x8000000Fu;
    VbColor foreColor_ = 0x80000012u;
    int borderStyle_ = 0;
    double fontSize_ = 8.25;
    QString fontName_ = QStringLiteral("Comic Sans MS");
    bool pressed_ = false;
};

} // namespace talvinor::platform
