#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Talvinor"));
    label.setWindowTitle(QStringLiteral("Talvinor"));
    label.resize(480, 320);
    label.show();
    return QApplication::exec();
}
