// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/notebook/builtin_notebook.h"
#include "app/command_line.h"
#include "app/form1.h"
#include "app/program_identity.h"
#include "platform/font_configuration_load.h"
#include "platform/qt_translations.h"
#include "platform/screen_size.h"

#include <QApplication>
#include <iostream>

int main(int argc, char** argv) {
    // Answered before Qt starts, so --version and --help need no display.
    if (const auto status =
            talvinor::answerCommandLine({argv + 1, argv + argc}, std::cout, std::cerr))
        return *status;
    talvinor::platform::FontConfigurationLoad fonts;
    QApplication app(argc, argv);
    fonts.listFontsForQt();
    talvinor::nameApplication();
    const talvinor::platform::FrenchQtTranslations translations;
    const talvinor::platform::PrimaryScreen screen;
    talvinor::Form1 form(talvinor::activities::cahierIntegre(), screen);
    form.Form_Load();
    return QApplication::exec();
}
