#pragma once

#include <QWidget>

namespace talvinor::figures {

class ConstructionTools;

// Drawn over the figure while a tool is used: the object under the pointer and those already
// taken are ringed, and the tool's request is written in a box at the bottom. Mouse events
// pass through to the figure.
class ConstructionOverlay : public QWidget {
    Q_OBJECT
public:
    ConstructionOverlay(ConstructionTools& tools, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ConstructionTools& tools_;
};

} // namespace talvinor::figures
