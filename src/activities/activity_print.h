// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/tools/page_request.h"

#include <QString>
#include <optional>

namespace talvinor::activities {

class ActivityFlow;

// Answers the figure's menu: « Imprimer… » prints the activity's page on the printer chosen in
// Qt's print dialog, « Exporter en PDF… » asks where to save it and writes the PDF there. What
// goes wrong is told in a message, a print that the printing system did not take too; nothing is
// left half-written.
void demandePage(ActivityFlow& flow, int numero, figures::PageOutput sortie);

// The name proposed for the PDF of activity n: « activite-03.pdf ».
QString nomDuPdf(ActivityFlow& flow, int numero);

// Writes the page of activity n as a one-page A4 PDF at that path, whole or not at all. On
// failure, the reason in French, and the path is left as it was.
std::optional<QString> ecritPdf(ActivityFlow& flow, int numero, const QString& chemin);

} // namespace talvinor::activities
