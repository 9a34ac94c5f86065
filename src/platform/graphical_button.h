#pragma once

#include "platform/twip_geometry.h"
#include "platform/vb_color.h"

#include <QAbstractButton>
#include <QString>

namespace talvinor::platform {

// A command button in the graphical style: its back colour is painted, its caption drawn in its
// font. In symbol mode the captions "0", "1", "2" and "r" are drawn as the minimise, maximise,
// restore and close signs, sized as the symbol font's glyphs would be at FontSize.
class GraphicalButton : public QAbstractButton, public TwipGeometry {
    Q_OBJECT
public:
    explicit GraphicalButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption);
    VbColor BackColor() const { return backColor_; }
    void setBackColor(VbColor colour);
    VbColor ForeColor() const { return foreColor_; }
    void setForeColor(VbColor colour);
    double FontSize() const { return fontSize_; }
    void setFontSize(double points);
    QString FontName() const { return fontName_; }
    void setFontName(const QString& family);
    bool symbolMode() const { return symbolMode_; }
    void setSymbolMode(bool on);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyFont();

    VbColor backColor_ = 0x00E0E0E0u;
    VbColor foreColor_ = 0x80000012u;
    double fontSize_ = 8.25;
    QString fontName_ = QStringLiteral("Comic Sans MS");
    bool symbolMode_ = false;
};

} // namespace talvinor::platform
