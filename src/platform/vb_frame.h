#pragma once

#include "platform/twip_geometry.h"
#include "platform/vb_color.h"

#include <QString>
#include <QWidget>

namespace talvinor::platform {

// A frame: an etched rectangle with its caption at the top left in the fore colour. Its
// children are placed in twips relative to it; mouseMoved is raised for moves over the frame
// itself, not over its children.
class VbFrame : public QWidget, public TwipGeometry {
    Q_OBJECT
public:
    explicit VbFrame(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    VbColor BackColor() const { return backColor_; }
    void setBackColor(VbColor colour);
    VbColor ForeColor() const { return foreColor_; }
    void setForeColor(VbColor colour);
    double FontSize() const { return fontSize_; }
    void setFontSize(double points);
    QString FontName() const { return fontName_; }
    void setFontName(const QString& family);

signals:
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void applyFont();

    QString caption_;
    VbColor backColor_ = 0x8000000Fu;
    VbColor foreColor_ = 0x80000012u;
    double fontSize_ = 8.25;
    QString fontName_ = QStringLiteral("Comic Sans MS");
};

} // namespace talvinor::platform
