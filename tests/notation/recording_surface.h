// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notation/surface.h"

#include <QString>
#include <variant>
#include <vector>

namespace talvinor::notation::testing {

// A surface with fixed-width metrics known in advance: at font size s every character is
// 10 × s twips wide and a line is 20 × s twips high (12 pt: 120 × 240). It records, in order,
// every text printed (with the pen and size at that moment), every stroke, every size change and
// every clearing.
class RecordingSurface : public Surface {
public:
    struct Printed {
        QString text;
        float x, y;
        double size;
    };
    struct Stroke {
        float x1, y1, x2, y2;
        VbColor colour;
    };
    struct SizeChange {
        double size;
    };
    struct Cleared {};
    using Event = std::variant<Printed, Stroke, SizeChange, Cleared>;

    RecordingSurface(float scaleWidth, double fontSize)
        : scaleWidth_(scaleWidth), fontSize_(fontSize) {}

    bool AutoRedraw() const override { return autoRedraw_; }
    void setAutoRedraw(bool on) override { autoRedraw_ = on; }
    double FontSize() const override { return fontSize_; }
    void setFontSize(double points) override {
        fontSize_ = points;
        events.push_back(SizeChange{points});
    }
    float ScaleWidth() const override { return scaleWidth_; }
    float ScaleHeight() const override { return 2000.0f; }
    int DrawWidth() const override { return 1; }
    void setDrawWidth(int) override {}
    VbColor ForeColor() const override { return foreColour; }
    void setForeColor(VbColor colour) override { foreColour = colour; }
    VbColor BackColor() const override { return 0xFFFFFF; }
    void setBackColor(VbColor) override {}

    static constexpr VbColor defaultForeColour = 0x800000;
    VbColor foreColour = defaultForeColour;
    std::vector<Event> events;

protected:
    float lineWidth(QStringView line) const override {
        return static_cast<float>(line.size()) * static_cast<float>(10.0 * fontSize_);
    }
    float lineHeight() const override { return static_cast<float>(20.0 * fontSize_); }
    void drawText(float x, float y, QStringView line) override {
        events.push_back(Printed{line.toString(), x, y, fontSize_});
    }
    void drawStroke(float x1, float y1, float x2, float y2, VbColor colour) override {
        events.push_back(Stroke{x1, y1, x2, y2, colour});
    }
    void clearImage() override { events.push_back(Cleared{}); }

private:
    float scaleWidth_;
    double fontSize_;
    bool autoRedraw_ = false;
};

} // namespace talvinor::notation::testing
