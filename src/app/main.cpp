#include "app/form1.h"
#include "platform/font_preload.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvinor"));
    const std::jthread fonts = talvinor::platform::preloadFonts();
    talvinor::Form1 form;
    form.Form_Load();
    return QApplication::exec();
}
