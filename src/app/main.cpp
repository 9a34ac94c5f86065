// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/notebook/builtin_notebook.h"
#include "activities/notebook/notebook_file.h"
#include "app/command_line.h"
#include "app/form1.h"
#include "app/notebook_problems.h"
#include "app/program_identity.h"
#include "app/standard_streams.h"
#include "platform/font_configuration_load.h"
#include "platform/qt_translations.h"
#include "platform/screen_size.h"

#include <QApplication>

int main(int argc, char** argv) {
    using namespace talvinor;
    // Answered before Qt starts, so --version, --help, --builtin and --check need no display.
    // Without arguments there is nothing to answer, and nothing is written.
    const CommandLine asked =
        argc > 1 ? answerCommandLine({argv + 1, argv + argc}, standardOutput(), standardError())
                 : CommandLine{};
    if (asked.status)
        return *asked.status;
    // The fonts are read on a helper thread while the notebook is read here.
    platform::FontConfigurationLoad fonts;
    activities::Cahier cahier;
    if (asked.notebook) {
        activities::CahierOuvert opened =
            activities::ouvreLeCahier(*asked.notebook, activities::Verification::Ouverture);
        if (const auto* problems = std::get_if<std::vector<std::string>>(&opened))
            return tellNotebookProblems(*asked.notebook, *problems);
        cahier = std::move(std::get<activities::Cahier>(opened));
    } else {
        cahier = activities::cahierIntegre();
    }
    // Qt reads no option of its own: the command line is the program's.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    fonts.listFontsForQt();
    nameApplication();
    const platform::FrenchQtTranslations translations;
    const platform::PrimaryScreen screen;
    Form1 form(std::move(cahier), screen);
    form.Form_Load();
    return QApplication::exec();
}
