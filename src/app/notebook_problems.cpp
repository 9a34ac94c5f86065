// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/notebook_problems.h"

#include "app/program_identity.h"
#include "app/standard_streams.h"
#include "platform/qt_translations.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <unistd.h>

namespace talvinor {

namespace {

// More lines than a window can show are left to standard error.
constexpr std::size_t linesShown = 12;

// Looks at whether the variables are set and tries no connection. It has to be asked before a
// QApplication is made, which ends the process when it can reach no display.
bool displayThere() {
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

} // namespace

int tellNotebookProblems(const std::string& path, const std::vector<std::string>& problems) {
    std::ostream& err = standardError();
    for (const std::string& problem : problems)
        err << problem << '\n';
    err.flush();
    if (isatty(STDERR_FILENO) || !displayThere())
        return 1;
    // QApplication keeps references to argc and argv, so they are declared before it and outlive
    // it. main calls this before making its own, and a process may hold one at a time.
    int argc = 1;
    char name[] = "talvinor";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    nameApplication();
    const platform::FrenchQtTranslations translations;
    QString text = QStringLiteral(u"Le cahier «\u00A0%1\u00A0» ne peut pas être ouvert\u00A0:\n\n")
                       .arg(QString::fromStdString(path));
    for (std::size_t i = 0; i < problems.size() && i < linesShown; ++i)
        text += QString::fromStdString(problems[i]) + u'\n';
    // With 15 problems, 12 are listed and this line counts the other 3.
    if (problems.size() > linesShown)
        text += QStringLiteral(u"… et %1 autres problèmes.").arg(problems.size() - linesShown);
    QMessageBox::critical(nullptr, QStringLiteral("Talvinor"), text);
    return 1;
}

} // namespace talvinor
