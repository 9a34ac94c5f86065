#include "app/form1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvinor"));
    talvinor::Form1 form;
    form.Form_Load();
    return QApplication::exec();
}
