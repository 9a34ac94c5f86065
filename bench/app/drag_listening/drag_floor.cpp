// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a drag: the least a Qt 6 widget pays to follow a point dragged with the mouse. A
// line, a red point and its mirror image in the line; every move of a held point repaints.
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {

class Floor : public QWidget {
public:
    // Where the red point starts, in the widget.
    static constexpr QPointF start{420, 380};

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), Qt::white);
        const QPointF d = b_ - a_;
        painter.setPen(QPen(Qt::blue, 1));
        painter.drawLine(a_ - 10 * d, a_ + 10 * d);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 0, 0));
        painter.drawEllipse(p_, 4, 4);
        painter.setBrush(QColor(0, 176, 0));
        painter.drawEllipse(mirror(p_), 4, 4);
    }
    void mousePressEvent(QMouseEvent* e) override {
        held_ = QLineF(e->position(), p_).length() < 8;
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!held_)
            return;
        p_ = e->position();
        update();
    }
    void mouseReleaseEvent(QMouseEvent*) override { held_ = false; }

private:
    QPointF mirror(QPointF q) const {
        const QPointF d = b_ - a_;
        const double t = QPointF::dotProduct(q - a_, d) / QPointF::dotProduct(d, d);
        return 2 * (a_ + t * d) - q;
    }

    QPointF a_{100, 400};
    QPointF b_{540, 100};
    QPointF p_ = start;
    bool held_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Floor floor;
    floor.setWindowTitle(QStringLiteral("drag floor"));
    floor.resize(640, 480);
    floor.show();
    return app.exec();
}
