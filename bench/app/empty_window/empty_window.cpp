// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the start-up time: an empty Qt 6 window of the same size and colour as the
// program's, with nothing in it.
#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Fenêtre vide"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(255, 254, 246));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.setGeometry(screen.adjusted(0, 0, 0, -1));
    window.show();
    return QApplication::exec();
}
